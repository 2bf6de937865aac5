// The expense trial balance: the table of a month from a small fixture, field by field, for the
// grouped build and the per-row one; the wait window and the SQL log; and both builds on random
// movements.

#include "apoio/geracaoteste.h"
#include "demo/aleatorio.h"
#include "engine/catalogo.h"
#include "generators/balancete.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Construtor = fb::Resultado (*)(Arquivo&, const QString&, const QString&, const QString&);

// A run of 302 whose rows come from `constroi`, keeping the table it built.
struct Quadro {
    Quadro()
    {
        geradores.adiciona({.codigo = u"302"_s,
                            .registro = [](Arquivo&, const fb::Linha&) {},
                            .dados = [this](Arquivo& a, const fb::PorLote& porLote) {
                                tabela = constroi(a, a.x.ListaEntidades, a.x.DataInicial, a.x.DataFinal);
                                porLote(tabela);
                            }});
    }
    fb::Resultado monta(const QString& mes, Construtor c, bool consolidar = false)
    {
        constroi = c;
        tabela = {};
        PedidoGeracao p = t.pedido(mes);
        p.consolidar = consolidar;
        resultado = t.executa(p, {u"BAL"_s});
        return tabela;
    }

    Geradores geradores;
    GeracaoTeste t{&geradores};
    Construtor constroi = TBalanceteDespesa::GeraQuadro;
    fb::Resultado tabela;
    ResultadoGeracao resultado;
};

// A row as its fields' texts joined by "|" (amounts in their shortest exact form, null empty).
QString linha(const fb::Resultado& r, size_t i)
{
    QStringList campos;
    for (const fb::Valor& v : r.linha(i))
        campos << v.texto();
    return campos.join(u'|');
}

struct Construtores : ::testing::TestWithParam<Construtor> {};

} // namespace

TEST_P(Construtores, QuadroDoMesPorClassificacaoCompleta)
{
    Quadro q;
    q.t.instalacao.executaArquivo(u"generators/fixtures/bal_despesa.sql"_s);
    const fb::Resultado r = q.monta(u"03"_s, GetParam());
    ASSERT_EQ(r.colunas(), TBalanceteDespesa::campos());
    EXPECT_EQ(r.colunas().first(), u"ORGAO");
    EXPECT_EQ(r.colunas().last(), u"VLRESTORNOPAG");

    // Each row carries the movements of its own allocations only. Allocations 1 and 9 (one row):
    // supplementation 100 (IE 2), annulment 30, additions 70 in the month + 60 before (IE 8 and 9);
    // commitment 300, annulled 50; liquidation 120, reversed 20; payment 100, returned 10. Nothing
    // dated in April, nothing of value zero, nothing without IE. Allocation 2 (other source): a
    // supplementation of 40, a commitment of 200, liquidated 80 less 5 and paid 75, all in February.
    // Allocation 3 (other organ and unit): a subtraction of 20. The extra-budget allocation 4 counts
    // nowhere.
    const QString chave = u"04|122|0002|2|001|2001|3.3.90.30.00|202603|C|"_s;
    const QStringList esperado = {
        u"02|1|1|04|122|0002|2|001|2001|3.1.90.11.00|202603|C|2||750|0|0|0|0|0|0|0|0|750|0|0|0|0|0|0|0|0|0|0|0|0|0"_s,
        u"02|1|1|"_s + chave + u"1|00|1000.5|100|100|30|30|0|0|70|130|1200.5|300|300|50|50|160|120|120|20|20|100|100|10|10"_s,
        u"02|1|1|"_s + chave + u"2|14|500|0|40|0|0|0|0|0|0|540|0|200|0|0|125|0|80|0|5|0|75|0|0"_s,
        u"03|2|1|"_s + chave + u"1|00|200|0|0|0|0|20|20|0|0|180|0|0|0|0|0|0|0|0|0|0|0|0|0"_s,
    };
    ASSERT_EQ(r.tamanho(), 4u);
    for (size_t i = 0; i < r.tamanho(); ++i)
        EXPECT_EQ(linha(r, i), esperado[qsizetype(i)]) << "linha " << i;

    // the unit is a number, the amounts exact decimals, a source without the court's code null
    EXPECT_TRUE(r.valor(0, u"UNIDADE").ehInteiro());
    EXPECT_TRUE(r.valor(1, u"VLRSALDODOTAC").ehDecimal());
    EXPECT_TRUE(r.valor(0, u"EspecFonte").nulo());

    // the allocations left out for an unregistered element or project/activity are logged
    const auto erros = q.t.errosDe(u"302 - BALANCETES DE DESPESAS ORÇAMENTÁRIAS"_s);
    ASSERT_EQ(erros.size(), 2u);
    EXPECT_EQ(erros[0].mid(0, 2), (QStringList{u"12"_s, u"ELEMENTO DE DESPESA"_s}));
    EXPECT_EQ(erros[0][2], u"A DOTAÇÃO (FICHA 6) NÃO FOI INCLUÍDA NO BALANCETE: O ELEMENTO DE DESPESA 4.4.90.52.00 NÃO ESTÁ CADASTRADO."_s);
    EXPECT_EQ(erros[1].mid(0, 2), (QStringList{u"10"_s, u"PROJETO/ATIVIDADE"_s}));
    EXPECT_EQ(erros[1][2], u"A DOTAÇÃO (FICHA 7) NÃO FOI INCLUÍDA NO BALANCETE: O PROJETO/ATIVIDADE 1001 NÃO ESTÁ CADASTRADO."_s);
}

