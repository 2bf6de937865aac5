// The court's numbers typed beside the host's powers, organs, units and bank accounts, and the
// budget unit of the revenue entries: what is saved reaches the next run's files, a blank code is
// stored as null, and a refused save writes nothing and keeps every edit.

#include "apoio/geracaoteste.h"
#include "generators/bal.h"
#include "generators/geradores.h"
#include "payroll/categorias.h"
#include "relationships/relacionamento.h"
#include "relationships/unidadereceita.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The row of a list whose columns hold the given values.
size_t linhaDe(const Relacionamento& r, const std::vector<std::pair<const char16_t*, QString>>& valores)
{
    for (size_t i = 0; i < r.linhas(); ++i) {
        bool igual = true;
        for (const auto& [coluna, valor] : valores)
            igual = igual && r.lista().valor(i, coluna).texto() == valor;
        if (igual)
            return i;
    }
    ADD_FAILURE() << "linha não encontrada";
    return 0;
}

QStringList coluna(const Relacionamento& r, const char16_t* coluna)
{
    QStringList l;
    for (size_t i = 0; i < r.linhas(); ++i)
        l << r.lista().valor(i, coluna).texto();
    return l;
}

struct CodigosTribunal : ::testing::Test {
    CodigosTribunal()
    {
        t.conexao().banco();
        t.instalacao.executaArquivo(u"generators/fixtures/bas.sql"_s);
    }
    QString umValor(const QString& sql) { return t.instalacao.administrador().consulta(sql).valor(0, 0).texto(); }
    bool nulo(const QString& sql) { return t.instalacao.administrador().consulta(sql).valor(0, 0).nulo(); }

    GeracaoTeste t;
};

} // namespace

TEST_F(CodigosTribunal, ListasComOsNiveisQueTemDotacao)
{
    // Each level once however many allocations name it; the unit without an allocation is absent.
    Relacionamento poderes(t.conexao(), relacionamentos::poderes());
    poderes.abre();
    EXPECT_EQ(coluna(poderes, u"PODER"), (QStringList{u"01"_s, u"02"_s}));
    Relacionamento orgaos(t.conexao(), relacionamentos::orgaos());
    orgaos.abre();
    EXPECT_EQ(coluna(orgaos, u"ORGAO"), (QStringList{u"02"_s, u"05"_s, u"01"_s}));
    EXPECT_EQ(coluna(orgaos, u"PODERTCE"), (QStringList{u"01"_s, u"01"_s, u"02"_s}));
    Relacionamento unidades(t.conexao(), relacionamentos::unidades());
    unidades.abre();
    EXPECT_EQ(coluna(unidades, u"NOME"), (QStringList{u"GABINETE DO PREFEITO"_s, u"PROCURADORIA GERAL"_s, u"FMS"_s,
                                                      u"CÂMARA MUNICIPAL DE TESTE"_s}));
    EXPECT_EQ(unidades.valor(0, u"DT_LEI"_s), u"10/03/1997");
    Relacionamento contas(t.conexao(), relacionamentos::contasBancarias());
    contas.abre();
    EXPECT_EQ(contas.linhas(), 8u);
    EXPECT_TRUE(contas.editavel(u"UNIDADECC"_s));
    EXPECT_FALSE(contas.editavel(u"BANCO"_s));
}

TEST_F(CodigosTribunal, CodigosGravadosChegamAoBASDaProximaGeracao)
{
    // The gabinete becomes managing unit 4, created by law 45 of 2001; the account without organ
    // and unit gets the gabinete's.
    Relacionamento unidades(t.conexao(), relacionamentos::unidades());
    unidades.abre();
    const size_t gabinete = linhaDe(unidades, {{u"PODER", u"01"_s}, {u"ORGAO", u"02"_s}, {u"UNIDADE", u"01"_s}});
    unidades.altera(gabinete, u"CODTCE"_s, u"4"_s);
    unidades.altera(gabinete, u"LEI_NUMERO"_s, u"45"_s);
    unidades.altera(gabinete, u"DT_LEI"_s, u"05/06/2001"_s);
    unidades.grava();

    Relacionamento contas(t.conexao(), relacionamentos::contasBancarias());
    contas.abre();
    const size_t convenio = linhaDe(contas, {{u"CONTA", u"6"_s}});
    contas.altera(convenio, u"02"_s);
    contas.altera(convenio, u"UNIDADECC"_s, u"01"_s);
    EXPECT_TRUE(contas.pendente());
    contas.grava();
    EXPECT_FALSE(contas.pendente());

    t.executa(t.pedido(u"03"_s), {u"BAS"_s});
    EXPECT_EQ(t.linhas(u"UG202603.BAS"_s),
              QStringList{uR"("108","057",202600,4,"02","01",20260101,202601,"GABINETE DO PREFEITO",20260101,"045/2001")"_s});
    EXPECT_TRUE(t.linhas(u"CB202603.BAS"_s)
                    .contains(uR"("106","057",202600,"02","01","0004","000116","0000000088",202603,20260320,10.00,1,"00","CONVENIO")"_s))
        << t.linhas(u"CB202603.BAS"_s).join(u'\n').toStdString();
}

