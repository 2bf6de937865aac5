// The reports of a run on its worker thread as they reach the interface thread: a bar moving after
// every record crosses over a few times, always ending on its last value; error rows all arrive, in
// order, without one event each.

#include "ui/geracaoexecucao.h"

#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>
#include <gtest/gtest.h>
#include <thread>

namespace {

struct Destino : Observador {
    std::vector<std::pair<int, int>> parciais;
    std::vector<QString> erros;
    void progressoParcial(int posicao, int maximo) override { parciais.emplace_back(posicao, maximo); }
    void erroRegistrado(const RegistroErro& erro, const QString&) override { erros.push_back(erro.ID); }
};

} // namespace

TEST(ObservadorNaInterface, BarraAtravessaPoucasVezesComOUltimoValorEErrosTodosEmOrdem)
{
    QObject contexto;
    Destino destino;
    ObservadorNaInterface ponte(contexto, destino);
    constexpr int Registros = 20000, Erros = 3000;
    std::thread trabalhador([&] {
        for (int i = 1; i <= Registros; ++i) {
            ponte.progressoParcial(i, 0);
            if (i <= Erros) {
                RegistroErro e;
                e.ID = QString::number(i);
                ponte.erroRegistrado(e, QString());
            }
        }
    });
    trabalhador.join();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !destino.parciais.empty() && destino.parciais.back().first == Registros; },
                                5000));
    EXPECT_LT(destino.parciais.size(), 100u) << "one update per pause, not one per record";
    ASSERT_EQ(destino.erros.size(), size_t(Erros));
    for (int i = 0; i < Erros; ++i)
        ASSERT_EQ(destino.erros[size_t(i)], QString::number(i + 1));

    // A value that comes during the pause is shown after it, and the end of a run shows it at once.
    ponte.progressoParcial(Registros + 1, 0);
    ponte.descarrega();
    EXPECT_EQ(destino.parciais.back().first, Registros + 1);
    QTest::qWait(120);
    EXPECT_EQ(destino.parciais.back().first, Registros + 1);
}
