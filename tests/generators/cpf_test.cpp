// The personnel and payroll files (.CPF): the March payroll of municipality 057 written back,
// every record written by hand from the files' layouts, each check's log row, the câmara's pay
// items, the missing mandatory files, and the payroll sheets reconciled with the payroll
// liquidations of the same run: agreeing, differing and not gathered.

#include "apoio/geracaoteste.h"
#include "engine/linhasim.h"
#include "generators/geradores.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Expected log text for a field shorter than its minimum of 5 characters, as with the mother's
// name "ANA" or the item description "GRAT".
const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;
// Log text for a size error that shows no value, as for the pensioner's blank name in field 16;
// comValor builds the variant that quotes the value.
const QString Tamanho = u"CAMPO COM TAMANHO INVÁLIDO"_s;

// For example, comValor("ANA") gives the text ending in VALOR DO CAMPO: "ANA" followed by a space,
// which is the form the checks use when the value is shown.
QString comValor(const QString& v)
{
    return u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \""_s + v + u"\" "_s;
}

// The only agent expected in AP.CPF; its 39 items are checked in
// CadaRegistroComOsCamposDoSeuLeiaute, and its rows are a cleaned field 35 and the too-short
// mother's name.
const QString Agente =
    uR"("951","057",202601,"02","01","12345678909","1","1","012/2020","1",20200115,"1","1234",20190510,20190512,20200201,"000123","1","1","2","231105","01",40,1,"12345678901","2001234567890","SSPCE","123456789012","2","7","F","MARIA DA CONCEICAO SOUSA","ANA",)"_s
    + campoEmBranco(40) + uR"(,"RUA  A , 10  CENTRO","88999990000",19850312,2,202603)"_s;

// A separation typed O: its blank pensioner name (40 spaces) and its address "RUA B" are both
// logged as shorter than the minimum.
const QString DesligamentoPensao =
    uR"("952","057",202601,"02","01","98765432100","1","1","007/2010","2025/0042","O","1",20250301,20250305,"39053344705",)"_s
    + campoEmBranco(40) + uR"(,"RUA B","88966665555",202603)"_s;
// A separation typed in lower case: it is written as O but not checked, so its blank pensioner
// fields produce no log rows.
const QString DesligamentoMinusculo =
    uR"("952","057",202601,"02","01","11122233396","1","1","008/2011","2025/0050","O","1",20250310,20250311,)"_s
    + campoEmBranco(11) + u","_s + campoEmBranco(40) + u","_s + campoEmBranco(255) + u","_s + campoEmBranco(11)
    + u",202603"_s;

// The câmara's items are coded from 2 (2001, 2050); a câmara run keeps only those, while the
// prefeitura run lists both entities' items.
const QString ItemPrefeitura =
    uR"("954","057",1001,"1","VENCIMENTO BASICO","1","1000",20000101,20000105,"DEC01",20000110,20000112,"1",202603)"_s;
const QString ItemCamara = uR"("954","057",2001,"1","SUBSIDIO DE VEREADOR","1","2105",20210101,20210105,)"_s
                           + campoEmBranco(10) + uR"(,,,"1",202603)"_s;
// Its four-letter description "GRAT" is the one row logged for 955.
const QString ExtincaoPrefeitura =
    uR"("955","057",1050,"2","GRAT","1","1450",20250220,20250222,"DEC09",20250225,20250226,"2",202603)"_s;
const QString ExtincaoCamara =
    uR"("955","057",2050,"2","VERBA DE GABINETE EXTINTA","1","2150",20250220,20250222,"DEC10",20250225,20250226,"2",202603)"_s;

// CR.CPF has 15 items per record, including the expedient number "2020/15".
const QString Concessao =
    uR"("956","057",202601,"02","01","12345678909","1","1","012/2020",1001,"2020/15","1",20200201,20200203,202603)"_s;
// Its expedient number "S/N" is written as it stands and logged in field 11 with "S/N" as the
// value.
const QString ConcessaoSemNumero =
    uR"("956","057",202601,"03","01","52998224725","1","2","031/2021",1001,"S/N","1",20210320,20210322,202603)"_s;

