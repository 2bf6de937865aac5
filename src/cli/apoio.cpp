// What the subcommands share: the program folder, the connection, the messages.

#include "comando.h"

#include "app/conexao.h"
#include "app/traducaoerros.h"

#include <QCoreApplication>

#include <cstdio>

namespace cli {

QCommandLineOption opcaoPasta()
{
    return QCommandLineOption(QStringLiteral("pasta"),
                              QStringLiteral("Pasta do programa, onde fica o Torv.ini (padrão: a da variável "
                                             "RERED_PASTA, senão a pasta do executável)."),
                              QStringLiteral("DIR"));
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
