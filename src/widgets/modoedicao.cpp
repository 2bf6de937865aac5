/*
 * Switches a window between edit and browse mode by walking its widget tree. Each control is
 * classified from its class and its "dados", "consulta" and input-mask settings, and its "tag"
 * picks the rule that applies. abre() enables or disables a control and paints its base with
 * modo::Aberto or modo::Fechado. Other windows and Qt's own inner parts are skipped.
 */
#include "modoedicao.h"

#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTabBar>
#include <QTextEdit>
#include <QToolButton>

namespace {

enum class Tipo {
    Outro,
    Grade,
    Edicao,      // data-bound edit
    Mascara,     // masked edit
    EdicaoLivre, // plain edit
    Memo,        // data-bound memo
    MemoLivre,   // plain memo
    Combo,       // data-bound or plain combo box
    Consulta,    // data-bound lookup combo box
    DataNumero,  // date and number edits
    Marcacao,    // check box
    GrupoRadio,  // data-bound radio group
    BotaoRapido, // speed button
    Botao,       // command button
};

bool marcado(const QWidget* w, const char* propriedade)
{
    return w->property(propriedade).toBool();
}

// The order of the checks matters: a check box is tested before the generic buttons. A lone radio
// button, or a group box with no direct radio child, falls to Outro and is left unchanged, though
// percorre still descends into the group box.
Tipo tipoDe(const QWidget* w)
{
    if (qobject_cast<const QAbstractItemView*>(w))
        return Tipo::Grade;
    if (auto* e = qobject_cast<const QLineEdit*>(w)) {
        if (marcado(w, "dados"))
            return Tipo::Edicao;
        // A line edit without "dados" is Mascara when it has an input mask, otherwise EdicaoLivre.
        return e->inputMask().isEmpty() ? Tipo::EdicaoLivre : Tipo::Mascara;
    }
    if (qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w))
        return marcado(w, "dados") ? Tipo::Memo : Tipo::MemoLivre;
    if (qobject_cast<const QComboBox*>(w))
        return marcado(w, "consulta") ? Tipo::Consulta : Tipo::Combo;
    if (qobject_cast<const QAbstractSpinBox*>(w))
        return Tipo::DataNumero;
    if (qobject_cast<const QCheckBox*>(w))
        return Tipo::Marcacao;
    if (qobject_cast<const QGroupBox*>(w) && w->findChild<QRadioButton*>(QString(), Qt::FindDirectChildrenOnly))
        return Tipo::GrupoRadio;
    if (qobject_cast<const QToolButton*>(w))
        return Tipo::BotaoRapido;
    if (qobject_cast<const QPushButton*>(w))
        return Tipo::Botao;
    return Tipo::Outro;
}

// Controls whose children are their own inner parts.
bool ehFolha(const QWidget* w)
{
    // Recursion stops at these, so the radio buttons and fields inside a group box are still
    // visited.
    return qobject_cast<const QAbstractItemView*>(w) || qobject_cast<const QLineEdit*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QTabBar*>(w)
           || qobject_cast<const QScrollBar*>(w);
}

void pinta(QWidget* w, const QColor& cor)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, cor);
    // a closed field is still read: its text keeps the open text's colour, not the faded grey
    p.setColor(QPalette::Disabled, QPalette::Text, p.color(QPalette::Active, QPalette::Text));
    p.setColor(QPalette::Disabled, QPalette::ButtonText, p.color(QPalette::Active, QPalette::ButtonText));
    w->setPalette(p);
}

void abre(QWidget* w, bool aberto)
{
    w->setEnabled(aberto);
    pinta(w, aberto ? modo::Aberto : modo::Fechado);
}

const QColor& corGrade(int tag, const QColor& comum)
{
    return tag == modo::TagConsulta ? modo::GradeDestacada : comum;
}

