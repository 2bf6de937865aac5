// The managers register without its window: saving, cancelling, refusals, lookups, search and
// the GE.BAS import, on an embedded database.

#include "apoiocadastro.h"
#include "app/win1252.h"
#include "registers/gestores.h"

#include <QFile>
#include <QTemporaryDir>

namespace {

// Runs each test on a CadastroGestores opened over the base fixture's connection, with a temporary
// folder for the GE.BAS files the import tests write. gtest builds a fresh fixture for every
// TEST_F, so each test gets a fresh register and folder.
class CadastroGestoresTeste : public BaseCadastro {
protected:
    // abre runs before any test body. lista(), unidades() and the lookups therefore answer from
    // the database from the start, and an empty table gives an empty list.
    CadastroGestoresTeste() { cadastro.abre(); }

    // A manager saved through the register; answers its key.
    fb::Valor salva(const QString& nome)
    {
        // The fixed CPF and CODLO are values the other tests show are accepted, so salva only
        // fails when a test has set a refusal. After grava the saved record stays loaded, which is
        // why callers can post an edit straight after.
        cadastro.insere();
        EXPECT_FALSE(cadastro.posta(reg({{"NOME", nome}, {"CPF", "52998224725"}, {"CODLO", "0100201"}, {"TIPO", "1"}})));
        cadastro.grava();
        // CODIGO is read back after grava because the database assigns it; a new record reads 0
        // until then.
        return cadastro.registro().value(QStringLiteral("CODIGO"));
    }

    // Writes the content through win1252::codifica into the test's folder and answers the full
    // path. An existing file of that name is replaced, since WriteOnly on a QFile implies
    // Truncate.
    QString arquivoBas(const QString& nome, const QString& conteudo)
    {
        const QString caminho = pasta.filePath(nome);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(win1252::codifica(conteudo));
        return caminho;
    }

    // Members are initialised after the base class, so the base's conexao already exists when the
    // register is built from it.
    CadastroGestores cadastro{conexao};
    // The folder and its files are removed when the fixture is destroyed.
    QTemporaryDir pasta;
};

TEST_F(CadastroGestoresTeste, InsereAlteraEExcluiSemPedirConfirmacao)
{
    // The table starts empty in each test, so the first list is empty.
    EXPECT_TRUE(cadastro.lista().vazio());
    cadastro.insere();
    // A new record carries key 0 until grava; the real key comes from the database.
    EXPECT_EQ(cadastro.registro().value(QStringLiteral("CODIGO")), fb::Valor(0));
    // The CPF goes in masked and comes back as 11 bare digits; CODLO 0100201 is a unit the unit
    // list knows.
    ASSERT_FALSE(cadastro.posta(reg({{"NOME", "MARIA DE FÁTIMA"}, {"CODLO", "0100201"}, {"CPF", "529.982.247-25"},
                                     {"TIPO", "1"}, {"INGRESSO", "E"}, {"VINCULO", "L"}, {"NOMEACAO", "PORT001"},
                                     {"DT_INICIO", QDate(2025, 1, 1)}, {"CARGO", "00"}, {"NUMEXP", "1/2025"}})));
    // posta only holds the values in the register; nothing reaches the table before grava.
    EXPECT_TRUE(gestores().vazio()) << "held until it is saved";

    cadastro.grava();
    fb::Resultado r = gestores();
    ASSERT_EQ(r.tamanho(), 1u);
    const fb::Valor codigo = r.valor(0, u"CODIGO");
    EXPECT_GT(codigo.inteiro(), 0) << "the key is the database's";
    EXPECT_EQ(r.valor(0, u"NOME").texto(), u"MARIA DE FÁTIMA");
    EXPECT_EQ(r.valor(0, u"CPF").texto(), u"52998224725");
    EXPECT_EQ(r.valor(0, u"DT_INICIO").data(), QDate(2025, 1, 1));
    EXPECT_EQ(r.valor(0, u"NUMEXP").texto(), u"1/2025");
    EXPECT_FALSE(cadastro.pendente());
    // After the save the register reloads the record by its new key and fills UNIDADE from CODLO.
    // 0100201 reads back as GABINETE DO PREFEITO although no unit name was posted.
    EXPECT_EQ(cadastro.registro().value(QStringLiteral("CODIGO")).inteiro(), codigo.inteiro());
    EXPECT_EQ(cadastro.registro().value(QStringLiteral("UNIDADE")).texto(), u"GABINETE DO PREFEITO");
    EXPECT_EQ(cadastro.lista().tamanho(), 1u);

    // an edit changes only what it is given, by key
    ASSERT_FALSE(cadastro.posta(
        reg({{"NOME", "MARIA DE FÁTIMA SOUSA"}, {"DT_FIM", QDate(2028, 12, 31)}, {"NUMEXP", ""}})));
    // The edit posts three fields on the loaded record, and grava updates that row by CODIGO
    // instead of inserting a new one.
    cadastro.grava();
    r = gestores();
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"CODIGO"), codigo);
    EXPECT_EQ(r.valor(0, u"NOME").texto(), u"MARIA DE FÁTIMA SOUSA");
    EXPECT_EQ(r.valor(0, u"DT_FIM").data(), QDate(2028, 12, 31));
    EXPECT_TRUE(r.valor(0, u"NUMEXP").nulo()) << "an emptied field stores null";
    // CPF was not among the posted fields, so it keeps the value of the first save.
    EXPECT_EQ(r.valor(0, u"CPF").texto(), u"52998224725");

    // exclui only marks the deletion; the row goes at grava, and the register then holds no record
    // and an empty list.
    cadastro.exclui();
    cadastro.grava();
    EXPECT_TRUE(gestores().vazio());
    EXPECT_FALSE(cadastro.carregado());
    EXPECT_TRUE(cadastro.lista().vazio());
}

