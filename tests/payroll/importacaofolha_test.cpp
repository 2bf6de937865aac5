// The payroll import: each line checked against its record before anything is stored, the month
// replaced in one transaction for the file's municipality only, and a fault anywhere leaving the
// stored months exactly as they were.

#include "apoio/instalacaoteste.h"
#include "app/win1252.h"
#include "demo/municipio.h"
#include "payroll/importacaofolha.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// A record of `codigo` for the month with every item quoted: each column holds its own name unless
// `trocas` gives it a value.
QString registro(const QString& codigo, const QMap<QString, QString>& trocas = {},
                 const QString& periodo = u"202603"_s, const QString& municipio = u"057"_s)
{
    // The record layout is looked up by code and dereferenced with no check, so codigo must be a
    // code the layouts know, such as "954".
    const folha::Registro& r = *folha::registro(codigo);
    QStringList itens;
    for (const folha::Campo& c : r.campos) {
        // Document type, municipality and reference month get real values, so the reader's checks
        // on them pass. Every other column carries its own name; for example, NOMEMAE holds
        // "NOMEMAE".
        QString v = c.coluna == u"TPDOCUMENT" ? codigo
                    : c.coluna == u"CDTCMCE"  ? municipio
                    : c.coluna == u"DTREFEDOCU" ? periodo
                                                : c.coluna;
        v = trocas.value(c.coluna, v);
        // Quotes inside an item are doubled within the quoted item, so the text A"B is written as
        // "A""B".
        itens << u'"' + QString(v).replace(u"\""_s, u"\"\""_s) + u'"';
    }
    return itens.join(u',');
}

// Every line, the last one included, ends in CR LF, and the whole text is encoded by
// win1252::codifica before it is written.
void grava(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    QString texto;
    for (const QString& l : linhas)
        texto += l + u"\r\n"_s;
    f.write(win1252::codifica(texto));
}

struct Caso {
    QString linha;
    QString falha;  // part of the reason; empty for a line that is stored
    QString item5;  // DEITEMREMU as stored
};

} // namespace