void paraEdicao(QWidget* w, Tipo tipo, int tag)
{
    switch (tipo) {
    case Tipo::Grade:
        // In edit mode a list stays usable only when its "marcador" is "LIBERA"; a TagConsulta
        // list keeps its highlighted colour either way.
        w->setEnabled(w->property("marcador").toString() == QLatin1String("LIBERA"));
        pinta(w, corGrade(tag, modo::Fechado));
        break;
    case Tipo::Edicao:
    case Tipo::Memo:
    case Tipo::Combo:
        // Data fields open for editing unless tagged as browse-only (TagEdicao) or fixed.
        abre(w, tag != modo::TagEdicao && tag != modo::TagFixo);
        break;
    case Tipo::Marcacao:
        w->setEnabled(true);
        break;
    case Tipo::GrupoRadio:
        w->setEnabled(tag != modo::TagEdicao);
        break;
    case Tipo::Consulta:
    case Tipo::DataNumero:
    case Tipo::MemoLivre:
        abre(w, true);
        break;
    case Tipo::Mascara:
        if (tag == modo::TagEdicao)
            w->setEnabled(false);
        else
            abre(w, true);
        break;
    case Tipo::EdicaoLivre:
        // A fixed plain edit is closed and painted closed; a TagEdicao one is only disabled,
        // without repainting.
        if (tag == modo::TagFixo)
            abre(w, false);
        else if (tag == modo::TagEdicao)
            w->setEnabled(false);
        else
            abre(w, true);
        break;
    case Tipo::BotaoRapido:
        // In edit mode, speed buttons work only when tagged TagConsulta; paraConsulta flips that.
        w->setEnabled(tag == modo::TagConsulta);
        break;
    case Tipo::Botao:
        w->setEnabled(tag == modo::TagEdicao);
        break;
    case Tipo::Outro:
        break;
    }
}

void paraConsulta(QWidget* w, Tipo tipo, int tag)
{
    switch (tipo) {
    case Tipo::Grade:
        w->setEnabled(true);
        pinta(w, corGrade(tag, modo::Aberto));
        break;
    case Tipo::Edicao:
    case Tipo::Combo:
    case Tipo::Mascara:
        // While browsing, these controls open only when tagged TagEdicao, like the register
        // window's search box.
        abre(w, tag == modo::TagEdicao);
        break;
    case Tipo::Memo:
    case Tipo::MemoLivre:
    case Tipo::Consulta:
    case Tipo::DataNumero:
    case Tipo::EdicaoLivre:
        abre(w, false);
        break;
    case Tipo::Marcacao:
        w->setEnabled(false);
        break;
    case Tipo::GrupoRadio:
        w->setEnabled(tag == modo::TagEdicao);
        break;
    case Tipo::BotaoRapido:
        // a lookup button does nothing while browsing: it looks so
        w->setEnabled(tag != modo::TagConsulta);
        break;
    case Tipo::Botao:
        // Buttons are enabled while browsing unless tagged TagEdicao or fixed, which makes
        // TagEdicao buttons the opposite of the rest.
        w->setEnabled(tag != modo::TagEdicao && tag != modo::TagFixo);
        break;
    case Tipo::Outro:
        break;
    }
}

using Regra = void (*)(QWidget*, Tipo, int);

void percorre(QWidget* pai, Regra regra)
{
    const QObjectList filhos = pai->children();
    for (QObject* o : filhos) {
        auto* w = qobject_cast<QWidget*>(o);
        // Dialogs and other windows parented here keep their own state and are not entered.
        if (!w || w->isWindow())
            continue;
        // Qt names the inner parts it creates "qt_..." (viewports, spin box editors, ...)
        if (!w->objectName().startsWith(QLatin1String("qt_")))
            regra(w, tipoDe(w), w->property("tag").toInt());
        if (!ehFolha(w))
            percorre(w, regra);
    }
}

} // namespace

void HabilitaEdicao(QWidget* janela)
{
    percorre(janela, paraEdicao);
}

void DesabilitaEdicao(QWidget* janela)
{
    percorre(janela, paraConsulta);
}
