// The budget files (.ORC) of the annual delivery on a small approved budget: every record written
// by hand from the files' layouts, every check's log row (the blank-code checks of 201 and 204 run
// before the write and carry the line written before), and a database without budget.

#include "apoio/geracaoteste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Rule text the log gives for a text field shorter than its five-character minimum; shared by
// `curto` and the 202 check.
const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;
// Guidance shared by the three checks of file 200 (percentage, law date, publication date).
const QString Parametros = u"INFORME NO MODULO \"ORÇAMENTO\"> PARÂMETROS> ORÇAMENTÁRIO"_s;

// Builds the expected log row for a field that is too short: sequence, field name, the minimum
// rule, empty guidance, the invalid-size message quoting the value with a trailing space, and the
// written line. For example, `curto("7", ..., "TAXA", taxa)` is the 201 row for the fee's
// four-letter sub-heading.
QStringList curto(const QString& seq, const QString& id, const QString& valor, const QString& linha)
{
    return {seq, id, Minimo, QString(), u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \""_s + valor + u"\" "_s, linha};
}

// gtest builds a new fixture for each test, so every test starts from `orc.sql` alone, and any
// UPDATE a test runs stays inside that test.
struct Orcamento : ::testing::Test {
    Orcamento() { t.instalacao.executaArquivo(u"generators/fixtures/orc.sql"_s); }
    // The budget delivery of the prefeitura, with only the budget files.
    ResultadoGeracao gera(const QStringList& fora = {})
    {
        // Reference "00" is the annual delivery. `fora` names record codes to leave out of the
        // run, as the percentage test does with 201 to 205.
        return t.executa(t.pedido(u"00"_s), {u"ORC"_s}, fora);
    }
    GeracaoTeste t;
};

} // namespace

TEST_F(Orcamento, DadosDoOrcamentoSomamTodasAsEntidades)
{
    // The errors come from the checks of files 201 to 205, shown in the tests below; file 200
    // itself logs nothing here.
    EXPECT_EQ(gera().desfecho, Desfecho::ComErros);
    // 1000.05 of every entity (the câmara's 250.00 included) plus 10%: 1100.055, a half cent that
    // goes up.
    EXPECT_EQ(t.linhas(u"DO202601.ORC"_s),
              QStringList{uR"("200","057",202600,"1234/2025",1000.05,10.00,1100.06,20251212,20251212,20251215)"_s});
    EXPECT_TRUE(t.errosDe(u"200 - DADOS DO ORÇAMENTO"_s).empty());
    // Six cover-letter rows, the same count as the six status rows of the empty-database test.
    // Each has order 1 and no amount.
    ASSERT_EQ(t.geracao().oficio().size(), 6u);
    for (const RegistroOficio& o : t.geracao().oficio()) {
        EXPECT_EQ(o.ORDEM, 1);
        EXPECT_TRUE(o.VALOR.zero());
    }
}

TEST_F(Orcamento, PercentualDeSuplementacao)
{
    struct Caso {
        const char* perce;
        const char* dotacao; // of ficha 2: sets the total
        QString linha;
        bool semPercentual;
    };
    // Worked numbers: 1000.00 × 1.10 = 1100.00; 1000.05 × 1.125 = 1125.05625, written 1125.06. A
    // zero and a null percentage both give 0.00, repeat the budget total, and log the check.
    const Caso casos[] = {
        {"10", "100.00", uR"("200","057",202600,"1234/2025",1000.00,10.00,1100.00,20251212,20251212,20251215)"_s, false},
        {"12.5", "100.05", uR"("200","057",202600,"1234/2025",1000.05,12.50,1125.06,20251212,20251212,20251215)"_s, false},
        {"0", "100.05", uR"("200","057",202600,"1234/2025",1000.05,0.00,1000.05,20251212,20251212,20251215)"_s, true},
        {"NULL", "100.05", uR"("200","057",202600,"1234/2025",1000.05,0.00,1000.05,20251212,20251212,20251215)"_s, true},
    };
    // The UPDATEs are not undone between cases; each case overwrites both values, so the order of
    // `casos` does not matter.
    for (const Caso& c : casos) {
        // Labels any failure with the percentage of its case.
        SCOPED_TRACE(c.perce);
        // Both values are spliced without quotes, so "NULL" reaches the database as a null rather
        // than as text.
        t.instalacao.executa(QStringLiteral("UPDATE PARAMORC SET PERCE = %1; UPDATE DESORC SET DOTAC = %2 WHERE FICHA = 2;")
                                 .arg(QString::fromLatin1(c.perce), QString::fromLatin1(c.dotacao)));
        // Only file 200 is generated, which keeps the loop to the one file it compares.
        gera({u"201"_s, u"202"_s, u"203"_s, u"204"_s, u"205"_s});
        EXPECT_EQ(t.linhas(u"DO202601.ORC"_s), QStringList{c.linha});
        // Both zero and null log the value "0.00", not "CAMPO VAZIO".
        const auto esperado = c.semPercentual
                                  ? std::vector<QStringList>{{u"6"_s, u"VALOR DO PERCENTUAL"_s,
                                                              u"VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO NÃO INFORMADO"_s,
                                                              Parametros, u"0.00"_s, c.linha}}
                                  : std::vector<QStringList>{};
        EXPECT_EQ(t.errosDe(u"200 - DADOS DO ORÇAMENTO"_s), esperado);
    }
}