TEST(ImportacaoFolha, CadaLinhaConferidaComOSeuRegistro)
{
    // The base line has fourteen items, with the fifth unquoted; it is stored as it stands.
    const QString base = uR"("954","057",1001,"1",VENCIMENTO BASE,"1","1000",20000101,20000105,"DEC",20000110,20000112,"1",202603)"_s;
    // The cases are written to the file in this order, so case i is line i + 1 in the reasons. One
    // trailing comma is accepted, but two commas (16 items) or a real fifteenth item are refused.
    // The "1,2/20,20" case shows that only the first comma of an item is dropped.
    const Caso casos[] = {
        {base, {}, u"VENCIMENTO BASE"_s},
        {base + u","_s, {}, u"VENCIMENTO BASE"_s},
        // Each item loses its first comma, then its blanks at both ends.
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"\"SILVA, JOSE\""_s), {}, u"SILVA JOSE"_s},
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"\"3,500.00\""_s), {}, u"3500.00"_s},
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"\"1,2/20,20\""_s), {}, u"12/20,20"_s},
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"\"GRATIFICACAO ,\""_s), {}, u"GRATIFICACAO"_s},
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"\"ITEM \"\"A\"\"\""_s), {}, u"ITEM \"A\""_s},
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"  \"  GRATIFICACAO \"  "_s), {}, u"GRATIFICACAO"_s},
        {base + u",,"_s, u"A linha tem 16 itens; o registro 954 tem 14."_s, {}},
        {base.section(u',', 0, 12), u"A linha tem 13 itens; o registro 954 tem 14."_s, {}},
        {base + u",EXTRA"_s, u"A linha tem 15 itens"_s, {}},
        // A comma typed without quotes would shift every later field.
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"VENCIMENTO, BASE"_s), u"A linha tem 15 itens"_s, {}},
        {QString(base).replace(u"VENCIMENTO BASE"_s, u"\"VENCIMENTO"_s), u"Item 5: texto depois das aspas"_s, {}},
        {QString(base).replace(u",202603"_s, u",\"202603"_s), u"Item 14: aspas abertas e não fechadas."_s, {}},
        {QString(base).replace(u",202603"_s, u",202602"_s),
         u"Mês de referência (DTREFEDOCU) \"202602\" diferente do mês escolhido, 202603."_s, {}},
        {QString(base).replace(u"\"954\""_s, u"\"955\""_s), u"Tipo de documento (TPDOCUMENT) \"955\""_s, {}},
        {QString(base).replace(u"\"057\""_s, u"\"57\""_s), u"\"57\" inválido: deve ter 3 dígitos."_s, {}},
        {QString(base).replace(u"\"057\""_s, u"\"058\""_s), u"\"058\" diferente do \"057\""_s, {}},
        {QString(), u"Linha em branco."_s, {}},
        {QString(base).replace(u"VENCIMENTO BASE"_s, QString(256, u'X')), u"Item 5 (DEITEMREMU) com 256 caracteres"_s,
         {}},
        // A NUL is no text a payroll system writes: the file is damaged.
        {QString(base).replace(u"1000"_s, u"10"_s + QChar(0) + u"00"_s), u"caractere nulo (NUL) na posição 45"_s, {}},
    };
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"IR202603.CPF"_s);
    QStringList linhas;
    for (const Caso& c : casos)
        linhas << c.linha;
    // All the cases go into one file, read once with layout 954.
    grava(caminho, linhas);

    QString municipio;
    // The municipality comes back through the out parameter as "057", even though the file as a
    // whole is refused.
    const folha::ArquivoFolha a = folha::leArquivo(*folha::registro(u"954"), caminho, u"202603"_s, municipio);
    // One refused line makes the whole file Recusado, yet the accepted lines are still returned in
    // a.linhas.
    EXPECT_EQ(a.situacao, folha::SituacaoArquivo::Recusado);
    EXPECT_EQ(municipio, u"057");
    size_t falha = 0, lida = 0;
    // Two counters walk the accepted lines and the failures in file order, so each case is matched
    // to its own entry; failure line numbers are 1-based.
    for (size_t i = 0; i < std::size(casos); ++i) {
        const Caso& c = casos[i];
        const std::string contexto = std::to_string(i + 1) + ": " + c.linha.left(60).toStdString();
        if (c.falha.isEmpty()) {
            ASSERT_LT(lida, a.linhas.size()) << contexto;
            // Index 4 is item 5, DEITEMREMU, and index 13 is the reference month.
            EXPECT_EQ(a.linhas[lida].size(), 14) << contexto;
            EXPECT_EQ(a.linhas[lida].at(4), c.item5) << contexto;
            EXPECT_EQ(a.linhas[lida].at(13), u"202603") << contexto;
            ++lida;
        } else {
            ASSERT_LT(falha, a.falhas.size()) << contexto;
            EXPECT_EQ(a.falhas[falha].linha, int(i) + 1) << contexto;
            EXPECT_TRUE(a.falhas[falha].motivo.contains(c.falha)) << contexto << " -> "
                                                                  << a.falhas[falha].motivo.toStdString();
            ++falha;
        }
    }
    // The final counts show there are no entries beyond the cases.
    EXPECT_EQ(lida, a.linhas.size());
    EXPECT_EQ(falha, a.falhas.size());
}

// The address of an agent (item 35 of 951) is the one item stored with its commas.
TEST(ImportacaoFolha, EnderecoDoAgenteGuardaSuasVirgulas)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"AP202603.CPF"_s);
    // Both values contain commas: the name is an ordinary item, while the address is the item kept
    // whole.
    grava(caminho, {registro(u"951"_s, {{u"NOMEAGENTE"_s, u"SILVA, JOSE"_s}, {u"ENDEREAGEN"_s, u"RUA A, 10, CENTRO"_s}})});
    QString municipio;
    const folha::ArquivoFolha a = folha::leArquivo(*folha::registro(u"951"), caminho, u"202603"_s, municipio);
    ASSERT_EQ(a.situacao, folha::SituacaoArquivo::Lido);
    ASSERT_EQ(a.linhas.size(), 1u);
    // Index 31 is NOMEAGENTE, which loses its first comma; index 34 is the address.
    EXPECT_EQ(a.linhas[0].at(31), u"SILVA JOSE");
    EXPECT_EQ(a.linhas[0].at(34), u"RUA A, 10, CENTRO");
}

