// The demo installation.

#include "app/conexao.h"
#include "demo/municipio.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {
// A fingerprint of the content that the seed decides.
QString retrato(const QString& pasta)
{
    Conexao c(ConfiguracaoHost(Ambiente::comPasta(pasta)));
    QString s;
    for (const char* sql : {"SELECT FICHA, CATEC, DOTAC FROM DESDIS ORDER BY FICHA",
                            "SELECT CONTA, CONTAC, SALDOINICIAL FROM DESCON ORDER BY CONTA",
                            "SELECT CODIGO, NOME, CPF FROM RERED_GEST ORDER BY CODIGO"}) {
        const fb::Resultado r = c.banco().consulta(QString::fromLatin1(sql));
        for (size_t i = 0; i < r.tamanho(); ++i) {
            for (const fb::Valor& v : r.linha(i))
                s += v.texto() + u'|';
            s += u'\n';
        }
    }
    return s;
}
} // namespace

TEST(Demo, AbreComoOModuloEOClienteRespondeOAnoEONome)
{
    QTemporaryDir dir;
    const ResumoDemo r = criaDemo({dir.path(), QStringLiteral("2024"), 1, 7, false});
    EXPECT_GT(r.dotacoes, 100);
    Conexao c(ConfiguracaoHost(Ambiente::comPasta(dir.path())));
    const fb::Resultado cli = c.banco().consulta(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
    ASSERT_EQ(cli.tamanho(), 1u);
    EXPECT_EQ(cli.valor(0, u"MEXER").texto(), u"2024");
    EXPECT_EQ(cli.valor(0, u"CLNT1").texto(), r.cliente);
    // one prefeitura, one câmara, at least one managing unit besides them
    const fb::Resultado tipos = c.banco().consulta(QStringLiteral(
        "SELECT SUM(IIF(TIPO = 1, 1, 0)) AS P, SUM(IIF(TIPO = 2, 1, 0)) AS C, SUM(IIF(TIPO NOT IN (1, 2), 1, 0)) AS U "
        "FROM TABEMPRESA"));
    EXPECT_EQ(tipos.valor(0, u"P").inteiro(), 1);
    EXPECT_EQ(tipos.valor(0, u"C").inteiro(), 1);
    EXPECT_GE(tipos.valor(0, u"U").inteiro(), 1);
}

TEST(Demo, MesmaSementeMesmoMunicipioOutraSementeOutro)
{
    QTemporaryDir a, b, c;
    criaDemo({a.path(), QStringLiteral("2025"), 1, 42, false});
    criaDemo({b.path(), QStringLiteral("2025"), 1, 42, false});
    criaDemo({c.path(), QStringLiteral("2025"), 1, 43, false});
    EXPECT_EQ(retrato(a.path()), retrato(b.path()));
    EXPECT_NE(retrato(a.path()), retrato(c.path()));
}

TEST(Demo, RecusaPastaComInstalacaoSemSubstituir)
{
    QTemporaryDir dir;
    criaDemo({dir.path(), QStringLiteral("2025"), 1, 1, false});
    EXPECT_THROW(criaDemo({dir.path(), QStringLiteral("2025"), 1, 1, false}), ErroInstalacao);
    EXPECT_NO_THROW(criaDemo({dir.path(), QStringLiteral("2025"), 1, 1, true}));
    EXPECT_THROW(criaDemo({dir.path() + QStringLiteral("/x"), QStringLiteral("25"), 1, 1, false}), ErroInstalacao);
}

TEST(Demo, EscalaMultiplicaAsDotacoes)
{
    QTemporaryDir a, b;
    const ResumoDemo um = criaDemo({a.path(), QStringLiteral("2025"), 1, 5, false});
    const ResumoDemo tres = criaDemo({b.path(), QStringLiteral("2025"), 3, 5, false});
    EXPECT_GT(tres.dotacoes, 2 * um.dotacoes);
}

TEST(Demo, PastaComAcentoFuncionaComOTorvIniEmWindows1252)
{
    QTemporaryDir base;
    const QString pasta = base.path() + QStringLiteral("/São João");
    criaDemo({pasta, QStringLiteral("2025"), 1, 1, false});
    Conexao c(ConfiguracaoHost(Ambiente::comPasta(pasta)));
    EXPECT_EQ(c.banco().consulta(QStringLiteral("SELECT MEXER FROM CADCLI")).valor(0, 0).texto(), u"2025");
}
