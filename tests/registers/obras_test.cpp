// The public works register: the organ code built from the court codes, what a save keeps and
// refuses, the search, and the window's refused save and deletion question on real widgets.

#include "apoiocadastro.h"
#include "registers/frmobras.h"
#include "ui/apoioui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// Each case pads the organ and the unit to two digits each and joins them. For example "1" and "3"
// give "0103", the spaces in " 2" and "1 " are dropped to give "0201", two empty strings give
// "0000", and the dot of "1." is dropped so that "1." with "05" gives "0105".
TEST(CodigoOrgaoObra, CadaCodigoComDoisDigitos)
{
    const struct {
        const char *orgao, *unidade, *esperado;
    } casos[] = {
        {"1", "3", "0103"}, {"01", "03", "0103"}, {"12", "34", "1234"}, {" 2", "1 ", "0201"},
        {"", "", "0000"},   {"1.", "05", "0105"},
    };
    // Streaming the organ and the unit after the check names the failing case in the test output.
    for (const auto& c : casos)
        EXPECT_EQ(obras::codigoOrgao(QString::fromUtf8(c.orgao), QString::fromUtf8(c.unidade)),
                  QString::fromUtf8(c.esperado))
            << c.orgao << " " << c.unidade;
}

// Fixture for the works register on the base fixture's connection, with one register object per
// test.
class CadastroObrasTeste : public BaseCadastro {
protected:
    // Opening the register in the constructor leaves it ready for insere, carrega and pesquisa in
    // every test.
    CadastroObrasTeste() { cadastro.abre(); }
    // Rows come ordered by CODIGO_OBR, so row 0 always holds the lowest code.
    fb::Resultado obras()
    {
        return le(QStringLiteral("SELECT CODIGO_OBR, TIPO_OBR, DESCRICAO_OBR, VALOR_OBR, ORGAO_OBR, "
                                 "CPF_ENGENHEIRO_OBR, SITUACAO_OBR FROM RERED_OBRA ORDER BY CODIGO_OBR"));
    }
    // Inserts and saves a work; answers the refusal, if any.
    std::optional<CampoRecusado> grava(const Registro& valores)
    {
        // insere comes before posta, and the save runs only when posta accepted every field. A
        // refused record therefore never reaches the table, and ValoresInvalidosSaoRecusados
        // relies on this when it expects the table to stay empty.
        cadastro.insere();
        auto recusa = cadastro.posta(valores);
        if (!recusa)
            cadastro.grava();
        return recusa;
    }
    // Built from the connection that the base fixture already holds when this member is
    // constructed.
    CadastroObras cadastro{conexao};
};

// The lookup takes the four-digit code that codigoOrgao builds. " 0105 " is trimmed and found as
// "0105". The unpadded "102" and the unknown "0199" find nothing, and the quoted SQL fragment is
// matched as a plain code, so it also finds nothing.
TEST_F(CadastroObrasTeste, OrgaoPeloCodigoDoTribunalPreenchidoComZeros)
{
    // powers 1 and 2 with organs 02, 05 and 01 in the fixture
    EXPECT_EQ(cadastro.localizaOrgao(QStringLiteral("0102"))->nome, u"GABINETE");
    EXPECT_EQ(cadastro.localizaOrgao(QStringLiteral("0201"))->nome, u"CÂMARA");
    EXPECT_EQ(cadastro.localizaOrgao(QStringLiteral(" 0105 "))->codigo, u"0105");
    EXPECT_FALSE(cadastro.localizaOrgao(QStringLiteral("102"))); // the court codes glued unpadded
    EXPECT_FALSE(cadastro.localizaOrgao(QStringLiteral("0199")));
    EXPECT_FALSE(cadastro.localizaOrgao(QStringLiteral("01' OR '1'='1")));
    const fb::Resultado u = cadastro.unidades();
    // Of the fixture's organs, only three are listed by unidades, and orgaoDaLinha reads row 0 as
    // organ "0102".
    ASSERT_EQ(u.tamanho(), 3u); // the organ with only extra-budget allocations is left out
    EXPECT_EQ(CadastroObras::orgaoDaLinha(u, 0).codigo, u"0102");
}

