/*
 * Builds the window that every register shares and runs its browse and edit cycle against the
 * register's Cadastro. The constructor lays out the tabs and bars. Each button slot calls
 * Cadastro, refreshes the list and the record, and then switches mode through entraEdicao or
 * saiEdicao; these set editando_ and re-enable or close every control by its "tag". ok() first
 * reads the controls, then checks each lookup field and posts the values, and only then saves. An
 * application-wide event filter, installed last, checks lookup fields as they lose focus and turns
 * Enter and the arrows into moves between fields.
 */
#include "janelaregistro.h"

#include "erros.h"
#include "mensageiro.h"
#include "modeloresultado.h"
#include "modoedicao.h"
#include "programa.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFocusEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Every button of the window is made here. autoDefault is off so that Enter, which the event
// filter turns into a move to the next field, never presses a dialog button. The "tag" property is
// what HabilitaEdicao and DesabilitaEdicao read for the button; it is 0 when no tag is given.
QPushButton* botao(const QString& legenda, QWidget* pai, int tag = 0)
{
    auto* b = new QPushButton(legenda, pai);
    b->setAutoDefault(false);
    b->setProperty("tag", tag);
    return b;
}

// Controls where Enter and the arrows move between fields.
bool ehCampo(const QObject* o)
{
    // Buttons and the list are not here, so they keep Enter and the arrows for themselves.
    return qobject_cast<const QLineEdit*>(o) || qobject_cast<const QComboBox*>(o)
           || qobject_cast<const QAbstractSpinBox*>(o) || qobject_cast<const QCheckBox*>(o);
}

} // namespace

// Interactive mode lets the user drag the columns. The strict ">" keeps the first of equal widths:
// with widths 40, 220, 220 and 90, column 1 stretches. A list with no columns leaves maior at -1,
// and nothing stretches.
void ajustaColunas(QTableView& lista)
{
    QHeaderView* cabecalho = lista.horizontalHeader();
    cabecalho->setStretchLastSection(false);
    cabecalho->setSectionResizeMode(QHeaderView::Interactive);
    lista.resizeColumnsToContents();
    int maior = -1;
    for (int c = 0; c < cabecalho->count(); ++c)
        if (maior < 0 || cabecalho->sectionSize(c) > cabecalho->sectionSize(maior))
            maior = c;
    if (maior >= 0)
        cabecalho->setSectionResizeMode(maior, QHeaderView::Stretch);
}

