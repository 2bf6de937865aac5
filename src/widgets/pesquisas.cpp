#include "pesquisas.h"

#include "modeloresultado.h"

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

JanelaPesquisa::JanelaPesquisa(const QString& titulo, const QString& cabecalho, const QStringList& titulosColunas,
                               QWidget* pai)
    : QDialog(pai), topo_(new QVBoxLayout), grade_(new QTableView(this)),
      modelo_(new ModeloResultado(titulosColunas, this)), ok_(new QPushButton(QStringLiteral("&Ok"), this))
{
    setWindowTitle(titulo);
    resize(640, 440);
    auto* rotulo = new QLabel(cabecalho, this);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);

    grade_->setModel(modelo_);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    grade_->horizontalHeader()->setStretchLastSection(true);
    connect(grade_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { escolhe(i.row()); });

    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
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
    if (modelo_->rowCount() > 0)
        grade_->setCurrentIndex(modelo_->index(0, 0));
}

void JanelaPesquisa::escolhe(int linha)
{
    const fb::Resultado& r = modelo_->linhas();
    if (linha < 0 || size_t(linha) >= r.tamanho()) {
        reject();
        return;
    }
    escolhida_ = registroDaLinha(r, size_t(linha));
    accept();
}

// ---- TFrmPesCATEC --------------------------------------------------------------------------------

TFrmPesCATEC::TFrmPesCATEC(Conexao& conexao, QWidget* pai)
    : JanelaPesquisa(QStringLiteral("FrmPesCATEC"), QStringLiteral("Pesquisa Categoria Econômica"),
                     {QStringLiteral("CATEC"), QStringLiteral("NOME")}, pai),
      conexao_(conexao), codigo_(new QLineEdit(this)), nome_(new QLineEdit(this))
{
    defineMascaraCategoria(codigo_);
    auto* pesquisa = new QPushButton(QStringLiteral("Pesquisar"), this);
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
    grade()->setColumnHidden(0, true);
    grade()->setColumnHidden(1, true);
}