// A new work stores normalised values. The code " 12 " becomes the integer 12, "250.000,50" (dot
// thousands, comma decimals) becomes 250000.50, and the masked CPF keeps only its digits.
TEST_F(CadastroObrasTeste, NovaObraGuardaOsValoresNormalizados)
{
    ASSERT_FALSE(grava(reg({{"CODIGO_OBR", " 12 "},
                            {"DESCRICAO_OBR", "PONTE SOBRE O RIACHO"},
                            {"VALOR_OBR", "250.000,50"},
                            {"ORGAO_OBR", "0102"},
                            {"CPF_ENGENHEIRO_OBR", "111.444.777-35"}})));
    const fb::Resultado r = obras();
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"CODIGO_OBR").inteiro(), 12);
    EXPECT_EQ(r.valor(0, u"TIPO_OBR").texto(), u"O"); // a new work is a municipal work
    EXPECT_EQ(r.valor(0, u"VALOR_OBR").decimal().texto(2), u"250000.50");
    EXPECT_EQ(r.valor(0, u"CPF_ENGENHEIRO_OBR").texto(), u"11144477735");

    // a column the register does not edit is left as it was
    inst.administrador().executa(QStringLiteral("UPDATE RERED_OBRA SET SITUACAO_OBR = 'PARALISADA'"));
    // carrega reloads the saved work by its key. Posting only VALOR_OBR then changes the value,
    // while SITUACAO_OBR, which was set straight in the table, survives the save.
    cadastro.carrega(reg({{"CODIGO_OBR", 12}}));
    ASSERT_FALSE(cadastro.posta(reg({{"VALOR_OBR", "1000"}})));
    cadastro.grava();
    EXPECT_EQ(obras().valor(0, u"SITUACAO_OBR").texto(), u"PARALISADA");
    EXPECT_EQ(obras().valor(0, u"VALOR_OBR").decimal().texto(2), u"1000.00");
}

// Each case adds one bad column to a record whose code 5 is valid. A bad CODIGO_OBR replaces the
// "5" because insert overwrites the key, and the refusal must name exactly the column that was
// added.
TEST_F(CadastroObrasTeste, ValoresInvalidosSaoRecusados)
{
    const struct {
        const char *coluna, *valor;
    } casos[] = {
        {"CODIGO_OBR", "12A"}, {"CODIGO_OBR", ""},     {"VALOR_OBR", "DOZE"},
        {"ORGAO_OBR", "102"},  {"ORGAO_OBR", "01 02"}, {"CPF_ENGENHEIRO_OBR", "11144477700"},
        {"CNPJ_EMP_ENGENHEIRO_OBR", "11222333000100"},
    };
    for (const auto& c : casos) {
        Registro r = reg({{"CODIGO_OBR", "5"}});
        r.insert(QString::fromUtf8(c.coluna), QString::fromUtf8(c.valor));
        // Every case here is refused by posta, so grava never saves, and after all seven cases the
        // table is still empty.
        const auto recusa = grava(r);
        ASSERT_TRUE(recusa) << c.coluna << " " << c.valor;
        EXPECT_EQ(recusa->coluna, QString::fromUtf8(c.coluna));
    }
    EXPECT_TRUE(obras().vazio());
}

