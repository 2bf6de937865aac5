/*
 * Exercises ArquivoIni, a reader and writer for Windows-style ini files. Lookups ignore the letter
 * case of the file, section and key names, and a missing file, section or key returns the caller's
 * default. Each write rereads the file and changes only the key it names, keeping comments, key
 * order and CRLF line ends. Text is stored as Windows-1252, and values that contain a line break
 * or cannot be stored in that encoding are refused. escreve and le handle raw bytes, so tests
 * control and inspect line ends and encoding exactly.
 */
#include "app/ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
QString escreve(const QTemporaryDir& dir, const QString& nome, const QByteArray& conteudo)
{
    const QString caminho = dir.filePath(nome);
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(conteudo);
    return caminho;
}

QByteArray le(const QString& caminho)
{
    QFile f(caminho);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}
} // namespace

// Values are trimmed of surrounding blanks and enclosing double quotes. A key that is present but
// empty returns an empty string, not the default. leInteiro returns the default when the value is
// not a number, and sections stay separate, so the ano in [OUTRA] does not leak into [Torv].
TEST(ArquivoIni, NomesSemDistincaoDeCaixaEPadroes)
{
    QTemporaryDir dir;
    escreve(dir, QStringLiteral("Torv.ini"),
            "; comentario\r\n[Torv]\r\nAno = 2017 \r\nServidor=\r\nDLL=\"fbclient.dll\"\r\n[OUTRA]\r\nano=1999\r\n");
    // the file name itself is matched without letter case too
    const ArquivoIni ini(dir.filePath(QStringLiteral("TORV.INI")));
    EXPECT_TRUE(ini.existe());
    EXPECT_EQ(ini.le(QStringLiteral("TORV"), QStringLiteral("ANO")), u"2017");
    EXPECT_EQ(ini.le(QStringLiteral("torv"), QStringLiteral("servidor"), QStringLiteral("x")), u"");
    EXPECT_EQ(ini.le(QStringLiteral("TORV"), QStringLiteral("DLL")), u"fbclient.dll");
    EXPECT_EQ(ini.le(QStringLiteral("TORV"), QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS")), u"WINDOWS");
    EXPECT_EQ(ini.le(QStringLiteral("NADA"), QStringLiteral("ano"), QStringLiteral("d")), u"d");
    EXPECT_EQ(ini.leInteiro(QStringLiteral("OUTRA"), QStringLiteral("ano"), -1), 1999);
    EXPECT_EQ(ini.leInteiro(QStringLiteral("TORV"), QStringLiteral("Servidor"), -1), -1);
}

// A missing file returns every default. The first write creates the file holding only the written
// section and key, with the boolean stored as 0. A fresh reader then finds the key under any case.
TEST(ArquivoIni, ArquivoAusenteDaOsPadroesEEhCriadoNaPrimeiraGravacao)
{
    QTemporaryDir dir;
    ArquivoIni ini(dir.filePath(QStringLiteral("TCMCEPARAM.ini")));
    EXPECT_FALSE(ini.existe());
    EXPECT_EQ(ini.leInteiro(QStringLiteral("RERED"), QStringLiteral("REFERENCIA"), -1), -1);
    EXPECT_TRUE(ini.leBooleano(QStringLiteral("RERED"), QStringLiteral("CheckBAS"), true));
    ASSERT_TRUE(ini.gravaBooleano(QStringLiteral("RERED"), QStringLiteral("CheckBAS"), false));
    EXPECT_EQ(le(dir.filePath(QStringLiteral("TCMCEPARAM.ini"))), "[RERED]\r\nCheckBAS=0\r\n");
    EXPECT_FALSE(ArquivoIni(dir.filePath(QStringLiteral("TCMCEPARAM.ini")))
                     .leBooleano(QStringLiteral("RERED"), QStringLiteral("checkbas"), true));
}

// An existing key keeps its line but takes the case given to grava ("unidade"). A new key goes
// after the section's last key, before its blank line. A new section is appended at the end of the
// file, after a blank line.
TEST(ArquivoIni, GravarMantemAsOutrasSecoesChavesEComentarios)
{
    QTemporaryDir dir;
    const QString caminho = escreve(dir, QStringLiteral("p.ini"),
                                    "[RERED]\r\n; nota\r\nCAMINHO=C:\\SIM\\\r\nUNIDADE=057\r\n\r\n[OUTRO]\r\nX=1\r\n");
    ArquivoIni ini(caminho);
    ASSERT_TRUE(ini.grava(QStringLiteral("rered"), QStringLiteral("unidade"), QStringLiteral("058")));
    ASSERT_TRUE(ini.grava(QStringLiteral("RERED"), QStringLiteral("EMPRESA"), QStringLiteral("1")));
    ASSERT_TRUE(ini.grava(QStringLiteral("NOVA"), QStringLiteral("K"), QStringLiteral("v")));
    EXPECT_EQ(le(caminho), "[RERED]\r\n; nota\r\nCAMINHO=C:\\SIM\\\r\nunidade=058\r\nEMPRESA=1\r\n\r\n"
                           "[OUTRO]\r\nX=1\r\n\r\n[NOVA]\r\nK=v\r\n");
}

TEST(ArquivoIni, GravarReleOArquivoParaNaoPerderOQueOutroEscreveu)
{
    QTemporaryDir dir;
    const QString caminho = escreve(dir, QStringLiteral("p.ini"), "[RERED]\r\nA=1\r\n");
    ArquivoIni ini(caminho);
    escreve(dir, QStringLiteral("p.ini"), "[RERED]\r\nA=1\r\nB=2\r\n"); // another workstation
    // grava reloads the file before writing, so B, added by the other writer after ini was
    // created, survives alongside the new key.
    ASSERT_TRUE(ini.grava(QStringLiteral("RERED"), QStringLiteral("C"), QStringLiteral("3")));
    EXPECT_EQ(le(caminho), "[RERED]\r\nA=1\r\nB=2\r\nC=3\r\n");
}

TEST(ArquivoIni, TextoEmWindows1252)
{
    QTemporaryDir dir;
    const QString caminho = escreve(dir, QStringLiteral("p.ini"), "[RERED]\r\nNEMPRESA=C\xc2" "MARA\r\n");
    ArquivoIni ini(caminho);
    // Under Windows-1252, the single byte in the file reads as Â, and Ú is written back as one
    // byte rather than as UTF-8.
    EXPECT_EQ(ini.le(QStringLiteral("RERED"), QStringLiteral("NEMPRESA")), u"CÂMARA");
    ASSERT_TRUE(ini.grava(QStringLiteral("RERED"), QStringLiteral("NEMPRESA"), QStringLiteral("SAÚDE")));
    EXPECT_EQ(le(caminho), "[RERED]\r\nNEMPRESA=SA\xda" "DE\r\n");
}

TEST(ArquivoIni, PastaInexistenteNaoGravaENaoLanca)
{
    ArquivoIni ini(QStringLiteral("/nao/existe/p.ini"));
    // When the folder does not exist, grava returns false instead of throwing.
    EXPECT_FALSE(ini.grava(QStringLiteral("RERED"), QStringLiteral("A"), QStringLiteral("1")));
}

// A value with a line break would plant keys of its own; one outside Windows-1252 would be stored
// as '?': both are refused and the file stays as it was.
TEST(ArquivoIni, ValorComQuebraDeLinhaOuForaDoWindows1252NaoEhGravado)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("TCMCEPARAM.ini"));
    ArquivoIni ini(caminho);
    ASSERT_TRUE(ini.grava(QStringLiteral("RERED"), QStringLiteral("CAMINHO"), QStringLiteral("C:\\SIM\\")));
    for (const QString& valor : {QStringLiteral("C:\\X\r\nSenha=abc"), QStringLiteral("C:\\X\nSenha=abc"),
                                 QStringLiteral("C:\\\u4E2D")})
        EXPECT_FALSE(ini.grava(QStringLiteral("RERED"), QStringLiteral("CAMINHO"), valor));
    const ArquivoIni lido(caminho);
    EXPECT_EQ(lido.le(QStringLiteral("RERED"), QStringLiteral("CAMINHO")), u"C:\\SIM\\");
    EXPECT_TRUE(lido.le(QStringLiteral("RERED"), QStringLiteral("Senha")).isEmpty());
}
