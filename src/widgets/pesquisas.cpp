/*
 * Implements the shared search dialog and its pickers. A ModeloResultado holds the loaded rows, a
 * FiltroColuna proxy sits between it and the table view, and choosing a row maps it back through
 * the proxy to copy out a Registro. Each subclass builds the base with its title and columns, then
 * calls define() with rows and may call comFiltro(). filtra() reads filtro_ and campoFiltro_,
 * which exist only after comFiltro(), and it is connected only inside comFiltro().
 */
#include "pesquisas.h"

#include "janelaregistro.h"
#include "modeloresultado.h"

#include <QSortFilterProxyModel>

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

void defineMascaraCategoria(QLineEdit* campo)
{
    campo->setInputMask(QStringLiteral("9.9.99.99.99; "));
}

// ---- JanelaPesquisa ------------------------------------------------------------------------------

namespace {

// The rows whose filter column contains the typed text (any letter case); in a column of whole
// numbers, the rows equal to it. An empty text keeps every row.
class FiltroColuna : public QSortFilterProxyModel {
public:
    using QSortFilterProxyModel::QSortFilterProxyModel;
    // invalidateFilter re-runs filterAcceptsRow over every source row; because the text is
    // trimmed, typing only spaces shows every row again.
    void define(int coluna, const QString& texto)
    {
        coluna_ = coluna;
        texto_ = texto.trimmed();
        invalidateFilter();
    }

protected:
    bool filterAcceptsRow(int linha, const QModelIndex&) const override
    {
        // The source model is always the dialog's ModeloResultado, set in the JanelaPesquisa
        // constructor, which is what lets this static_cast hold.
        const auto* modelo = static_cast<const ModeloResultado*>(sourceModel());
        if (texto_.isEmpty() || coluna_ < 0 || coluna_ >= modelo->linhas().colunas().size())
            return true;
        const fb::Valor& v = modelo->linhas().valor(size_t(linha), coluna_);
        // Integer cells compare as whole numbers: typing 12 keeps 12 but not 120 or 312, and text
        // that is not a number, such as "1a", keeps no row.
        if (v.ehInteiro()) {
            bool numero = false;
            const qlonglong procurado = texto_.toLongLong(&numero);
            return numero && v.inteiro() == procurado;
        }
        // Other cells match anywhere in the text the model shows for the cell, ignoring case.
        return modelo->index(linha, coluna_).data().toString().contains(texto_, Qt::CaseInsensitive);
    }

private:
    int coluna_ = 0;
    QString texto_;
};

} // namespace

JanelaPesquisa::JanelaPesquisa(const QString& titulo, const QString& cabecalho, const QStringList& titulosColunas,
                               QWidget* pai)
    : QDialog(pai), topo_(new QVBoxLayout), grade_(new QTableView(this)),
      modelo_(new ModeloResultado(titulosColunas, this)), filtrado_(new FiltroColuna(this)),
      ok_(new QPushButton(QStringLiteral("&Ok"), this))
{
    filtrado_->setSourceModel(modelo_);
    setWindowTitle(titulo);
    resize(640, 440);
    auto* rotulo = new QLabel(cabecalho, this);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);

    grade_->setModel(filtrado_);
    // An empty heading, as the entity picker passes, makes the window title the view's accessible
    // name.
    grade_->setAccessibleName(cabecalho.trimmed().isEmpty() ? titulo : cabecalho.trimmed());
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    grade_->setWordWrap(false);
    connect(grade_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { escolhe(i.row()); });

    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    // With no current cell row() is -1, which escolhe treats as no choice.
    connect(ok_, &QPushButton::clicked, this, [this] { escolhe(grade_->currentIndex().row()); });
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok_);
    botoes->addWidget(voltar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(rotulo);
    layout->addLayout(topo_);
    layout->addWidget(grade_, 1);
    layout->addLayout(botoes);
}

void JanelaPesquisa::define(const fb::Resultado& linhas)
{
    modelo_->define(linhas);
    // every column whole, the widest (the name) taking the room left
    ajustaColunas(*grade_);
    // Making the first shown row current gives Ok a row to choose as soon as the list is loaded.
    if (filtrado_->rowCount() > 0)
        grade_->setCurrentIndex(filtrado_->index(0, 0));
}

void JanelaPesquisa::comFiltro()
{
    auto* explicacao = new QLabel(QStringLiteral("Digite abaixo para Filtrar... (Para pesquisar outras colunas basta "
                                                 "clicar na coluna desejada e digitar)"),
                                  this);
    filtro_ = new QLineEdit(this);
    filtro_->setAccessibleName(QStringLiteral("Filtrar"));
    explicacao->setBuddy(filtro_);
    campoFiltro_ = new QLabel(this);
    topo_->addWidget(explicacao);
    topo_->addWidget(filtro_);
    topo_->addWidget(campoFiltro_);
    connect(filtro_, &QLineEdit::textChanged, this, &JanelaPesquisa::filtra);
    // the filter column is the column of the focused cell
    connect(grade_->selectionModel(), &QItemSelectionModel::currentColumnChanged, this, &JanelaPesquisa::filtra);
    filtra();
    filtro_->setFocus();
}

