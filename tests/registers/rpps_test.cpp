// The pension regime registers: the required fields in their order, the rows a reference must find
// (entity, committee and council of the same entity, instrument by type and number, bank account),
// numbers repeated across entities and instrument types, what a save keeps, and the windows built
// from the same fields.

#include "apoiocadastro.h"
#include "registers/frmrpps.h"
#include "ui/apoioui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest/QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Adds bank account 501 for entity 1, decree ('D') number 10, and committee 7 for entity 2 only.
class CadastroRppsTeste : public BaseCadastro {
protected:
    CadastroRppsTeste()
    {
        inst.executa(u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES (501, 1, '1', '234', '12345-6');"
                     u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, TIPO, FUNCAO, EMENTA, DATA_PUBL) "
                     u"VALUES (10, 'D', '2', 'REGULAMENTA', '2026-01-20');"
                     u"INSERT INTO RPPS_COMITE (COD_COMITE, ENTIDADE, DATA_REF) VALUES (7, 2, '2026-03-01');"_s);
    }
    // Inserts a row in the register of screen `tela` and saves it; answers the refusal, if any.
    std::optional<CampoRecusado> grava(const QString& tela, const Registro& valores)
    {
        // Each call builds a new register from the screen's definition. The definition is
        // dereferenced as given, so tela must name a known screen.
        CadastroRpps c(conexao, *rpps::definicao(tela));
        c.insere();
        auto recusa = c.posta(valores);
        if (!recusa)
            c.grava();
        return recusa;
    }
    // Committee 7 of entity 1, created under decree 10. Each change overwrites or adds one column,
    // because insert replaces an existing key.
    static Registro comite(std::initializer_list<std::pair<const char*, fb::Valor>> mudancas = {})
    {
        Registro r = reg({{"ENTIDADE", u"1"_s},
                          {"COD_COMITE", u"7"_s},
                          {"CPF_GESTOR", u"111.444.777-35"_s},
                          {"DATA_CRIACAO", QDate(2026, 2, 1)},
                          {"DATA_REF", QDate(2026, 3, 1)},
                          {"TIPO_INSTR_LEGAL", u"D"_s},
                          {"NUM_INSTR_LEGAL", u"10"_s}});
        for (const auto& [coluna, valor] : mudancas)
            r.insert(QString::fromUtf8(coluna), valor);
        return r;
    }
    // Member 1 of committee 7 of entity 1. The fixture holds committee 7 only for entity 2, so
    // this member is refused unless a committee 7 for entity 1 is saved first.
    static Registro membro(std::initializer_list<std::pair<const char*, fb::Valor>> mudancas = {})
    {
        Registro r = reg({{"ENTIDADE", u"1"_s},
                          {"COD_COMITE", u"7"_s},
                          {"COD_MEMBRO", u"1"_s},
                          {"CPF", u"529.982.247-25"_s},
                          {"NOME", u"Maria da Conceição"_s},
                          {"DATA_ADMISSAO", QDate(2026, 2, 10)},
                          {"DATA_REF", QDate(2026, 3, 1)},
                          {"TIPO_INSTR_LEGAL", u"D"_s},
                          {"NUM_INSTR_LEGAL", u"10"_s}});
        for (const auto& [coluna, valor] : mudancas)
            r.insert(QString::fromUtf8(coluna), valor);
        return r;
    }
};

// Each case blanks one required field with two spaces. The refusal must name that column with its
// fixed message.
TEST_F(CadastroRppsTeste, ObrigatoriosNaOrdemDoCadastro)
{
    const struct {
        const char* vazio;
        const char* coluna;
        QString mensagem;
    } casos[] = {
        {"ENTIDADE", "ENTIDADE", u"Campo Entidade Obrigatório!"_s},
        {"COD_COMITE", "COD_COMITE", u"Campo Código do Comitê Obrigatório!"_s},
        {"CPF_GESTOR", "CPF_GESTOR", u"Campo CPF Gestor Obrigatório!"_s},
        {"DATA_CRIACAO", "DATA_CRIACAO", u"Campo Data da Criação Obrigatório!"_s},
        {"DATA_REF", "DATA_REF", u"Campo Data Referencia Obrigatório!"_s},
        {"NUM_INSTR_LEGAL", "NUM_INSTR_LEGAL", u"Campo Instrução Legal Obrigatório!"_s},
    };
    for (const auto& c : casos) {
        Registro r = comite();
        // Two spaces are posted rather than an empty string, so the check has to trim before it
        // treats the value as missing.
        r.insert(QString::fromUtf8(c.vazio), u"  "_s); // blanks only count as empty
        const auto recusa = grava(u"TFrmRPPSComite"_s, r);
        ASSERT_TRUE(recusa) << c.vazio;
        EXPECT_EQ(recusa->coluna, QString::fromUtf8(c.coluna));
        EXPECT_EQ(recusa->mensagem, c.mensagem);
    }
    // Nothing missing: the whole committee's row is filled first, so the first missing one wins.
    const auto primeiro = grava(u"TFrmRPPSComite"_s, reg({{"NOME", u"X"_s}}));
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->mensagem, u"Campo Entidade Obrigatório!"_s);
    // Entity 1 never gets a committee here, since every save in this test is refused.
    EXPECT_TRUE(le(u"SELECT * FROM RPPS_COMITE WHERE ENTIDADE = 1"_s).vazio());
}

