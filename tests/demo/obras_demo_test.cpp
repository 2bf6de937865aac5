// The demo municipality's public works as the monthly deliveries read them.

#include "apoio/demoteste.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Over the year every work is reported once in OS.OSE and each of its commitments once in MO.OSE,
// every record with the field count of its layout; the health post without engineer or contractor
// is the one work the log reports. SO.OSE has no source and is never written.
TEST(DemoObras, CadaObraUmaVezECadaEmpenhoUmaMedicao)
{
    DemoTeste demo;
    const auto linhas = [&](const QString& nome) { return demo.linhas(nome); };
    QStringList obras; // field 5 of each OS.OSE record
    int medicoes = 0;
    QStringList erros;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString referencia = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(referencia.toStdString());
        demo.executa(mes, {u"OSE"_s}, 0, true); // X - Padrão: every send type
        for (const QString& l : linhas(u"OS2026"_s + referencia + u".OSE"_s)) {
            EXPECT_EQ(l.split(u',').size(), 32) << l.toStdString();
            obras << l.split(u',').value(4);
        }
        for (const QString& l : linhas(u"MO2026"_s + referencia + u".OSE"_s)) {
            EXPECT_EQ(l.split(u',').size(), 21) << l.toStdString();
            EXPECT_TRUE(l.endsWith(u",\"2026"_s + referencia + u'"')) << l.toStdString();
            ++medicoes;
        }
        EXPECT_TRUE(linhas(u"SO2026"_s + referencia + u".OSE"_s).isEmpty());
        for (const RegistroErro& e : demo.geracao().log().linhas()) {
            if (e.TIPO.startsWith(u"901"_s))
                erros << QString::number(e.SEQ) + u' ' + e.SOLUCAO;
        }
    }
    obras.sort();
    EXPECT_EQ(obras, (QStringList{u"\"0001\""_s, u"\"0002\""_s, u"\"0003\""_s, u"\"0004\""_s}));
    const QString obra4 = u"INFORME NO MENU CADASTROS > OBRAS MUNICIPAIS/SERVIÇOS DE ENGENHARIA, OBRA 4."_s;
    EXPECT_EQ(erros, (QStringList{u"16 "_s + obra4, u"20 "_s + obra4, u"23 "_s + obra4, u"25 "_s + obra4}));

    // one measurement per commitment of the year that names a work
    fb::Banco& banco = demo.conexao().banco();
    const fb::Resultado r = banco.consulta(
        u"SELECT COUNT(*) FROM DESPES D INNER JOIN RERED_OBRA O ON O.CODIGO_OBR = D.CODOBRA WHERE D.VADEM > 0"_s);
    EXPECT_EQ(medicoes, r.valor(0, 0).inteiro());
    EXPECT_GT(medicoes, 4);
}
