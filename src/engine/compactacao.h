#pragma once
// The delivery archive.

#include <QString>
#include <QStringList>

namespace compactacao {
// Writes `zip` holding each file under its own name. On failure nothing is left at `zip` and
// `erro` says why.
bool compacta(const QString& zip, const QStringList& arquivos, QString* erro);
} // namespace compactacao
