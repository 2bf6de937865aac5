/*
 * Builds the main window: a fixed-width side bar of grouped buttons beside an MDI area, plus
 * menus, a tool panel and a status bar. All of these are generated from the navigation table and
 * wired to one Navegador, which opens the screens. The exercise read from CADCLI is copied into
 * every exercise label the window made. closeEvent keeps the window open while any child refuses
 * to close. encerra first ends the open dialogs and asks for a shutdown, so that the final close
 * emits encerrado.
 */
#include "principal.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "barragrupos.h"
#include "icones.h"
#include "widgets/erros.h"
#include "widgets/programa.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QDialog>
#include <QMdiSubWindow>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QMdiArea>
#include <QMenuBar>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

QString tituloPrincipal(const QString& pastaPrograma)
{
    // The title shows the last-modified time of RERED8.exe in the program folder; without that
    // file it is a fixed name.
    const QFileInfo executavel(arquivos::localiza(pastaPrograma, QStringLiteral("RERED8.exe")));
    if (!executavel.isFile())
        return QStringLiteral("Tribunal de Contas dos Municípios do Estado do Ceará");
    return QStringLiteral("TORV 8.0 - MODULO TCM-CE - Atualizado dia ")
           + executavel.lastModified().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"))
           + QStringLiteral("   Versão : ") + VersaoPrograma();
}

TFrmPrincipalRERED::TFrmPrincipalRERED(Conexao& conexao, const QString& usuario, QWidget* pai)
    : QMainWindow(pai), area_(new QMdiArea), barra_(new BarraGrupos), navegador_(conexao, *this, *area_)
{
    setWindowTitle(tituloPrincipal(navegador_.pastaPrograma()));

    area_->setBackground(QColor(128, 128, 128));
    auto* lateral = new QWidget;
    auto* colunaLateral = new QVBoxLayout(lateral);
    colunaLateral->setContentsMargins(0, 0, 0, 0);
    colunaLateral->addWidget(novoRotuloExercicio(), 0, Qt::AlignCenter);
    auto* rolagem = new QScrollArea;
    rolagem->setWidget(barra_);
    rolagem->setWidgetResizable(true);
    colunaLateral->addWidget(rolagem, 1);
    lateral->setFixedWidth(200);

    auto* centro = new QWidget;
    auto* linha = new QHBoxLayout(centro);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(lateral);
    linha->addWidget(area_, 1);
    setCentralWidget(centro);

    // The side-bar groups exist before their buttons are added. carregaCliente runs after both
    // exercise labels exist, so it fills each one, and the groups are collapsed once they hold
    // their buttons.
    montaNavegacao();
    montaStatus(usuario);
    carregaCliente();
    for (const QString& grupo : gruposBarraLateral())
        barra_->expande(grupo, false);
}

void TFrmPrincipalRERED::montaNavegacao()
{
    for (const QString& grupo : gruposBarraLateral())
        barra_->adicionaGrupo(grupo);
    auto* painel = addToolBar(QStringLiteral("Painel"));
    painel->setMovable(false);
    painel->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);

    QHash<QString, QMenu*> menus;
    for (const EntradaNavegacao& entrada : tabelaNavegacao()) {
        // entrada refers into the static navigation table, which outlives the window, so the
        // captured reference stays valid in every handler.
        const auto executa = [this, &entrada] { navegador_.executa(entrada); };
        if (!entrada.menu.isEmpty()) {
            // One menu per distinct title, created when its first entry appears, so menus keep
            // table order.
            QMenu*& menu = menus[entrada.menu];
            if (!menu)
                menu = menuBar()->addMenu(entrada.menu);
            QAction* item = menu->addAction(entrada.legendaMenu, this, executa);
            item->setStatusTip(entrada.dica);
        }
        if (!entrada.grupo.isEmpty()) {
            QToolButton* botao =
                barra_->adicionaBotao(entrada.grupo, entrada.legendaBotao, entrada.dica, iconeDaTela(entrada.tela));
            // Hidden buttons are still created and connected; only their visibility is off.
            botao->setVisible(!entrada.botaoOculto);
            connect(botao, &QToolButton::clicked, this, executa);
        }
        if (!entrada.legendaPainel.isEmpty())
            painel->addAction(entrada.legendaPainel, this, executa);
    }
    auto* espaco = new QWidget;
    espaco->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    painel->addWidget(espaco);
    painel->addWidget(novoRotuloExercicio());
}

