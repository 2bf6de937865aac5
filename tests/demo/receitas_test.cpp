// The demo's revenue receipts through the revenue document files: every record has the field count
// of its layout, and TR.DCR adds up to the month revenue of BR.BAL.

#include "apoio/demoteste.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DemoReceitas : ::testing::Test {
    static void SetUpTestSuite() { demo = new DemoTeste; }
    static void TearDownTestSuite()
    {
        delete demo;
        demo = nullptr;
    }

    // A run of March for the prefeitura with the .BAL and .DCR groups; each send type writes into its own folder.
    ResultadoGeracao executa(int tipoEnvio)
    {
        return demo->executa(3, {u"BAL"_s, u"DCR"_s}, tipoEnvio, false, u"saida%1"_s.arg(tipoEnvio));
    }
    QStringList linhas(const QString& nome) const { return demo->linhas(nome); }

    static DemoTeste* demo;
    Geracao& geracao = demo->geracao();
    ObservadorTeste& observador = demo->observador;
};

DemoTeste* DemoReceitas::demo = nullptr;

// Every line of the file with `campos` fields (text fields never hold a comma).
void verificaCampos(const QStringList& l, int campos)
{
    ASSERT_FALSE(l.isEmpty()) << campos;
    for (const QString& linha : l)
        ASSERT_EQ(linha.split(u',').size(), campos) << qPrintable(linha);
}

} // namespace

TEST_F(DemoReceitas, MensalEscreveOsTaloesQueSomamAReceitaDoBalancete)
{
    const ResultadoGeracao r = executa(0); // "X - Padrão": every file of the groups
    ASSERT_EQ(r.desfecho, Desfecho::ComErros) << qPrintable(r.erro + observador.textos().join(u'|')); // XC.BAS's unrelated account
    const QStringList tr = linhas(u"TR202603.DCR"_s);
    verificaCampos(tr, 22);
    verificaCampos(linhas(u"TX202603.DCR"_s), 20);
    verificaCampos(linhas(u"AT202603.DCR"_s), 15);
    verificaCampos(linhas(u"AX202603.DCR"_s), 13);

    Decimal soma;
    for (const QString& l : tr)
        soma += *Decimal::analisa(l.split(u',').at(11));
    // the month's receipts are BR.BAL's month revenue
    Decimal balancete;
    for (const QString& l : linhas(u"BR202603.BAL"_s))
        balancete += *Decimal::analisa(l.split(u',').at(13));
    EXPECT_GT(soma, Decimal());
    EXPECT_EQ(soma, balancete);
    // a CPF, a CNPJ and a contributor without document among the receipts
    const QString todas = tr.join(u'\n');
    for (const QString& tipo : {u",\"2\",\""_s, u",\"1\",\""_s, u",\"7\",\"LANCMENTO "_s})
        EXPECT_TRUE(todas.contains(tipo)) << qPrintable(tipo);
}

TEST_F(DemoReceitas, MensalDoTipoMEscreveTREETX)
{
    executa(2); // "M - Mensal"
    EXPECT_FALSE(linhas(u"TR202603.DCR"_s).isEmpty());
    EXPECT_FALSE(linhas(u"TX202603.DCR"_s).isEmpty());
    EXPECT_TRUE(linhas(u"AT202603.DCR"_s).isEmpty());
    EXPECT_TRUE(linhas(u"AX202603.DCR"_s).isEmpty());
    for (const RegistroErro& e : geracao.log().linhas())
        EXPECT_NE(e.ID, u"VALOR DA RECEITA") << qPrintable(e.CORRIGIR);
}
