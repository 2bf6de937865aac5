// The generation screen: its parts laid out, opened and closed, the run started, followed and ended,
// and the status list. The parameters and the choice of files are in geracao_parametros.cpp, the
// error tab and the printed reports in geracao_erros.cpp.

#include "geracao.h"

#include "aguarde.h"
#include "app/arquivos.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "checks/verificacoes.h"
#include "geracao_controles.h"
#include "widgets/erros.h"
#include "widgets/janelaprincipal.h"
#include "widgets/mensageiro.h"
#include "widgets/programa.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QShortcut>
#include <QTabWidget>
#include <QTableView>
#include <QThread>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// Shown by abreArquivoGerado when the editor path read in abreTela is empty or does not name a
// file.
const QString SemEditor = QStringLiteral(
    "Aplicativo para abrir o Arquivo ainda não foi definido.\r\r"
    "Obs.: Para Defini-lo entre no menu \"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\".");
// Asked by closeEvent during a run. Only a yes cancels the run and schedules the close.
const QString PerguntaFechar = QStringLiteral(
    "Há uma Geração de Arquivos em andamento.\r\n"
    "Deseja cancelá-la e fechar? O arquivo que está sendo gravado será descartado.");
// Put on the file label by cancela. arquivoAtual leaves the label alone while cancelando_ is set,
// so this text stays until the run ends.
const QString Cancelando =
    QStringLiteral("Cancelando... a geração para no próximo registro e descarta o arquivo em curso.");

// Warning and error map across. Information and question both fall back to the messenger's
// information icon.
Mensageiro::Icone iconeMensageiro(Icone icone)
{
    switch (icone) {
    case Icone::Advertencia: return Mensageiro::Icone::Aviso;
    case Icone::Erro: return Mensageiro::Icone::Erro;
    case Icone::Informacao:
    case Icone::Pergunta: break;
    }
    return Mensageiro::Icone::Informacao;
}

// The button is created without a parent and is reparented once its layout is installed on the
// screen.
QPushButton* botao(const QString& nome, const QString& texto, QStyle::StandardPixmap icone)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(nome);
    b->setIcon(b->style()->standardIcon(icone));
    return b;
}

} // namespace

using namespace geracao;

