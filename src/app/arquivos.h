#pragma once
// The one place where the folder strings of the host settings meet the file system.
// Folder strings are built as the host writes them (backslashes and all); on a host that is not
// Windows they are mapped here to native paths.

#include <QString>

namespace arquivos {
// A host folder or file string as a native path: backslashes become slashes off Windows.
QString caminhoNativo(const QString& caminhoHost);
// The file `nome` inside `pasta`, matched without regard to letter case as Windows does.
// Answers the native path of the existing file, or pasta + nome when none matches.
QString localiza(const QString& pasta, const QString& nome);
// Joins a folder and a name with exactly one separator.
QString junta(const QString& pasta, const QString& nome);
} // namespace arquivos
