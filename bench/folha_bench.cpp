// The payroll import of a large month: the nine files of March with `linhas` lines in all, most of
// them 959 (each agent's paid items, as a city's payroll has them), imported into an empty
// installation and then again over the month, replacing it. Prints, for each run, the time to read
// and check the files, the time to store them, lines per second, and the peak memory.
//
//   rered_bench_folha [linhas (200000)] [vezes (3)]
//
// Build it in Release.

#include "app/conexao.h"
#include "app/motorembutido.h"
#include "app/win1252.h"
#include "demo/instalacao.h"
#include "payroll/importacaofolha.h"
#include "plataforma/memoria.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <ctime>
#include <cstdio>
#include <map>

namespace {

const QString Ano = QStringLiteral("2026");
const QString Mes = QStringLiteral("03");

// One record of `r` for agent `n`: the checked items as the import wants them, every other item a
// quoted text as long as a real one (its column's name and the agent's number).
QString linha(const folha::Registro& r, int n)
{
    QStringList itens;
    for (const folha::Campo& c : r.campos) {
        if (c.coluna == u"TPDOCUMENT")
            itens << u'"' + r.codigo + u'"';
        else if (c.coluna == u"CDTCMCE")
            itens << QStringLiteral("\"057\"");
        else if (c.coluna == u"DTREFEDOCU")
            itens << Ano + Mes;
        else
            itens << QStringLiteral("\"%1 %2\"").arg(c.coluna).arg(n);
    }
    return itens.join(u',');
}

// How many lines each file gets: per 20 lines, one agent (951) and the rest of them items paid
// (959), with a few lines for the other records.
std::map<QString, int> distribuicao(int linhas)
{
    const int agentes = std::max(1, linhas / 20);
    std::map<QString, int> d = {{QStringLiteral("951"), agentes},          {QStringLiteral("952"), agentes / 100},
                                {QStringLiteral("953"), agentes / 100},    {QStringLiteral("954"), 200},
                                {QStringLiteral("955"), 10},               {QStringLiteral("956"), agentes / 10},
                                {QStringLiteral("957"), agentes / 100},    {QStringLiteral("958"), 20}};
    int resto = linhas;
    for (const auto& [codigo, n] : d)
        resto -= n;
    d[QStringLiteral("959")] = std::max(0, resto);
    return d;
}

int gravaArquivos(const QString& pasta, int linhas)
{
    int total = 0;
    for (const auto& [codigo, n] : distribuicao(linhas)) {
        const folha::Registro& r = *folha::registro(codigo);
        QFile f(pasta + r.nomeArquivo(Ano, Mes));
        if (!f.open(QIODevice::WriteOnly))
            return -1;
        QByteArray bloco;
        for (int i = 0; i < n; ++i) {
            bloco += win1252::codifica(linha(r, i)) + "\r\n";
            if (bloco.size() > (1 << 20)) {
                f.write(bloco);
                bloco.clear();
            }
        }
        f.write(bloco);
        total += n;
    }
    return total;
}

} // namespace

int main(int argc, char** argv)
{
    motor::prepara();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int linhas = args.size() > 1 ? args[1].toInt() : 200000;
    const int vezes = args.size() > 2 ? std::max(1, args[2].toInt()) : 3;

    QTemporaryDir dir;
    instalacao::cria(dir.path(), Ano);
    const QString origem = dir.path() + QStringLiteral("/FOLHA/");
    QDir().mkpath(origem);
    const int total = gravaArquivos(origem, linhas);
    if (total < 0) {
        std::fprintf(stderr, "não foi possível gravar os arquivos em %s\n", qPrintable(origem));
        return 1;
    }
    Conexao conexao(ConfiguracaoHost(Ambiente::comPasta(dir.path())));
    conexao.banco();

    std::printf("importação da folha: %d linhas em 9 arquivos\n", total);
    double melhor = -1;
    for (int i = 0; i < vezes; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        const std::clock_t cpu = std::clock();
        double leitura = 0;
        const folha::ResultadoImportacao r =
            folha::importa(conexao.banco(), {origem, Ano, Mes, true}, [&](int feitos, int, const folha::ArquivoFolha&) {
                if (feitos == int(folha::registros().size()))
                    leitura = relogio.nsecsElapsed() / 1e9;
            });
        const double segundos = relogio.nsecsElapsed() / 1e9;
        const double segundosCpu = double(std::clock() - cpu) / CLOCKS_PER_SEC;
        if (!r.completa()) {
            std::fprintf(stderr, "a importação falhou:\n%s\n", qPrintable(r.relatorio().join(u'\n')));
            return 1;
        }
        std::printf("  %s: %.2f s (leitura e conferência %.2f s, gravação %.2f s), %.0f linhas/s; %.2f s de CPU\n",
                    i == 0 ? "mês novo       " : "mês substituído", segundos, leitura, segundos - leitura,
                    total / segundos, segundosCpu);
        std::fflush(stdout);
        if (melhor < 0 || segundos < melhor)
            melhor = segundos;
    }
    std::printf("melhor de %d: %.2f s, %.0f linhas/s; memória máx. %lld MB\n", vezes, melhor, total / melhor,
                std::max<qint64>(0, plataforma::picoDeMemoria()) / (1024 * 1024));
    return 0;
}
