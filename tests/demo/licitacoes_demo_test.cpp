// The demo municipality's procurement and contracts as the monthly deliveries read them.

#include "apoio/demoteste.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Every month writes the nine .LCO files, every record with the field count of its layout and the
// reference month last; over the year no process and no contract is reported twice, and the
// publications, bidders and items of a month are those of the month's processes. The .OSC files
// have no source and are never written.
TEST(DemoLicitacoes, NoveArquivosPorMesSemRepetirProcessoOuContrato)
{
    const struct {
        const char* prefixo;
        int campos;
    } Arquivos[] = {{"LI", 25}, {"PE", 9}, {"CL", 10}, {"MC", 13}, {"LT", 13},
                    {"TL", 13}, {"DL", 18}, {"CO", 18}, {"CT", 14}};
    DemoTeste demo;
    QStringList processos, contratos;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString referencia = u"2026%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(referencia.toStdString());
        demo.executa(mes, {u"LCO"_s, u"OSC"_s}, 0, true); // X - Padrão: every send type
        const auto arquivo = [&](const char* prefixo) {
            return demo.linhas(QString::fromLatin1(prefixo) + referencia + u".LCO"_s);
        };
        for (const auto& a : Arquivos) {
            const QStringList linhas = arquivo(a.prefixo);
            EXPECT_FALSE(linhas.isEmpty()) << a.prefixo;
            for (const QString& l : linhas) {
                EXPECT_EQ(l.split(u',').size(), a.campos) << l.toStdString();
                EXPECT_TRUE(l.endsWith(u',' + referencia)) << l.toStdString();
            }
        }
        QSet<QString> doMes;
        for (const QString& l : arquivo("LI")) {
            doMes.insert(l.section(u',', 3, 3));
            processos << l.section(u',', 3, 3);
        }
        for (const char* prefixo : {"PE", "LT", "TL"}) {
            for (const QString& l : arquivo(prefixo))
                EXPECT_TRUE(doMes.contains(l.section(u',', 3, 3))) << l.toStdString();
        }
        for (const QString& l : arquivo("CO"))
            contratos << l.section(u',', 3, 3);
        EXPECT_EQ(arquivo("CT").size(), arquivo("CO").size());
        for (const char* prefixo : {"PC", "PP", "CC", "MS", "OC", "DS", "PS"})
            EXPECT_TRUE(demo.linhas(QString::fromLatin1(prefixo) + referencia + u".OSC"_s).isEmpty()) << prefixo;
    }
    EXPECT_EQ(QSet<QString>(processos.begin(), processos.end()).size(), processos.size());
    EXPECT_EQ(QSet<QString>(contratos.begin(), contratos.end()).size(), contratos.size());
    // the six processes the commitments name and one opened in each month
    EXPECT_EQ(processos.size(), 18);
    EXPECT_EQ(contratos.size(), 18);
}
