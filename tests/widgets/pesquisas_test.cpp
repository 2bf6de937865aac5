// The search windows: the filter box keeps, in the column of the focused cell, the rows that
// contain what is typed (equal to it in a column of whole numbers), and names the column; the
// longest column (the name) is shown whole.

#include "ui/apoioui.h"
#include "widgets/pesquisas.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {
fb::Resultado entidades()
{
    return fb::Resultado({u"EMPRESA"_s, u"NOME"_s},
                         {{int64_t(1), u"PREFEITURA MUNICIPAL DE SÃO BENTO DO JAGUARIBE"_s},
                          {int64_t(12), u"FUNDO MUNICIPAL DE SAÚDE DE SÃO BENTO DO JAGUARIBE"_s},
                          {int64_t(112), u"FUNDO 12 DE ASSISTÊNCIA SOCIAL"_s},
                          {int64_t(5), u"CÂMARA MUNICIPAL"_s}});
}
} // namespace

TEST(Pesquisa, FiltroPelaColunaEmFocoENomeInteiro)
{
    TFrmPesquisar p(u"Pesquisar Entidades"_s, entidades());
    p.show();
    QApplication::processEvents();
    ASSERT_TRUE(p.filtro() && p.campoFiltro());
    EXPECT_EQ(p.windowTitle(), u"TCM - CE");
    QTableView* g = p.grade();
    EXPECT_GE(g->columnWidth(1), static_cast<QAbstractItemView*>(g)->sizeHintForColumn(1)) << "the name column is not cut";

    // a text column: every row that contains it, in any letter case
    g->setCurrentIndex(g->model()->index(0, 1));
    p.filtro()->setText(u"fundo"_s);
    EXPECT_EQ(p.campoFiltro()->text(), u"Pesquisando por NOME");
    EXPECT_EQ(g->model()->rowCount(), 2);
    p.filtro()->setText(u"12"_s);
    EXPECT_EQ(g->model()->rowCount(), 1);

    // a column of whole numbers: only the rows equal to it
    g->setCurrentIndex(g->model()->index(0, 0));
    EXPECT_EQ(p.campoFiltro()->text(), u"Pesquisando por EMPRESA");
    ASSERT_EQ(g->model()->rowCount(), 1);
    EXPECT_EQ(g->model()->index(0, 1).data().toString(), u"FUNDO MUNICIPAL DE SAÚDE DE SÃO BENTO DO JAGUARIBE");
    p.filtro()->clear();
    EXPECT_EQ(g->model()->rowCount(), 4);

    // the row chosen is the one shown, filtered or not
    p.filtro()->setText(u"5"_s);
    p.escolhe(0);
    ASSERT_TRUE(p.escolhida());
    EXPECT_EQ(p.escolhida()->value(u"NOME"_s).texto(), u"CÂMARA MUNICIPAL");
}
