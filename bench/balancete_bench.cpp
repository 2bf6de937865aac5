// The expense trial balance on a scaled demo installation: the grouped build against the one with
// twenty queries per row (same table expected), and a whole .BAL generation.
//
//   rered_bench_balancete [escala (25)] [mês (06)]
//
// Build it in Release: the per-row build spends its time in the database, the grouped one partly
// in the program.

#include "app/conexao.h"
#include "app/motorembutido.h"
#include "bancada.h"
#include "demo/municipio.h"
#include "engine/geracao.h"
#include "generators/balancete.h"
#include "generators/geradores.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

using Construtor = std::function<fb::Resultado(Arquivo&, const QString&, const QString&, const QString&)>;

// Times each file of a run from its creation to its close.
struct Cronometro : Observador {
    void statusAlterado(int indice, const LinhaStatus& linha) override
    {
        if (linha.imagem == ImagemStatus::Preenchendo) {
            relogio.start();
            return;
        }
        std::printf("  %s %6s linhas %8.3f s\n", qPrintable(linha.arquivo), qPrintable(linha.linhas),
                    relogio.nsecsElapsed() / 1e9);
        (void)indice;
    }
    QElapsedTimer relogio;
};

struct Bancada {
    explicit Bancada(const QString& pasta) : conexao(ConfiguracaoHost(Ambiente::comPasta(pasta))), pasta(pasta) {}

    // A consolidated run of the prefeitura for the month with the .BAL group only.
    ResultadoGeracao executa(const Geradores& geradores, const QString& mes, Observador&& observador = Observador())
    {
        Geracao g(conexao, geradores, observador);
        g.selecao().mudaReferencia(mes);
        bancada::soBalancetes(g.selecao());
        const PedidoGeracao p = bancada::pedido(pasta, mes);
        return g.executa(p);
    }

    // The table of one builder, built inside a run as 302 builds it, and its time in seconds.
    std::pair<fb::Resultado, double> quadro(const Construtor& constroi, const QString& mes)
    {
        fb::Resultado quadro;
        double segundos = 0;
        Geradores geradores;
        geradores.adiciona({.codigo = QStringLiteral("302"),
                            .registro = [](Arquivo&, const fb::Linha&) {},
                            .dados = [&](Arquivo& a, const fb::PorLote& porLote) {
                                QElapsedTimer relogio;
                                relogio.start();
                                quadro = constroi(a, a.x.ListaEntidades, a.x.DataInicial, a.x.DataFinal);
                                segundos = relogio.nsecsElapsed() / 1e9;
                                porLote(quadro);
                            }});
        executa(geradores, mes);
        return {quadro, segundos};
    }

    Conexao conexao;
    QString pasta;
};

bool iguais(const fb::Resultado& a, const fb::Resultado& b)
{
    if (a.colunas() != b.colunas() || a.tamanho() != b.tamanho())
        return false;
    for (size_t i = 0; i < a.tamanho(); ++i) {
        if (a.linha(i) != b.linha(i))
            return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    motor::prepara();
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    const int escala = args.size() > 1 ? args[1].toInt() : 25;
    const QString mes = args.size() > 2 ? args[2] : QStringLiteral("06");

    const QString pasta = bancada::demoEmCache(escala);
    std::printf("demo escala %d em %s\n", escala, qPrintable(pasta));

    Bancada bancada(pasta);
    QElapsedTimer relogio;
    const auto [porLinha, tempoPorLinha] = bancada.quadro(TBalanceteDespesa::GeraQuadroPorLinha, mes);
    // the grouped build is short: the median of three
    std::vector<std::pair<fb::Resultado, double>> rodadas;
    for (int i = 0; i < 3; ++i)
        rodadas.push_back(bancada.quadro(TBalanceteDespesa::GeraQuadro, mes));
    std::sort(rodadas.begin(), rodadas.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
    const auto& [agrupado, tempoAgrupado] = rodadas[1];
    const bool mesmoQuadro = iguais(porLinha, agrupado);
    std::printf("balancete da despesa, mês %s: %zu linhas\n", qPrintable(mes), agrupado.tamanho());
    std::printf("  uma consulta por linha e coluna: %8.3f s (%zu consultas)\n", tempoPorLinha,
                1 + 20 * porLinha.tamanho());
    std::printf("  consultas agrupadas:             %8.3f s (5 consultas; mediana de 3)\n", tempoAgrupado);
    std::printf("  %.0f vezes mais rápido; quadros %s\n", tempoPorLinha / tempoAgrupado,
                mesmoQuadro ? "idênticos" : "DIFERENTES");

    Geradores bal;
    geradores::bal(bal);
    relogio.restart();
    std::printf("geração completa do .BAL (301 a 308):\n");
    const ResultadoGeracao r = bancada.executa(bal, mes, Cronometro());
    std::printf("  total %.3f s, %s\n", relogio.nsecsElapsed() / 1e9,
                r.desfecho == Desfecho::Sucesso || r.desfecho == Desfecho::ComErros ? "concluído" : "falhou");
    return mesmoQuadro && (r.desfecho == Desfecho::Sucesso || r.desfecho == Desfecho::ComErros) ? 0 : 1;
}
