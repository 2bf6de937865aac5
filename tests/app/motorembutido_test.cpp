// The embedded engine's private root: the system's folder mirrored, our limits first.

#include "app/motorembutido.h"
#include "apoio/instalacaoteste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QString le(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QStringLiteral("<ausente>");
}

void grava(const QString& caminho, const QByteArray& conteudo)
{
    QDir().mkpath(QFileInfo(caminho).path());
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(conteudo);
}

// A Firebird root as a distribution lays it out: the configuration, plugins, the character sets.
struct SistemaFalso {
    SistemaFalso()
    {
        grava(raiz() + QStringLiteral("/firebird.conf"), "TempCacheLimit = 64M\n");
        grava(raiz() + QStringLiteral("/intl/fbintl.conf"), "intl_module = fbintl {}\n");
        grava(raiz() + QStringLiteral("/intl/libfbintl.so"), "ELF");
        grava(raiz() + QStringLiteral("/plugins/libEngine12.so"), "ELF");
        grava(raiz() + QStringLiteral("/firebird.msg"), "msg");
    }
    QString raiz() const { return dir.path() + QStringLiteral("/fb"); }
    QTemporaryDir dir;
};

} // namespace

TEST(MotorEmbutido, RaizPropriaEspelhaOSistemaComNossosLimitesAntes)
{
    SistemaFalso sistema;
    QTemporaryDir cache;
    const motor::RaizPropria r = motor::constroi(sistema.raiz(), cache.path());
    ASSERT_FALSE(r.pasta.isEmpty()) << qPrintable(r.motivo);

    // Firebird keeps the first value it reads: ours come before the system's file.
    EXPECT_EQ(le(r.pasta + QStringLiteral("/firebird.conf")),
              QStringLiteral("# The embedded engine's limits for this program; then the system's settings.\n"
                             "TempCacheLimit = 8M\nDefaultDbCachePages = 256\ninclude ")
                  + QFileInfo(sistema.raiz() + QStringLiteral("/firebird.conf")).canonicalFilePath() + u'\n');
    // The character sets copied for real; everything else a link to the system's.
    const QFileInfo intl(r.pasta + QStringLiteral("/intl/libfbintl.so"));
    EXPECT_TRUE(intl.isFile() && !intl.isSymLink());
    EXPECT_FALSE(QFileInfo(r.pasta + QStringLiteral("/intl")).isSymLink());
    EXPECT_EQ(le(intl.filePath()), u"ELF");
    const QFileInfo plugins(r.pasta + QStringLiteral("/plugins"));
    EXPECT_TRUE(plugins.isSymLink());
    EXPECT_EQ(plugins.canonicalFilePath(), QFileInfo(sistema.raiz() + QStringLiteral("/plugins")).canonicalFilePath());
    EXPECT_TRUE(QFileInfo(r.pasta + QStringLiteral("/firebird.msg")).isSymLink());
    // Nothing left aside.
    EXPECT_EQ(QDir(cache.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
}

TEST(MotorEmbutido, RaizReaproveitadaAteOFirebirdMudar)
{
    SistemaFalso sistema;
    QTemporaryDir cache;
    const QString primeira = motor::constroi(sistema.raiz(), cache.path()).pasta;
    ASSERT_FALSE(primeira.isEmpty());
    EXPECT_EQ(motor::constroi(sistema.raiz(), cache.path()).pasta, primeira);

    // A new character-set library (a Firebird update) makes a new root: the old copy would not match.
    grava(sistema.raiz() + QStringLiteral("/intl/libfbintl.so"), "ELF novo");
    const QString segunda = motor::constroi(sistema.raiz(), cache.path()).pasta;
    ASSERT_FALSE(segunda.isEmpty());
    EXPECT_NE(segunda, primeira);
    EXPECT_EQ(le(segunda + QStringLiteral("/intl/libfbintl.so")), u"ELF novo");

    // A system without firebird.conf: our limits alone (an include of a missing file stops the engine).
    QFile::remove(sistema.raiz() + QStringLiteral("/firebird.conf"));
    const QString terceira = motor::constroi(sistema.raiz(), cache.path()).pasta;
    EXPECT_FALSE(le(terceira + QStringLiteral("/firebird.conf")).contains(u"include"));
    EXPECT_TRUE(QFileInfo::exists(terceira + QStringLiteral("/firebird.conf")));
}

TEST(MotorEmbutido, SemOndeGravarOMotorFicaComoEra)
{
    SistemaFalso sistema;
    QTemporaryDir dir;
    const QString arquivo = dir.path() + QStringLiteral("/ocupado");
    grava(arquivo, "não é pasta");
    const motor::RaizPropria r = motor::constroi(sistema.raiz(), arquivo + QStringLiteral("/cache"));
    EXPECT_TRUE(r.pasta.isEmpty());
    EXPECT_FALSE(r.motivo.isEmpty());
    EXPECT_EQ(le(arquivo), u"não é pasta");
}

// The test program starts the engine as the programs do: a database without its own cache size
// gets ours.
TEST(MotorEmbutido, OMotorDoProcessoLeNossosLimites)
{
    if (!qEnvironmentVariable("FIREBIRD").contains(QStringLiteral("/rered/firebird-")))
        GTEST_SKIP() << "FIREBIRD foi definido fora do programa";
    InstalacaoTeste inst;
    const fb::Resultado r = inst.administrador().consulta(QStringLiteral("SELECT MON$PAGE_BUFFERS AS PAGINAS FROM MON$DATABASE"));
    EXPECT_EQ(r.valor(0, u"PAGINAS").inteiro(), 256);
}
