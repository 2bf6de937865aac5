// The generation screen's parameters (reference, send type, responsibility, folder, municipality
// and entity) over the status list, and the choice of files.

#include "geracao.h"

#include "app/arquivos.h"
#include "engine/catalogo.h"
#include "engine/formatadores.h"
#include "geracao_controles.h"
#include "opendiretorio.h"
#include "widgets/erros.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// A caption above its control (and the buttons beside it).
QWidget* comLegenda(const QString& legenda, std::initializer_list<QWidget*> controles)
{
    auto* bloco = new QWidget;
    auto* coluna = new QVBoxLayout(bloco);
    coluna->setContentsMargins(0, 0, 0, 0);
    coluna->setSpacing(2);
    coluna->addWidget(new QLabel(legenda));
    auto* linha = new QHBoxLayout;
    for (QWidget* c : controles)
        linha->addWidget(c, c == *controles.begin() ? 1 : 0);
    coluna->addLayout(linha);
    return bloco;
}

} // namespace

using namespace geracao;

// Builds the generation tab and fills the members that mudaReferencia, mostraSelecao, escolhePasta
// and pesquisaEntidade later read and write. It stacks the title, then the parameter grid, then
// the status list with the state legend beside it.
QWidget* TfrmGeraArquivoTXT::montaAbaGeracao()
{
    auto* pagina = new QWidget;
    // The title starts with empty text and gets 1.6 as its argument to negrito.
    titulo_ = negrito(QString(), 1.6);
    titulo_->setObjectName(QStringLiteral("lblTitulo"));
    titulo_->setAlignment(Qt::AlignCenter);

    // The three combos are filled from the listas sources. mudaReferencia later reads cboMesSIM_'s
    // current text and cuts it to its first two characters.
    cboMesSIM_ = lista(QStringLiteral("cboMesSIM"), listas::referencias());
    comboTipoEnvio_ = lista(QStringLiteral("ComboTipoEnvio"), listas::tiposEnvio());
    comboResponsavel_ = lista(QStringLiteral("ComboResponsavel"), listas::responsabilidades());
    checkConsolidar_ = new QCheckBox(QStringLiteral("Fazer Dados Consolidados"));
    checkConsolidar_->setObjectName(QStringLiteral("CheckConsolidar"));
    auto* consolidar = new QGroupBox(QStringLiteral("Consolidar Informações?"));
    (new QVBoxLayout(consolidar))->addWidget(checkConsolidar_);

    edCaminho_ = new QLineEdit;
    edCaminho_->setObjectName(QStringLiteral("edCaminho"));
    auto* pasta = new QToolButton;
    pasta->setObjectName(QStringLiteral("btnDiretorio"));
    pasta->setAccessibleName(QStringLiteral("Procurar o Diretório"));
    pasta->setToolTip(pasta->accessibleName());
    pasta->setIcon(pasta->style()->standardIcon(QStyle::SP_DirOpenIcon));
    // Both tool buttons run their work inside executaProtegido, the same wrapper the status list's
    // double click uses.
    connect(pasta, &QToolButton::clicked, this, [this] { executaProtegido([this] { escolhePasta(); }); });
    edMunicipio_ = new QLineEdit;
    edMunicipio_->setObjectName(QStringLiteral("edMunicipio"));
    auto* pesquisa = new QToolButton;
    pesquisa->setObjectName(QStringLiteral("btnPesquisaEntidade"));
    pesquisa->setAccessibleName(QStringLiteral("Pesquisar Entidade"));
    pesquisa->setToolTip(pesquisa->accessibleName());
    pesquisa->setIcon(pesquisa->style()->standardIcon(QStyle::SP_FileDialogContentsView));
    connect(pesquisa, &QToolButton::clicked, this, [this] { executaProtegido([this] { pesquisaEntidade(); }); });
    lblNome_ = new QLabel;
    lblNome_->setObjectName(QStringLiteral("lblNome"));
    lblNome_->setFrameShape(QFrame::StyledPanel);
    lblNome_->setWordWrap(true); // a long entity name takes two lines, not the screen's width
    edEmpresa_ = new QLineEdit;
    edEmpresa_->setObjectName(QStringLiteral("edEmpresa"));
    ckZipar_ = new QCheckBox(QStringLiteral("Zipar Arquivos Gerados?"));
    ckZipar_->setObjectName(QStringLiteral("CkZipar"));

    // parametros_ is a member, not a local, so the whole block of parameters can be reached later
    // as one widget.
    parametros_ = new QWidget;
    auto* grade = new QGridLayout(parametros_);
    grade->setContentsMargins(0, 0, 0, 0);
    // Column 0 holds reference, send type, responsibility and the consolidation box in rows 0 to
    // 3. The folder row spans columns 1 and 2 in row 0, as do the entity name in row 2 and the zip
    // box in row 3. Row 1 puts the municipality code beside the entity code.
    grade->addWidget(comLegenda(QStringLiteral("Selecione a Referência"), {cboMesSIM_}), 0, 0);
    grade->addWidget(comLegenda(QStringLiteral("Tipo de Envio"), {comboTipoEnvio_}), 1, 0);
    grade->addWidget(comLegenda(QStringLiteral("Responsabilidade pelo Envio"), {comboResponsavel_}), 2, 0);
    grade->addWidget(consolidar, 3, 0);
    grade->addWidget(comLegenda(QStringLiteral("Informe o Diretório onde será gravado os arquivos"), {edCaminho_, pasta}),
                     0, 1, 1, 2);
    grade->addWidget(comLegenda(QStringLiteral("Cód. Município"), {edMunicipio_, pesquisa}), 1, 1);
    grade->addWidget(comLegenda(QStringLiteral("Cód. Entidade"), {edEmpresa_}), 1, 2);
    grade->addWidget(comLegenda(QStringLiteral("Entidade Contábil"), {lblNome_}), 2, 1, 1, 2);
    grade->addWidget(ckZipar_, 3, 1, 1, 2);
    // Stretch 2:1:1 shares any extra width as half to column 0 and a quarter to each of the
    // others. For example, 400 extra pixels become 200, 100 and 100.
    grade->setColumnStretch(0, 2);
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(2, 1);

    lstStatus_ = new QTreeWidget;
    lstStatus_->setObjectName(QStringLiteral("lstStatus"));
    lstStatus_->setAccessibleName(QStringLiteral("Arquivos Gerados"));
    // A fixed-pitch font keeps the digits of the line counts, dates and sizes in the same places
    // from row to row.
    lstStatus_->setFont(QFont(QStringLiteral("Courier New")));
    lstStatus_->setHeaderLabels(listaStatus::titulos());
    lstStatus_->setRootIsDecorated(false);
    lstStatus_->setSelectionBehavior(QAbstractItemView::SelectRows);
    lstStatus_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The four fixed columns take the 360 pixels the elastic two leave (see listaStatus); the
    // last column keeps its rule instead of stretching.
    lstStatus_->header()->setStretchLastSection(false);
    // The fixed widths sum to 130 + 60 + 90 + 80 = 360. That is the same 360 that
    // listaStatus::larguraElastica subtracts before sharing the rest between columns 1 and 5.
    for (const auto& [coluna, largura] : {std::pair{0, 130}, {2, 60}, {3, 90}, {4, 80}})
        lstStatus_->setColumnWidth(coluna, largura);
    // With the filter installed, this form's eventFilter sees the list's events before the list
    // handles them.
    lstStatus_->installEventFilter(this);
    connect(lstStatus_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
        // The row is passed as the item's position among the top-level items. Qt returns -1 for an
        // item that is not top-level.
        executaProtegido([&] { abreArquivoGerado(lstStatus_->indexOfTopLevelItem(item)); });
    });

    auto* legenda = new QGroupBox;
    auto* itens = new QVBoxLayout(legenda);
    // One legend line for each entry of ImagensStatus, in that array's order. Each line is a 16×16
    // picture and a wrapping text that takes the rest of the width.
    for (ImagemStatus i : ImagensStatus) {
        auto* linha = new QHBoxLayout;
        auto* figura = new QLabel;
        figura->setPixmap(imagemStatus(i).pixmap(16, 16));
        linha->addWidget(figura);
        auto* texto = new QLabel(legendaStatus(i));
        texto->setWordWrap(true);
        linha->addWidget(texto, 1);
        itens->addLayout(linha);
    }
    // The stretch after the last line keeps the legend lines together at the top of the box when
    // the list is taller.
    itens->addStretch(1);
    auto* status = new QHBoxLayout;
    status->addWidget(lstStatus_, 1);
    status->addWidget(legenda);

    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(titulo_);
    layout->addWidget(parametros_);
    // Only the status row has stretch 1, so extra height goes to the list and legend while the
    // title and parameters keep their natural height.
    layout->addLayout(status, 1);
    return pagina;
}

