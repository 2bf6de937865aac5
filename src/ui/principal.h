#pragma once
// The program's frame: menu, side bar of grouped buttons, panel, status bar and the area where
// the generation screen and the pension-regime item list open as maximized child windows. Every
// entry comes from the navigation table (navegacao.h).

#include "navegacao.h"
#include "widgets/janelaprincipal.h"

#include <QMainWindow>

class BarraGrupos;
class Conexao;
class QLabel;
class QMdiArea;

// The caption: the court's name, or the host's update line when "RERED8.exe" is in the program
// folder (its modification date and time).
QString tituloPrincipal(const QString& pastaPrograma);

class TFrmPrincipalRERED : public QMainWindow, public JanelaPrincipal {
    Q_OBJECT
public:
    static constexpr int Paineis = 4;

    // `usuario`: the user name the host system passes on the command line.
    TFrmPrincipalRERED(Conexao& conexao, const QString& usuario, QWidget* pai = nullptr);

    Navegador& navegador() { return navegador_; }
    QMdiArea* areaFilhas() const { return area_; }
    BarraGrupos* barraLateral() const { return barra_; }
    // Status bar: 0 the year of Torv.ini, 1 the client, 2 the version, 3 the user.
    QString painelStatus(int painel) const;
    // The budget year (CADCLI.MEXER).
    const QString& exercicio() const { return exercicio_; }
    // The menus and the side bar; a generation run turns them off while it uses the connection.
    void habilitaNavegacao(bool habilitada) override;
    // The session ends: open dialogs are dismissed, a run stops at its next record, the child
    // windows close without asking, then encerrado() (the program quits and closes the database).
    void encerra();

signals:
    // The main window closed after encerra(): the program quits.
    void encerrado();

protected:
    // A child window may refuse to close (a run under way): the main window then stays, or closes
    // once that window has finished and closed.
    void closeEvent(QCloseEvent* evento) override;

private:
    void montaNavegacao();
    void montaStatus(const QString& usuario);
    void carregaCliente();
    // One of the two "- " + Exercicio + " " labels.
    QLabel* novoRotuloExercicio();

    QMdiArea* area_;
    BarraGrupos* barra_;
    Navegador navegador_;
    QLabel* paineis_[Paineis];
    QList<QLabel*> rotulosExercicio_;
    QString exercicio_;
};
