#include "frmimportaxml.h"

#include "tabelatribunal.h"
#include "widgets/cabecalho.h"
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
    : QDialog(pai), caminhoTexto_(caminhoTexto), caminhoTabela_(caminhoTabela)
{
    setWindowTitle(QStringLiteral("Importador de Dados"));
    resize(700, 420);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(novoCabecalho(QStringLiteral("   Importar Dados para o XML"), this));

    auto* linha = new QHBoxLayout;
    caminho_ = new QLineEdit(caminhoTexto.toUpper(), this);
    // upper-case letters only, as the host's folders are named
    connect(caminho_, &QLineEdit::textEdited, this, [this](const QString& t) {
        const int pos = caminho_->cursorPosition();
        caminho_->setText(t.toUpper());
        caminho_->setCursorPosition(pos);
    });
    auto* procurar = new QPushButton(QStringLiteral("..."), this);
    auto* ajuda = new QPushButton(QStringLiteral("?"), this);
    linha->addWidget(caminho_, 1);
    linha->addWidget(procurar);
    linha->addWidget(ajuda);
    layout->addLayout(linha);

    nota_ = new QPlainTextEdit(Nota, this);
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

    connect(procurar, &QPushButton::clicked, this, [this] {
        const QString escolhido =
            QFileDialog::getOpenFileName(this, windowTitle(), caminho_->text(), QStringLiteral("*.txt *.TXT"));
        if (!escolhido.isEmpty())
            caminho_->setText(escolhido);
    });
    connect(ajuda, &QPushButton::clicked, this, [this] { nota_->setVisible(!nota_->isVisible()); });
    connect(ok, &QPushButton::clicked, this, &FrmImportaXML::ok);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
}

void FrmImportaXML::ok()
{
    // The box shows the proposed path in upper case; on a file system that tells letter cases
    // apart, the proposed file is the one read while the box still shows it.
    const QString texto = caminho_->text() == caminhoTexto_.toUpper() ? caminhoTexto_ : caminho_->text();
    const importacao::Resultado r = importacao::importa(texto, caminhoTabela_, [this](int lidas, int total) {
        progresso_->setMaximum(total);
        progresso_->setValue(lidas);
        QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    });
    if (r.importada)
        mensagem::informa(r.mensagem);
    else
        mensagem::erro(r.mensagem);
    if (r.focaCaminho) {
        caminho_->setFocus();
        return;
    }
    accept();
}
