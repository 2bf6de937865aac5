/*
 * Builds a main window from the first row of the CADCLI table: MEXER goes into the title, and the
 * trimmed CLNT1 text is shown centred and again in the status bar, beside a permanent label with
 * the user's name.
 */
#include "janelaprincipal.h"

#include "app/conexao.h"

#include <QLabel>
#include <QStatusBar>

JanelaPrincipal::JanelaPrincipal(Conexao& conexao, const QString& usuario, QWidget* parent)
    : QMainWindow(parent), conexao_(conexao), cliente_(new QLabel(this))
{
    const fb::Resultado r = conexao_.banco().consulta(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
    const QString cliente = r.vazio() ? QString() : r.valor(0, u"CLNT1").texto().trimmed();
    const QString ano = r.vazio() ? QString() : r.valor(0, u"MEXER").texto();
    setWindowTitle(QStringLiteral("TCM-CE  [ S I M  -  %1 ]").arg(ano));
    cliente_->setText(cliente);
    cliente_->setAlignment(Qt::AlignCenter);
    setCentralWidget(cliente_);
    statusBar()->addPermanentWidget(new QLabel(usuario, this));
    statusBar()->addWidget(new QLabel(cliente, this));
}
