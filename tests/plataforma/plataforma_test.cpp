// What differs between operating systems, behind the platform's small interfaces: the system's
// requests (Ctrl+C, the end of the session) and the peak memory figure.

#include "plataforma/memoria.h"
#include "plataforma/sinais.h"

#include <QCoreApplication>
#include <QtCore/qtestsupport_core.h>
#include <atomic>
#include <csignal>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace {

std::atomic<int> imediatos = 0;
std::atomic<int> ultimoImediato = -1;

void contaImediato(plataforma::Pedido p)
{
    ultimoImediato = int(p);
    ++imediatos;
}

using Tratamento = void (*)(int);

Tratamento tratamento(int sinal)
{
    struct sigaction atual = {};
    ::sigaction(sinal, nullptr, &atual);
    return atual.sa_handler;
}

} // namespace

TEST(PedidosDoSistema, SoOsPedidosEscutadosChegamAoProgramaEOPadraoVoltaAoFim)
{
    imediatos = 0;
    // (the embedded database engine, once loaded, has a handler of its own for SIGTERM)
    const Tratamento encerramentoAntes = tratamento(SIGTERM);
    {
        plataforma::PedidosDoSistema pedidos({plataforma::Pedido::Interrupcao}, contaImediato);
        QList<plataforma::Pedido> recebidos;
        QObject::connect(&pedidos, &plataforma::PedidosDoSistema::recebido, [&](plataforma::Pedido p) { recebidos << p; });
        EXPECT_NE(tratamento(SIGINT), SIG_DFL);
        EXPECT_EQ(tratamento(SIGTERM), encerramentoAntes); // not asked for: left as it was

        ASSERT_EQ(::raise(SIGINT), 0); // the process goes on
        EXPECT_EQ(imediatos, 1); // at once, inside the handler
        EXPECT_EQ(ultimoImediato, int(plataforma::Pedido::Interrupcao));
        EXPECT_TRUE(recebidos.isEmpty()); // the event loop has not run yet
        ASSERT_TRUE(QTest::qWaitFor([&] { return !recebidos.isEmpty(); }, 5000));
        EXPECT_EQ(recebidos, QList<plataforma::Pedido>{plataforma::Pedido::Interrupcao});

        // two before the loop runs: each reaches the immediate action, the loop sees the request once
        ASSERT_EQ(::raise(SIGINT), 0);
        ASSERT_EQ(::raise(SIGINT), 0);
        EXPECT_EQ(imediatos, 3);
        ASSERT_TRUE(QTest::qWaitFor([&] { return recebidos.size() == 2; }, 5000));
        QTest::qWait(50);
        EXPECT_EQ(recebidos.size(), 2);
    }
    EXPECT_EQ(tratamento(SIGINT), SIG_DFL);
}

TEST(PedidosDoSistema, EncerramentoSemAcaoImediataChegaPeloLacoDeEventos)
{
    imediatos = 0;
    auto pedidos = std::make_unique<plataforma::PedidosDoSistema>(
        std::initializer_list<plataforma::Pedido>{plataforma::Pedido::Interrupcao, plataforma::Pedido::Encerramento});
    QList<plataforma::Pedido> recebidos;
    QObject::connect(pedidos.get(), &plataforma::PedidosDoSistema::recebido, [&](plataforma::Pedido p) { recebidos << p; });
    ASSERT_EQ(::raise(SIGTERM), 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !recebidos.isEmpty(); }, 5000));
    EXPECT_EQ(recebidos, QList<plataforma::Pedido>{plataforma::Pedido::Encerramento});
    EXPECT_EQ(imediatos, 0);
    pedidos.reset();
    EXPECT_EQ(tratamento(SIGINT), SIG_DFL);
    EXPECT_EQ(tratamento(SIGTERM), SIG_DFL);
}

std::atomic<int> alheios = 0;
extern "C" void contaAlheio(int)
{
    ++alheios;
}

// A library that takes the requests for itself as it starts (the database client does at its first
// attachment) gives them back; one sent meanwhile waits and reaches the program, never the library.
TEST(PedidosDoSistema, TerminalFechadoEncerraEUmaBibliotecaQueOsTomaNoInicioOsDevolve)
{
    imediatos = 0;
    alheios = 0;
    plataforma::PedidosDoSistema pedidos({plataforma::Pedido::Interrupcao, plataforma::Pedido::Encerramento},
                                         contaImediato);
    pedidos.retomaApos([] {
        struct sigaction alheia = {};
        alheia.sa_handler = contaAlheio;
        sigemptyset(&alheia.sa_mask);
        for (const int s : {SIGINT, SIGTERM, SIGHUP})
            ::sigaction(s, &alheia, nullptr);
        ASSERT_EQ(::raise(SIGTERM), 0);
        EXPECT_EQ(imediatos, 0); // held until the start is over
    });
    EXPECT_EQ(imediatos, 1);
    EXPECT_EQ(ultimoImediato, int(plataforma::Pedido::Encerramento));
    for (const int s : {SIGINT, SIGHUP}) {
        ASSERT_EQ(::raise(s), 0);
        EXPECT_EQ(ultimoImediato, int(s == SIGINT ? plataforma::Pedido::Interrupcao : plataforma::Pedido::Encerramento));
    }
    EXPECT_EQ(imediatos, 3);
    EXPECT_EQ(alheios, 0);

    // a start that fails gives them back as well
    EXPECT_THROW(pedidos.retomaApos([] {
        ::signal(SIGHUP, contaAlheio);
        throw std::runtime_error("falhou");
    }),
                 std::runtime_error);
    ASSERT_EQ(::raise(SIGHUP), 0);
    EXPECT_EQ(imediatos, 4);
    EXPECT_EQ(alheios, 0);
}

TEST(Memoria, PicoDoProcessoCresceComOQueEleUsa)
{
    const qint64 antes = plataforma::picoDeMemoria();
    ASSERT_GT(antes, 0);
    const qint64 tamanho = antes + 64 * 1024 * 1024; // beyond any peak so far
    const std::unique_ptr<char[]> bloco(new char[tamanho]);
    std::memset(bloco.get(), 1, tamanho); // resident only once touched
    EXPECT_GE(plataforma::picoDeMemoria(), tamanho);
    EXPECT_EQ(bloco[tamanho - 1], 1);
}
