/*
 * Edits one relationship between local records and court codes in a grid, where only some columns
 * accept typing and changes stay pending until Salvar writes them. A table model reads the rows
 * and pending values from the relationship, colours the code cells by state and checks them
 * against the court table file. F2 on the grid opens either a custom chooser or the court code
 * picker and writes the result into the code columns. The window is driven by a definition object,
 * and two factory functions build the extra-budget account and resource-source versions from their
 * own definitions.
 */
#include "frmrelacionamento.h"

#include "engine/formatadores.h"
#include "frmpesquisatce.h"
#include "widgets/cabecalho.h"
#include "widgets/erros.h"
#include "widgets/mensageiro.h"
#include "widgets/mostramodal.h"
#include "widgets/valores.h"

#include <QAbstractTableModel>
#include <QApplication>
#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

// The relationship's rows as the grid shows them: only the code column can be changed, and a
// change is held by the Relacionamento until the save.
class ModeloRelacionamento : public QAbstractTableModel {
public:
    ModeloRelacionamento(Relacionamento& r, QList<std::pair<QString, QString>> colunas, QStringList codigos,
                         bool verde, QObject* pai)
        : QAbstractTableModel(pai), r_(r), colunas_(std::move(colunas)), codigos_(std::move(codigos)), verde_(verde)
    {
        // With no code columns given, only the relationship's own code column is coloured.
        if (codigos_.isEmpty())
            codigos_ << r_.definicao().colunaCodigo;
    }
    // Resets the whole model, because a filter change or a save can change the row count; a null
    // table turns off the not-in-table check.
    void recarrega(const TabelaTribunal* tabela)
    {
        beginResetModel();
        tabela_ = tabela;
        endResetModel();
    }
    int rowCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(r_.linhas()); }
    int columnCount(const QModelIndex& pai = {}) const override { return pai.isValid() ? 0 : int(colunas_.size()); }
    bool ehCodigo(int coluna) const { return colunas_.at(coluna).first == r_.definicao().colunaCodigo; }
    bool editavel(int coluna) const { return r_.editavel(colunas_.at(coluna).first); }

    QVariant data(const QModelIndex& i, int papel) const override
    {
        const size_t linha = size_t(i.row());
        const QString& coluna = colunas_.at(i.column()).first;
        // Editable columns show the pending value held by the relationship, and the others show
        // the loaded list's value formatted for display.
        if (papel == Qt::DisplayRole || papel == Qt::EditRole)
            return editavel(i.column()) ? r_.valor(linha, coluna) : textoCelula(r_.lista().valor(linha, coluna));
        if (papel == Qt::TextAlignmentRole && !editavel(i.column()) && alinhaADireita(r_.lista().valor(linha, coluna)))
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // Only code columns get a colour, and the checks run in order. If any code column in the
        // row is blank, every code cell in the row turns red; with codes A and B, a filled A still
        // shows red while B is empty.
        if (papel == Qt::BackgroundRole && codigos_.contains(coluna)) {
            // blank: light red; not in the court table: light yellow; filled: money-green
            for (const QString& c : codigos_) {
                if (r_.valor(linha, c).isEmpty())
                    return QColor(255, 204, 204);
            }
            // The court table lookup uses only the digits of the code, and it is skipped while no
            // table is loaded.
            if (tabela_ && !tabela_->procura(SoNumeros(r_.valor(linha, coluna))))
                return QColor(255, 255, 204);
            if (verde_)
                return QColor(192, 220, 192);
        }
        return {};
    }
    bool setData(const QModelIndex& i, const QVariant& valor, int papel) override
    {
        if (papel != Qt::EditRole || !editavel(i.column()))
            return false;
        const QString& coluna = colunas_.at(i.column()).first;
        QString texto = valor.toString().trimmed();
        // The value is trimmed, then cut to the column's size when one is set, for example a size
        // of 4 turns "12345" into "1234".
        if (const int tamanho = r_.tamanho(coluna); tamanho > 0)
            texto = texto.left(tamanho);
        r_.altera(size_t(i.row()), coluna, texto);
        // the row: the colours of codes coloured together follow
        emit dataChanged(index(i.row(), 0), index(i.row(), columnCount() - 1));
        return true;
    }
    Qt::ItemFlags flags(const QModelIndex& i) const override
    {
        const Qt::ItemFlags f = QAbstractTableModel::flags(i);
        return editavel(i.column()) ? f | Qt::ItemIsEditable : f;
    }
    QVariant headerData(int secao, Qt::Orientation o, int papel) const override
    {
        // Headers show the second part of each column pair, the caption, while the first part is
        // the field name used for data.
        if (o == Qt::Horizontal && papel == Qt::DisplayRole)
            return colunas_.at(secao).second;
        return QAbstractTableModel::headerData(secao, o, papel);
    }

