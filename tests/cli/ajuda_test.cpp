// The help of every command of rered-cli: complete, in Portuguese, with examples that the command's
// own parser accepts, and the manual page built from it.

#include "cli/ajuda.h"

#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// The words of an example through the command's own parser, as main() reads them.
QString leExemplo(const Comando& c, const Exemplo& e)
{
    // Builds a fresh parser set up for the command, just as main() does, and reports why it
    // refused the example; an empty QString means the example was accepted, which is what the
    // tests compare against.
    QCommandLineParser linha;
    ajuda::preparaLinha(linha, c);
    // QCommandLineParser::parse takes the first element as the program name, so the name goes in
    // front; without it the example's first option would be skipped.
    if (!linha.parse(QStringList{ajuda::Programa} + e.argumentos))
        return linha.errorText();
    // parse accepts leftover bare words, so a word that no option took counts here as a refusal,
    // with the words named.
    if (!linha.positionalArguments().isEmpty())
        return QStringLiteral("argumento solto: ") + linha.positionalArguments().join(u' ');
    return {};
}

std::string texto(const QString& s)
{
    return s.toStdString();
}

} // namespace

// For each command it checks the description, that every option is described and visible, the
// documented statuses, and that each example parses, is explained and appears in the command's
// help text.
TEST(AjudaCli, CadaComandoTemAjudaCompletaComExemplosQueOProprioComandoAceita)
{
    const auto lista = comandos();
    ASSERT_FALSE(lista.empty());
    for (const auto& c : lista) {
        SCOPED_TRACE(texto(c->nome()));
        EXPECT_FALSE(c->descricao().trimmed().isEmpty());
        for (const QCommandLineOption& o : ajuda::opcoesDe(*c)) {
            // A description counts as complete only if, trimmed, it ends with a period; the
            // option's names point to the culprit.
            EXPECT_TRUE(o.description().trimmed().endsWith(u'.')) << texto(ajuda::nomesDaOpcao(o)) << " sem descrição";
            EXPECT_FALSE(o.flags().testFlag(QCommandLineOption::HiddenFromHelp));
        }
        QList<int> status;
        for (const StatusSaida& s : c->statusSaida()) {
            EXPECT_FALSE(s.quando.trimmed().isEmpty()) << s.status;
            status << s.status;
        }
        // The statuses must document both 0 and 2, whatever others the command adds.
        EXPECT_TRUE(status.contains(0) && status.contains(2)) << "o sucesso e a recusa";

        const QList<Exemplo> exemplos = c->exemplos();
        EXPECT_FALSE(exemplos.isEmpty());
        const QString ajuda = ajuda::comoTexto(ajuda::doComando(*c));
        for (const Exemplo& e : exemplos) {
            EXPECT_EQ(leExemplo(*c, e), QString()) << texto(e.argumentos.join(u' '));
            EXPECT_FALSE(e.explicacao.trimmed().isEmpty());
            // Only the example's first word is looked for, since a long example may be broken over
            // lines in the help.
            EXPECT_TRUE(ajuda.contains(e.argumentos.front())) << texto(ajuda);
        }
        // The two leading spaces match an option at the start of its indented help entry, not a
        // mention inside some description.
        for (const QCommandLineOption& o : ajuda::opcoesDe(*c))
            EXPECT_TRUE(ajuda.contains(QStringLiteral("  ") + ajuda::nomesDaOpcao(o))) << texto(ajuda::nomesDaOpcao(o));
    }
}

// Program-level examples begin with the command's name, which picks the command; the words after
// it go through that command's own parser.
TEST(AjudaCli, ExemplosDoProgramaSaoComandosValidos)
{
    const auto lista = comandos();
    for (const Exemplo& e : ajuda::exemplosDoPrograma()) {
        // Checked before front() is read, so an empty example fails instead of reading past the
        // list.
        ASSERT_FALSE(e.argumentos.isEmpty());
        const auto c = std::find_if(lista.begin(), lista.end(), [&](const auto& c) { return c->nome() == e.argumentos.front(); });
        ASSERT_NE(c, lista.end()) << texto(e.argumentos.front());
        // mid(1) drops the command name, so "gerar --saida x" is parsed as "--saida x" by the
        // parser of gerar.
        EXPECT_EQ(leExemplo(**c, {e.argumentos.mid(1), e.explicacao}), QString()) << texto(e.argumentos.join(u' '));
    }
}

