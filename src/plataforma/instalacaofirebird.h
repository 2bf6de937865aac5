#pragma once
// Where the system's Firebird 3 is installed, and how the embedded engine's private root mirrors
// its files.

#include <QStringList>

namespace plataforma {

// The folders a Firebird 3 installation may have, most likely first.
QStringList pastasFirebird();

// Makes `destino` stand for the file or folder `origem` without copying it (a symbolic link).
bool espelha(const QString& origem, const QString& destino);

} // namespace plataforma
