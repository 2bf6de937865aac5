#pragma once
// Field formatters of the SIM records and the small routines the generators share. Text fields
// end up in a small upper-case ASCII alphabet between double quotes; codes, numbers, dates and
// values are written bare. "Blank" is the space character.

#include "app/decimal.h"
#include "app/firebird.h"

#include <QDate>
#include <QString>
#include <concepts>

// ---- Text cleaning ---------------------------------------------------------------------------

// Accented Latin letters (and ç, ñ, ý, ÿ) become their plain letter; everything else stays.
QString TiraAcentos(const QString& texto);
// The court's character set for text fields: 0-9, A-Z, blank and / \ - _ ( ) $ @ % & .
bool CaractereDoSim(QChar c);
// Keeps the characters of the court's set only.
QString FiltraCaracteres(const QString& texto);
// Apostrophe, double quote, backslash, slash and control characters (tab, CR, LF...) become
// blanks, hyphens go, accents go, a-z goes to upper case, blanks at both ends go.
QString LimpaTexto(const QString& texto);

// ---- Field formatters ------------------------------------------------------------------------

// A quoted text field of at most `largura` characters; a text that cleans down to nothing is
// `largura` blanks between the quotes.
QString TCE_Texto(const QString& texto, int largura);
// The cleaned text cut to `largura` and left-padded with zeros.
QString TCE_Codigo(int largura, const QString& texto);
// The text cut to `largura` and right-padded with zeros.
QString TCE_ZerosDireita(int largura, const QString& texto);
// Left-padded with zeros up to `n`; a longer text is not cut.
QString ZerosEsquerda(const QString& texto, int n);
// Without dots and blanks, left-padded with zeros up to `n`.
QString TCE_Numero(const QString& texto, int n);
// Only the digits 0-9, in order.
QString SoNumeros(const QString& texto);
// Fixed notation with exactly `casas` decimals, "." as point, "-" before negatives.
QString TCE_Valor(int casas, const Decimal& valor);
// yyyymmdd, yyyymm and yy; an empty (null) date is "0".
QString TCE_Data(const QDate& data);
QString TCE_AnoMes(const QDate& data);
QString TCE_Ano2(const QDate& data);
// 28 to 31; 0 for a month out of range.
int UltimoDiaMes(int mes, int ano);

// The same formatters fed straight from a row (TCE_Texto(r["NOME"], 40)): a null value is an
// empty text, a zero value or an empty date. Templates so that a string literal still picks the
// QString form instead of being ambiguous between QString and fb::Valor.
template <typename V>
concept ValorDoBanco = std::same_as<V, fb::Valor>;

inline QString TCE_Texto(const ValorDoBanco auto& v, int largura) { return TCE_Texto(v.texto(), largura); }
inline QString TCE_Codigo(int largura, const ValorDoBanco auto& v) { return TCE_Codigo(largura, v.texto()); }
inline QString TCE_ZerosDireita(int largura, const ValorDoBanco auto& v) { return TCE_ZerosDireita(largura, v.texto()); }
inline QString TCE_Numero(const ValorDoBanco auto& v, int n) { return TCE_Numero(v.texto(), n); }
inline QString SoNumeros(const ValorDoBanco auto& v) { return SoNumeros(v.texto()); }
inline QString TCE_Valor(int casas, const ValorDoBanco auto& v) { return TCE_Valor(casas, v.decimal()); }
inline QString TCE_Data(const ValorDoBanco auto& v) { return TCE_Data(v.data()); }
inline QString TCE_AnoMes(const ValorDoBanco auto& v) { return TCE_AnoMes(v.data()); }
inline QString TCE_Ano2(const ValorDoBanco auto& v) { return TCE_Ano2(v.data()); }

// ---- Shared routines -------------------------------------------------------------------------

// A managing unit's court number as the files write it ("7" for "007"); empty when the code is
// not made of digits.
QString NumeroUnidadeGestora(const QString& codigo);
// Check digit of a cheque number: weights 2, 3, 4... from the last digit, ((sum × 10) mod 11) mod 10.
QString DigitoVerificador(const QString& texto);
// A value for messages, after a picture mask such as "###.###.##0,00": "," as decimal point, "."
// between thousands where the mask has one, right-aligned with blanks to the mask's length.
QString FormataMascara(const QString& mascara, const Decimal& valor);
// The court's code for an account of the host's chart (only state "CE" has conversions).
QString ConverteContaTCE(const QString& conta, const QString& estado, const QString& complemento);
// The value rounded to `casas` decimals (half away from zero).
Decimal Arredonda(int casas, const Decimal& valor);
// Empty or only blanks.
bool EstaEmBranco(const QString& texto);
// Without any blank.
QString TiraEspacos(const QString& texto);
// `n` blanks; empty below 1.
QString Brancos(int n);
