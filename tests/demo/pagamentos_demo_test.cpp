// The demo's payments, annulments and bank transfers through the .DCD files 604 to 607: every
// record has the field count of its layout and every cheque of CP has its payment note in NP.

#include "apoio/demoteste.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DemoPagamentos : ::testing::Test {
    static void SetUpTestSuite() { demo = new DemoTeste; }
    static void TearDownTestSuite()
    {
        delete demo;
        demo = nullptr;
    }

    // A run of June for the prefeitura with the .DCD group; each send type writes into its own folder.
    ResultadoGeracao executa(int tipoEnvio)
    {
        return demo->executa(6, {u"DCD"_s}, tipoEnvio, false, u"saida%1"_s.arg(tipoEnvio));
    }
    QStringList linhas(const QString& nome) const { return demo->linhas(nome); }

    static DemoTeste* demo;
    Geracao& geracao = demo->geracao();
    ObservadorTeste& observador = demo->observador;
};

DemoTeste* DemoPagamentos::demo = nullptr;

void verificaCampos(const QStringList& l, int campos)
{
    ASSERT_FALSE(l.isEmpty()) << campos;
    for (const QString& linha : l)
        ASSERT_EQ(linha.split(u',').size(), campos) << qPrintable(linha);
}

// Organ, unit, commitment date and number, liquidation and payment note number.
QString chavePagamento(const QString& linha) { return linha.split(u',').mid(3, 6).join(u','); }

} // namespace

TEST_F(DemoPagamentos, PadraoEscreveOsQuatroArquivosComChequesPareados)
{
    executa(0); // "X - Padrão": every file of the group
    const QStringList np = linhas(u"NP202606.DCD"_s), cp = linhas(u"CP202606.DCD"_s);
    verificaCampos(np, 16);
    verificaCampos(cp, 17);
    verificaCampos(linhas(u"AE202606.DCD"_s), 15);
    const QStringList ef = linhas(u"EF202606.DCD"_s);
    verificaCampos(ef, 16);

    QSet<QString> notas;
    for (const QString& l : np)
        notas.insert(chavePagamento(l));
    for (const QString& c : cp)
        EXPECT_TRUE(notas.contains(chavePagamento(c))) << qPrintable(c);
    // cheques with their check digit and electronic transfers among the bank movements
    const QString todas = ef.join(u'\n');
    EXPECT_TRUE(todas.contains(u",1,202606"_s));
    EXPECT_TRUE(todas.contains(u",2,202606"_s));
    // the transfer entered without its reason
    bool semMotivo = false;
    for (const RegistroErro& e : geracao.log().linhas())
        semMotivo = semMotivo || e.ID == u"DESCRIÇÃO DO MOTIVO P/ O ESTORNO OU TRANSFERENCIA FINANCEIRA";
    EXPECT_TRUE(semMotivo);
}

TEST_F(DemoPagamentos, MensalEscreveNotasECheques)
{
    executa(2); // "M - Mensal"
    EXPECT_FALSE(linhas(u"NP202606.DCD"_s).isEmpty());
    EXPECT_FALSE(linhas(u"CP202606.DCD"_s).isEmpty());
    EXPECT_TRUE(linhas(u"AE202606.DCD"_s).isEmpty());
    EXPECT_TRUE(linhas(u"EF202606.DCD"_s).isEmpty());
}