// An extinction instrument given without its date is refused. A date given without the instrument
// is accepted.
TEST_F(CadastroRppsTeste, DataDeExtincaoSoComInstrumentoDeExtincao)
{
    const auto semData = grava(u"TFrmRPPSComite"_s,
                               comite({{"TIPO_INSTR_LEGAL_EXTINCAO", u"D"_s}, {"NUM_INSTR_LEGAL_EXTINCAO", u"10"_s}}));
    ASSERT_TRUE(semData);
    EXPECT_EQ(semData->mensagem, u"Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"_s);
    EXPECT_FALSE(grava(u"TFrmRPPSComite"_s, comite({{"DATA_EXTINCAO", QDate(2026, 3, 31)}})));
}

// Each case breaks one reference: entity 9, a law 10 where only decree 10 exists, a number with no
// type, a member of committee 7 of entity 1, and account 777. The refusal must name the column
// holding the broken reference.
TEST_F(CadastroRppsTeste, ReferenciasInexistentesSaoRecusadasAoGravar)
{
    const struct {
        const char* tela;
        Registro valores;
        const char* coluna;
    } casos[] = {
        // entity 9 does not exist
        {"TFrmRPPSComite", comite({{"ENTIDADE", u"9"_s}}), "ENTIDADE"},
        // there is a decree 10, no law 10
        {"TFrmRPPSComite", comite({{"TIPO_INSTR_LEGAL", u"L"_s}}), "NUM_INSTR_LEGAL"},
        // a number without its type
        {"TFrmRPPSComite", comite({{"TIPO_INSTR_LEGAL", fb::Valor()}}), "NUM_INSTR_LEGAL"},
        // committee 7 exists for the câmara (2), not for the prefeitura (1)
        {"TFrmRPPSComiteMembro", membro(), "COD_COMITE"},
        // account 777 is not a host bank account
        {"TFrmRPPSInvestimento",
         reg({{"ENTIDADE", u"1"_s}, {"COD_INVEST", u"1"_s}, {"CNPJ_FUNDO", u"11222333000181"_s},
              {"ALOCACAO", u"102"_s}, {"DATA_REF", QDate(2026, 3, 31)}, {"DESCR_INVEST", u"FUNDO"_s},
              {"COD_CONTA", u"777"_s}, {"VALOR_APLIC", Decimal::deInteiro(100)}}),
         "COD_CONTA"},
    };
    for (const auto& c : casos) {
        const auto recusa = grava(QString::fromUtf8(c.tela), c.valores);
        ASSERT_TRUE(recusa) << c.tela << " " << c.coluna;
        EXPECT_EQ(recusa->coluna, QString::fromUtf8(c.coluna)) << c.tela;
    }
    // Only the fixture's committee of entity 2 may remain, and no member or investment is stored.
    EXPECT_TRUE(le(u"SELECT * FROM RPPS_COMITE WHERE ENTIDADE <> 2"_s).vazio());
    EXPECT_TRUE(le(u"SELECT * FROM RPPS_COMITE_MEMBROS"_s).vazio());
    EXPECT_TRUE(le(u"SELECT * FROM RPPS_INVESTIMENTO"_s).vazio());
}

