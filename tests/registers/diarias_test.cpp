// The travel allowance register: saving against a liquidation, the refusals, deleting, the
// liquidation picker's search, and the window's confirmation, picker and reason box.

#include "apoiocadastro.h"
#include "registers/diarias.h"
#include "registers/frmdiarias.h"
#include "ui/apoioui.h"
#include "ui/telas.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTableView>
#include <QtTest/QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Parses a literal such as "2.5" into a Decimal by dereferencing what analisa returns, so only
// well-formed literals belong here.
Decimal dec(const char* t) { return *Decimal::analisa(QString::fromLatin1(t)); }

// Adds the allowance tables and data to BaseCadastro's installation and keeps one open register on
// the module's connection, which the base creates before this fixture's members.
class DiariasTeste : public BaseCadastro {
protected:
    DiariasTeste()
    {
        inst.executaArquivo(u"registers/diarias.sql"_s);
        // Runs after the allowance script, so the register opens over data that is already loaded.
        cadastro.abre();
    }
    fb::Resultado diarias()
    {
        // Ordered by PKEMP so that row 0 is always the same allowance when a test reads rows by
        // index.
        return le(u"SELECT PKEMP, NUMSUB, PORTARIA, MOTIVO, NOME, CPF, QTD, VLR_UNI, VLR_TOTAL, HORA_SAIDA, DT_SAIDA "
                  "FROM RERED_DIARIA ORDER BY PKEMP"_s);
    }
    // A new allowance on liquidation 10/1 with `mais` over the usual values.
    std::optional<CampoRecusado> posta(const Registro& mais = {})
    {
        // insere first, so every call starts a new record rather than editing whatever the
        // register last held.
        cadastro.insere();
        // The defaults agree with each other: QTD 2.5 × VLR_UNI 180 = 450, the VLR_TOTAL given.
        // Each test case then changes one field and so can provoke one refusal.
        Registro r = reg({{"PKEMP", "10"}, {"NUMSUB", "1"}, {"PORTARIA", "012/2026"}, {"MOTIVO", "CURSO EM FORTALEZA"},
                          {"NOME", "MARIA DAS GRAÇAS LIMA"}, {"CPF", "529.982.247-25"}, {"QTD", dec("2.5")},
                          {"VLR_UNI", dec("180")}, {"VLR_TOTAL", dec("450")},
                          {"HORA_SAIDA", QTime(7, 30)}, {"DT_SAIDA", QDate(2026, 3, 3)}});
        // Entries in `mais` are inserted after the defaults, so a key such as CPF replaces the
        // valid default with the value under test.
        for (auto it = mais.begin(); it != mais.end(); ++it)
            r.insert(it.key(), it.value());
        // An empty optional means the register accepted the values; otherwise it names the refused
        // column and its message.
        return cadastro.posta(r);
    }
    CadastroDiarias cadastro{conexao};
};

// Flattens one column into text, row by row, so a whole search result can be compared with one
// QStringList.
QStringList textos(const fb::Resultado& r, const QString& coluna)
{
    QStringList t;
    for (size_t i = 0; i < r.tamanho(); ++i)
        t << r.valor(i, coluna).texto();
    return t;
}

} // namespace

TEST_F(DiariasTeste, GravaAlteraEExclui)
{
    // Before insere the key is a null Valor, not zero; insere is what gives it the value 0.
    EXPECT_EQ(cadastro.registro().value(u"PKEMP"_s), fb::Valor());
    cadastro.insere();
    EXPECT_EQ(cadastro.registro().value(u"PKEMP"_s).inteiro(), 0);
    ASSERT_FALSE(posta());
    // posta only stages the record; nothing reaches RERED_DIARIA until grava.
    EXPECT_TRUE(diarias().vazio()) << "held until it is saved";
    cadastro.grava();

    fb::Resultado r = diarias();
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"PKEMP").inteiro(), 10);
    // The CPF is stored as digits only: "529.982.247-25" becomes "52998224725".
    EXPECT_EQ(r.valor(0, u"CPF").texto(), u"52998224725");
    EXPECT_EQ(r.valor(0, u"QTD").decimal(), dec("2.5"));
    EXPECT_EQ(r.valor(0, u"VLR_TOTAL").decimal(), dec("450"));
    EXPECT_EQ(r.valor(0, u"HORA_SAIDA").hora(), QTime(7, 30));
    // The list: commitment, liquidation, part, commitment value, traveller, departure, city.
    ASSERT_EQ(cadastro.lista().tamanho(), 1u);
    // The list row is built from liquidation 10/1's commitment in the script data, so it shows
    // that commitment's number and value.
    EXPECT_EQ(cadastro.lista().valor(0, u"NEMPG").texto(), u"0013");
    EXPECT_EQ(cadastro.lista().valor(0, u"VADEM").decimal(), dec("450"));

    cadastro.carrega(cadastro.chaveDaLinha(0));
    // A partial record naming only the key and CIDADE is enough to change one column of the loaded
    // allowance.
    ASSERT_FALSE(cadastro.posta(reg({{"PKEMP", "10"}, {"NUMSUB", "1"}, {"CIDADE", "FORTALEZA"}})));
    cadastro.grava();
    EXPECT_EQ(le(u"SELECT CIDADE FROM RERED_DIARIA"_s).valor(0, 0).texto(), u"FORTALEZA");

    // exclui stages the deletion; grava removes the row from the table and from the list.
    cadastro.exclui();
    cadastro.grava();
    EXPECT_TRUE(diarias().vazio());
    EXPECT_TRUE(cadastro.lista().vazio());
}

