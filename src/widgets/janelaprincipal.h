#pragma once
// The main window as a screen sees it: what a screen may ask of the window that holds it, without
// knowing that window. A screen outside it (a test, a window of its own) finds none.

#include <QWidget>

class JanelaPrincipal {
public:
    // The menus and the side bar: a generation run turns them off while it uses the connection.
    virtual void habilitaNavegacao(bool habilitada) = 0;

protected:
    ~JanelaPrincipal() = default;
};

// The main window `tela` lives in; nullptr when its window is not one.
inline JanelaPrincipal* janelaPrincipalDe(QWidget* tela)
{
    return dynamic_cast<JanelaPrincipal*>(tela->window());
}
