// Exact decimals, the Windows-1252 code page and the registry number check digits.

#include "app/decimal.h"
#include "app/documentos.h"
#include "app/win1252.h"

#include <gtest/gtest.h>

TEST(Decimal, SomasExatasEArredondamento)
{
    // One thousand additions of 0.10 must give exactly 100.00, which binary floating point does
    // not guarantee.
    Decimal total;
    for (int i = 0; i < 1000; ++i)
        total += *Decimal::analisa(u"0.10");
    EXPECT_EQ(total.texto(2), u"100.00");
    EXPECT_EQ(Decimal::analisa(u"1234.5")->texto(2), u"1234.50");
    EXPECT_EQ(Decimal::analisa(u"-0.456")->texto(2), u"-0.46");
    // Halves round away from zero: 2.345 gives 2.35 and -2.345 gives -2.35, and -7.5 at scale 0
    // gives -8.
    EXPECT_EQ(Decimal::analisa(u"2.345")->texto(2), u"2.35");
    EXPECT_EQ(Decimal::analisa(u"-2.345")->texto(2), u"-2.35");
    // -0.001 rounds to zero and prints without a minus sign.
    EXPECT_EQ(Decimal::analisa(u"-0.001")->texto(2), u"0.00");
    EXPECT_EQ(Decimal().texto(2), u"0.00");
    // deEscalado takes an integer and a scale: -1505 at scale 2 is -15.05.
    EXPECT_EQ(Decimal::deEscalado(-1505, 2).texto(), u"-15.05");
    EXPECT_EQ((*Decimal::analisa(u"10") * *Decimal::analisa(u"1000")).texto(), u"10000");
    // Beyond 64 bits before and after rounding, and points that need leading zeros.
    EXPECT_EQ(Decimal::analisa(u"900000000000.005")->texto(2), u"900000000000.01");
    EXPECT_EQ(Decimal::analisa(u"-123456789012345678901234.565")->texto(2), u"-123456789012345678901234.57");
    EXPECT_EQ(Decimal::analisa(u"0.0005")->texto(4), u"0.0005");
    EXPECT_EQ(Decimal::analisa(u"-7.5")->texto(0), u"-8");
    // The parser returns an empty result for a comma separator, an empty string and a lone point.
    EXPECT_FALSE(Decimal::analisa(u"1,5"));
    EXPECT_FALSE(Decimal::analisa(u""));
    EXPECT_FALSE(Decimal::analisa(u"."));
}

TEST(Win1252, IdaEVolta)
{
    const QString texto = QStringLiteral("Ação € “x” — ÿ");
    const QByteArray b = win1252::codifica(texto);
    EXPECT_EQ(b, QByteArray("A\xe7\xe3o \x80 \x93x\x94 \x97 \xff"));
    EXPECT_EQ(win1252::decodifica(b), texto);
    // A character with no byte in the code page becomes "?".
    EXPECT_EQ(win1252::codifica(u"日"), "?");
}

TEST(Documentos, DigitosVerificadores)
{
    EXPECT_TRUE(documentos::cpfValido(QStringLiteral("529.982.247-25")));
    EXPECT_FALSE(documentos::cpfValido(QStringLiteral("529.982.247-24")));
    // A number whose digits are all equal is rejected, and so is one with only ten digits.
    EXPECT_FALSE(documentos::cpfValido(QStringLiteral("111.111.111-11")));
    EXPECT_FALSE(documentos::cpfValido(QStringLiteral("5299822472")));
    EXPECT_TRUE(documentos::cnpjValido(QStringLiteral("11.222.333/0001-81")));
    EXPECT_FALSE(documentos::cnpjValido(QStringLiteral("11.222.333/0001-82")));
    // completaCpf appends the two check digits to nine digits. formataCnpj inserts the dots, slash
    // and dash.
    EXPECT_EQ(documentos::completaCpf(QStringLiteral("529982247")), u"52998224725");
    EXPECT_EQ(documentos::formataCnpj(QStringLiteral("11222333000181")), u"11.222.333/0001-81");
}
