/*
 * Reads a record's fields by number from 1, as text or as a Decimal, and joins chosen fields into
 * keys. An amount that cannot be parsed counts as zero and sets the mutable ilegivel_ flag.
 */
#include "registro.h"

const QString& Registro::texto(int campo) const
{
    static const QString vazio;
    // Any number outside 1..size, 0 included, gets the one shared empty string.
    return campo >= 1 && campo <= campos_.size() ? campos_.at(campo - 1) : vazio;
}

Decimal Registro::valor(int campo) const
{
    const QString& t = texto(campo);
    if (t.isEmpty())
        return {};
    if (const std::optional<Decimal> v = Decimal::analisa(t))
        return *v;
    ilegivel_ = true;
    return {};
}

QString Registro::junta(std::initializer_list<int> campos, QChar separador) const
{
    QString r;
    bool primeiro = true;
    for (const int c : campos) {
        if (!primeiro)
            r += separador;
        r += texto(c);
        primeiro = false;
    }
    return r;
}

QString Registro::junta(int primeiro, int ultimo, QChar separador) const
{
    QString r;
    for (int c = primeiro; c <= ultimo; ++c) {
        if (c > primeiro)
            r += separador;
        r += texto(c);
    }
    return r;
}
