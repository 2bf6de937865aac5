/*
 * Shows the budget year as delivered in an output folder. atualiza reads the months with ano::le,
 * fills the table and the warnings, and has desenhaGrafico rebuild the bar chart. A click on a row
 * or a bar opens that month's error dialog from abreErros. The folder and entity start from the
 * saved generation parameters, and the client name from CADCLI is used only for the printed page.
 */
#include "frmanoresumo.h"

#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "engine/documento.h"
#include "engine/relatorios.h"

#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableWidget>
#include <QValueAxis>
#include <QVBoxLayout>

namespace {

// Adds a label and its line edit to the row. The label becomes the edit's buddy and its text the
// edit's accessible name, so the mnemonic and screen readers both reach the edit.
QLineEdit* campo(const QString& rotulo, const QString& valor, QHBoxLayout* linha, QWidget* pai)
{
    auto* l = new QLabel(rotulo, pai);
    auto* e = new QLineEdit(valor, pai);
    e->setAccessibleName(rotulo);
    l->setBuddy(e);
    linha->addWidget(l);
    linha->addWidget(e);
    return e;
}

// Builds a read-only cell: the flags leave out ItemIsEditable, so the user can select the figures
// but not change them. Numeric columns are right-aligned.
QTableWidgetItem* celula(const QString& texto, bool numero = false)
{
    auto* i = new QTableWidgetItem(texto);
    i->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    if (numero)
        i->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return i;
}

// A negative count is shown as a dash rather than a number: -1 gives "—", while 3 gives "3".
QString contagem(int n)
{
    return n < 0 ? QStringLiteral("—") : QString::number(n);
}

} // namespace

TfrmAnoResumo::TfrmAnoResumo(Conexao& conexao, QWidget* pai) : QDialog(pai), conexao_(conexao)
{
    setWindowTitle(QStringLiteral("O Ano em Resumo"));
    resize(1280, 700);
    exercicio_ = conexao.ano();
    const fb::Resultado cli = conexao.banco().consulta(QStringLiteral("SELECT CLNT1 FROM CADCLI"));
    cliente_ = cli.vazio() ? QString() : cli.valor(0, 0).texto().trimmed();
    // The folder and entity proposed are those of the last generation, read from the parameters
    // kept in the folder that CaminhoSistema("D") names.
    const ParametrosGeracao lembrados = ParametrosPrograma(conexao.host().CaminhoSistema(QStringLiteral("D"))).leGeracao();

    auto* layout = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    pasta_ = campo(QStringLiteral("Pasta de saída:"), lembrados.caminho, linha, this);
    auto* procurar = new QPushButton(QStringLiteral("..."), this);
    procurar->setAccessibleName(QStringLiteral("Escolher a pasta de saída"));
    linha->addWidget(procurar);
    entidade_ = campo(QStringLiteral("Entidade:"), lembrados.empresa, linha, this);
    entidade_->setMaximumWidth(80);
    auto* atualizar = new QPushButton(QStringLiteral("&Atualizar"), this);
    linha->addWidget(atualizar);
    layout->addLayout(linha);

    // This widget holds the chart. desenhaGrafico swaps the chart view inside its layout on each
    // refresh, so the outer layout never changes. A stretch of 3 against the table's 2 gives the
    // chart three fifths of the spare height.
    grafico_ = new QWidget(this);
    grafico_->setLayout(new QVBoxLayout);
    grafico_->layout()->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grafico_, 3);

    tabela_ = new QTableWidget(0, 8, this);
    tabela_->setAccessibleName(QStringLiteral("Meses entregues"));
    tabela_->setHorizontalHeaderLabels({QStringLiteral("Mês"), QStringLiteral("Receita"), QStringLiteral("Empenhado"),
                                        QStringLiteral("Liquidado"), QStringLiteral("Pago"), QStringLiteral("Erros"),
                                        QStringLiteral("Divergências"), QStringLiteral("Entrega")});
    tabela_->verticalHeader()->hide();
    tabela_->setSelectionBehavior(QAbstractItemView::SelectRows);
    tabela_->horizontalHeader()->setStretchLastSection(true);
    layout->addWidget(tabela_, 2);
    avisos_ = new QLabel(this);
    avisos_->setWordWrap(true);
    layout->addWidget(avisos_);

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(new QLabel(QStringLiteral("Clique num mês (barra ou linha) para ver a sua lista de erros."), this));
    botoes->addStretch();
    auto* imprimir = new QPushButton(QStringLiteral("&Imprimir"), this);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    botoes->addWidget(imprimir);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);

    connect(procurar, &QPushButton::clicked, this, [this] {
        const QString p = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta de saída"), pasta_->text());
        // Cancelling the folder dialog returns an empty string, which leaves the field and the
        // table as they were. A chosen folder is read at once.
        if (!p.isEmpty()) {
            pasta_->setText(p);
            atualiza();
        }
    });
    connect(atualizar, &QPushButton::clicked, this, &TfrmAnoResumo::atualiza);
    connect(tabela_, &QTableWidget::cellClicked, this, [this](int linha, int) { abreErros(linha)->open(); });
    connect(imprimir, &QPushButton::clicked, this, &TfrmAnoResumo::imprime);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
    atualiza();
}

