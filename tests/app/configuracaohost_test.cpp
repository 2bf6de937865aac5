/*
 * Checks how ConfiguracaoHost turns the keys of a Torv.ini into the system's folders, where it
 * looks for that file, and which defaults fill keys that are missing. Each test writes an ini into
 * a temporary folder with escreveTorv. It then builds an Ambiente for that folder, and optionally
 * a user data folder, through host. Finally it queries CaminhoSistema, PastaConfiguracao or
 * chaves. Folder values follow the Windows backslash convention even on the test machine, so the
 * expected strings mix separators exactly as the code joins them.
 */
#include "app/configuracaohost.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// The folder is created first because one test writes into a user folder that the code itself
// made. The body always follows a [TORV] header and uses CRLF line ends.
void escreveTorv(const QString& pasta, const QByteArray& corpo, const QString& nome = QStringLiteral("Torv.ini"))
{
    QDir().mkpath(pasta);
    QFile f(pasta + u'/' + nome);
    f.open(QIODevice::WriteOnly);
    f.write("[TORV]\r\n" + corpo);
}

// An empty appData means there is no user data folder, which keeps terminal-services mode on the
// program folder.
ConfiguracaoHost host(const QString& pasta, const QString& appData = {})
{
    Ambiente a = Ambiente::comPasta(pasta);
    a.appData = appData;
    return ConfiguracaoHost(a);
}

// Each row gives an ini body and the expected "B" and "D" values. PrintTo makes gtest print the
// case name rather than the struct's bytes.
struct CasoPasta {
    friend void PrintTo(const CasoPasta& c, std::ostream* os) { *os << c.nome; }
    const char* nome;
    QByteArray ini;
    const char* b;
    const char* d;
    const char* td; // nullptr: not checked here (server TD is created on disk)
};
} // namespace

class PastasDoSistema : public ::testing::TestWithParam<CasoPasta> {};

TEST_P(PastasDoSistema, MontaAsPastasComoOHost)
{
    const CasoPasta& c = GetParam();
    QTemporaryDir dir;
    escreveTorv(dir.path(), c.ini);
    const ConfiguracaoHost h = host(dir.path());
    EXPECT_EQ(h.CaminhoSistema(QStringLiteral("B")), QString::fromUtf8(c.b));
    EXPECT_EQ(h.CaminhoSistema(QStringLiteral("D")), QString::fromUtf8(c.d));
    if (c.td) {
        EXPECT_EQ(h.CaminhoSistema(QStringLiteral("TD")), QString::fromUtf8(c.td));
    }
}

// With Servidor set, "B" is the server, a colon, Caminho_Base_Dados and ARQ plus the year, and "D"
// is Diretorio_Servidor and ARQ plus the year. SO_Servidor=LINUX switches the appended separator
// to '/'. Without a server, both point at Caminho_Base_Dados plus ARQ and the year. "TD" is that
// path cut after a TORV_8 folder (written in upper case), or else the whole path, followed by
// TABDEF. The last case shows the year folder is appended with no separator: C:\SISTEMA gives
// C:\SISTEMAARQ2020\.
INSTANTIATE_TEST_SUITE_P(
    Modos, PastasDoSistema,
    ::testing::Values(
        CasoPasta{"servidor_windows",
                  "ano=2017\r\nServidor=srv01\r\nCaminho_Base_Dados=D:\\TORV\\\r\nDiretorio_Servidor=X:\\DADOS\\\r\n",
                  "srv01:D:\\TORV\\ARQ2017\\", "X:\\DADOS\\ARQ2017\\", nullptr},
        CasoPasta{"servidor_linux",
                  "ano=2017\r\nServidor=srv01/3050\r\nSO_Servidor=LINUX\r\nCaminho_Base_Dados=/dados/torv/\r\n"
                  "Diretorio_Servidor=X:\\DADOS\\\r\n",
                  "srv01/3050:/dados/torv/ARQ2017/", "X:\\DADOS\\ARQ2017\\", nullptr},
        CasoPasta{"local", "ano=2017\r\nCaminho_Base_Dados=C:\\Torv_8\\Dados\\\r\n",
                  "C:\\Torv_8\\Dados\\ARQ2017\\", "C:\\Torv_8\\Dados\\ARQ2017\\", "C:\\TORV_8\\TABDEF\\"},
        CasoPasta{"local_sem_torv8", "ano=2020\r\nCaminho_Base_Dados=C:\\SISTEMA\\\r\n",
                  "C:\\SISTEMA\\ARQ2020\\", "C:\\SISTEMA\\ARQ2020\\", "C:\\SISTEMA\\TABDEF\\"},
        CasoPasta{"local_sem_barra_final", "ano=2020\r\nCaminho_Base_Dados=C:\\SISTEMA\r\n",
                  "C:\\SISTEMAARQ2020\\", "C:\\SISTEMAARQ2020\\", "C:\\SISTEMA\\TABDEF\\"}),
    [](const auto& info) { return std::string(info.param.nome); });

// The TABDEF key is cut after its torv_8 component, whatever its case, and rewritten as TORV_8
// followed by \TABDEF\. The part before the cut keeps its '/' separators, and the folder is
// created on disk, which is why the check looks it up with '/'.
TEST(PastasDoSistema, TabdefNoServidorCortaEmTorv8ECriaAPasta)
{
    QTemporaryDir dir;
    // \\SRV\torv_8\x\ resolves to \\SRV\TORV_8\TABDEF\, here on a folder of the test
    const QString base = dir.path() + QStringLiteral("/srv/torv_8/x/");
    escreveTorv(dir.path(), "ano=2017\r\nServidor=srv01\r\nDiretorio_Servidor=X:\\\r\nDiretorio_Servidor_TABDEF="
                                + base.toUtf8() + "\r\n");
    const QString td = host(dir.path()).CaminhoSistema(QStringLiteral("TD"));
    EXPECT_EQ(td, dir.path() + QStringLiteral("/srv/TORV_8\\TABDEF\\"));
    EXPECT_TRUE(QDir(dir.path() + QStringLiteral("/srv/TORV_8/TABDEF")).exists());
}

