// The revenue document files of March 2026, written by hand from their field tables, and TR.DCR
// checked against BR.BAL at the end of the run.

#include "apoio/geracaoteste.h"
#include "checks/verificacoes.h"
#include "generators/geradores.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Send types of the generation screen: "X - Padrão", ..., "E - Motivos Especificos", "A - ...".
constexpr int Padrao = 0, Especificos = 3, Atualizacoes = 4;

struct TaloesDeReceita : ::testing::Test {
    TaloesDeReceita()
    {
        geradores::bal(registro);
        geradores::dcr(registro);
        t.instalacao.executaArquivo(u"generators/fixtures/dcr.sql"_s);
        t.geracao().confereCom(verificacoes::daGeracao);
    }

    // A run of March: `grupos` ticked, with the given send type.
    ResultadoGeracao executa(const QStringList& grupos, int tipoEnvio = Padrao, const QStringList& desmarcados = {})
    {
        PedidoGeracao p = t.pedido(u"03"_s);
        p.tipoEnvio = tipoEnvio;
        return t.executa(p, grupos, desmarcados);
    }
    // The run's check of TR.DCR against BR.BAL.
    std::vector<RegistroErro> receitaDoMes()
    {
        std::vector<RegistroErro> r;
        for (const RegistroErro& e : t.geracao().log().linhas()) {
            if (e.TIPO == u"TR.DCR × BR.BAL - RECEITA DO MÊS")
                r.push_back(e);
        }
        return r;
    }
    std::vector<RegistroErro> errosDe(const QString& codigo)
    {
        std::vector<RegistroErro> r;
        for (const RegistroErro& e : t.geracao().log().linhas()) {
            if (e.TIPO.startsWith(codigo))
                r.push_back(e);
        }
        return r;
    }
    const RegistroOficio* oficio(const QString& codigo)
    {
        for (const RegistroOficio& o : t.geracao().oficio()) {
            if (o.CODIGO == codigo)
                return &o;
        }
        return nullptr;
    }

    Geradores registro;
    GeracaoTeste t{&registro};
};

Decimal dec(const char* texto)
{
    return *Decimal::analisa(QString::fromLatin1(texto));
}

const QString Iptu = u"\"401\",\"057\",202600,\"03\",\"01\",\"1112020000\",\"1\",\"00\","_s;
const QString Iss = u"\"401\",\"057\",202600,\"03\",\"01\",\"1113050000\",\"1\",\"00\","_s;
const QString Banco = u"\"0001\",\"06512\",\"0000123456\","_s;

// Fields 9 to 22 of each receipt: a cheque with its check digit 3, an invalid cheque (the entry
// number), the cash box without contributor, an annulment (negative), a receipt without bank account.
const QStringList Tr = {
    Iptu + u"\"1\",20260302,202601,150.25,\"IPTU 2026 PARCELA UNICA\",\"2\",\"12345678909\",\"JOSE DA SILVA\","_s + Banco
        + u"\"00000000000000012343\",20260303,1"_s,
    Iss + u"\"2\",20260310,202601,1000.00,\"ISS SOBRE SERVICOS MARCO\",\"1\",\"11222333000181\",\"COMERCIAL TESTE LTDA\","_s
        + Banco + u"\"00000000000000000002\",20260311,2"_s,
    Iptu + u"\"3\",20260315,202601,80.00,\"IPTU\",\"7\",\"LANCMENTO 3\",\"DIVERSOS CONTRIBUINTES\",\"9999\",\"0000\","_s
        u"\"00000CAIXA\",\"00000000000000000003\",20260315,9"_s,
    Iss + u"\"4\",20260320,202601,-200.00,\"ANULACAO DE RECEITA\",\"7\",\"LANCMENTO 4\",\"DIVERSOS CONTRIBUINTES\","_s + Banco
        + u"\"00000000000000000004\",20260320,2"_s,
    Iss + u"\"7\",20260325,202601,19.75,\"ISS RETIDO NA FONTE\",\"7\",\"12345\",\"FULANO DE TAL\",\"0000\",\"      \","_s
          u"\"0000000000\",\"00000000000000000007\",0,2"_s,
};

