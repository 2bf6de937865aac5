// Edit and browse modes of a register window, on real widgets.

#include "widgets/modoedicao.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string_view>

namespace {

// The colors the table expects as a field's base color in each mode; Destaque appears only for the
// grid with tag 99, in both modes.
const QColor Branco(255, 255, 255);
const QColor Fechado(236, 233, 216);
const QColor Destaque(239, 239, 230);
using Cor = std::optional<QColor>; // nullopt: the mode does not paint this kind

// One row of the table: how to build the widget, the tag stored on it and, for browse and edit
// mode, whether it is enabled and its expected base color; a nullopt color is not checked.
struct Caso {
    const char* nome;
    std::function<QWidget*()> cria;
    int tag;
    bool consultaAberto;
    Cor consultaCor;
    bool edicaoAberto;
    Cor edicaoCor;
};

QWidget* dados(QWidget* w)
{
    // The "dados" property changes the outcome for the same tag: a plain line edit with tag 55 is
    // closed in browse, while one marked "dados" is open and white there.
    w->setProperty("dados", true);
    return w;
}
QLineEdit* mascara()
{
    auto* e = new QLineEdit;
    // A mask alone also changes the outcome: a masked line edit with tag 55 is open in browse, a
    // plain one with the same tag is closed; once "dados" is set, the mask no longer matters
    // ("campo com máscara é campo").
    e->setInputMask(QStringLiteral("000.000.000-00"));
    return e;
}
QWidget* grade(const char* marcador)
{
    auto* g = new QTableView;
    // 200 rows give the view more than it can show, which the scroll test needs; the model is a
    // child of the view and is deleted with it.
    auto* m = new QStandardItemModel(200, 3, g);
    g->setModel(m);
    // With "LIBERA" the grid stays enabled in edit mode; with an empty marker it is disabled
    // there.
    g->setProperty("marcador", QString::fromLatin1(marcador));
    return g;
}
QWidget* grupoRadio()
{
    // The group box itself is the control whose state is checked, not its radio buttons.
    auto* g = new QGroupBox(QStringLiteral("Tipo"));
    auto* l = new QVBoxLayout(g);
    l->addWidget(new QRadioButton(QStringLiteral("A")));
    l->addWidget(new QRadioButton(QStringLiteral("B")));
    return g;
}
QWidget* combo(const char* propriedade)
{
    auto* c = new QComboBox;
    // A null name leaves the combo without a property; "dados" and "consulta" give the tagged rows
    // their differing results.
    if (propriedade)
        c->setProperty(propriedade, true);
    return c;
}

// clang-format off
const std::vector<Caso> Casos{
    // name                             widget                                  tag  browse          edit
    {"Ok (botão 55)",                  [] { return new QPushButton; },           55, false, {},      true,  {}},
    {"Novo (botão sem tag)",           [] { return new QPushButton; },            0, true,  {},      false, {}},
    {"botão 66",                       [] { return new QPushButton; },           66, false, {},      false, {}},
    {"pesquisa (máscara livre 55)",    [] { return mascara(); },                 55, true,  Branco,  false, {}},
    {"máscara sem tag",                [] { return mascara(); },                  0, false, Fechado, true,  Branco},
    {"campo 66",                       [] { return dados(new QLineEdit); },      66, false, Fechado, false, Fechado},
    {"campo",                          [] { return dados(new QLineEdit); },       0, false, Fechado, true,  Branco},
    {"campo de busca (dados 55)",      [] { return dados(new QLineEdit); },      55, true,  Branco,  false, Fechado},
    {"campo com máscara é campo",      [] { return dados(mascara()); },          66, false, Fechado, false, Fechado},
    {"edit livre",                     [] { return new QLineEdit; },              0, false, Fechado, true,  Branco},
    {"edit livre 55",                  [] { return new QLineEdit; },             55, false, Fechado, false, {}},
    {"edit livre 66",                  [] { return new QLineEdit; },             66, false, Fechado, false, Fechado},
    {"memo",                           [] { return dados(new QTextEdit); },       0, false, Fechado, true,  Branco},
    {"memo 66",                        [] { return dados(new QPlainTextEdit); }, 66, false, Fechado, false, Fechado},
    {"memo livre 66 ignora a tag",     [] { return new QPlainTextEdit; },        66, false, Fechado, true,  Branco},
    {"combo 55",                       [] { return combo("dados"); },            55, true,  Branco,  false, Fechado},
    {"combo livre",                    [] { return combo(nullptr); },             0, false, Fechado, true,  Branco},
    {"combo de consulta 66",           [] { return combo("consulta"); },         66, false, Fechado, true,  Branco},
    {"data",                           [] { return new QDateEdit; },              0, false, Fechado, true,  Branco},
    {"número",                         [] { return new QDoubleSpinBox; },         0, false, Fechado, true,  Branco},
    {"marcação",                       [] { return new QCheckBox; },             66, false, {},      true,  {}},
    {"grupo de opções",                [] { return grupoRadio(); },               0, false, {},      true,  {}},
    {"grupo de opções 55",             [] { return grupoRadio(); },              55, true,  {},      false, {}},
    {"botão rápido de busca (99)",     [] { return new QToolButton; },           99, false, {},      true,  {}},
    {"botão rápido",                   [] { return new QToolButton; },            0, true,  {},      false, {}},
    {"grade LIBERA",                   [] { return grade("LIBERA"); },            0, true,  Branco,  true,  Fechado},
    {"grade 99",                       [] { return grade(""); },                 99, true,  Destaque, false, Destaque},
    {"grade",                          [] { return grade(""); },                  0, true,  Branco,  false, Fechado},
    {"rótulo fica como está",          [] { return new QLabel; },                66, true,  {},      true,  {}},
};
// clang-format on

// A register window: every case in a frame, in a scroll area, in a tab page.
struct Janela {
    // The modes are applied to janela, so they have to reach the controls through the tab, scroll
    // area and frame around them.
    QWidget janela;
    // Kept in the order of Casos, so controles[i] is the widget of Casos[i].
    std::vector<QWidget*> controles;
    Janela()
    {
        // Only abas and rolagem get a parent directly; the rest are adopted through layouts,
        // setWidget and addTab, so janela owns every widget built here.
        auto* abas = new QTabWidget(&janela);
        auto* pagina = new QWidget;
        auto* rolagem = new QScrollArea(pagina);
        auto* quadro = new QGroupBox(QStringLiteral("Cadastro"));
        auto* layout = new QVBoxLayout(quadro);
        for (const Caso& c : Casos) {
            QWidget* w = c.cria();
            // The tag is stored as a dynamic property named "tag".
            w->setProperty("tag", c.tag);
            layout->addWidget(w);
            controles.push_back(w);
        }
        rolagem->setWidget(quadro);
        (new QVBoxLayout(pagina))->addWidget(rolagem);
        abas->addTab(pagina, QStringLiteral(" Cadastro "));
        (new QVBoxLayout(&janela))->addWidget(abas);
    }
    QWidget* controle(std::string_view nome) const
    {
        // Finds the case by name and uses the same index in controles; an unknown name gives
        // nullptr.
        for (size_t i = 0; i < Casos.size(); ++i)
            if (Casos[i].nome == nome)
                return controles[i];
        return nullptr;
    }
};

void confere(const Janela& j, bool edicao, const char* modo)
{
    for (size_t i = 0; i < Casos.size(); ++i) {
        const Caso& c = Casos[i];
        const QWidget* w = j.controles[i];
        // The mode and the case name label each failure, so one run reports every wrong control,
        // not only the first.
        EXPECT_EQ(w->isEnabled(), edicao ? c.edicaoAberto : c.consultaAberto) << modo << ": " << c.nome;
        const Cor& cor = edicao ? c.edicaoCor : c.consultaCor;
        if (cor) {
            EXPECT_EQ(w->palette().color(QPalette::Base), *cor) << modo << ": " << c.nome;
        }
    }
}

} // namespace

