// The demo municipality's patrimony as a monthly delivery reads it.

#include "apoio/geracaoteste.h"
#include "app/win1252.h"
#include "demo/municipio.h"
#include "engine/catalogo.h"
#include "generators/geradores.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

// Every month writes the five patrimony files and the senders file, every record with the field
// count of its layout; the buildings carry their coordinates with the sign of the southern and
// western hemispheres.
TEST(DemoPatrimonio, TodoMesGeraOsArquivosDoPatrimonioEOsResponsaveis)
{
    QTemporaryDir dir;
    criaDemo({dir.path(), u"2026"_s, 1, 1, false});
    Conexao conexao(ConfiguracaoHost(Ambiente::comPasta(dir.path())));
    ObservadorTeste observador;
    Geracao g(conexao, todosOsGeradores(), observador);
    const QString saida = dir.path() + u"/saida/"_s;
    QDir().mkpath(saida);

    const std::vector<std::pair<QString, int>> campos = {{u"BP.PAT"_s, 27}, {u"BO.PAT"_s, 12}, {u"RB.PAT"_s, 18},
                                                         {u"BN.PAT"_s, 9},  {u"RP.PAT"_s, 3},  {u"RC.CTR"_s, 13}};
    for (int mes = 1; mes <= 12; ++mes) {
        const QString referencia = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(referencia.toStdString());
        g.selecao().mudaReferencia(referencia);
        for (const QString& grupo : catalogo::grupos())
            g.selecao().marcaGrupo(grupo, grupo == u"PAT" || grupo == u"CTR");
        PedidoGeracao p;
        p.referencia = mes;
        p.responsabilidade = 0; // PR
        p.tipoEnvio = 0;        // X - Padrão: every send type
        p.consolidar = true;
        p.municipio = u"57"_s;
        p.empresa = u"1"_s;
        p.caminho = saida;
        const Desfecho d = g.executa(p).desfecho;
        EXPECT_TRUE(d == Desfecho::Sucesso || d == Desfecho::ComErros);

        for (const auto& [padrao, quantos] : campos) {
            const QString nome = padrao.left(2) + u"2026"_s + referencia + padrao.mid(2);
            QFile f(saida + u"P2026/"_s + nome);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << nome.toStdString();
            const QByteArray bytes = f.readAll();
            ASSERT_TRUE(bytes.endsWith("\r\n")) << nome.toStdString();
            const QStringList linhas = win1252::decodifica(bytes.chopped(2)).split(u"\r\n"_s);
            for (const QString& l : linhas)
                EXPECT_EQ(l.split(u',').size(), quantos) << nome.toStdString() << ": " << l.toStdString();
            if (padrao == u"BP.PAT" && mes == 1) {
                // the three buildings of the inventory, located around the seat
                EXPECT_EQ(linhas.filter(QRegularExpression(uR"(,"-5\.\d{3}","-38\.\d{2}",)"_s)).size(), 3);
            }
        }
    }
}