TEST_F(Orcamento, ReceitasPorRubricaFonteEUnidade)
{
    gera();
    // The two estimates of the IPTU add up (once, however many units carry the entity's court
    // number); the heading keeps its digits and gets "00", cut at twelve characters.
    const QString iptu = uR"("201","057",202600,"03","01","1112020000","1","00","IPTU  IMPOSTO PREDIAL",350000.50)"_s;
    const QString taxa = uR"("201","057",202600,"00","01","1121170000","1","00","TAXA",80.00)"_s;
    // The fee has organ "00" and source "00", the blank codes that the two checks below report.
    EXPECT_EQ(t.linhas(u"RE202601.ORC"_s),
              (QStringList{iptu, taxa,
                           uR"("201","057",202600,"03","01","172101021530","1","00","COTAPARTE DO FPM",1000.00)"_s}));
    // The blank organ and source of the fee are reported before its line is written.
    EXPECT_EQ(t.errosDe(u"201 - ORÇAMENTO DE RECEITAS POR CATEG. ECONÔMICA"_s),
              (std::vector<QStringList>{
                  {u"4"_s, u"CÓDIGO DO ORGÃO"_s, u"O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"_s,
                   u"INFORME NO MENU RELACIONAMENTOS > ORGÃOS "_s, u"CAMPO VAZIO"_s, iptu},
                  {u"8"_s, u"ESPECIFICAÇÃO DA FONTE"_s, u"O CÓDIGO DA FONTE DE RECURSO PRECISA SER PARAMETRIZADO"_s,
                   u"INFORME NO MENU RELACIONAMENTOS > FONTE DE RECURSO "_s, u"CAMPO VAZIO"_s, iptu},
                  curto(u"7"_s, u"DESCRIÇÃO DA SUB-RUBRICA"_s, u"TAXA"_s, taxa),
              }));
}

TEST_F(Orcamento, DespesasPorCategoriaProjetoEElemento)
{
    gera();
    // Element 44905200 has no description, so field 7 is 120 blanks. Its check quotes no value,
    // unlike `curto`.
    const QString semElemento = uR"("202","057",202600,"04","01","44905200",)"_s + campoEmBranco(120) + u",250.00"_s;
    EXPECT_EQ(t.linhas(u"DE202601.ORC"_s),
              (QStringList{
                  uR"("202","057",202600,"02","01","33903000","MATERIAL DE CONSUMO",300.00)"_s,
                  uR"("202","057",202600,"02","01","33903900","OUTROS SERVICOS DE TERCEIROS  PESSOA JURIDICA",100.05)"_s,
                  uR"("202","057",202600,"03","01","33903000","MATERIAL DE CONSUMO",100.00)"_s,
                  semElemento,
              }));
    EXPECT_EQ(t.errosDe(u"202 - ORÇAMENTO DE DESPESAS POR CATEG. ECONÔMICA"_s),
              (std::vector<QStringList>{{u"7"_s, u"DESCRIÇÃO DO ELEMENTO DE DESPESA"_s, Minimo, QString(),
                                         u"CAMPO COM TAMANHO INVÁLIDO"_s, semElemento}}));

    // Project 2001: type 2, number 001; spheres 10 and 20 are "S", others "F"; without description
    // the name is written twice.
    const QString obra = uR"("203","057",202600,"04","01","12","361","0003","1","002","1002","F","OBRA","OBRA",250.00)"_s;
    // Project numbers split into type and number: 2001 gives "2","001" and 1002 gives "1","002".
    EXPECT_EQ(t.linhas(u"PA202601.ORC"_s),
              (QStringList{
                  uR"("203","057",202600,"02","01","04","122","0002","2","001","2001","S","MANUTENCAO DO GABINETE","APOIO ADMINISTRATIVO AO GABINETE",400.05)"_s,
                  uR"("203","057",202600,"03","01","10","301","0004","2","002","2002","S","ATENCAO BASICA EM SAUDE","EQUIPES DE SAUDE DA FAMILIA",100.00)"_s,
                  obra,
              }));
    // "OBRA" is four characters, so both name and description fail the minimum, each logged with
    // the work's line.
    EXPECT_EQ(t.errosDe(u"203 - ORÇAMENTO DE DESPESAS POR PROJETOS E ATIVIDADES"_s),
              (std::vector<QStringList>{curto(u"13"_s, u"NOME DO PROJETO OU ATIVIDADE"_s, u"OBRA"_s, obra),
                                        curto(u"14"_s, u"DESCRIÇÃO DO PROJETO OU ATIVIDADE"_s, u"OBRA"_s, obra)}));

    const QString saude =
        uR"("204","057",202600,"03","01","10","301","0004","2","002","2002","33903000","1","14",100.00)"_s;
    EXPECT_EQ(t.linhas(u"EP202601.ORC"_s),
              (QStringList{
                  uR"("204","057",202600,"02","01","04","122","0002","2","001","2001","33903000","1","00",300.00)"_s,
                  uR"("204","057",202600,"02","01","04","122","0002","2","001","2001","33903900","1","00",100.05)"_s,
                  saude,
                  uR"("204","057",202600,"04","01","12","361","0003","1","002","1002","44905200","1","00",250.00)"_s,
              }));
    // The blank source is that of the next record, the work 1002 line with source "00". It is
    // logged before that line is written, so it carries the health line written before it.
    EXPECT_EQ(t.errosDe(u"204 - ELEMENTOS DE DESPESAS POR PROJETOS E ATIVIDADES"_s),
              (std::vector<QStringList>{{u"14"_s, u"ESPECIFICAÇÃO DA FONTE"_s,
                                         u"O CÓDIGO DA FONTE DE RECURSO PRECISA SER PARAMETRIZADO"_s,
                                         u"INFORME NO MENU RELACIONAMENTOS > FONTE DE RECURSO "_s, u"CAMPO VAZIO"_s,
                                         saude}}));

    // Only the programmes with an allocation in the entity.
    const QString educ = uR"("205","057",202600,"0003","EDUC")"_s;
    // EDUC is under five characters, so `curto` gives its only 205 row.
    EXPECT_EQ(t.linhas(u"PG202601.ORC"_s),
              (QStringList{uR"("205","057",202600,"0002","GESTAO DA ADMINISTRACAO")"_s, educ,
                           uR"("205","057",202600,"0004","SAUDE PARA TODOS")"_s}));
    EXPECT_EQ(t.errosDe(u"205 - PROGRAMAS DE GOVERNO"_s),
              (std::vector<QStringList>{curto(u"5"_s, u"NOME DO PROGRAMA DE GOVERNO"_s, u"EDUC"_s, educ)}));
}

