// The values, errors and results the database layer hands over.

#include "firebird.h"

#include <ibase.h>

#include <algorithm>

namespace fb {

// ---- Valor ---------------------------------------------------------------------------------

Valor Valor::inteiroOuNulo(const QString& texto)
{
    // Blanks around the text are ignored. Any text that is not a whole number in the 64-bit range,
    // the empty one included, gives a null Valor rather than zero: " 42 " gives 42, while "4.2"
    // gives null.
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    return ok ? Valor(int64_t(v)) : Valor();
}

bool Valor::vazio() const
{
    // A null counts as empty, and so does text made only of blanks; numbers, dates and booleans
    // are never empty, even when zero.
    if (nulo())
        return true;
    if (const auto* s = std::get_if<QString>(&v_))
        return s->trimmed().isEmpty();
    return false;
}

QString Valor::texto() const
{
    // There is one overload for each alternative the variant holds. A null gives an empty string,
    // dates use day/month/year order, and a double prints with up to 15 significant digits, so 0.1
    // gives "0.1".
    struct Visita {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(int64_t v) const { return QString::number(v); }
        QString operator()(const Decimal& v) const { return v.texto(); }
        QString operator()(double v) const { return QString::number(v, 'g', 15); }
        QString operator()(const QString& v) const { return v; }
        QString operator()(const QDate& v) const { return v.toString(QStringLiteral("dd/MM/yyyy")); }
        QString operator()(const QTime& v) const { return v.toString(QStringLiteral("HH:mm:ss")); }
        QString operator()(const QDateTime& v) const
        {
            return v.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        QString operator()(bool v) const { return v ? QStringLiteral("True") : QStringLiteral("False"); }
    };
    return std::visit(Visita{}, v_);
}

int64_t Valor::inteiro() const
{
    // The alternatives are tried in turn. A double is truncated toward zero (2.9 gives 2), a
    // boolean gives 1 or 0, and text is parsed after trimming, giving 0 when it is not a whole
    // number. Dates, times and null give 0.
    if (const auto* i = std::get_if<int64_t>(&v_))
        return *i;
    if (const auto* d = std::get_if<Decimal>(&v_))
        return d->inteiro();
    if (const auto* r = std::get_if<double>(&v_))
        return int64_t(*r);
    if (const auto* b = std::get_if<bool>(&v_))
        return *b ? 1 : 0;
    if (const auto* s = std::get_if<QString>(&v_)) {
        bool ok = false;
        const qlonglong v = s->trimmed().toLongLong(&ok);
        return ok ? v : 0;
    }
    return 0;
}

Decimal Valor::decimal() const
{
    // Text that Decimal::analisa cannot read gives a default Decimal, and so do dates, times,
    // booleans and null.
    if (const auto* d = std::get_if<Decimal>(&v_))
        return *d;
    if (const auto* i = std::get_if<int64_t>(&v_))
        return Decimal::deInteiro(*i);
    if (const auto* r = std::get_if<double>(&v_))
        return Decimal::deReal(*r);
    if (const auto* s = std::get_if<QString>(&v_))
        return Decimal::analisa(*s).value_or(Decimal());
    return {};
}

double Valor::real() const
{
    // Every alternative other than a double goes through decimal(), so text and integers are
    // converted the same way as there.
    if (const auto* r = std::get_if<double>(&v_))
        return *r;
    return decimal().real();
}

QDate Valor::data() const
{
    // A date-time gives its date part; any other alternative, text included, gives an invalid
    // QDate.
    if (const auto* d = std::get_if<QDate>(&v_))
        return *d;
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return dt->date();
    return {};
}

QDateTime Valor::dataHora() const
{
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return *dt;
    // A plain date becomes midnight of that day.
    if (const auto* d = std::get_if<QDate>(&v_))
        return QDateTime(*d, QTime(0, 0));
    return {};
}

QTime Valor::hora() const
{
    if (const auto* t = std::get_if<QTime>(&v_))
        return *t;
    // A date-time gives its time part; text and every other alternative give an invalid QTime.
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return dt->time();
    return {};
}

bool Valor::booleano() const
{
    // Anything that is not a boolean goes through inteiro(). Text "1" and any nonzero number are
    // therefore true, while the text "True" fails to parse and is false.
    if (const auto* b = std::get_if<bool>(&v_))
        return *b;
    return inteiro() != 0;
}

// ---- Erro, Resultado -----------------------------------------------------------------------

Erro::Erro(QString mensagem, long sqlcode, std::vector<long> codigos)
    : std::runtime_error(mensagem.toStdString()), mensagem_(std::move(mensagem)), sqlcode_(sqlcode),
      codigos_(std::move(codigos))
{
}

bool Erro::tem(long codigo) const
{
    return std::find(codigos_.begin(), codigos_.end(), codigo) != codigos_.end();
}

bool Erro::doValor() const
{
    // These codes point at the data itself (conversion, range, constraint, duplicate key, an
    // exception raised in the database) rather than at the connection or the statement. doValor is
    // true when any one of them is among the error's codes.
    static const long DoValor[] = {
        isc_arith_except,     isc_convert_error,      isc_integ_fail,         isc_not_valid,
        isc_no_dup,           isc_foreign_key,        isc_check_constraint,   isc_transliteration_failed,
        isc_unique_key_violation, isc_date_range_exceeded, isc_malformed_string, isc_not_valid_for,
        isc_string_truncation, isc_numeric_out_of_range, isc_invalid_date_val, isc_except, isc_except2,
    };
    return std::any_of(std::begin(DoValor), std::end(DoValor), [this](long c) { return tem(c); });
}

Resultado::Resultado(QStringList colunas, std::vector<std::vector<Valor>> linhas)
    : colunas_(std::move(colunas)), linhas_(std::move(linhas))
{
}

int Resultado::indice(QStringView coluna) const
{
    // Columns are matched without letter case and the first match wins, so with duplicate names
    // the later column cannot be reached by name.
    for (int i = 0; i < colunas_.size(); ++i) {
        if (QStringView(colunas_[i]).compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Valor& Resultado::valor(size_t linha, QStringView coluna) const
{
    const int i = indice(coluna);
    // An unknown column raises an Erro shaped like a server error, with a SQLCODE and one error
    // code, so callers can test it with tem() like any other.
    if (i < 0)
        throw Erro(QStringLiteral("Column unknown\n") + coluna.toString(), -206, {335544578});
    // at() throws std::out_of_range for a row past the end of the result.
    return linhas_.at(linha).at(size_t(i));
}

} // namespace fb