// ponte_ is declared before geracao_ in the header, so it is built first and can be handed to the
// engine by reference. modeloErros_ and abas_ are created here because montaAbaErros and the tab
// calls below use them.
TfrmGeraArquivoTXT::TfrmGeraArquivoTXT(Conexao& conexao, const Geradores& geradores, QWidget* pai)
    : QWidget(pai), conexao_(conexao), ponte_(*this, *this),
      geracao_(std::make_unique<Geracao>(conexao, geradores, ponte_)),
      pesquisa_([this](QWidget* pai) { return pesquisaEmpresa(conexao_, pai); }), modeloErros_(new ModeloErros(this)), abas_(new QTabWidget)
{
    setWindowTitle(QStringLiteral("Gera Arquivo TXT"));
    setWindowIcon(style()->standardIcon(QStyle::SP_DriveFDIcon));
    geracao_->confereCom(verificacoes::daGeracao);

    // Tabs are added in the order of the Aba enum, and AbaGeracao through AbaSql are used as their
    // indices everywhere.
    abas_->addTab(montaAbaGeracao(), QStringLiteral("Geração de Arquivos"));
    abas_->addTab(montaAbaArquivos(), QStringLiteral("Escolha os Arquivos"));
    abas_->addTab(montaAbaErros(), QStringLiteral("Log de Erros"));
    sql_ = new QPlainTextEdit;
    sql_->setObjectName(QStringLiteral("MemoSQL"));
    sql_->setAccessibleName(QStringLiteral("SQL do Arquivo"));
    sql_->setReadOnly(true);
    sql_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    sql_->setFont(QFont(QStringLiteral("Courier New")));
    abas_->addTab(sql_, QStringLiteral("SQL do Arquivo"));
    // Ctrl+F10 toggles the hidden SQL tab. The WidgetWithChildren context confines the shortcut to
    // this screen and its children.
    auto* atalhoSql = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F10), this);
    atalhoSql->setContext(Qt::WidgetWithChildrenShortcut);
    connect(atalhoSql, &QShortcut::activated, this, &TfrmGeraArquivoTXT::alternaSql);

    rotuloArquivo_ = new QLabel;
    rotuloArquivo_->setObjectName(QStringLiteral("lblStatus"));
    barraParcial_ = new QProgressBar;
    barraParcial_->setObjectName(QStringLiteral("ProgressoParcial"));
    barraParcial_->setFormat(QStringLiteral("%v de %m")); // records of the file being written
    barraTotal_ = new QProgressBar;
    barraTotal_->setObjectName(QStringLiteral("ProgressoTotal"));
    // The "..." placeholder stays until the run reports its first error count.
    rotuloErros_ = negrito(QStringLiteral("..."));
    rotuloErros_->setObjectName(QStringLiteral("lblQtdeErros"));
    gerar_ = botao(QStringLiteral("btnGerar"), QStringLiteral("Gerar Arquivos"), QStyle::SP_MediaPlay);
    cancelar_ = botao(QStringLiteral("btnCancelar"), QStringLiteral("Cancelar"), QStyle::SP_MediaStop);
    etiqueta_ = botao(QStringLiteral("btnEtiqueta"), QStringLiteral("Imp. Etiqueta"), QStyle::SP_FileIcon);
    oficio_ = botao(QStringLiteral("btnOficio"), QStringLiteral("Imprimir Oficio"), QStyle::SP_FileDialogDetailedView);
    erros_ = botao(QStringLiteral("btnErros"), QStringLiteral("Imprimir Erros"), QStyle::SP_MessageBoxWarning);
    // Each action button does its work inside executaProtegido, so an exception raised by the work
    // is handled there rather than leaving the slot. Cancelar is connected directly.
    connect(gerar_, &QPushButton::clicked, this, [this] { executaProtegido([this] { geraArquivos(); }); });
    connect(cancelar_, &QPushButton::clicked, this, &TfrmGeraArquivoTXT::cancela);
    connect(etiqueta_, &QPushButton::clicked, this, [this] { executaProtegido([this] { imprimeEtiqueta(); }); });
    connect(oficio_, &QPushButton::clicked, this, [this] { executaProtegido([this] { imprimeOficio(); }); });
    connect(erros_, &QPushButton::clicked, this, [this] { executaProtegido([this] { imprimeErros(); }); });

    auto* progresso = new QGridLayout;
    progresso->addWidget(rotuloArquivo_, 0, 0, 1, 2);
    progresso->addWidget(barraParcial_, 1, 0, 1, 2);
    progresso->addWidget(barraTotal_, 2, 0, 1, 2);
    auto* contador = new QHBoxLayout;
    contador->addWidget(negrito(QStringLiteral("Quant. de Erros:")));
    contador->addWidget(rotuloErros_, 1);
    progresso->addLayout(contador, 3, 0);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch(1);
    for (QPushButton* b : {gerar_, cancelar_, etiqueta_, oficio_, erros_}) {
        // "Imprimir Erros" comes and goes: its place stays, and the other buttons with it
        QSizePolicy politica = b->sizePolicy();
        politica.setRetainSizeWhenHidden(true);
        b->setSizePolicy(politica);
        botoes->addWidget(b);
    }
    progresso->addLayout(botoes, 3, 1);

    // The tabs take all the spare height, and the progress block keeps its natural size below
    // them.
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(abas_, 1);
    layout->addLayout(progresso);

    // abreTela fills controls that the montaAba calls create, so it must come after them.
    abreTela();
}

TfrmGeraArquivoTXT::~TfrmGeraArquivoTXT()
{
    if (trabalhador_) {
        // Leaving during a run: the run stops after the file being written, and nobody answers
        // its messages any more.
        ponte_.encerra();
        // Asks the engine to stop before the destructor waits for the thread to finish.
        geracao_->cancela();
        // The main thread blocks here, so the terminaExecucao call the worker queued cannot run
        // before the object is destroyed.
        trabalhador_->wait();
        delete trabalhador_;
    }
}

// ---- Opening and closing --------------------------------------------------------------------

