#include "arquivosim.h"

#include "app/win1252.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

std::vector<int> limpaCamposDoRegistro(QStringList& campos, const QString& separador)
{
    std::vector<int> limpos;
    for (qsizetype i = 0; i < campos.size(); ++i) {
        const QString& lido = std::as_const(campos)[i];
        const bool entreAspas = lido.size() >= 2 && lido.startsWith(u'"') && lido.endsWith(u'"');
        const auto quebra = [&](QChar c) {
            return c == u'"' || c == u'\r' || c == u'\n' || (!entreAspas && separador.contains(c));
        };
        // Almost every field is clean: look before copying anything.
        const QStringView miolo = entreAspas ? QStringView(lido).sliced(1, lido.size() - 2) : QStringView(lido);
        if (std::none_of(miolo.begin(), miolo.end(), quebra))
            continue;
        QString limpo = miolo.toString();
        if (entreAspas) {
            for (QChar& c : limpo) {
                if (quebra(c))
                    c = u' ';
            }
            campos[i] = u'"' + limpo + u'"';
        } else {
            limpo.removeIf(quebra);
            campos[i] = limpo.trimmed();
        }
        limpos.push_back(int(i) + 1);
    }
    return limpos;
}

namespace {
// The system's reason for a failed write, in the user's words where it is a common one.
QString motivo(int erro, const QString& padrao)
{
    switch (erro) {
    case ENOSPC: return QStringLiteral("não há espaço livre no disco");
    case EFBIG: return QStringLiteral("o arquivo excedeu o tamanho máximo permitido");
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("a cota de disco do usuário foi excedida");
#endif
    case EROFS: return QStringLiteral("o disco é somente leitura");
    case EACCES:
    case EPERM: return QStringLiteral("sem permissão de gravação");
    case EIO: return QStringLiteral("erro de leitura e gravação no disco");
    default: return erro != 0 ? QString::fromLocal8Bit(std::strerror(erro)) : padrao;
    }
}
} // namespace

ArquivoSim::ArquivoSim(const QString& caminho) : caminho_(caminho), f_(caminho)
{
    QFile::remove(caminho);
    errno = 0;
    if (!f_.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered))
        throw ErroArquivo(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                              .arg(caminho, motivo(errno, f_.errorString())));
}

void ArquivoSim::escreveLinha(const QString& linha)
{
    const QByteArray bytes = win1252::codifica(linha) + "\r\n";
    const qint64 antes = f_.pos();
    errno = 0;
    if (f_.write(bytes) == bytes.size()) {
        ++linhas_;
        return;
    }
    const QString causa = motivo(errno, f_.errorString());
    f_.resize(antes); // no half line stays behind
    f_.seek(antes);
    throw ErroArquivo(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(caminho_, causa));
}

void ArquivoSim::fecha()
{
    f_.close();
}