// Three works are saved. A description search for "PONTE" lists codes 1 and 3 in code order, while
// a search by code for "2" lists only "ESCOLA NOVA". An accepted search returns an empty string
// and leaves its rows in lista.
TEST_F(CadastroObrasTeste, PesquisaPorDescricaoECodigo)
{
    ASSERT_FALSE(grava(reg({{"CODIGO_OBR", "1"}, {"DESCRICAO_OBR", "REFORMA DA PONTE VELHA"}})));
    ASSERT_FALSE(grava(reg({{"CODIGO_OBR", "2"}, {"DESCRICAO_OBR", "ESCOLA NOVA"}})));
    ASSERT_FALSE(grava(reg({{"CODIGO_OBR", "3"}, {"DESCRICAO_OBR", "PONTE DO RIO"}})));
    EXPECT_TRUE(cadastro.pesquisa({Pesquisa::Por::Descricao, QStringLiteral("PONTE")}).isEmpty());
    ASSERT_EQ(cadastro.lista().tamanho(), 2u);
    EXPECT_EQ(cadastro.lista().valor(0, u"CODIGO_OBR").inteiro(), 1);
    EXPECT_EQ(cadastro.lista().valor(1, u"CODIGO_OBR").inteiro(), 3);
    // The quote-bearing text is searched as plain text and matches no description, so lista ends
    // empty instead of listing every row.
    EXPECT_TRUE(cadastro.pesquisa({Pesquisa::Por::Descricao, QStringLiteral("' OR 1=1 --")}).isEmpty());
    EXPECT_TRUE(cadastro.lista().vazio());
    // A code search with anything but digits is refused with CodigoNaoNumerico.
    EXPECT_EQ(cadastro.pesquisa({Pesquisa::Por::Codigo, QStringLiteral("2 OR 1=1")}), cadastro::CodigoNaoNumerico);
    EXPECT_TRUE(cadastro.pesquisa({Pesquisa::Por::Codigo, QStringLiteral("2")}).isEmpty());
    ASSERT_EQ(cadastro.lista().tamanho(), 1u);
    EXPECT_EQ(cadastro.lista().valor(0, u"DESCRICAO_OBR").texto(), u"ESCOLA NOVA");
}

// ---- The window -------------------------------------------------------------------------------

class JanelaObrasTeste : public BaseCadastro {
protected:
    // Showing the window, activating it and processing events lets the focus moves in the tests
    // trigger the window's field-leave handling.
    JanelaObrasTeste()
    {
        janela.show();
        janela.activateWindow();
        QApplication::processEvents();
    }
    // The edit of a labelled row.
    QLineEdit* edit(const QString& rotulo)
    {
        // Finds the editor through the label's buddy. It returns null when no label has exactly
        // that text or the buddy is not a QLineEdit.
        for (QLabel* l : janela.findChildren<QLabel*>()) {
            if (l->text() == rotulo)
                return qobject_cast<QLineEdit*>(l->buddy());
        }
        return nullptr;
    }
    fb::Resultado obras() { return le(QStringLiteral("SELECT CODIGO_OBR, DESCRICAO_OBR FROM RERED_OBRA")); }

    // Collects the messages and questions the window raises, so that tests read them in place of
    // answering dialogs.
    MensageiroGravador mensagens;
    TFrmCadObras janela{conexao};
};

// The first save, with code 7, succeeds with no message and leaves editing mode. It sets up the
// repeated key that follows.
TEST_F(JanelaObrasTeste, GravacaoRecusadaMostraATraducaoEContinuaEditandoOsDados)
{
    janela.inserir();
    edit(QStringLiteral("Código:"))->setText(QStringLiteral("7"));
    edit(QStringLiteral("Descrição da Obra:"))->setText(QStringLiteral("CRECHE DO BAIRRO AREIAS"));
    janela.botaoOk()->click();
    ASSERT_TRUE(mensagens.mensagens.empty());
    EXPECT_FALSE(janela.editando());

    // the same code again: the database refuses the repeated key
    janela.inserir();
    // A new insert starts with code "0", not the 7 of the previous work.
    EXPECT_EQ(edit(QStringLiteral("Código:"))->text(), u"0");
    edit(QStringLiteral("Código:"))->setText(QStringLiteral("7"));
    edit(QStringLiteral("Descrição da Obra:"))->setText(QStringLiteral("POSTO DE SAUDE"));
    edit(QStringLiteral("Nome do Engenheiro:"))->setText(QStringLiteral("ANA BEATRIZ ROCHA"));
    janela.botaoOk()->click();
    // The database refusal is shown as an error message. The window stays in editing mode with
    // every typed value kept and the code still editable, and only the first row is stored.
    ASSERT_FALSE(mensagens.mensagens.empty());
    EXPECT_EQ(mensagens.mensagens[0].icone, Mensageiro::Icone::Erro);
    EXPECT_TRUE(janela.editando());
    EXPECT_EQ(edit(QStringLiteral("Descrição da Obra:"))->text(), u"POSTO DE SAUDE");
    EXPECT_EQ(edit(QStringLiteral("Nome do Engenheiro:"))->text(), u"ANA BEATRIZ ROCHA");
    EXPECT_FALSE(edit(QStringLiteral("Código:"))->isReadOnly());
    ASSERT_EQ(obras().tamanho(), 1u);

    // corrected, it is stored
    edit(QStringLiteral("Código:"))->setText(QStringLiteral("8"));
    // With the code corrected to 8, the same typed record saves, and the counter reflects both
    // rows.
    janela.botaoOk()->click();
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(obras().tamanho(), 2u);
    EXPECT_EQ(janela.contador()->text(), u".: 2 Registros encontrados.");
}

