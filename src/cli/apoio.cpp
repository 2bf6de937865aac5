// What the subcommands share: the program folder, the connection, the messages.

#include "comando.h"

#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "app/traducaoerros.h"
#include "plataforma/sinais.h"

#include <QCoreApplication>

#include <cstdio>

namespace cli {

// The option's name "pasta" and its value name DIR are what the help shows; pastaPrograma and
// Demo::executa read the value back by that same name, so a rename has to change all three places.
QCommandLineOption opcaoPasta()
{
    return QCommandLineOption(QStringLiteral("pasta"),
                              QStringLiteral("Pasta do programa, onde fica o Torv.ini (padrão: a da variável "
                                             "RERED_PASTA, senão a pasta do executável)."),
                              QStringLiteral("DIR"));
}

// Precedence is --pasta, then RERED_PASTA, then the executable's folder. An empty RERED_PASTA
// counts as unset, so `RERED_PASTA= rered-cli info` still uses the executable's folder.
QString pastaPrograma(const QCommandLineParser& linha)
{
    if (linha.isSet(QStringLiteral("pasta")))
        return linha.value(QStringLiteral("pasta"));
    const QString ambiente = qEnvironmentVariable("RERED_PASTA");
    return ambiente.isEmpty() ? QCoreApplication::applicationDirPath() : ambiente;
}

QCommandLineOption opcaoTempoLimite()
{
    // %1 is filled from ParametrosPrograma::TempoLimitePadrao, so the help always shows the
    // default the settings fall back to.
    return QCommandLineOption(
        QStringLiteral("tempo-limite"),
        QStringLiteral("Segundos que o servidor do banco de dados pode ficar sem responder: passado esse tempo sem "
                       "resposta a uma leitura, o programa pergunta ao servidor se ele está no ar e, se não houver "
                       "resposta, dá a conexão como perdida. 0: espera sem limite. Padrão: a chave TEMPO_LIMITE da "
                       "seção RERED do TCMCEPARAM.ini, senão %1.")
            .arg(ParametrosPrograma::TempoLimitePadrao),
        QStringLiteral("SEG"));
}

int comConexao(const QCommandLineParser& linha, const std::function<int(Conexao&)>& trabalho,
               plataforma::PedidosDoSistema* pedidos)
{
    try {
        // Building the connection resolves the program folder first; failures there surface as the
        // exceptions caught below, and each one ends in exit status 2.
        Conexao conexao{ConfiguracaoHost(Ambiente::comPasta(pastaPrograma(linha)))};
        // optionNames() lists only the options actually seen on the line. Unlike isSet, it does
        // not warn for commands that never declared --tempo-limite, so every command can share
        // this function.
        if (linha.optionNames().contains(QStringLiteral("tempo-limite"))) {
            bool ok = false;
            const int segundos = linha.value(QStringLiteral("tempo-limite")).toInt(&ok);
            // "abc" fails toInt and "-5" is negative; both are refused before the database is
            // touched. "0" is accepted and means no limit.
            if (!ok || segundos < 0) {
                erro(QStringLiteral("Valor inválido para --tempo-limite: %1 (segundos, 0 para esperar sem limite)")
                         .arg(linha.value(QStringLiteral("tempo-limite"))));
                return 2;
            }
            conexao.defineTempoLimite(segundos);
        }
        // The opening is wrapped in a lambda so that it can run either directly or inside
        // retomaApos, which holds the system's requests only for the length of the open.
        const auto abre = [&] { conexao.banco(); };
        if (pedidos)
            pedidos->retomaApos(abre);
        else
            abre();
        // Whatever status `trabalho` returns is passed through unchanged. An exception thrown from
        // inside it is caught below just like an opening failure, and gives 2.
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
    // Database errors take their own overload of classifica; any other exception goes through the
    // generic one.
    const auto* banco = dynamic_cast<const fb::Erro*>(&e);
    const traducao::ErroAplicacao a = banco ? traducao::classifica(*banco) : traducao::classifica(e);
    const auto caixas = traducao::AppException(a, false);
    // Each box becomes one stderr entry, "title: text". Any \r in the text is turned into \n, so
    // "a\rb" prints as two lines.
    for (const traducao::Caixa& c : caixas)
        erro(c.titulo + QStringLiteral(": ") + QString(c.texto).replace(u'\r', u'\n'));
    // If the translation yields no boxes, the classification's own message is printed so that the
    // error is never silent.
    if (caixas.empty())
        erro(a.mensagem);
}

void erro(const QString& texto)
{
    // Both writers flush after every line. Output therefore appears in call order even when stdout
    // or stderr is a pipe, and the progress line can be erased before the report is printed.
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
