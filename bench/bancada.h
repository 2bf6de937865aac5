#pragma once
// What the benchmarks share: the run they measure, a consolidated one of the prefeitura.

#include "engine/catalogo.h"
#include "engine/geracao.h"

#include <QDir>

namespace bancada {

// The month `mes` ("06") for the prefeitura (municipality 57, entity 1), consolidated, written
// under `pasta`/saida.
inline PedidoGeracao pedido(const QString& pasta, const QString& mes)
{
    PedidoGeracao p;
    p.referencia = mes.toInt();
    p.responsabilidade = 0;
    p.tipoEnvio = 0;
    p.consolidar = true;
    p.municipio = QStringLiteral("57");
    p.empresa = QStringLiteral("1");
    p.caminho = pasta + QStringLiteral("/saida/");
    QDir().mkpath(p.caminho);
    return p;
}

// Ticks only the .BAL group.
inline void soBalancetes(SelecaoArquivos& s)
{
    for (const QString& grupo : catalogo::grupos())
        s.marcaGrupo(grupo, grupo == u"BAL");
}

} // namespace bancada
