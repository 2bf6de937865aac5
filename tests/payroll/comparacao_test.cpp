// The payroll comparison: the month's payroll liquidations of the municipality, the payroll
// sheets file read item by item, the verdict on the two totals, and the copy of the file into the
// folder the generation run writes.

#include "apoio/instalacaoteste.h"
#include "app/win1252.h"
#include "payroll/comparacao.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;
using namespace comparacao;

namespace {

// Parses a decimal literal for an expectation; the result of Decimal::analisa is dereferenced with
// no check, so only text that parses, such as "1950.75", belongs here.
Decimal dec(const char* texto)
{
    return *Decimal::analisa(QString::fromLatin1(texto));
}

// "CATEC TIPO ORGAO EMPRESA DATAE NEMPG PARCELA DTLIQ ANO MES VALOR" per row.
QStringList descreve(const std::vector<Liquidacao>& lista)
{
    // Builds one text line per liquidation, in the list's own order, so comparing it with an
    // expected list checks the order as well as the fields.
    QStringList linhas;
    // Each arg call fills the lowest-numbered markers still open, so the chain fills %1 to %11
    // from left to right. The amount is written with two decimals, as in 1500.50.
    for (const Liquidacao& l : lista)
        linhas << u"%1 %2 %3 %4 %5 %6 %7 %8 %9 %10 %11"_s.arg(l.catec, l.tipo)
                      .arg(l.orgao)
                      .arg(l.empresa)
                      .arg(l.dataEmpenho.toString(Qt::ISODate), l.empenho, l.parcela,
                           l.dataLiquidacao.toString(Qt::ISODate))
                      .arg(l.ano)
                      .arg(l.mes)
                      .arg(l.valor.texto(2));
    return linhas;
}

// Each test gets a fresh installation with the payroll fixture loaded into it.
class LiquidacoesFolha : public ::testing::Test {
protected:
    LiquidacoesFolha()
    {
        conexao.banco(); // the program's own tables, RERED_FOLHA among them
        // This runs after the connection has opened the database, so the program's tables already
        // exist when the script runs.
        inst.executaArquivo(u"payroll/comparacao.sql"_s);
    }
    // Returns the liquidations of one municipality over a whole month of 2026, from its first day
    // to its last.
    std::vector<Liquidacao> lista(int municipio, int mes)
    {
        return liquidacoes(conexao.banco(), municipio, periodo(2026, mes));
    }
    InstalacaoTeste inst;
    // Members are built in declaration order, so inst exists before conexao asks it for its host.
    Conexao conexao{inst.host()};
};

} // namespace

TEST(PeriodoFolha, DoPrimeiroAoUltimoDiaDoMes)
{
    // The cases are a 31-day month, February of a common year (28 days), February of a leap year
    // (29 days) and December, whose next month falls in another year.
    const struct {
        int ano, mes;
        QDate inicial, final_;
    } casos[] = {{2026, 1, {2026, 1, 1}, {2026, 1, 31}},
                 {2026, 2, {2026, 2, 1}, {2026, 2, 28}},
                 {2024, 2, {2024, 2, 1}, {2024, 2, 29}},
                 {2026, 12, {2026, 12, 1}, {2026, 12, 31}}};
    for (const auto& c : casos) {
        const Periodo p = periodo(c.ano, c.mes);
        EXPECT_EQ(p.inicial, c.inicial) << c.ano << "-" << c.mes;
        EXPECT_EQ(p.final_, c.final_) << c.ano << "-" << c.mes;
    }
}

TEST_F(LiquidacoesFolha, SoAsDaFolhaDoMunicipioPorTipoConfigurado)
{
    const std::vector<Liquidacao> l = lista(57, 3);
    // Municipality 57 in March has two liquidations of the same commitment, on the first and last
    // day of the month, and then one of another organ and kind. descreve keeps the order the
    // function returns them in.
    EXPECT_EQ(descreve(l), (QStringList{
                               u"3.1.90.11.01 AN 1 1 2026-01-02 00010 000 2026-03-01 2026 3 1500.50"_s,
                               u"3.1.90.11.01 AN 1 1 2026-01-02 00010 000 2026-03-31 2026 3 200.00"_s,
                               u"3.1.90.01.01 IN 2 2 2026-01-05 00011 000 2026-03-10 2026 3 250.25"_s,
                           }));
    // 1500.50 + 200.00 + 250.25 = 1950.75.
    EXPECT_EQ(total(l), dec("1950.75"));
}

TEST_F(LiquidacoesFolha, OMunicipioEOPrimeiroDiaDeJaneiro)
{
    // Each municipality sees only its own rows: 72 has one and 99 has none.
    EXPECT_EQ(descreve(lista(72, 3)),
              QStringList{u"3.1.90.11.01 AN 3 3 2026-01-05 00013 000 2026-03-10 2026 3 800.00"_s});
    EXPECT_TRUE(lista(99, 3).empty());
    // January's row is dated 2026-01-01, the first day of the period, so that day falls inside the
    // period.
    EXPECT_EQ(descreve(lista(57, 1)),
              QStringList{u"3.1.90.11.01 AN 1 1 2026-01-02 00010 000 2026-01-01 2026 1 40.00"_s});
}

