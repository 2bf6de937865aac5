// Database and data errors translated into the boxes the user sees.

#include "apoio/instalacaoteste.h"
#include "app/traducaoerros.h"

#include <QFile>
#include <gtest/gtest.h>

#include <functional>

using namespace traducao;

namespace traducao {
// GoogleTest finds this printer by argument-dependent lookup because it sits in namespace traducao
// beside Caixa. A failed EXPECT_EQ then shows title, icon and action as integers, and the text
// with \r and \n written out as escapes, so a multi-line box stays on one line of the report. The
// text is copied first because replace changes the string in place and c is const.
void PrintTo(const Caixa& c, std::ostream* os)
{
    *os << "{" << c.titulo.toStdString() << ", icone " << int(c.icone) << ", acao " << int(c.acao) << ", \""
        << QString(c.texto).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n")).toStdString()
        << "\"}";
}
} // namespace traducao

namespace {

// EXPECT_EQ compares whole Caixa values, so each expected box must match title, icon, text and
// action. info and aviso share the title and differ only in the icon. The three-field initializer
// leaves acao at its default.
Caixa info(const QString& t) { return {QStringLiteral("Atenção"), Icone::Informacao, t}; }
Caixa aviso(const QString& t) { return {QStringLiteral("Atenção"), Icone::Aviso, t}; }
Caixa erro(const QString& t) { return {QStringLiteral("Erro"), Icone::Erro, t}; }
// Structure errors have their own title but keep the information icon, not the error icon.
Caixa caixaEstrutura(const QString& t) { return {QStringLiteral("ERRO DE ESTRUTURA"), Icone::Informacao, t}; }
// This is the only helper that sets an action: the box asks the caller to reopen the connection.
Caixa reconecta(const QString& t) { return {QStringLiteral("Atenção"), Icone::Informacao, t, Acao::ReabreConexao}; }

// The pieces of the structure messages, with the default download page.
const QString H1 = QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
// H1 and H2 are two different menu paths. The missing-table and missing-field boxes end with H1,
// and the changed-type row ends with H2.
const QString H2 = QStringLiteral(
    "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - \"Correção da Estrutura\"!!!");
// Caso opens four closings, FechoA to FechoD, and each must match one rule's wording character for
// character, including FechoC's trailing space. Changing one variant breaks only the rows that use
// it.
const QString Caso = QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"");
const QString FechoA = Caso + QStringLiteral(
    "-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site \"www.example.com\" - \"Downloads\".");
const QString FechoB = Caso + QStringLiteral(" pela internet no site \"www.example.com\" - \"Downloads\".");
const QString FechoC = Caso + QStringLiteral(
    "-\"TABDEF\" pelo atualizador automático ou pela internet no site \"www.example.com\" - \"Downloads\". ");
const QString FechoD = Caso + QStringLiteral("-\"TABDEF\" através do módulo \"atualizador automático via internet\" "
                                             "ou pelo site \"www.example.com\" - \"Downloads\".");
// Atualize starts and ends with \r, so it joins the sentence naming the table or field to H1 with
// no separator of its own.
const QString Atualize = QStringLiteral("\rAtualize a estrutura dos arquivos!!!\r");

// The box for an unknown table: the name in quotes, Atualize, H1, a blank line and FechoC. The
// message-text rows and the real engine error both expect it, so name extraction must fit both
// layouts.
Caixa tabelaAusente(const QString& t)
{
    return caixaEstrutura(QStringLiteral("A Tabela \"") + t + QStringLiteral("\" não foi encontrada no banco de dados !! ")
                     + Atualize + H1 + QStringLiteral("\r\r") + FechoC);
}

// Same shape as tabelaAusente, but it ends with FechoD and says only "na tabela". The data-access
// row for Field ... not found names the dataset and ends with FechoA instead.
Caixa colunaAusente(const QString& f)
{
    return caixaEstrutura(QStringLiteral("O Campo \"") + f + QStringLiteral("\" não foi encontrado na tabela !! ") + Atualize
                     + H1 + QStringLiteral("\r\r") + FechoD);
}

// Falha is put straight in front of the original message with no separator, as the network rows
// expect.
const QString Falha = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");
// Geral is the fallback prefix for TipoErro::Outro. The row with an empty message expects Geral
// alone, so this path gives a box even for empty text.
const QString Geral = QStringLiteral("O seguinte erro ocorreu...\rErro:");

