/*
 * Lists the court's codes of one kind from a table file, filtered by the text in the search box.
 * Rows can be inserted or edited in the grid, written back to the file, imported again from XML,
 * or exported as a text file. One flag tracks an unsaved edit: grid changes set it, and reloading
 * the grid clears it. Searching and selecting save that edit first, while Voltar drops it. After
 * an accept, the caller reads the chosen row through selecionado.
 */
#include "frmpesquisatce.h"

#include "relacionamento.h"
#include "utilities/frmimportaxml.h"
#include "widgets/mensageiro.h"
#include "widgets/mostramodal.h"

#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QVBoxLayout>

FrmPesquisaTCE::FrmPesquisaTCE(Conexao& conexao, const TipoTabela& tipo, const QString& titulo,
                               const QString& situacao, QWidget* pai)
    : QDialog(pai), conexao_(conexao), tipo_(tipo)
{
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(900, 560);
    // The text export is written next to the table file under the type's own file name, for
    // example a table in /d/x.xml with texto "t.txt" exports to /d/t.txt.
    caminho_ = caminhoTabelaTribunal(conexao, tipo);
    caminhoTexto_ = QFileInfo(caminho_).path() + u'/' + tipo.texto;

    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(titulo, this);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    cabecalho->setFont(fonte);
    layout->addWidget(cabecalho);

    auto* busca = new QHBoxLayout;
    busca->addWidget(new QLabel(QStringLiteral("Descrição:"), this));
    pesquisa_ = new QLineEdit(this);
    busca->addWidget(pesquisa_, 1);
    auto* botaoPesquisa = new QPushButton(QStringLiteral("Pesquisa"), this);
    busca->addWidget(botaoPesquisa);
    layout->addLayout(busca);

    grade_ = new QTableWidget(0, 2, this);
    grade_->setAccessibleName(titulo);
    grade_->setHorizontalHeaderLabels({QStringLiteral("CÓDIGO"), QStringLiteral("DESCRIÇÃO")});
    grade_->horizontalHeader()->setStretchLastSection(true);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    layout->addWidget(grade_, 1);

    orientacao_ = new QLabel(QStringLiteral("Informar: 100000101, iniciar com 1 para o Executivo\n"
                                            "200000101, iniciar com 2 para o Legislativo"),
                             this);
    // The numbering hint stays hidden until a row is inserted into the extra-budget table, and it
    // is hidden again after a save.
    orientacao_->hide();
    layout->addWidget(orientacao_);
    layout->addWidget(new QLabel(situacao, this));

    auto* botoes = new QHBoxLayout;
    auto* inserir = new QPushButton(QStringLiteral("Inserir"), this);
    salvar_ = new QPushButton(QStringLiteral("Salvar"), this);
    salvar_->setEnabled(false);
    auto* importar = new QPushButton(QStringLiteral("Importar"), this);
    gerarTxt_ = new QPushButton(QStringLiteral("Gerar TXT"), this);
    // Kept hidden; Ctrl+F10 shows or hides it.
    gerarTxt_->hide();
    auto* ajuda = new QPushButton(QStringLiteral("?"), this);
    auto* selecionar = new QPushButton(QStringLiteral("Selecionar"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    for (QPushButton* b : {inserir, salvar_, importar, gerarTxt_, ajuda})
        botoes->addWidget(b);
    botoes->addStretch();
    botoes->addWidget(selecionar);
    botoes->addWidget(voltar);
    layout->addLayout(botoes);

    // Typing in the box searches at once, which also tries to save a pending edit before the grid
    // is rebuilt.
    connect(pesquisa_, &QLineEdit::textChanged, this, &FrmPesquisaTCE::pesquisar);
    connect(pesquisa_, &QLineEdit::returnPressed, this, &FrmPesquisaTCE::pesquisar);
    connect(botaoPesquisa, &QPushButton::clicked, this, &FrmPesquisaTCE::pesquisar);
    connect(inserir, &QPushButton::clicked, this, &FrmPesquisaTCE::inserir);
    connect(salvar_, &QPushButton::clicked, this, &FrmPesquisaTCE::salvar);
    connect(importar, &QPushButton::clicked, this, &FrmPesquisaTCE::importar);
    connect(gerarTxt_, &QPushButton::clicked, this, &FrmPesquisaTCE::gerarTxt);
    connect(selecionar, &QPushButton::clicked, this, &FrmPesquisaTCE::selecionar);
    connect(voltar, &QPushButton::clicked, this, &FrmPesquisaTCE::reject);
    connect(ajuda, &QPushButton::clicked, this, [] {
        mensagem::avisa(QStringLiteral("Atulize o Arquivo XML, faça o Download do Módulo:\r\rArquivos Auxiliares "
                                       "(Tabdef)\r\rInstale o Aplicativo "),
                        QStringLiteral("ATENÇÃO"));
    });
    // Any cell change, apart from those made while signals are blocked, marks the grid as edited
    // and enables Salvar.
    connect(grade_, &QTableWidget::itemChanged, this, [this] {
        editando_ = true;
        salvar_->setEnabled(true);
    });
    // A double click picks the row unless an edit is pending, because picking then would leave the
    // edit unsaved.
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] {
        if (editando())
            mensagem::avisa(QStringLiteral("Existe um registro sendo inserido. Verifique!"));
        else
            this->selecionar();
    });

    carrega();
}

