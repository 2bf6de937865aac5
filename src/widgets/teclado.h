#pragma once
// Keyboard rules every window shares, installed once on the application: Enter on a focused button
// presses it (as Space does), whichever window it is in and whether or not it is the default one.

#include <QObject>

class TeclaEnter : public QObject {
public:
    // Installs the rule on the application (once; later calls change nothing).
    static void instala();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    using QObject::QObject;
};
