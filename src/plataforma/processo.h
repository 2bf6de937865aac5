#pragma once
// Starting another program (the text editor, the help viewer, the supplier's program) from a
// command line the host's settings hold.

#include <QString>
#include <QStringList>

namespace plataforma {

// Starts the program of `linhaComando` with its arguments followed by `mais`, detached (no handle
// is kept); the line never passes through a shell. False when the line is empty or the program did
// not start.
bool iniciaDestacado(const QString& linhaComando, const QStringList& mais = {});

} // namespace plataforma