// With no TABDEF key of its own, the server "TD" is built from Diretorio_Servidor.
TEST(PastasDoSistema, TabdefUsaDiretorioServidorQuandoNaoHaChavePropria)
{
    QTemporaryDir dir;
    const QString base = dir.path() + QStringLiteral("/share/");
    escreveTorv(dir.path(), "ano=2017\r\nServidor=srv01\r\nDiretorio_Servidor=" + base.toUtf8() + "\r\n");
    // only a value ending with a backslash avoids the extra separator
    EXPECT_EQ(host(dir.path()).CaminhoSistema(QStringLiteral("TD")), base + QStringLiteral("\\TABDEF\\"));
}

// A "TD" folder that cannot be created raises ErroPasta, whose mensagem names the full path that
// was attempted, backslash suffix included.
TEST(PastasDoSistema, TabdefQueNaoPodeSerCriadaDaErro)
{
    QTemporaryDir dir;
    escreveTorv(dir.path(), "ano=2017\r\nServidor=srv01\r\nDiretorio_Servidor_TABDEF=/proc/nao/pode/\r\n");
    try {
        host(dir.path()).CaminhoSistema(QStringLiteral("TD"));
        FAIL() << "deveria falhar";
    } catch (const ErroPasta& e) {
        EXPECT_EQ(e.mensagem, QStringLiteral("Não é possível criar o diretório: /proc/nao/pode/\\TABDEF\\"));
    }
}

// With TERMINAL_SERVICES=S and a user data folder, the configuration folder becomes a fixed
// subfolder of the user folder, and the program's ini is copied there on first use. Because
// chaves() reads that copy, the year 2019 written there wins over the program's 2018.
TEST(PastaConfiguracao, ModoTerminalCopiaOIniParaAPastaDoUsuario)
{
    QTemporaryDir programa, usuario;
    escreveTorv(programa.path(), "TERMINAL_SERVICES=S\r\nano=2018\r\n", QStringLiteral("TORV.INI"));
    const ConfiguracaoHost h = host(programa.path(), usuario.path());
    const QString esperado = usuario.path() + QStringLiteral("/Varnholt/TORV_8/");
    EXPECT_EQ(h.PastaConfiguracao(QStringLiteral("TORV.INI")), esperado);
    EXPECT_TRUE(QFile::exists(esperado + QStringLiteral("TORV.INI")));
    // the user's copy is the one read from then on, and is never overwritten
    escreveTorv(esperado, "TERMINAL_SERVICES=S\r\nano=2019\r\n", QStringLiteral("TORV.INI"));
    EXPECT_EQ(h.chaves().ano, u"2019");
}

// Only an upper-case S turns the mode on. Any other value keeps the program folder, which is
// returned with a trailing '/'.
TEST(PastaConfiguracao, SoOSMaiusculoLigaOModoTerminal)
{
    QTemporaryDir programa, usuario;
    escreveTorv(programa.path(), "TERMINAL_SERVICES=s\r\n", QStringLiteral("TORV.INI"));
    EXPECT_EQ(host(programa.path(), usuario.path()).PastaConfiguracao(QStringLiteral("TORV.INI")),
              programa.path() + u'/');
}

// Even with the mode on, having no user data folder falls back to the program folder.
TEST(PastaConfiguracao, SemAppDataUsaAPastaDoPrograma)
{
    QTemporaryDir programa;
    escreveTorv(programa.path(), "TERMINAL_SERVICES=S\r\n", QStringLiteral("TORV.INI"));
    EXPECT_EQ(host(programa.path(), QString()).PastaConfiguracao(QStringLiteral("TORV.INI")),
              programa.path() + u'/');
}

// A user folder under /proc cannot be created, so the code falls back to the program folder
// instead of failing.
TEST(PastaConfiguracao, PastaDoUsuarioQueNaoPodeSerCriadaUsaAPastaDoPrograma)
{
    QTemporaryDir programa;
    escreveTorv(programa.path(), "TERMINAL_SERVICES=S\r\n", QStringLiteral("TORV.INI"));
    EXPECT_EQ(host(programa.path(), QStringLiteral("/proc/nao")).PastaConfiguracao(QStringLiteral("TORV.INI")),
              programa.path() + u'/');
}

// A key written empty (DLL=) counts as missing and also takes its default. The TABDEF key falls
// back to Diretorio_Servidor, not to a fixed value. nomeBanco builds the file name from the year
// alone.
TEST(ConfiguracaoHost, ChavesAusentesTomamOsPadroes)
{
    QTemporaryDir dir;
    escreveTorv(dir.path(), "ano=2021\r\nDiretorio_Servidor=X:\\\r\nDLL=\r\n");
    const ChavesTorv c = host(dir.path()).chaves();
    EXPECT_EQ(c.soServidor, u"WINDOWS");
    EXPECT_EQ(c.dll, u"fbclient.dll");
    EXPECT_EQ(c.terminalServices, u"N");
    EXPECT_EQ(c.diretorioServidorTabdef, u"X:\\");
    EXPECT_EQ(ConfiguracaoHost::nomeBanco(c.ano), u"TORV2021.FDB");
}