TEST_F(CadastroGestoresTeste, CancelarDescartaOQueEstavaPendente)
{
    cadastro.insere();
    // Only NOME and CPF are required, so this insert without CODLO or TIPO is accepted and left
    // pending.
    ASSERT_FALSE(cadastro.posta(reg({{"NOME", "NOVO"}, {"CPF", "52998224725"}})));
    // cancela drops the pending insert entirely, so the grava that follows finds nothing to write.
    cadastro.cancela();
    EXPECT_FALSE(cadastro.pendente());
    EXPECT_FALSE(cadastro.carregado());
    cadastro.grava();
    EXPECT_TRUE(gestores().vazio());

    salva(QStringLiteral("ANTIGO"));
    // salva left ANTIGO loaded, so this posta edits it. cancela then restores the loaded values,
    // and the grava after it writes nothing.
    ASSERT_FALSE(cadastro.posta(reg({{"NOME", "MUDADO"}})));
    cadastro.cancela();
    EXPECT_EQ(cadastro.registro().value(QStringLiteral("NOME")).texto(), u"ANTIGO");
    cadastro.grava();
    EXPECT_EQ(gestores().valor(0, u"NOME").texto(), u"ANTIGO");

    // deleting a record that was never saved just drops it
    cadastro.insere();
    // exclui on a record with no row behind it needs no grava: it leaves nothing loaded and
    // nothing pending.
    cadastro.exclui();
    EXPECT_FALSE(cadastro.carregado());
    EXPECT_FALSE(cadastro.pendente());
}

