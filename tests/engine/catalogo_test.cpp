// The catalogue and the rule that decides which files a run may produce.

#include "engine/catalogo.h"

#include <gtest/gtest.h>

namespace {
// Codes the monthly order calls that pass the responsibility and send-type tests.
QStringList produzidos(const QString& responsabilidade, QChar tipoEnvio)
{
    // Codes are collected in the nesting order of the monthly calls, so a code listed by two calls
    // would appear twice and fail the exact list comparisons below.
    QStringList r;
    for (const catalogo::Chamada& c : catalogo::ordemMensal()) {
        for (const QString& codigo : c.codigos) {
            // A code with no catalogue row gives a null pointer, which is skipped here; the first
            // test asserts that no called code lacks a row.
            const LinhaCatalogo* l = catalogo::procura(codigo);
            if (l && l->enviadoPor(responsabilidade) && l->enviadoNoTipo(tipoEnvio))
                r << codigo;
        }
    }
    // Sorting makes the comparison independent of the order in which the monthly calls list their
    // codes.
    r.sort();
    return r;
}
} // namespace

TEST(Catalogo, NoventaArquivosLidosDaLinhaDoCatalogo)
{
    EXPECT_EQ(catalogo::linhas().size(), 90u);
    // The row is split on the bars and each field is trimmed ("101 " gives "101", "GESTORES  "
    // gives "GESTORES"); the "--" responsibility and the "-" send-type columns are dropped, so
    // "PR|CA|--" gives two responsibilities and "O|-|E|A" gives "OEA".
    const LinhaCatalogo l = catalogo::analisa(QStringLiteral("101 |GE.BAS  |PR|CA|--|O|-|E|A|GESTORES  "));
    EXPECT_EQ(l.codigo, u"101");
    EXPECT_EQ(l.padrao, u"GE.BAS");
    EXPECT_EQ(l.responsabilidades, (QStringList{"PR", "CA"}));
    EXPECT_EQ(l.tiposEnvio, u"OEA");
    EXPECT_EQ(l.titulo, u"GESTORES");
    // The year-month goes between the pattern's prefix and its extension: "GE.BAS" with "201705"
    // gives "GE201705.BAS".
    EXPECT_EQ(l.nomeArquivo(QStringLiteral("201705")), u"GE201705.BAS");
    EXPECT_EQ(l.entradaChecklist(), u"GE.BAS 101-GESTORES");
    // The expected title keeps its accents and its inner double blank, so only the ends of a title
    // are trimmed.
    EXPECT_EQ(catalogo::procura(QStringLiteral("404"))->titulo,
              u"ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS");
    // every code called by a run is in the catalogue, and every catalogue row is called
    QStringList chamados;
    // Both run orders are walked; each called code must have a row, and that row's extension must
    // equal the group of the call that lists it.
    for (const auto* ordem : {&catalogo::ordemOrcamento(), &catalogo::ordemMensal()})
        for (const catalogo::Chamada& c : *ordem)
            for (const QString& codigo : c.codigos) {
                // ASSERT ends the test before the next line would dereference a null pointer.
                ASSERT_NE(catalogo::procura(codigo), nullptr) << codigo.toStdString();
                EXPECT_EQ(catalogo::procura(codigo)->extensao(), c.grupo);
                chamados << codigo;
            }
    // Ninety calls in all, the same count as the catalogue's rows.
    EXPECT_EQ(chamados.size(), 90);
}

TEST(Catalogo, EnvioMensalDaPrefeituraSoOsMarcadosM)
{
    EXPECT_EQ(produzidos(QStringLiteral("PR"), u'M'),
              (QStringList{"301", "302", "303", "304", "305", "306", "307", "308", "401", "403", "601", "602", "603",
                           "604", "605", "609", "612", "613", "614", "903", "958", "959", "967", "999"}));
}

TEST(Catalogo, EnvioPorAlteracaoEstruturalDaPrefeitura)
{
    // With send type O the prefeitura produces only these seven codes, and every code of the
    // budget order must accept type O.
    EXPECT_EQ(produzidos(QStringLiteral("PR"), u'O'), (QStringList{"101", "106", "107", "108", "109", "951", "956"}));
    for (const catalogo::Chamada& c : catalogo::ordemOrcamento())
        for (const QString& codigo : c.codigos)
            EXPECT_TRUE(catalogo::procura(codigo)->enviadoNoTipo(u'O')) << codigo.toStdString();
}

TEST(Catalogo, UnidadeGestoraNuncaEnviaArquivosDaPrefeituraEDaCamara)
{
    // The list for responsibility UG with send type 'X' must hold none of these prefeitura and
    // câmara codes.
    const QStringList ug = produzidos(QStringLiteral("UG"), u'X');
    for (const char* c : {"101", "107", "108", "109", "701", "702", "703", "704", "705", "807", "951", "952", "953",
                          "954", "955"})
        EXPECT_FALSE(ug.contains(QString::fromLatin1(c))) << c;
    // Every row with extension ORC must be refused to both UG and CA.
    for (const LinhaCatalogo& l : catalogo::linhas())
        if (l.extensao() == u"ORC") {
            EXPECT_FALSE(l.enviadoPor(QStringLiteral("UG")));
            EXPECT_FALSE(l.enviadoPor(QStringLiteral("CA")));
        }
}

TEST(Catalogo, BalancetesContabeisNaoTemEntradaNaLista)
{
    // Counts the rows without a checklist entry: exactly four, with 305 and 308 among them and 304
    // not.
    int fora = 0;
    for (const LinhaCatalogo& l : catalogo::linhas())
        fora += l.naChecklist() ? 0 : 1;
    EXPECT_EQ(fora, 4);
    EXPECT_FALSE(catalogo::procura(QStringLiteral("305"))->naChecklist());
    EXPECT_FALSE(catalogo::procura(QStringLiteral("308"))->naChecklist());
    EXPECT_TRUE(catalogo::procura(QStringLiteral("304"))->naChecklist());
}
