/*
 * A dialog that regenerates a delivered month in a temporary folder and shows how it differs from
 * what was delivered. compara clears the previous result and runs comparacao::executa with the
 * delivery path, the reference and the entity, while Andamento reports each file in a label. On
 * success, mostra fills a tree of files, changed records and changed fields. imprime prints the
 * same result and is enabled only after a successful comparison.
 */
#include "frmcomparaentrega.h"

#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "engine/documento.h"
#include "engine/observador.h"
#include "widgets/mensageiro.h"

#include <QApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The run's progress in a label while the month is generated again.
class Andamento : public Observador {
public:
    explicit Andamento(QLabel* rotulo) : rotulo_(rotulo) {}
    // Empty captions are ignored. For any other caption the label is updated and pending events
    // other than user input are processed, so the label repaints during the long run while clicks
    // and keys wait.
    void arquivoAtual(const QString& legenda) override
    {
        if (legenda.isEmpty())
            return;
        rotulo_->setText(QStringLiteral("Gerando de novo: ") + legenda);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

private:
    QLabel* rotulo_;
};

QLineEdit* campo(const QString& rotulo, QHBoxLayout* linha, QWidget* pai)
{
    auto* l = new QLabel(rotulo, pai);
    auto* e = new QLineEdit(pai);
    e->setAccessibleName(rotulo);
    l->setBuddy(e);
    linha->addWidget(l);
    linha->addWidget(e);
    return e;
}

} // namespace

TfrmComparaEntrega::TfrmComparaEntrega(Conexao& conexao, QWidget* pai) : QDialog(pai), conexao_(conexao)
{
    setWindowTitle(QStringLiteral("Comparar uma Entrega com os Dados de Hoje"));
    resize(1280, 700);
    auto* layout = new QVBoxLayout(this);
    auto* linha = new QHBoxLayout;
    entrega_ = campo(QStringLiteral("Entrega (zip ou pasta):"), linha, this);
    const QString caminho = ParametrosPrograma(conexao.host().CaminhoSistema(QStringLiteral("D"))).leGeracao().caminho;
    // Proposes the stored output folder followed by P and the budget year, and leaves the field
    // empty when no folder is stored.
    entrega_->setText(caminho.isEmpty() ? QString() : caminho + QStringLiteral("P") + conexao.ano());
    auto* zip = new QPushButton(QStringLiteral("&Zip..."), this);
    auto* pasta = new QPushButton(QStringLiteral("&Pasta..."), this);
    linha->addWidget(zip);
    linha->addWidget(pasta);
    referencia_ = campo(QStringLiteral("Referência:"), linha, this);
    referencia_->setMaximumWidth(40);
    referencia_->setInputMask(QStringLiteral("99"));
    entidade_ = campo(QStringLiteral("Entidade:"), linha, this);
    entidade_->setMaximumWidth(70);
    auto* comparar = new QPushButton(QStringLiteral("&Comparar"), this);
    linha->addWidget(comparar);
    layout->addLayout(linha);
    layout->addWidget(new QLabel(QStringLiteral("O mês da entrega é gerado de novo, com os parâmetros dela, numa pasta "
                                                "temporária; nada muda na pasta de saída nem no banco. Referência e "
                                                "entidade só quando a pasta tem mais de uma entrega."),
                                 this));

    conclusao_ = new QLabel(this);
    conclusao_->setWordWrap(true);
    conclusao_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont negrito = conclusao_->font();
    negrito.setBold(true);
    conclusao_->setFont(negrito);
    layout->addWidget(conclusao_);

    arvore_ = new QTreeWidget(this);
    arvore_->setAccessibleName(QStringLiteral("Diferenças por arquivo"));
    arvore_->setHeaderLabels({QStringLiteral("Arquivo / registro / campo"), QStringLiteral("Entregue"),
                              QStringLiteral("Hoje"), QStringLiteral("Incluídos"), QStringLiteral("Excluídos"),
                              QStringLiteral("Alterados")});
    arvore_->setAlternatingRowColors(true);
    layout->addWidget(arvore_, 1);

    auto* botoes = new QHBoxLayout;
    andamento_ = new QLabel(this);
    botoes->addWidget(andamento_, 1);
    imprimir_ = new QPushButton(QStringLiteral("&Imprimir"), this);
    imprimir_->setEnabled(false);
    auto* fechar = new QPushButton(QStringLiteral("&Fechar"), this);
    botoes->addWidget(imprimir_);
    botoes->addWidget(fechar);
    layout->addLayout(botoes);

    // The chooser starts from the current field text, and cancelling leaves the field as it was.
    connect(zip, &QPushButton::clicked, this, [this] {
        const QString z = QFileDialog::getOpenFileName(this, QStringLiteral("Zip da entrega"), entrega_->text(),
                                                       QStringLiteral("Entregas (*.zip)"));
        if (!z.isEmpty())
            entrega_->setText(z);
    });
    connect(pasta, &QPushButton::clicked, this, [this] {
        const QString p = QFileDialog::getExistingDirectory(this, QStringLiteral("Pasta da entrega"), entrega_->text());
        if (!p.isEmpty())
            entrega_->setText(p);
    });
    connect(comparar, &QPushButton::clicked, this, &TfrmComparaEntrega::compara);
    connect(imprimir_, &QPushButton::clicked, this, &TfrmComparaEntrega::imprime);
    connect(fechar, &QPushButton::clicked, this, &QDialog::reject);
}

