// Debian's packages and Firebird's own installer.

#include "instalacaofirebird.h"

#include <QFile>

namespace plataforma {

QStringList pastasFirebird()
{
    // Debian's multiarch folders come first, then the generic folder, then the installer's
    // /opt/firebird.
    return {QStringLiteral("/usr/lib/x86_64-linux-gnu/firebird/3.0"), QStringLiteral("/usr/lib/aarch64-linux-gnu/firebird/3.0"),
            QStringLiteral("/usr/lib/firebird/3.0"), QStringLiteral("/opt/firebird")};
}

bool espelha(const QString& origem, const QString& destino)
{
    // QFile::link creates a symbolic link here. It returns false on failure and never overwrites
    // an existing destination.
    return QFile::link(origem, destino);
}

} // namespace plataforma
