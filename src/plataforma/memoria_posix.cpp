// Linux keeps the high-water mark in /proc/self/status (VmHWM). Not getrusage's maximum: on Linux
// that carries over, through exec, the size of the parent the process was forked from.

#include "memoria.h"

#include <QFile>

namespace plataforma {

qint64 picoDeMemoria()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& linha : f.readAll().split('\n')) {
        if (linha.startsWith("VmHWM:")) {
            bool ok = false;
            const qint64 kb = linha.mid(6).trimmed().split(' ').front().toLongLong(&ok);
            return ok ? kb * 1024 : -1;
        }
    }
    return -1;
}

} // namespace plataforma