TEST_F(CadastroGestoresTeste, RecusaDoBancoDesfazEMantemAAlteracaoParaCorrecao)
{
    const fb::Valor codigo = salva(QStringLiteral("ORIGINAL"));
    // Both refusals are set before the edit, the new record and the deletion that follow.
    recusa(QStringLiteral("RERED_GEST"), QStringLiteral("UPDATE"));
    recusa(QStringLiteral("RERED_GEST"), QStringLiteral("INSERT"));

    ASSERT_FALSE(cadastro.posta(reg({{"NOME", "RECUSADO"}, {"CPF", "11144477735"}})));
    // The refused update throws fb::Erro out of grava. The table keeps every column of the first
    // save, including the CPF that was posted alongside the refused name.
    EXPECT_THROW(cadastro.grava(), fb::Erro);
    fb::Resultado r = gestores();
    EXPECT_EQ(r.valor(0, u"NOME").texto(), u"ORIGINAL");
    EXPECT_EQ(r.valor(0, u"CPF").texto(), u"52998224725") << "nothing half-written";
    EXPECT_TRUE(cadastro.pendente()) << "the change stays for correction";
    EXPECT_EQ(cadastro.registro().value(QStringLiteral("NOME")).texto(), u"RECUSADO");

    // A second posta merges into the still-pending change, so the CPF from the refused posta is
    // saved too. The refusals are still set, yet this save goes through once the name is no longer
    // RECUSADO.
    ASSERT_FALSE(cadastro.posta(reg({{"NOME", "CORRIGIDO"}})));
    cadastro.grava();
    r = gestores();
    EXPECT_EQ(r.valor(0, u"NOME").texto(), u"CORRIGIDO");
    EXPECT_EQ(r.valor(0, u"CPF").texto(), u"11144477735");

    // a refused new record stays pending too
    cadastro.insere();
    // A refused insert also keeps its values pending and stays marked novo; the table still has
    // only the first row.
    ASSERT_FALSE(cadastro.posta(reg({{"NOME", "RECUSADO"}, {"CPF", "52998224725"}})));
    EXPECT_THROW(cadastro.grava(), fb::Erro);
    EXPECT_TRUE(cadastro.pendente());
    EXPECT_TRUE(cadastro.novo());
    EXPECT_EQ(gestores().tamanho(), 1u);

    // a refused deletion is cancelled
    cadastro.carrega({{QStringLiteral("CODIGO"), codigo}});
    recusa(QStringLiteral("RERED_GEST"), QStringLiteral("DELETE"));
    cadastro.exclui();
    EXPECT_THROW(cadastro.grava(), fb::Erro);
    // Unlike a refused insert or update, a refused deletion is not held: the record stays loaded,
    // nothing is pending and the row remains.
    EXPECT_FALSE(cadastro.pendente());
    EXPECT_TRUE(cadastro.carregado());
    EXPECT_EQ(gestores().tamanho(), 1u);
}

TEST_F(CadastroGestoresTeste, CpfComDigitosConferidosGuardaSoOsDigitos)
{
    // Separators are stripped before the check. Refused cases: a changed last check digit, eleven
    // repeated digits, ten digits, and a letter among the digits.
    const struct {
        const char* digitado;
        const char* guardado; // nullptr: refused
    } casos[] = {
        {"529.982.247-25", "52998224725"},
        {"52998224725", "52998224725"},
        {"111 444 777 35", "11144477735"},
        {"529.982.247-26", nullptr},
        {"11111111111", nullptr},
        {"5299822472", nullptr},
        {"529982247a25", nullptr},
    };
    // Each case starts its own insert. Accepted ones are saved, which is why three rows remain at
    // the end.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        cadastro.insere();
        const std::optional<CampoRecusado> recusa = cadastro.posta(reg({{"NOME", "GESTOR"}, {"CPF", c.digitado}}));
        // A refusal names column CPF and quotes the field's label in its message. posta holds
        // nothing, and cancela drops the empty insert before the next case.
        if (!c.guardado) {
            ASSERT_TRUE(recusa);
            EXPECT_EQ(recusa->coluna, u"CPF");
            EXPECT_TRUE(recusa->mensagem.contains(u"\"CPF do Gestor\"")) << recusa->mensagem.toStdString();
            EXPECT_FALSE(cadastro.pendente()) << "nothing is held";
            cadastro.cancela();
            continue;
        }
        ASSERT_FALSE(recusa);
        cadastro.grava();
        // Only the digits are stored: "111 444 777 35" is saved as 11144477735.
        EXPECT_EQ(cadastro.registro().value(QStringLiteral("CPF")).texto(), QString::fromUtf8(c.guardado));
    }
    EXPECT_EQ(gestores().tamanho(), 3u);
}

