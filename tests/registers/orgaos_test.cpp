// The organ register on its window: only the entities with a budget allocation (the entity picker
// lists them all), the type and the power from their lists, the telephone stored with its mask, and
// a refused save shown with the typed values kept.

#include "apoiocadastro.h"
#include "registers/frmorgaos.h"
#include "ui/apoioui.h"
#include "widgets/pesquisaempresa.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds entity 3, whose only allocation is marked EXTRA 'S', and gives entities 1 and 2 the
// CODMUNTCE 57.
struct JanelaOrgaos : BaseCadastro {
    JanelaOrgaos()
    {
        // The fund has only an extra-budget allocation.
        inst.executa(uR"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, CODMUNTCE) VALUES (3, 'FUNDO SEM DOTACAO', 5);
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE) VALUES (6, 3, 'S', '01', '005', '02');
UPDATE TABEMPRESA SET CODMUNTCE = 57 WHERE EMPRESA IN (1, 2);
)"_s);
    }
    // Both helpers look a widget up by its column; qobject_cast gives null when that column's
    // widget is of another type.
    QLineEdit* edit(TfrmOrgaoSIM& j, const QString& coluna) { return qobject_cast<QLineEdit*>(j.campo(coluna)); }
    QComboBox* lista(TfrmOrgaoSIM& j, const QString& coluna) { return qobject_cast<QComboBox*>(j.campo(coluna)); }
    fb::Resultado empresa(int codigo)
    {
        // The code is inserted with arg as an integer, so only numbers reach the query.
        return le(u"SELECT NOME, TIPO_TCE, FONE, FAX, PODER, BAIRRO FROM TABEMPRESA WHERE EMPRESA = %1"_s.arg(codigo));
    }

    MensageiroGravador mensagens;
};

} // namespace

// The register's grid shows only the câmara and the prefeitura, leaving out entity 3 with only
// extra-budget allocations. The entity picker lists all three, with the fund at row 2.
TEST_F(JanelaOrgaos, SoEntidadesComDotacaoNoCadastroTodasNaPesquisa)
{
    TfrmOrgaoSIM j(conexao);
    EXPECT_EQ(j.windowTitle(), u"Cadastro de Orgãos para o TCE - Arquivo \"OR.BAS - 103\"");
    QAbstractItemModel* m = j.grade()->model();
    ASSERT_EQ(m->rowCount(), 2);
    EXPECT_EQ(m->index(0, 2).data().toString(), u"CÂMARA MUNICIPAL");
    EXPECT_EQ(m->index(1, 2).data().toString(), u"PREFEITURA MUNICIPAL");
    EXPECT_EQ(j.contador()->text(), u".: 2 Registros encontrados.");
    EXPECT_EQ(lista(j, u"PODER"_s)->count(), 2);

    TFrmPesquisaEmpresa p(conexao);
    QAbstractItemModel* todas = p.grade()->model();
    ASSERT_EQ(todas->rowCount(), 3);
    EXPECT_EQ(todas->index(2, 1).data().toString(), u"FUNDO SEM DOTACAO");
    p.escolhe(2);
    ASSERT_TRUE(p.escolhida());
    // entidadeDe turns the chosen row into strings, giving empresa "3" and codmuntce "5" for the
    // fund.
    const EntidadePesquisada e = entidadeDe(*p.escolhida());
    EXPECT_EQ(e.empresa, u"3");
    EXPECT_EQ(e.nome, u"FUNDO SEM DOTACAO");
    EXPECT_EQ(e.codmuntce, u"5");
}