TEST(ImportacaoFolha, TabelasComAsColunasDosRegistros)
{
    InstalacaoTeste inst;
    for (const folha::Registro& r : folha::registros()) {
        // Firebird system tables store names padded in fixed-width columns, hence the TRIM;
        // ordering by field position gives the table's column order.
        const fb::Resultado c = inst.administrador().consulta(
            u"SELECT TRIM(RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = ? "
            u"ORDER BY RDB$FIELD_POSITION"_s,
            {r.tabela});
        QStringList colunas;
        for (size_t i = 0; i < c.tamanho(); ++i)
            colunas << c.valor(i, 0).texto();
        // Each table's columns, in order, must equal its layout's column list, because the import
        // stores fields by position.
        EXPECT_EQ(colunas, r.colunas()) << r.tabela.toStdString();
    }
}

namespace {

struct Importacao : ::testing::Test {
    // The FOLHA folder exists before any test writes a file into it.
    Importacao() { QDir().mkpath(pasta()); }

    QString pasta() const { return dir.filePath(u"FOLHA"_s); }
    void arquivo(const char* prefixo, const QStringList& linhas)
    {
        // The file always gets the March 2026 name, so "SR" gives SR202603.CPF, whatever month
        // importa is later asked for.
        grava(pasta() + u'/' + QString::fromLatin1(prefixo) + u"202603.CPF"_s, linhas);
    }
    // The nine files of March with `n` records each.
    void mes(int n, const QString& nome = u"NOME"_s)
    {
        // Writes one file per layout. Layouts with no NOMEAGENTE column get no name, because
        // trocas only replaces columns the layout has.
        for (const folha::Registro& r : folha::registros()) {
            QStringList linhas;
            for (int i = 0; i < n; ++i)
                linhas << registro(r.codigo, {{u"NOMEAGENTE"_s, nome + QString::number(i)}});
            arquivo(r.prefixo.toLatin1().constData(), linhas);
        }
    }
    folha::ResultadoImportacao importa(bool substituir = true, const QString& mes = u"03"_s)
    {
        // Each progress call is kept as "done/total" text, so the tests can count the calls.
        return folha::importa(conexao.banco(), {pasta(), u"2026"_s, mes, substituir},
                              [this](int feitos, int total, const folha::ArquivoFolha&) {
                                  passos << QStringLiteral("%1/%2").arg(feitos).arg(total);
                              });
    }
    // Every row of the nine tables, as text, in a fixed order.
    QStringList conteudo()
    {
        QStringList linhas;
        for (const folha::Registro& r : folha::registros()) {
            const fb::Resultado t = inst.administrador().consulta(u"SELECT * FROM "_s + r.tabela);
            for (size_t i = 0; i < t.tamanho(); ++i) {
                QStringList v{r.tabela};
                for (int c = 0; c < int(t.colunas().size()); ++c)
                    v << t.valor(i, c).texto();
                // Each row is tagged with its table and joined by '|'. The sort below makes two
                // snapshots comparable whatever order the database returns rows in.
                linhas << v.join(u'|');
            }
        }
        linhas.sort();
        return linhas;
    }
    int conta(const QString& tabela, const QString& municipio, const QString& periodo)
    {
        // Counts the rows of one table for one municipality and reference month.
        return int(inst.administrador()
                       .consulta(u"SELECT COUNT(*) FROM "_s + tabela + u" WHERE CDTCMCE = ? AND DTREFEDOCU = ?"_s,
                                 {municipio, periodo})
                       .valor(0, 0)
                       .inteiro());
    }

    InstalacaoTeste inst;
    Conexao conexao{inst.host()};
    QTemporaryDir dir;
    QStringList passos;
};

} // namespace

TEST_F(Importacao, NoveArquivosGravadosComSuasContagens)
{
    mes(2);
    // No replacement is asked for, because the database has nothing for March yet.
    const folha::ResultadoImportacao r = importa(false);
    EXPECT_TRUE(r.completa()) << r.relatorio().join(u'\n').toStdString();
    EXPECT_EQ(r.municipio, u"057");
    ASSERT_EQ(r.arquivos.size(), 9u);
    for (const folha::ArquivoFolha& a : r.arquivos) {
        EXPECT_EQ(a.situacao, folha::SituacaoArquivo::Gravado) << a.registro->tabela.toStdString();
        EXPECT_EQ(a.registros(), 2);
        EXPECT_EQ(conta(a.registro->tabela, u"057"_s, u"202603"_s), 2) << a.registro->tabela.toStdString();
    }
    // Nine files give eighteen progress steps, since each file is reported once when checked and
    // once when stored; the last step is therefore 18/18.
    EXPECT_EQ(passos.size(), 18);
    EXPECT_EQ(passos.last(), u"18/18");
    // Field by field, in the columns of their positions.
    EXPECT_EQ(inst.administrador()
                  .consulta(u"SELECT NOMEAGENTE, NOMEMAE, DTREFEDOCU FROM SIM951 WHERE NOMEAGENTE = 'NOME1'"_s)
                  .linha(0),
              (std::vector<fb::Valor>{u"NOME1"_s, u"NOMEMAE"_s, u"202603"_s}));
}

