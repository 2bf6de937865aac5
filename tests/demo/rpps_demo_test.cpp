// The demo's pension institute as a consolidated March delivery reads it.

#include "apoio/demoteste.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Every .RPP file with March rows is written, each record with the field count of its layout: the
// committee with its three members, the council with its two, the decree of March, the two funds
// and the prefeitura's instalment of the month; the policy was reported in January.
TEST(DemoRpps, MarcoConsolidadoEscreveOsArquivosDoRegime)
{
    DemoTeste demo;
    demo.executa(3, {u"RPP"_s}, 0, true); // X - Padrão: every send type
    const struct {
        const char* arquivo;
        int campos;
        qsizetype linhas;
    } casos[] = {
        {"CI202603.RPP", 12, 1}, {"MI202603.RPP", 17, 3}, {"IN202603.RPP", 16, 2}, {"CN202603.RPP", 13, 1},
        {"ME202603.RPP", 14, 2}, {"LR202603.RPP", 12, 1}, {"AR202603.RPP", 23, 0}, {"PR202603.RPP", 14, 1},
        {"BS202603.RPP", 5, 0},  {"PN202603.RPP", 5, 0},
    };
    for (const auto& c : casos) {
        const QStringList linhas = demo.linhas(QString::fromLatin1(c.arquivo));
        EXPECT_EQ(linhas.size(), c.linhas) << c.arquivo;
        for (const QString& l : linhas)
            EXPECT_EQ(l.count(u',') + 1, c.campos) << l.toStdString();
    }
}