const QString Tx = u"\"403\",\"057\",202600,\"03\",\"01\","_s;
// Ordered by court account (the account without one first, written with the host's account as
// every file of the delivery writes it): a valid cheque 000789 (digit 7), the
// cash box with a contributor named but without document, the contributor of the commitment
// before the receipt's own (the company; the provider without document, never mixed with the
// receipt's CPF), and a contributor whose document is neither CPF nor CNPJ.
const QStringList TxEsperado = {
    Tx + u"218810199,\"22\",20260307,202601,15.00,\"SIND\",\"7\",\"LANCAMENTO 22\",\"DIVERSOS CONTRIBUINTES\","_s + Banco
        + u"\"0007897\",20260307,1"_s,
    Tx + u"100010000,\"21\",20260306,202601,60.00,\"DEPOSITO JUDICIAL PROCESSO 123/2026\",\"6\",\"LANCAMENTO 21\","_s
         u"\"FEIRANTES DO MERCADO\",\"9999\",\"0000\",\"00000CAIXA\",\"21\",20260306,9"_s,
    Tx + u"218810101,\"20\",20260305,202601,40.00,\"RETENCAO INSS FOLHA\",\"1\",\"11222333000181\",\"COMERCIAL TESTE LTDA\","_s
        + Banco + u"\"20\",20260305,2"_s,
    Tx + u"218810101,\"23\",20260308,202601,25.00,\"RETENCAO INSS AUTONOMO\",\"6\",\"LANCAMENTO 23\","_s
         u"\"PRESTADOR SEM DOCUMENTO\","_s + Banco + u"\"23\",20260308,2"_s,
    Tx + u"100070000,\"27\",20260314,202601,12.50,\"RETENCAO ISS NOTA 45\",\"6\",\"12345\",\"FULANO DE TAL\","_s + Banco
        + u"\"27\",20260314,2"_s,
};

} // namespace

TEST_F(TaloesDeReceita, ReceitaOrcamentariaComChequesCaixaAnulacaoEContribuintes)
{
    executa({u"DCR"_s});
    EXPECT_EQ(t.linhas(u"TR202603.DCR"_s), Tr);
    for (const QString& l : t.linhas(u"TR202603.DCR"_s))
        EXPECT_EQ(l.split(u',').size(), 22) << qPrintable(l);

    // the history of four letters, against its own line, at the history's position
    const auto erros = errosDe(u"401"_s);
    ASSERT_EQ(erros.size(), 1u);
    EXPECT_EQ(erros[0].SEQ, 13);
    EXPECT_EQ(erros[0].STATUS, u"ERRO");
    EXPECT_EQ(erros[0].ID, u"HISTORICO DA RECEITA ORÇAMENTÁRIA");
    EXPECT_EQ(erros[0].CORRIGIR, u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"IPTU\" ");
    EXPECT_EQ(erros[0].LINHA, Tr[2]);
    EXPECT_EQ(t.statusDe(u"TR202603.DCR"_s)->imagem, ImagemStatus::Erro);

    ASSERT_NE(oficio(u"401"_s), nullptr);
    EXPECT_EQ(oficio(u"401"_s)->VALOR, dec("1050.00"));
    EXPECT_EQ(oficio(u"401"_s)->LINHAS, 5);
}

