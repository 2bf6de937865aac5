#pragma once
// The system's own reason for a failed file operation, in the user's words where it is a common
// one (a full disk, a quota, a read-only disk, no permission).

#include <QString>

namespace plataforma {

// Forgets the last error the system recorded, before an operation whose failure will be explained.
void esqueceErro();

// The reason the system recorded for the operation that just failed; `padrao` (Qt's own text)
// when it recorded none.
QString motivoDaFalha(const QString& padrao);

} // namespace plataforma