void TfrmGeraArquivoTXT::abreTela()
{
    // Each opening starts with the error and SQL tabs hidden, and with the print buttons off until
    // a run completes.
    abas_->setTabVisible(AbaErros, false);
    abas_->setTabVisible(AbaSql, false);
    etiqueta_->setEnabled(false);
    oficio_->setEnabled(false);
    erros_->setVisible(false);
    abas_->setCurrentIndex(AbaGeracao);

    // The saved combo values are indices. For an index outside the items, QComboBox leaves
    // currentIndex at -1, which the check further down relies on.
    const ParametrosPrograma programa(conexao_.host().CaminhoSistema(QStringLiteral("D")));
    const ParametrosGeracao p = programa.leGeracao();
    blocoNotas_ = programa.blocoNotas();
    cboMesSIM_->setCurrentIndex(p.referencia);
    comboTipoEnvio_->setCurrentIndex(p.tipoEnvio);
    comboResponsavel_->setCurrentIndex(p.responsavelEnvio);
    checkConsolidar_->setChecked(p.consolidar);
    edCaminho_->setText(p.caminho);
    edMunicipio_->setText(p.unidade);
    edEmpresa_->setText(p.empresa);
    lblNome_->setText(p.nomeEmpresa);

    titulo_->setText(QStringLiteral("TCM - CE  [ S I M  -  ") + geracao_->exercicio() + QStringLiteral(" ]"));
    geracao_->apagaArquivosTrabalho();

    SelecaoArquivos& selecao = geracao_->selecao();
    // The second argument is the saved "TOD" entry, or true when the saved groups have none.
    selecao.restauraGrupos(p.grupos, p.grupos.value(QStringLiteral("TOD"), true));
    // Skipped when the saved reference fell outside the combo. Otherwise the first two characters
    // of the item text are passed on.
    if (cboMesSIM_->currentIndex() >= 0)
        selecao.mudaReferencia(cboMesSIM_->currentText().left(2));
    selecao.aplicaRegraChecklist();
    mostraSelecao();
    // Connected only after the saved index is set, so restoring it does not call mudaReferencia.
    // Calling abreTela a second time would connect the slot twice.
    connect(cboMesSIM_, &QComboBox::currentIndexChanged, this, &TfrmGeraArquivoTXT::mudaReferencia);
}

void TfrmGeraArquivoTXT::closeEvent(QCloseEvent* evento)
{
    if (emExecucao()) {
        // Closing cancels the run: the user says so first (unless the session is ending). The
        // screen closes when the run has stopped.
        if (!fecharAoTerminar_
            && (encerramentoPedido() || Mensageiro::atual().confirma(TituloAtencao, PerguntaFechar))) {
            // fecharAoTerminar_ makes further close attempts during the same run do nothing, and
            // it tells terminaExecucao to close the screen.
            fecharAoTerminar_ = true;
            setProperty(FechamentoPendente, true);
            cancela();
        }
        // During a run the close event is always refused. The actual close comes later, from
        // terminaExecucao.
        evento->ignore();
        return;
    }
    // Parameters are saved only on a real close. A failure while saving is reported but does not
    // stop the close.
    executaProtegido([this] { SalvaParametros(); });
    QWidget::closeEvent(evento);
}

PedidoGeracao TfrmGeraArquivoTXT::pedido() const
{
    // A snapshot of the controls. geraArquivos copies it into the worker, so the thread reads
    // values and never reads widgets.
    PedidoGeracao p;
    p.referencia = cboMesSIM_->currentIndex();
    p.responsabilidade = comboResponsavel_->currentIndex();
    p.tipoEnvio = comboTipoEnvio_->currentIndex();
    p.consolidar = checkConsolidar_->isChecked();
    p.zipar = ckZipar_->isChecked();
    p.caminho = edCaminho_->text();
    p.municipio = edMunicipio_->text();
    p.empresa = edEmpresa_->text();
    p.nomeEmpresa = lblNome_->text();
    return p;
}

void TfrmGeraArquivoTXT::SalvaParametros()
{
    geracao_->SalvaParametros(pedido());
}

// ---- The run --------------------------------------------------------------------------------

