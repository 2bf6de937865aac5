/*
 * Shows the saved payroll-type patterns in a read-only grid and lets the user add one from a
 * masked category field and two code lists, or delete the selected row. Each add or delete goes
 * straight to the configuration object, and the grid is then rebuilt from its reopened list. A
 * refusal that names a column puts the focus back on the matching field. A double click copies a
 * grid row back into the inputs so it can be corrected, and the search button fills the category
 * from a modal picker.
 */
#include "frmfolha.h"

#include "widgets/erros.h"
#include "widgets/mensageiro.h"
#include "widgets/modeloresultado.h"
#include "widgets/mostramodal.h"
#include "widgets/pesquisas.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

const QString Titulo = QStringLiteral("Identificação dos Tipos da Folha de Pagamento");

// Builds a list that shows each option's caption and keeps its code as item data, starting with
// nothing chosen so the user must pick one.
QComboBox* novaLista(const std::vector<Opcao>& opcoes, QWidget* pai)
{
    auto* c = new QComboBox(pai);
    for (const Opcao& o : opcoes)
        c->addItem(o.legenda, o.codigo);
    c->setCurrentIndex(-1);
    return c;
}

// Returns an empty code while nothing is chosen (index -1), so an unfilled list reaches the save
// as empty rather than as the first option's code.
QString codigoEscolhido(const QComboBox* c)
{
    return c->currentIndex() < 0 ? QString() : c->currentData().toString();
}

QPushButton* novoBotao(const QString& legenda, QWidget* pai)
{
    auto* b = new QPushButton(legenda, pai);
    b->setAutoDefault(false); // Enter moves between the boxes
    return b;
}

} // namespace

TFrmFolha::TFrmFolha(Conexao& conexao, QWidget* pai)
    : QDialog(pai), configuracao_(conexao), categoria_(new QLineEdit(this)),
      tipo_(novaLista(folha::tipos(), this)), tipoFolha_(novaLista(folha::tiposFolha(), this)),
      grade_(new QTableView(this)),
      modelo_(new ModeloResultado({QStringLiteral("CATEC"), QStringLiteral("TIPO"), QStringLiteral("TIPO_FOLHA")}, this))
{
    setWindowTitle(Titulo);
    resize(720, 560);
    auto* cabecalho = new QLabel(Titulo, this);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 2);
    cabecalho->setFont(fonte);

    defineMascaraCategoria(categoria_);
    // Enter in the category moves on to the first list, because no button takes Enter as a
    // default.
    connect(categoria_, &QLineEdit::returnPressed, this, [this] { tipo_->setFocus(); });
    auto* busca = new QToolButton(this);
    busca->setText(QStringLiteral("..."));
    busca->setAccessibleName(QStringLiteral("Pesquisar Categoria Econômica"));
    busca->setToolTip(busca->accessibleName());
    // The search button takes no focus, so Tab goes from the category straight to the lists.
    busca->setFocusPolicy(Qt::NoFocus);
    connect(busca, &QToolButton::clicked, this, &TFrmFolha::pesquisaCategoria);
    auto* linhaCategoria = new QHBoxLayout;
    linhaCategoria->addWidget(categoria_);
    linhaCategoria->addWidget(busca);
    linhaCategoria->addStretch();

    auto* grupo = new QGroupBox(QStringLiteral(" Relacione os Campos e Clique em \"Adicionar Item\": "), this);
    auto* formulario = new QFormLayout;
    formulario->addRow(QStringLiteral("Categoria Econômica :"), linhaCategoria);
    formulario->addRow(QStringLiteral("Tipo de Folha de Pagamento:"), tipo_);
    formulario->addRow(QStringLiteral("Tipo da Folha:"), tipoFolha_);
    auto* adicionar = novoBotao(QStringLiteral("Adicionar Item"), this);
    auto* excluir = novoBotao(QStringLiteral("&Excluir Item"), this);
    connect(adicionar, &QPushButton::clicked, this, &TFrmFolha::adicionarItem);
    connect(excluir, &QPushButton::clicked, this, &TFrmFolha::excluirItem);
    auto* acoes = new QHBoxLayout;
    acoes->addStretch();
    acoes->addWidget(adicionar);
    acoes->addWidget(excluir);
    auto* layoutGrupo = new QVBoxLayout(grupo);
    layoutGrupo->addLayout(formulario);
    layoutGrupo->addLayout(acoes);

    grade_->setModel(modelo_);
    grade_->setAccessibleName(QStringLiteral("Tipos de Folha Relacionados"));
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    grade_->horizontalHeader()->setStretchLastSection(true);
    // A double click loads that row into the inputs; the grid itself is never edited.
    connect(grade_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { copiaLinha(i.row()); });

    auto* voltar = novoBotao(QStringLiteral("&Voltar"), this);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(voltar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(cabecalho);
    layout->addWidget(grupo);
    layout->addWidget(grade_, 1);
    layout->addLayout(rodape);

    // The grid is filled once at construction and again after every change.
    atualizaGrade();
}