TEST_F(DiariasTeste, RecusasComOCampoACorrigir)
{
    // 300 characters, against the 255 that the MOTIVO column holds.
    const QString longo(300, u'A');
    // Each case gives the fields laid over the defaults, the column the refusal must name and its
    // exact message.
    const struct {
        Registro mais;
        const char* coluna;
        QString mensagem;
    } casos[] = {
        {reg({{"PKEMP", "0"}, {"NUMSUB", "0"}}), "PKEMP", diarias::SemLiquidacao},
        {reg({{"NUMSUB", "9"}}), "PKEMP", diarias::SemLiquidacao},
        {reg({{"MOTIVO", longo}}), "MOTIVO", u"O Motivo tem 300 caracteres; cabem no máximo 255."_s},
        {reg({{"CPF", "529.982.247-26"}}), "CPF", u"O CPF informado em \"CPF do Agente:\" é inválido. Verifique os dígitos!"_s},
        {reg({{"VLR_UNI", "18O,00"}}), "VLR_UNI", u"Valor inválido em \"Valor Unitário:\", favor redigitá-lo."_s},
        {reg({{"HORA_SAIDA", "25:99"}}), "HORA_SAIDA", u"Hora inválida em \"Hora da Saída:\", favor redigitá-la."_s},
        {reg({{"DT_CHEGADA", QDate(2026, 3, 2)}}), "DT_CHEGADA", diarias::ChegadaAntesDaSaida},
    };
    // Both a zero key and a NUMSUB that does not exist (10/9) are reported on PKEMP. The other
    // cases are: CPF check digit 26 instead of 25, a letter O inside the value, hour 25, and
    // arrival on 2 March against departure on 3 March.
    for (const auto& c : casos) {
        const std::optional<CampoRecusado> recusa = posta(c.mais);
        ASSERT_TRUE(recusa) << c.coluna;
        EXPECT_EQ(recusa->coluna, QString::fromLatin1(c.coluna));
        EXPECT_EQ(recusa->mensagem, c.mensagem);
        // A refusal leaves nothing staged, so the next case starts clean and nothing is written.
        EXPECT_FALSE(cadastro.pendente()) << c.coluna;
    }
    EXPECT_TRUE(diarias().vazio());

    // A saved allowance keeps its liquidation.
    ASSERT_FALSE(posta());
    cadastro.grava();
    // After grava the saved record stays current, and moving it to liquidation 11 is refused.
    const std::optional<CampoRecusado> troca = cadastro.posta(reg({{"PKEMP", "11"}, {"NUMSUB", "1"}}));
    ASSERT_TRUE(troca);
    EXPECT_EQ(troca->mensagem, diarias::TrocaLiquidacao);
}

// The register's own checks pass and only the database trigger refuses, so the failure comes from
// grava.
TEST_F(DiariasTeste, RecusaDoBancoDesfazTudo)
{
    recusa(u"RERED_DIARIA"_s, u"INSERT"_s);
    ASSERT_FALSE(posta(reg({{"NOME", "RECUSADO"}})));
    EXPECT_THROW(cadastro.grava(), fb::Erro);
    EXPECT_TRUE(diarias().vazio());
    // The staged change survives the exception, so the user can correct it and save again.
    EXPECT_TRUE(cadastro.pendente()) << "the change stays for correction";
}

