// How an error of our Firebird layer (fb::Erro) reaches the handler's rules, the first row that
// fits deciding:
//
//   fb::Erro                                      kind        M for the rules        box
//   ---------------------------------------------------------------------------------------------
//   335544580 "Table unknown" (SQL code -204)     Outro       from "Table unknown"   table missing
//   335544578 "Column unknown" (SQL code -206),   Outro       from "Column unknown"  column missing
//     also Resultado::valor on a missing column
//   a code of the status-code table, or a lost    Servidor    whole message          the code's box;
//     link (see FalhasDeRede; our "not connected"                                    a lost link also
//     error is 335544324)                                                             reopens the link
//   335544334 "conversion error from string"      Conversao   whole message          invalid date/number
//   335544347 "validation error for column        AcessoDados "Field 'COL' must      the field must be
//     "T"."COL", value "*** null ***""                         have a value"          filled
//   any other code, or none                       Outro       whole message          general box, or the
//                                                                                     reconnect box for
//                                                                                     "Unable to complete"
//
// Codes outside the status-code table go to the general rules rather than to a silent server
// translation: the user always learns why the operation stopped. The data-access rules serve
// errors the windows raise themselves about their data sets and fields.

#include "traducaoerros.h"

#include <QRegularExpression>

#include "conexao.h"

#include <algorithm>
#include <map>

