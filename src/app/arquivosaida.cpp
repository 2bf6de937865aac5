/*
 * Writes a file through one of two devices, chosen once when the object is built. The calls must
 * come in order: abre, then writes to dispositivo, then conclui. Every failing step stores its
 * reason in erro_ through falha.
 */
#include "arquivosaida.h"

#include "plataforma/errosistema.h"

#include <QFileInfo>

// A path that does not exist yet, or a regular file, goes through the QSaveFile. Only an existing
// non-file is written in place.
ArquivoSaida::ArquivoSaida(const QString& caminho)
    : direto_(QFileInfo::exists(caminho) && !QFileInfo(caminho).isFile()), aoLado_(caminho), noLugar_(caminho)
{
}

bool ArquivoSaida::falha(const QString& padrao)
{
    erro_ = plataforma::motivoDaFalha(padrao);
    return false;
}

bool ArquivoSaida::abre()
{
    plataforma::esqueceErro();
    QFileDevice& f = direto_ ? static_cast<QFileDevice&>(noLugar_) : aoLado_;
    return f.open(QIODevice::WriteOnly) || falha(f.errorString());
}

QIODevice& ArquivoSaida::dispositivo()
{
    return direto_ ? static_cast<QIODevice&>(noLugar_) : aoLado_;
}

bool ArquivoSaida::conclui()
{
    plataforma::esqueceErro();
    QFileDevice& f = direto_ ? static_cast<QFileDevice&>(noLugar_) : aoLado_;
    // QSaveFile::commit() renames the file into place even when the last bytes of its buffer could
    // not be written: the buffer is flushed and checked first.
    if (!f.flush() || f.error() != QFileDevice::NoError) {
        falha(f.errorString());
        if (!direto_)
            aoLado_.cancelWriting();
        return false;
    }
    if (direto_) {
        noLugar_.close();
        return true;
    }
    return aoLado_.commit() || falha(aoLado_.errorString());
}

bool ArquivoSaida::grava(const QString& caminho, const QByteArray& conteudo, QString* erro)
{
    ArquivoSaida a(caminho);
    const bool ok = a.abre() && a.dispositivo().write(conteudo) == conteudo.size() && a.conclui();
    if (!ok && erro)
        *erro = a.erro_.isEmpty() ? plataforma::motivoDaFalha(a.dispositivo().errorString()) : a.erro_;
    return ok;
}
