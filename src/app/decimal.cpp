/*
 * Implements a fixed-point decimal kept as a 128-bit integer counting units of 10^-Escala.
 * Construction from integers, scaled integers, doubles and text all reduce to that count.
 * Rounding, formatting, conversion back and multiplication share one division routine that rounds
 * half away from zero. Powers of ten come from a table built at compile time. Addition and
 * subtraction act on the counts directly and are exact.
 */
#include "decimal.h"

#include <array>

#include <cstdint>
#include <iterator>

#include <cmath>
#include <stdexcept>

namespace {
// __extension__ keeps pedantic compilers from warning about the non-standard __int128 type.
__extension__ typedef __int128 Int128;

// 10^n for n up to 38, from a table: every digit read or amount scaled asks for one.
Int128 potencia10(int n)
{
    // Built once at compile time; 10^38 is the largest power that fits a signed 128-bit integer,
    // whose maximum is about 1.7e38.
    static constexpr auto Tabela = [] {
        std::array<Int128, 39> t{};
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] * 10;
        return t;
    }();
    return Tabela[size_t(n)];
}

// Division rounding half away from zero. Amounts fit in 64 bits, where division is far cheaper
// than in 128.
Int128 divideArredondando(Int128 a, Int128 b)
{
    constexpr Int128 Limite = Int128(INT64_MAX);
    // The 64-bit path needs a positive divisor and a dividend whose magnitude fits in int64.
    // Example: a = -15, b = 10 gives q = -1, r = -5, resto = 5; since 5 >= 10 - 5, q becomes -2,
    // so -1.5 rounds to -2.
    if (a >= -Limite && a <= Limite && b > 0 && b <= Limite) {
        const int64_t a64 = int64_t(a), b64 = int64_t(b);
        int64_t q = a64 / b64;
        const int64_t r = a64 % b64;
        const int64_t resto = r < 0 ? -r : r;
        if (resto >= b64 - resto)
            q += a64 < 0 ? -1 : 1;
        return q;
    }
    Int128 q = a / b;
    Int128 r = a % b;
    if (r < 0)
        r = -r;
    // 2r >= |b| means the remainder is at least half the divisor; the step goes away from zero,
    // its sign set by the signs of a and b.
    if (2 * r >= (b < 0 ? -b : b))
        q += ((a < 0) != (b < 0)) ? -1 : 1;
    return q;
}

// The digits of v >= 0 from the right into the end of `fim`, with the point before the last
// `casas` of them and at least one digit before it; returns where they start.
template <typename Inteiro>
char16_t* digitos(Inteiro v, int casas, char16_t* fim)
{
    int n = 0;
    // v = 5 with casas = 2 writes "5", then "0", then "." and "0", giving "0.05"; the loop runs
    // until every decimal place and one integer digit are written.
    do {
        if (casas > 0 && n == casas)
            *--fim = u'.';
        *--fim = char16_t(u'0' + int(v % 10));
        v /= 10;
        ++n;
    } while (v > 0 || n <= casas);
    return fim;
}
} // namespace

Decimal Decimal::deInteiro(int64_t valor)
{
    return Decimal(Int128(valor) * potencia10(Escala));
}

Decimal Decimal::deEscalado(int64_t mantissa, int escala)
{
    // Scales 0 to 18 are accepted; anything else throws.
    if (escala < 0 || escala > 18)
        throw std::invalid_argument("escala fora da faixa");
    // A smaller scale is multiplied up exactly; a larger one loses digits, rounded half away from
    // zero.
    if (escala <= Escala)
        return Decimal(Int128(mantissa) * potencia10(Escala - escala));
    return Decimal(divideArredondando(Int128(mantissa), potencia10(escala - Escala)));
}

Decimal Decimal::deReal(double valor)
{
    // Through the shortest text that reads back as the same double: 0.1 stays 0.1.
    auto d = analisa(QString::number(valor, 'f', Escala));
    // Text that does not parse falls back to a default-constructed Decimal.
    return d ? *d : Decimal();
}

