#include "registrosim.h"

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

QString RegistroSim::junta(std::initializer_list<int> campos, QChar separador) const
{
    QString r;
    qsizetype tamanho = qsizetype(campos.size());
    for (const int c : campos)
        tamanho += texto(c).size();
    r.reserve(tamanho);
    bool primeiro = true;
    for (const int c : campos) {
        if (!primeiro)
            r += separador;
        r += texto(c);
        primeiro = false;
    }
    return r;
}

QString RegistroSim::junta(int primeiro, int ultimo, QChar separador) const
{
    QString r;
    qsizetype tamanho = ultimo - primeiro + 1;
    for (int c = primeiro; c <= ultimo; ++c)
        tamanho += texto(c).size();
    r.reserve(tamanho);
    for (int c = primeiro; c <= ultimo; ++c) {
        if (c > primeiro)
            r += separador;
        r += texto(c);
    }
    return r;
}
