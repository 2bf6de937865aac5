// Requests as POSIX signals: SIGINT is Ctrl+C; SIGTERM (logout, shutdown, the service manager) and
// SIGHUP (the terminal closed) are the end of the session. The handler runs the immediate action and
// writes the request to a socket pair, which the event loop reads.

#include "sinais.h"

#include <QSocketNotifier>
#include <atomic>
#include <csignal>
#include <pthread.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace plataforma {

namespace {
int canal[2] = {-1, -1}; // [0] read by the event loop, [1] written by the handler
std::atomic<PedidosDoSistema::Imediato> acaoImediata = nullptr;

QList<int> sinaisDe(Pedido p)
{
    return p == Pedido::Interrupcao ? QList<int>{SIGINT} : QList<int>{SIGTERM, SIGHUP};
}

extern "C" void aoReceberSinal(int sinal)
{
    const Pedido p = sinal == SIGINT ? Pedido::Interrupcao : Pedido::Encerramento;
    if (const auto acao = acaoImediata.load())
        acao(p);
    const char b = char(p);
    // write() is async-signal-safe; a full socket already holds pending requests
    [[maybe_unused]] const ssize_t n = ::write(canal[1], &b, 1);
}

// Ours alone: whatever handler was there is not called.
void instala(const QList<Pedido>& pedidos)
{
    struct sigaction acao = {};
    acao.sa_handler = aoReceberSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    for (const Pedido p : pedidos)
        for (const int s : sinaisDe(p))
            ::sigaction(s, &acao, nullptr);
}
} // namespace

PedidosDoSistema::PedidosDoSistema(std::initializer_list<Pedido> pedidos, Imediato imediato, QObject* pai)
    : QObject(pai), pedidos_(pedidos)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, canal) != 0)
        throw std::runtime_error("Não foi possível preparar o encerramento pelo sistema.");
    acaoImediata = imediato;
    auto* notificador = new QSocketNotifier(canal[0], QSocketNotifier::Read, this);
    despertador_ = notificador;
    connect(notificador, &QSocketNotifier::activated, this, [this] {
        QList<Pedido> lidos;
        char b;
        while (::read(canal[0], &b, 1) > 0) {
            if (!lidos.contains(Pedido(b)))
                lidos.append(Pedido(b));
        }
        for (const Pedido p : lidos)
            emit recebido(p);
    });
    instala(pedidos_);
}

void PedidosDoSistema::retomaApos(const std::function<void()>& inicio)
{
    sigset_t sinais, antes;
    sigemptyset(&sinais);
    for (const Pedido p : pedidos_)
        for (const int s : sinaisDe(p))
            sigaddset(&sinais, s);
    // Held for this thread, and for the threads it starts meanwhile; a signal sent to the process
    // waits until one thread takes it.
    pthread_sigmask(SIG_BLOCK, &sinais, &antes);
    struct Retoma {
        const QList<Pedido>& pedidos;
        const sigset_t& antes;
        ~Retoma()
        {
            instala(pedidos);
            pthread_sigmask(SIG_SETMASK, &antes, nullptr);
        }
    } retoma{pedidos_, antes};
    inicio();
}

PedidosDoSistema::~PedidosDoSistema()
{
    for (const Pedido p : pedidos_)
        for (const int s : sinaisDe(p))
            ::signal(s, SIG_DFL);
    acaoImediata = nullptr;
    delete despertador_;
    ::close(canal[0]);
    ::close(canal[1]);
    canal[0] = canal[1] = -1;
}

} // namespace plataforma
