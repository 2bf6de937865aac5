// The demo's payroll sheets files against the demo's payroll liquidations: the totals of March
// agree, May's file is 10.00 over.

#include "apoio/demoteste.h"
#include "payroll/comparacao.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace comparacao;

// For municipality 57, each month's liquidations are matched against that month's demo file
// FP2026MM.CPF. The difference is the file's total minus the liquidations' total, so "10" means
// the file is over.
TEST(DemoFolhaExterna, MarcoConfereMaioNao)
{
    DemoTeste demo;
    const QString pasta = demo.pasta() + u"/dados/ARQ2026/FOLHA/"_s;
    const struct {
        int mes;
        Conferencia conferencia;
        const char* diferenca;
    } casos[] = {{3, Conferencia::Conferem, "0"}, {5, Conferencia::NaoConferem, "10"}};
    for (const auto& c : casos) {
        const std::vector<Liquidacao> liq = liquidacoes(demo.conexao().banco(), 57, periodo(2026, c.mes));
        // arg with width 2 and fill '0' turns month 3 into "03", giving FP202603.CPF.
        const LeituraFolha folha = leArquivoFolha(pasta + u"FP2026%1.CPF"_s.arg(c.mes, 2, 10, QLatin1Char('0')));
        ASSERT_TRUE(folha.erro.isEmpty()) << folha.erro.toStdString();
        ASSERT_FALSE(liq.empty()) << c.mes;
        EXPECT_EQ(confere(liq, folha.linhas), c.conferencia) << c.mes;
        EXPECT_EQ((total(folha.linhas) - total(liq)).texto(), QString::fromLatin1(c.diferenca)) << c.mes;
        for (const LinhaFolha& l : folha.linhas) {
            EXPECT_EQ(l.referencia, u"%1/2026"_s.arg(c.mes, 2, 10, QLatin1Char('0')));
            // The first of the month plus one month, less one day, is the month's last day; for
            // May that is 2026-05-31.
            EXPECT_EQ(l.data, QDate(2026, c.mes, 1).addMonths(1).addDays(-1));
        }
    }
}