TEST_F(CodigosTribunal, CodigoEmBrancoGravaNuloSoNaLinhaDaChave)
{
    // Two organs share the power 01: the composite key writes only the one changed.
    Relacionamento orgaos(t.conexao(), relacionamentos::orgaos());
    orgaos.abre();
    orgaos.altera(linhaDe(orgaos, {{u"PODER", u"01"_s}, {u"ORGAO", u"05"_s}}), u" 07 "_s);
    orgaos.grava();
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABORGAO WHERE PODER = '01' AND ORGAO = '05'"_s), u"07");
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABORGAO WHERE PODER = '01' AND ORGAO = '02'"_s), u"02");

    Relacionamento unidades(t.conexao(), relacionamentos::unidades());
    unidades.abre();
    const size_t fms = linhaDe(unidades, {{u"ORGAO", u"05"_s}, {u"UNIDADE", u"01"_s}});
    unidades.altera(fms, u"CODTCE"_s, u"  "_s);
    unidades.altera(fms, u"DT_LEI"_s, QString());
    unidades.grava();
    EXPECT_TRUE(nulo(u"SELECT CODTCE FROM TABUNIDADE WHERE CODLO = '0501'"_s));
    EXPECT_TRUE(nulo(u"SELECT DT_LEI FROM TABUNIDADE WHERE CODLO = '0501'"_s));
    EXPECT_EQ(umValor(u"SELECT LEI_NUMERO FROM TABUNIDADE WHERE CODLO = '0501'"_s), u"7"); // not changed
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABUNIDADE WHERE CODLO = '0201'"_s), u"1");
}

TEST_F(CodigosTribunal, GravacaoRecusadaNaoGravaNadaEGuardaAsEdicoes)
{
    Relacionamento unidades(t.conexao(), relacionamentos::unidades());
    unidades.abre();
    const size_t gabinete = linhaDe(unidades, {{u"ORGAO", u"02"_s}, {u"UNIDADE", u"01"_s}});
    const size_t fms = linhaDe(unidades, {{u"ORGAO", u"05"_s}, {u"UNIDADE", u"01"_s}});
    unidades.altera(gabinete, u"CODTCE"_s, u"9"_s);
    unidades.altera(fms, u"DT_LEI"_s, u"31/02/2005"_s); // no such date: the server refuses it
    EXPECT_THROW(unidades.grava(), fb::Erro);
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABUNIDADE WHERE CODLO = '0201'"_s), u"1");
    EXPECT_TRUE(unidades.pendente());
    EXPECT_EQ(unidades.valor(gabinete, u"CODTCE"_s), u"9");
    EXPECT_EQ(unidades.valor(fms, u"DT_LEI"_s), u"31/02/2005");

    unidades.altera(fms, u"DT_LEI"_s, u"28/02/2005"_s);
    unidades.grava();
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABUNIDADE WHERE CODLO = '0201'"_s), u"9");
    EXPECT_EQ(umValor(u"SELECT DT_LEI FROM TABUNIDADE WHERE CODLO = '0501'"_s), u"28/02/2005");
}

TEST_F(CodigosTribunal, CodigoDaUnidadeDeReceita)
{
    const std::vector<std::tuple<QString, QString, QString>> casos{
        {u"1"_s, u"3"_s, u"0103"_s},
        {u"01"_s, u"05"_s, u"0105"_s},
        {u"123"_s, u"4"_s, u"2304"_s}, // cut on the left
        {u" 2-"_s, u"1.1"_s, u"0211"_s}, // digits only
        {QString(), QString(), u"0000"_s},
    };
    for (const auto& [poder, orgao, esperado] : casos)
        EXPECT_EQ(UnidadeReceita::codigo(poder, orgao), esperado) << poder.toStdString() << " " << orgao.toStdString();
}