void TFrmFolha::atualizaGrade()
{
    // Reopens the list from the database before handing it to the model, so the grid shows what
    // was really stored, including after a refused change.
    configuracao_.reabreLista();
    modelo_->define(configuracao_.lista());
}

void TFrmFolha::adicionarItem()
{
    std::optional<CampoRecusado> recusa;
    try {
        // The category is passed as the line edit displays it, mask characters included, with the
        // codes of the two lists.
        recusa = configuracao_.adiciona(categoria_->displayText(), codigoEscolhido(tipo_), codigoEscolhido(tipoFolha_));
    } catch (const fb::Erro& e) {
        mostraRecusa(configuracao_.conexao(), e);
        // On a database error the inputs are kept for another try, but the grid is refreshed
        // because the stored rows may differ from what was shown.
        atualizaGrade();
        return;
    }
    if (recusa) {
        mensagem::avisa(recusa->mensagem);
        // The refused column picks the field to focus: TIPO and TIPO_FOLHA map to their lists, and
        // any other column falls back to the category.
        QWidget* campo = recusa->coluna == u"TIPO" ? static_cast<QWidget*>(tipo_)
                         : recusa->coluna == u"TIPO_FOLHA" ? static_cast<QWidget*>(tipoFolha_)
                                                           : static_cast<QWidget*>(categoria_);
        campo->setFocus();
        return;
    }
    atualizaGrade();
    // Only after a successful add are the inputs cleared and both lists reset to no choice.
    categoria_->clear();
    tipo_->setCurrentIndex(-1);
    tipoFolha_->setCurrentIndex(-1);
}

void TFrmFolha::excluirItem()
{
    // With no current row the index is invalid and its row is -1, so nothing is deleted.
    const int linha = grade_->currentIndex().row();
    if (linha < 0)
        return;
    try {
        configuracao_.excluiLinha(size_t(linha));
    } catch (const fb::Erro& e) {
        mostraRecusa(configuracao_.conexao(), e);
    }
    // Refreshes even after a failed delete, so the grid matches the database.
    atualizaGrade();
}

void TFrmFolha::pesquisaCategoria()
{
    TFrmPesCATEC picker(configuracao_.conexao(), this);
    MostraModal(&picker);
    // A cancelled picker leaves the category as it was; in either case the focus returns to it.
    if (const auto& r = picker.escolhida())
        categoria_->setText(folha::mascara(r->value(QStringLiteral("CATEC")).texto()));
    categoria_->setFocus();
}

void TFrmFolha::copiaLinha(int linha)
{
    const fb::Resultado& r = modelo_->linhas();
    // Rejects rows outside the model's result, so a stale index cannot read past its end.
    if (linha < 0 || size_t(linha) >= r.tamanho())
        return;
    const fb::Linha l(r, size_t(linha));
    categoria_->setText(folha::mascara(l[u"CATEC"].texto()));
    // Stored codes are trimmed before lookup so padded values still match the list data; a code
    // that matches no option gives -1, which clears the list.
    tipo_->setCurrentIndex(tipo_->findData(l[u"TIPO"].texto().trimmed()));
    tipoFolha_->setCurrentIndex(tipoFolha_->findData(l[u"TIPO_FOLHA"].texto().trimmed()));
}
