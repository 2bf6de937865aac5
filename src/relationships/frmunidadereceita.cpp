/*
 * Builds the window that edits the revenue budget unit over a UnidadeReceita, which holds both the
 * stored code and the code on screen. The constructor lays out the code field, its picker button
 * and the name label, wires the buttons, then opens the model, shows it and starts read-only.
 * Typing, picking and cancelling change only the model's held code. mostra copies the model to the
 * screen and edita switches between viewing and editing. Only ok writes to the database, and a
 * refused save leaves the window in edit mode.
 */
#include "frmunidadereceita.h"

#include "frmrelacionamento.h"
#include "widgets/cabecalho.h"
#include "widgets/erros.h"
#include "widgets/mensageiro.h"
#include "widgets/mostramodal.h"
#include "widgets/pesquisas.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFrmUnidadeReceita::TFrmUnidadeReceita(Conexao& conexao, QWidget* pai) : QDialog(pai), unidade_(conexao)
{
    setWindowTitle(QStringLiteral("Unidade Orçamentária para Receitas"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(novoCabecalho(QStringLiteral("Configuração para Receitas"), this));
    cliente_ = new QLabel(this);
    layout->addWidget(cliente_);
    layout->addWidget(new QLabel(QStringLiteral("Selecione a Unidade Orçamentária que Receberá os Lançamentos de Receita"), this));

    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Unidade Orçamentária TCM:"), this));
    codigo_ = new QLineEdit(this);
    codigo_->setMaxLength(4);
    // The mask takes digits only and shows '_' in the places not yet typed.
    codigo_->setInputMask(QStringLiteral("9999;_"));
    codigo_->setFixedWidth(70);
    linha->addWidget(codigo_);
    pesquisa_ = new QPushButton(QStringLiteral("..."), this);
    pesquisa_->setFixedWidth(30);
    pesquisa_->setAccessibleName(QStringLiteral("Pesquisar Unidade Orçamentária"));
    pesquisa_->setToolTip(pesquisa_->accessibleName());
    linha->addWidget(pesquisa_);
    nome_ = new QLabel(this);
    linha->addWidget(nome_, 1);
    layout->addLayout(linha);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    alterar_ = new QPushButton(QStringLiteral("&Alterar"), this);
    ok_ = new QPushButton(QStringLiteral("&Ok"), this);
    cancelar_ = new QPushButton(QStringLiteral("&Cancelar"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    for (QPushButton* b : {alterar_, ok_, cancelar_, voltar})
        botoes->addWidget(b);
    layout->addLayout(botoes);
    resize(640, 200);

    connect(alterar_, &QPushButton::clicked, this, &TFrmUnidadeReceita::alterar);
    connect(ok_, &QPushButton::clicked, this, &TFrmUnidadeReceita::ok);
    connect(cancelar_, &QPushButton::clicked, this, &TFrmUnidadeReceita::cancelar);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(pesquisa_, &QPushButton::clicked, this, &TFrmUnidadeReceita::pesquisar);
    // textEdited fires only on typing, not on the setText calls in mostra, so showing the model
    // never feeds back into it; define keeps only the digits, so mask blanks are dropped.
    connect(codigo_, &QLineEdit::textEdited, this, [this](const QString& t) {
        unidade_.define(t);
        nome_->setText(unidade_.nome());
    });

    // abre has to run before mostra and edita, because edita reads vazio(), which stays true until
    // the client row is read, and Alterar would then stay disabled.
    unidade_.abre();
    mostra();
    edita(false);
}

void TFrmUnidadeReceita::mostra()
{
    cliente_->setText(unidade_.cnpj() + QStringLiteral("  ") + unidade_.cliente());
    codigo_->setText(unidade_.codigoAtual());
    nome_->setText(unidade_.nome());
}

void TFrmUnidadeReceita::edita(bool editando)
{
    codigo_->setReadOnly(!editando);
    pesquisa_->setEnabled(editando);
    ok_->setEnabled(editando);
    cancelar_->setEnabled(editando);
    // Alterar is offered only outside editing and only when a client row exists, since without a
    // CADCLI row there is nothing to update.
    alterar_->setEnabled(!editando && !unidade_.vazio());
}

void TFrmUnidadeReceita::alterar()
{
    if (unidade_.vazio())
        return;
    edita(true);
    codigo_->setFocus();
}

void TFrmUnidadeReceita::ok()
{
    try {
        unidade_.grava();
    } catch (const fb::Erro& e) {
        // the choice stays on screen for another try
        mostraRecusa(unidade_.conexao(), e);
        return;
    }
    // Edit mode is left only after the write went through.
    edita(false);
}

void TFrmUnidadeReceita::cancelar()
{
    // cancela puts back the stored code and its name, and mostra is needed because the field is
    // not refreshed by the model on its own.
    unidade_.cancela();
    mostra();
    edita(false);
}

void TFrmUnidadeReceita::pesquisar()
{
    TFrmPesquisaUnidadeOrcamentaria picker(unidade_.conexao(), this);
    MostraModal(&picker);
    // Closing the picker without a row clears the held code, so a following Ok writes no unit.
    if (picker.escolhida())
        unidade_.escolhe(*picker.escolhida());
    else
        unidade_.limpa();
    mostra();
    codigo_->setFocus();
}