// One row of a table-driven test: the parts of the input error and the boxes expected, in order.
// An empty esperado means AppException must return no box. depurador defaults to false, so only
// the access-violation row sets it.
struct CasoApp {
    const char* nome;
    TipoErro tipo;
    QString m;
    std::vector<long> codigos;
    std::vector<Caixa> esperado;
    bool depurador = false;
};

// The ErroAplicacao is built from tipo, m and codigos by brace initialisation. SCOPED_TRACE adds
// the row's name to any failure, and EXPECT_EQ rather than ASSERT lets every row run.
void confere(const std::vector<CasoApp>& casos)
{
    for (const CasoApp& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(AppException({c.tipo, c.m, c.codigos}, c.depurador), c.esperado);
    }
}

} // namespace

// Only a to z are uppercased. Accented letters such as ç, ã and ó stay as they are, and the digit
// in "1a" is untouched while the a becomes A. The save rules show messages in this form (see
// fkpkU).
TEST(TraducaoErros, MaiusculasSoDeAaZ)
{
    EXPECT_EQ(maiusculasAscii(QStringLiteral("Operação não permitida, falha catastrófica 1a")),
              u"OPERAçãO NãO PERMITIDA, FALHA CATASTRóFICA 1A");
}

TEST(TraducaoErros, RegrasDeAcessoADados)
{
    const auto A = TipoErro::AcessoDados;
    // The embedded newline shows the rule matches "Key violation" anywhere in the message. The row
    // below expects the whole message again after "\r".
    const QString chave = QStringLiteral("Key violation.\nProblematic key value is (\"CODIGO\" = 3)");
    // Capitalised here, with a period. The Outro test uses a lowercase variant, so the network
    // match does not depend on case.
    const QString rede = QStringLiteral("Unable to complete network request to host \"srv\".");
    // Rows follow the order the rules are checked. An exact "Key violation" gets the short
    // warning, while a message that merely contains it gets the longer information box. In the
    // range rule, surrounding spaces are trimmed and "%" is added to the value and the upper bound
    // only, so " 150 " becomes <150%> and "  0 " becomes <0>. A message with no field name gives
    // an empty name between two spaces, and an empty message gives no box at all.
    confere({
        {"campo ausente: tabela antes de Field, nome entre apóstrofos", A, QStringLiteral("cdsGestor: Field 'NOME' not found"), {},
         {caixaEstrutura(QStringLiteral("O Campo \"NOME\" não foi encontrado na tabela cdsGestor!! ") + Atualize + H1
                    + QStringLiteral("\r\r") + FechoA)}},
        {"tipo alterado", A, QStringLiteral("cdsAux: Field 'VALOR' is not of the expected type"), {},
         {caixaEstrutura(QStringLiteral("O Tipo do Campo \"VALOR\" foi modificado !!  ") + Atualize + H2
                    + QStringLiteral("\r\r") + FechoB)}},
        {"Key violation exata: aviso curto", A, QStringLiteral("Key violation"), {},
         {aviso(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"))}},
        {"Key violation contida: regra 18 com M inteira", A, chave, {},
         {info(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + chave)}},
        {"mestre com detalhes", A, QStringLiteral("Master has detail records. Cannot delete or modify."), {},
         {info(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s).\r\r"
                              "Verifique e tente novamente..."))}},
        {"data inválida", A, QStringLiteral("'31/02/2017' is not a valid date"), {},
         {info(QStringLiteral("Data inválida, favor redigitá-la."))}},
        {"must have a value nomeia o campo com apóstrofos", A, QStringLiteral("Field 'CPF_GESTOR' must have a value"), {},
         {info(QStringLiteral("O Campo 'CPF_GESTOR' deve ser preenchido!!"))}},
        {"must have a value curta demais não inventa nome", A, QStringLiteral("must have a value"), {},
         {info(QStringLiteral("O Campo  deve ser preenchido!!"))}},
        {"Field value required", A, QStringLiteral("Field value required. Field: CPF"), {},
         {info(QStringLiteral("O Campo CPF deve ser preenchido!!"))}},
        {"registro excluído", A, QStringLiteral("Record/Key deleted"), {},
         {info(QStringLiteral("Este registro foi excluído por outro usuário!!"))}},
        {"arquivo inexistente", A, QStringLiteral("Table does not exist. File: GESTOR.DB"), {},
         {info(QStringLiteral("O Arquivo não existe. -> GESTOR.DB"))}},
        {"tabela vazia", A, QStringLiteral("Cannot perform this operation on an empty dataset"), {},
         {info(QStringLiteral("Operação inválida em uma tabela vazia!!"))}},
        {"faixa PercConsumo: limites aparados", A,
         QStringLiteral(" 150 is not a valid value for field 'PercConsumo'. The allowed range is   0  to  100 "), {},
         {info(QStringLiteral("O Valor Informado de: <150%> é Inválido!!  O Valor do Campo  <Percentual de Consumo>  "
                              "deve estar entre  <0>  e  <100%>"))}},
        {"faixa PercPerda", A, QStringLiteral("7 is not a valid value for field 'PercPerda'. The allowed range is 0 to 5"), {},
         {info(QStringLiteral("O Valor Informado de: <7%> é Inválido!!  O Valor do Campo  <Percentual da Perda>  "
                              "deve estar entre  <0>  e  <5%>"))}},
        {"faixa de outro campo mantém o nome", A,
         QStringLiteral("-5 is not a valid value for field 'Qtde'. The allowed range is 1 to 9"), {},
         {info(QStringLiteral("O Valor Informado de: <-5%> é Inválido!!  O Valor do Campo  <Qtde>  "
                              "deve estar entre  <1>  e  <9%>"))}},
        {"falha de rede reconecta", A, rede, {}, {reconecta(Falha + rede)}},
        {"qualquer outra: M", A, QStringLiteral("Algo inesperado"), {}, {info(QStringLiteral("Algo inesperado"))}},
        {"mensagem vazia: nenhuma caixa", A, QString(), {}, {}},
    });
}

TEST(TraducaoErros, ConversaoViolacaoEOutros)
{
    const auto O = TipoErro::Outro;
    // Lowercase and without a period: it still gets the same reconnect box as the data-access
    // variant.
    const QString rede = QStringLiteral("unable to complete network request to host \"srv\"");
    // A conversion error is a fixed prefix plus the message. An access violation gives a box only
    // inside the debugger. For TABLE UNKNOWN the name runs from the first newline to the next one,
    // or to the end of the text when there is none, and both "TABLE UNKNOWN" and "Table unknown"
    // match.
    confere({
        {"conversão", TipoErro::Conversao, QStringLiteral("'32/13' is not a valid date"), {},
         {info(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                              "permitida! O seguinte Erro Ocorreu:'32/13' is not a valid date"))}},
        {"violação de acesso fora do depurador", TipoErro::ViolacaoAcesso, QStringLiteral("Access violation"), {}, {}},
        {"violação de acesso no depurador", TipoErro::ViolacaoAcesso, QStringLiteral("Access violation"), {},
         {info(QStringLiteral("Erro de violação de compartilhamento de Memória.\rErro interno da aplicação.Anote o "
                              "módulo que você está operando\r e contate seu representante...\r\rAccess violation"))},
         true},
        {"TABLE UNKNOWN com quebra", O, QStringLiteral("TABLE UNKNOWN\nGESTOR\nAt line 1, column 15"), {},
         {tabelaAusente(QStringLiteral("GESTOR"))}},
        {"TABLE UNKNOWN sem quebra: nome até o fim", O, QStringLiteral("Table unknown\nRERED_OBRA"), {},
         {tabelaAusente(QStringLiteral("RERED_OBRA"))}},
        {"COLUMN UNKNOWN", O, QStringLiteral("Column unknown\nNOME\nAt line 1, column 8"), {},
         {colunaAusente(QStringLiteral("NOME"))}},
        {"falha de rede em minúsculas", O, rede, {}, {reconecta(Falha + rede)}},
        {"geral", O, QStringLiteral("Disco cheio"), {}, {info(Geral + QStringLiteral("Disco cheio"))}},
        {"geral mesmo vazia", O, QString(), {}, {info(Geral)}},
    });
}

