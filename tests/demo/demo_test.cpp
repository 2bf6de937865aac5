// The demo installation.

#include "apoio/demoteste.h"
#include "app/conexao.h"
#include "demo/municipio.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

namespace {
// A fingerprint of the content that the seed decides.
QString retrato(const QString& pasta)
{
    // retrato opens a connection on the installation in the folder and appends the text of every
    // column, each followed by '|', with a newline after each row. The ORDER BY in each query
    // keeps the string comparable between installations, because SQL leaves the row order open
    // without it.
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
    // As the other tests use them, the fields are: folder, year as text, scale, seed, and whether
    // an existing installation may be replaced.
    const ResumoDemo r = criaDemo({dir.path(), QStringLiteral("2024"), 1, 7, false});
    EXPECT_GT(r.dotacoes, 100);
    Conexao c(ConfiguracaoHost(Ambiente::comPasta(dir.path())));
    const fb::Resultado cli = c.banco().consulta(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
    // The client table must hold exactly one row, so the reads below at row 0 are that client's
    // year and name.
    ASSERT_EQ(cli.tamanho(), 1u);
    EXPECT_EQ(cli.valor(0, u"MEXER").texto(), u"2024");
    EXPECT_EQ(cli.valor(0, u"CLNT1").texto(), r.cliente);
    // one prefeitura, one câmara, at least one managing unit besides them
    const fb::Resultado tipos = c.banco().consulta(QStringLiteral(
        "SELECT SUM(IIF(TIPO = 1, 1, 0)) AS P, SUM(IIF(TIPO = 2, 1, 0)) AS C, SUM(IIF(TIPO NOT IN (1, 2), 1, 0)) AS U "
        "FROM TABEMPRESA"));
    // A single query with three conditional sums always returns one row, so each count is read
    // from row 0.
    EXPECT_EQ(tipos.valor(0, u"P").inteiro(), 1);
    EXPECT_EQ(tipos.valor(0, u"C").inteiro(), 1);
    EXPECT_GE(tipos.valor(0, u"U").inteiro(), 1);
}

TEST(Demo, MesmaSementeMesmoMunicipioOutraSementeOutro)
{
    QTemporaryDir a, b, c;
    // Two installs with seed 42 must match column for column. Seed 43 must change at least one
    // value of the fingerprint.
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
    // A second install in a used folder throws unless replacing is allowed. The last call points
    // at a new subfolder, which the accented-folder test shows is accepted, so its failure comes
    // from the two-digit year.
    EXPECT_THROW(criaDemo({dir.path(), QStringLiteral("2025"), 1, 1, false}), ErroInstalacao);
    EXPECT_NO_THROW(criaDemo({dir.path(), QStringLiteral("2025"), 1, 1, true}));
    EXPECT_THROW(criaDemo({dir.path() + QStringLiteral("/x"), QStringLiteral("25"), 1, 1, false}), ErroInstalacao);
}

TEST(Demo, EscalaMultiplicaAsDotacoes)
{
    QTemporaryDir a, b;
    const ResumoDemo um = criaDemo({a.path(), QStringLiteral("2025"), 1, 5, false});
    const ResumoDemo tres = criaDemo({b.path(), QStringLiteral("2025"), 3, 5, false});
    // With the seed fixed at 5, scale 3 must give more than twice the allocations of scale 1.
    EXPECT_GT(tres.dotacoes, 2 * um.dotacoes);
}

TEST(Demo, PastaComAcentoFuncionaComOTorvIniEmWindows1252)
{
    QTemporaryDir base;
    const QString pasta = base.path() + QStringLiteral("/São João");
    // The install creates the subfolder with non-ASCII letters in its name. Reopening it must
    // still reach the database and read back the year.
    criaDemo({pasta, QStringLiteral("2025"), 1, 1, false});
    Conexao c(ConfiguracaoHost(Ambiente::comPasta(pasta)));
    EXPECT_EQ(c.banco().consulta(QStringLiteral("SELECT MEXER FROM CADCLI")).valor(0, 0).texto(), u"2025");
}

// BD.BAL on the demo's March: every allocation's movements are counted once, so the cover letter's
// month totals equal the sums over the allocations, recomputed here straight from the movements.
TEST(Demo, TotaisDoBalanceteDaDespesaIguaisAsSomasPorDotacao)
{
    DemoTeste demo;
    const ResultadoGeracao r = demo.executa(3, {QStringLiteral("BAL")});
    // Logged errors are allowed, because the comparison below needs only the cover letter's
    // totals.
    ASSERT_TRUE(r.desfecho == Desfecho::Sucesso || r.desfecho == Desfecho::ComErros) << r.erro.toStdString();
    const Geracao& g = demo.geracao();
    fb::Banco& banco = demo.conexao().banco();
    const QString prefeitura = QStringLiteral("1");

    std::map<QString, Decimal> oficio;
    for (const RegistroOficio& o : g.oficio()) {
        // Each code-302 record is keyed by its OBS text. operator[] on a missing key yields a
        // default Decimal, so an absent total fails the EXPECT_EQ instead of crashing.
        if (o.CODIGO == u"302")
            oficio[o.OBS] = o.VALOR;
    }
    // the month's movements of the entity's budget allocations that have a row
    const QString alocacoes = QStringLiteral(
        " INNER JOIN DESDIS D ON D.FICHA = P.FICHA INNER JOIN TABCATEC T ON T.CATEC = D.CATEC "
        "INNER JOIN TABPROJATIV J ON J.PROJATIV = D.PROJATIV WHERE D.EXTRA = 'N' AND D.EMPRESA = ") + prefeitura;
    // soma sums M.VADEM over the movement source M joined to commitment P and its allocation,
    // keeping only positive values dated in March by column data of M. COALESCE turns an empty
    // match into 0.
    const auto soma = [&](const QString& de, const QString& data) {
        return banco
            .consulta(QStringLiteral("SELECT COALESCE(SUM(M.VADEM), 0) FROM ") + de + alocacoes + QStringLiteral(" AND M.VADEM > 0 AND M.")
                      + data + QStringLiteral(" BETWEEN '2026-03-01' AND '2026-03-31'"))
            .valor(0, 0)
            .decimal();
    };
    const Decimal empenhado = soma(QStringLiteral("DESPES M INNER JOIN DESPES P ON P.PKEMP = M.PKEMP"), QStringLiteral("DATAE"));
    // The sum must be positive so that the equality below is never a trivial 0 = 0.
    EXPECT_GT(empenhado, Decimal());
    EXPECT_EQ(oficio[QStringLiteral("Empenhado")], empenhado);
    EXPECT_EQ(oficio[QStringLiteral("Liquidado")],
              soma(QStringLiteral("VIEWLIQ M INNER JOIN DESPES P ON P.PKEMP = M.PKEMP"), QStringLiteral("DATAE")));
    // Payments are dated by DTPAG, while commitments and liquidations are dated by DATAE.
    EXPECT_EQ(oficio[QStringLiteral("Pago")],
              soma(QStringLiteral("DESSUB M INNER JOIN DESPES P ON P.PKEMP = M.PKEMP"), QStringLiteral("DTPAG")));
}
