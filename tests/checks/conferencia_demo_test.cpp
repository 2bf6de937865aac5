// The run checks the delivery it wrote: on the demo municipality, only disagreements its data
// holds; a February entry changed after February's delivery breaks March's continuity.

#include "apoio/demoteste.h"
#include "checks/verificacoes.h"
#include "demo/instalacao.h"
#include "engine/catalogo.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct ConferenciaNoDemo : ::testing::Test {
    static void SetUpTestSuite()
    {
        demo = new DemoTeste;
        demo->geracao().confereCom(verificacoes::daGeracao);
    }
    static void TearDownTestSuite()
    {
        delete demo;
        demo = nullptr;
    }
    // A run of the month with every group, into `saida`.
    static ResultadoGeracao executa(int mes, const QString& saida)
    {
        return demo->executa(mes, catalogo::grupos(), 0, false, saida);
    }
    static std::vector<RegistroErro> erros(const QString& id)
    {
        std::vector<RegistroErro> r;
        for (const RegistroErro& e : demo->geracao().log().linhas()) {
            if (e.ID == id && e.STATUS == u"ERRO")
                r.push_back(e);
        }
        return r;
    }
    static DemoTeste* demo;
};

DemoTeste* ConferenciaNoDemo::demo = nullptr;

// What the demo's data holds: the disagreements a run of the demo may show (README, "Conferência da
// entrega").
bool conhecida(const RegistroErro& e)
{
    static const QStringList tipos = {
        // no payroll imported for the month: the sheets are missing, the liquidations are not
        u"FP.CPF × LQ.DCD - FOLHA DE PAGAMENTO DO MÊS"_s,
        // an allocation change entered without its kind: in the accounts, in no BD.BAL column
        u"BA.BAL × BD.BAL - CRÉDITOS ADICIONAIS - DÉBITOS DO MÊS"_s,
        u"BA.BAL × BD.BAL - CRÉDITOS ADICIONAIS - CRÉDITOS DO MÊS"_s,
    };
    return tipos.contains(e.TIPO);
}

TEST_F(ConferenciaNoDemo, AEntregaDoMesSoTemAsDivergenciasQueOsDadosTem)
{
    const ResultadoGeracao r = executa(3, u"marco"_s);
    EXPECT_EQ(r.desfecho, Desfecho::ComErros);
    const std::vector<RegistroErro> divergencias = erros(u"CONFERÊNCIA"_s);
    EXPECT_FALSE(divergencias.empty()); // the payroll, at least
    for (const RegistroErro& e : divergencias)
        EXPECT_TRUE(conhecida(e)) << e.TIPO.toStdString() << ": " << e.ERRO.toStdString();
    // No February beside it: one warning.
    const auto& log = demo->geracao().log().linhas();
    EXPECT_EQ(std::count_if(log.begin(), log.end(),
                            [](const RegistroErro& e) {
                                return e.ID == u"CONTINUIDADE" && e.TIPO == u"ENTREGA DE 02/2026";
                            }),
              1);
}

TEST_F(ConferenciaNoDemo, UmLancamentoDeFevereiroAlteradoDepoisDaEntregaQuebraAContinuidadeDeMarco)
{
    ASSERT_NE(executa(2, u"continuidade"_s).desfecho, Desfecho::Falhou);
    ASSERT_NE(executa(3, u"continuidade"_s).desfecho, Desfecho::Falhou);
    for (const RegistroErro& e : erros(u"CONTINUIDADE"_s))
        EXPECT_TRUE(conhecida(e)) << e.TIPO.toStdString() << ": " << e.ERRO.toStdString();

    // February's first entry of credit committed to liquidate, 100.00 more, after its delivery.
    fb::Banco admin;
    admin.conecta(instalacao::administrador(QDir(demo->pasta()).filePath(u"dados/ARQ2026/TORV2026.FDB"_s)));
    const fb::Resultado lancamento = admin.consulta(
        u"SELECT FIRST 1 CODIGO, FICHA_DES, CREDI FROM CONDIA_TCE WHERE BALCO = '622130100' AND CREDI > 0 "
        "AND FICHA_DES IS NOT NULL AND DATAE BETWEEN '2026-02-01' AND '2026-02-28' ORDER BY CODIGO"_s);
    ASSERT_FALSE(lancamento.vazio());
    admin.executa(u"UPDATE CONDIA_TCE SET CREDI = CREDI + 100 WHERE CODIGO = ?"_s, {lancamento.valor(0, 0)});
    admin.desconecta();

    ASSERT_NE(executa(3, u"continuidade"_s).desfecho, Desfecho::Falhou);
    std::vector<RegistroErro> quebras;
    for (const RegistroErro& e : erros(u"CONTINUIDADE"_s)) {
        if (!conhecida(e))
            quebras.push_back(e);
    }
    ASSERT_EQ(quebras.size(), 1u);
    const RegistroErro& e = quebras[0];
    EXPECT_EQ(e.TIPO, u"BA.BAL DE 02/2026 × BA.BAL DE 03/2026 - SALDO DE ABERTURA DO MÊS");
    EXPECT_TRUE(e.ERRO.contains(u".622130100000000.")) << e.ERRO.toStdString();
    EXPECT_TRUE(e.ERRO.endsWith(u"; DIFERENÇA 100,00.")) << e.ERRO.toStdString();
    // both balances: February's as delivered, March's 100.00 above it
    const QStringList partes = e.CORRIGIR.split(u'"');
    ASSERT_EQ(partes.size(), 7) << e.CORRIGIR.toStdString();
    const auto valor = [](QString t) { return *Decimal::analisa(t.remove(u'.').replace(u',', u'.')); };
    EXPECT_EQ(valor(partes[3]) - valor(partes[1]), *Decimal::analisa(u"100.00"));
    EXPECT_TRUE(e.SOLUCAO.startsWith(u"LANÇAMENTOS DE 02/2026 OU DE MESES ANTERIORES FORAM PROVAVELMENTE ALTERADOS"));
}

} // namespace
