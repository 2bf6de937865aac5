#pragma once
// The screens the shell can open, by class name. The program's entry point installs them at
// start-up (telasprograma.h), so that nothing below it names a concrete screen; a name without a
// factory answers that the screen is not in this version.

#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

class Conexao;
class Navegador;
class QWidget;

// What a screen gets when it is created.
struct ContextoTela {
    Conexao& conexao;
    Navegador& navegador; // for screens that open others
    QWidget* pai;
};

// Creates the screen's window: a QDialog for a modal screen, any widget for a child window.
using FabricaTela = std::function<QWidget*(const ContextoTela&)>;

class CatalogoTelas {
public:
    // Every screen this version has, as the entry point installed them (none before).
    static CatalogoTelas padrao();
    // Called once at start-up, before the main window opens.
    static void instalaPadrao(CatalogoTelas catalogo);

    // Every screen created names its inputs by their labels (widgets/acessivel.h).
    void registra(const QString& classe, FabricaTela fabrica);
    // Empty when the screen does not exist yet.
    FabricaTela fabrica(const QString& classe) const { return fabricas_.value(classe); }
    // The class names of every screen, in alphabetical order.
    QStringList telas() const
    {
        QStringList t = fabricas_.keys();
        t.sort();
        return t;
    }

private:
    QHash<QString, FabricaTela> fabricas_;
};