JanelaRegistro::JanelaRegistro(Cadastro& cadastro, const DefinicaoJanela& definicao, QWidget* pai)
    : QDialog(pai), cadastro_(cadastro), topicoAjuda_(definicao.topicoAjuda),
      confirmaExclusao_(definicao.confirmaExclusao), editaAposRecusa_(definicao.editaAposRecusa),
      barraSuperior_(new QWidget(this)),
      abas_(new QTabWidget(this)), paginaCadastro_(new QWidget),
      modeloLista_(new ModeloResultado(definicao.titulosLista, this))
{
    setWindowTitle(definicao.titulo);
    resize(780, 560);

    // The bar ends in a stretch, so adicionaBotao inserts each button before it and the buttons
    // pack to the left.
    auto* superior = new QHBoxLayout(barraSuperior_);
    superior->setContentsMargins(0, 0, 0, 0);
    superior->addStretch();

    // " Visualizar ": search bar, list, counter
    auto* visualizar = new QWidget;
    auto* opcoes = new QGroupBox(visualizar);
    // For a group with a direct radio child, this tag makes the group enabled while browsing and
    // disabled while editing (GrupoRadio in modoedicao).
    opcoes->setProperty("tag", modo::TagEdicao);
    auto* porDescricao = new QRadioButton(QStringLiteral("&Descrição"), opcoes);
    porCodigo_ = new QRadioButton(QStringLiteral("&Código"), opcoes);
    porDescricao->setChecked(true);
    auto* layoutOpcoes = new QHBoxLayout(opcoes);
    layoutOpcoes->addWidget(porDescricao);
    layoutOpcoes->addWidget(porCodigo_);
    textoPesquisa_ = new QLineEdit(visualizar);
    textoPesquisa_->setAccessibleName(QStringLiteral("Pesquisar"));
    // a browsing field: open only while browsing
    textoPesquisa_->setProperty("dados", true);
    // With "dados" set, the box is typed Edicao; with TagEdicao, paraEdicao closes it and
    // paraConsulta opens it.
    textoPesquisa_->setProperty("tag", modo::TagEdicao);
    auto* pesquisa = botao(QStringLiteral("Pesquisar"), visualizar);
    connect(pesquisa, &QPushButton::clicked, this, &JanelaRegistro::pesquisar);

    grade_ = new QTableView(visualizar);
    grade_->setModel(modeloLista_);
    grade_->setAccessibleName(QStringLiteral("Registros"));
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    grade_->setWordWrap(false);
    // define() resets the model, so the columns are sized again on every reload.
    connect(modeloLista_, &QAbstractItemModel::modelReset, this, [this] { ajustaColunas(*grade_); });
    connect(grade_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { abreLinha(i.row()); });
    contador_ = new QLabel(visualizar);

    auto* barraPesquisa = new QHBoxLayout;
    barraPesquisa->addWidget(opcoes);
    barraPesquisa->addWidget(textoPesquisa_, 1);
    barraPesquisa->addWidget(pesquisa);
    auto* layoutVisualizar = new QVBoxLayout(visualizar);
    layoutVisualizar->addLayout(barraPesquisa);
    layoutVisualizar->addWidget(grade_, 1);
    layoutVisualizar->addWidget(contador_);

    // The " Cadastro " tab is added first, so it is the page shown when the window opens.
    abas_->addTab(paginaCadastro_, QStringLiteral(" Cadastro "));
    abas_->addTab(visualizar, QStringLiteral(" Visualizar "));

    // bottom bar
    ok_ = botao(QStringLiteral("&Ok"), this, modo::TagEdicao);
    cancelar_ = botao(QStringLiteral("&Cancelar"), this, modo::TagEdicao);
    ajuda_ = botao(QStringLiteral("Ajuda"), this);
    ajuda_->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    ajuda_->setToolTip(janela::DicaAjuda);
    fechar_ = botao(definicao.legendaFechar, this);
    connect(ok_, &QPushButton::clicked, this, &JanelaRegistro::ok);
    connect(cancelar_, &QPushButton::clicked, this, &JanelaRegistro::cancelar);
    connect(ajuda_, &QPushButton::clicked, this, [this] {
        // The folder is read when the button is clicked, not when the window is built.
        AbreAjuda(topicoAjuda_, cadastro_.conexao().host().ambiente().pastaPrograma);
    });
    // Closing goes through reject(), which refuses while a record is being edited.
    connect(fechar_, &QPushButton::clicked, this, &JanelaRegistro::reject);
    auto* inferior = new QHBoxLayout;
    inferior->addWidget(ajuda_);
    inferior->addStretch();
    inferior->addWidget(ok_);
    inferior->addWidget(cancelar_);
    inferior->addWidget(fechar_);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(barraSuperior_);
    layout->addWidget(abas_, 1);
    layout->addLayout(inferior);

    // The filter sees events for every widget of the application, not just this dialog's. That is
    // why eventFilter checks window() before acting on keys.
    qApp->installEventFilter(this);
}

// The static_cast relies on the bar's layout being the QHBoxLayout set in the constructor; count()
// - 1 is the slot just before its trailing stretch.
QPushButton* JanelaRegistro::adicionaBotao(const QString& legenda, std::function<void()> acao)
{
    auto* b = botao(legenda, barraSuperior_);
    connect(b, &QPushButton::clicked, this, std::move(acao));
    auto* layout = static_cast<QHBoxLayout*>(barraSuperior_->layout());
    layout->insertWidget(layout->count() - 1, b);
    return b;
}

