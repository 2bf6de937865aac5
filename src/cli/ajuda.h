#pragma once
// The help of rered-cli, written once as a document: --help prints it as text and the build turns
// it into the manual page, so a new command appears in both by declaring its texts.

#include "comando.h"

namespace ajuda {

// A term and its explanation: an option (with the name of its value), an exit status, an
// example's command line.
struct Verbete {
    QString termo;
    QString valor;
    QString texto;
};

struct Secao {
    QString titulo; // empty for the description that opens a document
    QStringList paragrafos;
    QList<Verbete> verbetes;
};

struct Documento {
    QString uso; // "rered-cli gerar [opções]"
    QList<Secao> secoes;
};

inline const QString Programa = QStringLiteral("rered-cli");
// The title of the program's section that lists the commands (the manual page puts each
// command's whole help there).
inline const QString SecaoComandos = QStringLiteral("Comandos");

// The options every command takes besides its own.
QCommandLineOption opcaoAjuda();
// Every option a command's line accepts, in the order its help lists them.
QList<QCommandLineOption> opcoesDe(const Comando& c);
// The parser of a command's line, with those options.
void preparaLinha(QCommandLineParser& linha, const Comando& c);

// The option as the help names it: "-h, --help".
QString nomesDaOpcao(const QCommandLineOption& o);
// An example as typed at a shell, each word quoted where the shell would split or expand it.
QString linhaDoExemplo(const QString& inicio, const Exemplo& e);

// The program's examples: a command's name, then its words.
QList<Exemplo> exemplosDoPrograma();

Documento doPrograma(const std::vector<std::unique_ptr<Comando>>& lista);
Documento doComando(const Comando& c);

// As --help prints it, lines of at most 79 characters.
QString comoTexto(const Documento& d);

// The manual page (man(7) markup) of the program and every command.
QString paginaManual(const std::vector<std::unique_ptr<Comando>>& lista, const QString& versao);

} // namespace ajuda
