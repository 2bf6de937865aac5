// The trial balance files of March 2026, written by hand from their field tables.

#include "apoio/geracaoteste.h"
#include "demo/aleatorio.h"
#include "generators/bal.h"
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

    // the year in the cover letter
    const auto o = oficio(u"301"_s);
    ASSERT_EQ(o.size(), 1u);
    EXPECT_EQ(o[0].ORDEM, 1);
    EXPECT_EQ(o[0].VALOR, dec("1250.25"));
}

TEST_F(Balancetes, ExtraOrcamentariasComContasDoTribunal)
{
    // The INSS account is also kept by a second unit.
    executa(u"generators/fixtures/bal.sql"_s,
            u"INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, ORGAOREC, UNIDADEREC, CODLOREC, BALCO, BALCO_TCE) "
            "VALUES (13, 1, '0.0.0.0.00.00', 'S', '03', '02', '0302', '218810101', NULL);"
            "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (15, 13, '2026-02-20', 20.00);"
            "INSERT INTO RECEIT (NLANC, FICHA, DTLAN, VAREC) VALUES (16, 13, '2026-03-21', 8.00);"_s);
    // The month and the year to date of a row take the same receipts, those of its own organ and
    // unit: not the negative entry, not the 3237 account that shares the court code; the judicial
    // deposits take their court code.
    const QStringList marco = {u"\"303\",\"057\",202600,\"03\",\"01\",100010000,202601,\"C\",0.00,0.00,60.00,60.00"_s,
                               u"\"303\",\"057\",202600,\"03\",\"01\",218810101,202601,\"C\",0.00,0.00,40.00,540.00"_s,
                               u"\"303\",\"057\",202600,\"03\",\"02\",218810101,202601,\"C\",0.00,0.00,8.00,28.00"_s};
    EXPECT_EQ(t.linhas(u"RX202603.BAL"_s), marco);
    EXPECT_EQ(oficio(u"303"_s).at(0).VALOR, dec("628.00"));
    // So February's year to date and March's month make March's year to date, row by row.
    t.executa(t.pedido(u"02"_s), {u"BAL"_s});
    EXPECT_EQ(t.linhas(u"RX202602.BAL"_s),
              (QStringList{u"\"303\",\"057\",202600,\"03\",\"01\",218810101,202601,\"C\",0.00,0.00,0.00,500.00"_s,
                           u"\"303\",\"057\",202600,\"03\",\"02\",218810101,202601,\"C\",0.00,0.00,20.00,20.00"_s}));
    t.executa(t.pedido(u"03"_s), {u"BAL"_s});

    // Payables of 2016 and of this year on the same 3211 account: two rows, each with its own
    // payments (2016: 150 in March, 200 to date; this year: 100 and 100); the order of rows that tie
    // is free. April's payment counts nowhere.
    EXPECT_EQ(ordenadas(u"DX202603.BAL"_s),
              (QStringList{u"\"304\",\"057\",202600,\"03\",\"01\",10000,202601,\"C\",0.00,0.00,100.00,100.00"_s,
                           u"\"304\",\"057\",202600,\"03\",\"01\",100002016,202601,\"C\",0.00,0.00,150.00,200.00"_s,
                           u"\"304\",\"057\",202600,\"03\",\"01\",100040000,202601,\"C\",0.00,0.00,0.00,90.00"_s}));
    EXPECT_EQ(oficio(u"304"_s).at(0).VALOR, dec("390.00"));
}

// Several units may carry the entity's court number; the amounts are not repeated for each of them.
TEST_F(Balancetes, UnidadesComOMesmoNumeroDoTribunalNaoMultiplicamValores)
{
    executa(u"generators/fixtures/bal.sql"_s, u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO) "
                                               "VALUES ('01', '03', '02', 'TESOURARIA', '1', '0302');"_s);
    EXPECT_EQ(t.linhas(u"BR202603.BAL"_s).value(0),
              u"\"301\",\"057\",202600,\"03\",\"01\",\"1112020000\",\"1\",\"00\",202601,\"C\",1200.00,0.00,0.00,150.25,450.25"_s);
    EXPECT_EQ(oficio(u"303"_s).at(0).VALOR, dec("600.00"));
    EXPECT_EQ(oficio(u"304"_s).at(0).VALOR, dec("390.00"));
}

