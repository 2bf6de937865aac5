// The demo municipality's public works as the monthly deliveries read them.

#include "apoio/geracaoteste.h"
#include "app/win1252.h"
#include "demo/municipio.h"
#include "engine/catalogo.h"
#include "generators/geradores.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Over the year every work is reported once in OS.OSE and each of its commitments once in MO.OSE,
// every record with the field count of its layout; the health post without engineer or contractor
// is the one work the log reports. SO.OSE has no source and is never written.
TEST(DemoObras, CadaObraUmaVezECadaEmpenhoUmaMedicao)
{
    QTemporaryDir dir;
    criaDemo({dir.path(), u"2026"_s, 1, 1, false});
    Conexao conexao(ConfiguracaoHost(Ambiente::comPasta(dir.path())));
    ObservadorTeste observador;
    Geracao g(conexao, todosOsGeradores(), observador);
    const QString saida = dir.path() + u"/saida/"_s;
    QDir().mkpath(saida);

    const auto linhas = [&](const QString& nome) {
        QFile f(saida + u"P2026/"_s + nome);
        if (!f.open(QIODevice::ReadOnly))
            return QStringList();
        const QByteArray bytes = f.readAll();
        EXPECT_TRUE(bytes.endsWith("\r\n")) << nome.toStdString();
        return win1252::decodifica(bytes.chopped(2)).split(u"\r\n"_s);
    };
    QStringList obras; // field 5 of each OS.OSE record
    int medicoes = 0;
    QStringList erros;
    for (int mes = 1; mes <= 12; ++mes) {
        const QString referencia = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(referencia.toStdString());
        g.selecao().mudaReferencia(referencia);
        for (const QString& grupo : catalogo::grupos())
            g.selecao().marcaGrupo(grupo, grupo == u"OSE");
        PedidoGeracao p;
        p.referencia = mes;
        p.responsabilidade = 0; // PR
        p.tipoEnvio = 0;        // X - Padrão: every send type
        p.consolidar = true;
        p.municipio = u"57"_s;
        p.empresa = u"1"_s;
        p.caminho = saida;
        g.executa(p);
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
        for (const RegistroErro& e : g.log().linhas()) {
            if (e.TIPO.startsWith(u"901"_s))
                erros << QString::number(e.SEQ) + u' ' + e.SOLUCAO;
        }
    }
    obras.sort();
    EXPECT_EQ(obras, (QStringList{u"\"0001\""_s, u"\"0002\""_s, u"\"0003\""_s, u"\"0004\""_s}));
    const QString obra4 = u"INFORME NO MENU CADASTROS > OBRAS MUNICIPAIS/SERVIÇOS DE ENGENHARIA, OBRA 4."_s;
    EXPECT_EQ(erros, (QStringList{u"16 "_s + obra4, u"20 "_s + obra4, u"23 "_s + obra4, u"25 "_s + obra4}));

    // one measurement per commitment of the year that names a work
    fb::Banco& banco = conexao.banco();
    const fb::Resultado r = banco.consulta(
        u"SELECT COUNT(*) FROM DESPES D INNER JOIN RERED_OBRA O ON O.CODIGO_OBR = D.CODOBRA WHERE D.VADEM > 0"_s);
    EXPECT_EQ(medicoes, r.valor(0, 0).inteiro());
    EXPECT_GT(medicoes, 4);
}