void TfrmAnoResumo::atualiza()
{
    // Both fields are trimmed before reading, so stray spaces around a pasted path or entity don't
    // change which folder is read.
    ano_ = ano::le(pasta_->text().trimmed(), exercicio_, entidade_->text().trimmed());
    tabela_->setRowCount(int(ano_.meses.size()));
    for (int i = 0; i < int(ano_.meses.size()); ++i) {
        const ano::Mes& m = ano_.meses[size_t(i)];
        const QStringList textos = {m.nome(),
                                    relatorios::valor(m.receita),
                                    relatorios::valor(m.empenhado),
                                    relatorios::valor(m.liquidado),
                                    relatorios::valor(m.pago),
                                    contagem(m.erros()),
                                    contagem(m.divergencias()),
                                    m.origem};
        // Columns 1 to 6 hold numbers and are right-aligned. Column 0 (month) and column 7
        // (origin) stay left-aligned.
        for (int c = 0; c < textos.size(); ++c)
            tabela_->setItem(i, c, celula(textos[c], c > 0 && c < 7));
    }
    tabela_->resizeColumnsToContents();
    // The reader's own warnings are shown, with a line naming the year and the folder put first
    // when no month was found. The label is hidden when there is nothing to say.
    QStringList avisos = ano_.avisos;
    if (ano_.meses.empty())
        avisos.prepend(QStringLiteral("Nenhuma entrega de ") + exercicio_ + QStringLiteral(" em ") + ano_.pasta + u'.');
    avisos_->setText(avisos.join(u'\n'));
    avisos_->setVisible(!avisos.isEmpty());
    desenhaGrafico();
}

void TfrmAnoResumo::desenhaGrafico()
{
    auto* serie = new QBarSeries;
    // Pointers to members let one loop build the four bar sets, one per total, each holding one
    // value per month in table order.
    const std::pair<const char*, Decimal ano::Mes::*> totais[] = {
        {"Receita", &ano::Mes::receita},
        {"Empenhado", &ano::Mes::empenhado},
        {"Liquidado", &ano::Mes::liquidado},
        {"Pago", &ano::Mes::pago},
    };
    QStringList meses;
    double maior = 0;
    for (const auto& [nome, total] : totais) {
        auto* conjunto = new QBarSet(QString::fromUtf8(nome));
        for (const ano::Mes& m : ano_.meses) {
            *conjunto << (m.*total).real();
            maior = std::max(maior, (m.*total).real());
        }
        serie->append(conjunto);
        // Each set reports the index of the clicked bar, which is the month's position in
        // ano_.meses, the same index as its table row.
        connect(conjunto, &QBarSet::clicked, this, [this](int indice) { abreErros(indice)->open(); });
    }
    for (const ano::Mes& m : ano_.meses)
        meses << m.nome();
    auto* grafico = new QChart;
    grafico->addSeries(serie);
    grafico->setTitle(QStringLiteral("Exercício ") + exercicio_ + QStringLiteral(": receita, empenhado, liquidado e pago "
                                                                                "de cada mês entregue"));
    auto* eixoX = new QBarCategoryAxis;
    eixoX->append(meses);
    grafico->addAxis(eixoX, Qt::AlignBottom);
    serie->attachAxis(eixoX);
    auto* eixoY = new QValueAxis;
    // Leaves 10% of headroom above the tallest bar: a maximum of 50000 gives an axis up to 55000.
    // With no months, or with every total at zero, the range is 0 to 1 so the axis still has a
    // span.
    eixoY->setRange(0, maior > 0 ? maior * 1.1 : 1);
    eixoY->setLabelFormat(QStringLiteral("%.0f"));
    grafico->addAxis(eixoY, Qt::AlignLeft);
    serie->attachAxis(eixoY);
    grafico->legend()->setAlignment(Qt::AlignBottom);
    grafico->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    grafico->setLocalizeNumbers(true);

    auto* vista = new QChartView(grafico);
    vista->setRenderHint(QPainter::Antialiasing);
    vista->setAccessibleName(QStringLiteral("Gráfico dos meses"));
    // Removes the previous chart view before adding the new one, so the holder keeps only one. On
    // the first call the layout is empty and takeAt returns null.
    QLayoutItem* velho = grafico_->layout()->takeAt(0);
    if (velho) {
        delete velho->widget();
        delete velho;
    }
    grafico_->layout()->addWidget(vista);
}

