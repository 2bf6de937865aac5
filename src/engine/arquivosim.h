#pragma once
// A SIM text file on disk: Windows-1252 bytes, one record a line ending in CR LF, written in blocks
// of whole lines; a block that cannot be written whole is taken back to its last complete line, so
// the file only ever holds complete lines.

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

// Takes out of a record's fields what would break the line or fall outside the files' alphabet
// (printable ASCII): a double quote or a control character (CR, LF, tab, NUL...) becomes a blank
// inside a quoted field and goes from a bare one, which also loses the separator and its blanks at
// both ends; an accented letter becomes its plain letter and any other character goes. Returns the
// positions (from 1) of the fields it had to clean.
std::vector<int> limpaCamposDoRegistro(QStringList& campos, const QString& separador);

class ArquivoSim {
public:
    // Deletes any file of that name and creates it empty.
    explicit ArquivoSim(const QString& caminho);
    // The fields joined by `separador` as one line. Lines gather in a block written when full and at
    // `fecha`; either throws ErroArquivo naming the cause (a full disk...) when the block cannot be
    // written whole, and the file is left with the complete lines that reached it.
    void escreveCampos(const QStringList& campos, QStringView separador);
    void fecha();
    // Closes without writing what is pending: the file is about to be removed.
    void abandona();
    const QString& caminho() const { return caminho_; }
    // Lines in the file, and those waiting for it.
    int linhas() const { return gravadas_ + int(fins_.size()); }

private:
    static constexpr qsizetype Bloco = 64 * 1024;
    void descarrega();

    QString caminho_;
    QFile f_;
    QByteArray pendente_;          // complete lines not yet written
    std::vector<qsizetype> fins_;  // where each of them ends in `pendente_`
    int gravadas_ = 0;
};