// An allocation with a null classification column keeps its movements.
TEST_P(Construtores, ColunaNulaNaClassificacaoMantemOsMovimentos)
{
    Quadro q;
    q.t.instalacao.executa(
        u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 1);"
        "INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.30.00', 'MATERIAL DE CONSUMO');"
        "INSERT INTO TABPROJATIV (PROJATIV, NOME) VALUES ('2001', 'MANUTENCAO');"
        "INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC, DOTAC) "
        "  VALUES (1, 1, 'N', '02', '01', '04', '122', '0002', '2001', NULL, '3.3.90.30.00', 100.00);"
        "INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (1, 1, '2026-03-02', 40.00);"
        "INSERT INTO DESLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (1, 1, '2026-03-03', 30.00);"_s);
    const fb::Resultado r = q.monta(u"03"_s, GetParam());
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"VLREMPENHO_MES").decimal(), Decimal::deInteiro(40));
    EXPECT_EQ(r.valor(0, u"VLRLIQ").decimal(), Decimal::deInteiro(30));
    EXPECT_EQ(r.valor(0, u"VLREMPPAGAR").decimal(), Decimal::deInteiro(40));
}

INSTANTIATE_TEST_SUITE_P(Balancete, Construtores,
                         ::testing::Values(TBalanceteDespesa::GeraQuadro, TBalanceteDespesa::GeraQuadroPorLinha),
                         [](const auto& info) { return info.index == 0 ? "Agrupado" : "PorLinha"; });

namespace {

// What a run shows of the builder: its wait window and the SQL log.
struct Espiao : Observador {
    struct Aguarde {
        QString texto;
        int posicao, maximo;
    };
    std::vector<Aguarde> aguardes;
    QString log;
    void aguarde(const QString& texto, int posicao, int maximo) override { aguardes.push_back({texto, posicao, maximo}); }
    void sql(const QString& texto) override { log += texto; }
};

ResultadoGeracao executaCom(Quadro& q, Observador& observador)
{
    Geracao g(q.t.conexao(), q.geradores, observador);
    g.selecao().mudaReferencia(u"03"_s);
    for (const QString& grupo : catalogo::grupos())
        g.selecao().marcaGrupo(grupo, grupo == u"BAL");
    return g.executa(q.t.pedido(u"03"_s));
}

} // namespace