TEST_F(Importacao, FalhaNoArquivoSeteDeixaOMesComoEstava)
{
    // A first import of one ANTES row per table sets up the state that must survive.
    mes(1, u"ANTES"_s);
    ASSERT_TRUE(importa().completa());
    const QStringList antes = conteudo();

    mes(3, u"DEPOIS"_s);
    // The seventh layout's file, SR, gets a second line cut to 13 of record 957's 15 items.
    arquivo("SR", {registro(u"957"_s), registro(u"957"_s).section(u',', 0, 12)});
    const folha::ResultadoImportacao r = importa();
    EXPECT_FALSE(r.completa());
    EXPECT_FALSE(r.gravou);
    // Index 6 is the seventh file, in registros() order.
    EXPECT_EQ(r.arquivos[6].situacao, folha::SituacaoArquivo::Recusado);
    EXPECT_EQ(r.relatorio(),
              QStringList{u"SIM957 - SR202603.CPF, linha 2: A linha tem 13 itens; o registro 957 tem 15. Nada é "
                          u"gravado deslocado."_s});
    // The other eight files were valid, yet none of them replaced March.
    EXPECT_EQ(conteudo(), antes);
}

TEST_F(Importacao, RecusaDoBancoNoMeioDesfazTudo)
{
    mes(1, u"ANTES"_s);
    ASSERT_TRUE(importa().completa());
    const QStringList antes = conteudo();

    // Files 1 to 6 were already replaced in the transaction when the seventh is refused.
    inst.executa(u"CREATE EXCEPTION RECUSA_TESTE 'recusado pelo teste';\n"
                 u"SET TERM ^ ;\n"
                 u"CREATE TRIGGER RECUSA_SIM957 FOR SIM957 BEFORE INSERT AS BEGIN EXCEPTION RECUSA_TESTE; END^\n"
                 u"SET TERM ; ^\n"
                 u"GRANT USAGE ON EXCEPTION RECUSA_TESTE TO USER QRCTORV8;\n"_s);
    // The administrator connection is closed before the import opens its own connection.
    inst.fechaAdministrador();
    mes(2, u"DEPOIS"_s);
    const folha::ResultadoImportacao r = importa();
    EXPECT_FALSE(r.completa());
    EXPECT_EQ(r.arquivos[6].situacao, folha::SituacaoArquivo::Recusado);
    ASSERT_EQ(r.arquivos[6].falhas.size(), 1u);
    EXPECT_EQ(r.arquivos[6].falhas[0].linha, 1);
    EXPECT_TRUE(r.arquivos[6].falhas[0].motivo.contains(u"recusado pelo teste"))
        << r.arquivos[6].falhas[0].motivo.toStdString();
    EXPECT_EQ(r.erro, u"Nada foi gravado: o mês ficou como estava.");
    // Every table matches the snapshot taken before, so the six files already written were undone.
    EXPECT_EQ(conteudo(), antes);
}