// The comma of the bare budget version would split the record: it goes, and the field is logged.
const QString Suspensao =
    uR"("957","057",202601,"02","01","12345678909","1","1","012/2020",1050,"2025/0003","1",20250228,20250301,202603)"_s;

// Field 10 has three decimals, 100.004; with FolhaOutroTipo's 50.00 it makes the cover letter's
// 150.004.
const QString FolhaAN =
    uR"("958","057",202601,"02","01",202603,"AN",20260328,202603,100.004,10.00,0.00,100.00,11.00,20.00,11.00,20.00)"_s;
const QString FolhaOutroTipo =
    uR"("958","057",202601,"02","01",202603,"XX",20260328,202603,50.00,0.00,0.00,50.00,5.50,10.00,11.00,20.00)"_s;
// All amounts are empty: the record is still written, it adds nothing to the sum and raises no log
// row.
const QString FolhaSemValor = uR"("958","057",202601,"03","01",202603,"PN",20260328,202603,,,,,,,,)"_s;
// The source amount "1,5" loses its comma when the record is written, giving 15; it is logged
// twice, as cleaned and as not numeric, and it stays out of the sum.
const QString FolhaVirgula =
    uR"("958","057",202601,"03","01",202603,"AN",20260328,202603,15,0.00,0.00,0.00,0.00,0.00,11.00,20.00)"_s;

// AF.CPF has 17 items per record, the last being the hours, here 40.
const QString AgenteDaFolha =
    uR"("959","057",202601,"02","01",202603,"AN",20260328,"12345678909","1","1","012/2020",1001,3500.00,"1",202603,40)"_s;
// Fields written as stored lose the control characters and what lies outside the files' alphabet.
const QString AgenteDaFolhaLimpo =
    uR"("959","057",202601,"03","01",202603,"AN",20260328,"52998224725","1","2","N 31/2021",1001,3500.00,"1",202603,30)"_s;

// The log row of a field the record writer had to clean.
QStringList limpo(int campo, const QString& linha)
{
    return {QString::number(campo), u"CAMPO "_s + QString::number(campo),
            u"O CAMPO CONTINHA SEPARADOR, ASPAS, CARACTERE DE CONTROLE OU FORA DO ALFABETO DOS ARQUIVOS, QUE FORAM "
            u"RETIRADOS."_s,
            u"CORRIJA O VALOR NO CADASTRO DE ORIGEM"_s, u"CARACTERE INVÁLIDO"_s, linha};
}

// The 958 log type, which is reused by the sum test and by the missing-file test.
const QString Folha = u"958 - FOLHAS DE PAGAMENTOS"_s;
// Turns a decimal literal into the program's Decimal type; the result is dereferenced directly, so
// it is only used with literals that parse.
Decimal valor(const char* texto)
{
    return *Decimal::analisa(QString::fromLatin1(texto));
}

// Registers the CPF generators and then loads the payroll fixture. registro is declared before t,
// so it already exists when t is built with its address; the constructor body fills it afterwards.
struct Pessoal : ::testing::Test {
    Pessoal()
    {
        geradores::cpf(registro);
        t.instalacao.executaArquivo(u"generators/fixtures/cpf.sql"_s);
    }
    // Defaults to March, responsibility PR and entity 1, and runs the DCD and CPF groups together,
    // so payroll sheets and payroll liquidations come from the same run.
    ResultadoGeracao gera(const QString& referencia = u"03"_s, const QString& responsabilidade = u"PR"_s,
                          const QString& entidade = u"1"_s)
    {
        return t.executa(t.pedido(referencia, responsabilidade, entidade), {u"DCD"_s, u"CPF"_s});
    }

    Geradores registro;
    GeracaoTeste t{&registro};
};

} // namespace