std::optional<Decimal> Decimal::analisa(QStringView texto)
{
    QStringView t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool negativo = false;
    // One leading sign is allowed; "--1" fails later at the second '-'.
    if (t.front() == u'-' || t.front() == u'+') {
        negativo = t.front() == u'-';
        t = t.mid(1);
    }
    Int128 inteira = 0, fracao = 0;
    int casas = 0, algarismos = 0;
    bool ponto = false;
    for (QChar c : t) {
        if (c == u'.') {
            if (ponto)
                return std::nullopt;
            ponto = true;
            continue;
        }
        if (c < u'0' || c > u'9')
            return std::nullopt;
        ++algarismos;
        int d = c.unicode() - u'0';
        if (!ponto) {
            // The integer part stops growing once it passes 10^26, which bounds it before it is
            // scaled by 10^Escala.
            if (inteira > potencia10(26))
                return std::nullopt;
            inteira = inteira * 10 + d;
        } else if (casas < Escala) {
            fracao = fracao * 10 + d;
            ++casas;
        }
    }
    // A text with no digits at all, such as "." or "-", is refused.
    if (algarismos == 0)
        return std::nullopt;
    // "1.5" reads inteira = 1, fracao = 5, casas = 1, so the fraction is scaled by 10^(Escala-1)
    // to line up with Escala places.
    Int128 v = inteira * potencia10(Escala) + fracao * potencia10(Escala - casas);
    return Decimal(negativo ? -v : v);
}

Decimal Decimal::arredondado(int casas) const
{
    if (casas >= Escala)
        return *this;
    Int128 passo = potencia10(Escala - casas);
    // Rounds to the nearest multiple of 10^(Escala-casas), keeping the same scale.
    return Decimal(divideArredondando(v_, passo) * passo);
}

QString Decimal::texto(int casas) const
{
    if (casas > Escala)
        casas = Escala;
    const Int128 v = divideArredondando(v_, potencia10(Escala - casas));
    const Int128 absoluto = v < 0 ? -v : v;
    // 48 characters hold the 39 digits of a 128-bit value plus the point and the sign.
    char16_t buffer[48];
    char16_t* const fim = buffer + std::size(buffer);
    // 64-bit digits when they fit, as amounts always do
    char16_t* inicio = absoluto <= Int128(UINT64_MAX) ? digitos(uint64_t(absoluto), casas, fim)
                                                       : digitos(absoluto, casas, fim);
    if (v < 0)
        *--inicio = u'-';
    return QString(reinterpret_cast<const QChar*>(inicio), fim - inicio);
}

QString Decimal::texto() const
{
    QString s = texto(Escala);
    // Zeros are stripped only after a point, so "100" keeps its zeros.
    if (s.contains(u'.')) {
        while (s.endsWith(u'0'))
            s.chop(1);
        if (s.endsWith(u'.'))
            s.chop(1);
    }
    return s == u"-0" ? QStringLiteral("0") : s;
}

double Decimal::real() const
{
    // Going through the text form means the double is parsed from the decimal digits.
    return texto().toDouble();
}

int64_t Decimal::inteiro() const
{
    // Integer division truncates toward zero: -1.7 gives -1.
    return int64_t(v_ / potencia10(Escala));
}

int64_t Decimal::escalado(int escala) const
{
    // A larger scale only multiplies, so nothing is rounded.
    if (escala >= Escala)
        return int64_t(v_ * potencia10(escala - Escala));
    return int64_t(divideArredondando(v_, potencia10(Escala - escala)));
}

Decimal Decimal::operator-() const { return Decimal(-v_); }
Decimal Decimal::operator+(const Decimal& o) const { return Decimal(v_ + o.v_); }
Decimal Decimal::operator-(const Decimal& o) const { return Decimal(v_ - o.v_); }
Decimal Decimal::operator*(const Decimal& o) const
{
    // The raw product carries 2×Escala decimal places, and dividing by 10^Escala with rounding
    // brings it back to Escala.
    return Decimal(divideArredondando(v_ * o.v_, potencia10(Escala)));
}