TEST(ArquivoFolha, ItensDaLinha)
{
    // amounts are read with "." whatever the locale of the workstation
    const QLocale antes;
    // Brazilian Portuguese writes decimals with a comma, yet the amounts must still be read with a
    // point.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    const LeituraFolha r = leFolha(win1252::codifica(
        u"\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",20260331,202603,1500.50,165.06,0.00\r\n"
        u"\r\n"
        u"\"958\",\"057\",\"SÃO BENTO, CE\",\"05\",\"02\",202603,\"IN\",0,202603,250.25\r\n"
        u"\"958\",\"057\",2026,\"05\",\"03\",202603,\"PN\"\r\n"
        u"  \r\n"_s));
    // The locale is restored before the first ASSERT, so a failing check cannot return early and
    // leave it changed for later tests.
    QLocale::setDefault(antes);
    ASSERT_TRUE(r.erro.isEmpty()) << r.erro.toStdString();
    // The text has five lines, but the empty line and the line of blanks give no item line.
    ASSERT_EQ(r.linhas.size(), 3u);

    const LinhaFolha& a = r.linhas[0];
    EXPECT_EQ(a.arquivo, u"958");
    EXPECT_EQ(a.municipio, u"057");
    EXPECT_EQ(a.orgao, u"02");
    EXPECT_EQ(a.unidade, u"01");
    // Item 6, 202603, becomes month/year.
    EXPECT_EQ(a.referencia, u"03/2026");
    EXPECT_EQ(a.tipo, u"AN");
    EXPECT_EQ(a.data, QDate(2026, 3, 31));
    // valor is item 10, 1500.50; the items after it leave it unchanged.
    EXPECT_EQ(a.valor, dec("1500.50"));

    // a comma inside quotes moves no item; "0" is no date
    const LinhaFolha& b = r.linhas[1];
    EXPECT_EQ(b.orgao, u"05");
    EXPECT_EQ(b.tipo, u"IN");
    EXPECT_TRUE(b.data.isNull());
    EXPECT_EQ(b.valor, dec("250.25"));

    // a short line leaves the missing items empty
    const LinhaFolha& c = r.linhas[2];
    EXPECT_EQ(c.tipo, u"PN");
    EXPECT_TRUE(c.data.isNull());
    EXPECT_TRUE(c.valor.zero());
    // 1500.50 + 250.25 + 0 from the short line = 1750.75.
    EXPECT_EQ(total(r.linhas), dec("1750.75"));
}

