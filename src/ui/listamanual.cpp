/*
 * Shows the fixed RPPS item list as a flat tree and opens the screen of the item that is
 * double-clicked. The tree's viewport passes its events through this widget's eventFilter, which
 * hands each double click to abreSelecionado. abreSelecionado finds the item's table entry by the
 * three-character code that starts its caption. It then opens that screen modally through the
 * Navegador, or reports that the item has no screen yet.
 */
#include "listamanual.h"

#include "navegacao.h"
#include "widgets/erros.h"
#include "widgets/mensageiro.h"

#include <QEvent>
#include <QLabel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

struct ItemRpps {
    const char16_t* legenda;
    const char16_t* tela; // nullptr: no screen yet in the program
};

// Caption and screen class for each item, in display order. The first three characters of each
// caption are the code that abreSelecionado matches on, so they must differ between entries.
constexpr ItemRpps Itens[] = {
    {u"965 - Comitê de Investimentos", u"TFrmRPPSComite"},
    {u"966 - Membros do Comitê de Investimentos", u"TFrmRPPSComiteMembro"},
    {u"967 - Investimentos", u"TFrmRPPSInvestimento"},
    {u"968 - Conselho", u"TFrmRPPSConselho"},
    {u"969 - Membros do Conselho", u"TFrmRPPSConselhoMembro"},
    {u"970 - Legislação", u"TFrmRPPSLegislacao"},
    {u"971 - Alocação de Recursos", u"TFrmRPPSAlocacaoRecursos"},
    {u"972 - Parcelamentos", u"TFrmRPPSParcelamento"},
    {u"973 - Beneficios Segurado", nullptr},
    {u"974 - Pensionistas", nullptr},
};

} // namespace

TFrmListaManual::TFrmListaManual(Navegador& navegador, QWidget* pai)
    : QWidget(pai), navegador_(navegador), arvore_(new QTreeWidget(this))
{
    setWindowTitle(QStringLiteral("RPPS Manual"));
    auto* titulo = new QLabel(
        QStringLiteral("Lista de Itens para Lançamentos de Registros Manuais Referente ao RPPS"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.3);
    titulo->setFont(fonte);
    auto* nota = new QLabel(QStringLiteral("Clique duplo para abrir os itens com uma \">\" seta. "
                                           "Os Itens com 2 setas \">>\", clique simples para abrir mais opções."),
                            this);
    nota->setWordWrap(true);

    arvore_->setHeaderHidden(true);
    arvore_->setAccessibleName(titulo->text());
    arvore_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    arvore_->setSelectionMode(QAbstractItemView::SingleSelection);
    for (const ItemRpps& item : Itens)
        arvore_->addTopLevelItem(new QTreeWidgetItem(QStringList{QString::fromUtf16(item.legenda)}));
    arvore_->viewport()->installEventFilter(this);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(nota);
    layout->addWidget(arvore_, 1);
}

bool TFrmListaManual::eventFilter(QObject* objeto, QEvent* evento)
{
    // The double click is consumed, so the tree does not also act on it. The press that starts it
    // has already reached the tree and selected the item under the cursor.
    if (objeto == arvore_->viewport() && evento->type() == QEvent::MouseButtonDblClick) {
        abreSelecionado();
        return true;
    }
    return QWidget::eventFilter(objeto, evento);
}

void TFrmListaManual::abreSelecionado()
{
    const QList<QTreeWidgetItem*> selecionados = arvore_->selectedItems();
    if (selecionados.isEmpty()) {
        mensagem::informa(QStringLiteral("Clique duas vezes para abrir o item escolhido!"));
        return;
    }
    const QTreeWidgetItem* item = selecionados.first();
    // Items with children open nothing on a double click.
    if (item->childCount() > 0)
        return;
    // For example, "967 - Investimentos" gives "967", which matches the third entry and opens
    // TFrmRPPSInvestimento. "973" matches an entry with no screen and shows EmDesenvolvimento
    // instead.
    const QString codigo = item->text(0).left(3);
    for (const ItemRpps& i : Itens) {
        if (QStringView(i.legenda).left(3) != codigo)
            continue;
        if (i.tela)
            executaProtegido([&] { navegador_.abreModal(QString::fromUtf16(i.tela)); });
        else
            mensagem::informa(EmDesenvolvimento);
        return;
    }
    mensagem::informa(QStringLiteral("Item de Menu não Encontrado. Contate o Suporte!"));
}