TEST(TraducaoErros, CodigosDoServidor)
{
    const auto S = TipoErro::Servidor;
    const QString m = QStringLiteral("texto do servidor");
    // Codes are searched in list order and the first one with a text decides, so a later known
    // code is ignored. Some texts append m after a space. Codes without a text give no box, except
    // the network one below, which still gets Falha plus m and the reconnect action.
    confere({
        {"chave primária", S, m, {335544665},
         {info(QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado"))}},
        {"exceção com M", S, m, {335544517, 335544382},
         {info(QStringLiteral("Exceção encontrata no banco de dados. texto do servidor"))}},
        {"primeiro código conhecido decide", S, m, {335544336, 335544451},
         {info(QStringLiteral("A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
                              "atualizado por outro Usuário"))}},
        {"corrupção nomeia o suporte", S, m, {335544404},
         {info(QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e contate "
                              "o suporte técnico\rou email suporte@example.com"))}},
        {"internal error", S, m, {335544415}, {info(QStringLiteral("Internal ERROR. texto do servidor"))}},
        {"fora da tabela: nada", S, m, {335544569, 335544436}, {}},
        {"sem código: nada", S, m, {}, {}},
        {"rede na tabela: caixa do código e reconexão", S, m, {335544741},
         {reconecta(QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede "
                                   "na \rlocalidade selecionada ou tente mais tarde."))}},
        {"rede com M", S, m, {335544721, 335544722},
         {reconecta(QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado texto do servidor"))}},
        {"rede fora da tabela: caixa de falha de conexão", S, m, {335544727}, {reconecta(Falha + m)}},
    });
    // The result tests false for a code it has no text for, matching the rows above that expect no
    // box.
    EXPECT_FALSE(TrataErroServidor({335544578}, m));
}

TEST(TraducaoErros, SiteEContatoSaoConfiguraveis)
{
    // The three fields replace the default site and support contact in the texts. They are passed
    // as the last argument of TrataErroServidor and AppException.
    const ContatoSuporte s{QStringLiteral("downloads.local"), QStringLiteral("Fulano"), QStringLiteral("f@local")};
    // The empty second argument is the message: the corruption text does not use it.
    const auto corrupcao = TrataErroServidor({335544404}, {}, s);
    ASSERT_TRUE(corrupcao);
    EXPECT_TRUE(corrupcao->texto.endsWith(u"contate Fulano\rou email f@local"));
    const auto caixas = AppException({TipoErro::Outro, QStringLiteral("Table unknown\nX")}, false, s);
    ASSERT_EQ(caixas.size(), 1u);
    // The missing-table box, which ends with FechoC, now names the configured site instead of the
    // default one. The text is streamed on failure so the difference can be read.
    EXPECT_TRUE(caixas[0].texto.endsWith(u"no site \"downloads.local\" - \"Downloads\". ")) << caixas[0].texto.toStdString();
}

// ---- Save failures ---------------------------------------------------------------------------

namespace {

// Answers what it was given, or fails as an unreachable database does.
class LeitorFalso : public LeitorHost {
public:
    // An empty d or b makes the matching call throw the same fb::Erro an unreachable database
    // would.
    std::optional<Descontos> d;
    std::optional<Bloqueio> b;
    // Every call counts, whether it answers or throws. This lets rows check how many reads a rule
    // needed: none for rules that never consult the database.
    int chamadas = 0;
    Descontos descontos() override
    {
        ++chamadas;
        if (!d)
            throw fb::Erro(QStringLiteral("I/O error during \"open\""), -902, {335544344});
        return *d;
    }
    Bloqueio bloqueio() override
    {
        ++chamadas;
        if (!b)
            throw fb::Erro(QStringLiteral("I/O error during \"open\""), -902, {335544344});
        return *b;
    }
};

// Cancelada opens the boxes of cancelled operations. The general box (geral) does not use it.
const QString Cancelada = QStringLiteral("Atenção!!! \r\r");
Caixa geral(const QString& m) { return erro(QStringLiteral("Ocorreram Problemas...\r") + m); }
// x is the piece cut from the message, from "\n" to the closing quote of the constraint name, for
// example "\nFK_A\"".
Caixa chaveEstrangeira(const QString& x)
{
    return erro(Cancelada + QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar "
                                           "ou excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:")
                + x);
}
// u is the whole message in the form maiusculasAscii gives, not just the constraint name.
Caixa chavePrimaria(const QString& u)
{
    return erro(Cancelada + QStringLiteral("Violação de Chave Primária! Registro já Existe...\r\rA Operação será "
                                           "cancelada.\r")
                + u);
}
// The detail box uses the warning icon, not the error icon, and ends with the untouched message.
Caixa detalhe(const QString& m)
{
    return aviso(QStringLiteral(
                     "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme "
                     "parametrizado, o sistema está controlando o saldo financeiro do desconto pelo Detalhamento da "
                     "Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta Corrente igual o Detalhamento "
                     "da Ficha de Receita. \r\rOBS: Esta verificação ocorre independente do Detalhamento da Conta "
                     "Corrente possuir data de encerramento. \r\rDescrição do problema: \r")
                 + m);
}

// A message containing this text makes the rule read the lock settings through
// LeitorHost::bloqueio.
const QString Bloqueado = QStringLiteral("Operação não permitida, banco de dados bloqueado!");

// d and b are what LeitorFalso answers. leituras is the expected number of calls and defaults to 0
// for rules that read nothing.
struct CasoGravacao {
    const char* nome;
    QString m;
    std::optional<LeitorHost::Descontos> d;
    std::optional<LeitorHost::Bloqueio> b;
    std::vector<Caixa> esperado;
    int leituras = 0;
};

} // namespace

TEST(TrataErroGravacao, VerificacoesEmOrdem)
{
    // Mixed case on purpose. fkpkU is its maiusculasAscii form, which the primary-key box shows,
    // so "Gest" appears as "GEST".
    const QString fkpk = QStringLiteral("violation of FOREIGN KEY constraint \"FK_RERED_GEST\" on table \"Gest\" (PK_X)");
    const QString fkpkU = QStringLiteral("VIOLATION OF FOREIGN KEY CONSTRAINT \"FK_RERED_GEST\" ON TABLE \"GEST\" (PK_X)");
    const QString unico = QStringLiteral("attempt to store duplicate value in unique index \"UNQ1_Obra\"");
    const QString anulado = QStringLiteral("exception \"VALOR_MENOR_ANULADO\" at trigger");
    // There is no quote after the name, so the cut runs to the end of the message, newline and
    // all.
    const QString anuladoFb = QStringLiteral("exception 1\nVALOR_MENOR_ANULADO\nValor menor");
    // The detail rule needs the four marks in this message. The last row drops one, and then
    // nothing is read and the general box appears.
    const QString detalheM = QStringLiteral("violation of UNQ1_DESCON_DETALHE (ID_RECEIT_DESCON_DETALHE, ID_DESCSUB, ID_SUBORD)");
    // This one message carries both a foreign-key name and the lock text, used to show that a
    // failing read keeps boxes already added.
    const QString fkBloqueio = QStringLiteral("FK_A\" ") + Bloqueado;
    const QString checagemAnulado = QStringLiteral(
        "Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já existir uma anulação! \r"
        "A Operação será cancelada.\r\r Checagem:");
    // Both settings "S": the detail rule falls back to the general box even though the read
    // succeeded.
    const LeitorHost::Descontos sim{QStringLiteral("S"), QStringLiteral("S")};
    // BLOQBANCO "S" with a user and a note. Both appear in the box, followed by "Erro:" and the
    // original message.
    const LeitorHost::Bloqueio travado{QStringLiteral("S"), QStringLiteral("MARIA"), QStringLiteral("Fechamento")};

    const std::vector<CasoGravacao> casos = {
        {"FK_ e PK_: duas caixas, a estrangeira primeiro, sem a geral", fkpk, {}, {},
         {chaveEstrangeira(QStringLiteral("\nFK_RERED_GEST\"")), chavePrimaria(fkpkU)}},
        {"índice único mostra U", unico, {}, {},
         {chavePrimaria(QStringLiteral("ATTEMPT TO STORE DUPLICATE VALUE IN UNIQUE INDEX \"UNQ1_OBRA\""))}},
        {"anulação até as aspas", anulado, {}, {}, {erro(Cancelada + checagemAnulado + QStringLiteral("\nVALOR_MENOR_ANULADO\""))}},
        {"anulação sem aspas vai ao fim", anuladoFb, {}, {},
         {erro(Cancelada + checagemAnulado + QStringLiteral("\nVALOR_MENOR_ANULADO\nValor menor"))}},
        {"preenchimento obrigatório", QStringLiteral("Field 'CPF' must have a value"), {}, {},
         {erro(Cancelada + QStringLiteral("Campo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"))}},
        {"coluna desconhecida mostra U", QStringLiteral("Column unknown\nNome"), {}, {},
         {erro(Cancelada + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                                          "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\r"
                                          "Erro Campo Não Encontrado:COLUMN UNKNOWN\nNOME"))}},
        {"nada reconhecido: só a geral, sem leitura", QStringLiteral("Falha qualquer"), {}, {},
         {geral(QStringLiteral("Falha qualquer"))}},
        {"bloqueio com BLOQBANCO S", Bloqueado, {}, travado,
         {erro(Cancelada + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!\r\r"
                                          "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: MARIA\r"
                                          "Mensagem do usuário: Fechamento\r\rErro:")
               + Bloqueado)},
         1},
        {"falha catastrófica sem bloqueio: só M", QStringLiteral("Falha catastrófica"), {},
         LeitorHost::Bloqueio{QStringLiteral("N"), {}, {}}, {erro(QStringLiteral("Falha catastrófica"))}, 1},
        {"bloqueio sem conexão privada: só a geral", Bloqueado, {}, {}, {geral(Bloqueado)}, 1},
        {"falha da leitura não desfaz a caixa anterior", fkBloqueio, {}, {},
         {chaveEstrangeira(QStringLiteral("\nFK_A\""))}, 1},
        {"detalhe com ambos diferentes de N: geral", detalheM, sim, {}, {geral(detalheM)}, 1},
        {"detalhe com RECEITA_DETALHE N (aparado)", detalheM,
         LeitorHost::Descontos{QStringLiteral(" N "), QStringLiteral("S")}, {}, {detalhe(detalheM)}, 1},
        {"detalhe com CTA_PAG_DESCO N", detalheM, LeitorHost::Descontos{QStringLiteral("S"), QStringLiteral("N")}, {},
         {detalhe(detalheM)}, 1},
        {"detalhe sem conexão privada: geral", detalheM, {}, {}, {geral(detalheM)}, 1},
        {"detalhe exige as quatro marcas", QStringLiteral("UNQ1_DESCON_DETALHE _DESCSUB _SUBORD"),
         LeitorHost::Descontos{QStringLiteral("N"), QStringLiteral("N")}, {},
         {geral(QStringLiteral("UNQ1_DESCON_DETALHE _DESCSUB _SUBORD"))}},
    };
    for (const CasoGravacao& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh reader for each row, so call counts and answers do not carry over between rows.
        LeitorFalso leitor;
        leitor.d = c.d;
        leitor.b = c.b;
        const ResultadoGravacao r = TrataErroGravacao(c.m, leitor);
        EXPECT_EQ(r.caixas, c.esperado);
        // Every row is handled and none asks to close the application. Only the deadlock test sets
        // that action.
        EXPECT_TRUE(r.tratada());
        EXPECT_FALSE(r.encerra());
        EXPECT_EQ(leitor.chamadas, c.leituras);
    }
}

TEST(TrataErroGravacao, DeadlockMostraAvisoEEncerraDepoisDasDemais)
{
    // The message holds both "deadlock" and a foreign-key name ending in a quote, so two checks
    // fire on the same text.
    const QString m = QStringLiteral("deadlock\nupdate conflicts with concurrent update on FK_X\"");
    LeitorFalso leitor;
    const ResultadoGravacao r = TrataErroGravacao(m, leitor);
    Caixa fim = aviso(QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir "
                                     "o problema entre em contato com seu representante ou suporte técnico, informando "
                                     "o problema abaixo.\r\rDescrição do problema: \r")
                      + m);
    // The warning comes first in the list and carries EncerraAplicacao, yet the later checks still
    // run and the foreign-key box follows it.
    fim.acao = Acao::EncerraAplicacao;
    EXPECT_EQ(r.caixas, (std::vector<Caixa>{fim, chaveEstrangeira(QStringLiteral("\nFK_X\""))}));
    EXPECT_TRUE(r.encerra());
}

