// The trial balance files of March 2026, written by hand from their field tables.

#include "apoio/geracaoteste.h"
#include "generators/geradores.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct Balancetes : ::testing::Test {
    Balancetes() { geradores::bal(registro); }

    // A run of March with the .BAL group over a fixture.
    void executa(const QString& fixture, const QString& mais = {})
    {
        t.instalacao.executaArquivo(fixture);
        if (!mais.isEmpty())
            t.instalacao.executa(mais);
        resultado = t.executa(t.pedido(u"03"_s), {u"BAL"_s});
    }
    QStringList ordenadas(const QString& arquivo) const
    {
        QStringList l = t.linhas(arquivo);
        l.sort();
        return l;
    }
    std::vector<RegistroOficio> oficio(const QString& codigo)
    {
        std::vector<RegistroOficio> r;
        for (const RegistroOficio& o : t.geracao().oficio()) {
            if (o.CODIGO == codigo)
                r.push_back(o);
        }
        return r;
    }

    Geradores registro;
    GeracaoTeste t{&registro};
    ResultadoGeracao resultado;
};

Decimal dec(const char* texto)
{
    return *Decimal::analisa(QString::fromLatin1(texto));
}

} // namespace

// A negative month repeats the account with its estimate only; the checks run before the write.
TEST_F(Balancetes, ReceitaOrcamentariaComMesNegativoEVerificacoesAntesDaLinha)
{
    executa(u"generators/fixtures/bal.sql"_s);
    const QString iptu = u"\"301\",\"057\",202600,\"03\",\"01\",\"1112020000\",\"1\",\"00\",202601,\"C\",1200.00,0.00,0.00,150.25,450.25"_s;
    const QString fpm = u"\"301\",\"057\",202600,\"00\",\"00\",\"1721010200\",\"1\",\"00\",202601,\"C\",5000.00,0.00,0.00,-200.00,800.00"_s;
    const QString fpmAnulacao = u"\"301\",\"057\",202600,\"00\",\"00\",\"1721010200\",\"1\",\"00\",202601,\"C\",5000.00,0.00,0.00,0.00,0.00"_s;
    EXPECT_EQ(t.linhas(u"BR202603.BAL"_s), (QStringList{iptu, fpm, fpmAnulacao}));

    std::vector<RegistroErro> erros;
    for (const RegistroErro& e : t.geracao().log().linhas()) {
        if (e.TIPO.startsWith(u"301"))
            erros.push_back(e);
    }
    ASSERT_EQ(erros.size(), 4u);
    for (size_t i = 0; i < erros.size(); ++i) {
        const bool orgao = i % 2 == 0;
        EXPECT_EQ(erros[i].SEQ, orgao ? 4 : 8);
        EXPECT_EQ(erros[i].TIPO, u"301 - BALANCETES DE RECEITAS ORÇAMENTÁRIAS");
        EXPECT_EQ(erros[i].ID, orgao ? u"CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA"_s : u"ESPECIFICAÇÃO DA FONTE"_s);
        EXPECT_EQ(erros[i].ERRO, orgao ? u"O CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO PARA AS RECEITAS"_s
                                       : u"O CÓDIGO DA FONTE DE RECURSO PRECISA SER PARAMETRIZADO"_s);
        EXPECT_EQ(erros[i].SOLUCAO, orgao ? u"INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA P/ RECEITAS "_s
                                          : u"INFORME NO MENU RELACIONAMENTOS > FONTE DE RECURSO "_s);
        EXPECT_EQ(erros[i].CORRIGIR, u"CAMPO VAZIO");
        // each row's checks log the line written before it
        EXPECT_EQ(erros[i].LINHA, i < 2 ? iptu : fpm);
    }
    EXPECT_EQ(t.geracao().status()[0].imagem, ImagemStatus::Erro);

    // the month of every record for the revenue check of TR.DCR; the year in the cover letter
    EXPECT_EQ(t.geracao().valores().ReceitaMesBR, dec("-49.75"));
    const auto o = oficio(u"301"_s);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].ORDEM, 1);
    EXPECT_EQ(o[0].VALOR, dec("1250.25"));
}