TEST_F(CodigosTribunal, UnidadeDeReceitaIdaEVolta)
{
    // The host numbers the secretariat 01/05 and the court 01/07: the court's codes are stored.
    t.instalacao.executa(u"UPDATE TABORGAO SET CODTCE = '7' WHERE PODER = '01' AND ORGAO = '05';"_s);
    UnidadeReceita u(t.conexao());
    u.abre();
    ASSERT_FALSE(u.vazio());
    const fb::Resultado lista = pesquisa::unidadesOrcamentarias(t.conexao());
    Registro saude;
    for (size_t i = 0; i < lista.tamanho(); ++i) {
        if (lista.valor(i, u"ORGAO").texto() == u"05")
            for (const QString& c : {u"PODERTCE"_s, u"CODTCE"_s, u"NOME"_s})
                saude.insert(c, lista.valor(i, c));
    }
    u.escolhe(saude);
    EXPECT_EQ(u.codigoAtual(), u"0107");
    EXPECT_TRUE(u.alterado());
    u.grava();

    UnidadeReceita relida(t.conexao());
    relida.abre();
    EXPECT_EQ(relida.codigoAtual(), u"0107");
    EXPECT_EQ(relida.nome(), u"SECRETARIA DE SAÚDE");

    t.executa(t.pedido(u"03"_s), {u"BAS"_s});
    EXPECT_EQ(t.geracao().valores().OrgaoReceita, u"01");
    EXPECT_EQ(t.geracao().valores().UnidadeReceita, u"07");

    // The picker left without a choice: no unit.
    relida.limpa();
    relida.grava();
    EXPECT_TRUE(nulo(u"SELECT TCECE_REC FROM CADCLI"_s));
}

// A code that names no budget unit by its court codes but is the organ's and the unit's numbers
// the run writes into the files (as the demo installation stores "0301") is named after that unit.
TEST_F(CodigosTribunal, UnidadeDeReceitaLidaComoOrgaoEUnidade)
{
    t.instalacao.executa(u"UPDATE CADCLI SET TCECE_REC = '0202';"_s);
    UnidadeReceita u(t.conexao());
    u.abre();
    EXPECT_EQ(u.nome(), u"PROCURADORIA GERAL");
    u.define(u"0999"_s);
    EXPECT_EQ(u.nome(), QString());
    u.define(u"0105"_s); // the court codes first: power 01, secretariat 05
    EXPECT_EQ(u.nome(), u"SECRETARIA DE SAÚDE");
}

// The managing unit's court number typed here is the unit of the next run's daily accounting
// balances (307 BE.BAL).
TEST(CodigosTribunalBalancete, CodigoDaUnidadeGestoraChegaAoBAL)
{
    Geradores registro;
    geradores::bal(registro);
    GeracaoTeste t{&registro};
    t.conexao().banco();
    t.instalacao.executaArquivo(u"generators/fixtures/bal.sql"_s);
    Relacionamento unidades(t.conexao(), relacionamentos::unidades());
    unidades.abre();
    unidades.altera(linhaDe(unidades, {{u"ORGAO", u"03"_s}, {u"UNIDADE", u"01"_s}}), u"7"_s);
    unidades.grava();

    t.executa(t.pedido(u"03"_s), {u"BAL"_s});
    const QString iptu = u"\"307\",\"057\",202600,07,\"621200000000000\",\"111202000000000\",\"1\",\"00\","_s;
    EXPECT_EQ(t.linhas(u"BE202603.BAL"_s),
              (QStringList{u"\"307\",\"057\",202600,07,\"521100000000000\",\"111202000000000\",\"1\",\"00\",202601,\"D\",0.00,150.00,0.00,\"D\",150.00"_s,
                           iptu + u"202601,\"D\",0.00,0.00,100.00,\"C\",100.00"_s,
                           iptu + u"202602,\"C\",100.00,0.00,50.00,\"C\",150.00"_s,
                           iptu + u"202603,\"C\",150.00,20.00,70.00,\"C\",200.00"_s}));
}