// Must run after the register has built its controls: saiEdicao closes only the controls that
// exist at that moment.
void JanelaRegistro::mostraTudo()
{
    atualizaLista();
    mostraRegistro();
    saiEdicao();
}

void JanelaRegistro::mostraRegistro()
{
    campos_.mostra(cadastro_.registro());
}

void JanelaRegistro::atualizaLista()
{
    modeloLista_->define(cadastro_.lista());
    // The count comes from the register's list, e.g. ".: 12 Registros encontrados.".
    contador_->setText(QStringLiteral(".: %1 Registros encontrados.").arg(cadastro_.lista().tamanho()));
}

void JanelaRegistro::inserir()
{
    // Cadastro now holds a new, unsaved record; it is shown empty before edit mode opens.
    cadastro_.insere();
    mostraRegistro();
    entraEdicao();
}

void JanelaRegistro::alterar()
{
    // With no record loaded, nothing happens.
    if (cadastro_.carregado())
        entraEdicao();
}

void JanelaRegistro::excluir()
{
    if (!cadastro_.carregado())
        return;
    // An empty question skips the confirmation; answering no (also the default on Enter) stops the
    // deletion.
    if (!confirmaExclusao_.isEmpty() && !mensagem::confirma(confirmaExclusao_))
        return;
    // The deletion is saved straight away through grava(), without reading the fields as ok()
    // does.
    cadastro_.exclui();
    grava();
}

void JanelaRegistro::ok()
{
    // Outside edit mode, only the save runs.
    if (editando_) {
        Registro valores;
        // le() answers a control whose value could not be read; the user is told the date is
        // invalid and the focus goes back to that control.
        if (QWidget* invalido = campos_.le(valores)) {
            mensagem::informa(janela::DataInvalida);
            foca(invalido);
            return;
        }
        // a code typed and never left is looked up too: nothing unknown is saved
        for (const CamposRegistro::Consulta& c : campos_.consultas())
            if (!confereConsulta(c))
                return;
        // Cadastro's own check can refuse a value; the message names it, and the focus goes to the
        // control of the refused column.
        if (const std::optional<CampoRecusado> recusa = cadastro_.posta(valores)) {
            mensagem::avisa(recusa->mensagem);
            foca(campos_.controle(recusa->coluna));
            return;
        }
    }
    grava();
}

void JanelaRegistro::cancelar()
{
    cadastro_.cancela();
    mostraRegistro();
    saiEdicao();
}

void JanelaRegistro::grava()
{
    // Only fb::Erro is caught here. Any other exception leaves grava() before the list and the
    // record are refreshed.
    bool recusada = false;
    try {
        cadastro_.grava();
    } catch (const fb::Erro& e) {
        mostraRecusa(e);
        recusada = true;
    }
    // The list and the record are refreshed whether the save succeeded or was refused.
    atualizaLista();
    mostraRegistro();
    // the refused values stay on screen, still being edited, for the user to correct
    if (recusada && editaAposRecusa_ && editando_ && cadastro_.pendente()) {
        foca(focoEdicao_);
        return;
    }
    saiEdicao();
}

// The leading "::" reaches the free function from erros.h, which this member's name hides.
void JanelaRegistro::mostraRecusa(const fb::Erro& erro)
{
    ::mostraRecusa(cadastro_.conexao(), erro);
}

void JanelaRegistro::pesquisar()
{
    // An empty answer means the search ran; otherwise the answer is a message, and the search box
    // gets the focus back.
    const QString recusa = cadastro_.pesquisa(
        {porCodigo_->isChecked() ? Pesquisa::Por::Codigo : Pesquisa::Por::Descricao, textoPesquisa_->text()});
    if (!recusa.isEmpty()) {
        mensagem::avisa(recusa);
        textoPesquisa_->setFocus();
        return;
    }
    atualizaLista();
}