TEST_F(CadastroGestoresTeste, UnidadeGestoraSoComDotacaoOrcamentaria)
{
    // The seven-digit code splits into poder 01, orgao 005 and unidade 01, taking two, three and
    // two digits in that order.
    const std::optional<UnidadeGestora> u = cadastro.localizaUnidade(QStringLiteral("0100501"));
    ASSERT_TRUE(u);
    EXPECT_EQ(u->codlo, u"0100501");
    EXPECT_EQ(u->nome, u"FUNDO MUNICIPAL DE SAÚDE");
    EXPECT_EQ(u->poder, u"01");
    EXPECT_EQ(u->orgao, u"005");
    EXPECT_EQ(u->unidade, u"01");
    // A code with no budget allocation, a short code, quoted SQL text and a code with extra digits
    // each answer nullopt, not an error.
    for (const char* codigo : {"0100502", "9999", "' OR ''='", "01002011234"})
        EXPECT_FALSE(cadastro.localizaUnidade(QString::fromUtf8(codigo))) << codigo;

    // unidades answers one row per CODLO, ordered by code, with PODER, ORGAO, UNIDADE, NOME and
    // CODLO as its column order.
    const fb::Resultado lista = cadastro.unidades();
    QStringList codigos;
    for (size_t i = 0; i < lista.tamanho(); ++i)
        codigos << lista.valor(i, u"CODLO").texto();
    EXPECT_EQ(codigos, (QStringList{"0100201", "0100501", "0200101"})) << "distinct, ordered, extra-budget left out";
    EXPECT_EQ(lista.colunas(), (QStringList{"PODER", "ORGAO", "UNIDADE", "NOME", "CODLO"}));
}

TEST_F(CadastroGestoresTeste, SemNomeOuSemCpfERecusadoNomeandoOCampo)
{
    const struct {
        const char* nome;
        const char* cpf;
        const char* coluna;
        const char* mensagem;
    } casos[] = {
        {"", "52998224725", "NOME", "Informe o Nome do Gestor!"},
        {"   ", "52998224725", "NOME", "Informe o Nome do Gestor!"},
        {"GESTOR", "", "CPF", "Informe o CPF do Gestor!"},
        {"GESTOR", "  ", "CPF", "Informe o CPF do Gestor!"},
        {"", "", "NOME", "Informe o Nome do Gestor!"},
    };
    // Blank and whitespace-only values count as missing. When both are missing NOME is reported,
    // with the same exact text the window shows.
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.nome) + "/" + c.cpf);
        cadastro.insere();
        const std::optional<CampoRecusado> recusa = cadastro.posta(reg({{"NOME", c.nome}, {"CPF", c.cpf}}));
        ASSERT_TRUE(recusa);
        EXPECT_EQ(recusa->coluna, QString::fromUtf8(c.coluna));
        EXPECT_EQ(recusa->mensagem, QString::fromUtf8(c.mensagem));
        EXPECT_FALSE(cadastro.pendente());
        cadastro.cancela();
    }
    // an edit that empties either is refused the same way
    salva(QStringLiteral("GESTOR"));
    // The same check applies to an edit: emptying CPF on a saved record is refused and the row
    // keeps its CPF.
    const std::optional<CampoRecusado> recusa = cadastro.posta(reg({{"CPF", ""}}));
    ASSERT_TRUE(recusa);
    EXPECT_EQ(recusa->coluna, u"CPF");
    EXPECT_EQ(gestores().valor(0, u"CPF").texto(), u"52998224725");
}

TEST_F(CadastroGestoresTeste, PesquisaPorNomeComTextoComoTexto)
{
    for (const char* nome : {"ANA LIMA", "JOÃO D'ÁVILA", "MARIANA SOUSA"})
        salva(QString::fromUtf8(nome));
    // A row with only a key has a null NOME, which the list shows as an empty name placed before
    // the others.
    inst.executa(QStringLiteral("INSERT INTO RERED_GEST (CODIGO) VALUES (0);")); // no name at all

    // Reads the names in the current list, in its order, after each search.
    const auto nomes = [&] {
        QStringList n;
        for (size_t i = 0; i < cadastro.lista().tamanho(); ++i)
            n << cadastro.lista().valor(i, u"NOME").texto();
        return n;
    };
    const struct {
        const char* texto;
        QStringList esperados;
    } casos[] = {
        {"", {"", "ANA LIMA", "JOÃO D'ÁVILA", "MARIANA SOUSA"}},
        {"   ", {"", "ANA LIMA", "JOÃO D'ÁVILA", "MARIANA SOUSA"}},
        {"ANA", {"ANA LIMA", "MARIANA SOUSA"}},
        {"D'ÁVILA", {"JOÃO D'ÁVILA"}},
        {"' OR '1'='1", {}},
        {"UM NOME MUITO MAIS LONGO DO QUE OS QUARENTA CARACTERES DA COLUNA NOME", {}},
    };
    // An empty or blank text lists everything, and ANA also matches inside MARIANA SOUSA. The
    // apostrophe and the quoted SQL text are searched as plain text, and a text longer than the
    // NOME column simply finds nobody. In every case pesquisa answers an empty QString, its sign
    // that the search was accepted.
    for (const auto& c : casos) {
        EXPECT_EQ(cadastro.pesquisa({Pesquisa::Por::Descricao, QString::fromUtf8(c.texto)}), QString()) << c.texto;
        EXPECT_EQ(nomes(), c.esperados) << c.texto;
    }
}

