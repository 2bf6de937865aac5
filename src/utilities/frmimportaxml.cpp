/*
 * Imports a fixed-column text file into the table file the caller names. A path box proposes the
 * text file, a "?" button shows or hides the layout note, and OK runs importacao::importa while
 * the bar follows the lines read. The dialog keeps the path box's inner line edit, the bar and the
 * note. ok() reads the edit when OK is clicked, so a path typed or chosen after construction is
 * the one imported.
 */
#include "frmimportaxml.h"

#include "tabelatribunal.h"
#include "widgets/cabecalho.h"
#include "widgets/caixacaminho.h"
#include "widgets/mensageiro.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// The help text the "?" button toggles; its examples show the code padded to 20 characters before
// the description starts.
const QString Nota = QStringLiteral(
    "O importador lê arquivos TXT das Fontes de Recurso e das Contas Extra-Orçamentárias.\n"
    "O conteúdo de cada linha deve estar nas posições certas:\n\n"
    "Codigos (20 caracteres)\n"
    "Descricao (250 caracteres ou sem limites)\n\n"
    "Exemplos de Contas Extra-Orçamentárias:\n"
    "100002004           Restos a Pagar 2004\n"
    "199999999           Repasse do Duodecimo da Camara\n\n"
    "Exemplos de Fontes de Recurso:\n"
    "1                   Recursos do Exercicio Corrente\n"
    "2                   Recursos de Exercicios Anteriores\n");
}

FrmImportaXML::FrmImportaXML(const QString& caminhoTexto, const QString& caminhoTabela, QWidget* pai)
    : QDialog(pai), caminhoTabela_(caminhoTabela)
{
    setWindowTitle(QStringLiteral("Importador de Dados"));
    resize(700, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(novoCabecalho(QStringLiteral("   Importar Dados para o XML"), this));

    auto* linha = new QHBoxLayout;
    auto* caixa = new CaixaCaminho(CaixaCaminho::Tipo::Arquivo, QStringLiteral("Arquivo TXT"),
                                   QStringLiteral("*.txt *.TXT"), this);
    caixa->defineCaminho(caminhoTexto);
    caminho_ = caixa->texto();
    auto* ajuda = new QPushButton(QStringLiteral("?"), this);
    ajuda->setAccessibleName(QStringLiteral("Ajuda"));
    linha->addWidget(caixa, 1);
    linha->addWidget(ajuda);
    layout->addLayout(linha);

    nota_ = new QPlainTextEdit(Nota, this);
    nota_->setAccessibleName(QStringLiteral("Ajuda do Importador"));
    nota_->setReadOnly(true);
    nota_->hide();
    layout->addWidget(nota_, 1);

    progresso_ = new QProgressBar(this);
    progresso_->setValue(0);
    layout->addWidget(progresso_);
    layout->addStretch();

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* ok = new QPushButton(QStringLiteral("&OK"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    botoes->addWidget(ok);
    botoes->addWidget(voltar);
    layout->addLayout(botoes);

    connect(ajuda, &QPushButton::clicked, this, [this] { nota_->setVisible(!nota_->isVisible()); });
    connect(ok, &QPushButton::clicked, this, &FrmImportaXML::ok);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmImportaXML::ok()
{
    const importacao::Resultado r = importacao::importa(caminho_->text(), caminhoTabela_, [this](int lidas, int total) {
        progresso_->setMaximum(total);
        progresso_->setValue(lidas);
        // Repaints the bar between lines while keyboard and mouse input waits until the import
        // returns, so nothing typed or clicked acts on the dialog mid-import.
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (r.importada)
        mensagem::informa(r.mensagem);
    else
        mensagem::erro(r.mensagem);
    // Only a missing text file keeps the dialog open, with the focus back on the path; any other
    // result, a failed import included, closes the dialog with accept() after its message.
    if (r.focaCaminho) {
        caminho_->setFocus();
        return;
    }
    accept();
}
