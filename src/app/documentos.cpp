/*
 * Reduces a text to its digits and computes modulus-11 check digits on them. Completion appends
 * two check digits to a base. Validation recomputes them from the base and compares. Formatting
 * adds the punctuation only when the digit count is exact and otherwise returns the input
 * untouched.
 */
#include "documentos.h"

namespace documentos {

QString digitos(const QString& t)
{
    QString r;
    for (QChar c : t) {
        if (c.isDigit())
            r += c;
    }
    return r;
}

namespace {

// Modulus-11 digit with weights running from `pesoInicial` down to 2 (CPF) or cycling 9..2 (CNPJ).
QChar digitoCpf(const QString& base)
{
    int soma = 0;
    // Weights fall from size+1 down to 2. Nine digits get 10..2, and the ten that include the
    // first check digit get 11..2. A sum of 100 leaves remainder 1, so the digit is 0; a sum of
    // 102 leaves 3, giving 8.
    int peso = int(base.size()) + 1;
    for (QChar c : base)
        soma += c.digitValue() * peso--;
    const int resto = soma % 11;
    return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

QChar digitoCnpj(const QString& base)
{
    int soma = 0;
    int peso = 2;
    // Weights start at the rightmost digit and run 2,3,…,9, then cycle back to 2.
    for (qsizetype i = base.size() - 1; i >= 0; --i) {
        soma += base[i].digitValue() * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return QChar(u'0' + (resto < 2 ? 0 : 11 - resto));
}

bool repetido(const QString& d)
{
    // front() needs a non-empty string; callers reach this only after checking for 11 or 14
    // digits.
    return d.count(d.front()) == d.size();
}
} // namespace

QString completaCpf(const QString& nove)
{
    QString d = digitos(nove).left(9);
    d += digitoCpf(d);
    d += digitoCpf(d);
    return d;
}

QString completaCnpj(const QString& doze)
{
    QString d = digitos(doze).left(12);
    d += digitoCnpj(d);
    d += digitoCnpj(d);
    return d;
}

bool cpfValido(const QString& cpf)
{
    const QString d = digitos(cpf);
    return d.size() == 11 && !repetido(d) && completaCpf(d.left(9)) == d;
}

bool cnpjValido(const QString& cnpj)
{
    const QString d = digitos(cnpj);
    return d.size() == 14 && !repetido(d) && completaCnpj(d.left(12)) == d;
}

QString formataCpf(const QString& cpf)
{
    const QString d = digitos(cpf);
    if (d.size() != 11)
        return cpf;
    return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9);
}

QString formataCnpj(const QString& cnpj)
{
    const QString d = digitos(cnpj);
    if (d.size() != 14)
        return cnpj;
    return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12);
}
} // namespace documentos