namespace traducao {
namespace {

// ---- Text helpers ------------------------------------------------------------------------

// Text from `inicio` up to, not including, the next line feed (or the end).
QString ateQuebra(const QString& m, qsizetype inicio)
{
    const qsizetype fim = m.indexOf(u'\n', inicio);
    return m.mid(inicio, fim < 0 ? -1 : fim - inicio);
}

// Text after `marca` and the one character that follows it; empty when `marca` is absent.
QString depoisDe(const QString& m, QStringView marca)
{
    const qsizetype p = m.indexOf(marca);
    return p < 0 ? QString() : m.mid(p + marca.size() + 1);
}

// Text from `inicio` to `fim` (exclusive), empty when the bounds cross.
QString trecho(const QString& m, qsizetype inicio, qsizetype fim)
{
    return fim <= inicio ? QString() : m.mid(inicio, fim - inicio);
}

// A line feed and the text from `palavra` (found in the upper-cased U) up to and including the
// next double quote, or to the end.
QString checagem(const QString& m, const QString& u, QStringView palavra)
{
    const qsizetype inicio = u.indexOf(palavra);
    const qsizetype aspas = m.indexOf(u'"', inicio);
    return u'\n' + m.mid(inicio, aspas < 0 ? -1 : aspas - inicio + 1);
}

// ---- Structure messages --------------------------------------------------------------------

const QString ConselhoAtualizacao = QStringLiteral(
    "Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!");
const QString ConselhoCorrecao = QStringLiteral(
    "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
    "\"Correção da Estrutura\"!!!");

const QString InicioFecho =
    QStringLiteral("Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"");

QString fechoA(const QString& site)
{
    return InicioFecho + QStringLiteral("-\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site \"")
           + site + QStringLiteral("\" - \"Downloads\".");
}

QString fechoB(const QString& site)
{
    return InicioFecho + QStringLiteral(" pela internet no site \"") + site + QStringLiteral("\" - \"Downloads\".");
}

QString fechoC(const QString& site)
{
    return InicioFecho + QStringLiteral("-\"TABDEF\" pelo atualizador automático ou pela internet no site \"")
           + site + QStringLiteral("\" - \"Downloads\". ");
}

QString fechoD(const QString& site)
{
    return InicioFecho
           + QStringLiteral("-\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site \"")
           + site + QStringLiteral("\" - \"Downloads\".");
}

Caixa estrutura(const QString& abertura, const QString& conselho, const QString& fecho)
{
    return {TituloEstrutura, Icone::Informacao,
            abertura + u'\r' + QStringLiteral("Atualize a estrutura dos arquivos!!!") + u'\r' + conselho
                + QStringLiteral("\r\r") + fecho};
}

Caixa campoAusente(const QString& campo, const QString& tabela, const QString& site)
{
    return estrutura(QStringLiteral("O Campo \"") + campo + QStringLiteral("\" não foi encontrado na tabela ")
                         + tabela + QStringLiteral("!! "),
                     ConselhoAtualizacao, fechoA(site));
}

Caixa tipoAlterado(const QString& campo, const QString& site)
{
    return estrutura(QStringLiteral("O Tipo do Campo \"") + campo + QStringLiteral("\" foi modificado !!  "),
                     ConselhoCorrecao, fechoB(site));
}

Caixa tabelaAusente(const QString& tabela, const QString& site)
{
    return estrutura(QStringLiteral("A Tabela \"") + tabela
                         + QStringLiteral("\" não foi encontrada no banco de dados !! "),
                     ConselhoAtualizacao, fechoC(site));
}

Caixa colunaAusente(const QString& campo, const QString& site)
{
    return estrutura(QStringLiteral("O Campo \"") + campo + QStringLiteral("\" não foi encontrado na tabela !! "),
                     ConselhoAtualizacao, fechoD(site));
}

Caixa atencao(const QString& texto, Icone icone = Icone::Informacao)
{
    return {TituloAtencao, icone, texto};
}

Caixa erro(const QString& texto)
{
    return {TituloErro, Icone::Erro, texto};
}

Caixa falhaConexao(const QString& m)
{
    return {TituloAtencao, Icone::Informacao, QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!") + m,
            Acao::ReabreConexao};
}

// ---- Data-access rules ---------------------------------------------------------------------

// A message that reads "<data set>: Field '<name>' ...": the data set and the field.
struct NomesCampo {
    QString tabela;
    QString campo;
};

NomesCampo nomesCampo(const QString& m)
{
    const qsizetype p = m.indexOf(u"Field");
    const QString resto = m.mid(p + 6);
    const qsizetype apostrofo = resto.indexOf(u'\'', 1);
    return {m.left(std::max<qsizetype>(p - 2, 0)), trecho(resto, 1, apostrofo < 0 ? resto.size() : apostrofo)};
}

// "<value> is not a valid value for field '<name>'. The allowed range is <low> to <high>".
Caixa mensagemFaixa(const QString& m)
{
    static const QString Frase = QStringLiteral("is not a valid value for field");
    static const QString Faixa = QStringLiteral("The allowed range is");
    const qsizetype p = m.indexOf(Frase);
    const qsizetype q = m.indexOf(Faixa);
    const qsizetype ate = q < 0 ? -1 : m.indexOf(u"to", q + Faixa.size());

    const QString valor = m.left(p);
    QString campo = trecho(m, p + 32, q < 0 ? m.size() : q - 3);
    const QString baixo = q < 0 ? QString() : trecho(m, q + Faixa.size(), ate < 0 ? m.size() : ate);
    const QString alto = ate < 0 ? QString() : m.mid(ate + 2);
    if (campo == u"PercConsumo")
        campo = QStringLiteral("Percentual de Consumo");
    else if (campo == u"PercPerda")
        campo = QStringLiteral("Percentual da Perda");

    return atencao(QStringLiteral("O Valor Informado de: <") + valor.trimmed()
                   + QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + campo.trimmed()
                   + QStringLiteral(">  deve estar entre  <") + baixo.trimmed() + QStringLiteral(">  e  <")
                   + alto.trimmed() + QStringLiteral("%>"));
}

std::optional<Caixa> regraAcessoDados(const QString& m, const QString& u, const ContatoSuporte& suporte)
{
    const auto contem = [&m](QStringView t) { return m.contains(t); };
    const QString obrigatorio = QStringLiteral("O Campo %1 deve ser preenchido!!");

    if (contem(u"Field") && u.contains(u"NOT FOUND")) {
        const NomesCampo n = nomesCampo(m);
        return campoAusente(n.campo, n.tabela, suporte.siteDownload);
    }
    if (contem(u"Field") && u.contains(u"IS NOT OF THE EXPECTED TYPE"))
        return tipoAlterado(nomesCampo(m).campo, suporte.siteDownload);
    if (m == u"Key violation")
        return atencao(QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!"), Icone::Aviso);
    if (m == u"Master has detail records. Cannot delete or modify.")
        return atencao(QStringLiteral("Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) "
                                      "cadastro(s).\r\rVerifique e tente novamente..."));
    if (contem(u"a valid date"))
        return atencao(QStringLiteral("Data inválida, favor redigitá-la."));
    if (const qsizetype p = m.indexOf(u"must have a value"); p >= 0)
        return atencao(obrigatorio.arg(trecho(m, 6, p - 1))); // the name from the 7th character
    if (contem(u"Record locked by another user"))
        return atencao(QStringLiteral("Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário."
                                      "\r\rVerifique, ou tente mais tarde."));
    if (m == u"Record/Key deleted")
        return atencao(QStringLiteral("Este registro foi excluído por outro usuário!!"));
    if (contem(u"Field value required"))
        return atencao(obrigatorio.arg(depoisDe(m, u"Field:")));
    if (m == u"Cannot perform this operation on a closed dataset")
        return atencao(QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!"));
    if (contem(u"There is no default printer currently selected"))
        return atencao(QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão."));
    if (contem(u"Table does not exist"))
        return atencao(QStringLiteral("O Arquivo não existe. -> ") + depoisDe(m, u"File:"));
    if (contem(u"Dataset not in edit or insert mode"))
        return atencao(QStringLiteral("O Arquivo não está em modo edição ou inserção!!"));
    if (contem(u"Cannot focus a disable"))
        return atencao(QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!"));
    if (contem(u"empty dataset"))
        return atencao(QStringLiteral("Operação inválida em uma tabela vazia!!"));
    if (contem(u"Circular datalinks are not"))
        return atencao(QStringLiteral("Ocorreu um Circular Datalink!!"));
    if (contem(u"is not a valid floating point"))
        return atencao(QStringLiteral("Número inválido favor redigitá-lo!"));
    if (contem(u"Key violation"))
        return atencao(QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + m);
    if (contem(u"Invalid input value."))
        return atencao(QStringLiteral("Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para "
                                      "retornar o conteúdo anterior"));
    if (contem(u"is not a valid value for field"))
        return mensagemFaixa(m);
    if (u.contains(u"UNABLE TO COMPLETE"))
        return falhaConexao(m);
    if (m.isEmpty())
        return std::nullopt;
    return atencao(m);
}

// ---- General rules -------------------------------------------------------------------------

Caixa regraGeral(const QString& m, const QString& u, const ContatoSuporte& suporte)
{
    if (u.contains(u"TABLE UNKNOWN"))
        return tabelaAusente(ateQuebra(m, 14), suporte.siteDownload); // past "TABLE UNKNOWN" and its line feed
    if (u.contains(u"COLUMN UNKNOWN"))
        return colunaAusente(ateQuebra(m, u.indexOf(u"UNKNOWN") + 8), suporte.siteDownload);
    if (u.contains(u"UNABLE TO COMPLETE"))
        return falhaConexao(m);
    return atencao(QStringLiteral("O seguinte erro ocorreu...\rErro:") + m);
}

// ---- Server status codes -------------------------------------------------------------------

// Codes of a lost or missing link to the server: the shared connection is reopened.
constexpr long FalhasDeRede[] = {
    335544324, // invalid database handle (also our layer's "not connected")
    335544648, // connection lost
    335544721, // unable to complete network request
    335544722, // failed to establish a connection
    335544726, // error reading data from the connection
    335544727, // error writing data to the connection
    335544741, // connection lost to database
    335544856, // connection shutdown
};

constexpr long Corrupcao = 335544404; // names the support contact
constexpr long TabelaUnknown = 335544580;
constexpr long ColunaUnknown = 335544578;
constexpr long ErroConversao = 335544334;
constexpr long ValidacaoColuna = 335544347; // a value the column does not accept (a null in a NOT NULL)

bool falhaDeRede(const std::vector<long>& codigos)
{
    return std::any_of(codigos.begin(), codigos.end(), [](long c) {
        return std::find(std::begin(FalhasDeRede), std::end(FalhasDeRede), c) != std::end(FalhasDeRede);
    });
}

// The status-code table: a text, followed by M when `comMensagem`.
struct TextoCodigo {
    QString texto;
    bool comMensagem = false;
};

const std::map<long, TextoCodigo>& tabelaCodigos()
{
    static const std::map<long, TextoCodigo> t = {
        {335544321, {QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")}},
        {335544324, {QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa"), true}},
        {335544346, {QStringLiteral("Tabelas de Sistema Corrompidas")}},
        {335544363, {QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ")}},
        {335544375,
         {QStringLiteral("O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server não "
                         "foi instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O Serviço do "
                         "Interbase Server não está sendo ativado na inicalização do Windows\rdigite "
                         "CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo")}},
        {335544402, {QStringLiteral("Internal ERROR. "), true}},
        {335544415, {QStringLiteral("Internal ERROR. "), true}},
        {335544451,
         {QStringLiteral("A atualização atual conflita com outro processo na rede\rO Registro pode estar sendo "
                         "atualizado por outro Usuário")}},
        {335544466,
         {QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que dependem dele e que não "
                         "foram excluídos")}},
        {335544472,
         {QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador"), true}},
        {335544517, {QStringLiteral("Exceção encontrata no banco de dados. "), true}},
        {335544531, {QStringLiteral("Voce não pode entrar com um Registro NULO.")}},
        {335544665, {QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")}},
        {335544676, {QStringLiteral("Falta de Memória no Servidor Interbase")}},
        {335544706, {QStringLiteral("O Nome do Servidor não foi Encontrado "), true}},
        {335544721, {QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado "), true}},
        {335544722, {QStringLiteral("Erro na Conexão de Rede Local "), true}},
        {335544726, {QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")}},
        {335544741,
         {QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede na "
                         "\rlocalidade selecionada ou tente mais tarde.")}},
        {335544751,
         {QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido")}},
        {335544753, {QStringLiteral("Usuário Já Existente no Interbase")}},
        {335544754, {QStringLiteral("Erro Adicionando Usuário")}},
        {335544755, {QStringLiteral("Erro Modificando dados do Usuário")}},
        {335544756, {QStringLiteral("Erro deletando Usuário do Servidor Interbase")}},
    };
    return t;
}

} // namespace

QString maiusculasAscii(const QString& texto)
{
    QString u = texto;
    for (QChar& c : u) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    }
    return u;
}

ErroAplicacao classifica(const fb::Erro& e)
{
    const QString& m = e.mensagem();
    // The rules read the name on the line after the server's own words.
    const auto aPartirDe = [&](QStringView linha) {
        const qsizetype p = m.indexOf(linha, 0, Qt::CaseInsensitive);
        return ErroAplicacao{TipoErro::Outro, p < 0 ? m : m.mid(p), e.codigos()};
    };
    if (e.tem(TabelaUnknown))
        return aPartirDe(u"Table unknown");
    if (e.tem(ColunaUnknown))
        return aPartirDe(u"Column unknown");
    if (TrataErroServidor(e.codigos(), m) || falhaDeRede(e.codigos()))
        return {TipoErro::Servidor, m, e.codigos()};
    if (e.tem(ErroConversao))
        return {TipoErro::Conversao, m, e.codigos()};
    // A column left without the value it must have: the data-access rule of a required field.
    static const QRegularExpression nulo(QStringLiteral("\"([^\"]+)\"[^\"]*value \"\\*\\*\\* null \\*\\*\\*\""));
    if (e.tem(ValidacaoColuna)) {
        if (const QRegularExpressionMatch c = nulo.match(m); c.hasMatch())
            return {TipoErro::AcessoDados, QStringLiteral("Field '%1' must have a value").arg(c.captured(1)), e.codigos()};
    }
    return {TipoErro::Outro, m, e.codigos()};
}

ErroAplicacao classifica(const std::exception& e)
{
    if (const auto* f = dynamic_cast<const fb::Erro*>(&e))
        return classifica(*f);
    return {TipoErro::Outro, QString::fromUtf8(e.what()), {}};
}

std::optional<Caixa> TrataErroServidor(const std::vector<long>& codigos, const QString& m,
                                       const ContatoSuporte& suporte)
{
    const auto& t = tabelaCodigos();
    for (long c : codigos) {
        if (c == Corrupcao)
            return atencao(QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está "
                                          "operando e contate ")
                           + suporte.nome + QStringLiteral("\rou email ") + suporte.email);
        if (const auto it = t.find(c); it != t.end())
            return atencao(it->second.texto + (it->second.comMensagem ? m : QString()));
    }
    return std::nullopt;
}

std::vector<Caixa> AppException(const ErroAplicacao& erro, bool sobDepurador, const ContatoSuporte& suporte)
{
    const QString& m = erro.mensagem;
    const QString u = maiusculasAscii(m);
    std::optional<Caixa> caixa;
    switch (erro.tipo) {
    case TipoErro::Servidor:
        caixa = TrataErroServidor(erro.codigos, m, suporte);
        if (falhaDeRede(erro.codigos)) {
            caixa = caixa.value_or(falhaConexao(m));
            caixa->acao = Acao::ReabreConexao;
        }
        break;
    case TipoErro::AcessoDados:
        caixa = regraAcessoDados(m, u, suporte);
        break;
    case TipoErro::Conversao:
        caixa = atencao(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro "
                                       "da faixa permitida! O seguinte Erro Ocorreu:")
                        + m);
        break;
    case TipoErro::ViolacaoAcesso:
        if (sobDepurador)
            caixa = atencao(QStringLiteral("Erro de violação de compartilhamento de Memória.\rErro interno da "
                                           "aplicação.Anote o módulo que você está operando\r e contate seu "
                                           "representante...\r\r")
                            + m);
        break;
    case TipoErro::Outro:
        caixa = regraGeral(m, u, suporte);
        break;
    }
    if (!caixa)
        return {};
    return {*caixa};
}

// ---- Save failures ---------------------------------------------------------------------------

bool ResultadoGravacao::encerra() const
{
    return std::any_of(caixas.begin(), caixas.end(), [](const Caixa& c) { return c.acao == Acao::EncerraAplicacao; });
}

ResultadoGravacao TrataErroGravacao(const QString& m, LeitorHost& leitor)
{
    const QString u = maiusculasAscii(m);
    ResultadoGravacao r;
    const auto mostra = [&r](Caixa c) { r.caixas.push_back(std::move(c)); };
    const QString atencaoCancelada = QStringLiteral("Atenção!!! \r\r");

    // 1. Unique detail of payment discounts, reported only when the host controls it.
    if (u.contains(u"UNQ1_DESCON_DETALHE") && u.contains(u"_RECEIT_DESCON_DETALHE") && u.contains(u"_DESCSUB")
        && u.contains(u"_SUBORD")) {
        try {
            const LeitorHost::Descontos d = leitor.descontos();
            if (d.receitaDetalhe.trimmed() == u"N" || d.ctaPagDesco.trimmed() == u"N")
                mostra(atencao(
                    QStringLiteral(
                        "Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\rConforme "
                        "parametrizado, o sistema está controlando o saldo financeiro do desconto pelo "
                        "Detalhamento da Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta Corrente "
                        "igual o Detalhamento da Ficha de Receita. \r\rOBS: Esta verificação ocorre independente "
                        "do Detalhamento da Conta Corrente possuir data de encerramento. \r\rDescrição do "
                        "problema: \r")
                        + m,
                    Icone::Aviso));
        } catch (...) {
            // the host settings could not be read: this check shows nothing
        }
    }
    // 2.
    if (u.contains(u"DEADLOCK")) {
        Caixa c = atencao(QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se "
                                         "persistir o problema entre em contato com seu representante ou suporte "
                                         "técnico, informando o problema abaixo.\r\rDescrição do problema: \r")
                              + m,
                          Icone::Aviso);
        c.acao = Acao::EncerraAplicacao;
        mostra(c);
    }
    // 3.
    if (u.contains(u"VALOR_MENOR_ANULADO"))
        mostra(erro(atencaoCancelada
                    + QStringLiteral("Erro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                                     "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:")
                    + checagem(m, u, u"VALOR_MENOR_ANULADO")));
    // 4.
    if (u.contains(u"FK_"))
        mostra(erro(atencaoCancelada
                    + QStringLiteral("Existem Registros que dependem do Registro que você está tentando alterar ou "
                                     "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:")
                    + checagem(m, u, u"FK_")));
    // 5.
    if (u.contains(u"UNIQUE INDEX") || u.contains(u"PK_"))
        mostra(erro(atencaoCancelada
                    + QStringLiteral("Violação de Chave Primária! Registro já Existe...\r\rA Operação será "
                                     "cancelada.\r")
                    + u));
    // 6.
    if (u.contains(u"MUST HAVE A VALUE"))
        mostra(erro(atencaoCancelada
                    + QStringLiteral("Campo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor")));
    // 7.
    if (u.contains(u"COLUMN UNKNOWN"))
        mostra(erro(atencaoCancelada
                    + QStringLiteral("Campo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                                     "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\r"
                                     "Erro Campo Não Encontrado:")
                    + u));
    // 8. Upper-casing leaves the accented letters in lower case, and so do these tests.
    if (u.contains(u"OPERAçãO NãO PERMITIDA, BANCO DE DADOS BLOQUEADO!") || u.contains(u"FALHA CATASTRóFICA")) {
        try {
            const LeitorHost::Bloqueio b = leitor.bloqueio();
            if (b.bloqbanco == u"S")
                mostra(erro(atencaoCancelada
                            + QStringLiteral("Operação não permitida, banco de dados bloqueado para manutenção!"
                                             "\r\rA Operação será cancelada.\r\rUsuário responsável pelo "
                                             "bloqueio: ")
                            + b.bloqnome + u'\r' + QStringLiteral("Mensagem do usuário: ") + b.bloqmsg
                            + QStringLiteral("\r\r") + QStringLiteral("Erro:") + m));
            else
                mostra(erro(m));
        } catch (...) {
            // the lock could not be read: this check shows nothing, earlier boxes stand
        }
    }
    // 9.
    if (!r.tratada()) {
        mostra(erro(QStringLiteral("Ocorreram Problemas...\r") + m));
        r.geral = true;
    }
    return r;
}

// ---- The private reader --------------------------------------------------------------------

fb::ParametrosConexao LeitorBancoPrivado::parametros() const
{
    // The client library is the one the program is linked with; the DLL key names the Windows file.
    const QString arquivo = ConfiguracaoHost::nomeBanco(host_.chaves().ano);
    return conexao::parametros(host_, arquivo, QStringLiteral("B"));
}

namespace {
// Opens a private connection, runs `le` on it and closes it; a failure to close is a failure too.
template <class F>
auto comConexaoPrivada(const fb::ParametrosConexao& p, F le)
{
    fb::Banco banco;
    banco.conecta(p);
    auto resultado = le(banco);
    banco.desconecta();
    return resultado;
}

QString valorConfig(fb::Banco& banco, const QString& sql)
{
    const fb::Resultado r = banco.consulta(sql);
    return r.vazio() ? QString() : r.valor(0, u"VALOR").texto();
}
} // namespace

LeitorHost::Descontos LeitorBancoPrivado::descontos()
{
    return comConexaoPrivada(parametros(), [](fb::Banco& banco) {
        return Descontos{
            valorConfig(banco, QStringLiteral("SELECT A.* FROM CONFIG_TORV A WHERE A.modulo = 'CONTAS' AND "
                                              "A.parametro = 'RECEITA_DETALHE' ")),
            valorConfig(banco, QStringLiteral("SELECT A.* FROM CONFIG_TORV A WHERE A.modulo = 'CONTAS' AND "
                                              "A.parametro = 'CTA_PAG_DESCO' "))};
    });
}

LeitorHost::Bloqueio LeitorBancoPrivado::bloqueio()
{
    return comConexaoPrivada(parametros(), [](fb::Banco& banco) {
        const fb::Resultado r = banco.consulta(QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
        if (r.vazio())
            return Bloqueio{};
        return Bloqueio{r.valor(0, u"BLOQBANCO").texto(), r.valor(0, u"BLOQNOME").texto(),
                        r.valor(0, u"BLOQMSG").texto()};
    });
}

} // namespace traducao