// Code 3 is saved, and then excluir asks PerguntaExclusao before deleting. The recorder's default
// answer keeps the row; only after respostaConfirma is set does the second excluir delete it.
TEST_F(JanelaObrasTeste, ExcluirPerguntaAntes)
{
    janela.inserir();
    edit(QStringLiteral("Código:"))->setText(QStringLiteral("3"));
    janela.ok();
    janela.excluir();
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0].texto, obras::PerguntaExclusao);
    EXPECT_EQ(obras().tamanho(), 1u) << "answered no";
    mensagens.respostaConfirma = true;
    janela.excluir();
    EXPECT_TRUE(obras().vazio());
}

// Typing the organ code and moving the focus away shows the organ's name, and the name still shows
// after the save.
TEST_F(JanelaObrasTeste, OrgaoDigitadoMostraONome)
{
    janela.inserir();
    janela.campoOrgao()->setFocus();
    janela.campoOrgao()->setText(QStringLiteral("0105"));
    edit(QStringLiteral("Código:"))->setFocus();
    EXPECT_EQ(janela.nomeOrgao()->text(), u"SAÚDE");
    edit(QStringLiteral("Código:"))->setText(QStringLiteral("5"));
    janela.ok();
    ASSERT_FALSE(janela.editando());
    EXPECT_EQ(janela.nomeOrgao()->text(), u"SAÚDE");

    // a new work starts without the unit of the one shown before
    janela.inserir();
    // A new insert clears the name shown for the previous work.
    EXPECT_TRUE(janela.nomeOrgao()->text().isEmpty());

    // an unknown code is refused when the field is left, and again by "&Ok"
    janela.campoOrgao()->setFocus();
    janela.campoOrgao()->setText(QStringLiteral("0909"));
    edit(QStringLiteral("Código:"))->setFocus();
    EXPECT_EQ(mensagens.textos(), QStringList{obras::OrgaoNaoEncontrado});
    // On refusal, the focus goes back to the organ field, so the unknown code cannot be left
    // behind silently.
    EXPECT_EQ(QApplication::focusWidget(), janela.campoOrgao());
    EXPECT_TRUE(janela.nomeOrgao()->text().isEmpty());
    edit(QStringLiteral("Código:"))->setText(QStringLiteral("6"));
    // "&Ok" also refuses while the unknown organ is in the field, so the window keeps editing and
    // no second work is stored.
    janela.ok();
    EXPECT_TRUE(janela.editando());
    EXPECT_EQ(obras().tamanho(), 1u);
}

} // namespace

namespace {

TEST_F(JanelaObrasTeste, CabeEmTelaDe1366Por768)
{
    janela.inserir();
    // The larger of the frame size and the size hint is checked, so a layout that wants more room
    // than it was given still fails.
    const QSize tamanho = janela.frameGeometry().size().expandedTo(janela.sizeHint());
    EXPECT_LE(tamanho.width(), 1366);
    EXPECT_LE(tamanho.height(), 768);
    // When RERED_CAPTURA holds a path, a picture of the window is saved there for inspection.
    if (const QByteArray destino = qgetenv("RERED_CAPTURA"); !destino.isEmpty())
        janela.grab().save(QString::fromLocal8Bit(destino));
}

} // namespace