void FrmPesquisaTCE::carrega()
{
    try {
        // A table that fails to open leaves an empty table, so the grid shows no rows instead of
        // old ones.
        tabela_ = TabelaTribunal::abre(caminho_);
    } catch (const ErroTabela& e) {
        tabela_ = {};
        mensagem::erro(e.mensagem);
    }
    mostra();
}

void FrmPesquisaTCE::mostra()
{
    // Blocks itemChanged while the grid is rebuilt, so filling it does not count as an edit.
    const QSignalBlocker bloqueio(grade_);
    const std::vector<ItemTabela> itens = tabela_.filtra(pesquisa_->text());
    grade_->setRowCount(int(itens.size()));
    for (int i = 0; i < int(itens.size()); ++i) {
        grade_->setItem(i, 0, new QTableWidgetItem(itens[size_t(i)].codigo));
        grade_->setItem(i, 1, new QTableWidgetItem(itens[size_t(i)].descricao));
    }
    // A freshly shown grid has no pending edit, whatever was typed before.
    editando_ = false;
    salvar_->setEnabled(false);
    if (!itens.empty())
        grade_->setCurrentCell(0, 0);
}

void FrmPesquisaTCE::pesquisar()
{
    // A failed save keeps the grid and its edit on screen instead of discarding it with a new
    // filter.
    if (editando_ && !salvar())
        return;
    mostra();
}

void FrmPesquisaTCE::inserir()
{
    // Signals are blocked so the blank new row does not count as an edit until the user types in
    // it.
    const QSignalBlocker bloqueio(grade_);
    // New rows go at the top and are opened for typing in the code cell.
    grade_->insertRow(0);
    grade_->setItem(0, 0, new QTableWidgetItem);
    grade_->setItem(0, 1, new QTableWidgetItem);
    grade_->setCurrentCell(0, 0);
    editando_ = true;
    salvar_->setEnabled(true);
    if (tipo_.lista == tabelas::extraOrcamentaria().lista)
        orientacao_->show();
    grade_->editItem(grade_->item(0, 0));
}