// Law 10 is saved beside decree 10, committee 7 of entity 1 beside that of entity 2, and then the
// member, whose committee now exists for entity 1. The stored name is upper-cased and the CPF kept
// as digits.
TEST_F(CadastroRppsTeste, NumerosRepetemEntreEntidadesETiposDeInstrumento)
{
    // A law 10 beside the decree 10, and the prefeitura's committee 7 beside the câmara's.
    EXPECT_FALSE(grava(u"TFrmRPPSLegislacao"_s, reg({{"NUM_INSTR_LEGAL", u"10"_s},
                                                     {"TIPO", u"L"_s},
                                                     {"FUNCAO", u"1"_s},
                                                     {"EMENTA", u"Cria o regime"_s},
                                                     {"DATA_PUBL", QDate(2026, 3, 10)}})));
    EXPECT_FALSE(grava(u"TFrmRPPSComite"_s, comite({{"TIPO_INSTR_LEGAL", u"L"_s}})));
    EXPECT_FALSE(grava(u"TFrmRPPSComiteMembro"_s, membro()));
    EXPECT_EQ(le(u"SELECT TIPO, NUM_INSTR_LEGAL, EMENTA FROM RPPS_LEGISLACAO ORDER BY TIPO"_s).tamanho(), 2u);
    const fb::Resultado c = le(u"SELECT ENTIDADE, COD_COMITE, CPF_GESTOR, TIPO_INSTR_LEGAL FROM RPPS_COMITE "
                               u"ORDER BY ENTIDADE"_s);
    ASSERT_EQ(c.tamanho(), 2u);
    EXPECT_EQ(c.valor(0, u"ENTIDADE").texto(), u"1");
    EXPECT_EQ(c.valor(0, u"CPF_GESTOR").texto(), u"11144477735"); // kept as digits
    EXPECT_EQ(c.valor(0, u"TIPO_INSTR_LEGAL").texto(), u"L");
    const fb::Resultado m = le(u"SELECT NOME, CPF FROM RPPS_COMITE_MEMBROS"_s);
    ASSERT_EQ(m.tamanho(), 1u);
    EXPECT_EQ(m.valor(0, u"NOME").texto(), u"MARIA DA CONCEIÇÃO");
    EXPECT_EQ(m.valor(0, u"CPF").texto(), u"52998224725");

    // The same committee twice is refused by the database, and nothing is added.
    CadastroRpps novo(conexao, *rpps::definicao(u"TFrmRPPSComite"_s));
    novo.insere();
    ASSERT_FALSE(novo.posta(comite()));
    EXPECT_THROW(novo.grava(), fb::Erro);
    EXPECT_EQ(le(u"SELECT * FROM RPPS_COMITE"_s).tamanho(), 2u);
}

// The committee is loaded by its key (1, 7). Posting code 8 is refused on COD_COMITE, while a new
// DATA_REF is accepted and saved with the code still 7.
TEST_F(CadastroRppsTeste, ChaveNaoMudaNaAlteracao)
{
    ASSERT_FALSE(grava(u"TFrmRPPSComite"_s, comite()));
    CadastroRpps c(conexao, *rpps::definicao(u"TFrmRPPSComite"_s));
    c.carrega(reg({{"ENTIDADE", 1}, {"COD_COMITE", 7}}));
    ASSERT_TRUE(c.carregado());
    const auto recusa = c.posta(comite({{"COD_COMITE", u"8"_s}}));
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->coluna, u"COD_COMITE");
    // the other columns may change
    ASSERT_FALSE(c.posta(comite({{"DATA_REF", QDate(2026, 4, 1)}})));
    c.grava();
    const fb::Resultado r = le(u"SELECT COD_COMITE, DATA_REF FROM RPPS_COMITE WHERE ENTIDADE = 1"_s);
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"COD_COMITE").texto(), u"7");
    EXPECT_EQ(r.valor(0, u"DATA_REF").data(), QDate(2026, 4, 1));
}

TEST_F(CadastroRppsTeste, CpfDoMembroComDigitosErrados)
{
    // The committee is saved first so that the member's references are found and only its CPF,
    // differing in its last digit, remains wrong.
    grava(u"TFrmRPPSComite"_s, comite());
    const auto recusa = grava(u"TFrmRPPSComiteMembro"_s, membro({{"CPF", u"529.982.247-24"_s}}));
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->coluna, u"CPF");
    EXPECT_EQ(recusa->mensagem, rpps::CpfMembroInvalido);
}

// No ID is given, and two identical instalments both save with different IDs. The scaled value
// 450075 with 2 decimals reads 4500.75, and "a" in COMPET_PARC is stored upper-cased.
TEST_F(CadastroRppsTeste, ParcelamentoNumeradoPeloBanco)
{
    const Registro parcela = reg({{"ENTIDADE", u"1"_s},
                                  {"NUMERO_LEI", u"1.234/2025"_s},
                                  {"DATA_PUBL", QDate(2025, 6, 10)},
                                  {"COMPET_PARC", u"01/2024 a 12/2024"_s},
                                  {"VALOR_PARCELA", Decimal::deEscalado(450075, 2)},
                                  {"DATA_REF", QDate(2026, 3, 10)}});
    EXPECT_FALSE(grava(u"TFrmRPPSParcelamento"_s, parcela));
    EXPECT_FALSE(grava(u"TFrmRPPSParcelamento"_s, parcela)); // the same law, another month's instalment
    const fb::Resultado p = le(u"SELECT ID_PARCELAMENTO, VALOR_PARCELA, COMPET_PARC FROM RPPS_PARCELAMENTO "
                               u"ORDER BY ID_PARCELAMENTO"_s);
    ASSERT_EQ(p.tamanho(), 2u);
    EXPECT_NE(p.valor(0, 0).texto(), p.valor(1, 0).texto());
    EXPECT_EQ(p.valor(0, u"VALOR_PARCELA").decimal().texto(2), u"4500.75");
    EXPECT_EQ(p.valor(0, u"COMPET_PARC").texto(), u"01/2024 A 12/2024");
}

