#include "motorembutido.h"

#include "plataforma/instalacaofirebird.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace motor {

namespace {

const QString Conf = QStringLiteral("firebird.conf");
const QString Intl = QStringLiteral("intl");

QString textoConf(const QString& sistema)
{
    QString t = QStringLiteral("# The embedded engine's limits for this program; then the system's settings.\n") + limites();
    const QFileInfo doSistema(sistema + u'/' + Conf);
    if (doSistema.exists())
        t += QStringLiteral("include ") + doSistema.canonicalFilePath() + u'\n';
    return t;
}

// What the root depends on: our configuration and the character-set files we copy (a new Firebird
// brings new ones).
QString digesto(const QString& sistema, const QString& conf)
{
    QCryptographicHash h(QCryptographicHash::Sha256);
    h.addData(sistema.toUtf8());
    h.addData(conf.toUtf8());
    for (const QFileInfo& f : QDir(sistema + u'/' + Intl).entryInfoList(QDir::Files, QDir::Name)) {
        const QFileInfo real(f.canonicalFilePath());
        h.addData(QStringLiteral("|%1|%2|%3").arg(f.fileName()).arg(real.size()).arg(real.lastModified().toMSecsSinceEpoch()).toUtf8());
    }
    return QString::fromLatin1(h.result().toHex().left(16));
}

bool grava(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    const QByteArray b = texto.toUtf8();
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(b) == b.size() && f.flush();
}

// Everything of the system's root as a link, except our firebird.conf and a real copy of the
// character sets: the engine looks for their library beside the configuration that names it, and
// a link would take it back to the system's folder and configuration.
bool espelha(const QString& sistema, const QString& pasta, const QString& conf)
{
    const QDir origem(sistema);
    for (const QFileInfo& f : origem.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System)) {
        const QString destino = pasta + u'/' + f.fileName();
        if (f.fileName() == Conf)
            continue;
        if (f.fileName() == Intl) {
            if (!QDir().mkpath(destino))
                return false;
            for (const QFileInfo& g : QDir(f.absoluteFilePath()).entryInfoList(QDir::Files)) {
                if (!QFile::copy(g.canonicalFilePath(), destino + u'/' + g.fileName()))
                    return false;
            }
            continue;
        }
        if (!plataforma::espelha(f.absoluteFilePath(), destino))
            return false;
    }
    return grava(pasta + u'/' + Conf, conf);
}

} // namespace

QString limites()
{
    // 8 MB of sort data in memory (the rest goes to temporary files) and 256 cache pages for a
    // database whose header does not ask for more.
    return QStringLiteral("TempCacheLimit = 8M\nDefaultDbCachePages = 256\n");
}

QString raizDoSistema()
{
    const QStringList candidatas = plataforma::pastasFirebird();
    for (const QString& c : candidatas) {
        if (QFileInfo::exists(c + QStringLiteral("/intl/fbintl.conf")))
            return c;
    }
    return {};
}

RaizPropria constroi(const QString& sistema, const QString& cache)
{
    const QString conf = textoConf(sistema);
    const QString pasta = cache + QStringLiteral("/firebird-") + digesto(sistema, conf);
    if (QFileInfo::exists(pasta + u'/' + Conf))
        return {pasta, {}};
    if (!QDir().mkpath(cache))
        return {{}, QStringLiteral("não foi possível criar a pasta ") + cache};
    QTemporaryDir aparte(cache + QStringLiteral("/firebird-XXXXXX"));
    if (!aparte.isValid() || !espelha(sistema, aparte.path(), conf))
        return {{}, QStringLiteral("não foi possível montar a configuração do Firebird em ") + cache};
    // Another process may have finished the same root first: then ours is thrown away.
    if (QDir().rename(aparte.path(), pasta) || QFileInfo::exists(pasta + u'/' + Conf))
        return {pasta, {}};
    return {{}, QStringLiteral("não foi possível instalar a configuração do Firebird em ") + pasta};
}

RaizPropria prepara()
{
    if (qEnvironmentVariableIsSet("FIREBIRD"))
        return {{}, QStringLiteral("FIREBIRD já indica a pasta do Firebird")};
    const QString sistema = raizDoSistema();
    if (sistema.isEmpty())
        return {{}, QStringLiteral("instalação do Firebird 3 não encontrada")};
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty())
        return {{}, QStringLiteral("sem pasta de cache do usuário")};
    RaizPropria r = constroi(sistema, cache + QStringLiteral("/rered"));
    if (!r.pasta.isEmpty())
        qputenv("FIREBIRD", QFile::encodeName(r.pasta));
    return r;
}

} // namespace motor