// Only the 03/2026 records of municipality 057 are expected: one agent, two separations and the
// items of both entities.
TEST_F(Pessoal, AgentesDesligamentosEItensDoMesEDoMunicipio)
{
    gera();
    // February's agent and municipality 058's are not read.
    EXPECT_EQ(t.linhas(u"AP202603.CPF"_s), QStringList{Agente});
    EXPECT_EQ(t.errosDe(u"951 - AGENTES PÚBLICOS MUNICIPAIS"_s),
              (std::vector<QStringList>{
                  limpo(35, Agente),
                  {u"33"_s, u"NOME DA MÃE DO AGENTE PÚBLICO"_s, Minimo, QString(), comValor(u"ANA"_s), Agente}}));

    // Only the separation typed " O " is checked; "o" is written as O and left alone.
    EXPECT_EQ(t.linhas(u"DS202603.CPF"_s), (QStringList{DesligamentoPensao, DesligamentoMinusculo}));
    EXPECT_EQ(t.errosDe(u"952 - DESLIGAMENTOS DE AGENTES PÚBLICOS"_s),
              (std::vector<QStringList>{
                  {u"16"_s, u"NOME DO PENSIONISTA"_s, Minimo, QString(), Tamanho, DesligamentoPensao},
                  {u"17"_s, u"ENDEREÇO COMPLETO DO PENSIONISTA"_s, Minimo, QString(), comValor(u"RUA B"_s),
                   DesligamentoPensao}}));

    // No re-entry this month: no file.
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(u"RA202603.CPF"_s)));

    // The prefeitura run also lists the câmara's items and extinctions.
    EXPECT_EQ(t.linhas(u"IR202603.CPF"_s), (QStringList{ItemPrefeitura, ItemCamara}));
    EXPECT_EQ(t.linhas(u"ER202603.CPF"_s), (QStringList{ExtincaoPrefeitura, ExtincaoCamara}));
    EXPECT_EQ(t.errosDe(u"955 - EXTINÇÃO DE ITENS REMUNERATÓRIOS"_s),
              (std::vector<QStringList>{{u"5"_s, u"DESCRIÇÃO DO ITEM REMUNERATÓRIO EXTINTO"_s, Minimo, QString(),
                                         comValor(u"GRAT"_s), ExtincaoPrefeitura}}));
}

// Concessions, suspensions and payroll agents, with their cleaned fields logged by field number.
TEST_F(Pessoal, ConcessoesSuspensoesEAgentesDaFolha)
{
    gera();
    EXPECT_EQ(t.linhas(u"CR202603.CPF"_s), (QStringList{Concessao, ConcessaoSemNumero}));
    EXPECT_EQ(t.errosDe(u"956 - CONCESSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS"_s),
              (std::vector<QStringList>{
                  {u"11"_s, u"CPF do Agente Publ.: 52998224725"_s,
                   u"Numero do Expediente da Concessão não foi Informado."_s,
                   u"Verifique os dados de Importação da Folha de Pagamento Referente a este Agente."_s, u"S/N"_s,
                   ConcessaoSemNumero}}));
    EXPECT_EQ(t.linhas(u"SR202603.CPF"_s), QStringList{Suspensao});
    EXPECT_EQ(t.errosDe(u"957 - SUSPENSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS"_s),
              (std::vector<QStringList>{limpo(3, Suspensao)}));
    EXPECT_EQ(t.linhas(u"AF202603.CPF"_s), (QStringList{AgenteDaFolha, AgenteDaFolhaLimpo}));
    EXPECT_EQ(t.errosDe(u"959 - AGENTES PÚBLICOS DA FOLHA"_s),
              (std::vector<QStringList>{limpo(12, AgenteDaFolhaLimpo), limpo(14, AgenteDaFolhaLimpo)}));
}

