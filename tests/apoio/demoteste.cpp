/*
 * Builds the demo installation in a temporary folder, opens a connection and a generation over it,
 * and drives runs as the front end would. A run sets the reference month, ticks only the chosen
 * groups, fills a request for the prefeitura and makes its output folder. linhas() then reads back
 * a written file.
 */
#include "apoio/demoteste.h"

#include "app/arquivos.h"
#include "app/win1252.h"
#include "demo/municipio.h"
#include "engine/catalogo.h"
#include "generators/geradores.h"

#include <QDir>
#include <QFile>

namespace {
// The installation is built before the connection opens it.
QString criada(const QTemporaryDir& dir)
{
    // Called from the member initializer list, so the demo is on disk before conexao_ opens it;
    // this depends on dir_ being declared before conexao_.
    criaDemo({dir.path(), QStringLiteral("2026"), 1, 1, false});
    return dir.path();
}
} // namespace

DemoTeste::DemoTeste()
    : conexao_(ConfiguracaoHost(Ambiente::comPasta(criada(dir_)))), geracao_(conexao_, todosOsGeradores(), observador)
{
}

ResultadoGeracao DemoTeste::executa(int mes, const QStringList& grupos, int tipoEnvio, bool consolidar,
                                    const QString& saida)
{
    // The month padded to two digits (3 -> "03") is the reference text the selection takes; the
    // request keeps the number.
    const QString referencia = QStringLiteral("%1").arg(mes, 2, 10, QLatin1Char('0'));
    geracao_.selecao().mudaReferencia(referencia);
    for (const QString& g : catalogo::grupos())
        geracao_.selecao().marcaGrupo(g, grupos.contains(g));
    PedidoGeracao p;
    p.referencia = mes;
    p.responsabilidade = 0; // PR
    p.tipoEnvio = tipoEnvio;
    p.consolidar = consolidar;
    p.municipio = QStringLiteral("57");
    p.empresa = QStringLiteral("1");
    p.caminho = dir_.path() + u'/' + saida + u'/';
    // The run writes under this folder, so it is created first; mkpath does nothing when it
    // already exists.
    QDir().mkpath(p.caminho);
    return geracao_.executa(p);
}

QStringList DemoTeste::linhas(const QString& nome) const
{
    // The file is looked for in the output folder the generation reports in its values, not in the
    // path given to the request.
    QFile f(arquivos::caminhoNativo(geracao_.valores().PastaSaida + nome));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QString texto = win1252::decodifica(f.readAll());
    texto.chop(2); // the last CR LF
    return texto.split(QStringLiteral("\r\n"));
}