TEST_F(TaloesDeReceita, AnulacoesOrcamentariasEExtraorcamentariasNoEnvioPorMotivosEspecificos)
{
    t.instalacao.executa(u"UPDATE RECEIT SET HISTO = 'ANUL' WHERE NLANC = 4;"_s);
    executa({u"DCR"_s}, Especificos);
    // Only the annulments go with this send type.
    EXPECT_TRUE(t.linhas(u"TR202603.DCR"_s).isEmpty());
    EXPECT_TRUE(t.linhas(u"TX202603.DCR"_s).isEmpty());
    const QString at = u"\"402\",\"057\",202600,\"03\",\"01\",\"1113050000\",\"1\",\"00\",\"4\",20260320,20260320,202601,"
                       "\"T\",200.00,\"ANUL\""_s;
    EXPECT_EQ(t.linhas(u"AT202603.DCR"_s), QStringList{at});
    // The INSS annulment takes the code of its own extra-budget account (not of account 10); the
    // transit account, left out of TX.DCR, has its annulment here; the account without a court
    // code comes first, with the host's account.
    const QString semConta = u"\"404\",\"057\",202600,\"03\",\"01\",\"218810199\",\"29\",20260316,20260316,202601,\"T\","
                             "15.00,\"ESTORNO DA CONTRIBUICAO SINDICAL\""_s;
    EXPECT_EQ(t.linhas(u"AX202603.DCR"_s),
              (QStringList{semConta,
                           u"\"404\",\"057\",202600,\"03\",\"01\",\"218810101\",\"25\",20260312,20260312,202601,\"T\",40.00,"
                           "\"ESTORNO DA RETENCAO 20\""_s,
                           u"\"404\",\"057\",202600,\"03\",\"01\",\"199999999\",\"26\",20260313,20260313,202601,\"T\",70.00,"
                           "\"ESTORNO DO REPASSE\""_s}));

    // The history is field 15 of AT.DCR; the account's court code field 6 of AX.DCR.
    const auto anulacao = errosDe(u"402"_s);
    ASSERT_EQ(anulacao.size(), 1u);
    EXPECT_EQ(anulacao[0].SEQ, 15);
    EXPECT_EQ(anulacao[0].ID, u"HISTORICO DA ANULAÇÃO");
    EXPECT_EQ(anulacao[0].LINHA, at);
    const auto extra = errosDe(u"404"_s);
    ASSERT_EQ(extra.size(), 1u);
    EXPECT_EQ(extra[0].SEQ, 6);
    EXPECT_EQ(extra[0].ID, u"BALCO: 218810199-SINDICATO DOS SERVIDORES");
    EXPECT_EQ(extra[0].ERRO, u"A CONTA NÃO FOI PARAMETRIZADA.");
    EXPECT_EQ(extra[0].LINHA, semConta);
    EXPECT_EQ(oficio(u"402"_s)->VALOR, Decimal());
    EXPECT_EQ(oficio(u"404"_s)->VALOR, Decimal());
}

TEST_F(TaloesDeReceita, ReceitaExtraorcamentariaComContaDoTribunalEContribuinteDoEmpenho)
{
    executa({u"DCR"_s});
    EXPECT_EQ(t.linhas(u"TX202603.DCR"_s), TxEsperado);
    for (const QString& l : t.linhas(u"TX202603.DCR"_s))
        EXPECT_EQ(l.split(u',').size(), 20) << qPrintable(l);

    // The account without a court code is logged as XC.BAS logs it; the short history after it.
    const auto erros = errosDe(u"403"_s);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0].SEQ, 6);
    EXPECT_EQ(erros[0].ID, u"BALCO: 218810199-SINDICATO DOS SERVIDORES");
    EXPECT_EQ(erros[0].ERRO, u"A CONTA NÃO FOI PARAMETRIZADA.");
    EXPECT_EQ(erros[0].SOLUCAO, u"PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA");
    EXPECT_EQ(erros[0].CORRIGIR, u"CAMPO VAZIO");
    EXPECT_EQ(erros[0].TIPO, u"403 - TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS");
    EXPECT_EQ(erros[1].SEQ, 11);
    EXPECT_EQ(erros[1].ID, u"HISTORICO DA RECEITA EXTRA-ORÇAMENTÁRIA");
    for (const RegistroErro& e : erros)
        EXPECT_EQ(e.LINHA, TxEsperado[0]);
    EXPECT_EQ(oficio(u"403"_s)->VALOR, Decimal());
}

TEST_F(TaloesDeReceita, TalaoConfereComOBalanceteDaMesmaGeracao)
{
    executa({u"BAL"_s, u"DCR"_s});
    EXPECT_TRUE(receitaDoMes().empty());
    EXPECT_EQ(errosDe(u"401"_s).size(), 1u); // the short history only
}

// One cent of revenue under an account without heading: BR.BAL leaves it out, TR.DCR does not.
TEST_F(TaloesDeReceita, TalaoDiferenteDoBalanceteRegistraADiferenca)
{
    t.instalacao.executa(
        u"INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, ORGAOREC, UNIDADEREC, FONGRUPO, FONCODIGO) "
        "VALUES (3, 1, '9.9.9.9.99.99', 'N', '03', '01', '1', '00');"
        "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC, DTREC, CONTA, HISTO, CODIF) "
        "VALUES (8, 3, '2026-03-31', 0.01, '2026-03-31', 1, 'RECEITA SEM RUBRICA', 1);"_s);
    EXPECT_EQ(executa({u"BAL"_s, u"DCR"_s}).desfecho, Desfecho::ComErros);
    const auto erros = receitaDoMes();
    ASSERT_EQ(erros.size(), 1u);
    const RegistroErro& e = erros[0];
    EXPECT_EQ(e.SEQ, 12);
    EXPECT_EQ(e.STATUS, u"ERRO");
    EXPECT_EQ(e.ID, u"CONFERÊNCIA");
    EXPECT_EQ(e.ERRO, u"RECEITA DO MÊS. ÓRGÃO.UNIDADE.RUBRICA.FONTE 03.01.999999990000000.1.00: TR.DCR (CAMPO 12) "
                      "0,01; BR.BAL SEM REGISTRO; DIFERENÇA -0,01.");
    EXPECT_EQ(e.CORRIGIR, u"VALOR TR.DCR: \"0,01\" - BR.BAL: SEM REGISTRO = Diferença: \"-0,01\"");
    EXPECT_EQ(e.LINHA, QString());
    EXPECT_EQ(oficio(u"401"_s)->VALOR, dec("1050.01"));
}