private:
    Relacionamento& r_;
    QList<std::pair<QString, QString>> colunas_;
    QStringList codigos_;
    bool verde_;
    // Starts null and is set only through recarrega.
    const TabelaTribunal* tabela_ = nullptr;
};

FrmRelacionamento::FrmRelacionamento(Conexao& conexao, const DefinicaoRelacionamento& relacao,
                                     const DefinicaoJanelaRelacionamento& janela, QWidget* pai)
    : QDialog(pai), relacao_(conexao, relacao), def_(janela)
{
    setWindowTitle(def_.titulo);
    resize(1000, 600);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(novoCabecalho(def_.cabecalho, this));

    vazios_ = new QCheckBox(QStringLiteral("Mostrar Somente os NÃO preenchidos"), this);
    layout->addWidget(vazios_);
    // The empty-rows filter box appears only when the relationship defines such a filter.
    vazios_->setVisible(!relacao.somenteVazios.isEmpty());

    modelo_ = new ModeloRelacionamento(relacao_, def_.colunas, def_.codigos, def_.verde, this);
    grade_ = new QTableView(this);
    grade_->setModel(modelo_);
    grade_->setAccessibleName(def_.cabecalho.trimmed());
    grade_->setAlternatingRowColors(true);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Any key or click starts editing an editable cell, and F2 is taken by the event filter for
    // the picker.
    grade_->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grade_->setStyleSheet(QStringLiteral("QTableView { selection-background-color: rgb(255, 165, 0); }"));
    grade_->horizontalHeader()->setStretchLastSection(true);
    // The filter lets F2 on the grid open the code picker.
    grade_->installEventFilter(this);
    // each column the user types in takes only what it holds
    for (int c = 0; c < def_.colunas.size(); ++c) {
        const QString& coluna = def_.colunas.at(c).first;
        if (!modelo_->editavel(c))
            continue;
        const auto tipo = relacao_.ehData(coluna)     ? DelegadoCelula::Tipo::Data
                          : relacao_.ehNumero(coluna) ? DelegadoCelula::Tipo::Numero
                                                      : DelegadoCelula::Tipo::Texto;
        // Each delegate limits its column to dates, numbers or text, and to the column's size.
        grade_->setItemDelegateForColumn(c, new DelegadoCelula(tipo, relacao_.tamanho(coluna), grade_));
    }
    layout->addWidget(grade_, 1);

    tribunal_ = new QLabel(this);
    // The court line and the grid's hint appear only when the window has a court table.
    if (def_.tabela) {
        grade_->setToolTip(def_.dica);
        auto* linha = new QHBoxLayout;
        linha->addWidget(new QLabel(QStringLiteral("TCE-CE: "), this));
        linha->addWidget(tribunal_, 1);
        layout->addLayout(linha);
    }

    auto* botoes = new QHBoxLayout;
    if (!def_.orientacao.isEmpty())
        botoes->addWidget(new QLabel(def_.orientacao, this), 1);
    else
        botoes->addStretch();
    salvar_ = new QPushButton(def_.legendaSalvar, this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    botoes->addWidget(salvar_);
    botoes->addWidget(voltar);
    layout->addLayout(botoes);

    connect(salvar_, &QPushButton::clicked, this, &FrmRelacionamento::salvar);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(vazios_, &QCheckBox::toggled, this, [this](bool marcado) {
        relacao_.somenteVazios(marcado);
        // Turning the filter on or off changes the rows, so the model is reset and the court line
        // recomputed.
        modelo_->recarrega(tabela_ ? &*tabela_ : nullptr);
        atualizaLinhaTribunal();
    });
    connect(grade_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this] { atualizaLinhaTribunal(); });
    connect(modelo_, &QAbstractItemModel::dataChanged, this, [this] { atualizaLinhaTribunal(); });

    if (def_.tabela)
        caminhoTabela_ = caminhoTabelaTribunal(conexao, *def_.tabela);
    recarregaTabela();
    // The relationship is opened before the model is reset, so the first reset already has rows to
    // count.
    relacao_.abre();
    modelo_->recarrega(tabela_ ? &*tabela_ : nullptr);
    for (int c = 0; c < def_.colunas.size(); ++c) {
        // Starts on row 0 of the code column, the last one found if several match.
        if (modelo_->ehCodigo(c))
            grade_->setCurrentIndex(modelo_->index(0, c));
    }
    grade_->resizeColumnsToContents();
}