// What --help prints fits a terminal of 80 columns, and an example broken over lines is still,
// its continuations joined, the command it shows.
TEST(AjudaCli, TextoCabeEmOitentaColunasEExemplosQuebradosContinuamOsMesmos)
{
    const auto lista = comandos();
    // 79 rather than 80 leaves the last column free, so no line wraps.
    for (const QString& linha : ajuda::comoTexto(ajuda::doPrograma(lista)).split(u'\n'))
        EXPECT_LE(linha.size(), 79) << texto(linha);
    for (const auto& c : lista) {
        const QStringList linhas = ajuda::comoTexto(ajuda::doComando(*c)).split(u'\n');
        QStringList mostrados;
        for (qsizetype i = 0; i < linhas.size(); ++i) {
            EXPECT_LE(linhas[i].size(), 79) << texto(linhas[i]);
            // Only lines indented by two spaces and starting with the program name are taken for
            // shown examples.
            if (!linhas[i].startsWith(QStringLiteral("  rered-cli ")))
                continue;
            QString comando = linhas[i].trimmed();
            // A line ending in " \\" continues on the next: chopped(2) drops the space and
            // backslash. For instance, "  rered-cli gerar --saida x \\" and "      --grupos CTR"
            // join into "rered-cli gerar --saida x --grupos CTR". The bound stops at the last
            // line.
            while (comando.endsWith(QStringLiteral(" \\")) && i + 1 < linhas.size())
                comando = comando.chopped(2) + u' ' + linhas[++i].trimmed();
            mostrados << comando;
        }
        QStringList esperados;
        for (const Exemplo& e : c->exemplos())
            esperados << ajuda::linhaDoExemplo(QStringLiteral("rered-cli ") + c->nome(), e);
        // The lists must match in order and in number, so an example missing from the help also
        // fails.
        EXPECT_EQ(mostrados, esperados) << texto(c->nome());
    }
}

// Words with a space or a quote go inside single quotes; an inner quote becomes '\'' (close,
// escaped quote, reopen). BAS,BAL needs neither and stays bare.
TEST(AjudaCli, ExemploComEspacoOuAspasSaiEntreAspasParaOShell)
{
    EXPECT_EQ(ajuda::linhaDoExemplo(QStringLiteral("rered-cli gerar"),
                                    {{QStringLiteral("--saida"), QStringLiteral("/srv/Meus Arquivos"), QStringLiteral("--pdf-erros"),
                                      QStringLiteral("d'água.pdf"), QStringLiteral("--grupos"), QStringLiteral("BAS,BAL")},
                                     {}}),
              QStringLiteral("rered-cli gerar --saida '/srv/Meus Arquivos' --pdf-erros 'd'\\''água.pdf' --grupos BAS,BAL"));
}

