/*
 * Two dialogs live here: the payroll comparison screen and the small copy screen it opens. In the
 * comparison screen, pesquisar fills liquidacoes_ from the database and processar fills linhas_
 * from the chosen payroll file. Each of them, and limpar, ends by calling mostraResultado, which
 * runs confere over both vectors and colours the result panel. Because of this, either side can be
 * reloaded without touching the other. The "Copiar Arquivo" button asks criaCopia for a
 * TfrmCopiaArquivo prefilled with the source and destination paths, shows it modally and deletes
 * it afterwards.
 */
#include "frmcomparafolha.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "engine/execucao.h"
#include "engine/formatadores.h"
#include "widgets/mensageiro.h"
#include "widgets/caixacaminho.h"
#include "widgets/mostramodal.h"
#include "widgets/valores.h"

#include <QComboBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

using namespace comparacao;

namespace {

QString valor(const Decimal& v)
{
    return formataValor(v);
}

// A null date gives an empty cell rather than text; other dates show as day/month/four-digit year.
QString dataTela(const QDate& d)
{
    return d.isNull() ? QString() : d.toString(QStringLiteral("dd/MM/yyyy"));
}

QPushButton* botao(const QString& texto, QWidget* pai)
{
    return new QPushButton(texto, pai);
}

// Read-only grid, rows in two alternating colours and the selection in orange, black text.
QTableWidget* grade(const QStringList& colunas, QWidget* pai)
{
    // The column count comes from the header list, and rows start at zero; pesquisar and processar
    // set the row count before filling.
    auto* g = new QTableWidget(0, int(colunas.size()), pai);
    g->setAccessibleName(pai->property("title").toString()); // the group box it sits in
    g->setHorizontalHeaderLabels(colunas);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setAlternatingRowColors(true);
    g->verticalHeader()->setVisible(false);
    // Each row is as tall as one line of the grid's font plus 6 pixels of padding.
    g->verticalHeader()->setDefaultSectionSize(g->fontMetrics().height() + 6);
    // In both grids the last column is VALOR, so the value column takes the spare width.
    g->horizontalHeader()->setStretchLastSection(true);
    QPalette p = g->palette();
    p.setColor(QPalette::Base, QColor(0xDA, 0xDA, 0xC5));
    p.setColor(QPalette::AlternateBase, QColor(0xD2, 0xE6, 0xD2));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::Highlight, QColor(0xFF, 0xB6, 0x6C));
    p.setColor(QPalette::HighlightedText, Qt::black);
    g->setPalette(p);
    return g;
}

// Writes one item per value into row linha, which must already exist (setRowCount first). Only
// column colunaValor is right-aligned: 10 for the liquidation grid, 7 for the file grid.
void preenche(QTableWidget* g, int linha, const QStringList& valores, int colunaValor)
{
    for (int c = 0; c < valores.size(); ++c) {
        auto* item = new QTableWidgetItem(valores.at(c));
        if (c == colunaValor)
            item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->setItem(linha, c, item);
    }
}

// The stretch pushes the caption and total to the right edge, under the value column. The minimum
// width of 140 keeps the total from jumping as its text changes. The layout is returned without a
// parent, so the caller's addLayout takes it.
QHBoxLayout* totalAbaixo(const QString& legenda, QLabel* total, QWidget* pai)
{
    auto* l = new QHBoxLayout;
    l->addStretch();
    l->addWidget(new QLabel(legenda, pai));
    QFont f = total->font();
    f.setBold(true);
    total->setFont(f);
    total->setMinimumWidth(140);
    total->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->addWidget(total);
    return l;
}

} // namespace

