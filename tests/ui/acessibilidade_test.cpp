// Every window of the screen catalogue, and the main window around them, as a screen reader reads
// it: every input, button and grid has a name (its label's text), so the windows can be driven
// through the accessibility bus.

#include "apoio/demoteste.h"
#include "apoioui.h"
#include "ui/principal.h"
#include "ui/telas.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabBar>
#include <QTextEdit>

using namespace Qt::Literals::StringLiterals;

namespace {

bool ehControle(const QWidget* w)
{
    return qobject_cast<const QLineEdit*>(w) || qobject_cast<const QComboBox*>(w)
           || qobject_cast<const QAbstractSpinBox*>(w) || qobject_cast<const QPlainTextEdit*>(w)
           || qobject_cast<const QTextEdit*>(w) || qobject_cast<const QAbstractButton*>(w)
           || qobject_cast<const QAbstractItemView*>(w);
}

// Qt's own inner parts of a control (a combo box's list, a spin box's editor, a tab bar's arrows,
// a scroll area's corner) are named by the control they belong to.
bool parteInterna(const QWidget* w, const QWidget* janela)
{
    for (const QWidget* p = w->parentWidget(); p && p != janela; p = p->parentWidget()) {
        if (qobject_cast<const QComboBox*>(p) || qobject_cast<const QAbstractSpinBox*>(p)
            || qobject_cast<const QTabBar*>(p) || qobject_cast<const QAbstractItemView*>(p))
            return true;
    }
    return w->objectName().startsWith(u"qt_"_s);
}

// The inputs, buttons and grids of `janela` without an accessible name.
QStringList semNome(QWidget& janela)
{
    QStringList faltam;
    const auto filhos = janela.findChildren<QWidget*>();
    for (QWidget* w : filhos) {
        if (!ehControle(w) || parteInterna(w, &janela) || w->isWindow())
            continue;
        // a name of punctuation alone ("...", "?") names nothing
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
        if (i && i->text(QAccessible::Name).contains(QRegularExpression(u"\\w"_s)))
            continue;
        faltam << QString::fromLatin1(w->metaObject()->className()) + u' ' + w->objectName() + u" \""_s
                      + w->property("text").toString() + u'"';
    }
    return faltam;
}

} // namespace

TEST(Acessibilidade, TodaTelaDoCatalogoTemNomesParaOsControles)
{
    MensageiroGravador mensagens;
    DemoTeste demo;
    TFrmPrincipalRERED principal(demo.conexao(), u"maria"_s);
    principal.show();
    EXPECT_EQ(semNome(principal), QStringList{}) << "janela principal";

    const CatalogoTelas catalogo = CatalogoTelas::padrao();
    ASSERT_GE(catalogo.telas().size(), 20);
    for (const QString& tela : catalogo.telas()) {
        std::unique_ptr<QWidget> janela(
            catalogo.fabrica(tela)(ContextoTela{demo.conexao(), principal.navegador(), nullptr}));
        ASSERT_TRUE(janela) << tela.toStdString();
        janela->show();
        QApplication::processEvents();
        EXPECT_EQ(semNome(*janela), QStringList{}) << tela.toStdString();
    }
}
