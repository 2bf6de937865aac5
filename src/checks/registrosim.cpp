/*
 * Gives the amounts and joined keys of RegistroSim, whose field views come from the SIM line
 * reader. Both junta overloads share one template that sums the output length first and then
 * writes into a single buffer.
 */
#include "registrosim.h"

#include <algorithm>

Decimal RegistroSim::valor(int campo) const
{
    const QStringView t = texto(campo);
    if (t.isEmpty())
        return {};
    if (const std::optional<Decimal> v = Decimal::analisa(t))
        return *v;
    ilegivel_ = true;
    return {};
}

namespace {
// The fields written one after the other with the separator between them, in one allocation.
template <typename Campos>
QString juntaCampos(const RegistroSim& r, const Campos& campos, QChar separador)
{
    // Starts at -1 because n fields need n-1 separators: fields "02" and "01" give -1 + 3 + 3 = 5
    // characters, the length of "02.01".
    qsizetype tamanho = -1;
    for (const int c : campos)
        tamanho += r.texto(c).size() + 1;
    // With no fields the total stays at -1, so it is clamped to zero, which gives an empty string.
    QString k(std::max<qsizetype>(tamanho, 0), Qt::Uninitialized);
    QChar* p = k.data();
    bool primeiro = true;
    for (const int c : campos) {
        if (!primeiro)
            *p++ = separador;
        const QStringView t = r.texto(c);
        std::copy(t.begin(), t.end(), p);
        p += t.size();
        primeiro = false;
    }
    return k;
}

// first, first + 1, ... last
struct Intervalo {
    int primeiro, ultimo;
    struct Iterador {
        int c;
        int operator*() const { return c; }
        Iterador& operator++()
        {
            ++c;
            return *this;
        }
        bool operator!=(const Iterador& o) const { return c != o.c; }
    };
    Iterador begin() const { return {primeiro}; }
    // End is one past ultimo, so Intervalo{4, 8} yields 4, 5, 6, 7 and 8.
    Iterador end() const { return {ultimo + 1}; }
};
} // namespace

QString RegistroSim::junta(std::initializer_list<int> campos, QChar separador) const
{
    return juntaCampos(*this, campos, separador);
}

QString RegistroSim::junta(int primeiro, int ultimo, QChar separador) const
{
    return juntaCampos(*this, Intervalo{primeiro, ultimo}, separador);
}