QDialog* TfrmAnoResumo::abreErros(int linha)
{
    // The dialog is parented to the form and deleted when it closes, so each click builds a fresh
    // dialog that frees itself. The caller only opens it.
    auto* d = new QDialog(this);
    d->setAttribute(Qt::WA_DeleteOnClose);
    const ano::Mes& m = ano_.meses.at(size_t(linha));
    d->setWindowTitle(QStringLiteral("Erros de ") + m.nome() + u'/' + exercicio_);
    d->resize(1200, 560);
    auto* layout = new QVBoxLayout(d);
    auto* titulo = new QLabel(d);
    titulo->setWordWrap(true);
    layout->addWidget(titulo);
    const QStringList colunas = {QStringLiteral("STATUS"), QStringLiteral("TIPO"), QStringLiteral("CAMPO"), QStringLiteral("ID"),
                                 QStringLiteral("ERRO"), QStringLiteral("VALOR DO CAMPO ATUAL"),
                                 QStringLiteral("SOLUÇÃO A SER APLICADA")};
    auto* erros = new QTableWidget(0, int(colunas.size()), d);
    erros->setAccessibleName(QStringLiteral("Erros do mês"));
    erros->setHorizontalHeaderLabels(colunas);
    erros->verticalHeader()->hide();
    erros->setWordWrap(false);
    // Without the generation summary beside the delivery, the error table stays empty and the
    // title explains why.
    if (!m.resumo) {
        titulo->setText(QStringLiteral("A entrega de ") + m.nome() + QStringLiteral(" (") + m.origem
                        + QStringLiteral(") não tem ao lado o resumo da sua geração: os seus erros não são conhecidos. "
                                         "Gere o mês de novo, ou confira a entrega com \"rered-cli conferir\"."));
    } else {
        const resumo::Resumo& r = *m.resumo;
        titulo->setText(QStringLiteral("%1/%2: gerada em %3, %4; %5 erro(s), dos quais %6 divergência(s) entre arquivos ou "
                                       "com o mês anterior.")
                            .arg(m.nome(), exercicio_, r.geradoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm")),
                                 r.desfechoPorExtenso())
                            .arg(r.totalErros())
                            .arg(r.totalDivergencias()));
        erros->setRowCount(int(r.erros.size()));
        for (int i = 0; i < int(r.erros.size()); ++i) {
            const RegistroErro& e = r.erros[size_t(i)];
            // Column 2 carries SEQ under the CAMPO header and is the only right-aligned column;
            // the column of current values shows CORRIGIR.
            const QStringList t = {e.STATUS, e.TIPO, QString::number(e.SEQ), e.ID, e.ERRO, e.CORRIGIR, e.SOLUCAO};
            for (int c = 0; c < t.size(); ++c)
                erros->setItem(i, c, celula(t[c], c == 2));
        }
        erros->resizeColumnsToContents();
        // Columns are first fitted to their contents and then capped at 420 pixels, so one long
        // message or solution doesn't push the other columns out of view.
        for (int c = 0; c < erros->columnCount(); ++c)
            erros->setColumnWidth(c, std::min(erros->columnWidth(c), 420));
    }
    layout->addWidget(erros);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), d);
    connect(fechar, &QPushButton::clicked, d, &QDialog::accept);
    layout->addWidget(fechar, 0, Qt::AlignRight);
    return d;
}

void TfrmAnoResumo::imprime()
{
    // The page is built before the preview and stays on the stack while exec() runs. This is what
    // allows the paint lambda to capture it by reference, even though the preview may repaint it
    // many times.
    const documento::Documento doc = ano::pagina(ano_, cliente_);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(doc.layout());
    QPrintPreviewDialog previa(&impressora, this);
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [&doc](QPrinter* p) { documento::desenha(doc, *p); });
    previa.exec();
}
