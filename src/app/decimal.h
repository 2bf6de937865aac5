#pragma once
// Exact fixed-point amounts. Money never passes through a double: values read from NUMERIC
// columns, sums and roundings are all done on a scaled integer.

#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>
#include <optional>

class Decimal {
public:
    // Digits kept after the point. Host columns carry at most four; ten leave room for products.
    static constexpr int Escala = 10;

    constexpr Decimal() = default;
    static Decimal deInteiro(int64_t valor);
    // mantissa × 10^-escala, as Firebird hands out scaled NUMERIC values (escala 0..18).
    static Decimal deEscalado(int64_t mantissa, int escala);
    static Decimal deReal(double valor);
    // Plain decimal notation: optional sign, digits, optional point and digits. Blanks around allowed.
    static std::optional<Decimal> analisa(QStringView texto);

    // Rounded half away from zero to `casas` decimals.
    Decimal arredondado(int casas) const;
    // Fixed notation with exactly `casas` decimals, "." as point, "-" before negatives.
    QString texto(int casas) const;
    // Shortest exact notation ("12.5", "3", "-0.25").
    QString texto() const;
    double real() const;
    // The value truncated toward zero to a whole number.
    int64_t inteiro() const;
    // Scaled mantissa at `escala` digits (rounded), for binding to a NUMERIC column.
    int64_t escalado(int escala) const;

    bool zero() const { return v_ == 0; }
    bool negativo() const { return v_ < 0; }
    int sinal() const { return v_ < 0 ? -1 : (v_ > 0 ? 1 : 0); }
    Decimal abs() const { return v_ < 0 ? -*this : *this; }

    Decimal operator-() const;
    Decimal operator+(const Decimal& o) const;
    Decimal operator-(const Decimal& o) const;
    Decimal operator*(const Decimal& o) const; // rounded to Escala
    Decimal& operator+=(const Decimal& o) { return *this = *this + o; }
    Decimal& operator-=(const Decimal& o) { return *this = *this - o; }
    bool operator==(const Decimal& o) const = default;
    std::strong_ordering operator<=>(const Decimal& o) const { return v_ <=> o.v_; }

private:
    __extension__ typedef __int128 Int128;
    explicit constexpr Decimal(Int128 v) : v_(v) {}
    Int128 v_ = 0;
};
