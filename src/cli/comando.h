#pragma once
// A subcommand of rered-cli: it declares its options as data and runs on the parsed line.

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QList>
#include <QStringList>
#include <QString>
#include <functional>
#include <stdexcept>
#include <memory>
#include <vector>

// A use of a command in its help: the words after "rered-cli" and what they do.
struct Exemplo {
    QStringList argumentos;
    QString explicacao;
};

// An exit status of a command and when it ends with it.
struct StatusSaida {
    int status;
    QString quando;
};

class Comando {
public:
    virtual ~Comando() = default;
    virtual QString nome() const = 0;
    // One line: the list of commands shows it, the help starts with it.
    virtual QString descricao() const = 0;
    // What else the help says (paragraphs separated by a blank line), or nothing.
    virtual QString detalhes() const { return {}; }
    // Its own options; every command also takes --help, and --pasta when it opens the database.
    virtual QList<QCommandLineOption> opcoes() const { return {}; }
    // Whether it opens the year's database of a program folder (--pasta).
    virtual bool usaPasta() const { return true; }
    // Exit status: 0 done, 1 done with logged problems, 2 refused or failed; each command says
    // which it uses and when.
    virtual QList<StatusSaida> statusSaida() const = 0;
    virtual QList<Exemplo> exemplos() const = 0;
    virtual int executa(const QCommandLineParser& linha) = 0;
};

class Conexao;
namespace plataforma {
class PedidosDoSistema;
}

// Every subcommand, in the order the help lists them.
std::vector<std::unique_ptr<Comando>> comandos();

// Shared by the subcommands.
namespace cli {
// The program folder: --pasta, else RERED_PASTA, else the executable's folder.
QString pastaPrograma(const QCommandLineParser& linha);
QCommandLineOption opcaoPasta();
// --tempo-limite: the seconds the database server may stay silent, for the commands that open the
// database (in place of the settings' TEMPO_LIMITE).
QCommandLineOption opcaoTempoLimite();
// Opens the year's database of the program folder and runs `trabalho` on it. A database that cannot
// be opened, a host folder that cannot be made and any database error are reported on stderr
// (translated as the desktop would show them) and give exit status 2. With `pedidos`, the system's
// requests are held while the database opens (the database client would take them for itself) and
// are theirs again before `trabalho` runs.
int comConexao(const QCommandLineParser& linha, const std::function<int(Conexao&)>& trabalho,
               plataforma::PedidosDoSistema* pedidos = nullptr);
// Prints the translated boxes of an error.
void relataErro(const std::exception& erro);
// Writes a message line to stderr (UTF-8).
void erro(const QString& texto);
void saida(const QString& texto);
} // namespace cli