// The files are checked first and read again to be stored: one changed in between stores nothing.
TEST_F(Importacao, ArquivoMudadoDepoisDeConferidoNaoGravaNada)
{
    mes(1, u"ANTES"_s);
    ASSERT_TRUE(importa().completa());
    const QStringList antes = conteudo();

    mes(2, u"DEPOIS"_s);
    // The callback fires with feitos equal to the number of layouts once every file has been
    // checked. That is the moment AF is rewritten, before it is read again for storing.
    const folha::ResultadoImportacao r =
        folha::importa(conexao.banco(), {pasta(), u"2026"_s, u"03"_s, true}, [this](int feitos, int, const folha::ArquivoFolha&) {
            if (feitos == int(folha::registros().size())) // every file checked: 959 gains a faulty line
                arquivo("AF", {registro(u"959"_s), registro(u"959"_s), registro(u"959"_s).section(u',', 0, 3)});
        });
    EXPECT_FALSE(r.completa());
    EXPECT_FALSE(r.gravou);
    // Index 8 is AF, record 959, whose third line now has 4 items.
    EXPECT_EQ(r.arquivos[8].situacao, folha::SituacaoArquivo::Recusado);
    EXPECT_TRUE(r.relatorio().join(u'\n').contains(u"SIM959 - AF202603.CPF, linha 3: A linha tem 4 itens"_s))
        << r.relatorio().join(u'\n').toStdString();
    // The report names both the new fault and the change itself.
    EXPECT_TRUE(r.relatorio().join(u'\n').contains(u"O arquivo mudou durante a importação"_s));
    EXPECT_EQ(r.erro, u"Nada foi gravado: o mês ficou como estava.");
    EXPECT_EQ(conteudo(), antes);

    // A file that only grew in between is refused the same way.
    const folha::ResultadoImportacao maior =
        folha::importa(conexao.banco(), {pasta(), u"2026"_s, u"03"_s, true}, [this](int feitos, int, const folha::ArquivoFolha&) {
            // This time the rewritten file is valid and only one line longer, yet nothing is
            // stored: the change alone is enough to refuse it.
            if (feitos == int(folha::registros().size()))
                arquivo("AF", {registro(u"959"_s), registro(u"959"_s), registro(u"959"_s)});
        });
    EXPECT_FALSE(maior.gravou);
    EXPECT_EQ(conteudo(), antes);
}

TEST_F(Importacao, SubstituiSoOMesEOMunicipioDoArquivo)
{
    // A February row of 057 and a March row of 058 sit beside the month being replaced.
    inst.executa(u"INSERT INTO SIM951 (TPDOCUMENT, CDTCMCE, DTREFEDOCU, NOMEAGENTE) VALUES ('951', '057', '202602', 'FEVEREIRO');\n"
                 u"INSERT INTO SIM951 (TPDOCUMENT, CDTCMCE, DTREFEDOCU, NOMEAGENTE) VALUES ('951', '058', '202603', 'OUTRO MUNICIPIO');\n"_s);
    mes(3);
    ASSERT_TRUE(importa().completa());
    // The second import replaces March of 057, so its three rows become two, not five.
    mes(2);
    ASSERT_TRUE(importa().completa());
    EXPECT_EQ(conta(u"SIM951"_s, u"057"_s, u"202603"_s), 2);
    EXPECT_EQ(conta(u"SIM951"_s, u"057"_s, u"202602"_s), 1);
    // The other month and the other municipality keep their single rows.
    EXPECT_EQ(conta(u"SIM951"_s, u"058"_s, u"202603"_s), 1);
    EXPECT_EQ(conta(u"SIM959"_s, u"057"_s, u"202603"_s), 2);
}

TEST_F(Importacao, SemSubstituirOMesJaImportadoFicaDeFora)
{
    // Only AP is present at first, so March of SIM951 gets one row.
    arquivo("AP", {registro(u"951"_s, {{u"NOMEAGENTE"_s, u"PRIMEIRA"_s}})});
    ASSERT_TRUE(importa(false).completa());
    mes(1, u"SEGUNDA"_s);
    // Without substituir, AP's month already exists and is left out, while the other eight files,
    // new to March, are stored. So gravou is true, but the import is not complete.
    const folha::ResultadoImportacao r = importa(false);
    EXPECT_FALSE(r.completa());
    EXPECT_TRUE(r.gravou);
    EXPECT_EQ(r.arquivos[0].situacao, folha::SituacaoArquivo::JaImportado);
    for (size_t i = 1; i < 9; ++i)
        EXPECT_EQ(r.arquivos[i].situacao, folha::SituacaoArquivo::Gravado) << i;
    // The first import's row is the only one left.
    EXPECT_EQ(inst.administrador().consulta(u"SELECT NOMEAGENTE FROM SIM951"_s).linha(0),
              std::vector<fb::Valor>{u"PRIMEIRA"_s});
}

