// A whole delivery on scaled demo installations: for each scale and reference, the trial balances
// 307 and 308 with their per-row query form and with ours, a whole run with every group and the
// delivery's own checks at its end (their share of the run apart), lines written per second and
// the peak memory of the run. The delivery of the month before is in the output folder, so the run
// also checks that it continues it. Prints a Markdown table.
//
//   rered_bench_entrega [escalas (5,25,100)] [referências (03,12)] [forma por linha até a escala (25)]
//                       [vezes (3); 0 only builds the demos]
//
// Each measurement runs in a child process of its own, so that its peak memory is its own, and is
// repeated: the table shows the best time of the repetitions. Build in Release.

#include "app/conexao.h"
#include "app/motorembutido.h"
#include "bancada.h"
#include "checks/verificacoes.h"
#include "demo/municipio.h"
#include "engine/geracao.h"
#include "generators/bal.h"
#include "generators/geradores.h"
#include "plataforma/memoria.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <algorithm>
#include <cstdio>

namespace {

// A consolidated run of the prefeitura: every group of the reference, or only `codigos`.
struct Medida {
    double segundos = 0;
    long linhas = 0;
    double conferencia = 0; // the checks at the end of the run, included in `segundos`
};

// Each file's time from its creation to its close, on stderr.
struct Cronometro : Observador {
    void statusAlterado(int, const LinhaStatus& linha) override
    {
        if (linha.imagem == ImagemStatus::Preenchendo) {
            relogio.start();
            return;
        }
        std::fprintf(stderr, "  %s %7s linhas %8.3f s\n", qPrintable(linha.arquivo), qPrintable(linha.linhas),
                     relogio.nsecsElapsed() / 1e9);
    }
    QElapsedTimer relogio;
};

Medida executa(const QString& pasta, const Geradores& geradores, const QString& mes, bool todos)
{
    Conexao conexao(ConfiguracaoHost(Ambiente::comPasta(pasta)));
    Cronometro observador;
    Geracao g(conexao, geradores, observador);
    double conferencia = 0;
    if (todos)
        g.confereCom([&conferencia](const EntregaGerada& e) {
            QElapsedTimer relogio;
            relogio.start();
            std::vector<RegistroErro> r = verificacoes::daGeracao(e);
            conferencia = relogio.nsecsElapsed() / 1e9;
            return r;
        });
    g.selecao().mudaReferencia(mes);
    if (!todos)
        bancada::soBalancetes(g.selecao());
    const PedidoGeracao p = bancada::pedido(pasta, mes);
    QElapsedTimer relogio;
    relogio.start();
    const ResultadoGeracao r = g.executa(p);
    Medida m;
    m.segundos = relogio.nsecsElapsed() / 1e9;
    m.conferencia = conferencia;
    if (r.desfecho == Desfecho::Falhou)
        std::fprintf(stderr, "falhou: %s\n", qPrintable(r.erro));
    for (const LinhaStatus& l : g.status())
        m.linhas += l.linhas.toLong();
    return m;
}

// One measurement in this process: "todos", or the trial balances in one form.
int filho(const QString& pasta, const QString& mes, const QString& o_que)
{
    Medida m;
    if (o_que == u"todos") {
        m = executa(pasta, todosOsGeradores(), mes, true);
    } else {
        Geradores g;
        bal::contabeisDiarios(g, o_que == u"porlinha" ? bal::Forma::PorLinha : bal::Forma::Agrupada);
        m = executa(pasta, g, mes, false);
    }
    std::printf("%.3f %ld %ld %.3f\n", m.segundos, m.linhas,
                long(std::max<qint64>(0, plataforma::picoDeMemoria()) / (1024 * 1024)), m.conferencia);
    return 0;
}

struct Resultado {
    double segundos = -1;
    long linhas = 0, memoriaMb = 0;
    double conferencia = 0;
};

// The best of `vezes` runs: the shortest time (what the work costs once the machine's noise is
// taken away), the highest peak memory.
Resultado mede(const QString& pasta, const QString& mes, const QString& o_que, int vezes)
{
    Resultado melhor;
    for (int i = 0; i < vezes; ++i) {
        QProcess p;
        p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho"), pasta, mes, o_que});
        p.waitForFinished(-1);
        const QStringList partes = QString::fromUtf8(p.readAllStandardOutput()).trimmed().split(u' ');
        if (partes.size() != 4)
            continue;
        const double segundos = partes[0].toDouble();
        if (melhor.segundos < 0 || segundos < melhor.segundos) {
            melhor.segundos = segundos;
            melhor.linhas = partes[1].toLong();
            melhor.conferencia = partes[3].toDouble();
        }
        melhor.memoriaMb = std::max(melhor.memoriaMb, partes[2].toLong());
    }
    return melhor;
}

QString segundos(const Resultado& r)
{
    return r.segundos < 0 ? QStringLiteral("—") : QString::number(r.segundos, 'f', 2) + QStringLiteral(" s");
}

} // namespace

int main(int argc, char** argv)
{
    motor::prepara();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"--filho")
        return filho(args[2], args[3], args[4]);

    const QStringList escalas = (args.size() > 1 ? args[1] : QStringLiteral("5,25,100")).split(u',');
    const QStringList meses = (args.size() > 2 ? args[2] : QStringLiteral("03,12")).split(u',');
    const int porLinhaAte = args.size() > 3 ? args[3].toInt() : 25;
    const int vezes = args.size() > 4 ? std::max(0, args[4].toInt()) : 3;
    if (vezes == 0) {
        // only the demos, built ahead of the measurements
        for (const QString& escala : escalas)
            std::printf("%s\n", qPrintable(bancada::demoEmCache(escala.toInt())));
        return 0;
    }

    std::printf("| escala | ref. | 307+308 por linha | 307+308 agrupado | entrega completa | conferência | linhas | linhas/s | memória máx. |\n");
    std::printf("|---:|:---:|---:|---:|---:|---:|---:|---:|---:|\n");
    for (const QString& escala : escalas) {
        const QString pasta = bancada::demoEmCache(escala.toInt());
        for (const QString& mes : meses) {
            const Resultado porLinha =
                escala.toInt() <= porLinhaAte ? mede(pasta, mes, QStringLiteral("porlinha"), vezes) : Resultado();
            const Resultado agrupado = mede(pasta, mes, QStringLiteral("agrupado"), vezes);
            // The month before in the same folder, as a municipality keeps its deliveries: the
            // run checks that it continues it.
            if (mes.toInt() > 1)
                mede(pasta, QStringLiteral("%1").arg(mes.toInt() - 1, 2, 10, QLatin1Char('0')),
                     QStringLiteral("todos"), 1);
            const Resultado todos = mede(pasta, mes, QStringLiteral("todos"), vezes);
            const QString conferencia = todos.segundos > 0
                                            ? QString::number(todos.conferencia, 'f', 2) + QStringLiteral(" s (")
                                                  + QString::number(100 * todos.conferencia / todos.segundos, 'f', 1)
                                                  + QStringLiteral(" %)")
                                            : QStringLiteral("—");
            std::printf("| %s | %s | %s | %s | %s | %s | %ld | %.0f | %ld MB |\n", qPrintable(escala), qPrintable(mes),
                        qPrintable(segundos(porLinha)), qPrintable(segundos(agrupado)), qPrintable(segundos(todos)),
                        qPrintable(conferencia), todos.linhas, todos.segundos > 0 ? todos.linhas / todos.segundos : 0.0,
                        todos.memoriaMb);
            std::fflush(stdout);
        }
    }
    return 0;
}
