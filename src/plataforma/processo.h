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

// The program that opens a text file in the desktop's own choice for text files (the proposal of
// the text-editor path): xdg-open where it is installed, else nothing.
QString editorTextoPadrao();
// The file dialog's filter when a program is chosen.
QString filtroProgramas();

} // namespace plataforma
