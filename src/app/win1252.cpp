/*
 * Converts between Windows-1252 bytes and UTF-16 text. Decoding reads a 256-entry table built
 * once; encoding maps ASCII and 0xA0–0xFF straight across and searches the 32-entry 0x80–0x9F
 * table for anything else, writing '?' when nothing matches.
 */
#include "win1252.h"

#include <array>

namespace win1252 {
namespace {
// 0x80..0x9F; 0 marks the five bytes the code page leaves undefined (decoded as the C1 control).
constexpr std::array<char16_t, 32> Faixa80 = {
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
    0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178,
};
} // namespace

QString decodifica(QByteArrayView bytes)
{
    QString s;
    decodifica(bytes, s);
    return s;
}

void decodifica(QByteArrayView bytes, QString& s)
{
    // Every byte's character, from one table.
    static constexpr auto Caracteres = [] {
        std::array<char16_t, 256> t{};
        for (size_t b = 0; b < t.size(); ++b)
            t[b] = b >= 0x80 && b <= 0x9F && Faixa80[b - 0x80] != 0 ? Faixa80[b - 0x80] : char16_t(b);
        return t;
    }();
    // One UTF-16 unit per byte, so the buffer is sized once and written in place.
    s.resize(bytes.size());
    char16_t* out = reinterpret_cast<char16_t*>(s.data());
    for (char c : bytes)
        *out++ = Caracteres[static_cast<unsigned char>(c)];
}

bool representavel(QStringView texto)
{
    // Any character turned into '?' decodes differently, so the round trip fails unless the text
    // itself held '?'.
    return decodifica(codifica(texto)) == texto;
}

QByteArray codifica(QStringView texto)
{
    QByteArray r;
    acrescenta(r, texto);
    return r;
}

void acrescenta(QByteArray& destino, QStringView texto)
{
    const qsizetype antes = destino.size();
    destino.resize(antes + texto.size());
    codificaEm(texto, destino.data() + antes);
}

void codificaEm(QStringView texto, char* destino)
{
    char* out = destino;
    for (QChar c : texto) {
        const char16_t u = c.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            *out++ = char(u);
            continue;
        }
        char b = '?';
        for (int i = 0; i < 32; ++i) {
            // Matching the zero entries to U+0080 + i encodes the undefined bytes back to
            // themselves, mirroring decodifica; each UTF-16 unit is handled alone, so a surrogate
            // pair gives two '?'.
            if (Faixa80[i] == u || (Faixa80[i] == 0 && u == char16_t(0x80 + i))) {
                b = char(0x80 + i);
                break;
            }
        }
        *out++ = b;
    }
}
} // namespace win1252
