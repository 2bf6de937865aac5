#include "decimal.h"

#include <cmath>
#include <stdexcept>

namespace {
__extension__ typedef __int128 Int128;

Int128 potencia10(int n)
{
    Int128 p = 1;
    for (int i = 0; i < n; ++i)
        p *= 10;
    return p;
}

// Division rounding half away from zero.
Int128 divideArredondando(Int128 a, Int128 b)
{
    Int128 q = a / b;
    Int128 r = a % b;
    if (r < 0)
        r = -r;
    if (2 * r >= (b < 0 ? -b : b))
        q += ((a < 0) != (b < 0)) ? -1 : 1;
    return q;
}

QString digitos(Int128 v)
{
    if (v == 0)
        return QStringLiteral("0");
    QString s;
    while (v > 0) {
        s.prepend(QChar(u'0' + int(v % 10)));
        v /= 10;
    }
    return s;
}
} // namespace

Decimal Decimal::deInteiro(int64_t valor)
{
    return Decimal(Int128(valor) * potencia10(Escala));
}

Decimal Decimal::deEscalado(int64_t mantissa, int escala)
{
    if (escala < 0 || escala > 18)
        throw std::invalid_argument("escala fora da faixa");
    if (escala <= Escala)
        return Decimal(Int128(mantissa) * potencia10(Escala - escala));
    return Decimal(divideArredondando(Int128(mantissa), potencia10(escala - Escala)));
}

Decimal Decimal::deReal(double valor)
{
    // Through the shortest text that reads back as the same double: 0.1 stays 0.1.
    auto d = analisa(QString::number(valor, 'f', Escala));
    return d ? *d : Decimal();
}

std::optional<Decimal> Decimal::analisa(QStringView texto)
{
    QStringView t = texto.trimmed();
    if (t.isEmpty())
        return std::nullopt;
    bool negativo = false;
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
            if (inteira > potencia10(26))
                return std::nullopt;
            inteira = inteira * 10 + d;
        } else if (casas < Escala) {
            fracao = fracao * 10 + d;
            ++casas;
        }
    }
    if (algarismos == 0)
        return std::nullopt;
    Int128 v = inteira * potencia10(Escala) + fracao * potencia10(Escala - casas);
    return Decimal(negativo ? -v : v);
}

Decimal Decimal::arredondado(int casas) const
{
    if (casas >= Escala)
        return *this;
    Int128 passo = potencia10(Escala - casas);
    return Decimal(divideArredondando(v_, passo) * passo);
}

QString Decimal::texto(int casas) const
{
    if (casas > Escala)
        casas = Escala;
    Int128 v = divideArredondando(v_, potencia10(Escala - casas));
    bool neg = v < 0;
    QString s = digitos(neg ? -v : v);
    if (casas > 0) {
        if (s.size() <= casas)
            s = QString(casas - s.size() + 1, u'0') + s;
        s.insert(s.size() - casas, u'.');
    }
    return neg ? u'-' + s : s;
}

QString Decimal::texto() const
{
    QString s = texto(Escala);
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
    return texto().toDouble();
}

int64_t Decimal::inteiro() const
{
    return int64_t(v_ / potencia10(Escala));
}

int64_t Decimal::escalado(int escala) const
{
    if (escala >= Escala)
        return int64_t(v_ * potencia10(escala - Escala));
    return int64_t(divideArredondando(v_, potencia10(Escala - escala)));
}

Decimal Decimal::operator-() const { return Decimal(-v_); }
Decimal Decimal::operator+(const Decimal& o) const { return Decimal(v_ + o.v_); }
Decimal Decimal::operator-(const Decimal& o) const { return Decimal(v_ - o.v_); }
Decimal Decimal::operator*(const Decimal& o) const
{
    return Decimal(divideArredondando(v_ * o.v_, potencia10(Escala)));
}
