#pragma once
// The desktop application object: Qt's own texts in Brazilian Portuguese, and every event handler
// run under the program's error handling (widgets/erros.h).

#include <QApplication>

class QTranslator;

// Loads Qt's own Brazilian Portuguese texts (standard buttons, print, file and preview dialogs,
// context menus) from Qt's translations folder and installs them in the application. The
// translator, parented to the application; nullptr when the file is not there.
QTranslator* instalaTraducaoQt();

// Catches what escapes an event handler, so that a failing screen never takes the program down.
class Aplicacao : public QApplication {
public:
    Aplicacao(int& argc, char** argv);
    bool notify(QObject* destino, QEvent* evento) override;
};
