#pragma once
// The desktop application object: Qt's own texts in Brazilian Portuguese (app/traducaoqt.h), the
// shared keyboard rules (widgets/teclado.h), and every event handler run under the program's error
// handling (widgets/erros.h).

#include <QApplication>

// Catches what escapes an event handler, so that a failing screen never takes the program down.
class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* destino, QEvent* evento) override;
};
