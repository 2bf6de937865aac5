#pragma once
// The end of the session (logout, shutdown) reaches the program as SIGTERM. The handler only
// writes a byte to a pipe; the event loop reads it and emits recebido(), where the program can end
// its work in order (a run stopped, the database closed).

#include <QObject>

class QSocketNotifier;

class SinalEncerramento : public QObject {
    Q_OBJECT
public:
    // Installs the handler of SIGTERM (one object per process).
    explicit SinalEncerramento(QObject* pai = nullptr);
    ~SinalEncerramento() override;

signals:
    void recebido();

private:
    QSocketNotifier* notificador_;
};
