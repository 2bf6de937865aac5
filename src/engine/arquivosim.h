#pragma once
// A SIM text file on disk: Windows-1252 bytes, one record a line ending in CR LF, each line written
// through as it comes; a line that cannot be written whole is taken back, so the file only ever
// holds complete lines.

#include <QFile>
#include <QString>
#include <QStringList>
#include <stdexcept>
#include <vector>

class ErroArquivo : public std::runtime_error {
public:
    explicit ErroArquivo(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

// Takes out of a record's fields what would break the line: a double quote, CR or LF inside a
// quoted field becomes a blank; a bare field also loses the separator and blanks. Returns the
// positions (from 1) of the fields it had to clean.
std::vector<int> limpaCamposDoRegistro(QStringList& campos, const QString& separador);

class ArquivoSim {
public:
    // Deletes any file of that name and creates it empty.
    explicit ArquivoSim(const QString& caminho);
    // Throws ErroArquivo naming the cause (a full disk...) when the line cannot be written.
    void escreveLinha(const QString& linha);
    void fecha();
    const QString& caminho() const { return caminho_; }
    // Lines written so far.
    int linhas() const { return linhas_; }

private:
    QString caminho_;
    QFile f_;
    int linhas_ = 0;
};
