#pragma once
// A file the program writes whole or not at all: settings, work files, reports, summaries.
//
// An ordinary file (or a new one) is written beside its place and renamed into it only once every
// byte has reached the disk, so a full disk or a quota leaves the old file as it was. A device or a
// pipe the user named (/dev/stdout, a FIFO) is written straight through and never replaced by a
// file. Either way a write that fails, however late (the last bytes wait in a buffer until the file
// is concluded), makes conclui() answer false with the system's reason.

#include <QFile>
#include <QSaveFile>
#include <QString>

class ArquivoSaida {
public:
    explicit ArquivoSaida(const QString& caminho);
    // A file not concluded leaves the old one as it was (a device or a pipe keeps what it got).
    ArquivoSaida(const ArquivoSaida&) = delete;
    ArquivoSaida& operator=(const ArquivoSaida&) = delete;

    // False when the file cannot be opened for writing; erro() says why.
    bool abre();
    // Where to write between abre() and conclui().
    QIODevice& dispositivo();
    // Every byte written and the file in its place; false, with erro(), when any write failed.
    bool conclui();
    const QString& erro() const { return erro_; }

    // `conteudo` whole into `caminho`; false with the reason in `erro`.
    static bool grava(const QString& caminho, const QByteArray& conteudo, QString* erro = nullptr);

private:
    bool falha(const QString& padrao);
    bool direto_; // a device or a pipe: written in place
    QSaveFile aoLado_;
    QFile noLugar_;
    QString erro_;
};