TEST(ModoEdicao, CadaTipoDeControleSegueSuaTagNosDoisModos)
{
    Janela j;
    // Browse, edit, then browse again: the last pass checks that leaving edit mode brings back the
    // browse state and colors, not just that the first call worked.
    DesabilitaEdicao(&j.janela);
    confere(j, false, "consulta");
    HabilitaEdicao(&j.janela);
    confere(j, true, "edição");
    DesabilitaEdicao(&j.janela);
    confere(j, false, "consulta de novo");
}

TEST(ModoEdicao, GradeLiberadaRolaDuranteAEdicao)
{
    Janela j;
    HabilitaEdicao(&j.janela);
    auto* liberada = qobject_cast<QTableView*>(j.controle("grade LIBERA"));
    ASSERT_NE(liberada, nullptr);
    // its scroll bar and header are the grid's own parts, not grids of their own
    EXPECT_TRUE(liberada->verticalScrollBar()->isEnabled());
    EXPECT_TRUE(liberada->horizontalHeader()->isEnabled());
    // This size makes the 200 rows overflow; a scroll bar without a range would clamp the value 50
    // back to 0.
    liberada->resize(200, 100);
    liberada->verticalScrollBar()->setValue(50);
    EXPECT_EQ(liberada->verticalScrollBar()->value(), 50);
}
