#pragma once
// What the benchmarks share: the run they measure, a consolidated one of the prefeitura.

#include "demo/municipio.h"
#include "engine/catalogo.h"
#include "engine/geracao.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QStandardPaths>
#include <cstdio>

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

// A demo installation of `escala` for 2026, built once and kept for later runs (a city's scale takes
// minutes to build) in the folder RERED_BANCADA names, else the user's cache. Its name carries the
// scale, the program's version and a digest of the schema the demo is built on, so a new version or
// schema builds a new one; delete the folder after changing the demo's data. The installation's
// settings name its folder, so it is built in place, and a mark written last tells a finished one
// from one a stopped run left half-built.
inline QString demoEmCache(int escala)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    for (const QString& pasta : {QStringLiteral(":/schema/host"), QStringLiteral(":/schema/proprias")}) {
        const QDir d(pasta);
        for (const QString& arquivo : d.entryList(QDir::Files, QDir::Name)) {
            QFile f(d.filePath(arquivo));
            if (f.open(QIODevice::ReadOnly))
                h.addData(arquivo.toUtf8() + f.readAll());
        }
    }
    QString raiz = qEnvironmentVariable("RERED_BANCADA");
    if (raiz.isEmpty())
        raiz = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + QStringLiteral("/rered/bancada");
    QDir().mkpath(raiz);
    const QString pasta = QStringLiteral("%1/demo-2026-escala%2-v%3-%4")
                              .arg(raiz)
                              .arg(escala)
                              .arg(QStringLiteral(RERED_VERSAO), QString::fromLatin1(h.result().toHex().left(12)));
    const QString pronta = pasta + QStringLiteral("/.pronta");
    QLockFile trava(pasta + QStringLiteral(".lck"));
    trava.setStaleLockTime(0);
    trava.lock(); // another benchmark building the same demo: wait for it
    if (!QFile::exists(pronta)) {
        QDir(pasta).removeRecursively();
        std::fprintf(stderr, "criando a demonstração de escala %d em %s...\n", escala, qPrintable(pasta));
        criaDemo({pasta, QStringLiteral("2026"), escala, 1, false});
        QFile marca(pronta);
        marca.open(QIODevice::WriteOnly);
    }
    return pasta;
}

} // namespace bancada