TEST_F(CadastroGestoresTeste, PesquisaPorCodigoSoComNumero)
{
    salva(QStringLiteral("PRIMEIRO"));
    const fb::Valor segundo = salva(QStringLiteral("SEGUNDO"));
    // A search by the key text of the second record narrows the list to that one row.
    ASSERT_EQ(cadastro.pesquisa({Pesquisa::Por::Codigo, segundo.texto()}), QString());
    ASSERT_EQ(cadastro.lista().tamanho(), 1u);
    EXPECT_EQ(cadastro.lista().valor(0, u"NOME").texto(), u"SEGUNDO");
    // A number that parses but matches no key is accepted and empties the list.
    EXPECT_EQ(cadastro.pesquisa({Pesquisa::Por::Codigo, QStringLiteral("99999999999")}), QString());
    EXPECT_TRUE(cadastro.lista().vazio());

    // abre reloads the whole list, two rows, before the refused searches.
    cadastro.abre();
    // Blank text, letters, an expression, digits mixed with letters, a negative and a 19-digit
    // number are each refused with cadastro::CodigoNaoNumerico. Each time the list is left as abre
    // loaded it.
    for (const char* texto : {"", "  ", "abc", "1 OR 1=1", "12a", "-1", "1234567890123456789"}) {
        EXPECT_EQ(cadastro.pesquisa({Pesquisa::Por::Codigo, QString::fromUtf8(texto)}), cadastro::CodigoNaoNumerico)
            << texto;
        EXPECT_EQ(cadastro.lista().tamanho(), 2u) << "the list stays as it was";
    }
    // the search is kept for the reopening after a save
    ASSERT_EQ(cadastro.pesquisa({Pesquisa::Por::Descricao, QStringLiteral("PRIM")}), QString());
    // The PRIM search stays active, so after salva the list reloads through it: PRIMEIRO and
    // PRIMAVERA, not all three rows.
    salva(QStringLiteral("PRIMAVERA"));
    EXPECT_EQ(cadastro.lista().tamanho(), 2u);
}

TEST(SeparaCamposBas, AspasAgrupamEVirgulasDentroDelas)
{
    const struct {
        const char* linha;
        std::optional<QStringList> campos;
    } casos[] = {
        {R"("101","057",202600,101)", QStringList{"101", "057", "202600", "101"}},
        {R"("JOSÉ, O VELHO",1)", QStringList{"JOSÉ, O VELHO", "1"}},
        {R"("",,"   ",)", QStringList{"", "", "   ", ""}},
        {"", QStringList{""}},
        {R"("ABERTA,1)", std::nullopt},
        {R"("A"B,1)", std::nullopt},
        {R"(A"B",1)", std::nullopt},
        {R"(1,"2)", std::nullopt},
    };
    // Quotes group a field, commas inside them included, and are dropped; bare fields come as
    // written. An empty line is one empty field, and a trailing comma adds an empty last field. An
    // unclosed quote, text after a closing quote, or a quote inside a bare field answers nullopt.
    for (const auto& c : casos)
        EXPECT_EQ(gestores::separaCampos(QString::fromUtf8(c.linha)), c.campos) << c.linha;
}

// A GE.BAS line: the three leading fields, then fields 4 to 16 as given.
QString linhaGe(const char* campos)
{
    // Fixes the three leading fields and ends the line with CRLF, so each test writes only fields
    // 4 to 16.
    return QStringLiteral("\"101\",\"057\",202600,") + QString::fromUtf8(campos) + QStringLiteral("\r\n");
}