void JanelaPesquisa::filtra()
{
    // With no current cell column() is -1; the max makes column 0 the filter column.
    const int coluna = std::max(0, grade_->currentIndex().column());
    campoFiltro_->setText(QStringLiteral("Pesquisando por ") + modelo_->headerData(coluna, Qt::Horizontal).toString());
    static_cast<FiltroColuna*>(filtrado_)->define(coluna, filtro_->text());
    // When the filter drops the current row, the first remaining row in the same column becomes
    // current, so Ok still has a target.
    if (!grade_->currentIndex().isValid() && filtrado_->rowCount() > 0)
        grade_->setCurrentIndex(filtrado_->index(0, coluna));
}

void JanelaPesquisa::escolhe(int linha)
{
    // The shown row is mapped to its row in the loaded result: if the filter keeps source rows 4
    // and 9, shown row 1 is source row 9.
    const QModelIndex origem = filtrado_->mapToSource(filtrado_->index(linha, 0));
    const fb::Resultado& r = modelo_->linhas();
    // A negative or unmapped row closes the dialog as Voltar does, without setting escolhida.
    if (linha < 0 || !origem.isValid() || size_t(origem.row()) >= r.tamanho()) {
        reject();
        return;
    }
    // Callers read the row through escolhida() after exec returns.
    escolhida_ = registroDaLinha(r, size_t(origem.row()));
    accept();
}

// ---- TFrmPesquisar -------------------------------------------------------------------------------

TFrmPesquisar::TFrmPesquisar(const QString& titulo, const fb::Resultado& linhas, QWidget* pai)
    : JanelaPesquisa(QStringLiteral("TCM - CE"), titulo, linhas.colunas(), pai)
{
    // As the default button, Ok is pressed by Enter in the filter box.
    botaoOk()->setDefault(true);
    define(linhas);
    comFiltro();
}

// ---- TFrmPesCATEC --------------------------------------------------------------------------------

TFrmPesCATEC::TFrmPesCATEC(Conexao& conexao, QWidget* pai)
    : JanelaPesquisa(QStringLiteral("FrmPesCATEC"), QStringLiteral("Pesquisa Categoria Econômica"),
                     {QStringLiteral("CATEC"), QStringLiteral("NOME")}, pai),
      conexao_(conexao), codigo_(new QLineEdit(this)), nome_(new QLineEdit(this))
{
    defineMascaraCategoria(codigo_);
    auto* pesquisa = new QPushButton(QStringLiteral("Pesquisar"), this);
    // Neither button is auto-default, so Enter in the code or name field runs pesquisar through
    // returnPressed instead of choosing a row.
    pesquisa->setAutoDefault(false);
    botaoOk()->setAutoDefault(false);
    connect(pesquisa, &QPushButton::clicked, this, &TFrmPesCATEC::pesquisar);
    connect(codigo_, &QLineEdit::returnPressed, this, &TFrmPesCATEC::pesquisar);
    connect(nome_, &QLineEdit::returnPressed, this, &TFrmPesCATEC::pesquisar);
    auto* barra = new QHBoxLayout;
    barra->addWidget(new QLabel(QStringLiteral("Código:"), this));
    barra->addWidget(codigo_);
    barra->addWidget(new QLabel(QStringLiteral("Nome:"), this));
    barra->addWidget(nome_, 1);
    barra->addWidget(pesquisa);
    topo()->addLayout(barra);
    define(pesquisa::categorias(conexao_));
}

void TFrmPesCATEC::pesquisar()
{
    // The code is read with displayText, so the mask's dots and blank positions go into the search
    // along with the digits.
    define(pesquisa::categorias(conexao_, codigo_->displayText(), nome_->text()));
}

// ---- TFrmPesquisaUnidadeOrcamentaria ---------------------------------------------------------------

TFrmPesquisaUnidadeOrcamentaria::TFrmPesquisaUnidadeOrcamentaria(Conexao& conexao, QWidget* pai)
    : JanelaPesquisa(QStringLiteral("Pesquisa"), QStringLiteral("  SELECIONE UNIDADES ORÇAMENTÁRIAS"),
                     {QStringLiteral("PODER"), QStringLiteral("ORGAO"), QStringLiteral("OR TCM"),
                      QStringLiteral("UO TCM"), QStringLiteral("NOME")},
                     pai)
{
    botaoOk()->setDefault(true);
    grade()->setAlternatingRowColors(true);
    define(pesquisa::unidadesOrcamentarias(conexao));
    // PODER and ORGAO stay in the loaded rows and in the chosen Registro; they are only hidden
    // from view.
    grade()->setColumnHidden(0, true);
    grade()->setColumnHidden(1, true);
    comFiltro();
}