// The balances of the reference month, each with the nature its own sign gives; a month opens
// with the balance the month before closed, account by account.
TEST_F(Balancetes, BalanceteContabilDoMesComNaturezaDosSaldos)
{
    // The managing unit is the entity's (the finance secretariat, court number 1) though UG.BAS
    // did not run, and every run resolves its own: a run for the câmara in between writes 99.
    executa(u"generators/fixtures/bal.sql"_s, u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA', 2);"_s);
    EXPECT_EQ(t.geracao().valores().CodigoUG, u"1"_s);
    t.executa(t.pedido(u"03"_s, u"CA"_s, u"2"_s), {u"BAL"_s});
    EXPECT_TRUE(t.linhas(u"BC202603.BAL"_s).value(0).startsWith(u"\"305\",\"057\",202600,99,"_s));
    resultado = t.executa(t.pedido(u"03"_s), {u"BAL"_s});
    const QStringList marco = {u"\"305\",\"057\",202600,1,\"111110100000000\",202603,N,0,\"D\",900.00,1.00,2.00,\"D\",899.00"_s,
                               u"\"305\",\"057\",202600,1,\"218810101000000\",202603,N,0,\"C\",20.00,5.00,20.00,\"C\",35.00"_s};
    EXPECT_EQ(t.linhas(u"BC202603.BAL"_s), marco);
    EXPECT_EQ(t.linhas(u"BB202603.BAL"_s),
              (QStringList{u"\"306\",\"057\",202600,1,\"111110100000000\",202603,\"D\",900.00,1.00,2.00,\"D\",899.00"_s,
                           u"\"306\",\"057\",202600,1,\"218810101000000\",202603,\"C\",20.00,5.00,20.00,\"C\",35.00"_s}));
    EXPECT_EQ(oficio(u"305"_s).at(0).VALOR, Decimal());

    // January: an opening of -150.00 is a credit, a closing of 200.00 a debit.
    t.executa(t.pedido(u"01"_s), {u"BAL"_s});
    EXPECT_EQ(t.linhas(u"BC202601.BAL"_s),
              (QStringList{u"\"305\",\"057\",202600,1,\"111110100000000\",202601,N,0,\"C\",150.00,500.00,150.00,\"D\",200.00"_s,
                           u"\"305\",\"057\",202600,1,\"218810101000000\",202601,N,0,\"C\",0.00,10.00,30.00,\"C\",20.00"_s}));

    // February closes where March opens (fields 9 and 10 against 13 and 14).
    t.executa(t.pedido(u"02"_s), {u"BAL"_s});
    const QStringList fevereiro = t.linhas(u"BC202602.BAL"_s);
    ASSERT_EQ(fevereiro.size(), marco.size());
    for (qsizetype i = 0; i < marco.size(); ++i) {
        const QStringList f = fevereiro[i].split(u','), m = marco[i].split(u',');
        EXPECT_EQ(f[4], m[4]);
        EXPECT_EQ(f.mid(12, 2), m.mid(8, 2)) << m[4].toStdString();
    }
}

// One record per month with entries, each with that month's debits and credits and the balances
// before and after it; credit-natured balances.
TEST_F(Balancetes, BalanceteContabilDeReceitasEDespesasPorMes)
{
    executa(u"generators/fixtures/bal.sql"_s);
    const QString iptu = u"\"307\",\"057\",202600,01,\"621200000000000\",\"111202000000000\",\"1\",\"00\","_s;
    EXPECT_EQ(t.linhas(u"BE202603.BAL"_s),
              (QStringList{u"\"307\",\"057\",202600,01,\"521100000000000\",\"111202000000000\",\"1\",\"00\",202601,\"D\",0.00,150.00,0.00,\"D\",150.00"_s,
                           iptu + u"202601,\"D\",0.00,0.00,100.00,\"C\",100.00"_s,
                           iptu + u"202602,\"C\",100.00,0.00,50.00,\"C\",150.00"_s,
                           iptu + u"202603,\"C\",150.00,20.00,70.00,\"C\",200.00"_s}));

    const QString alocacao = u"\"308\",\"057\",202600,01,\"%1\",\"03\",\"01\",\"04\",\"123\",\"0002\",\"2\",\"004\",\"2004\",\"33903900\",\"1\",\"00\",%2"_s;
    EXPECT_EQ(t.linhas(u"BA202603.BAL"_s),
              (QStringList{alocacao.arg(u"622130100000000").arg(202602) + u",\"D\",0.00,0.00,300.00,\"C\",300.00"_s,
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
}

// BE.BAL and BA.BAL from their one statement and from the per-row subqueries agree byte for byte
// on random entries across the year: keys that repeat, nulls and trailing blanks in the key, units
// without court number, entries without debit or credit, accounts outside 5 and 6, and entries of
// the year before, whose balances open the year.
TEST(BalancetesContabeisDiarios, UmaConsultaIgualAsSubconsultasPorLinha)
{
    Aleatorio sorte(307);
    GeracaoTeste base;
    fb::Banco& banco = base.instalacao.administrador();
    fb::Transacao tr = banco.inicia();
    tr.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1)"_s);
    tr.executa(u"INSERT INTO TABPODER (PODER, NOME) VALUES ('01', 'EXECUTIVO')"_s);
    tr.executa(u"INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '02', 'GABINETE')"_s);
    for (const auto& [unidade, codtce] : {std::pair{"01", fb::Valor("1")}, {"02", fb::Valor("3")}, {"03", fb::Valor()}})
        tr.executa(u"INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO) VALUES ('01', '02', ?, 'U', ?, ?)"_s,
                   {unidade, codtce, u"02"_s + QString::fromLatin1(unidade)});
    const auto um = [&](const QList<fb::Valor>& valores) { return sorte.escolhe(valores); };
    for (int f = 1; f <= 12; ++f) {
        tr.executa(u"INSERT INTO RECDIS (FICHA, EMPRESA, CODRE, EXTRA, CODLOREC, FONGRUPO, FONCODIGO) VALUES (?, 1, ?, 'N', ?, ?, ?)"_s,
                   {f, um({"1.1.1.2.02", "1.1.1.2.02", "1.7.2.1"}), um({"0201", "0202", "0203"}), um({"1", "1 ", fb::Valor()}),
                    um({"00", "14"})});
        tr.executa(u"INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, UNIDADE, CODLO, FUNCAO, SUBFUNCAO, PROGRAMA, PROJATIV, "
                   "ACAO, CATEC, FONGRUPO, FONCODIGO) VALUES (?, 1, 'N', '02', ?, ?, '04', ?, '0002', ?, '2004', ?, '1', ?)"_s,
                   {f, um({"01", "02"}), um({"0201", "0202", "0203"}), um({"122", "123", fb::Valor()}), um({"2004", "1004"}),
                    um({"3.3.90.39.00", "3.1.90.11.00"}), um({"00", "14"})});
    }
    const auto quantia = [&]() -> fb::Valor {
        return sorte.chance(10) ? fb::Valor() : fb::Valor(Decimal::deEscalado(sorte.entre(0, 500000), 2));
    };
    for (int n = 1; n <= 400; ++n) {
        const bool receita = n % 2;
        tr.executa(u"INSERT INTO CONDIA_TCE (CODIGO, BALCO, DATAE, DEBIT, CREDI, FICHA_REC, FICHA_DES) VALUES (?, ?, ?, ?, ?, ?, ?)"_s,
                   {n, um({"521100000", "621200000", "622130100", "622130300", "111110100"}),
                    QDate(2026, 1, 1).addDays(sorte.entre(-45, 364)), quantia(), quantia(),
                    receita ? fb::Valor(int(sorte.entre(1, 12))) : fb::Valor(), receita ? fb::Valor() : fb::Valor(int(sorte.entre(1, 12)))});
    }
    tr.confirma();

    const auto arquivos = [&](bal::Forma forma, const QString& mes) {
        Geradores g;
        bal::contabeisDiarios(g, forma);
        ObservadorTeste obs;
        Geracao geracao(base.conexao(), g, obs);
        geracao.selecao().mudaReferencia(mes);
        PedidoGeracao p = base.pedido(mes);
        EXPECT_EQ(geracao.executa(p).desfecho, Desfecho::Sucesso);
        return base.arquivo(u"BE2026"_s + mes + u".BAL"_s) + base.arquivo(u"BA2026"_s + mes + u".BAL"_s);
    };
    for (const QString& mes : {u"01"_s, u"06"_s, u"12"_s}) {
        const QByteArray porLinha = arquivos(bal::Forma::PorLinha, mes);
        EXPECT_GT(porLinha.count('\n'), 20) << qPrintable(mes);
        EXPECT_EQ(arquivos(bal::Forma::Agrupada, mes), porLinha) << qPrintable(mes);
    }
}