void TfrmGeraArquivoTXT::geraArquivos()
{
    // A second start while a run is under way is ignored.
    if (emExecucao())
        return;
    abas_->setCurrentIndex(AbaGeracao);
    abas_->setTabVisible(AbaErros, false);
    rotuloErros_->setText(QStringLiteral("..."));
    rotuloArquivo_->clear();
    barraParcial_->setValue(0);
    barraTotal_->setValue(0);
    lstStatus_->clear();
    sql_->clear();
    // The status list, SQL view and error log are reset, so each shows only the run under way.
    log_.limpa();
    cancelando_ = false;
    gerar_->setEnabled(false);
    etiqueta_->setEnabled(false);
    oficio_->setEnabled(false);
    erros_->setVisible(false);
    erros_->setEnabled(false);
    bloqueiaDuranteExecucao(true);

    // From here to the end of the run only the worker uses the shared connection.
    trabalhador_ = QThread::create([this, p = pedido()] {
        // executa runs on the worker thread. Its result is copied into a lambda queued to this
        // object, so terminaExecucao runs on the interface thread.
        const ResultadoGeracao r = geracao_->executa(p);
        QMetaObject::invokeMethod(this, [this, r] { terminaExecucao(r); }, Qt::QueuedConnection);
    });
    trabalhador_->setObjectName(QStringLiteral("Geracao"));
    trabalhador_->start();
}

void TfrmGeraArquivoTXT::cancela()
{
    if (!emExecucao())
        return;
    // Heard at once: the run stops before the next record and discards the file under way.
    cancelando_ = true;
    geracao_->cancela();
    // The button stays disabled until terminaExecucao, so the cancel is requested only once per
    // run.
    cancelar_->setEnabled(false);
    rotuloArquivo_->setText(Cancelando);
}

void TfrmGeraArquivoTXT::bloqueiaDuranteExecucao(bool bloqueia)
{
    // The run reads the parameters and the choice of files as they were when it started, and the
    // other screens would share its connection.
    parametros_->setEnabled(!bloqueia);
    paginaArquivos_->setEnabled(!bloqueia);
    // When no main window is found, only the screen's own controls are locked.
    if (JanelaPrincipal* principal = janelaPrincipalDe(this))
        principal->habilitaNavegacao(!bloqueia);
}

void TfrmGeraArquivoTXT::terminaExecucao(const ResultadoGeracao& resultado)
{
    // The worker queues its result as its last step, so wait returns promptly. The pointer is
    // cleared before anything else so that emExecucao reads false from here on.
    trabalhador_->wait();
    delete trabalhador_;
    trabalhador_ = nullptr;
    ponte_.descarrega();
    if (aguarde_)
        aguarde_->hide();
    // the record bar belongs to the file being written: with the run over it is empty (the last
    // file's count would read as the run's)
    barraParcial_->setRange(0, 1);
    // With range 0 to 1 and reset, the bar shows empty instead of the last file's "x de y".
    barraParcial_->reset();
    barraParcial_->setFormat(QStringLiteral("%v de %m"));
    if (cancelando_)
        rotuloArquivo_->clear();
    cancelando_ = false;

    // While the session ends, no error is shown. Otherwise a database error takes precedence over
    // the general failure text.
    if (encerramentoPedido())
        ; // the program is ending: no box waits for an answer
    else if (resultado.erroBanco)
        mostraErro(*resultado.erroBanco);
    else if (resultado.desfecho == Desfecho::Falhou)
        mostraErro(std::runtime_error(resultado.erro.toStdString()));

    // Only these three outcomes enable the label and letter buttons. Falhou or any other outcome
    // leaves them disabled.
    const bool concluida = resultado.desfecho == Desfecho::Sucesso || resultado.desfecho == Desfecho::NadaExportado
                           || resultado.desfecho == Desfecho::ComErros;
    etiqueta_->setEnabled(concluida);
    oficio_->setEnabled(concluida);
    gerar_->setEnabled(true);
    cancelar_->setEnabled(true);
    erros_->setEnabled(true);
    bloqueiaDuranteExecucao(false);
    // Focus goes to the control a refused request pointed at, and only now, because
    // bloqueiaDuranteExecucao has just re-enabled it.
    if (focoAoTerminar_) {
        abas_->setCurrentIndex(AbaGeracao);
        focoAoTerminar_->setFocus();
        focoAoTerminar_ = nullptr;
    }
    // Set only by closeEvent, so the screen closes only when the user asked for it during the run.
    if (fecharAoTerminar_) {
        // Inside the main window the child window's frame closes, and the screen with it.
        if (auto* moldura = qobject_cast<QMdiSubWindow*>(parentWidget()))
            moldura->close();
        else
            close();
    }
}

