// rered-cli: the program without windows. "rered-cli <comando> [opções]".

#include "comando.h"

#include "app/conexao.h"
#include "app/motorembutido.h"
#include "app/traducaoerros.h"
#include "plataforma/terminal.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

#include <cstdio>

namespace cli {

QCommandLineOption opcaoPasta()
{
    return QCommandLineOption(QStringLiteral("pasta"),
                              QStringLiteral("Pasta do programa (onde fica o Torv.ini)."), QStringLiteral("DIR"));
}

QString pastaPrograma(const QCommandLineParser& linha)
{
    if (linha.isSet(QStringLiteral("pasta")))
        return linha.value(QStringLiteral("pasta"));
    const QString ambiente = qEnvironmentVariable("RERED_PASTA");
    return ambiente.isEmpty() ? QCoreApplication::applicationDirPath() : ambiente;
}

int comConexao(const QCommandLineParser& linha, const std::function<int(Conexao&)>& trabalho)
{
    try {
        Conexao conexao{ConfiguracaoHost(Ambiente::comPasta(pastaPrograma(linha)))};
        conexao.banco();
        return trabalho(conexao);
    } catch (const BancoNaoEncontrado& e) {
        erro(e.texto());
    } catch (const ErroPasta& e) {
        erro(e.mensagem);
    } catch (const std::exception& e) {
        relataErro(e);
    }
    return 2;
}

void relataErro(const std::exception& e)
{
    const auto* banco = dynamic_cast<const fb::Erro*>(&e);
    const traducao::ErroAplicacao a = banco ? traducao::classifica(*banco) : traducao::classifica(e);
    const auto caixas = traducao::AppException(a, false);
    for (const traducao::Caixa& c : caixas)
        erro(c.titulo + QStringLiteral(": ") + QString(c.texto).replace(u'\r', u'\n'));
    if (caixas.empty())
        erro(a.mensagem);
}

void erro(const QString& texto)
{
    std::fputs(texto.toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

void saida(const QString& texto)
{
    std::fputs(texto.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}
} // namespace cli

namespace {
int ajuda(const std::vector<std::unique_ptr<Comando>>& lista)
{
    QString t = QStringLiteral("Uso: rered-cli <comando> [opções]\n\nComandos:\n");
    for (const auto& c : lista)
        t += QStringLiteral("  %1  %2\n").arg(c->nome(), -8).arg(c->descricao());
    t += QStringLiteral("\n\"rered-cli <comando> --help\" mostra as opções de cada comando.");
    cli::saida(t);
    return 0;
}
} // namespace

int main(int argc, char** argv)
{
    motor::prepara();
    // Printing the reports needs fonts, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    plataforma::preparaTerminal();
    QGuiApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("rered-cli"));
    QCoreApplication::setApplicationVersion(QStringLiteral(RERED_VERSAO));

    const auto lista = comandos();
    const QStringList argumentos = app.arguments();
    if (argumentos.size() < 2 || argumentos[1] == u"--help" || argumentos[1] == u"-h")
        return ajuda(lista);

    for (const auto& c : lista) {
        if (c->nome() != argumentos[1])
            continue;
        QCommandLineParser linha;
        linha.setApplicationDescription(c->descricao());
        linha.addHelpOption();
        linha.addOption(cli::opcaoPasta());
        linha.addOptions(c->opcoes());
        QStringList semComando = argumentos;
        semComando.removeAt(1);
        if (!linha.parse(semComando)) {
            cli::erro(linha.errorText());
            return 2;
        }
        if (linha.isSet(QStringLiteral("help"))) {
            cli::saida(linha.helpText());
            return 0;
        }
        if (!linha.positionalArguments().isEmpty()) {
            cli::erro(QStringLiteral("Argumento não reconhecido: ") + linha.positionalArguments().first());
            return 2;
        }
        return c->executa(linha);
    }
    cli::erro(QStringLiteral("Comando desconhecido: ") + argumentos[1]);
    ajuda(lista);
    return 2;
}