// Row 1 is entity 1, and alterar puts the focus on BAIRRO. Ten typed digits show as
// "(85)3333-4444" and are stored that way. The type chosen by its text is stored as "99", and the
// blank FAX is stored as null.
TEST_F(JanelaOrgaos, TipoPoderEFoneComMascara)
{
    TfrmOrgaoSIM j(conexao);
    j.show();
    j.abreLinha(1); // the prefeitura
    j.alterar();
    ASSERT_TRUE(j.editando());
    EXPECT_EQ(j.focusWidget(), j.campo(u"BAIRRO"_s));
    QComboBox* tipo = lista(j, u"TIPO_TCE"_s);
    tipo->setCurrentIndex(tipo->findText(u"RESERVA DE CONTINGÊNCIA"_s));
    edit(j, u"FONE"_s)->setText(u"8533334444"_s);
    EXPECT_EQ(edit(j, u"FONE"_s)->text(), u"(85)3333-4444");

    // the power is required
    j.botaoOk()->click();
    // The first Ok is refused with SelecionePoder because no power is chosen yet, and the window
    // keeps editing.
    EXPECT_EQ(mensagens.textos(), QStringList{orgaos::SelecionePoder});
    EXPECT_TRUE(j.editando());
    QComboBox* poder = lista(j, u"PODER"_s);
    poder->setCurrentIndex(poder->findText(u"EXECUTIVO - 01"_s));
    j.botaoOk()->click();
    EXPECT_FALSE(j.editando());
    const fb::Resultado r = empresa(1);
    EXPECT_EQ(r.valor(0, u"TIPO_TCE").texto(), u"99");
    EXPECT_EQ(r.valor(0, u"FONE").texto(), u"(85)3333-4444");
    EXPECT_TRUE(r.valor(0, u"FAX").nulo()) << "a blank masked field is no number";
    EXPECT_EQ(r.valor(0, u"PODER").texto(), u"01");
}

// recusa makes the database refuse the update on TABEMPRESA. The first save shows the refusal,
// keeps the typed name, neighbourhood and power, and leaves entity 2 unchanged in the table. After
// the name is changed, a second save stores both the name and the neighbourhood.
TEST_F(JanelaOrgaos, RecusaDoBancoMostraATraducaoEMantemOQueFoiDigitado)
{
    recusa(u"TABEMPRESA"_s, u"UPDATE"_s);
    TfrmOrgaoSIM j(conexao);
    j.show();
    j.abreLinha(0); // the câmara
    j.alterar();
    edit(j, u"NOME"_s)->setText(u"RECUSADO"_s);
    edit(j, u"BAIRRO"_s)->setText(u"CENTRO"_s);
    QComboBox* poder = lista(j, u"PODER"_s);
    poder->setCurrentIndex(poder->findText(u"LEGISLATIVO - 02"_s));
    j.botaoOk()->click();
    ASSERT_FALSE(mensagens.mensagens.empty()) << "the refusal is shown";
    EXPECT_TRUE(j.editando());
    EXPECT_EQ(edit(j, u"NOME"_s)->text(), u"RECUSADO");
    EXPECT_EQ(edit(j, u"BAIRRO"_s)->text(), u"CENTRO");
    EXPECT_EQ(empresa(2).valor(0, u"NOME").texto(), u"CÂMARA MUNICIPAL");
    EXPECT_TRUE(empresa(2).valor(0, u"BAIRRO").nulo());

    edit(j, u"NOME"_s)->setText(u"CÂMARA MUNICIPAL DE TESTE"_s);
    j.botaoOk()->click();
    EXPECT_FALSE(j.editando());
    EXPECT_EQ(empresa(2).valor(0, u"NOME").texto(), u"CÂMARA MUNICIPAL DE TESTE");
    EXPECT_EQ(empresa(2).valor(0, u"BAIRRO").texto(), u"CENTRO");
}

// The name is required: its blank is refused before the save, with the message that names the
// field and the focus on it, never with the database's own English.
TEST_F(JanelaOrgaos, NomeEmBrancoAvisaAntesDeGravar)
{
    TfrmOrgaoSIM j(conexao);
    j.show();
    // Activating the window lets QApplication::focusWidget report the field that the refusal
    // focuses.
    QApplication::setActiveWindow(&j);
    j.abreLinha(0);
    j.alterar();
    edit(j, u"NOME"_s)->clear();
    j.botaoOk()->click();
    EXPECT_EQ(mensagens.textos(), QStringList{u"O Campo 'Nome do Orgão' deve ser preenchido!!"_s});
    EXPECT_TRUE(j.editando());
    EXPECT_EQ(QApplication::focusWidget(), edit(j, u"NOME"_s));
    EXPECT_EQ(empresa(2).valor(0, u"NOME").texto(), u"CÂMARA MUNICIPAL");
}