// ---- The windows -------------------------------------------------------------------------------

class JanelasRppsTeste : public BaseCadastro {
protected:
    JanelasRppsTeste()
    {
        // Supplier 9, whose CPF is stored masked, is looked up by its digits, and account 501
        // belongs to entity 1.
        inst.executa(u"INSERT INTO DESFOR (CODIF, NOME, INSMF, CODTIP) VALUES (9, 'JOÃO GESTOR', '111.444.777-35', '02');"
                     u"INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC) VALUES (501, 1, '1', '234', '12345-6');"_s);
    }
    static QLineEdit* edit(QWidget& janela, const QString& rotulo)
    {
        for (QLabel* l : janela.findChildren<QLabel*>())
            if (l->text() == rotulo)
                return qobject_cast<QLineEdit*>(l->buddy());
        // Records a failure naming the missing label and returns null.
        ADD_FAILURE() << "sem o campo " << rotulo.toStdString();
        return nullptr;
    }
    // The name shown beside a lookup field.
    static QLabel* nome(QWidget& janela, const QString& rotulo)
    {
        // Matches the accessible name "Nome: " followed by the field's label, not the label's
        // text.
        for (QLabel* l : janela.findChildren<QLabel*>())
            if (l->accessibleName() == u"Nome: "_s + rotulo)
                return l;
        return nullptr;
    }
    // Types `texto` in the field and leaves it with Enter, for the next field.
    static void digitaESai(QLineEdit* campo, const QString& texto)
    {
        campo->setFocus(Qt::TabFocusReason);
        campo->setText(texto);
        // Enter moves to the next field, which runs the field-leave lookup before the checks.
        QTest::keyClick(campo, Qt::Key_Return);
        QApplication::processEvents();
    }
    MensageiroGravador mensagens;
};

TEST_F(JanelasRppsTeste, CadaCadastroAbreComSeuTituloECampos)
{
    const struct {
        const char* tela;
        QString titulo;
        int campos;
    } casos[] = {
        {"TFrmRPPSComite", u"Comitê do RPPS"_s, 10},
        {"TFrmRPPSComiteMembro", u"Membros do Comitê do RPPS"_s, 14},
        {"TFrmRPPSInvestimento", u"Investimentos do RPPS"_s, 11},
        {"TFrmRPPSConselho", u"Conselho do RPPS"_s, 11},
        {"TFrmRPPSConselhoMembro", u"Membros do Conselho do RPPS"_s, 12},
        {"TFrmRPPSLegislacao", u"Legislação do RPPS"_s, 7},
        {"TFrmRPPSAlocacaoRecursos", u"Alocação de Recursos do RPPS"_s, 19},
        {"TFrmRPPSParcelamento", u"Parcelamentos do RPPS"_s, 10},
    };
    // Each screen is built by name. Widgets with the "dados" property set are counted, leaving out
    // the search text box, so for example the committee screen has 10 bound fields.
    for (const auto& c : casos) {
        std::unique_ptr<TFrmRPPS> janela(criaRPPS(QString::fromUtf8(c.tela), conexao, nullptr));
        ASSERT_TRUE(janela) << c.tela;
        EXPECT_EQ(janela->windowTitle(), c.titulo);
        int ligados = 0;
        for (QWidget* w : janela->findChildren<QWidget*>())
            ligados += w->property("dados").toBool() && w != janela->textoPesquisa();
        EXPECT_EQ(ligados, c.campos) << c.tela;
    }
}