void TFrmPrincipalRERED::montaStatus(const QString& usuario)
{
    // Panel 0 shows the program's year from the host, 1 the client's name (filled by
    // carregaCliente), 2 the version and 3 the user.
    for (int i = 0; i < Paineis; ++i) {
        paineis_[i] = new QLabel;
        statusBar()->addWidget(paineis_[i], i == 1 ? 1 : 0); // the client's name takes the room left
    }
    paineis_[2]->setText(QStringLiteral("Versão : ") + VersaoPrograma());
    paineis_[3]->setText(QStringLiteral("Usuário: ") + usuario);
    paineis_[0]->setText(navegador_.conexao().host().anoDoPrograma());
}

void TFrmPrincipalRERED::carregaCliente()
{
    executaProtegido([this] {
        const fb::Resultado r =
            navegador_.conexao().banco().consulta(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
        // With no row, or when the query throws and executaProtegido shows the error, exercicio_
        // keeps its value, and the labels below are still rewritten with it.
        if (r.vazio())
            return;
        exercicio_ = r.valor(0, u"MEXER").texto().trimmed();
        paineis_[1]->setText(r.valor(0, u"CLNT1").texto().trimmed());
    });
    for (QLabel* rotulo : std::as_const(rotulosExercicio_))
        rotulo->setText(QStringLiteral("- ") + exercicio_ + QStringLiteral(" "));
}

QLabel* TFrmPrincipalRERED::novoRotuloExercicio()
{
    auto* rotulo = new QLabel;
    QFont negrito = rotulo->font();
    negrito.setBold(true);
    rotulo->setFont(negrito);
    // Every label made here is recorded, so carregaCliente can write the exercise into each copy.
    rotulosExercicio_ << rotulo;
    return rotulo;
}

QString TFrmPrincipalRERED::painelStatus(int painel) const
{
    return paineis_[painel]->text();
}

void TFrmPrincipalRERED::habilitaNavegacao(bool habilitada)
{
    // The menus and the side bar open screens that would share the run's connection. The panel
    // ("Arquivo de Help", "Sair") and the child window's own buttons, which sit in the menu bar's
    // corner, stay: the run can be left from them, and closing asks first.
    const auto menus = menuBar()->actions();
    // The menu bar's actions are the menus themselves, so disabling one disables its whole menu.
    for (QAction* menu : menus)
        menu->setEnabled(habilitada);
    barra_->setEnabled(habilitada);
}

void TFrmPrincipalRERED::encerra()
{
    pedeEncerramento();
    // Modal windows first: each one's event loop ends, and with it its backdrop's.
    for (QWidget* w = QApplication::activeModalWidget(); w; w = QApplication::activeModalWidget()) {
        auto* dialogo = qobject_cast<QDialog*>(w);
        if (!dialogo)
            break;
        dialogo->done(QDialog::Rejected);
        dialogo->hide();
    }
    close();
}

void TFrmPrincipalRERED::closeEvent(QCloseEvent* evento)
{
    // Each child is asked to close. A child that refuses stays visible, and any such child keeps
    // the main window open.
    area_->closeAllSubWindows();
    const auto filhas = area_->subWindowList();
    bool recusou = false;
    for (QMdiSubWindow* sub : filhas) {
        if (!sub->isVisible())
            continue;
        // UniqueConnection keeps repeated close attempts from connecting the same child twice.
        recusou = true;
        // It closes when its work ends; the main window follows it then.
        if (sub->widget() && sub->widget()->property(FechamentoPendente).toBool())
            connect(sub, &QObject::destroyed, this, &QWidget::close, Qt::UniqueConnection);
    }
    if (recusou) {
        evento->ignore();
        return;
    }
    QMainWindow::closeEvent(evento);
    // Only after encerra has asked for a shutdown does a completed close emit encerrado, which
    // main connects to a queued quit of the application.
    if (encerramentoPedido())
        emit encerrado();
}
