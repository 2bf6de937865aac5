#pragma once
// CPF and CNPJ check digits (the Brazilian person and company registry numbers).

#include <QString>

namespace documentos {
// The digits of a text, in order.
QString digitos(const QString& texto);
// True when the text, reduced to its digits, is a CPF (11 digits) with correct check digits and
// not one repeated digit.
bool cpfValido(const QString& cpf);
// The same for a CNPJ (14 digits).
bool cnpjValido(const QString& cnpj);
// The full CPF for the first nine digits.
QString completaCpf(const QString& nove);
// The full CNPJ for the first twelve digits.
QString completaCnpj(const QString& doze);
// 000.000.000-00 and 00.000.000/0000-00.
QString formataCpf(const QString& cpf);
QString formataCnpj(const QString& cnpj);
} // namespace documentos