bool TfrmComparaEntrega::compara()
{
    // Earlier results are cleared first, so a failed run never leaves the previous comparison on
    // screen or available for printing.
    comparacao_.reset();
    arvore_->clear();
    conclusao_->clear();
    imprimir_->setEnabled(false);
    Andamento andamento(andamento_);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    QString falha;
    // ErroLeitura supplies its own message field, and other standard exceptions supply their
    // what() text, decoded as local 8-bit.
    try {
        comparacao_ = comparacao::executa(conexao_, entrega_->text().trimmed(), referencia_->text().trimmed(),
                                          entidade_->text().trimmed(), andamento);
    } catch (const ErroLeitura& e) {
        falha = e.mensagem;
    } catch (const std::exception& e) {
        falha = QString::fromLocal8Bit(e.what());
    }
    QApplication::restoreOverrideCursor();
    andamento_->clear();
    // The result decides, not falha: an empty comparacao_ means the run threw, so the dialog warns
    // with the captured text and returns false.
    if (!comparacao_) {
        mensagem::avisa(falha);
        return false;
    }
    mostra();
    return true;
}

void TfrmComparaEntrega::mostra()
{
    const comparacao::Comparacao& c = *comparacao_;
    conclusao_->setText(c.conclusao());
    // The conclusion is red when the delivery must be sent again and green otherwise.
    conclusao_->setStyleSheet(c.reenvioNecessario() ? QStringLiteral("color: #a00000") : QStringLiteral("color: #006000"));
    for (const comparacao::ArquivoComparado& a : c.arquivos) {
        auto* arquivo = new QTreeWidgetItem(arvore_, {a.nomeEntregue + QStringLiteral(" - ") + a.codigo + QStringLiteral(" - ") + a.titulo,
                                                      QString::number(a.registrosEntregues), QString::number(a.registrosHoje),
                                                      QString::number(a.incluidos), QString::number(a.excluidos),
                                                      QString::number(a.alterados)});
        // The tooltip lists the labels of the key fields that identify a record in this file.
        arquivo->setToolTip(0, QStringLiteral("Chave: ") + a.rotulosChave.join(QStringLiteral(" / ")));
        for (const comparacao::Diferenca& d : a.diferencas) {
            auto* registro = new QTreeWidgetItem(arquivo, {comparacao::nome(d.mudanca) + QStringLiteral(": ") + d.chave,
                                                           d.entregue, d.hoje});
            for (const comparacao::CampoAlterado& x : d.campos)
                new QTreeWidgetItem(registro, {x.rotulo + QStringLiteral(" (campo %1)").arg(x.campo), x.entregue, x.hoje});
            // A record opens only when it has four changed fields or fewer, so long lists stay
            // folded. A file opens only when it changed.
            registro->setExpanded(d.campos.size() <= 4);
        }
        arquivo->setExpanded(a.mudou());
    }
    // All columns are fitted to their contents first. Then the name column and the two value
    // columns are capped at 620, 200 and 200 pixels, so long values don't widen the tree past the
    // window.
    for (int c = 0; c < arvore_->columnCount(); ++c)
        arvore_->resizeColumnToContents(c);
    arvore_->setColumnWidth(0, std::min(arvore_->columnWidth(0), 620));
    arvore_->setColumnWidth(1, std::min(arvore_->columnWidth(1), 200));
    arvore_->setColumnWidth(2, std::min(arvore_->columnWidth(2), 200));
    imprimir_->setEnabled(true);
}

void TfrmComparaEntrega::imprime()
{
    // Returns at once when there is no result; the button is also disabled in that state.
    if (!comparacao_)
        return;
    // The document stays on the stack for the whole of exec(), which the paint lambda needs
    // because it captures the document by reference.
    const documento::Documento doc = comparacao::relatorio(*comparacao_);
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageLayout(doc.layout());
    QPrintPreviewDialog previa(&impressora, this);
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [&doc](QPrinter* p) { documento::desenha(doc, *p); });
    previa.exec();
}
