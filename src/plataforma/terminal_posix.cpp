// A POSIX terminal takes UTF-8 and the escape sequences as they are. A program without a display
// still wants a private runtime folder for Qt; a session without one (a cron job, ssh, a
// container) gets Qt's own fallback, made here so that Qt does not warn on every run.

#include "terminal.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <unistd.h>

namespace plataforma {

void preparaTerminal()
{
    if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR"))
        return;
    const QByteArray pasta = QDir::tempPath().toLocal8Bit() + "/runtime-" + QByteArray::number(getuid());
    if (QDir().mkpath(QString::fromLocal8Bit(pasta)))
        QFile::setPermissions(QString::fromLocal8Bit(pasta), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("XDG_RUNTIME_DIR", pasta);
}

bool entradaEhTerminal()
{
    return isatty(STDIN_FILENO);
}

bool erroEhTerminal()
{
    return isatty(STDERR_FILENO);
}

} // namespace plataforma
