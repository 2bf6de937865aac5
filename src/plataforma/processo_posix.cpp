// The line is split into program and arguments as a shell would split it, without one: double
// quotes group words (QProcess::splitCommand).

#include "processo.h"

#include <QProcess>
#include <QStandardPaths>

namespace plataforma {

bool iniciaDestacado(const QString& linhaComando, const QStringList& mais)
{
    QStringList partes = QProcess::splitCommand(linhaComando);
    if (partes.isEmpty())
        return false;
    const QString programa = partes.takeFirst();
    return QProcess::startDetached(programa, partes + mais);
}

QString editorTextoPadrao()
{
    return QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
}

QString filtroProgramas()
{
    return QStringLiteral("Todos os Arquivos (*)");
}

} // namespace plataforma
