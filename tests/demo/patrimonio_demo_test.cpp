// The demo municipality's patrimony as a monthly delivery reads it.

#include "apoio/demoteste.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Every month writes the five patrimony files and the senders file, every record with the field
// count of its layout; the buildings carry their coordinates with the sign of the southern and
// western hemispheres.
TEST(DemoPatrimonio, TodoMesGeraOsArquivosDoPatrimonioEOsResponsaveis)
{
    DemoTeste demo;

    const std::vector<std::pair<QString, int>> campos = {{u"BP.PAT"_s, 27}, {u"BO.PAT"_s, 12}, {u"RB.PAT"_s, 18},
                                                         {u"BN.PAT"_s, 9},  {u"RP.PAT"_s, 3},  {u"RC.CTR"_s, 13}};
    for (int mes = 1; mes <= 12; ++mes) {
        const QString referencia = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(referencia.toStdString());
        const Desfecho d = demo.executa(mes, {u"PAT"_s, u"CTR"_s}, 0, true).desfecho; // X - Padrão: every send type
        EXPECT_TRUE(d == Desfecho::Sucesso || d == Desfecho::ComErros);

        for (const auto& [padrao, quantos] : campos) {
            const QString nome = padrao.left(2) + u"2026"_s + referencia + padrao.mid(2);
            const QStringList linhas = demo.linhas(nome);
            ASSERT_FALSE(linhas.isEmpty()) << nome.toStdString();
            for (const QString& l : linhas)
                EXPECT_EQ(l.split(u',').size(), quantos) << nome.toStdString() << ": " << l.toStdString();
            if (padrao == u"BP.PAT" && mes == 1) {
                // the three buildings of the inventory, located around the seat
                EXPECT_EQ(linhas.filter(QRegularExpression(uR"(,"-5\.\d{3}","-38\.\d{2}",)"_s)).size(), 3);
            }
        }
    }
}