bool FrmPesquisaTCE::salvar()
{
    // With nothing edited there is nothing to write, and callers carry on as if it had saved.
    if (!editando_)
        return true;
    // The rows on screen replace the rows they show; the others stay as they were.
    TabelaTribunal nova;
    QSet<QString> mostrados;
    for (const ItemTabela& i : tabela_.filtra(pesquisa_->text()))
        mostrados.insert(i.codigo + u'\x1f' + i.descricao);
    for (const ItemTabela& i : tabela_.itens()) {
        if (!mostrados.contains(i.codigo + u'\x1f' + i.descricao))
            nova.insere(i);
    }
    // Rows outside the filter come first, then the grid's rows in screen order. For example, with
    // A, B and C stored, a filter that shows A and B, B edited to B2 and D inserted, the file gets
    // C, A, B2, D.
    for (int l = 0; l < grade_->rowCount(); ++l) {
        const QString codigo = grade_->item(l, 0) ? grade_->item(l, 0)->text() : QString();
        // A row whose code is blank is left out, so clearing a code deletes that row.
        if (!codigo.trimmed().isEmpty())
            nova.insere({codigo, grade_->item(l, 1) ? grade_->item(l, 1)->text() : QString()});
    }
    try {
        nova.grava(caminho_);
    } catch (const ErroTabela&) {
        mensagem::erro(QStringLiteral("Erro ao Gravar a Informação. Tente Novamente!"));
        // The old table and the edited grid stay as they were, so the user can try again.
        return false;
    }
    tabela_ = std::move(nova);
    mensagem::informa(QStringLiteral("Dados Gravados com Sucesso!"));
    orientacao_->hide();
    // Rebuilding the grid from the new table also clears the edit flag and disables Salvar.
    mostra();
    return true;
}

std::optional<ItemTabela> FrmPesquisaTCE::selecionado() const
{
    const int l = grade_->currentRow();
    // No current row, or a blank code, means nothing was chosen; the code comes back trimmed.
    if (l < 0 || !grade_->item(l, 0) || grade_->item(l, 0)->text().trimmed().isEmpty())
        return std::nullopt;
    return ItemTabela{grade_->item(l, 0)->text().trimmed(), grade_->item(l, 1) ? grade_->item(l, 1)->text() : QString()};
}

void FrmPesquisaTCE::selecionar()
{
    if (editando_ && !salvar())
        return;
    accept();
}

void FrmPesquisaTCE::reject()
{
    editando_ = false; // the pending edit is dropped
    QDialog::reject();
}

void FrmPesquisaTCE::importar()
{
    // The import replaces the file's data, so it asks first and then reloads the table whatever
    // the importer did.
    if (!mensagem::confirma(QStringLiteral("Deseja realmente importa os dados novamente deste XML?")))
        return;
    FrmImportaXML importador(caminhoTexto_, caminho_, this);
    MostraModal(&importador);
    carrega();
}

void FrmPesquisaTCE::gerarTxt()
{
    std::vector<ItemTabela> host;
    // Only the extra-budget table adds the codes read from the database to the export.
    if (tipo_.lista == tabelas::extraOrcamentaria().lista)
        host = relacionamentos::codigosExtraDoHost(conexao_);
    try {
        gravaTexto(caminhoTexto_, itensParaTexto(tabela_, host));
    } catch (const ErroTabela& e) {
        mensagem::erro(e.mensagem);
        return;
    }
    mensagem::informa(QStringLiteral("Arquivo TXT criado com Sucesso!\rGravado na Pasta: ") + caminhoTexto_);
}

void FrmPesquisaTCE::keyPressEvent(QKeyEvent* evento)
{
    // Ctrl+F10 toggles the export button instead of being passed on.
    if (evento->key() == Qt::Key_F10 && evento->modifiers() & Qt::ControlModifier) {
        gerarTxt_->setVisible(!gerarTxt_->isVisible());
        return;
    }
    // Down arrow in the search box jumps into the grid, so a result can be reached from the
    // keyboard.
    if (evento->key() == Qt::Key_Down && pesquisa_->hasFocus()) {
        grade_->setFocus();
        return;
    }
    QDialog::keyPressEvent(evento);
}
