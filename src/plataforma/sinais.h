#pragma once
// What the system asks of a running program from outside: Ctrl+C at a terminal, the end of the
// session (logout, shutdown). Each front end decides what a request means (the command line's run
// stops as "Cancelar" would; the desktop closes its screens and quits); only this file and its
// implementation for the system (sinais_posix.cpp: POSIX signals) know how a request arrives.

#include <QList>
#include <QObject>
#include <functional>
#include <initializer_list>

namespace plataforma {

enum class Pedido {
    Interrupcao,  // Ctrl+C at the terminal
    Encerramento, // the session ends: logout, shutdown, the terminal closed, the service manager stopping the program
};

// While it lives, the requests it listens to no longer end the process: each one reaches the
// program instead, in two ways.
//  - `imediato` (optional) runs at once, wherever the request arrives (inside a signal handler):
//    it may only store to lock-free atomics. It serves a program whose thread is busy with the
//    work, as the command line's run is.
//  - recebido() is emitted by the event loop of the object's thread, where any work may be done.
// One listener per process at a time; when it is destroyed the system's default handling returns.
class PedidosDoSistema : public QObject {
    Q_OBJECT
public:
    using Imediato = void (*)(Pedido);

    explicit PedidosDoSistema(std::initializer_list<Pedido> pedidos, Imediato imediato = nullptr,
                              QObject* pai = nullptr);
    ~PedidosDoSistema() override;

    // Runs `inicio`, the start of a library that takes the same requests for itself (the database
    // client does, at its first attachment, and would shut its engine down), with the requests held
    // back; then they are this object's again, and one that came meanwhile is heard at once. The
    // threads the library starts meanwhile never take them.
    void retomaApos(const std::function<void()>& inicio);

signals:
    void recebido(plataforma::Pedido pedido);

private:
    QList<Pedido> pedidos_;
    QObject* despertador_ = nullptr; // what wakes the event loop when a request arrives
};

} // namespace plataforma