// Both paths are editable, so the user can change either one before copying.
TfrmCopiaArquivo::TfrmCopiaArquivo(const QString& origem, const QString& destino, QWidget* pai) : QDialog(pai)
{
    setWindowTitle(QStringLiteral("Copiar Arquivo para Diretório de Exportação"));
    auto* layout = new QVBoxLayout(this);
    auto* cabecalho = new QLabel(QStringLiteral("Copiar Arquivo de Orgem para Destino"), this);
    QFont f = cabecalho->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    cabecalho->setFont(f);
    layout->addWidget(cabecalho);
    // Each path gets a titled frame holding a single line edit; the lambda returns that edit for
    // the member.
    auto caixa = [&](const QString& titulo, const QString& texto) {
        auto* g = new QGroupBox(titulo, this);
        auto* e = new QLineEdit(texto, g);
        (new QVBoxLayout(g))->addWidget(e);
        layout->addWidget(g);
        return e;
    };
    edOrigem_ = caixa(QStringLiteral(" Origem do Arquivo "), origem);
    edDestino_ = caixa(QStringLiteral(" Destino do Arquivo "), destino);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    auto* copiar = botao(QStringLiteral("Copiar Arquivo"), this);
    auto* fechar = botao(QStringLiteral("Fechar"), this);
    botoes->addWidget(copiar);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);
    resize(720, 240);
    connect(copiar, &QPushButton::clicked, this, &TfrmCopiaArquivo::copiar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

// The first attempt never overwrites. Only when it reports DestinoExiste is its message asked as a
// question, and only a yes makes a second attempt with overwrite on. A no returns with nothing
// copied and the dialog still open.
void TfrmCopiaArquivo::copiar()
{
    // Trimmed, so spaces typed around a path do not become part of it.
    const QString origem = edOrigem_->text().trimmed();
    const QString destino = edDestino_->text().trimmed();
    ResultadoCopia r = copia(origem, destino, false);
    if (r.situacao == Copia::DestinoExiste) {
        if (!mensagem::confirma(r.mensagem))
            return;
        r = copia(origem, destino, true);
    }
    // After a retry, r holds the second attempt's result. Copiado is reported as information, a
    // missing source as a warning, and any other outcome as an error.
    switch (r.situacao) {
    case Copia::Copiado:
        mensagem::informa(r.mensagem);
        break;
    case Copia::OrigemNaoEncontrada:
        mensagem::avisa(r.mensagem);
        break;
    default:
        mensagem::erro(r.mensagem);
    }
}

// pastaDados_ is the folder that ParametrosPrograma reads the generation settings from, both for
// the municipality code and for the output folder.
TfrmComparaFolha::TfrmComparaFolha(Conexao& conexao, QWidget* pai)
    : QDialog(pai), conexao_(conexao), pastaDados_(conexao.host().CaminhoSistema(QStringLiteral("D")))
{
    setWindowTitle(QStringLiteral("Comparando Liquidações da Folha de Pagamento"));
    auto* layout = new QVBoxLayout(this);

    auto* referencia = new QGroupBox(QStringLiteral(" Selecione a Referência "), this);
    auto* linhaRef = new QHBoxLayout(referencia);
    cboMesSIM_ = new QComboBox(referencia);
    cboMesSIM_->setObjectName(QStringLiteral("cboMesSIM"));
    cboMesSIM_->addItems(listas::referencias().mid(1)); // the months; the budget has no payroll
    // No month is preselected, so pesquisar refuses to run until one is chosen.
    cboMesSIM_->setCurrentIndex(-1);
    cboMesSIM_->setMinimumWidth(180);
    linhaRef->addWidget(cboMesSIM_);
    auto* pesquisar = botao(QStringLiteral("Pesquisar"), referencia);
    auto* ajuda = botao(QStringLiteral("?"), referencia);
    ajuda->setAccessibleName(QStringLiteral("Ajuda"));
    auto* limpar = botao(QStringLiteral("Limpar"), referencia);
    auto* fechar = botao(QStringLiteral("Fechar"), referencia);
    linhaRef->addWidget(pesquisar);
    linhaRef->addWidget(ajuda);
    linhaRef->addStretch();
    linhaRef->addWidget(limpar);
    linhaRef->addWidget(fechar);
    layout->addWidget(referencia);

    auto* liq = new QGroupBox(QStringLiteral("Lista de Liquidações Identificadas como Folha de Pagamento"), this);
    auto* liqLayout = new QVBoxLayout(liq);
    // The header order must match the value list built in pesquisar, where VALOR is index 10.
    gradeLiq_ = grade({QStringLiteral("CATEC"), QStringLiteral("TIPO"), QStringLiteral("ORGÃO"), QStringLiteral("ENT."),
                       QStringLiteral("DATA"), QStringLiteral("EMPENHO"), QStringLiteral("PARCELA"),
                       QStringLiteral("DT LIQ."), QStringLiteral("ANO"), QStringLiteral("MES"), QStringLiteral("VALOR")},
                      liq);
    liqLayout->addWidget(gradeLiq_);
    totalLiq_ = new QLabel(liq);
    liqLayout->addLayout(totalAbaixo(QStringLiteral("Total das Liquidação para Folha:"), totalLiq_, liq));
    layout->addWidget(liq, 1);

    auto* arq = new QGroupBox(
        QStringLiteral("Selecione o Arquivo \"958\" \"FP\" \"CPF\" de Folha de Pagamento, para Comparação:"), this);
    auto* arqLayout = new QVBoxLayout(arq);
    auto* linhaArq = new QHBoxLayout;
    auto* caixaArq = new CaixaCaminho(CaixaCaminho::Tipo::Arquivo, QStringLiteral("Arquivo da Folha de Pagamento"),
                                      QStringLiteral("Arquivos da Folha (FP*.CPF FP*.cpf)"), arq);
    // The line edit inside the path box is what processar and criaCopia read.
    editArq_ = caixaArq->texto();
    editArq_->setObjectName(QStringLiteral("EditArq"));
    auto* processar = botao(QStringLiteral("Processar"), arq);
    auto* copiar = botao(QStringLiteral("Copiar Arquivo"), arq);
    linhaArq->addWidget(caixaArq, 1);
    linhaArq->addWidget(processar);
    linhaArq->addWidget(copiar);
    arqLayout->addLayout(linhaArq);
    // The header order must match processar's value list, where VALOR is index 7.
    gradeArq_ = grade({QStringLiteral("ARQUIVO"), QStringLiteral("MUNICIPIO"), QStringLiteral("ÓRGÃO"),
                       QStringLiteral("UNIDADE"), QStringLiteral("REFÊRENCIA"), QStringLiteral("DATA"),
                       QStringLiteral("TIPO"), QStringLiteral("VALOR")},
                      arq);
    arqLayout->addWidget(gradeArq_);
    totalArq_ = new QLabel(arq);
    arqLayout->addLayout(totalAbaixo(QStringLiteral("Total do Arquivo da Folha:"), totalArq_, arq));
    layout->addWidget(arq, 1);

    pnlResultado_ = new QLabel(this);
    pnlResultado_->setObjectName(QStringLiteral("pnlResultado"));
    pnlResultado_->setAlignment(Qt::AlignCenter);
    pnlResultado_->setMinimumHeight(36);
    // Without autofill the label would not paint the Window colour that mostraResultado sets.
    pnlResultado_->setAutoFillBackground(true);
    QFont f = pnlResultado_->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    pnlResultado_->setFont(f);
    layout->addWidget(pnlResultado_);
    resize(1200, 680);

    connect(pesquisar, &QPushButton::clicked, this, &TfrmComparaFolha::pesquisar);
    connect(ajuda, &QPushButton::clicked, this, &TfrmComparaFolha::ajuda);
    connect(limpar, &QPushButton::clicked, this, &TfrmComparaFolha::limpar);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(processar, &QPushButton::clicked, this, &TfrmComparaFolha::processar);
    // The unique_ptr deletes the copy screen once its modal run ends. A null result means
    // criaCopia has already told the user why.
    connect(copiar, &QPushButton::clicked, this, [this] {
        std::unique_ptr<TfrmCopiaArquivo> copia(criaCopia());
        if (copia)
            MostraModal(copia.get());
    });
    // Paints the panel once for the still-empty lists.
    mostraResultado();
}

// Reloads only the liquidation side: linhas_ from an earlier processar is kept, so the comparison
// is redone against it.
void TfrmComparaFolha::pesquisar()
{
    if (cboMesSIM_->currentIndex() < 0) {
        mensagem::avisa(QStringLiteral("Selecione o Mês de Referência Antes de Continuar!"));
        cboMesSIM_->setFocus();
        return;
    }
    // The municipality of the liquidations is the one the generation runs for.
    const int municipio = SoNumeros(ParametrosPrograma(pastaDados_).leGeracao().unidade).toInt();
    if (municipio == 0) {
        mensagem::avisa(QStringLiteral("Informe o Código do Município na tela de Geração dos Arquivos antes de Pesquisar!"));
        return;
    }
    fb::Banco& banco = conexao_.banco();
    // The first two characters of the chosen text are read as the month number, and the year comes
    // from the connection.
    const int mes = cboMesSIM_->currentText().left(2).toInt();
    liquidacoes_ = liquidacoes(banco, municipio, periodo(conexao_.ano().toInt(), mes));

    // Rows are sized before filling, so preenche can write into each one; the rows of a previous
    // search are replaced.
    gradeLiq_->setRowCount(int(liquidacoes_.size()));
    for (int i = 0; i < int(liquidacoes_.size()); ++i) {
        const Liquidacao& l = liquidacoes_[size_t(i)];
        preenche(gradeLiq_, i,
                 {l.catec, l.tipo, QString::number(l.orgao), QString::number(l.empresa), dataTela(l.dataEmpenho), l.empenho,
                  l.parcela, dataTela(l.dataLiquidacao), QString::number(l.ano), QString::number(l.mes), valor(l.valor)},
                 10);
    }
    gradeLiq_->resizeColumnsToContents();
    totalLiq_->setText(valor(total(liquidacoes_)));
    mostraResultado();
}

void TfrmComparaFolha::processar()
{
    // The path is trimmed, so a box holding only spaces counts as empty.
    const QString caminho = editArq_->text().trimmed();
    if (caminho.isEmpty()) {
        mensagem::avisa(QStringLiteral("Selecione o Arquivo da Folha de Pagamento para Comparação!"));
        editArq_->setFocus();
        return;
    }
    LeituraFolha leitura = leArquivoFolha(arquivos::caminhoNativo(caminho));
    // On a read error the previous lines, grid and total stay as they were.
    if (!leitura.erro.isEmpty()) {
        mensagem::erro(leitura.erro);
        return;
    }
    // The read result is not used again, so its lines are moved instead of copied.
    linhas_ = std::move(leitura.linhas);
    gradeArq_->setRowCount(int(linhas_.size()));
    for (int i = 0; i < int(linhas_.size()); ++i) {
        const LinhaFolha& l = linhas_[size_t(i)];
        preenche(gradeArq_, i,
                 {l.arquivo, l.municipio, l.orgao, l.unidade, l.referencia, dataTela(l.data), l.tipo, valor(l.valor)}, 7);
    }
    gradeArq_->resizeColumnsToContents();
    totalArq_->setText(valor(total(linhas_)));
    mostraResultado();
    mensagem::informa(QStringLiteral("Arquivo Processado Com Sucesso!"));
}

// Empties both sides and recomputes the panel. The chosen month and file path are left in place.
void TfrmComparaFolha::limpar()
{
    liquidacoes_.clear();
    linhas_.clear();
    gradeLiq_->setRowCount(0);
    gradeArq_->setRowCount(0);
    totalLiq_->clear();
    totalArq_->clear();
    mostraResultado();
}

void TfrmComparaFolha::ajuda()
{
    mensagem::informa(QStringLiteral("Clique em \"Pesquisar\" para visualizar os dados que serão gerados no\r\n"
                                     "Arquivo de Liquidação (\"612\" \"LQ\" \"DCD\")\r\n\r\n"
                                     "Referêntes a Folha de Pagamento Conforme Configurado no Menu:\r\n"
                                     "> \"Relacionamento das Tabelas\"\r\n"
                                     ">>\"Configuração dos Tipos de Folha de Pagamento para LIQUIDAÇÃO\""),
                      QStringLiteral("Ajuda"));
}

// Starts from the dialog's palette and changes only the panel's background and text colours. It is
// blue when confere says the two sides match, red when they do not, and the button colour with no
// text when there is no data. The text colour is white in every case.
void TfrmComparaFolha::mostraResultado()
{
    QPalette p = palette();
    switch (confere(liquidacoes_, linhas_)) {
    case Conferencia::Conferem:
        pnlResultado_->setText(TextoConferem);
        p.setColor(QPalette::Window, Qt::blue);
        break;
    case Conferencia::NaoConferem:
        pnlResultado_->setText(TextoNaoConferem);
        p.setColor(QPalette::Window, Qt::red);
        break;
    case Conferencia::SemDados:
        pnlResultado_->clear();
        p.setColor(QPalette::Window, palette().color(QPalette::Button));
        break;
    }
    p.setColor(QPalette::WindowText, Qt::white);
    pnlResultado_->setPalette(p);
}

// Needs both a file path and the output folder saved on the generation screen. destinoCopia builds
// the destination from that folder, the connection year and the native source path. The dialog
// gets this as parent, but the caller deletes it.
TfrmCopiaArquivo* TfrmComparaFolha::criaCopia()
{
    const QString origem = editArq_->text().trimmed();
    if (origem.isEmpty()) {
        mensagem::avisa(QStringLiteral("Selecione o Arquivo da Folha de Pagamento para Comparação!"));
        editArq_->setFocus();
        return nullptr;
    }
    const QString caminho = ParametrosPrograma(pastaDados_).leGeracao().caminho.trimmed();
    if (caminho.isEmpty()) {
        mensagem::avisa(QStringLiteral("Informe o Diretório dos Arquivos na tela de Geração dos Arquivos antes de Copiar!"));
        return nullptr;
    }
    conexao_.banco(); // the year of the delivery folder
    const QString nativa = arquivos::caminhoNativo(origem);
    const QString destino = arquivos::caminhoNativo(destinoCopia(caminho, conexao_.ano(), nativa));
    return new TfrmCopiaArquivo(nativa, destino, this);
}