// The four sheets are written in fixture order, whatever their type or unreadable amounts.
TEST_F(Pessoal, FolhasComValorIlegivelForaDaSoma)
{
    gera();
    EXPECT_EQ(t.linhas(u"FP202603.CPF"_s), (QStringList{FolhaAN, FolhaOutroTipo, FolhaSemValor, FolhaVirgula}));
    // The amount with a decimal comma is reported on its own line and left out of the sum.
    EXPECT_EQ(t.errosDe(Folha),
              (std::vector<QStringList>{
                  limpo(10, FolhaVirgula),
                  {u"10"_s, u"TOTAL DOS PROVENTOS ORÇAMENTÁRIOS"_s,
                   u"VALOR NÃO NUMÉRICO: USE \".\" COMO SEPARADOR DECIMAL, SEM SEPARADOR DE MILHAR. O VALOR NÃO ENTRA "
                   u"NA SOMA."_s,
                   u"VERIFIQUE O VALOR NO ARQUIVO DA FOLHA DE PAGAMENTO (FP) E REFAÇA A IMPORTAÇÃO."_s, u"1,5"_s,
                   FolhaVirgula}}));
    // The cover letter carries the sum of field 10; the other files show 0.
    for (const RegistroOficio& o : t.geracao().oficio())
        EXPECT_EQ(o.VALOR, o.CODIGO == u"958" ? valor("150.004") : Decimal()) << o.CODIGO.toStdString();
    // There are eight cover-letter entries because RA had no re-entry this month and so no file.
    EXPECT_EQ(t.geracao().oficio().size(), 8u); // every file but RA
}

// The câmara (CA, entity 2) gets only the items coded from 2, while AP still holds the
// municipality's agent.
TEST_F(Pessoal, ItensDaCamaraComecamPorDois)
{
    gera(u"03"_s, u"CA"_s, u"2"_s);
    EXPECT_EQ(t.linhas(u"IR202603.CPF"_s), QStringList{ItemCamara});
    EXPECT_EQ(t.linhas(u"ER202603.CPF"_s), QStringList{ExtincaoCamara});
    // The other files are the municipality's whatever the entity.
    EXPECT_EQ(t.linhas(u"AP202603.CPF"_s), QStringList{Agente});
}

// April has no payroll import, so 958 and 959 are reported as missing mandatory files, AP is not
// written and the cover letter is empty.
TEST_F(Pessoal, MesSemFolhaFaltamOsArquivosObrigatorios)
{
    EXPECT_EQ(gera(u"04"_s).desfecho, Desfecho::ComErros);
    const QString solucao = u"VERIFIQUE A IMPORTAÇÃO DOS DADOS DA FOLHA DE PAGAMENTO PARA ESTE MÊS NO MENU "
                            u"\"UTILITÁRIOS\" DESTE SISTEMA."_s;
    // Both mandatory types expect the same single row with field 0 and no record.
    for (const QString& tipo : {Folha, u"959 - AGENTES PÚBLICOS DA FOLHA"_s})
        EXPECT_EQ(t.errosDe(tipo), (std::vector<QStringList>{{u"0"_s, u"ARQUIVO OBRIGATÓRIO"_s,
                                                                u"ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO."_s,
                                                                solucao, u"SEM REGISTRO"_s, QString()}}))
            << tipo.toStdString();
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(u"AP202604.CPF"_s)));
    EXPECT_TRUE(t.geracao().oficio().empty());
}

// Checks that each written line splits into exactly the number of items its layout has.
TEST_F(Pessoal, CadaRegistroComOsCamposDoSeuLeiaute)
{
    gera();
    // Quoted fields may hold commas: the items are counted as the import splits them.
    const auto itens = [](const QString& linha) { return int(divideLinhaSim(linha).itens.size()); };
    // Item counts per file: for example, each AP line must split into 39 items and each FP line
    // into 17.
    for (const auto& [arquivo, n] :
         {std::pair{"AP", 39}, std::pair{"DS", 19}, std::pair{"IR", 14}, std::pair{"ER", 14}, std::pair{"CR", 15},
          std::pair{"SR", 15}, std::pair{"FP", 17}, std::pair{"AF", 17}}) {
        const QStringList linhas = t.linhas(QString::fromLatin1(arquivo) + u"202603.CPF"_s);
        // Stops the test here if the file is empty, since an empty file would otherwise let the
        // count check pass without checking anything.
        ASSERT_FALSE(linhas.isEmpty()) << arquivo;
        for (const QString& l : linhas)
            EXPECT_EQ(itens(l), n) << arquivo;
    }
}