QWidget* TfrmGeraArquivoTXT::montaAbaArquivos()
{
    paginaArquivos_ = new QWidget;
    auto* caixaGrupos = new QGroupBox(QStringLiteral("Grupo de Documentos"));
    auto* gradeGrupos = new QGridLayout(caixaGrupos);
    const QStringList& grupos = catalogo::grupos();
    for (int i = 0; i < grupos.size(); ++i) {
        // The group name is copied so that each lambda keeps its own value after the loop moves
        // on.
        const QString grupo = grupos[i];
        auto* caixa = new QCheckBox(catalogo::legendaGrupo(grupo));
        caixa->setObjectName(QStringLiteral("Check") + grupo);
        connect(caixa, &QCheckBox::clicked, this, [this, grupo](bool marcado) {
            geracao_->selecao().marcaGrupo(grupo, marcado);
            mostraSelecao();
        });
        // grupos_ is appended in the same order as catalogo::grupos(), and mostraSelecao pairs
        // grupos_[i] with grupos[i] by that index.
        grupos_ << caixa;
        gradeGrupos->addWidget(caixa, i / 2, i % 2);
    }
    marcarTodos_ = new QCheckBox(QStringLiteral("Marcar Todos"));
    marcarTodos_->setObjectName(QStringLiteral("CheckTOD"));
    connect(marcarTodos_, &QCheckBox::clicked, this, [this](bool marcado) {
        geracao_->selecao().marcaTodos(marcado);
        mostraSelecao();
    });
    gradeGrupos->addWidget(marcarTodos_, 0, 2);

    auto* marcarLista = new QCheckBox(QStringLiteral("Marcar/Desmarcar Todos."));
    marcarLista->setObjectName(QStringLiteral("CheckMarcarLista"));
    // The checkbox's own checked state is not passed on. What changes is left to
    // aplicaRegraChecklist, and mostraSelecao then shows the result.
    connect(marcarLista, &QCheckBox::clicked, this, [this] {
        geracao_->selecao().aplicaRegraChecklist();
        mostraSelecao();
    });
    checklist_ = new QListWidget;
    checklist_->setObjectName(QStringLiteral("ListaArquivos"));
    checklist_->setAccessibleName(QStringLiteral("Escolha os Arquivos a serem gerados"));
    checklist_->setSpacing(2); // a long list is read line by line: room between the lines
    for (const QString& entrada : geracao_->selecao().entradas()) {
        auto* item = new QListWidgetItem(entrada, checklist_);
        // The items get their check boxes here, before itemChanged is connected below, so these
        // initial unchecked states never reach marcaEntrada.
        item->setCheckState(Qt::Unchecked);
    }
    connect(checklist_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
        // The entry is identified to the selection by its visible text alone.
        geracao_->selecao().marcaEntrada(item->text(), item->checkState() == Qt::Checked);
    });
    auto* caixaLista = new QGroupBox(QStringLiteral("Escolha os Arquivos a serem gerados. (Opcional)"));
    auto* colunaLista = new QVBoxLayout(caixaLista);
    colunaLista->addWidget(marcarLista);
    auto* aviso = new QLabel(QStringLiteral("  Mesmo marcando todos os Arquivos o sistema só irá gerar os que forem "
                                            "referentes ao Tipo escolhido."));
    aviso->setWordWrap(true);
    colunaLista->addWidget(aviso);
    colunaLista->addWidget(checklist_, 1);

    auto* layout = new QHBoxLayout(paginaArquivos_);
    layout->addWidget(caixaGrupos, 0, Qt::AlignTop);
    layout->addWidget(caixaLista, 1);
    return paginaArquivos_;
}

