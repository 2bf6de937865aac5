// Parameter checks and the values derived from them.

#include "engine/execucao.h"

#include <gtest/gtest.h>

namespace {
// A request that passes every check; each case below changes one or two fields of a fresh copy, so
// the message it gets comes from that change alone.
PedidoGeracao valido()
{
    PedidoGeracao p;
    p.municipio = QStringLiteral("57");
    p.empresa = QStringLiteral("1");
    p.referencia = 2;
    p.responsabilidade = 0;
    p.caminho = QStringLiteral("C:\\SIM\\");
    return p;
}
} // namespace

TEST(CodigoMunicipio, TresDigitosComZerosAEsquerda)
{
    // Codes are trimmed and padded with zeros on the left to three digits: "57" gives "057", " 7 "
    // gives "007", and a three-digit code is kept.
    EXPECT_EQ(codigoMunicipio(QStringLiteral("57")), u"057");
    EXPECT_EQ(codigoMunicipio(QStringLiteral(" 7 ")), u"007");
    EXPECT_EQ(codigoMunicipio(QStringLiteral("157")), u"157");
}

TEST(VerificaParametros, NaOrdemComAsMensagensDoSistema)
{
    // One case: the change applied to the valid request, the year text passed beside it, the
    // expected message (null when the request must pass) and the control that should get the
    // focus.
    struct Caso {
        std::function<void(PedidoGeracao&)> muda;
        QString exercicio;
        const char* mensagem; // nullptr: accepted
        Foco foco;
    };
    // The cases run in the order the checks are made: "000", empty, non-digit and four-digit
    // municipality codes are refused while "7" passes; a too large, zero or comma-separated entity
    // is refused; -1 for month or responsibility is refused; a two-digit year is refused with no
    // focus; consolidation passes only with responsibility 0; a blank folder or one with control
    // or non-Latin characters is refused, the message showing CR and LF each as a blank.
    const std::vector<Caso> casos = {
        {[](PedidoGeracao&) {}, QStringLiteral("2026"), nullptr, Foco::Nenhum},
        {[](PedidoGeracao& p) { p.municipio = QStringLiteral("000"); }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Municipio!", Foco::Municipio},
        {[](PedidoGeracao& p) { p.municipio.clear(); }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Municipio!", Foco::Municipio},
        // typed codes are digits or nothing: they end up in SQL texts
        {[](PedidoGeracao& p) { p.municipio = QStringLiteral("57) OR (1=1"); }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Municipio!", Foco::Municipio},
        // the court's codes have three digits: "0057" is not "005"
        {[](PedidoGeracao& p) { p.municipio = QStringLiteral("0057"); }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Municipio!", Foco::Municipio},
        {[](PedidoGeracao& p) { p.municipio = QStringLiteral("7"); }, QStringLiteral("2026"), nullptr, Foco::Nenhum},
        // an entity number beyond any host code
        {[](PedidoGeracao& p) { p.empresa = QStringLiteral("99999999999999999999"); }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Entidade!", Foco::Entidade},
        {[](PedidoGeracao& p) { p.empresa = QStringLiteral("0"); }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Entidade!", Foco::Entidade},
        {[](PedidoGeracao& p) { p.empresa = QStringLiteral("1,2"); }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Entidade!", Foco::Entidade},
        {[](PedidoGeracao& p) { p.referencia = -1; }, QStringLiteral("2026"), "Escolha o Mês de Referência !",
         Foco::Referencia},
        {[](PedidoGeracao& p) { p.responsabilidade = -1; }, QStringLiteral("2026"), "Escolha o Responsavel pelo Envio!",
         Foco::Responsavel},
        {[](PedidoGeracao&) {}, QStringLiteral("26"), "O Exercício (26) não é Válido!", Foco::Nenhum},
        {[](PedidoGeracao& p) { p.consolidar = true, p.responsabilidade = 1; }, QStringLiteral("2026"),
         "Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!", Foco::Responsavel},
        {[](PedidoGeracao& p) { p.consolidar = true; }, QStringLiteral("2026"), nullptr, Foco::Nenhum},
        // the output folder: never the current one, never a name the settings would corrupt
        {[](PedidoGeracao& p) { p.caminho = QStringLiteral("  "); }, QStringLiteral("2026"),
         "Informe o Diretório onde os Arquivos serão Gravados!", Foco::Caminho},
        {[](PedidoGeracao& p) { p.caminho = QStringLiteral("C:\\SIM\r\nSenha=x"); }, QStringLiteral("2026"),
         "O nome do Diretório \"C:\\SIM  Senha=x\" contém caracteres que não podem ser usados.\rEscolha outro Diretório!",
         Foco::Caminho},
        {[](PedidoGeracao& p) { p.caminho = QStringLiteral("C:\\\u0160\u4E2D"); }, QStringLiteral("2026"),
         "O nome do Diretório \"C:\\\u0160\u4E2D\" contém caracteres que não podem ser usados.\rEscolha outro Diretório!",
         Foco::Caminho},
        // the first failing check wins
        {[](PedidoGeracao& p) { p.municipio.clear(), p.referencia = -1; }, QStringLiteral("2026"),
         "É Necessário escolher um Código de Municipio!", Foco::Municipio},
    };
    // Each case starts again from valido(), so changes from earlier cases never carry over.
    for (size_t i = 0; i < casos.size(); ++i) {
        PedidoGeracao p = valido();
        casos[i].muda(p);
        // An empty result means the request was accepted; otherwise it carries the message text
        // and the focus.
        const auto r = verificaParametros(p, casos[i].exercicio);
        if (!casos[i].mensagem) {
            // The index is streamed so that a failure names its case.
            EXPECT_FALSE(r) << i;
            continue;
        }
        // ASSERT stops before r->texto is read from an empty result.
        ASSERT_TRUE(r) << i;
        EXPECT_EQ(r->texto, QString::fromUtf8(casos[i].mensagem)) << i;
        EXPECT_EQ(r->foco, casos[i].foco) << i;
    }
}

TEST(DatasDaReferencia, FevereiroEJaneiroDoOrcamento)
{
    // The dates come quoted as 'dd.mm.yyyy', ready to go into SQL text; February 2024 is a leap
    // month, so it ends on the 29th, while 2026 ends on the 28th.
    const DatasReferencia bissexto = datasDaReferencia(QStringLiteral("02"), QStringLiteral("2024"));
    EXPECT_EQ(bissexto.DataInicial, u"'01.02.2024'");
    EXPECT_EQ(bissexto.DataFinal, u"'29.02.2024'");
    EXPECT_EQ(bissexto.AnoMesReferencia, u"202402");
    EXPECT_EQ(datasDaReferencia(QStringLiteral("02"), QStringLiteral("2026")).DataFinal, u"'28.02.2026'");
    // Reference "00", the budget, is treated as January: month "01", final date 31.01.2026 and
    // year-month "202601".
    const DatasReferencia orcamento = datasDaReferencia(QStringLiteral("00"), QStringLiteral("2026"));
    EXPECT_EQ(orcamento.mes, u"01");
    EXPECT_EQ(orcamento.DataFinal, u"'31.01.2026'");
    EXPECT_EQ(orcamento.AnoMesReferencia, u"202601");
    // Besides the quoted texts, final_ holds the last day as a QDate.
    EXPECT_EQ(datasDaReferencia(QStringLiteral("12"), QStringLiteral("2026")).final_, QDate(2026, 12, 31));
}

TEST(NomeLote, MunicipioAnoMesLetraEEntidade)
{
    // The batch name joins the three-digit municipality, the year, the month, the letter and the
    // entity padded to six digits: "57", "2024", "02", 'P', "1" give "057202402P000001".
    EXPECT_EQ(nomeLote(QStringLiteral("57"), QStringLiteral("2024"), QStringLiteral("02"), u'P', QStringLiteral("1")),
              u"0572024" "02" "P000001");
    // The output folder adds "P" and the year, ending in a backslash; a path without a trailing
    // separator gets a backslash too, even when it uses forward slashes.
    EXPECT_EQ(pastaSaida(QStringLiteral("C:\\SIM\\"), QStringLiteral("2017")), u"C:\\SIM\\P2017\\");
    EXPECT_EQ(pastaSaida(QStringLiteral("/dados/sim"), QStringLiteral("2017")), u"/dados/sim\\P2017\\");
}