TEST(Balancete, JanelaDeEsperaPorLinhaSoAConsultaDoQuadroNoLogEJanelaFechadaNoErro)
{
    Quadro q;
    q.t.instalacao.executaArquivo(u"generators/fixtures/bal_despesa.sql"_s);
    const QString texto = u"Aguarde...\r Processando o Balancete da Despesa"_s;

    Espiao espiao;
    EXPECT_EQ(executaCom(q, espiao).desfecho, Desfecho::ComErros); // two allocations left out
    ASSERT_EQ(q.tabela.tamanho(), 4u);
    ASSERT_EQ(espiao.aguardes.size(), 7u); // opened, its gauge set, four rows, closed
    EXPECT_EQ(espiao.aguardes[0].texto, texto);
    EXPECT_EQ(espiao.aguardes[1].maximo, 4);
    EXPECT_EQ(espiao.aguardes[1].posicao, 0);
    EXPECT_EQ(espiao.aguardes[5].texto, texto);
    EXPECT_EQ(espiao.aguardes[5].posicao, 4);
    EXPECT_EQ(espiao.aguardes[6].maximo, 0);
    // the one statement that reads the table, under the builder's own heading; the row count and
    // the allocations left out stay out of the log
    EXPECT_TRUE(espiao.log.startsWith(
        u"\n-- ############ 302 - BALANCETES DE DESPESAS ORÇAMENTÁRIAS (BD.BAL) ############\n\nSELECT Q.ORGAO, Q.UNIDADE, Q.EMPRESA"_s));
    EXPECT_TRUE(espiao.log.contains(u"UNION ALL"_s));
    EXPECT_EQ(espiao.log.count(u"-- ############"_s), 1);

    // a failing movement query ends the run; the window is closed all the same
    q.t.instalacao.executa(u"DROP VIEW VIEWLIQ;"_s);
    Espiao falha;
    EXPECT_EQ(executaCom(q, falha).desfecho, Desfecho::Falhou);
    ASSERT_FALSE(falha.aguardes.empty());
    EXPECT_EQ(falha.aguardes.back().maximo, 0);
}