// Without BR.BAL in the run there is nothing to compare with: one warning, whether the send type
// leaves BR.BAL out, the group is unticked, or an earlier run left the file in the folder.
TEST_F(TaloesDeReceita, SemOBalanceteNestaGeracaoUmaAdvertencia)
{
    struct Caso {
        const char* nome;
        QStringList grupos;
        int tipoEnvio;
        bool antesComBalancete;
    };
    for (const Caso& c : {Caso{"envio por atualizações", {u"BAL"_s, u"DCR"_s}, Atualizacoes, false},
                          Caso{"grupo desmarcado", {u"DCR"_s}, Padrao, false},
                          Caso{"depois de uma geração com o balancete", {u"DCR"_s}, Padrao, true}}) {
        SCOPED_TRACE(c.nome);
        if (c.antesComBalancete)
            executa({u"BAL"_s, u"DCR"_s});
        executa(c.grupos, c.tipoEnvio);
        const auto avisos = receitaDoMes();
        ASSERT_EQ(avisos.size(), 1u);
        EXPECT_EQ(avisos[0].STATUS, u"ADVERTENCIA");
        EXPECT_EQ(avisos[0].ID, u"CONFERÊNCIA");
        EXPECT_EQ(avisos[0].ERRO, u"NÃO CONFERIDO: O ARQUIVO BR202603.BAL NÃO ESTÁ NA ENTREGA DE 03/2026.");
        EXPECT_EQ(avisos[0].LINHA, QString());
    }
}

// A warning alone neither marks the file nor holds the delivery back; it is shown all the same.
TEST_F(TaloesDeReceita, AdvertenciaSozinhaNaoImpedeOSucesso)
{
    t.instalacao.executa(u"UPDATE RECEIT SET HISTO = 'IPTU DO CENTRO' WHERE NLANC = 3;"_s);
    const ResultadoGeracao r = executa({u"DCR"_s}, Padrao, {u"402"_s, u"403"_s, u"404"_s});
    EXPECT_EQ(r.desfecho, Desfecho::Sucesso);
    EXPECT_EQ(receitaDoMes().size(), 1u); // BR.BAL not in the run
    EXPECT_EQ(t.geracao().log().erros(), 0);
    EXPECT_EQ(t.geracao().log().rotuloContador(), u"...");
    EXPECT_EQ(t.statusDe(u"TR202603.DCR"_s)->imagem, ImagemStatus::Sucesso);
    EXPECT_EQ(t.observador.errosMostrados, 1);
}

// Several units may carry the entity's court number, and a number may not be a number: no receipt
// is repeated for each unit, and no run stops.
TEST_F(TaloesDeReceita, UnidadesComOMesmoNumeroDoTribunalNaoDobramATotal)
{
    t.instalacao.executa(u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO) "
                         "VALUES ('01', '03', '02', 'TESOURARIA', '1', '0302');"
                         "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO) "
                         "VALUES ('01', '03', '03', 'ARRECADACAO', '01', '0303');"
                         "INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO) "
                         "VALUES ('01', '03', '04', 'SEM NUMERO', 'S/N', '0304');"_s);
    executa({u"BAL"_s, u"DCR"_s});
    EXPECT_EQ(t.linhas(u"TR202603.DCR"_s), Tr);
    EXPECT_EQ(oficio(u"401"_s)->VALOR, dec("1050.00"));
    EXPECT_EQ(t.linhas(u"TX202603.DCR"_s), TxEsperado);
    EXPECT_EQ(errosDe(u"401"_s).size(), 1u); // BR.BAL agrees
}
