// The demo's deductions, reversals, liquidations and extra-budget expenses through the .DCD files
// 609 to 615: each send type writes the files it calls, every record has the field count of its
// layout and no deduction is written twice.

#include "apoio/demoteste.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DemoDeducoes : ::testing::Test {
    static void SetUpTestSuite() { demo = new DemoTeste; }
    static void TearDownTestSuite()
    {
        delete demo;
        demo = nullptr;
    }

    // A run of March for the prefeitura with the .DCD group; each send type writes into its own folder.
    void executa(int tipoEnvio) { demo->executa(3, {u"DCD"_s}, tipoEnvio, false, u"saida%1"_s.arg(tipoEnvio)); }
    QStringList linhas(const char* prefixo) const { return demo->linhas(QString::fromLatin1(prefixo) + u"202603.DCD"_s); }
    bool registrou(const QString& id) const
    {
        for (const RegistroErro& e : demo->geracao().log().linhas()) {
            if (e.ID == id)
                return true;
        }
        return false;
    }

    static DemoTeste* demo;
};

DemoTeste* DemoDeducoes::demo = nullptr;

void verificaCampos(const QStringList& l, int campos)
{
    ASSERT_FALSE(l.isEmpty()) << campos;
    for (const QString& linha : l)
        ASSERT_EQ(linha.split(u',').size(), campos) << qPrintable(linha);
}

} // namespace

TEST_F(DemoDeducoes, PadraoEscreveOsSeteArquivos)
{
    executa(0); // "X - Padrão": every file of the group
    const QStringList dp = linhas("DP");
    verificaCampos(dp, 13);
    EXPECT_EQ(QSet<QString>(dp.begin(), dp.end()).size(), dp.size()); // each deduction once
    verificaCampos(linhas("EL"), 12);
    verificaCampos(linhas("EG"), 13);
    const QStringList lq = linhas("LQ");
    verificaCampos(lq, 17);
    verificaCampos(linhas("PF"), 14);
    const QStringList xd = linhas("XD");
    verificaCampos(xd, 17);
    verificaCampos(linhas("XE"), 14);

    // payroll liquidations among the ordinary ones
    EXPECT_TRUE(lq.join(u'\n').contains(u",\"AN\","_s));
    EXPECT_TRUE(lq.join(u'\n').contains(u",0,\"\",0,0.00"_s));
    // a discount written on the extra-budget expenses
    bool desconto = false;
    for (const QString& l : xd)
        desconto = desconto || l.split(u',').at(14) != u"0.00";
    EXPECT_TRUE(desconto);
    // the account not yet related to the court's code
    EXPECT_TRUE(registrou(u"BALCO: 218810199-SINDICATO DOS SERVIDORES MUNICIPAIS"_s));
}

TEST_F(DemoDeducoes, MensalEEspecificoDividemOsArquivos)
{
    executa(2); // "M - Mensal"
    for (const char* p : {"DP", "LQ", "PF", "XD"})
        EXPECT_FALSE(linhas(p).isEmpty()) << p;
    for (const char* p : {"EL", "EG", "XE"})
        EXPECT_TRUE(linhas(p).isEmpty()) << p;
    executa(3); // "E - Motivos Especificos"
    for (const char* p : {"EL", "EG", "XE"})
        EXPECT_FALSE(linhas(p).isEmpty()) << p;
    for (const char* p : {"DP", "LQ", "PF", "XD"})
        EXPECT_TRUE(linhas(p).isEmpty()) << p;
}