TEST_F(Importacao, ArquivosAusentesFicamDeForaEPedidosRecusados)
{
    // Only FP (958) is written. The other eight files are absent, and the import still counts as
    // complete.
    arquivo("FP", {registro(u"958"_s)});
    folha::ResultadoImportacao r = importa();
    EXPECT_TRUE(r.completa());
    EXPECT_EQ(r.arquivos[0].situacao, folha::SituacaoArquivo::Ausente);
    EXPECT_EQ(r.arquivos[7].situacao, folha::SituacaoArquivo::Gravado);

    // Every file on disk is named 202603, so asking for April finds none.
    r = importa(true, u"04"_s);
    EXPECT_FALSE(r.completa());
    EXPECT_EQ(r.erro, u"Nenhum arquivo da folha de 202604 foi encontrado na pasta informada.");

    // An empty month is refused before any file is read, with focaMes set and no file results.
    r = importa(true, QString());
    EXPECT_EQ(r.recusa, folha::MesNaoEscolhido);
    EXPECT_TRUE(r.focaMes);
    EXPECT_TRUE(r.arquivos.empty());

    // This call passes no progress callback.
    r = folha::importa(conexao.banco(), {dir.filePath(u"NAO_EXISTE"_s), u"2026"_s, u"03"_s, true});
    EXPECT_EQ(r.recusa, folha::PastaInexistente);
}

