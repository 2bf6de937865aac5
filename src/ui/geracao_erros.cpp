// The generation screen's error tab (filters, sorting, the full text of a row) and the printed
// reports: labels, cover letter and errors.

#include "geracao.h"

#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "engine/relatorios.h"
#include "engine/trabalho.h"
#include "geracao_controles.h"
#include "widgets/mensageiro.h"
#include "widgets/mostramodal.h"

#include <QComboBox>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

// Shown when the engine has no label record to print.
const QString SemEtiqueta = QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta.");

} // namespace

using namespace geracao;

// Builds the error tab: two filters above a read-only grid over modeloErros_, and a short note box
// below it that shows the whole text of the current cell.
QWidget* TfrmGeraArquivoTXT::montaAbaErros()
{
    auto* pagina = new QWidget;
    filtroStatus_ = lista(QStringLiteral("cboFiltro"), filtroErros::opcoesStatus());
    filtroArquivo_ = lista(QStringLiteral("cboArquivo"), {});
    // Unlike the status filter, the file filter grows to its longest entry, replacing the policy
    // that lista set.
    filtroArquivo_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // A change in either filter refilters through filtraErros, using the current texts of both
    // filters.
    connect(filtroStatus_, &QComboBox::currentIndexChanged, this, &TfrmGeraArquivoTXT::filtraErros);
    connect(filtroArquivo_, &QComboBox::currentIndexChanged, this, &TfrmGeraArquivoTXT::filtraErros);

    grade_ = new QTableView;
    grade_->setObjectName(QStringLiteral("GradeErros"));
    grade_->setAccessibleName(QStringLiteral("Log de Erros"));
    grade_->setModel(modeloErros_);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setAlternatingRowColors(true);
    grade_->setWordWrap(false); // a long text is cut with "…": whole in its tooltip and the note box
    grade_->verticalHeader()->setDefaultSectionSize(grade_->fontMetrics().height() + 6);
    grade_->horizontalHeader()->setSortIndicatorShown(true);
    grade_->horizontalHeader()->setSectionsClickable(true);
    // The model does the sorting, not the view. The arrow is set from the model's own ordem(), so
    // a repeated click shows the direction ordena chose.
    connect(grade_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int coluna) {
        modeloErros_->ordena(coluna);
        grade_->horizontalHeader()->setSortIndicator(coluna, modeloErros_->ordem());
    });
    // The note follows the current cell and is also refreshed after every model reset.
    connect(grade_->selectionModel(), &QItemSelectionModel::currentChanged, this, &TfrmGeraArquivoTXT::mostraNota);
    connect(modeloErros_, &QAbstractItemModel::modelReset, this, &TfrmGeraArquivoTXT::mostraNota);
    connect(grade_, &QTableView::doubleClicked, this, [this](const QModelIndex& indice) {
        // Only the LINHA column opens the full-line window on a double-click.
        if (indice.column() == ModeloErros::LINHA)
            mostraLinha(modeloErros_->textoCompleto(indice));
    });
    nota_ = new QPlainTextEdit;
    nota_->setObjectName(QStringLiteral("DBMemoErro"));
    nota_->setAccessibleName(QStringLiteral("Texto da Célula"));
    nota_->setReadOnly(true);
    // Capped at about five text lines so that the grid keeps most of the page.
    nota_->setMaximumHeight(5 * nota_->fontMetrics().height());

    auto* filtros = new QHBoxLayout;
    filtros->addWidget(new QLabel(QStringLiteral("Filtrar por: ")));
    filtros->addWidget(filtroStatus_);
    filtros->addSpacing(20);
    filtros->addWidget(new QLabel(QStringLiteral("Arquivo:")));
    filtros->addWidget(filtroArquivo_);
    filtros->addStretch(1);
    auto* layout = new QVBoxLayout(pagina);
    layout->addLayout(filtros);
    layout->addWidget(grade_, 1);
    layout->addWidget(nota_);
    return pagina;
}

// ---- Error tab ------------------------------------------------------------------------------