// ---- What the run reports -------------------------------------------------------------------

QWidget* TfrmGeraArquivoTXT::controle(Foco foco) const
{
    // Foco::Nenhum, and any value not listed, yields null, so mensagem then leaves focoAoTerminar_
    // unchanged.
    switch (foco) {
    case Foco::Municipio: return edMunicipio_;
    case Foco::Entidade: return edEmpresa_;
    case Foco::Referencia: return cboMesSIM_;
    case Foco::Responsavel: return comboResponsavel_;
    case Foco::Caminho: return edCaminho_;
    case Foco::Nenhum: break;
    }
    return nullptr;
}

void TfrmGeraArquivoTXT::mensagem(Icone icone, const QString& titulo, const QString& texto, Foco foco)
{
    if (encerramentoPedido()) // nobody is there to read it
        return;
    // The engine's icon is translated for the messenger first. A later call with a focus replaces
    // the control remembered earlier.
    Mensageiro::atual().mostra(iconeMensageiro(icone), titulo, texto);
    // The parameters come back at the end of the run: the focus waits for them.
    if (QWidget* c = controle(foco))
        focoAoTerminar_ = c;
}

bool TfrmGeraArquivoTXT::confirma(const QString& titulo, const QString& texto)
{
    // While the session ends, every question is answered no without asking.
    return !encerramentoPedido() && Mensageiro::atual().confirma(titulo, texto);
}

void TfrmGeraArquivoTXT::statusLimpo()
{
    lstStatus_->clear();
}

void TfrmGeraArquivoTXT::statusAlterado(int indice, const LinhaStatus& linha)
{
    // An index at or past the row count appends a row, and a lower index rewrites that row in
    // place. With 3 rows, indice 3 adds a fourth and indice 1 updates the second.
    const bool nova = indice >= lstStatus_->topLevelItemCount();
    QTreeWidgetItem* item = nova ? new QTreeWidgetItem(lstStatus_) : lstStatus_->topLevelItem(indice);
    const QStringList textos = {linha.arquivo, linha.descricao, linha.linhas, linha.data, linha.tamanho, linha.caminho};
    for (int c = 0; c < textos.size(); ++c) {
        item->setText(c, textos[c]);
        // The colour depends only on the index through listaStatus::corLinha, so an updated row
        // keeps its band.
        item->setBackground(c, listaStatus::corLinha(indice));
    }
    item->setIcon(0, imagemStatus(linha.imagem));
    // The image kind is kept in UserRole so that abreArquivoGerado can recognise rows without
    // information.
    item->setData(0, Qt::UserRole, int(linha.imagem));
    // Only new rows scroll into view and take the focus. Updates leave the scroll position alone.
    if (nova) {
        lstStatus_->scrollToItem(item);
        lstStatus_->setFocus();
    }
}

void TfrmGeraArquivoTXT::erroRegistrado(const RegistroErro& erro, const QString& contador)
{
    // The counter text comes from the engine ready to display.
    log_.registra(erro);
    rotuloErros_->setText(contador);
}

void TfrmGeraArquivoTXT::progressoTotal(int posicao, int maximo)
{
    // The maximum is set first because QProgressBar ignores a value outside its current range.
    barraTotal_->setMaximum(maximo);
    barraTotal_->setValue(posicao);
}

void TfrmGeraArquivoTXT::progressoParcial(int posicao, int maximo)
{
    // A streamed file has no known size: a busy bar and the count of records written so far.
    barraParcial_->setFormat(maximo > 0 ? QStringLiteral("%v de %m") : QString::number(posicao) + QStringLiteral(" registros"));
    // A maximum of 0 with minimum 0 turns the bar into a busy indicator. The format then shows the
    // count, so posicao 1200 with maximo 0 reads "1200 registros".
    barraParcial_->setMaximum(maximo);
    barraParcial_->setValue(posicao);
}