TEST_F(CadastroGestoresTeste, ImportaGeBasEmUmaTransacao)
{
    // field 4 is the unit's court number, 5 and 6 its organ and unit numbers (as the file is
    // written); 7 CPF, 8 entry form, 9 bond, 10 appointment, 11 start date, 13 name, 15 office, 16
    // expense authoriser
    const QString caminho = arquivoBas(
        QStringLiteral("GE202603.BAS"),
        linhaGe(R"(101,"02","01","52998224725","E","L","PORT001   ",20250101,202501,"JOSÉ, O VELHO",0,"00",1)")
            + linhaGe(R"(205,"5","1","11144477735","C","J","PORT002",0,0,"ANA PAULA",0,"03",0)")
            + linhaGe(R"(999,"09","09","","N","E","",20261340,0,"SEM UNIDADE",0,"04",1)")
            + linhaGe(R"(1 OR 1=1,"02","01","","N","E","",2025010,0,"CÓDIGO ESTRANHO",0,"04",1)")
            + linhaGe(R"(301,"02","01","","N","E","",0,0,"OUTRO NÚMERO DO TRIBUNAL",0,"04",1)")
            + QStringLiteral("\r\n"));
    // All five lines go in, including those whose unit, code or date cannot be read.
    ASSERT_EQ(cadastro.importa(caminho), CadastroGestores::Importacao::Importada);

    const fb::Resultado r = gestores();
    ASSERT_EQ(r.tamanho(), 5u);
    const auto coluna = [&](const char16_t* c) {
        QStringList v;
        for (size_t i = 0; i < r.tamanho(); ++i)
            v << r.valor(i, c).texto();
        return v;
    };
    EXPECT_EQ(coluna(u"NOME"),
              (QStringList{"JOSÉ, O VELHO", "ANA PAULA", "SEM UNIDADE", "CÓDIGO ESTRANHO", "OUTRO NÚMERO DO TRIBUNAL"}));
    // "5" and "1" find the unit stored as orgao 005 and unidade 01. The unknown units and the
    // non-numeric field 4 leave CODLO empty rather than refusing the line.
    EXPECT_EQ(coluna(u"CODLO"), (QStringList{"0100201", "0100501", "", "", ""})) << "numbers compare as numbers";
    EXPECT_EQ(coluna(u"CPF"), (QStringList{"52998224725", "11144477735", "", "", ""}));
    EXPECT_EQ(coluna(u"INGRESSO"), (QStringList{"E", "C", "N", "N", "N"}));
    EXPECT_EQ(coluna(u"VINCULO"), (QStringList{"L", "J", "E", "E", "E"}));
    // Trailing spaces in field 10 are trimmed: "PORT001   " is stored as PORT001.
    EXPECT_EQ(coluna(u"NOMEACAO"), (QStringList{"PORT001", "PORT002", "", "", ""}));
    EXPECT_EQ(coluna(u"CARGO"), (QStringList{"00", "03", "04", "04", "04"}));
    // TIPO takes field 16 as written.
    EXPECT_EQ(coluna(u"TIPO"), (QStringList{"1", "0", "1", "1", "1"}));
    // Field 11 is read as year, month and day, so 20250101 becomes 01/01/2025. The value 0, an
    // invalid date and a seven-digit value leave DT_INICIO empty.
    EXPECT_EQ(coluna(u"DT_INICIO"), (QStringList{"01/01/2025", "", "", "", ""})) << "\"0\", an invalid date and 7 digits";
    // importa also reloads the register's list.
    EXPECT_EQ(cadastro.lista().tamanho(), 5u);

    // the same file again (or the file this program wrote from the register) adds nobody twice
    ASSERT_EQ(cadastro.importa(caminho), CadastroGestores::Importacao::Importada);
    EXPECT_EQ(gestores().tamanho(), 5u);
}

