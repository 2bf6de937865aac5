// The other-documents files (.OUT): travel allowances reported in the month of each payment, an
// allowance paid in two parts, the federal and state transfers received, every record written by
// hand from the files' layouts, and each check's log row.

#include "apoio/geracaoteste.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;

struct OutrosDocumentos : ::testing::Test {
    OutrosDocumentos()
    {
        t.conexao().banco(); // the program creates RERED_DIARIA when it connects
        t.instalacao.executaArquivo(u"generators/fixtures/out.sql"_s);
    }
    ResultadoGeracao gera(const QString& referencia) { return t.executa(t.pedido(referencia), {u"OUT"_s}); }
    GeracaoTeste t;
};

// The allowance without appointing act (its date null sorts first), the one liquidated in February
// and paid in March, then the two parts of the one paid on the 10th and the 20th.
const QString SemPortaria = uR"("805","057",202600,"02","01","11144477735",)"_s + campoEmBranco(10)
                            + uR"(,0,202603,"VER","CRATO","CE",20260307,20260307,0.5,180.00,90.00,20260304,"00000022","002",)"_s
                            + campoEmBranco(8);
const QString PagaNoMesSeguinte =
    uR"("805","057",202600,"02","01","12345678909","012",20260215,202603,"PARTICIPACAO EM CURSO DE CAPACITACAO","FORTALEZA","CE",20260216,20260218,2.5,180.00,450.00,20260210,"00000013","002","20260045")"_s;
// Each part carries the amount of its own payment (300.00 and 200.00 of the allowance's 500.00).
const QString PrimeiraParcela =
    uR"("805","057",202600,"02","01","52998224725","020",20260301,202603,"REUNIAO NA SECRETARIA DA SAUDE","JUAZEIRO DO NORTE","CE",20260303,20260305,3.0,166.67,300.00,20260302,"00000021","002","51")"_s;
const QString SegundaParcela =
    uR"("805","057",202600,"02","01","52998224725","020",20260301,202603,"REUNIAO NA SECRETARIA DA SAUDE","JUAZEIRO DO NORTE","CE",20260303,20260305,3.0,166.67,200.00,20260302,"00000021","003","77")"_s;

const QString Federal =
    uR"("807","057","FED000123202603",202603,"1721010200","04",1,"SECRETARIA DE ADMINISTRACAO","FPM 1 DECENDIO DE MARCO","0001","012345","0000123456",20260310,20260311,20260311,30000000.00,2500000.00)"_s;
const QString Estadual =
    uR"("807","057","EST000124202603",202603,"1722010100","10",1,"FUNDO MUNICIPAL DE SAUDE","ICMS","0104","000077","0000009870",20260312,20260312,20260312,12000000.00,987654.32)"_s;

} // namespace

TEST_F(OutrosDocumentos, DiariasNoMesDeCadaPagamento)
{
    EXPECT_EQ(gera(u"03"_s).desfecho, Desfecho::ComErros);
    // The reversed payment, the allowance paid in April and the câmara's are left out.
    const QStringList linhas = t.linhas(u"DA202603.OUT"_s);
    EXPECT_EQ(linhas, (QStringList{SemPortaria, PagaNoMesSeguinte, PrimeiraParcela, SegundaParcela}));
    // The file adds up to what the month paid for allowances: 90 + 450 + 300 + 200.
    Decimal total;
    for (const QString& l : linhas)
        total += *Decimal::analisa(l.split(u',').at(16));
    EXPECT_EQ(total, *Decimal::analisa(u"1040.00"));

    const QString parcelas =
        u"Diária paga em mais de uma parcela: cada pagamento informa o seu valor e a quantidade de dias da diária inteira."_s;
    const QString confira = u"Confira no Tribunal: cada parcela repete a quantidade de dias da diária inteira."_s;
    EXPECT_EQ(t.errosDe(u"805 - DIÁRIAS"_s),
              (std::vector<QStringList>{
                  {u"7"_s, u"EMPENHO: 0022 - ENTIDADE: 1"_s, u"Numero da Portaria da Diária não foi Informado."_s,
                   u"Verifique a Diária no Sistema de Contas > Liquidação ou no Menu Cadastro > Diárias deste Sistema."_s,
                   QString(), SemPortaria},
                  {u"10"_s, u"DESCRIÇÃO DO MOTIVO DA DIÁRIA"_s, Minimo, QString(),
                   u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"VER\" "_s, SemPortaria},
                  {u"15"_s, u"EMPENHO: 0021 - ENTIDADE: 1"_s, parcelas, confira, u"2 PAGAMENTOS"_s, PrimeiraParcela},
                  {u"15"_s, u"EMPENHO: 0021 - ENTIDADE: 1"_s, parcelas, confira, u"2 PAGAMENTOS"_s, SegundaParcela},
              }));
}

TEST_F(OutrosDocumentos, DiariaLiquidadaEmMarcoEPagaEmAbril)
{
    gera(u"04"_s);
    EXPECT_EQ(t.linhas(u"DA202604.OUT"_s),
              (QStringList{uR"("805","057",202600,"02","01","11144477735","031",20260324,202604,"ENTREGA DE DOCUMENTOS","FORTALEZA","CE",20260326,20260326,1.0,200.00,200.00,20260320,"00000023","002",)"_s
                           + campoEmBranco(8)}));
    EXPECT_TRUE(t.errosDe(u"805 - DIÁRIAS"_s).empty());
}

TEST_F(OutrosDocumentos, TransferenciasFederaisEEstaduais)
{
    gera(u"03"_s);
    // Bank '000', February, the deduction, the tax heading and the câmara are left out; ficha 51's
    // two allocations count the ICMS entry once.
    EXPECT_EQ(t.linhas(u"TF202603.OUT"_s), (QStringList{Federal, Estadual}));
    EXPECT_EQ(t.errosDe(u"807 - TRANSFERÊNCIAS FEDERAIS E ESTADUAIS"_s),
              (std::vector<QStringList>{{u"9"_s, u"DESCRIÇÃO DO OBJETO DE TRANSFERENCIA"_s, Minimo, QString(),
                                         u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"ICMS\" "_s, Estadual}}));
}

TEST_F(OutrosDocumentos, CadaRegistroComOsCamposDoSeuLeiaute)
{
    gera(u"03"_s);
    for (const auto& [arquivo, n] : {std::pair{"DA202603.OUT", 21}, std::pair{"TF202603.OUT", 17}}) {
        const QStringList linhas = t.linhas(QString::fromLatin1(arquivo));
        ASSERT_FALSE(linhas.isEmpty()) << arquivo;
        for (const QString& l : linhas)
            EXPECT_EQ(l.count(u',') + 1, n) << arquivo;
    }
}