void TfrmGeraArquivoTXT::arquivoAtual(const QString& legenda)
{
    // While cancelling, the label keeps the Cancelando text instead of the next file's name.
    if (cancelando_)
        return;
    // An empty legend clears the label.
    rotuloArquivo_->setText(legenda.isEmpty() ? QString() : QStringLiteral("Gerando Arquivo: ") + legenda);
}

void TfrmGeraArquivoTXT::sql(const QString& texto)
{
    sql_->appendPlainText(texto);
}

void TfrmGeraArquivoTXT::aguarde(const QString& texto, int posicao, int maximo)
{
    // A maximum of zero or less hides the wait box. It is otherwise created on first use, owned by
    // this screen and reused afterwards.
    if (maximo <= 0) {
        if (aguarde_)
            aguarde_->hide();
        return;
    }
    if (!aguarde_)
        aguarde_ = new Tfrmaguarde(this);
    aguarde_->setTexto(texto);
    aguarde_->setMaximo(maximo);
    aguarde_->setPosicao(posicao);
    aguarde_->show();
}

void TfrmGeraArquivoTXT::mostraErros()
{
    // The run's rows go into the model. Both filters have their signals blocked while they are
    // reset, so filtraErros does not run on the intermediate changes.
    modeloErros_->carrega(log_.linhas());
    {
        const QSignalBlocker a(filtroStatus_), b(filtroArquivo_);
        filtroStatus_->setCurrentText(QStringLiteral("Erros e Advertências"));
        filtroArquivo_->clear();
        filtroArquivo_->addItems(log_.arquivos());
    }
    // Index -1 removes the sort arrow from every column.
    grade_->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    // the room the grid has on the tab: the tab less the row numbers and the scroll bar
    const int visivel = abas_->width() - grade_->verticalHeader()->sizeHint().width()
                        - grade_->verticalScrollBar()->sizeHint().width() - 2 * grade_->frameWidth() - 24;
    // The model divides the available width among its columns, and each width is applied in turn.
    const std::vector<int> larguras = modeloErros_->larguras(visivel);
    for (int c = 0; c < int(larguras.size()); ++c)
        grade_->setColumnWidth(c, larguras[size_t(c)]);
    abas_->setTabVisible(AbaErros, true);
    erros_->setVisible(true);
    // The error tab and the print button appear only when the run asks for them, and a new run
    // hides them again.
    abas_->setCurrentIndex(AbaErros);
}

// ---- Status list ----------------------------------------------------------------------------

bool TfrmGeraArquivoTXT::eventFilter(QObject* objeto, QEvent* evento)
{
    // Columns 1 (description) and 5 (path), in the order statusAlterado fills them, share the
    // elastic width recomputed on each resize.
    if (objeto == lstStatus_ && evento->type() == QEvent::Resize) {
        const int largura = listaStatus::larguraElastica(lstStatus_->width());
        lstStatus_->setColumnWidth(1, largura);
        lstStatus_->setColumnWidth(5, largura);
    }
    return QWidget::eventFilter(objeto, evento);
}

void TfrmGeraArquivoTXT::abreArquivoGerado(int linha)
{
    const QTreeWidgetItem* item = lstStatus_->topLevelItem(linha);
    // Rows marked as having no information have no generated file to open.
    if (!item || item->data(0, Qt::UserRole).toInt() == int(ImagemStatus::SemInformacao))
        return;
    // Column 5 holds the file path. A path that is empty or no longer exists on disk is ignored.
    const QString arquivo = item->text(5);
    if (arquivo.isEmpty() || !QFileInfo::exists(arquivo))
        return;
    // The editor path comes from the parameters read in abreTela, trimmed and converted to native
    // separators.
    const QString editor = arquivos::caminhoNativo(blocoNotas_.trimmed());
    if (editor.isEmpty() || !QFileInfo(editor).isFile()) {
        mensagem::informa(SemEditor);
        return;
    }
    // The editor's own path is quoted too: it may hold blanks ("Program Files").
    ExecutaPrograma(u'"' + editor + QStringLiteral("\" \"") + arquivo + u'"');
}