FrmRelacionamento::~FrmRelacionamento()
{
    // The model reads the relationship, a member that goes before the child widgets do.
    grade_->setModel(nullptr);
}

void FrmRelacionamento::recarregaTabela()
{
    // Windows without a court table skip the load, which leaves tabela_ empty.
    if (!def_.tabela)
        return;
    try {
        tabela_ = TabelaTribunal::abre(caminhoTabela_);
    } catch (const ErroTabela& e) {
        // A table that fails to load leaves no table, so cells lose the yellow check and the court
        // line stays blank.
        tabela_.reset();
        mensagem::erro(e.mensagem);
    }
}

void FrmRelacionamento::salvar()
{
    // posts the cell being typed; one that holds no value of its column stops the save
    if (QWidget* editor = QApplication::focusWidget(); editor && grade_->isAncestorOf(editor) && editor != grade_) {
        // The cell being typed is committed through its column's delegate before the save, so the
        // last keystrokes are not lost.
        auto* delegado = qobject_cast<DelegadoCelula*>(grade_->itemDelegateForColumn(grade_->currentIndex().column()));
        if (delegado && !delegado->confirma(editor))
            return;
    }
    try {
        relacao_.grava();
        mensagem::informa(def_.salvo);
    } catch (const fb::Erro& e) {
        // A refused save is shown without leaving the window.
        mostraRecusa(relacao_.conexao(), e);
    }
    // The model is reset whether or not the save worked, so the grid shows what the relationship
    // now holds.
    modelo_->recarrega(tabela_ ? &*tabela_ : nullptr);
    atualizaLinhaTribunal();
}

void FrmRelacionamento::atualizaLinhaTribunal()
{
    tribunal_->clear();
    const QModelIndex atual = grade_->currentIndex();
    // The row is checked against the current count because the filter can shrink the rows under a
    // stale index.
    if (!tabela_ || !atual.isValid() || size_t(atual.row()) >= relacao_.linhas())
        return;
    // Shows the code and description of the court row matching the digits of the current row's
    // code, and stays blank when none matches.
    if (const auto item = tabela_->procura(SoNumeros(relacao_.codigo(size_t(atual.row())))))
        tribunal_->setText(Brancos(17) + item->codigo + Brancos(2) + item->descricao);
}

void FrmRelacionamento::escolheCodigo()
{
    const QModelIndex atual = grade_->currentIndex();
    if (!atual.isValid())
        return;
    const size_t linha = size_t(atual.row());
    // A custom chooser comes before the court picker. Its values are matched by position in the
    // code list: with codes X and Y and values "1" and "2", X gets "1" and Y gets "2", and values
    // beyond the list are ignored.
    if (def_.escolhe) {
        if (const auto valores = def_.escolhe(relacao_.conexao(), this)) {
            for (int c = 0; c < def_.colunas.size(); ++c) {
                const qsizetype i = def_.codigos.indexOf(def_.colunas.at(c).first);
                if (i >= 0 && i < valores->size())
                    modelo_->setData(modelo_->index(int(linha), c), valores->at(i), Qt::EditRole);
            }
        }
        grade_->setCurrentIndex(atual);
        return;
    }
    if (!def_.tabela)
        return;
    // The picker shows which record is being coded, built from the two columns named in the
    // definition.
    const QString situacao = relacao_.lista().valor(linha, def_.situacao.first).texto() + QStringLiteral(" - ")
                             + relacao_.lista().valor(linha, def_.situacao.second).texto();
    FrmPesquisaTCE picker(relacao_.conexao(), *def_.tabela, def_.tituloPesquisa, situacao, this);
    if (MostraModal(&picker) == QDialog::Accepted) {
        if (const auto item = picker.selecionado()) {
            for (int c = 0; c < def_.colunas.size(); ++c) {
                // The chosen code goes into every column that is the relationship's code column,
                // through setData so it is trimmed, cut and coloured.
                if (modelo_->ehCodigo(c))
                    modelo_->setData(modelo_->index(int(linha), c), item->codigo, Qt::EditRole);
            }
        }
    }
    // The table is read again because the picker may have inserted or imported codes, then the
    // cursor goes back to the same cell.
    recarregaTabela();
    modelo_->recarrega(tabela_ ? &*tabela_ : nullptr);
    grade_->setCurrentIndex(modelo_->index(int(linha), atual.column()));
}

