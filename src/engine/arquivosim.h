#pragma once
// A SIM text file on disk: Windows-1252 bytes, one record a line ending in CR LF, each line flushed
// as it is written so that a stopped run leaves only complete lines.

#include <QFile>
#include <QString>
#include <stdexcept>

class ErroArquivo : public std::runtime_error {
public:
    explicit ErroArquivo(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

class ArquivoSim {
public:
    // Deletes any file of that name and creates it empty.
    explicit ArquivoSim(const QString& caminho);
    void escreveLinha(const QString& linha);
    void fecha();
    const QString& caminho() const { return caminho_; }

    // Lines of a file on disk (0 when missing).
    static int contaLinhas(const QString& caminho);

private:
    QString caminho_;
    QFile f_;
};
