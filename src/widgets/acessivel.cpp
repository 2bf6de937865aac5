/*
 * Walks every layout of a window and makes each non-blank label without a buddy the buddy of the
 * first input control of the next layout item, so that control takes the label's text as its name.
 * A composite widget answers through its focus proxy. A control that already has an accessible
 * name is left alone.
 */
#include "acessivel.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

bool ehEntrada(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w);
}

// The first widget of a layout item: the widget itself, or the first one of a nested layout.
QWidget* primeiro(QLayoutItem* item)
{
    if (!item)
        return nullptr;
    if (QWidget* w = item->widget())
        return w;
    if (QLayout* l = item->layout())
        for (int i = 0; i < l->count(); ++i)
            if (QWidget* w = primeiro(l->itemAt(i)))
                return w;
    return nullptr;
}

void nomeia(QLayout* layout)
{
    // Stops one item short of the end, because the last item has no following control to name.
    for (int i = 0; i + 1 < layout->count(); ++i) {
        auto* rotulo = qobject_cast<QLabel*>(layout->itemAt(i)->widget());
        if (!rotulo || rotulo->buddy() || rotulo->text().trimmed().isEmpty())
            continue;
        QWidget* controle = primeiro(layout->itemAt(i + 1));
        // a control inside a composite one (a path box) answers for it
        if (controle && !ehEntrada(controle) && controle->focusProxy())
            controle = controle->focusProxy();
        if (controle && ehEntrada(controle) && controle->accessibleName().isEmpty())
            rotulo->setBuddy(controle);
    }
}

} // namespace

void nomeiaPelosRotulos(QWidget* janela)
{
    if (QLayout* l = janela->layout())
        nomeia(l);
    // findChildren returns the top layout again; its labels already have buddies by then and are
    // skipped.
    const auto layouts = janela->findChildren<QLayout*>();
    for (QLayout* l : layouts)
        nomeia(l);
}
