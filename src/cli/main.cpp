// rered-cli: the program without windows. "rered-cli <comando> [opções]".

#include "ajuda.h"
#include "comando.h"

#include "app/motorembutido.h"
#include "app/traducaoqt.h"
#include "plataforma/terminal.h"

#include <QGuiApplication>

int main(int argc, char** argv)
{
    // Runs first, before the environment is adjusted and the application object exists.
    motor::prepara();
    // Printing the reports needs fonts, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    plataforma::preparaTerminal();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(ajuda::Programa);
    QCoreApplication::setApplicationVersion(QStringLiteral(RERED_VERSAO));
    instalaTraducaoQt(); // Qt's messages about a malformed option, in Portuguese

    const auto lista = comandos();
    const QStringList argumentos = app.arguments();
    // Only the first argument is examined here. With no command, or a help flag in its place, the
    // program help is shown with status 0.
    if (argumentos.size() < 2 || argumentos[1] == u"--help" || argumentos[1] == u"-h") {
        cli::saida(ajuda::comoTexto(ajuda::doPrograma(lista)).trimmed());
        return 0;
    }
    if (argumentos[1] == u"--version") {
        cli::saida(ajuda::Programa + u' ' + QCoreApplication::applicationVersion());
        return 0;
    }

    // Commands are matched by exact name, and the first match handles the call.
    for (const auto& c : lista) {
        if (c->nome() != argumentos[1])
            continue;
        QCommandLineParser linha;
        ajuda::preparaLinha(linha, *c);
        // Only the command name is removed, so the program name stays first, where the parser
        // expects it.
        QStringList semComando = argumentos;
        semComando.removeAt(1);
        // A malformed option gives status 2 and points to the command's own help.
        if (!linha.parse(semComando)) {
            cli::erro(linha.errorText() + QStringLiteral("\n\"rered-cli %1 --help\" mostra as opções.").arg(c->nome()));
            return 2;
        }
        // Checked before positional arguments, so --help wins even with stray words present.
        if (linha.isSet(QStringLiteral("help"))) {
            cli::saida(ajuda::comoTexto(ajuda::doComando(*c)).trimmed());
            return 0;
        }
        // No command takes positional arguments; the first stray one is reported.
        if (!linha.positionalArguments().isEmpty()) {
            cli::erro(QStringLiteral("Argumento não reconhecido: ") + linha.positionalArguments().first());
            return 2;
        }
        return c->executa(linha);
    }
    // An unknown command prints the error and the program help, and exits with 2.
    cli::erro(QStringLiteral("Comando desconhecido: ") + argumentos[1]);
    cli::erro(ajuda::comoTexto(ajuda::doPrograma(lista)).trimmed());
    return 2;
}