namespace {
// rered-cli importar-folha on the installation `inst`: status, output and errors.
std::tuple<int, QString, QString> importarFolha(const InstalacaoTeste& inst, const QStringList& argumentos)
{
    QProcess p;
    // RERED_CLI is a macro that gives the command-line program's path; the installation folder is
    // passed as --pasta.
    p.start(QStringLiteral(RERED_CLI), QStringList{u"importar-folha"_s, u"--pasta"_s, inst.pasta()} + argumentos);
    p.waitForFinished(120000);
    // The output and the errors are decoded as UTF-8.
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

// The demo's payroll files as the command line imports them, and the damaged copy refused whole.
TEST(ImportacaoFolhaCli, DemoImportaEACopiaDanificadaNaoMudaNada)
{
    InstalacaoTeste inst;
    // Writes the demo's payroll files for 2026 into the installation folder, including the FOLHA
    // folder used below.
    demo::gravaFolha(inst.pasta(), 2026);
    // The test's administrator connection is closed before each command-line run.
    inst.fechaAdministrador();
    const auto roda = [&](const QStringList& argumentos) { return importarFolha(inst, argumentos); };
    const QString folha = inst.pasta() + u"FOLHA"_s;

    auto [status, out, err] = roda({u"--origem"_s, folha, u"--mes"_s, u"03"_s});
    EXPECT_EQ(status, 0) << err.toStdString();
    EXPECT_TRUE(out.contains(u"Agentes Públicos da Folha (959)"_s)) << out.toStdString();
    // AF202603.CPF holds the four agents counted below in SIM959.
    EXPECT_TRUE(out.contains(u"AF202603.CPF        4 Registros  [importado]"_s)) << out.toStdString();
    EXPECT_TRUE(out.contains(u"Fim da Importação do(s) Arquivo(s)!"_s));
    const fb::Resultado contagem = inst.administrador().consulta(
        u"SELECT (SELECT COUNT(*) FROM SIM951), (SELECT COUNT(*) FROM SIM956), (SELECT COUNT(*) FROM SIM959) "
        u"FROM RDB$DATABASE"_s);
    // COUNT comes back as 64-bit integers: 3 rows in SIM951, 2 in SIM956 and 4 in SIM959.
    EXPECT_EQ(contagem.linha(0), (std::vector<fb::Valor>{int64_t(3), int64_t(2), int64_t(4)}));
    inst.fechaAdministrador();

    // The damaged copy is imported with --substituir, and refused files give exit status 1.
    std::tie(status, out, err) = roda({u"--origem"_s, folha + u"/DANIFICADA"_s, u"--mes"_s, u"03"_s, u"--substituir"_s});
    EXPECT_EQ(status, 1);
    // Four files are blamed, each by line and reason.
    for (const QString& falta : {u"SIM951 - AP202603.CPF, linha 2: A linha tem 40 itens"_s,
                                 u"SIM956 - CR202603.CPF, linha 2: Item 11: texto depois das aspas de fechamento."_s,
                                 u"SIM957 - SR202603.CPF, linha 1: A linha tem 13 itens"_s,
                                 u"SIM958 - FP202603.CPF, linha 2: Mês de referência (DTREFEDOCU) \"202602\""_s})
        EXPECT_TRUE(err.contains(falta)) << falta.toStdString() << "\n" << err.toStdString();
    // The counts from the first import are unchanged, so nothing was replaced.
    EXPECT_EQ(inst.administrador()
                  .consulta(u"SELECT (SELECT COUNT(*) FROM SIM951), (SELECT COUNT(*) FROM SIM959) FROM RDB$DATABASE"_s)
                  .linha(0),
              (std::vector<fb::Valor>{int64_t(3), int64_t(4)}));
    inst.fechaAdministrador();

    // Without --mes, the run exits with status 2 and the MesNaoEscolhido text.
    std::tie(status, out, err) = roda({u"--origem"_s, folha});
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(err.contains(folha::MesNaoEscolhido));
    std::tie(status, out, err) = roda({u"--origem"_s, folha + u"/NADA"_s, u"--mes"_s, u"03"_s});
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(err.contains(folha::PastaInexistente));
    // a month is two digits, 01 to 12, and nothing else; refused before the database opens
    for (const QString& mes : {u"13"_s, u"+1"_s, u"3"_s, u" 03"_s, u"003"_s, u"0x3"_s}) {
        // Each of "13", "+1", "3", " 03", "003" and "0x3" is refused with status 2 and a message
        // quoting the value.
        std::tie(status, out, err) = roda({u"--origem"_s, folha, u"--mes"_s, mes});
        EXPECT_EQ(status, 2) << mes.toStdString();
        EXPECT_TRUE(err.contains(u"Valor inválido para --mes: "_s + mes)) << err.toStdString();
    }
}

// A database cut short (a copy that did not finish, a full disk): the files are fine and none is
// blamed; the database is, and nothing is stored.
TEST(ImportacaoFolhaCli, BancoTruncadoEhApontadoNoLugarDosArquivos)
{
    InstalacaoTeste inst;
    demo::gravaFolha(inst.pasta(), 2026);
    inst.fechaAdministrador();
    // The database is opened once here, so the program's tables exist before the file size is
    // taken.
    Conexao(inst.host()).banco(); // the program's own tables, made at the first opening
    // An earlier import of the month fills the last pages of the file; the file loses them.
    const qint64 antes = QFileInfo(inst.arquivos().banco).size();
    // Three thousand SIM951 rows grow the file beyond the size read just before.
    inst.executa(u"SET TERM ^ ;\nEXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 3000) DO BEGIN "
                 u"INSERT INTO SIM951 (TPDOCUMENT, CDTCMCE, DTREFEDOCU, NOMEAGENTE) VALUES ('951', '057', '202603', "
                 u"'AGENTE ' || :I); I = I + 1; END END^\nSET TERM ; ^\n"_s);
    // The page size, in bytes, is read from the monitoring table.
    const qint64 pagina = inst.administrador().consulta(u"SELECT MON$PAGE_SIZE FROM MON$DATABASE"_s).valor(0, 0).inteiro();
    inst.fechaAdministrador();
    const qint64 depois = QFileInfo(inst.arquivos().banco).size();
    // The file must have grown by more than eight pages, so the cut below removes pages the
    // database is actually using.
    ASSERT_GT(depois - antes, 8 * pagina);
    // The file is cut to the old size rounded down to whole pages. With antes at 1 050 000 and
    // pages of 8192 bytes, 1 050 000 / 8192 = 128, so the file keeps 1 048 576 bytes.
    ASSERT_TRUE(QFile::resize(inst.arquivos().banco, antes / pagina * pagina));

    const auto [status, out, err] = importarFolha(inst, {u"--origem"_s, inst.pasta() + u"FOLHA"_s, u"--mes"_s, u"03"_s, u"--substituir"_s});
    // The exit status is 2, as for a refused request, and not 1 as for refused files.
    EXPECT_EQ(status, 2) << err.toStdString();
    EXPECT_TRUE(err.contains(u"O banco de dados falhou durante a gravação; nada foi gravado e o mês ficou como estava.\n"
                             u"Motivo: Falha ao ler o arquivo do banco de dados: ele pode estar danificado ou incompleto"_s))
        << err.toStdString();
    // No file name appears in the errors and no file is marked refused: the fault is put on the
    // database.
    EXPECT_FALSE(err.contains(u".CPF"_s)) << err.toStdString();
    EXPECT_FALSE(out.contains(u"[recusado]"_s)) << out.toStdString();
}
