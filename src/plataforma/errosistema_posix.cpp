// The reason is errno, which the C library sets on a failed call.

#include "errosistema.h"

#include <cerrno>
#include <cstring>

namespace plataforma {

void esqueceErro()
{
    // Clears errno so that, after the operation, a nonzero value can only come from that
    // operation.
    errno = 0;
}

QString motivoDaFalha(const QString& padrao)
{
    // errno is read once into `erro`, so later calls cannot change the case being chosen.
    switch (const int erro = errno) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EFBIG: return QStringLiteral("o arquivo excedeu o tamanho máximo permitido");
#ifdef EDQUOT
    // EDQUOT is mapped only where the platform defines it.
    case EDQUOT: return QStringLiteral("a cota de disco do usuário foi excedida");
#endif
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão de gravação");
    case EIO: return QStringLiteral("erro de leitura e gravação no disco");
    // An unmapped nonzero code uses the C library's text. Zero means nothing was recorded, so Qt's
    // own text is returned.
    default: return erro != 0 ? QString::fromLocal8Bit(std::strerror(erro)) : padrao;
    }
}

} // namespace plataforma
