/*
 * Installs a single application-wide event filter that turns a plain or keypad Enter on a focused,
 * enabled, visible button into an animated click. The filter returns true, so the key goes no
 * further.
 */
#include "teclado.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QRadioButton>

void TeclaEnter::instala()
{
    // The function-local static makes every later call do nothing; the filter is parented to qApp,
    // which deletes it.
    static TeclaEnter* regra = nullptr;
    if (regra || !qApp)
        return;
    regra = new TeclaEnter(qApp);
    qApp->installEventFilter(regra);
}

bool TeclaEnter::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return false;
    const auto* tecla = static_cast<const QKeyEvent*>(evento);
    if ((tecla->key() != Qt::Key_Return && tecla->key() != Qt::Key_Enter) || (tecla->modifiers() & ~Qt::KeypadModifier))
        return false;
    // check boxes and radio buttons keep their own keys (Space toggles them)
    auto* botao = qobject_cast<QAbstractButton*>(objeto);
    if (!botao || qobject_cast<QCheckBox*>(botao) || qobject_cast<QRadioButton*>(botao) || !botao->isEnabled()
        || !botao->isVisible() || !botao->hasFocus())
        return false;
    botao->animateClick();
    return true;
}