TEST(ArquivoFolha, LinhaIlegivelRecusaOArquivo)
{
    const struct {
        const char16_t* linha2;
        const char16_t* erro;
    } casos[] = {
        {u"\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",20260331,202603,\"1.500,50\"",
         u"Linha 2 do arquivo da folha: valor inválido (item 10): \"1.500,50\"."},
        {u"\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",20260331,202603,R$ 1500.50",
         u"Linha 2 do arquivo da folha: valor inválido (item 10): \"R$ 1500.50\"."},
        {u"\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",20260231,202603,10.00",
         u"Linha 2 do arquivo da folha: data de emissão inválida (item 8): \"20260231\"."},
        {u"\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",2026033,202603,10.00",
         u"Linha 2 do arquivo da folha: data de emissão inválida (item 8): \"2026033\"."},
    };
    // Each case has a valid first line and a broken second one. The message names the line, the
    // 1-based item and the raw text. The refused inputs are a thousands point with a decimal
    // comma, a currency sign, 31 February and a date of seven digits.
    for (const auto& c : casos) {
        const LeituraFolha r = leFolha(win1252::codifica(
            u"\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",20260331,202603,10.00\r\n"_s + QString::fromUtf16(c.linha2)));
        EXPECT_EQ(r.erro, QString::fromUtf16(c.erro));
        EXPECT_TRUE(r.linhas.empty()) << "nothing of a refused file is compared";
    }
    // The second item opens a quote that the line never closes; the raw bytes go straight to
    // leFolha.
    const LeituraFolha aberta = leFolha("\"958\",\"057,2026\r\n");
    EXPECT_TRUE(aberta.erro.startsWith(u"Linha 1 do arquivo da folha: "_s)) << aberta.erro.toStdString();
    EXPECT_TRUE(aberta.linhas.empty());
}

TEST(ArquivoFolha, ConfereOsTotais)
{
    std::vector<Liquidacao> liq(2);
    liq[0].valor = dec("1500.50");
    liq[1].valor = dec("250.25");
    std::vector<LinhaFolha> folha(1);
    folha[0].valor = dec("1750.75");
    // 1500.50 + 250.25 = 1750.75, which equals the file's one line.
    EXPECT_EQ(confere(liq, folha), Conferencia::Conferem);
    folha[0].valor = dec("1750.74");
    // Being one cent apart is enough for NaoConferem.
    EXPECT_EQ(confere(liq, folha), Conferencia::NaoConferem);
    // An empty side gives SemDados, whatever the other side totals.
    EXPECT_EQ(confere({}, folha), Conferencia::SemDados);
    EXPECT_EQ(confere(liq, {}), Conferencia::SemDados);
}

TEST(CopiaFolha, DestinoEOPastaDoAnoQueAGeracaoGrava)
{
    // The result is the base path, then a folder "P" plus the year, then the source's file name,
    // all joined with backslashes. A base that already ends in a backslash does not get a second
    // one.
    EXPECT_EQ(destinoCopia(u"C:\\SIM\\"_s, u"2026"_s, u"/home/contador/FP202603.CPF"_s), u"C:\\SIM\\P2026\\FP202603.CPF"_s);
    // A base with no trailing separator gets one backslash before P2026, even when the base is
    // written with slashes.
    EXPECT_EQ(destinoCopia(u"/srv/sim"_s, u"2026"_s, u"/tmp/folha/FP202603.CPF"_s), u"/srv/sim\\P2026\\FP202603.CPF"_s);
}

TEST(CopiaFolha, CriaAPastaENaoSubstituiSemConsentimento)
{
    QTemporaryDir dir;
    const QString origem = dir.filePath(u"FP202603.CPF"_s);
    const QString destino = dir.filePath(u"P2026/FP202603.CPF"_s);
    auto grava = [](const QString& caminho, const QByteArray& conteudo) {
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
    };
    auto le = [](const QString& caminho) {
        QFile f(caminho);
        // A file that cannot be read yields "(ausente)", so a mismatch prints a readable value
        // instead of empty bytes.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
    };

    // With no source file nothing is made, not even the year folder.
    ResultadoCopia r = copia(origem, destino, false);
    EXPECT_EQ(r.situacao, Copia::OrigemNaoEncontrada);
    EXPECT_EQ(r.mensagem, u"Arquivo de Origem Não Encontrado!");
    EXPECT_FALSE(QDir(dir.filePath(u"P2026"_s)).exists());

    grava(origem, "linha 1\r\n");
    // With no file at the destination, the copy goes ahead without consent and creates P2026.
    r = copia(origem, destino, false);
    EXPECT_EQ(r.situacao, Copia::Copiado);
    EXPECT_EQ(r.mensagem, u"Arquivo Copiado Com Sucesso!");
    EXPECT_EQ(le(destino), "linha 1\r\n");

    // an existing copy stays as it is until the user consents
    grava(destino, "versão anterior, mais longa que a nova\r\n");
    r = copia(origem, destino, false);
    EXPECT_EQ(r.situacao, Copia::DestinoExiste);
    EXPECT_EQ(r.mensagem, u"Substituir Arquivo Existente: "_s + destino + u'?');
    EXPECT_EQ(le(destino), "versão anterior, mais longa que a nova\r\n");
    r = copia(origem, destino, true);
    EXPECT_EQ(r.situacao, Copia::Copiado);
    EXPECT_EQ(le(destino), "linha 1\r\n") << "replaced whole, no tail of the former file";
    // Hidden files are listed too, so a temporary file left beside the copy would show up here.
    EXPECT_EQ(QDir(dir.filePath(u"P2026"_s)).entryList(QDir::Files | QDir::Hidden),
              QStringList{u"FP202603.CPF"_s}) << "no file written aside is left behind";
}

TEST(CopiaFolha, FalhaNaoDeixaCopiaPelaMetade)
{
    QTemporaryDir dir;
    const QString origem = dir.filePath(u"FP202603.CPF"_s);
    QFile f(origem);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("linha 1\r\n");
    f.close();

    // the run creates one level only: a missing base folder is refused
    const QString fundo = dir.filePath(u"SIM/P2026/FP202603.CPF"_s);
    // Two levels are missing, SIM and P2026. Only one level is created, so the copy fails and SIM
    // is never made.
    ResultadoCopia r = copia(origem, fundo, false);
    EXPECT_EQ(r.situacao, Copia::Falhou);
    EXPECT_TRUE(r.mensagem.startsWith(u"Não foi possível copiar o arquivo para "_s + fundo)) << r.mensagem.toStdString();
    EXPECT_FALSE(QDir(dir.filePath(u"SIM"_s)).exists());

    // a folder where the file should go is not replaced
    const QString pasta = dir.filePath(u"P2026/FP202603.CPF"_s);
    ASSERT_TRUE(QDir().mkpath(pasta));
    // Consent to replace does not extend to a directory that stands where the file should go.
    r = copia(origem, pasta, true);
    EXPECT_EQ(r.situacao, Copia::Falhou);
    EXPECT_TRUE(QFileInfo(pasta).isDir());
    // Listing AllEntries with Hidden, minus . and .., shows that only the directory itself is left
    // in P2026.
    EXPECT_EQ(QDir(dir.filePath(u"P2026"_s)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{u"FP202603.CPF"_s});
}
