// SIM field formatters and the routines the generators share.

#include "engine/formatadores.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every text passed here is a valid number, so the parse is taken as succeeding.
Decimal dec(QStringView texto) { return Decimal::analisa(texto).value(); }

struct CasoTexto {
    QString entrada;
    QString esperado;
};

// Width comes first to match the argument order of TCE_Codigo and TCE_ZerosDireita.
struct CasoLargura {
    int largura;
    QString entrada;
    QString esperado;
};

} // namespace

TEST(Formatadores, TCE_TextoLimpaCortaEPoeEntreAspas)
{
    // Traced: text is uppercased and stripped of accents; hyphen, apostrophe, quote, backslash,
    // tab, CR and LF become blanks, while comma and colon are dropped; the ends are trimmed and
    // the result is cut to the width. "rua d'agua" becomes "RUA D AGUA", then "RUA D" at width 5.
    // A text that is left with nothing (blanks only, "-", "ºª") is instead filled with width
    // blanks, so the field keeps its size.
    const CasoLargura casos[] = {
        // the hyphen goes, the blanks around it stay, the slash stays
        {40, u"Ação - São João/CE"_s, u"\"ACAO  SAO JOAO/CE\""_s},
        {5, u"rua d'agua"_s, u"\"RUA D\""_s},
        {20, u"Silva, João"_s, u"\"SILVA JOAO\""_s},
        {30, u"R$ 1.500,00 (50%) & cia_ltda @x"_s, u"\"R$ 1.50000 (50%) & CIA_LTDA @X\""_s},
        {10, u"diz \"oi\""_s, u"\"DIZ  OI\""_s},
        {20, u"Linha1\r\nLinha2"_s, u"\"LINHA1  LINHA2\""_s},
        {10, u"ABC \t"_s, u"\"ABC\""_s}, // no blank left inside the quotes
        {10, u"\r\n\tABC\n"_s, u"\"ABC\""_s},
        {10, u"C:\\dir"_s, u"\"C DIR\""_s},
        {20, u"  ÁÉÍÓÚ çñ ÿý Ü  "_s, u"\"AEIOU CN YY U\""_s},
        {10, u"abc"_s, u"\"ABC\""_s}, // a shorter text is not filled up
        {3, u"   "_s, u"\"   \""_s},
        {2, u"-"_s, u"\"  \""_s},
        {5, u"ºª"_s, u"\"     \""_s}, // nothing left once filtered
        {0, u"abc"_s, u"\"\""_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TCE_Texto(c.entrada, c.largura), c.esperado) << c.entrada.toStdString();

    // An empty text at widths 255 and 300 gives exactly that many blanks, so the fill has no upper
    // limit in this range.
    for (int largura : {255, 300})
        EXPECT_EQ(TCE_Texto(QString(), largura), u'"' + QString(largura, u' ') + u'"');
}

TEST(Formatadores, LimpezaDeTexto)
{
    // Only the accented letters in this set are mapped; the next line shows that Ÿ, ß, æ, ø and º
    // pass through unchanged.
    EXPECT_EQ(TiraAcentos(u"áâãàäå ÁÂÃÀÄÅ éêèë ÉÊÈË íîìï ÍÎÌÏ óôõòö ÓÔÕÒÖ úûùü ÚÛÙÜ çÇ ñÑ ýÿ Ý"_s),
              u"aaaaaa AAAAAA eeee EEEE iiii IIII ooooo OOOOO uuuu UUUU cC nN yy Y"_s);
    EXPECT_EQ(TiraAcentos(u"Ÿ ß æ ø º 1,a-Z"_s), u"Ÿ ß æ ø º 1,a-Z"_s);

    EXPECT_EQ(FiltraCaracteres(u"09AZaz /\\-_()$@%&.,;:'\"\t\r\n#*+=!?ÇÃ€"_s), u"09AZ /\\-_()$@%&."_s);

    // LimpaTexto also blanks the slash and does not filter
    EXPECT_EQ(LimpaTexto(u" d'Ávila/Ce - x\\y\"z\r "_s), u"D AVILA CE  X Y Z"_s);
    // The comma and the º survive, which TCE_Texto would drop.
    EXPECT_EQ(LimpaTexto(u"São, 1º"_s), u"SAO, 1º"_s);
    // tabs, CR and LF are blanks too, so they are trimmed with them
    EXPECT_EQ(LimpaTexto(u"\tabc \r\n"_s), u"ABC"_s);
}

TEST(Formatadores, CodigosComZeros)
{
    // TCE_Codigo deletes the hyphen, uppercases and trims, then pads zeros on the left and keeps
    // the first characters when too long: "12345" at width 2 gives "12", " ab " at 4 gives "00AB".
    const CasoLargura codigos[] = {
        {2, u"7"_s, u"07"_s},
        {2, u"12345"_s, u"12"_s},
        {3, u"-1"_s, u"001"_s}, // the hyphen is deleted first
        {4, u" ab "_s, u"00AB"_s},
        {2, u""_s, u"00"_s},
    };
    for (const auto& c : codigos)
        EXPECT_EQ(TCE_Codigo(c.largura, c.entrada), c.esperado) << c.entrada.toStdString();

    // Zeros go on the right and longer text is cut to the width: "1111" at 15 gives four digits
    // and eleven zeros.
    const CasoLargura aDireita[] = {
        {15, u"1111"_s, u"111100000000000"_s},
        {3, u"12345"_s, u"123"_s},
        {1, u"C"_s, u"C"_s},
        {2, u""_s, u"00"_s},
    };
    for (const auto& c : aDireita)
        EXPECT_EQ(TCE_ZerosDireita(c.largura, c.entrada), c.esperado) << c.entrada.toStdString();

    // ZerosEsquerda takes text before width and never cuts: "123456" at width 3 stays whole.
    EXPECT_EQ(ZerosEsquerda(u"12"_s, 5), u"00012"_s);
    EXPECT_EQ(ZerosEsquerda(u"123456"_s, 3), u"123456"_s);
    // TCE_Numero keeps the digits, then pads on the left without cutting: "1.2 3" gives "123",
    // then "000123".
    EXPECT_EQ(TCE_Numero(u"1.2 3"_s, 6), u"000123"_s);
    EXPECT_EQ(TCE_Numero(u"1.234.567"_s, 3), u"1234567"_s);
    EXPECT_EQ(SoNumeros(u"529.982.247-25"_s), u"52998224725"_s);
    // The Arabic-Indic three is dropped: only ASCII digits count.
    EXPECT_EQ(SoNumeros(u"x٣1"_s), u"1"_s); // ASCII digits only
}

TEST(Formatadores, ValoresEDatas)
{
    // TCE_Valor rounds half away from zero to the given places and always prints that many
    // decimals: -0.456 gives -0.46, 1234567890.125 gives ...0.13, and 2.5 at 0 places gives 3.
    const struct {
        int casas;
        QString valor;
        QString esperado;
    } valores[] = {
        {2, u"0"_s, u"0.00"_s},
        {2, u"-0.456"_s, u"-0.46"_s},
        {2, u"1234.5"_s, u"1234.50"_s},
        {2, u"1234567890.125"_s, u"1234567890.13"_s},
        {2, u"-0.001"_s, u"0.00"_s}, // no "-0.00"
        {0, u"2.5"_s, u"3"_s},
        {4, u"1.23456"_s, u"1.2346"_s},
    };
    for (const auto& v : valores)
        EXPECT_EQ(TCE_Valor(v.casas, dec(v.valor)), v.esperado) << v.valor.toStdString();

    // Dates print as yyyyMMdd, yyyyMM and a two-digit year; an invalid QDate gives "0" for all
    // three.
    const QDate data(2017, 5, 3);
    EXPECT_EQ(TCE_Data(data), u"20170503"_s);
    EXPECT_EQ(TCE_AnoMes(data), u"201705"_s);
    EXPECT_EQ(TCE_Ano2(data), u"17"_s);
    EXPECT_EQ(TCE_Ano2(QDate(2000, 1, 1)), u"00"_s);
    EXPECT_EQ(TCE_Data(QDate()), u"0"_s);
    EXPECT_EQ(TCE_AnoMes(QDate()), u"0"_s);
    EXPECT_EQ(TCE_Ano2(QDate()), u"0"_s);

    // UltimoDiaMes takes month, then year, and follows the Gregorian leap rule (1900 is not a leap
    // year, 2000 is); month 13 gives 0.
    const struct {
        int mes, ano, dias;
    } meses[] = {{2, 2024, 29}, {2, 2023, 28}, {2, 1900, 28}, {2, 2000, 29},
                 {12, 2023, 31}, {4, 2023, 30}, {13, 2023, 0}};
    for (const auto& m : meses)
        EXPECT_EQ(UltimoDiaMes(m.mes, m.ano), m.dias) << m.mes << '/' << m.ano;
}

TEST(Formatadores, ValoresDoBanco)
{
    // A default fb::Valor is null: as text it fills the width with blanks, as a code it is all
    // zeros, as a value "0.00" and as a date "0".
    const fb::Valor nulo;
    EXPECT_EQ(TCE_Texto(nulo, 3), u"\"   \""_s);
    EXPECT_EQ(TCE_Texto(fb::Valor(u"Céu"), 5), u"\"CEU\""_s);
    // An integer 7 is padded like the text "7"; a QDateTime uses only its date; a scaled decimal
    // -1505 with 2 places is -15.05.
    EXPECT_EQ(TCE_Codigo(2, fb::Valor(7)), u"07"_s);
    EXPECT_EQ(TCE_Codigo(2, nulo), u"00"_s);
    EXPECT_EQ(TCE_ZerosDireita(4, fb::Valor(u"11")), u"1100"_s);
    EXPECT_EQ(TCE_Numero(fb::Valor(int64_t(201803)), 6), u"201803"_s);
    EXPECT_EQ(SoNumeros(fb::Valor(u"3.3.90.30")), u"339030"_s);
    EXPECT_EQ(TCE_Valor(2, nulo), u"0.00"_s);
    EXPECT_EQ(TCE_Valor(2, fb::Valor(Decimal::deEscalado(-1505, 2))), u"-15.05"_s);
    EXPECT_EQ(TCE_Valor(2, fb::Valor(int64_t(3))), u"3.00"_s);
    EXPECT_EQ(TCE_Data(nulo), u"0"_s);
    EXPECT_EQ(TCE_Data(fb::Valor(QDateTime(QDate(2018, 3, 9), QTime(10, 30)))), u"20180309"_s);
    EXPECT_EQ(TCE_AnoMes(fb::Valor(QDate(2018, 3, 9))), u"201803"_s);
    EXPECT_EQ(TCE_Ano2(fb::Valor(QDate(2018, 3, 9))), u"18"_s);
    // a plain literal still reaches the text form
    EXPECT_EQ(TCE_Texto("C", 1), u"\"C\""_s);
}

TEST(Formatadores, DigitoVerificador)
{
    // Weights run from the digit count plus one down to 2 (for "1234": 5, 4, 3, 2); non-digits are
    // removed before weighting, so "12-34" matches "1234"; an empty text gives "0".
    const CasoTexto casos[] = {
        {u"1234"_s, u"3"_s}, // 1×5 + 2×4 + 3×3 + 4×2 = 30; 300 mod 11 = 3
        {u"12-34"_s, u"3"_s}, // digits only
        {u"987654"_s, u"5"_s}, // 193; 1930 mod 11 = 5
        {u"9"_s, u"4"_s},      // 18; 180 mod 11 = 4
        {u"6"_s, u"0"_s},      // 12; 120 mod 11 = 10, mod 10 = 0
        {u""_s, u"0"_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DigitoVerificador(c.entrada), c.esperado) << c.entrada.toStdString();
}

TEST(Formatadores, FormataMascara)
{
    // In the mask '#' shows a digit or a blank, '0' always shows a digit, ',' is the decimal mark
    // and '.' the thousands mark; the result is right-aligned to the mask's length and never cut
    // when longer.
    const struct {
        QString mascara;
        QString valor;
        QString esperado;
    } casos[] = {
        {u"##0,00"_s, u"0"_s, u"  0,00"_s},
        {u"##0,00"_s, u"1.5"_s, u"  1,50"_s},
        {u"##0,00"_s, u"-5"_s, u" -5,00"_s},
        {u"##0,00"_s, u"1234.567"_s, u"1234,57"_s}, // longer than the mask: not cut
        {u"###.###.##0,00"_s, u"1234.56"_s, u"      1.234,56"_s},
        {u"###.###.##0,00"_s, u"123456789.1"_s, u"123.456.789,10"_s},
        // the minus sign never stands before a separator
        {u"###.###.##0,00"_s, u"-123.45"_s, u"       -123,45"_s},
        {u"###.###.##0,00"_s, u"-123456"_s, u"   -123.456,00"_s},
        {u"###.###.###.##0,00"_s, u"-1234567.891"_s, u"     -1.234.567,89"_s},
        {u"###.###.###.##0,00"_s, u"-0.001"_s, u"              0,00"_s},
    };
    // The minus goes right before the first digit, and a separator slot left of it becomes a
    // blank: -123.45 shows "-123,45" after seven blanks, not "-.123,45"; -0.001 rounds to zero and
    // shows no sign.
    for (const auto& c : casos)
        EXPECT_EQ(FormataMascara(c.mascara, dec(c.valor)), c.esperado) << c.valor.toStdString();

    // TiraEspacos removes every blank, giving the compact "-1.234,50".
    EXPECT_EQ(TiraEspacos(FormataMascara(u"###.###.##0,00"_s, dec(u"-1234.5"))), u"-1.234,50"_s);
}

TEST(Formatadores, ConverteContaTCE)
{
    // For state "CE": the 3211 and 3212 accounts here, the four-digit "3212" included, become
    // "10000" followed by the complement; the other listed accounts become a fixed nine-digit code
    // whatever the complement; a ten-digit variant, "321", unlisted accounts and empty text come
    // back unchanged.
    const struct {
        QString conta, complemento, esperado;
    } casos[] = {
        {u"321100000"_s, u"2017"_s, u"100002017"_s},
        {u"3212"_s, u""_s, u"10000"_s},
        {u"321299999"_s, u"2016"_s, u"100002016"_s},
        {u"323700000"_s, u"2017"_s, u"199999999"_s},
        {u"113810800"_s, u""_s, u"100010000"_s},
        {u"113810900"_s, u""_s, u"100020000"_s},
        {u"218810111"_s, u""_s, u"100030000"_s},
        {u"218810102"_s, u""_s, u"100040000"_s},
        {u"113211300"_s, u"2017"_s, u"100050000"_s},
        {u"218810108"_s, u""_s, u"100060000"_s},
        {u"218810104"_s, u""_s, u"100070000"_s},
        {u"218920700"_s, u""_s, u"100080000"_s},
        // unmatched: unchanged
        {u"1138108001"_s, u""_s, u"1138108001"_s},
        {u"321"_s, u"9"_s, u"321"_s},
        {u"111111111"_s, u"2017"_s, u"111111111"_s},
        {u""_s, u""_s, u""_s},
    };
    for (const auto& c : casos)
        EXPECT_EQ(ConverteContaTCE(c.conta, u"CE"_s, c.complemento), c.esperado) << c.conta.toStdString();

    // Any state other than "CE" leaves the account as it is.
    EXPECT_EQ(ConverteContaTCE(u"321100000"_s, u"PI"_s, u"2017"_s), u"321100000"_s);
}

TEST(Formatadores, RotinasPequenas)
{
    // Arredonda rounds half away from zero but does not pad: 1.1 at two places stays "1.1".
    EXPECT_EQ(Arredonda(2, dec(u"2.345")).texto(), u"2.35"_s);
    EXPECT_EQ(Arredonda(2, dec(u"-2.345")).texto(), u"-2.35"_s);
    EXPECT_EQ(Arredonda(2, dec(u"1.1")).texto(), u"1.1"_s);
    EXPECT_EQ(Arredonda(0, dec(u"0.5")).texto(), u"1"_s);

    // Only empty text or plain blanks count as blank: a tab does not.
    EXPECT_TRUE(EstaEmBranco(u""_s));
    EXPECT_TRUE(EstaEmBranco(u"   "_s));
    EXPECT_FALSE(EstaEmBranco(u" a "_s));
    EXPECT_FALSE(EstaEmBranco(u"\t"_s));

    EXPECT_EQ(TiraEspacos(u" a b  c "_s), u"abc"_s);
    EXPECT_EQ(Brancos(3), u"   "_s);
    // A zero or negative count gives empty text.
    EXPECT_EQ(Brancos(0), u""_s);
    EXPECT_EQ(Brancos(-2), u""_s);
}