// The file this program writes from the register, imported back: the lines write the name in
// capitals without accents and keep of TIPO only whether the manager authorises expenses; the
// managers already registered are recognised and nobody is added twice.
TEST_F(CadastroGestoresTeste, ImportarOArquivoDoProprioCadastroNaoDuplica)
{
    // The rows are written directly, not through the register: mixed case with accents, a masked
    // CPF, a null CPF, and TIPO 2.
    inst.executa(QStringLiteral("INSERT INTO RERED_GEST (CODIGO, NOME, CPF, CODLO, TIPO, DT_INICIO) "
                                "VALUES (1, 'Antônia Holanda', '529.982.247-25', '0100201', '2', '2025-03-01');"
                                "INSERT INTO RERED_GEST (CODIGO, NOME, CPF, CODLO, TIPO) "
                                "VALUES (2, 'José Sem Cpf', NULL, '0100501', '1');"));
    const QString caminho = arquivoBas(
        QStringLiteral("GE202603.BAS"),
        linhaGe(R"(101,"02","01","52998224725","E","L","",20250301,202503,"ANTONIA HOLANDA",0,"00",0)")
            + linhaGe(R"(205,"05","01","","E","L","",0,0,"JOSE SEM CPF",0,"00",1)")
            // the same person as expense authoriser of the unit: a row of its own
            + linhaGe(R"(101,"02","01","52998224725","E","L","",20250301,202503,"ANTONIA HOLANDA",0,"00",1)"));
    ASSERT_EQ(cadastro.importa(caminho), CadastroGestores::Importacao::Importada);
    const fb::Resultado r = gestores();
    // Both registered managers are recognised, the second despite having no CPF, and only the
    // authoriser line adds a row.
    ASSERT_EQ(r.tamanho(), 3u);
    // The added row is the third, with the name as the file writes it, TIPO 1 from field 16, and
    // the unit of fields 5 and 6.
    EXPECT_EQ(r.valor(2, u"NOME").texto(), u"ANTONIA HOLANDA");
    EXPECT_EQ(r.valor(2, u"TIPO").texto(), u"1");
    EXPECT_EQ(r.valor(2, u"CODLO").texto(), u"0100201");
}

TEST_F(CadastroGestoresTeste, LinhaMalFormadaNaoImportaNada)
{
    // A valid line sits on each side of every bad one, so the test shows that one bad line refuses
    // the whole file.
    const QString boa = linhaGe(R"(101,"01","02","52998224725","E","L","PORT001",20250101,202501,"BOA",0,"00",1)");
    // The bad lines are a quote closed in mid-field, a line one field short, and plain text.
    for (const QString& ruim : {linhaGe(R"(101,"01","02","5299822,"E","L","P",0,0,"X",0,"00",1)"),
                                linhaGe(R"(101,"01","02","52998224725","E","L","P",0,0,"X",0,"00")"),
                                QStringLiteral("texto qualquer\r\n")}) {
        const QString caminho = arquivoBas(QStringLiteral("GE202603.BAS"), boa + ruim + boa);
        // ArquivoInvalido leaves the table empty: neither good line is kept.
        EXPECT_EQ(cadastro.importa(caminho), CadastroGestores::Importacao::ArquivoInvalido) << ruim.toStdString();
        EXPECT_TRUE(gestores().vazio()) << ruim.toStdString();
    }
    // A path to a file that does not exist and an empty path both answer SemArquivo.
    EXPECT_EQ(cadastro.importa(pasta.filePath(QStringLiteral("GE000000.BAS"))),
              CadastroGestores::Importacao::SemArquivo);
    EXPECT_EQ(cadastro.importa(QString()), CadastroGestores::Importacao::SemArquivo);
}

TEST_F(CadastroGestoresTeste, ImportacaoRecusadaPeloBancoNaoDeixaNadaPelaMetade)
{
    recusa(QStringLiteral("RERED_GEST"), QStringLiteral("INSERT"));
    const QString caminho =
        arquivoBas(QStringLiteral("GE202603.BAS"),
                   linhaGe(R"(101,"01","02","52998224725","E","L","P",0,0,"ACEITO",0,"00",1)")
                       + linhaGe(R"(101,"01","02","11144477735","E","L","P",0,0,"RECUSADO",0,"00",1)"));
    // The second line is refused by the database: importa throws fb::Erro, and the first, accepted
    // line is not kept either.
    EXPECT_THROW(cadastro.importa(caminho), fb::Erro);
    EXPECT_TRUE(gestores().vazio());
}

} // namespace