TEST_F(DiariasTeste, SemALiquidacaoNoHostNaoListaNemAbre)
{
    ASSERT_FALSE(posta());
    cadastro.grava();
    // Deleting the liquidation on the host leaves the allowance row itself in place.
    inst.executa(u"DELETE FROM DESLIQ WHERE PKEMP = 10;"_s);
    cadastro.reabreLista();
    // The list is read again, and an allowance whose liquidation is gone no longer appears in it.
    EXPECT_TRUE(cadastro.lista().vazio());
    cadastro.carrega(reg({{"PKEMP", 10}, {"NUMSUB", 1}}));
    // Loading by key also fails when the liquidation is missing, even though the allowance row
    // still exists.
    EXPECT_FALSE(cadastro.carregado());
    EXPECT_EQ(diarias().tamanho(), 1u);
}

TEST_F(DiariasTeste, PesquisaDeLiquidacoesSoDeDiarias)
{
    // Element 30 is never offered.
    EXPECT_EQ(textos(cadastro.liquidacoes({}), u"NEMPG"_s), (QStringList{u"0013"_s, u"0014"_s}));
    // The filter fields are, in order: liquidation code, name, start date and end date.
    EXPECT_EQ(textos(cadastro.liquidacoes({u"14"_s, {}, {}, {}}), u"NEMPG"_s), QStringList{u"0014"_s});
    // The name is a bound text: the quote is an ordinary character.
    EXPECT_EQ(textos(cadastro.liquidacoes({{}, u"D'ÁGUA"_s, {}, {}}), u"NEMPG"_s), QStringList{u"0014"_s});
    // Only liquidation 0013 falls in March 2026.
    EXPECT_EQ(textos(cadastro.liquidacoes({{}, {}, QDate(2026, 3, 1), QDate(2026, 3, 31)}), u"NEMPG"_s),
              QStringList{u"0013"_s});
    QString recusa;
    // A code that is not a number is refused before any search: the result is empty and the
    // message is written through the pointer.
    EXPECT_TRUE(cadastro.liquidacoes({u"14 OR 1=1"_s, {}, {}, {}}, &recusa).vazio());
    EXPECT_EQ(recusa, cadastro::CodigoNaoNumerico);

    EXPECT_TRUE(cadastro.existeLiquidacao(u"10"_s, u"1"_s));
    EXPECT_FALSE(cadastro.existeLiquidacao(u"10"_s, u"2"_s));
    // A stray quote in the key simply finds no liquidation.
    EXPECT_FALSE(cadastro.existeLiquidacao(u"10'"_s, u"1"_s));
}

TEST_F(DiariasTeste, EscolhaCopiaOCpfSoQuandoEUmCpf)
{
    const fb::Resultado r = cadastro.liquidacoes({});
    // Row 0 is a person, so the number read as a CPF is copied.
    const LiquidacaoEscolhida pessoa = CadastroDiarias::escolhe(registroDaLinha(r, 0));
    EXPECT_EQ(pessoa.pkemp.inteiro(), 10);
    EXPECT_EQ(pessoa.numsub.inteiro(), 1);
    EXPECT_EQ(pessoa.nome.texto(), u"MARIA DAS GRAÇAS LIMA");
    EXPECT_EQ(pessoa.cpf, std::optional<QString>(u"52998224725"_s));
    const LiquidacaoEscolhida empresa = CadastroDiarias::escolhe(registroDaLinha(r, 1));
    EXPECT_EQ(empresa.nome.texto(), u"VIAGENS D'ÁGUA LTDA");
    // The company's name is still copied; only the CPF is left empty.
    EXPECT_FALSE(empresa.cpf) << "a 14-digit CNPJ is no CPF";
}

// ---- The window -------------------------------------------------------------------------------

namespace {

class JanelaDiariasTeste : public DiariasTeste {
protected:
    // The window is shown, activated and given a round of events, so that focus changes in the
    // tests reach its fields.
    JanelaDiariasTeste()
    {
        janela.show();
        janela.activateWindow();
        QApplication::processEvents();
    }
    // Records the messages and confirmations the window shows and supplies the answer each
    // confirmation gets.
    MensageiroGravador mensagens;
    TFrmCadDiarias janela{conexao};
};

} // namespace