// ---- Choice of files ------------------------------------------------------------------------

void TfrmGeraArquivoTXT::mudaReferencia()
{
    // currentIndex is -1 when the combo is empty or has nothing chosen. Returning keeps an empty
    // reference from reaching the selection.
    if (cboMesSIM_->currentIndex() < 0)
        return;
    // Only the first two characters of the shown text are passed. For example, a text starting
    // with "03" passes "03".
    geracao_->selecao().mudaReferencia(cboMesSIM_->currentText().left(2));
    mostraSelecao();
}

void TfrmGeraArquivoTXT::mostraSelecao()
{
    const SelecaoArquivos& s = geracao_->selecao();
    const QStringList& grupos = catalogo::grupos();
    for (int i = 0; i < grupos.size(); ++i) {
        // setChecked does not emit QCheckBox::clicked, so the group lambdas are not re-entered
        // from here.
        grupos_[i]->setChecked(s.grupoMarcado(grupos[i]));
        grupos_[i]->setEnabled(s.grupoHabilitado(grupos[i]));
    }
    marcarTodos_->setChecked(s.todosMarcado());
    // setCheckState and setFlags emit itemChanged. Without the blocker, each update would call
    // marcaEntrada back and write the displayed state into the selection while it is being read.
    const QSignalBlocker bloqueio(checklist_);
    for (int i = 0; i < checklist_->count(); ++i) {
        QListWidgetItem* item = checklist_->item(i);
        item->setCheckState(s.entradaMarcada(item->text()) ? Qt::Checked : Qt::Unchecked);
        const Qt::ItemFlags marcavel = Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // A disabled entry keeps only ItemIsUserCheckable. Without ItemIsEnabled it is greyed out
        // and cannot be clicked, and without ItemIsSelectable it cannot be selected.
        item->setFlags(s.entradaHabilitada(item->text()) ? marcavel : Qt::ItemIsUserCheckable);
    }
}

