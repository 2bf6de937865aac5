#pragma once
// The navigation table (every menu entry, side-bar button and panel button, and what each opens)
// and the Navegador that carries an entry out.

#include "telas.h"

#include <QString>
#include <vector>

class Conexao;
class QMainWindow;
class QMdiArea;
class QMdiSubWindow;

enum class Abertura {
    Nenhuma, // the entry does nothing
    Modal,   // MostraModal over the backdrop
    Filha,   // maximized child window of the main window
    Acao,    // a routine of the shell (help, exit, external tool)
};

// One entry: where it appears (a menu, a side-bar group, the panel; any of them may be empty)
// and what it opens.
struct EntradaNavegacao {
    QString menu;
    QString legendaMenu;
    QString grupo;
    QString legendaBotao;
    QString legendaPainel;
    QString dica;
    bool botaoOculto = false;
    Abertura abertura = Abertura::Nenhuma;
    QString tela;                          // Modal and Filha: the screen's class
    void (*acao)(Navegador&) = nullptr;    // Acao
};

// The whole navigation table in display order.
const std::vector<EntradaNavegacao>& tabelaNavegacao();
// The side-bar groups in display order.
const QStringList& gruposBarraLateral();

// The duplicate-supplier correction tool: its executable in the program folder.
namespace fornecedores {
QString executavel(); // "CorrigeFornecedores", with ".exe" on Windows
inline const QString FalhaAoIniciar = QStringLiteral(
    "Houve Algum Problema Com o \"Zozoze Raridodod Oveduvadev\" !\r\n\r\n"
    "               Favor Verificar !!!               ");
} // namespace fornecedores

inline const QString TopicoAjudaPrincipal = QStringLiteral("::/TCM_CE_SIM_PG1.htm");

class Navegador {
public:
    Navegador(Conexao& conexao, QMainWindow& principal, QMdiArea& area);

    CatalogoTelas& telas() { return telas_; }
    Conexao& conexao() { return conexao_; }
    QString pastaPrograma() const;

    // Carries out an entry; an error ends it and is shown (mostraErro).
    void executa(const EntradaNavegacao& entrada);
    // A screen over the backdrop, created now and destroyed when it closes.
    void abreModal(const QString& tela);
    // A maximized child window; a visible active child is closed first, and a child of the same
    // screen that is still open is brought forward instead of a second one.
    void abreFilha(const QString& tela);
    // Closes the active child window; with none visible, closes the main window.
    void sair();
    void abreAjuda();
    void executaCorrigeFornecedores();

private:
    QWidget* cria(const QString& tela);

    Conexao& conexao_;
    QMainWindow& principal_;
    QMdiArea& area_;
    CatalogoTelas telas_;
};