// The entity, the manager's CPF and the bank account are looked up when their field is left: found,
// their name shows beside the field; unknown, the message and the focus back, and no save.
TEST_F(JanelasRppsTeste, CodigosProcuradosAoSairDoCampo)
{
    TFrmRPPS janela(conexao, *rpps::definicao(u"TFrmRPPSComite"_s));
    janela.show();
    QApplication::setActiveWindow(&janela);
    janela.inserir();
    QLineEdit* entidade = edit(janela, u"Entidade"_s);
    QLineEdit* cpf = edit(janela, u"CPF do Gestor"_s);
    ASSERT_TRUE(entidade && cpf && nome(janela, u"Entidade"_s) && nome(janela, u"CPF do Gestor"_s));
    // Entity "99" and "abc" and the partial CPF are unknown and refused, while entity "1" and the
    // CPF digits of supplier 9 show their names.
    const struct {
        QLineEdit* campo;
        QString digitado;
        QString nome; // empty: refused
    } casos[] = {
        {entidade, u"99"_s, {}},
        {entidade, u"abc"_s, {}},
        {entidade, u"1"_s, u"PREFEITURA MUNICIPAL"_s},
        {cpf, u"111.444"_s, {}},
        {cpf, u"11144477735"_s, u"JOÃO GESTOR"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado.toStdString());
        // Messages are cleared per case, so each count covers only that case's lookup.
        mensagens.mensagens.clear();
        digitaESai(c.campo, c.digitado);
        const QString rotulo = c.campo == entidade ? u"Entidade"_s : u"CPF do Gestor"_s;
        EXPECT_EQ(nome(janela, rotulo)->text(), c.nome);
        EXPECT_EQ(mensagens.mensagens.size(), c.nome.isEmpty() ? 1u : 0u);
        // The focus stays on the field only when the lookup refused the value.
        EXPECT_EQ(QApplication::focusWidget() == c.campo, c.nome.isEmpty());
    }
    cpf->setText(u"111.444"_s);
    // With the partial CPF back in place, Ok also refuses, and the last message names the unknown
    // manager.
    janela.ok();
    EXPECT_TRUE(janela.editando()) << "an unknown CPF is not saved";
    EXPECT_TRUE(mensagens.textos().last().startsWith(u"CPF do Gestor não cadastrado"_s));

    TFrmRPPS investimento(conexao, *rpps::definicao(u"TFrmRPPSInvestimento"_s));
    investimento.show();
    QApplication::setActiveWindow(&investimento);
    investimento.inserir();
    digitaESai(edit(investimento, u"Conta Bancária"_s), u"501"_s);
    // Account 501 shows its bank, agency and account beside the field.
    EXPECT_EQ(nome(investimento, u"Conta Bancária"_s)->text(), u"Banco: 1 - Agencia: 234 - Conta: 12345-6");
}

TEST_F(JanelasRppsTeste, ComiteDigitadoNaJanelaEGravado)
{
    // This fixture has no legislation, so decree 10 is inserted here.
    inst.executa(u"INSERT INTO RPPS_LEGISLACAO (NUM_INSTR_LEGAL, TIPO) VALUES (10, 'D');"_s);
    TFrmRPPS janela(conexao, *rpps::definicao(u"TFrmRPPSComite"_s));
    janela.show();
    QApplication::processEvents();
    const auto edit = [&](const QString& rotulo) { return JanelasRppsTeste::edit(janela, rotulo); };
    janela.inserir();
    edit(u"Cód. Comitê"_s)->setText(u"3"_s);
    edit(u"Entidade"_s)->setText(u"1"_s);
    edit(u"CPF do Gestor"_s)->setText(u"111.444.777-35"_s);
    edit(u"Data Criação"_s)->setText(u"01/02/2026"_s);
    edit(u"Data Referencia"_s)->setText(u"01/03/2026"_s);
    edit(u"Cód. Instrum. Legal"_s)->setText(u"10"_s);
    janela.botaoOk()->click();
    // the instrument's type is missing: a decree 10 is not found without it
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(janela.editando());
    // Picks the first combo that offers "D" and is still on its empty entry, which is the creating
    // instrument's type, and sets it to "D".
    for (QComboBox* c : janela.findChildren<QComboBox*>()) {
        if (c->findData(u"D"_s) >= 0 && c->currentIndex() == c->findData(QString())) {
            c->setCurrentIndex(c->findData(u"D"_s));
            break; // the creating instrument's type comes first
        }
    }
    janela.botaoOk()->click();
    EXPECT_FALSE(janela.editando());
    const fb::Resultado r = le(u"SELECT ENTIDADE, COD_COMITE, TIPO_INSTR_LEGAL, NUM_INSTR_LEGAL FROM RPPS_COMITE"_s);
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"COD_COMITE").texto(), u"3");
    EXPECT_EQ(r.valor(0, u"TIPO_INSTR_LEGAL").texto(), u"D");
    EXPECT_EQ(janela.contador()->text(), u".: 1 Registros encontrados.");
}

} // namespace