// ---- Parameters -----------------------------------------------------------------------------

void TfrmGeraArquivoTXT::escolhePasta()
{
    // Opens the folder picker and accepts only a non-empty folder that exists. Otherwise the edit
    // field keeps its old text.
    TfrmOpenDiretorio picker(this);
    // The picker opens at the current folder only when the field's native form names an existing
    // directory; otherwise it opens where it would by itself.
    if (const QString atual = arquivos::caminhoNativo(edCaminho_->text()); !atual.isEmpty() && QDir(atual).exists())
        picker.mostraPasta(atual);
    // The dialog's result code is not read. Only the returned folder, and whether it exists,
    // decide the outcome.
    picker.exec();
    const QString escolhida = picker.DiretorioSelecionado();
    if (!escolhida.isEmpty() && QDir(arquivos::caminhoNativo(escolhida)).exists())
        edCaminho_->setText(escolhida);
}

void TfrmGeraArquivoTXT::pesquisaEntidade()
{
    // pesquisa_ returns an empty optional when no entity comes back, and then all three fields
    // keep their values.
    if (const std::optional<EntidadePesquisada> e = pesquisa_(this)) {
        edMunicipio_->setText(TCE_Codigo(3, e->codmuntce));
        // The name label shows "<empresa> - <nome>", for example "12 - Câmara".
        lblNome_->setText(e->empresa + QStringLiteral(" - ") + e->nome);
        edEmpresa_->setText(e->empresa);
    }
    // Focus goes to the municipality code whether or not an entity was chosen.
    edMunicipio_->setFocus();
}