// ---- Errors of the Firebird layer on a real database ----------------------------------------

namespace {

// Runs f and returns the fb::Erro it throws. If nothing is thrown it records a non-fatal failure
// and returns an empty error, so the caller's checks fail visibly instead of aborting. Other
// exception types propagate.
fb::Erro provoca(const std::function<void()>& f)
{
    try {
        f();
    } catch (const fb::Erro& e) {
        return e;
    }
    ADD_FAILURE() << "nenhum erro";
    return fb::Erro({}, 0, {});
}

// This is the path engine errors take to the user: classifica turns fb::Erro into an
// ErroAplicacao, and AppException runs outside the debugger with the default contact.
std::vector<Caixa> caixasDe(const fb::Erro& e) { return AppException(classifica(e), false); }

} // namespace

TEST(TraducaoErros, ErrosReaisDoFirebird)
{
    InstalacaoTeste inst;
    fb::Banco& b = inst.administrador();
    // PAI has a primary key and FILHO has a foreign key to it plus a unique index on NOME. One row
    // in each lets the later inserts provoke a duplicate key, a missing parent and a duplicate
    // NOME.
    b.executaScript(QStringLiteral(
        "CREATE TABLE PAI (ID INTEGER NOT NULL, CONSTRAINT PK_PAI PRIMARY KEY (ID));"
        "CREATE TABLE FILHO (ID INTEGER NOT NULL, PAI INTEGER, NOME VARCHAR(5), CONSTRAINT PK_FILHO PRIMARY KEY (ID),"
        "  CONSTRAINT FK_FILHO_PAI FOREIGN KEY (PAI) REFERENCES PAI (ID));"
        "CREATE UNIQUE INDEX UNQ1_FILHO ON FILHO (NOME);"
        "INSERT INTO PAI VALUES (1);"
        "INSERT INTO FILHO VALUES (1, 1, 'a');"));
    // This reader has nothing set, so any read would throw. The final check that it was never
    // called shows these save errors need no database read.
    LeitorFalso semLeitura;

    const fb::Erro tabela = provoca([&] { b.consulta(QStringLiteral("SELECT * FROM NADA")); });
    EXPECT_EQ(tabela.sqlcode(), -204);
    EXPECT_EQ(caixasDe(tabela), std::vector<Caixa>{tabelaAusente(QStringLiteral("NADA"))});

    const fb::Erro coluna = provoca([&] { b.consulta(QStringLiteral("SELECT NADA FROM PAI")); });
    EXPECT_EQ(coluna.sqlcode(), -206);
    EXPECT_EQ(caixasDe(coluna), std::vector<Caixa>{colunaAusente(QStringLiteral("NADA"))});

    const fb::Resultado r = b.consulta(QStringLiteral("SELECT ID FROM PAI"));
    // Asking an open result for a column it lacks raises an fb::Erro that classifica maps to the
    // same missing-column box as an engine error.
    const fb::Erro campo = provoca([&] { r.valor(0, u"SALDO"); });
    EXPECT_EQ(caixasDe(campo), std::vector<Caixa>{colunaAusente(QStringLiteral("SALDO"))});

    const fb::Erro pk = provoca([&] { b.executa(QStringLiteral("INSERT INTO PAI VALUES (1)")); });
    EXPECT_EQ(caixasDe(pk),
              std::vector<Caixa>{info(QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado"))});
    // TrataErroGravacao sees only the message text. Its primary-key box must still carry the
    // constraint name in quotes, in uppercase form.
    const ResultadoGravacao gravacaoPk = TrataErroGravacao(pk.mensagem(), semLeitura);
    ASSERT_EQ(gravacaoPk.caixas.size(), 1u);
    EXPECT_EQ(gravacaoPk.caixas[0], chavePrimaria(maiusculasAscii(pk.mensagem())));
    EXPECT_TRUE(gravacaoPk.caixas[0].texto.contains(u"\"PK_PAI\"")) << gravacaoPk.caixas[0].texto.toStdString();

    const fb::Erro fk = provoca([&] { b.executa(QStringLiteral("INSERT INTO FILHO VALUES (2, 9, 'b')")); });
    // The box speaks of deletion although the statement was an insert: AppException receives only
    // the classified error, not the statement.
    EXPECT_EQ(caixasDe(fk), std::vector<Caixa>{info(QStringLiteral(
                                "Este registro não pode ser excluído porque\rExistem outros que dependem dele e que "
                                "não foram excluídos"))});
    // On the save path the same error gives the foreign-key box, with the name cut from the
    // engine's real message.
    EXPECT_EQ(TrataErroGravacao(fk.mensagem(), semLeitura).caixas,
              std::vector<Caixa>{chaveEstrangeira(QStringLiteral("\nFK_FILHO_PAI\""))});

    // a server code outside the table still tells the user why
    const fb::Erro unico = provoca([&] { b.executa(QStringLiteral("INSERT INTO FILHO VALUES (3, 1, 'a')")); });
    EXPECT_EQ(caixasDe(unico), std::vector<Caixa>{info(Geral + unico.mensagem())});

    const fb::Erro conversao =
        provoca([&] { b.consulta(QStringLiteral("SELECT CAST('x' AS INTEGER) FROM RDB$DATABASE")); });
    // A failed CAST is classified as Conversao, the type whose box warns about invalid dates or
    // numbers.
    EXPECT_EQ(classifica(conversao).tipo, TipoErro::Conversao);

    // A Banco that was never connected. Its query error gets the invalid-address text plus the
    // message, and the reconnect action.
    fb::Banco desconectado;
    const fb::Erro semConexao = provoca([&] { desconectado.consulta(QStringLiteral("SELECT 1 FROM RDB$DATABASE")); });
    EXPECT_EQ(caixasDe(semConexao),
              std::vector<Caixa>{reconecta(QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa")
                                           + semConexao.mensagem())});
    EXPECT_EQ(semLeitura.chamadas, 0);
}

TEST(TraducaoErros, OutrasExcecoesVaoAsRegrasGerais)
{
    const fb::Erro perdida(QStringLiteral("Error reading data from the connection."), -902, {335544726});
    // The reference is a std::exception, so overload resolution picks classifica's std::exception
    // overload. The expected reconnect box shows that overload still reaches the server code.
    const std::exception& comoExcecao = perdida;
    EXPECT_EQ(AppException(classifica(comoExcecao), false),
              std::vector<Caixa>{reconecta(QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"))});
    // A folder error becomes Outro with its message unchanged, so it goes through the general
    // rules.
    const ErroAplicacao pasta = classifica(ErroPasta(QStringLiteral("Não é possível criar o diretório: X:\\TABDEF\\")));
    EXPECT_EQ(pasta.tipo, TipoErro::Outro);
    EXPECT_EQ(pasta.mensagem, u"Não é possível criar o diretório: X:\\TABDEF\\");
}

TEST(TrataErroGravacao, LeitorPadraoLeOBancoDoAnoPorConexaoPropria)
{
    InstalacaoTeste inst;
    // CADCLI holds the lock columns and CONFIG_TORV the two detail settings. " N " is stored with
    // spaces to show the reader returns it untrimmed.
    inst.executa(QStringLiteral(
        "INSERT INTO CADCLI (MEXER, BLOQBANCO, BLOQNOME, BLOQMSG) VALUES ('2026', 'S', 'JOSÉ', 'Virada do mês');"
        "INSERT INTO CONFIG_TORV (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', 'RECEITA_DETALHE', ' N ');"
        "INSERT INTO CONFIG_TORV (MODULO, PARAMETRO, VALOR) VALUES ('CONTAS', 'CTA_PAG_DESCO', 'S');"));
    // The reader opens its own connection to the year's database from the host settings, separate
    // from the one the test writes through.
    LeitorBancoPrivado leitor(inst.host());
    const LeitorHost::Descontos d = leitor.descontos();
    // Spaces are kept here. Trimming happens in TrataErroGravacao, as the " N " row of the save
    // table shows.
    EXPECT_EQ(d.receitaDetalhe, u" N ");
    EXPECT_EQ(d.ctaPagDesco, u"S");
    const ResultadoGravacao r = TrataErroGravacao(Bloqueado, leitor);
    ASSERT_EQ(r.caixas.size(), 1u);
    EXPECT_TRUE(r.caixas[0].texto.contains(u"bloqueio: JOSÉ\rMensagem do usuário: Virada do mês\r\rErro:"))
        << r.caixas[0].texto.toStdString();

    // Torv.ini now names a year without a database: the private connection cannot open
    QFile ini(inst.arquivos().torvIni);
    ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
    QByteArray texto = ini.readAll();
    ini.close();
    texto.replace("ano=2026", "ano=2099");
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write(texto);
    ini.close();
    // The same reader object, which read successfully before the year was changed, now throws. So
    // it opens the year's database on each call, not once at construction.
    EXPECT_THROW(leitor.bloqueio(), fb::Erro);
    // The failed read leaves no lock box, and the general box takes its place.
    EXPECT_EQ(TrataErroGravacao(Bloqueado, leitor).caixas, std::vector<Caixa>{geral(Bloqueado)});
}