// Random allocations and movements over few key values, so that keys collide: nulls, empty texts
// and trailing blanks in the key, extra-budget allocations, elements and projects missing from
// their tables, every IE, zero and negative values, dates all over the year.
TEST(Balancete, AgrupadoIgualAoPorLinhaEmMovimentosAleatorios)
{
    Quadro q;
    Aleatorio sorte(2026);
    fb::Banco& banco = q.t.instalacao.administrador();
    fb::Transacao tr = banco.inicia();
    tr.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"_s);
    tr.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'FUNDO', 3)"_s);
    for (const char* catec : {"3.3.90.30.00", "3.1.90.11.00"})
        tr.executa(u"INSERT INTO TABCATEC (CATEC) VALUES (?)"_s, {catec});
    for (const char* projativ : {"2001", "1001"})
        tr.executa(u"INSERT INTO TABPROJATIV (PROJATIV) VALUES (?)"_s, {projativ});
    tr.executa(u"INSERT INTO FONGRUPOTIPO (FONTIPO) VALUES ('1')"_s);
    tr.executa(u"INSERT INTO FONGRUPO (FONGRUPO, FONTIPO) VALUES ('1', '1')"_s);
    tr.executa(u"INSERT INTO FONCODIGO (FONCODIGO, FONCODIGOTCE) VALUES ('00', '00')"_s);

    const auto um = [&](const QList<fb::Valor>& valores) { return sorte.escolhe(valores); };
    const auto valor = [&] {
        return sorte.chance(10) ? Decimal() : Decimal::deEscalado(sorte.entre(-50000, 150000), 2);
    };
    const auto data = [&] { return QDate(2026, 1, 1).addDays(sorte.entre(0, 364)); };
    const int fichas = 60;
    for (int f = 1; f <= fichas; ++f)
        tr.executa(u"INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                   "ACAO, CATEC, FONGRUPO, FONCODIGO, DOTAC) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"_s,
                   {f, um({1, 2}), sorte.chance(80) ? "N" : "S", um({"01", "02"}), um({"01", "02"}),
                    um({"04", "04", "", fb::Valor()}), um({"122", fb::Valor()}), um({"0002", "002", "002 "}),
                    um({"2001", "2001", "1001", "9999"}), um({"2001", "1001", fb::Valor()}),
                    um({"3.3.90.30.00", "3.3.90.30.00", "3.1.90.11.00", "4.4.90.52.00"}), "1", um({"00", "14"}),
                    Decimal::deEscalado(sorte.entre(0, 10000000), 2)});
    // two budget allocations whose classification differs only by a trailing blank share a row;
    // the movements of an extra-budget allocation of the same classification count nowhere
    for (const auto& [ficha, extra, programa] : {std::tuple{61, "N", "002"}, {62, "N", "002 "}, {63, "S", "002"}})
        tr.executa(u"INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, ACAO, CATEC, "
                   "DOTAC) VALUES (?, 1, ?, '08', '244', ?, '2001', '2001', '3.3.90.30.00', 0)"_s,
                   {ficha, extra, programa});
    tr.executa(u"INSERT INTO DESALD (CODIGO, FICHA, DTLAN, VALOR, IE) VALUES (1000, 62, '2026-02-01', 10.00, 2)"_s);
    tr.executa(u"INSERT INTO DESALD (CODIGO, FICHA, DTLAN, VALOR, IE) VALUES (1001, 63, '2026-02-01', 1000.00, 2)"_s);
    for (int n = 1; n <= 150; ++n)
        tr.executa(u"INSERT INTO DESALD (CODIGO, FICHA, DTLAN, VALOR, IE) VALUES (?, ?, ?, ?, ?)"_s,
                   {n, int(sorte.entre(1, fichas)), data(), valor(), um({fb::Valor(), 1, 2, 5, 8, 9})});
    const int empenhos = 100;
    for (int p = 1; p <= empenhos; ++p)
        tr.executa(u"INSERT INTO DESPES (PKEMP, FICHA, DATAE, VADEM) VALUES (?, ?, ?, ?)"_s,
                   {p, int(sorte.entre(1, fichas)), data(), valor()});
    for (int n = 1; n <= 300; ++n) {
        const QString tabela = n % 2 ? u"DESLIQ (PKEMP, NUMSUB, DATAE, VADEM)"_s : u"DESSUB (PKEMP, NUMSUB, DTPAG, VADEM)"_s;
        tr.executa(u"INSERT INTO "_s + tabela + u" VALUES (?, ?, ?, ?)"_s,
                   {int(sorte.entre(1, empenhos)), n, data(), valor()});
    }
    tr.confirma();

    for (const QString& mes : {u"03"_s, u"12"_s}) {
        const fb::Resultado porLinha = q.monta(mes, TBalanceteDespesa::GeraQuadroPorLinha, true);
        const fb::Resultado agrupado = q.monta(mes, TBalanceteDespesa::GeraQuadro, true);
        ASSERT_GT(agrupado.tamanho(), 10u);
        ASSERT_EQ(agrupado.tamanho(), porLinha.tamanho());
        Decimal movimentado;
        for (size_t i = 0; i < agrupado.tamanho(); ++i) {
            EXPECT_EQ(linha(agrupado, i), linha(porLinha, i)) << "mês " << qPrintable(mes) << ", linha " << i;
            EXPECT_TRUE(agrupado.linha(i) == porLinha.linha(i)); // the same types too
            for (const char16_t* c : {u"VLRSUPLEMENTADO", u"VLRSUBTRAIDO", u"VLREMPENHO", u"VLRLIQ", u"VLRLIQ_MES",
                                      u"VLRESTORNOPAG"})
                movimentado += agrupado.valor(i, c).decimal().abs();
        }
        EXPECT_GT(movimentado, Decimal());
        size_t comBranco = 0;
        while (comBranco < agrupado.tamanho() && agrupado.valor(comBranco, u"FUNCAO").texto() != u"08")
            ++comBranco;
        ASSERT_LT(comBranco, agrupado.tamanho());
        EXPECT_EQ(agrupado.valor(comBranco, u"VLRSUPLEMENTADO").decimal(), Decimal::deInteiro(10));
    }
}
