/*
 * Reads the TORV section of the host's Torv.ini and derives from its keys the folders the program
 * needs. Ambiente records the program folder and APPDATA. PastaConfiguracao picks the folder whose
 * ini is read: the program folder, or a per-user copy when terminal services are on, copied from
 * the program folder the first time. chaves() reads the keys from that folder, and CaminhoSistema
 * builds the "B", "D" and "TD" folders from them, differently in server and local mode. Nothing is
 * cached: each call reads the files again.
 */
#include "configuracaohost.h"

#include "arquivos.h"
#include "ini.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {
const QString Secao = QStringLiteral("TORV");

QString comBarra(QString pasta)
{
    // Either separator counts, so both Windows and Qt-style paths end up with exactly one trailing
    // separator.
    if (!pasta.endsWith(u'/') && !pasta.endsWith(u'\\'))
        pasta += u'/';
    return pasta;
}

// The value cut after the first "TORV_8" (found without letter case), the kept part ending in
// upper case; a value without it stays whole.
QString cortaTorv8(const QString& valor)
{
    const QString marca = QStringLiteral("TORV_8");
    const qsizetype pos = valor.indexOf(marca, 0, Qt::CaseInsensitive);
    if (pos < 0)
        return valor;
    // "D:\apps\torv_8\base" becomes "D:\apps\TORV_8": the marker is rewritten in upper case and
    // everything after it is dropped.
    return valor.left(pos) + marca;
}

QString pastaTabdef(const QString& base)
{
    QString r = base;
    // A base ending in "/" still gets a backslash, since only "\" is tested.
    if (!r.endsWith(u'\\'))
        r += u'\\';
    return r + QStringLiteral("TABDEF\\");
}
} // namespace

Ambiente Ambiente::doProcesso()
{
    const QString pasta = qEnvironmentVariable("RERED_PASTA");
    // A non-empty RERED_PASTA takes precedence over the executable's folder.
    if (!pasta.isEmpty())
        return comPasta(pasta);
    return comPasta(QCoreApplication::instance() ? QCoreApplication::applicationDirPath()
                                                 : QDir::currentPath());
}

Ambiente Ambiente::comPasta(const QString& pasta)
{
    Ambiente a;
    a.pastaPrograma = comBarra(QDir(pasta).absolutePath());
    a.appData = qEnvironmentVariable("APPDATA");
    return a;
}

ErroPasta::ErroPasta(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}

ConfiguracaoHost::ConfiguracaoHost(Ambiente ambiente) : ambiente_(std::move(ambiente)) {}

QString ConfiguracaoHost::nomeBanco(const QString& ano)
{
    return QStringLiteral("TORV") + ano + QStringLiteral(".FDB");
}

QString ConfiguracaoHost::PastaConfiguracao(const QString& arquivo) const
{
    const QString programa = ambiente_.pastaPrograma;
    const QString appData = ambiente_.appData;
    if (appData.trimmed().isEmpty())
        return programa;
    // The separator follows the style APPDATA already uses.
    const QString s = appData.contains(u'/') ? QStringLiteral("/") : QStringLiteral("\\");
    const QString usuario = appData + s + QStringLiteral("Varnholt") + s + QStringLiteral("TORV_8") + s;

    const ArquivoIni torv(arquivos::junta(programa, QStringLiteral("TORV.INI")));
    // Terminal mode is decided by the program folder's TORV.INI and needs exactly "S" after
    // trimming; "s" or a missing key keeps the program folder.
    if (torv.le(Secao, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed() != u"S")
        return programa;

    const QString pastaUsuario = arquivos::caminhoNativo(usuario);
    const QString copia = arquivos::localiza(pastaUsuario, arquivo);
    if (!QFileInfo::exists(copia)) {
        const QString original = arquivos::localiza(programa, arquivo);
        // If the folder cannot be made or the copy fails, the shared file in the program folder is
        // used.
        if (!QDir().mkpath(pastaUsuario) || !QFile::copy(original, copia))
            return programa;
    }
    // Checked again so the per-user folder is returned only when the copy is really there.
    return QFileInfo::exists(copia) ? comBarra(pastaUsuario) : programa;
}

ChavesTorv ConfiguracaoHost::chaves() const
{
    // The folder comes from PastaConfiguracao, so in terminal mode these keys come from the user's
    // copy.
    const ArquivoIni ini(arquivos::junta(PastaConfiguracao(QStringLiteral("TORV.INI")),
                                         QStringLiteral("torv.ini")));
    ChavesTorv c;
    c.ano = ini.le(Secao, QStringLiteral("ano"));
    c.servidor = ini.le(Secao, QStringLiteral("Servidor"));
    c.soServidor = ini.le(Secao, QStringLiteral("SO_Servidor"), c.soServidor);
    c.caminhoBaseDados = ini.le(Secao, QStringLiteral("Caminho_Base_Dados"));
    c.diretorioServidor = ini.le(Secao, QStringLiteral("Diretorio_Servidor"));
    c.diretorioServidorTabdef =
        ini.le(Secao, QStringLiteral("Diretorio_Servidor_TABDEF"), c.diretorioServidor);
    c.dll = ini.le(Secao, QStringLiteral("DLL"));
    // An empty DLL value, not only a missing one, is replaced by the default.
    if (c.dll.isEmpty())
        c.dll = QStringLiteral("fbclient.dll");
    c.terminalServices = ini.le(Secao, QStringLiteral("TERMINAL_SERVICES"), c.terminalServices);
    return c;
}

QString ConfiguracaoHost::anoDoPrograma() const
{
    // Read straight from the program folder, skipping any per-user copy.
    const ArquivoIni ini(arquivos::junta(ambiente_.pastaPrograma, QStringLiteral("Torv.ini")));
    return ini.le(Secao, QStringLiteral("ano"));
}

QString ConfiguracaoHost::CaminhoSistema(const QString& tipo) const
{
    const ChavesTorv c = chaves();
    const bool servidor = !c.servidor.isEmpty();
    const QString arq = QStringLiteral("ARQ") + c.ano;
    // Local mode gives caminhoBaseDados + "ARQ" + ano + "\". Server mode prefixes "servidor:" and
    // picks the separator by SO_Servidor: servidor "srv", caminho "/dados/", ano "X" on LINUX
    // gives "srv:/dados/ARQX/".
    if (tipo == u"B") {
        if (!servidor)
            return c.caminhoBaseDados + arq + u'\\';
        const QString s = c.soServidor == u"LINUX" ? QStringLiteral("/") : QStringLiteral("\\");
        return c.servidor + u':' + c.caminhoBaseDados + arq + s;
    }
    if (tipo == u"D")
        return (servidor ? c.diretorioServidor : c.caminhoBaseDados) + arq + u'\\';
    if (tipo == u"TD") {
        if (!servidor)
            return pastaTabdef(cortaTorv8(c.caminhoBaseDados));
        const QString pasta = pastaTabdef(cortaTorv8(c.diretorioServidorTabdef));
        const QString nativa = arquivos::caminhoNativo(pasta);
        // Only server mode creates the TABDEF folder; the local form is returned without checking
        // it exists.
        if (!QDir(nativa).exists() && !QDir().mkpath(nativa))
            throw ErroPasta(QStringLiteral("Não é possível criar o diretório: ") + pasta);
        return pasta;
    }
    // Any other kind gives an empty string.
    return {};
}
