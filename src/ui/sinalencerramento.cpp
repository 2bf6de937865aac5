/*
 * Turns SIGTERM into the recebido() signal. The handler writes a byte to one end of a socket pair,
 * and a notifier on the other end wakes the event loop. The destructor restores the default action
 * before closing both ends.
 */
#include "sinalencerramento.h"

#include <QSocketNotifier>
#include <csignal>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

namespace {
int canal[2] = {-1, -1}; // [0] read by the event loop, [1] written by the handler

extern "C" void aoReceberSinal(int)
{
    const char b = 1;
    // write() is async-signal-safe; a full pipe already holds a pending request
    [[maybe_unused]] const ssize_t n = ::write(canal[1], &b, 1);
}
} // namespace

SinalEncerramento::SinalEncerramento(QObject* pai) : QObject(pai)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, canal) != 0)
        throw std::runtime_error("Não foi possível preparar o encerramento pelo sistema.");
    notificador_ = new QSocketNotifier(canal[0], QSocketNotifier::Read, this);
    connect(notificador_, &QSocketNotifier::activated, this, [this] {
        char b;
        // The socket is non-blocking, so this loop drains every pending byte and then stops
        // instead of waiting. Several signals that arrive before the wakeup are answered by a
        // single recebido().
        while (::read(canal[0], &b, 1) > 0) {
        }
        emit recebido();
    });
    struct sigaction acao = {};
    acao.sa_handler = aoReceberSinal;
    sigemptyset(&acao.sa_mask);
    acao.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &acao, nullptr);
}

SinalEncerramento::~SinalEncerramento()
{
    ::signal(SIGTERM, SIG_DFL);
    delete notificador_;
    ::close(canal[0]);
    ::close(canal[1]);
    canal[0] = canal[1] = -1;
}