void JanelaRegistro::abreLinha(int linha)
{
    // A row outside the list (negative, or at or past tamanho()) is ignored.
    if (linha < 0 || size_t(linha) >= cadastro_.lista().tamanho())
        return;
    // The row's key loads the full record, which is then shown on the " Cadastro " page.
    cadastro_.carrega(cadastro_.chaveDaLinha(size_t(linha)));
    mostraRegistro();
    abas_->setCurrentWidget(paginaCadastro_);
}

void JanelaRegistro::entraEdicao()
{
    // Edit mode is set before the controls open, so the focus-out checks in eventFilter apply from
    // the first field on.
    editando_ = true;
    HabilitaEdicao(this);
    foca(focoEdicao_);
}

void JanelaRegistro::saiEdicao()
{
    // Clearing editando_ stops the lookup checks on focus-out and lets reject() close the window
    // again.
    editando_ = false;
    DesabilitaEdicao(this);
}

bool JanelaRegistro::confereConsulta(const CamposRegistro::Consulta& c)
{
    // The result of le() is ignored here: a field that cannot be read does not stop the lookup,
    // which works on whatever values were read.
    Registro valores;
    campos_.le(valores);
    if (campos_.procura(c, valores))
        return true;
    // A lookup can supply its own handling of a missing value, which replaces the standard message
    // and focus.
    if (c.naoEncontrada) {
        c.naoEncontrada();
        return false;
    }
    mensagem::avisa(c.naoEncontrado);
    QWidget* campo = campos_.controle(c.coluna);
    foca(campo);
    // The text is selected so that typing replaces the unknown code.
    if (auto* texto = qobject_cast<QLineEdit*>(campo))
        texto->selectAll();
    return false;
}

void JanelaRegistro::foca(QWidget* campo)
{
    // The field may sit on the " Cadastro " page while " Visualizar " is showing, so the tab
    // switches first; a null field only switches the tab.
    abas_->setCurrentWidget(paginaCadastro_);
    if (campo)
        campo->setFocus(Qt::OtherFocusReason);
}

bool JanelaRegistro::eventFilter(QObject* objeto, QEvent* evento)
{
    // This branch never consumes the event; it only runs the lookup check while editing.
    if (evento->type() == QEvent::FocusOut && editando_) {
        const auto* campo = qobject_cast<const QWidget*>(objeto);
        const CamposRegistro::Consulta* c = campo ? campos_.consultaDe(campo) : nullptr;
        // switching windows (a message box, a picker) is not leaving the field, and a button of
        // the window ("&Ok" looks every field up, "&Cancelar" drops them) decides for itself
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        // The widget that holds the focus now is taken as where the focus went.
        QWidget* destino = QApplication::focusWidget();
        const bool botao = qobject_cast<QAbstractButton*>(destino) && destino->window() == this;
        if (c && motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && !botao)
            confereConsulta(*c);
        return QDialog::eventFilter(objeto, evento);
    }
    // Enter in the search box runs the search
    if (objeto == textoPesquisa_ && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            pesquisar();
            return true;
        }
    }
    // Only key presses on fields of this window go further, so message boxes and other windows
    // keep their keys.
    if (evento->type() != QEvent::KeyPress || !ehCampo(objeto)
        || static_cast<QWidget*>(objeto)->window() != this)
        return QDialog::eventFilter(objeto, evento);
    const auto* tecla = static_cast<QKeyEvent*>(evento);
    // Any modifier other than the keypad one leaves the key alone, e.g. Shift+Enter or Ctrl+Down.
    if (tecla->modifiers() & ~Qt::KeypadModifier)
        return false;
    switch (tecla->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
        // The key is consumed, so the dialog never sees Enter.
        focusNextPrevChild(true);
        return true;
    case Qt::Key_Up:
        focusNextPrevChild(false);
        return true;
    default:
        return false;
    }
}

void JanelaRegistro::reject()
{
    // While editing, Escape and the title bar's close are ignored; only "&Ok" or "&Cancelar" leave
    // edit mode.
    if (!editando_)
        QDialog::reject();
}
