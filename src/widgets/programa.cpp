/*
 * Starts other programs detached and opens the host help file. Both go through iniciaDestacado,
 * which splits a command line without a shell and appends any extra arguments. AbreAjuda first
 * finds the file in the program folder. It then uses the viewer from the environment (hh.exe by
 * default on Windows) or falls back to the desktop's handler.
 */
#include "programa.h"

#include "app/arquivos.h"
#include "app/configuracaohost.h"
#include "mensageiro.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>
#include <QVersionNumber>

QString VersaoPrograma()
{
    const QVersionNumber v = QVersionNumber::fromString(QStringLiteral(RERED_VERSAO));
    return QStringLiteral("%1.%2.%3.0").arg(v.majorVersion()).arg(v.minorVersion()).arg(v.microVersion());
}

namespace {
// Starts the program of a command line with its arguments followed by `mais`.
bool iniciaDestacado(const QString& linhaComando, const QStringList& mais = {})
{
    QStringList partes = QProcess::splitCommand(linhaComando);
    if (partes.isEmpty())
        return false;
    const QString programa = partes.takeFirst();
    return QProcess::startDetached(programa, partes + mais);
}
} // namespace

bool ExecutaPrograma(const QString& linhaComando)
{
    return iniciaDestacado(linhaComando);
}

bool AbreAjuda(const QString& topico, const QString& pastaPrograma)
{
    const QString pasta = pastaPrograma.isEmpty() ? Ambiente::doProcesso().pastaPrograma : pastaPrograma;
    const QString arquivo = arquivos::localiza(pasta, ajuda::Arquivo);
    if (!QFileInfo(arquivo).isFile()) {
        mensagem::avisa(ajuda::NaoEncontrado, ajuda::Titulo);
        return false;
    }
    QString visor = qEnvironmentVariable("RERED_VISOR_AJUDA");
#ifdef Q_OS_WIN
    if (visor.isEmpty())
        visor = QStringLiteral("hh.exe");
#endif
    const bool aberto = visor.isEmpty() ? QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo))
                                        : iniciaDestacado(visor, {arquivo + topico});
    if (!aberto)
        mensagem::avisa(QStringLiteral("Não foi possível abrir o Arquivo de Ajuda:\r\n") + arquivo + topico,
                        ajuda::Titulo);
    return aberto;
}