// The manual page: every command and option, only ASCII (a letter outside it by its code point),
// and no line that the formatter would take for an unknown request.
TEST(AjudaCli, PaginaDoManualTemTodosOsComandosEOpcoesEmMarcacaoValida)
{
    const auto lista = comandos();
    // The version given is expected in the .TH header line.
    const QString pagina = ajuda::paginaManual(lista, QStringLiteral("9.8.7"));
    EXPECT_TRUE(pagina.startsWith(QStringLiteral(".TH RERED\\-CLI 1 \"\" \"rered 9.8.7\"")));
    // Hyphens in names appear escaped as \- in the page, so the expected text is escaped the same
    // way.
    const auto marcado = [](QString s) { return s.replace(u'-', QStringLiteral("\\-")); };
    for (const auto& c : lista) {
        EXPECT_TRUE(pagina.contains(QStringLiteral(".SS \"rered\\-cli ") + marcado(c->nome()) + u' ')) << texto(c->nome());
        for (const QCommandLineOption& o : c->opcoes())
            EXPECT_TRUE(pagina.contains(QStringLiteral("\\fB") + marcado(ajuda::nomesDaOpcao(o)) + QStringLiteral("\\fR")))
                << texto(c->nome()) << ' ' << texto(ajuda::nomesDaOpcao(o));
    }
    // Ç and Ã of the heading appear as \[u00C7] and \[u00C3], keeping the page in ASCII.
    EXPECT_TRUE(pagina.contains(QStringLiteral("DESCRI\\[u00C7]\\[u00C3]O")));
    // The requests the page may use; any line starting with '.' or '\'' must be one of them.
    const QRegularExpression requisicao(QStringLiteral("^\\.(TH|SH|SS|PP|TP|B|I|br|nh|ad)( |$)"));
    for (const QString& linha : pagina.split(u'\n', Qt::SkipEmptyParts)) {
        // Only printable ASCII, 0x20 to 0x7E, is allowed on any non-empty line.
        EXPECT_TRUE(std::all_of(linha.begin(), linha.end(), [](QChar ch) { return ch.unicode() >= 0x20 && ch.unicode() < 0x7F; }))
            << texto(linha);
        if (linha.startsWith(u'.') || linha.startsWith(u'\'')) {
            EXPECT_TRUE(requisicao.match(linha).hasMatch()) << texto(linha);
        }
    }
}

// As a user runs them: the help in Portuguese, Qt's messages about a malformed option too, and the
// project's version in both programs.
TEST(AjudaCli, ProgramasRespondemAjudaEVersaoEmPortugues)
{
    // Runs the program, waits up to 60 seconds, fills erro with standard error when asked, and
    // returns the exit status with standard output.
    const auto roda = [](const QString& programa, const QStringList& argumentos, QString* erro = nullptr) {
        QProcess p;
        p.start(programa, argumentos);
        EXPECT_TRUE(p.waitForFinished(60000));
        if (erro)
            *erro = QString::fromUtf8(p.readAllStandardError());
        return std::pair{p.exitCode(), QString::fromUtf8(p.readAllStandardOutput())};
    };
    const QString cli = QStringLiteral(RERED_CLI);
    for (const QStringList& argumentos : {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("gerar"), QStringLiteral("--help")},
                                          QStringList{QStringLiteral("importar-folha"), QStringLiteral("-h")}}) {
        const auto [status, saida] = roda(cli, argumentos);
        EXPECT_EQ(status, 0) << texto(argumentos.join(u' '));
        EXPECT_TRUE(saida.startsWith(QStringLiteral("Uso: rered-cli "))) << texto(saida);
        EXPECT_TRUE(saida.contains(QStringLiteral("Exemplo"))) << texto(saida);
        // Words of Qt's built-in English help must not show in any of them.
        for (const char* ingles : {"Usage", "Options:", "Displays", "Arguments:"})
            EXPECT_FALSE(saida.contains(QLatin1String(ingles))) << ingles;
    }
    QString erro;
    // --pasta with no value must end with status 2 and both lines of the message.
    auto [status, saida] = roda(cli, {QStringLiteral("info"), QStringLiteral("--pasta")}, &erro);
    EXPECT_EQ(status, 2);
    EXPECT_TRUE(erro.contains(QStringLiteral("Faltando valor após '--pasta'."))) << texto(erro);
    EXPECT_TRUE(erro.contains(QStringLiteral("\"rered-cli info --help\" mostra as opções."))) << texto(erro);

    // --version prints the name and RERED_VERSAO followed by a newline, and nothing else.
    EXPECT_EQ(roda(cli, {QStringLiteral("--version")}), std::pair(0, QStringLiteral("rered-cli " RERED_VERSAO "\n")));
    // the desktop program answers without a display or a database
    EXPECT_EQ(roda(QStringLiteral(RERED_DESKTOP), {QStringLiteral("--version")}), std::pair(0, QStringLiteral("rered " RERED_VERSAO "\n")));
    // std::tie reuses the names bound earlier, since a structured binding cannot be declared
    // twice.
    std::tie(status, saida) = roda(QStringLiteral(RERED_DESKTOP), {QStringLiteral("--help")});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(saida.startsWith(QStringLiteral("Uso: rered "))) << texto(saida);
}