bool FrmRelacionamento::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == grade_ && evento->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_F2 && (def_.tabela || def_.escolhe)) {
        escolheCodigo();
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

FrmRelacionamento* criaRelacionaExtra(Conexao& conexao, QWidget* pai)
{
    // Builds the extra-budget account window, where F2 fills the court code from the extra-budget
    // table.
    DefinicaoJanelaRelacionamento d;
    d.titulo = QStringLiteral("Relacionamento Contas Extra-Orçamentária com a Tabelas do SIM");
    d.cabecalho = QStringLiteral("   Relacionamento de Conta Extra-Orçamentária");
    d.colunas = {{QStringLiteral("EMPRESA"), QStringLiteral("EMPRESA")},
                 {QStringLiteral("EXTRA"), QStringLiteral("EXTRA")},
                 {QStringLiteral("BALCO_TCE"), QStringLiteral("CÓDIGO SIM")},
                 {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRIÇÃO")},
                 {QStringLiteral("BALCO"), QStringLiteral("BALCO")},
                 {QStringLiteral("CODLO"), QStringLiteral("CODLO")},
                 {QStringLiteral("CODRE"), QStringLiteral("CODRE")}};
    d.legendaSalvar = QStringLiteral("&Salvar");
    d.salvo = QStringLiteral("Informações Salvas Com Sucesso!");
    d.tabela = &tabelas::extraOrcamentaria();
    d.dica = QStringLiteral("- CÓDIGO SIM [F2] > Preencher com o Código da Conta Extra-Orçamentária do SIM");
    d.tituloPesquisa = QStringLiteral("Relação de Conta Extra-Orçamentária do SIM");
    d.situacao = {QStringLiteral("BALCO"), QStringLiteral("DESCRICAO")};
    return new FrmRelacionamento(conexao, relacionamentos::contasExtra(), d, pai);
}

FrmRelacionamento* criaRelacionaFonteRecurso(Conexao& conexao, QWidget* pai)
{
    // Builds the resource-source window in the same way, using the resource-source court table and
    // its own captions.
    DefinicaoJanelaRelacionamento d;
    d.titulo = QStringLiteral("  Relacionamento dos Códigos da Fonte de Recurso com os Códigos SIM");
    d.cabecalho = QStringLiteral("   Relacionamento de Fonte de Recurso");
    d.colunas = {{QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPO")},
                 {QStringLiteral("FONGRUPOTCE"), QStringLiteral("CÓDIGO SIM")},
                 {QStringLiteral("FONGRUPODESC"), QStringLiteral("DESCRIÇÃO")},
                 {QStringLiteral("FONTIPO"), QStringLiteral("TIPO")}};
    d.legendaSalvar = QStringLiteral("&OK");
    d.salvo = QStringLiteral("Alteração Salva Com Sucesso!");
    // The grid's hint offers F2 here too: the court's source codes come from their own table.
    d.tabela = &tabelas::fonteRecurso();
    d.dica = QStringLiteral("- CÓDIGO SIM [F2] > Preencher com o Código da Fonte de Recurso do SIM");
    d.tituloPesquisa = QStringLiteral("Relação de Fonte de Recurso do SIM");
    d.situacao = {QStringLiteral("FONGRUPO"), QStringLiteral("FONGRUPODESC")};
    return new FrmRelacionamento(conexao, relacionamentos::fontesRecurso(), d, pai);
}
