#pragma once
// The delivery archive.

#include <QString>
#include <QStringList>

namespace compactacao {
// Writes `zip` holding each file under its own name, replacing an archive of that name only once
// the new one is complete. On failure an existing archive stays as it was, no temporary file is
// left, and `erro` gives the zip library's reason.
bool compacta(const QString& zip, const QStringList& arquivos, QString* erro);
} // namespace compactacao