TEST_F(Balancetes, ExtraOrcamentariasComContasDoTribunal)
{
    executa(u"generators/fixtures/bal.sql"_s);
    // The INSS month takes the negative entry and the 3237 account of the same court code, which
    // is not listed; the judicial deposits take their court code.
    EXPECT_EQ(t.linhas(u"RX202603.BAL"_s),
              (QStringList{u"\"303\",\"057\",202600,\"03\",\"01\",100010000,202601,\"C\",0.00,0.00,60.00,60.00"_s,
                           u"\"303\",\"057\",202600,\"03\",\"01\",218810101,202601,\"C\",0.00,0.00,42.00,540.00"_s}));
    EXPECT_EQ(oficio(u"303"_s).at(0).VALOR, dec("600.00"));

    // Payables of 2016 and of this year on the same 3211 account: two rows with the same amounts
    // (the order of rows that tie is free).
    EXPECT_EQ(ordenadas(u"DX202603.BAL"_s),
              (QStringList{u"\"304\",\"057\",202600,\"03\",\"01\",10000,202601,\"C\",0.00,0.00,250.00,300.00"_s,
                           u"\"304\",\"057\",202600,\"03\",\"01\",100002016,202601,\"C\",0.00,0.00,250.00,300.00"_s,
                           u"\"304\",\"057\",202600,\"03\",\"01\",100040000,202601,\"C\",0.00,0.00,0.00,90.00"_s}));
    EXPECT_EQ(oficio(u"304"_s).at(0).VALOR, dec("690.00"));
}

// Several units may carry the entity's court number; the amounts are not repeated for each of them.
TEST_F(Balancetes, UnidadesComOMesmoNumeroDoTribunalNaoMultiplicamValores)
{
    executa(u"generators/fixtures/bal.sql"_s, u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO) "
                                               "VALUES ('01', '03', '02', 'TESOURARIA', '1', '0302');"_s);
    EXPECT_EQ(t.linhas(u"BR202603.BAL"_s).value(0),
              u"\"301\",\"057\",202600,\"03\",\"01\",\"1112020000\",\"1\",\"00\",202601,\"C\",1200.00,0.00,0.00,150.25,450.25"_s);
    EXPECT_EQ(oficio(u"303"_s).at(0).VALOR, dec("600.00"));
    EXPECT_EQ(oficio(u"304"_s).at(0).VALOR, dec("690.00"));
}