void TfrmGeraArquivoTXT::filtraErros()
{
    modeloErros_->filtra(filtroStatus_->currentText(), filtroArquivo_->currentText());
}

void TfrmGeraArquivoTXT::mostraNota()
{
    nota_->setPlainText(modeloErros_->textoCompleto(grade_->currentIndex()));
}

void TfrmGeraArquivoTXT::mostraLinha(const QString& linha)
{
    // The dialog lives on the stack, so it is destroyed when the method returns after MostraModal.
    QDialog janela(this);
    janela.setObjectName(QStringLiteral("JanelaLinha"));
    janela.setWindowTitle(QStringLiteral("LINHA"));
    auto* texto = new QPlainTextEdit(linha, &janela);
    texto->setReadOnly(true);
    texto->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Long lines break at word boundaries, and a token wider than the box breaks anywhere.
    texto->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    texto->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    (new QVBoxLayout(&janela))->addWidget(texto);
    janela.resize(700, 300);
    // Centres the dialog over the top-level window.
    janela.move(window()->geometry().center() - janela.rect().center());
    MostraModal(&janela);
}

void TfrmGeraArquivoTXT::alternaSql()
{
    // Each call flips the SQL tab's visibility. Showing the tab also selects it.
    const bool mostrar = !abas_->isTabVisible(AbaSql);
    abas_->setTabVisible(AbaSql, mostrar);
    if (mostrar)
        abas_->setCurrentIndex(AbaSql);
}

// ---- Printing -------------------------------------------------------------------------------

void TfrmGeraArquivoTXT::previsualiza(const std::function<void(QPrinter&)>& desenha)
{
    // The printer and the preview exist only for this call. desenha is captured by reference,
    // which holds because exec blocks until the preview closes.
    QPrinter impressora(QPrinter::HighResolution);
    QPrintPreviewDialog previa(&impressora, this);
    previa.setObjectName(QStringLiteral("Previa"));
    // paintRequested can fire more than once, for example after a page setup change, so desenha
    // must draw every page again each time.
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [&desenha](QPrinter* p) { desenha(*p); });
    previa.exec();
}

void TfrmGeraArquivoTXT::imprimeEtiqueta()
{
    // When the engine's optional is empty, the user is told and no preview opens.
    const std::optional<RegistroEtiqueta>& etiqueta = geracao_->etiqueta();
    if (!etiqueta) {
        mensagem::avisa(SemEtiqueta);
        return;
    }
    previsualiza([&](QPrinter& p) { relatorios::imprimeEtiquetas(p, *etiqueta); });
}

void TfrmGeraArquivoTXT::imprimeOficio()
{
    // Each work file is read on its own. One that yields nothing gives an empty list, and the
    // letter is still previewed with the rest.
    const auto oficio = trabalho::le(geracao_->caminhoTrabalho(trabalho::Oficio));
    const auto entidades = trabalho::le(geracao_->caminhoTrabalho(trabalho::Entidade));
    const std::vector<RegistroOficio> linhas = oficio ? trabalho::oficio(*oficio) : std::vector<RegistroOficio>{};
    const std::vector<RegistroEntidade> lista = entidades ? trabalho::entidades(*entidades)
                                                          : std::vector<RegistroEntidade>{};
    const DadosCliente cliente = geracao_->cliente();
    const ParametrosOficio parametros =
        ParametrosPrograma(conexao_.host().CaminhoSistema(QStringLiteral("D"))).leOficio();
    // The date is taken once, so every repaint of the preview shows the same day.
    const QDate hoje = QDate::currentDate();
    previsualiza([&](QPrinter& p) { relatorios::imprimeOficio(p, cliente, linhas, lista, parametros, hoje); });
}

void TfrmGeraArquivoTXT::imprimeErros()
{
    const DadosCliente cliente = geracao_->cliente();
    // The client data is read once before the preview. The rows come from modeloErros_->visiveis()
    // on each repaint.
    previsualiza([&](QPrinter& p) { relatorios::imprimeErros(p, cliente, modeloErros_->visiveis()); });
}