TEST_F(JanelaDiariasTeste, PickerPreencheEExcluirPedeConfirmacao)
{
    EXPECT_EQ(janela.windowTitle(), u"Cadastro de Diárias - Arquivo \"DA.OUT - 805\"");
    EXPECT_TRUE(CatalogoTelas::padrao().fabrica(u"TFrmCadDiarias"_s));
    janela.inserir();
    int vezes = 0;
    // Stands in for the modal picker: it receives the picker already filled and returns the chosen
    // row, or nullopt when the user leaves.
    janela.mostraPesquisa = [&](TFrmPesquisaLiquidacao& p) -> std::optional<Registro> {
        ++vezes;
        EXPECT_EQ(p.grade()->model()->rowCount(), 2);
        p.escolhe(1); // the company: name copied, CPF left as typed
        return p.escolhida();
    };
    // Typed before picking, so the test can see whether the choice overwrites it.
    janela.campoCpf()->setText(u"52998224725"_s);
    janela.pesquisaLiquidacao();
    EXPECT_EQ(vezes, 1);
    // Row 1 of the picker is liquidation 11, the company.
    EXPECT_EQ(janela.campoPkemp()->text(), u"11");
    EXPECT_EQ(janela.campoNome()->text(), u"VIAGENS D'ÁGUA LTDA");
    EXPECT_EQ(janela.campoCpf()->text(), u"52998224725");

    // A reason longer than the column is refused, not cut.
    auto* motivo = janela.findChild<QPlainTextEdit*>();
    motivo->setPlainText(QString(300, u'M'));
    // The reason is refused with the column's limit rather than cut, and the window stays in
    // editing.
    janela.ok();
    EXPECT_EQ(mensagens.textos(), QStringList{u"O Motivo tem 300 caracteres; cabem no máximo 255."_s});
    EXPECT_TRUE(janela.editando());
    motivo->setPlainText(u"REUNIÃO"_s);
    janela.ok();
    EXPECT_FALSE(janela.editando());
    ASSERT_EQ(diarias().tamanho(), 1u);

    // With the answer set to no, excluir asks once and keeps the row.
    mensagens.respostaConfirma = false;
    janela.excluir();
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0].texto, diarias::ConfirmaExclusao);
    EXPECT_EQ(diarias().tamanho(), 1u) << "kept when the user says no";
    mensagens.respostaConfirma = true;
    janela.excluir();
    EXPECT_TRUE(diarias().vazio());
}

TEST_F(JanelaDiariasTeste, LiquidacaoInexistenteAbreOPicker)
{
    janela.inserir();
    int vezes = 0;
    janela.mostraPesquisa = [&](TFrmPesquisaLiquidacao&) -> std::optional<Registro> {
        ++vezes;
        return std::nullopt; // "&Voltar"
    };
    janela.campoPkemp()->setText(u"10"_s);
    janela.campoNumsub()->setText(u"7"_s);
    // Leaving NUMSUB is what triggers the check. 10/7 does not exist, so moving focus to the CPF
    // field opens the picker.
    janela.campoNumsub()->setFocus(Qt::TabFocusReason);
    // Each focus change is followed by a round of events so that its focus events arrive before
    // the next step.
    QApplication::processEvents();
    janela.campoCpf()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    EXPECT_EQ(vezes, 1);
    EXPECT_EQ(janela.campoNumsub()->text(), u"7") << "choosing nothing leaves the typed values";

    janela.campoNumsub()->setText(u"1"_s);
    janela.campoNumsub()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    janela.campoCpf()->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // With 10/1, which exists, leaving NUMSUB does not open the picker, so the count stays at 1.
    EXPECT_EQ(vezes, 1) << "an existing liquidation needs no picker";
}

TEST_F(JanelaDiariasTeste, ValoresDigitadosEMostradosComoOContadorEscreve)
{
    janela.inserir();
    janela.campoPkemp()->setText(u"10"_s);
    janela.campoNumsub()->setText(u"1"_s);
    auto* total = qobject_cast<QLineEdit*>(janela.campo(u"VLR_TOTAL"_s));
    auto* quantidade = qobject_cast<QLineEdit*>(janela.campo(u"QTD"_s));
    ASSERT_TRUE(total && quantidade);
    // Typed as the accountant writes it, with a dot for thousands and a comma for decimals; this
    // is stored as 22470.73.
    total->setText(u"22.470,73"_s);
    quantidade->setText(u"2,5"_s);
    janela.ok();
    ASSERT_FALSE(janela.editando()) << mensagens.textos().join(u" / ").toStdString();
    const fb::Resultado r = diarias();
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"VLR_TOTAL").decimal().texto(2), u"22470.73");
    EXPECT_EQ(r.valor(0, u"QTD").decimal().texto(2), u"2.50");
    EXPECT_EQ(total->text(), u"22.470,73");
    // The fields keep their typed form after saving: "2,5" is not padded to "2,50".
    EXPECT_EQ(quantidade->text(), u"2,5");
    // the list: the commitment's value
    EXPECT_EQ(janela.grade()->model()->index(0, 3).data().toString(), u"450,00");
    // what can be no amount cannot be typed
    janela.alterar();
    total->clear();
    // The letters are dropped as they are typed; the digits 123456, placed around the typed dot
    // and comma, give "1.234,56".
    QTest::keyClicks(total, u"1a.2b34,5c6"_s);
    EXPECT_EQ(total->text(), u"1.234,56");
}