// No fixture: the database holds only the entity row, with no parameters, allocations or revenues.
TEST(OrcamentoVazio, SemParametrosNemDotacoes)
{
    GeracaoTeste t;
    t.instalacao.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 1);"_s);
    EXPECT_EQ(t.executa(t.pedido(u"00"_s), {u"ORC"_s}).desfecho, Desfecho::ComErros);

    // 200 always has its row: the law blank, no percentage, the dates 0, and the three checks.
    const QString linha = uR"("200","057",202600,"          ",0.00,0.00,0.00,0,0,0)"_s;
    // The law number is ten blanks, and the sums and dates are zero.
    EXPECT_EQ(t.linhas(u"DO202601.ORC"_s), QStringList{linha});
    // With no parameters, all three checks of 200 fire, in field order 6, 8, 10.
    EXPECT_EQ(t.errosDe(u"200 - DADOS DO ORÇAMENTO"_s),
              (std::vector<QStringList>{
                  {u"6"_s, u"VALOR DO PERCENTUAL"_s, u"VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO NÃO INFORMADO"_s, Parametros,
                   u"0.00"_s, linha},
                  {u"8"_s, u"DATA DA LEI"_s, u"DATA DA LEI NÃO PREENCHIDA"_s, Parametros, u"CAMPO VAZIO"_s, linha},
                  {u"10"_s, u"DATA DA PUBLICAÇÃO"_s, u"DATA DA PUBLICAÇÃO NÃO PREENCHIDA"_s, Parametros,
                   u"CAMPO VAZIO"_s, linha},
              }));

    // The others have no information: listed as such, their files removed, no cover-letter row.
    const auto& status = t.geracao().status();
    ASSERT_EQ(status.size(), 6u);
    // Index 0 is skipped as the one file expected to have information; every other file must be
    // marked without information, with "-" for lines and no file left on disk.
    for (size_t i = 1; i < status.size(); ++i) {
        SCOPED_TRACE(status[i].arquivo.toStdString());
        EXPECT_EQ(status[i].imagem, ImagemStatus::SemInformacao);
        EXPECT_EQ(status[i].linhas, u"-"_s);
        EXPECT_FALSE(QFile::exists(t.caminhoGerado(status[i].arquivo)));
    }
    // Only record 200 reaches the cover letter.
    ASSERT_EQ(t.geracao().oficio().size(), 1u);
    EXPECT_EQ(t.geracao().oficio()[0].CODIGO, u"200"_s);
}
