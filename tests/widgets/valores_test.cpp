// Amounts and dates as the windows show and take them: the formatter, the reader of typed amounts
// and the delegate of the grid cells the user types in.

#include "ui/apoioui.h"
#include "widgets/valores.h"

#include <QLineEdit>
#include <QStandardItemModel>
#include <QTableView>
#include <QtTest/QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
// Dereferences without a check, so it is only for literals that parse.
Decimal dec(const char* t) { return *Decimal::analisa(QString::fromLatin1(t)); }
} // namespace

TEST(Valores, FormatoBrasileiroComMilharesECentavos)
{
    // Worked cases: "999.995" rounds to 1000.00 and the carry adds a thousands group, giving
    // "1.000,00"; "-0.001" rounds to zero and loses its sign; casas 1 and 0 give one decimal place
    // and none.
    const struct {
        const char* valor;
        int casas;
        const char* texto;
    } casos[] = {
        {"22470.73", 2, "22.470,73"},    {"22470.730000", 2, "22.470,73"}, {"850000", 2, "850.000,00"},
        {"0.5", 2, "0,50"},              {"-1234567.891", 2, "-1.234.567,89"}, {"999.995", 2, "1.000,00"},
        {"2.5", 1, "2,5"},               {"12.5", 2, "12,50"},             {"-0.001", 2, "0,00"},
        {"100", 0, "100"},
    };
    for (const auto& c : casos)
        EXPECT_EQ(formataValor(dec(c.valor), c.casas), QString::fromLatin1(c.texto)) << c.valor;
}

TEST(Valores, DigitadoComoNaTelaOuComPonto)
{
    // The cases show that a dot before exactly three digits groups thousands ("1.234" is 1234)
    // while a dot before two is the decimal point ("22470.73"); a second comma, letters or a lone
    // comma give no number, and surrounding spaces are ignored.
    const struct {
        const char* texto;
        const char* valor; // nullptr: no number
    } casos[] = {
        {"22.470,73", "22470.73"}, {"22470,73", "22470.73"}, {"22470.73", "22470.73"}, {"1.234", "1234"},
        {"1.234.567", "1234567"},  {"12,5", "12.5"},         {" -3,10 ", "-3.10"},     {"0,", "0"},
        {"abc", nullptr},          {"1,2,3", nullptr},       {"", nullptr},            {",", nullptr},
        {"12a", nullptr},
    };
    for (const auto& c : casos) {
        const std::optional<Decimal> v = leValor(QString::fromLatin1(c.texto));
        if (!c.valor)
            EXPECT_FALSE(v) << c.texto;
        else
            EXPECT_EQ(v ? v->texto(2) : u"-"_s, dec(c.valor).texto(2)) << c.texto;
    }
}

TEST(Valores, CelulasDeGradeEDatas)
{
    EXPECT_EQ(textoCelula(fb::Valor(dec("57746.55"))), u"57.746,55");
    // A double is shown with two places, like a decimal.
    EXPECT_EQ(textoCelula(fb::Valor(850000.0)), u"850.000,00");
    EXPECT_EQ(textoCelula(fb::Valor(QDate(2026, 3, 1))), u"01/03/2026");
    // A date with a time shows the date only.
    EXPECT_EQ(textoCelula(fb::Valor(QDateTime(QDate(2026, 3, 1), QTime(0, 0)))), u"01/03/2026");
    EXPECT_EQ(textoCelula(fb::Valor(int64_t(42))), u"42");
    EXPECT_TRUE(alinhaADireita(fb::Valor(dec("1"))));
    EXPECT_FALSE(alinhaADireita(fb::Valor(u"TEXTO"_s)));

    EXPECT_EQ(leData(u"31/03/2026"_s), std::optional<QDate>(QDate(2026, 3, 31)));
    // The empty mask is not an error: it gives a present but null date, unlike the nullopt of an
    // invalid text.
    EXPECT_EQ(leData(u"__/__/____"_s), std::optional<QDate>(QDate()));
    EXPECT_FALSE(leData(u"31/02/2026"_s));
    // left(6) gives "310220", six digits without slashes, which is no date.
    EXPECT_FALSE(leData(u"31022026"_s.left(6)));
}

// A cell of a date column: what is no date stays in the editor with the message, a date goes in.
TEST(DelegadoCelula, DataInvalidaFicaNoEditorComAMensagem)
{
    MensageiroGravador mensagens;
    QStandardItemModel modelo(1, 2);
    QTableView grade;
    grade.setModel(&modelo);
    // Column 0 takes dates, column 1 numbers of at most 4 characters.
    grade.setItemDelegateForColumn(0, new DelegadoCelula(DelegadoCelula::Tipo::Data, 0, &grade));
    grade.setItemDelegateForColumn(1, new DelegadoCelula(DelegadoCelula::Tipo::Numero, 4, &grade));
    grade.show();
    QApplication::setActiveWindow(&grade);

    grade.setCurrentIndex(modelo.index(0, 0));
    grade.edit(modelo.index(0, 0));
    auto* editor = grade.findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setFocus();
    // The cursor goes to the start so the typed digits fill the mask from its first position; the
    // mask adds the slashes, as "28022026" is stored as "28/02/2026".
    editor->home(false);
    QTest::keyClicks(editor, u"31022026"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(mensagens.textos(), QStringList{valores::DataInvalida});
    EXPECT_TRUE(modelo.data(modelo.index(0, 0)).toString().isEmpty()) << "nothing reaches the model";
    ASSERT_TRUE(grade.findChild<QLineEdit*>()) << "the editor stays open";

    editor->selectAll();
    editor->home(false);
    QTest::keyClicks(editor, u"28022026"_s);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the delegate commits from the event loop
    EXPECT_EQ(modelo.data(modelo.index(0, 0)).toString(), u"28/02/2026");
    // The valid date shows no further box.
    EXPECT_EQ(mensagens.mensagens.size(), 1u);

    // a number column takes digits only, up to its length
    grade.setCurrentIndex(modelo.index(0, 1));
    grade.edit(modelo.index(0, 1));
    QApplication::processEvents();
    auto* numero = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(numero, nullptr);
    QTest::keyClicks(numero, u"a1b2c345"_s);
    // Letters are dropped and the fifth digit is refused: "a1b2c345" leaves "1234".
    EXPECT_EQ(numero->text(), u"1234");
}