TEST_F(Balancetes, BalanceteContabilDeJaneiroComNaturezaDosSaldos)
{
    // The managing unit is the entity's (the finance secretariat, court number 1) though UG.BAS
    // did not run, and every run resolves its own: a run for the câmara in between writes 99.
    executa(u"generators/fixtures/bal.sql"_s, u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA', 2);"_s);
    EXPECT_EQ(t.geracao().valores().CodigoUG, u"1"_s);
    t.executa(t.pedido(u"03"_s, u"CA"_s, u"2"_s), {u"BAL"_s});
    EXPECT_TRUE(t.linhas(u"BC202603.BAL"_s).value(0).startsWith(u"\"305\",\"057\",202600,99,"_s));
    resultado = t.executa(t.pedido(u"03"_s), {u"BAL"_s});
    EXPECT_EQ(t.linhas(u"BC202603.BAL"_s),
              (QStringList{u"\"305\",\"057\",202600,1,\"111110100000000\",202601,N,0,\"C\",150.00,500.00,150.00,\"D\",200.00"_s,
                           u"\"305\",\"057\",202600,1,\"218810101000000\",202601,N,0,\"C\",0.00,10.00,30.00,\"C\",20.00"_s}));
    EXPECT_EQ(t.linhas(u"BB202603.BAL"_s),
              (QStringList{u"\"306\",\"057\",202600,1,\"111110100000000\",202601,\"C\",150.00,500.00,150.00,\"D\",200.00"_s,
                           u"\"306\",\"057\",202600,1,\"218810101000000\",202601,\"C\",0.00,10.00,30.00,\"C\",20.00"_s}));
    EXPECT_EQ(oficio(u"305"_s).at(0).VALOR, Decimal());
}

// One record per month with entries, all with the key's amounts; credit-natured balances.
TEST_F(Balancetes, BalanceteContabilDeReceitasEDespesasPorMes)
{
    executa(u"generators/fixtures/bal.sql"_s);
    const QString iptu = u"\"307\",\"057\",202600,01,\"621200000000000\",\"111202000000000\",\"1\",\"00\",%1,\"C\",150.00,20.00,70.00,\"C\",200.00"_s;
    EXPECT_EQ(t.linhas(u"BE202603.BAL"_s),
              (QStringList{u"\"307\",\"057\",202600,01,\"521100000000000\",\"111202000000000\",\"1\",\"00\",202601,\"D\",150.00,0.00,0.00,\"D\",150.00"_s,
                           iptu.arg(202601), iptu.arg(202602), iptu.arg(202603)}));

    const QString alocacao = u"\"308\",\"057\",202600,01,\"%1\",\"03\",\"01\",\"04\",\"123\",\"0002\",\"2\",\"004\",\"2004\",\"33903900\",\"1\",\"00\",%2"_s;
    EXPECT_EQ(t.linhas(u"BA202603.BAL"_s),
              (QStringList{alocacao.arg(u"622130100000000").arg(202602) + u",\"C\",300.00,120.00,0.00,\"C\",180.00"_s,
                           alocacao.arg(u"622130100000000").arg(202603) + u",\"C\",300.00,120.00,0.00,\"C\",180.00"_s,
                           alocacao.arg(u"622130300000000").arg(202603) + u",\"D\",0.00,50.00,50.00,\"D\",0.00"_s}));
}

TEST_F(Balancetes, DespesaOrcamentariaComCincoLinhasNoOficio)
{
    executa(u"generators/fixtures/bal_despesa.sql"_s);
    const QString chave = u"\"302\",\"057\",202600,\"02\",\"01\",\"04\",\"122\",\"0002\",\"2\",\"001\",\"2001\","_s;
    const QStringList l = t.linhas(u"BD202603.BAL"_s);
    ASSERT_EQ(l.size(), 4);
    EXPECT_EQ(l[0], chave + u"\"31901100\",\"2\",\"00\",202603,\"C\",750.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,"
                            "750.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00,0.00"_s);
    EXPECT_EQ(l[1], chave + u"\"33903000\",\"1\",\"00\",202603,\"C\",1000.50,100.00,100.00,30.00,30.00,0.00,0.00,70.00,"
                            "130.00,1200.50,300.00,300.00,50.00,50.00,160.00,120.00,120.00,20.00,20.00,100.00,100.00,"
                            "10.00,10.00,0.00,0.00,0.00,0.00"_s);

    const auto o = oficio(u"302"_s);
    ASSERT_EQ(o.size(), 5u);
    const std::vector<std::pair<QString, const char*>> esperado = {
        {u"Empenhado"_s, "300.00"}, {u"Liquidado"_s, "120.00"}, {u"Pago"_s, "100.00"},
        {u"Suplementado"_s, "100.00"}, {u"Dot. anulação"_s, "30.00"}};
    for (size_t i = 0; i < o.size(); ++i) {
        EXPECT_EQ(o[i].ORDEM, int(i) + 2);
        EXPECT_EQ(o[i].OBS, esperado[i].first);
        EXPECT_EQ(o[i].VALOR, dec(esperado[i].second));
        EXPECT_EQ(o[i].LINHAS, 4);
    }
}

TEST_F(Balancetes, SemMovimentoNenhumArquivoFica)
{
    t.instalacao.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 1);"_s);
    resultado = t.executa(t.pedido(u"03"_s), {u"BAL"_s});
    EXPECT_EQ(resultado.desfecho, Desfecho::NadaExportado);
    ASSERT_EQ(t.geracao().status().size(), 8u);
    for (const LinhaStatus& s : t.geracao().status())
        EXPECT_EQ(s.imagem, ImagemStatus::SemInformacao) << qPrintable(s.arquivo);
    EXPECT_TRUE(t.geracao().oficio().empty());
    EXPECT_EQ(t.geracao().valores().ReceitaMesBR, Decimal());
}
