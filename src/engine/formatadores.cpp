#include "formatadores.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr char16_t ComAcento[] = u"áâãàäåÁÂÃÀÄÅéêèëÉÊÈËíîìïÍÎÌÏóôõòöÓÔÕÒÖúûùüÚÛÙÜçÇñÑýÿÝ";
constexpr char16_t SemAcento[] = u"aaaaaaAAAAAAeeeeEEEEiiiiIIIIoooooOOOOOuuuuUUUUcCnNyyY";
static_assert(std::size(ComAcento) == std::size(SemAcento));

bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// Only a-z: accented letters have been taken care of by TiraAcentos.
QString maiusculas(QString t)
{
    for (QChar& c : t) {
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - u'a' + u'A');
    }
    return t;
}

// Blanks only, not every white-space character.
QString aparaBrancos(const QString& t)
{
    qsizetype inicio = 0, fim = t.size();
    while (inicio < fim && t[inicio] == u' ')
        ++inicio;
    while (fim > inicio && t[fim - 1] == u' ')
        --fim;
    return t.sliced(inicio, fim - inicio);
}

// QString::left takes a negative count as "everything".
QString corta(const QString& t, int largura) { return t.left(std::max(largura, 0)); }

// The cleaning LimpaTexto and TCE_Texto share: the given characters and every control character
// (tab, CR, LF...) become blanks, hyphens go, then accents, upper case and the blanks at both ends.
QString limpa(const QString& texto, QStringView trocadosPorBranco)
{
    QString t;
    t.reserve(texto.size());
    for (QChar c : texto) {
        if (c != u'-')
            t += trocadosPorBranco.contains(c) || c.unicode() < 0x20 ? QChar(u' ') : c;
    }
    return aparaBrancos(maiusculas(TiraAcentos(t)));
}

QString dataOuZero(const QDate& data, QStringView formato)
{
    return data.isValid() ? data.toString(formato) : QStringLiteral("0");
}

} // namespace

QString TiraAcentos(const QString& texto)
{
    QString t = texto;
    for (QChar& c : t) {
        if (c.unicode() < 0x80)
            continue;
        const qsizetype i = QStringView(ComAcento).indexOf(c);
        if (i >= 0)
            c = QChar(SemAcento[i]);
    }
    return t;
}

bool CaractereDoSim(QChar c)
{
    return ehDigito(c) || (c >= u'A' && c <= u'Z') || QStringView(u" /\\-_()$@%&.").contains(c);
}

QString FiltraCaracteres(const QString& texto)
{
    QString t;
    t.reserve(texto.size());
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(t), CaractereDoSim);
    return t;
}

QString LimpaTexto(const QString& texto)
{
    return limpa(texto, u"'\"\\/\r");
}

QString TCE_Texto(const QString& texto, int largura)
{
    // Most texts (codes, names already in capitals) are clean: nothing below would change them.
    const bool limpo = !texto.isEmpty() && texto.front() != u' ' && texto.back() != u' '
                       && std::all_of(texto.begin(), texto.end(),
                                      [](QChar c) { return c != u'-' && c != u'\\' && CaractereDoSim(c); });
    if (limpo)
        return u'"' + corta(texto, largura) + u'"';
    // The slash stays in text fields; everything outside the SIM alphabet (commas included) goes.
    const QString t = FiltraCaracteres(limpa(texto, u"'\"\\\r"));
    return u'"' + (EstaEmBranco(t) ? Brancos(largura) : corta(t, largura)) + u'"';
}

QString NumeroUnidadeGestora(const QString& codigo)
{
    const QString t = codigo.trimmed();
    if (t.isEmpty() || t.size() > 18 || !std::all_of(t.begin(), t.end(), ehDigito))
        return {};
    return QString::number(t.toLongLong());
}

QString TCE_Codigo(int largura, const QString& texto)
{
    return corta(LimpaTexto(texto), largura).rightJustified(largura, u'0');
}

QString TCE_ZerosDireita(int largura, const QString& texto)
{
    return corta(texto, largura).leftJustified(largura, u'0');
}

QString ZerosEsquerda(const QString& texto, int n)
{
    return texto.rightJustified(n, u'0');
}

QString TCE_Numero(const QString& texto, int n)
{
    QString t = texto;
    t.remove(u'.').remove(u' ');
    return ZerosEsquerda(t, n);
}

QString SoNumeros(const QString& texto)
{
    QString t;
    std::copy_if(texto.begin(), texto.end(), std::back_inserter(t), ehDigito);
    return t;
}

QString TCE_Valor(int casas, const Decimal& valor)
{
    return valor.texto(casas);
}

QString TCE_Data(const QDate& data) { return dataOuZero(data, u"yyyyMMdd"); }
QString TCE_AnoMes(const QDate& data) { return dataOuZero(data, u"yyyyMM"); }
QString TCE_Ano2(const QDate& data) { return dataOuZero(data, u"yy"); }

int UltimoDiaMes(int mes, int ano)
{
    return QDate(ano, mes, 1).daysInMonth(); // 0 for an invalid date
}

QString DigitoVerificador(const QString& texto)
{
    const QString digitos = SoNumeros(texto);
    const qsizetype n = digitos.size();
    qint64 soma = 0;
    for (qsizetype i = 0; i < n; ++i)
        soma += digitos[i].digitValue() * (n - i + 1); // the last digit weighs 2
    return QString(QChar(u'0' + int((soma * 10) % 11 % 10)));
}

QString FormataMascara(const QString& mascara, const Decimal& valor)
{
    const qsizetype virgula = mascara.indexOf(u',');
    const int casas = virgula < 0 ? 0 : int(mascara.size() - virgula - 1);
    const QString mascaraInteira = virgula < 0 ? mascara : mascara.left(virgula);

    const QString absoluto = valor.abs().texto(casas);
    const qsizetype ponto = absoluto.indexOf(u'.');
    QString digitos = ponto < 0 ? absoluto : absoluto.left(ponto);

    // Digits laid over the mask from the right; a separator only where a digit follows it, so
    // the sign always sits right before the first digit and never before a separator.
    QString inteira;
    for (qsizetype i = mascaraInteira.size() - 1; i >= 0 && !digitos.isEmpty(); --i) {
        if (mascaraInteira[i] == u'.') {
            inteira.prepend(u'.');
        } else {
            inteira.prepend(digitos.back());
            digitos.chop(1);
        }
    }
    inteira.prepend(digitos); // more digits than the mask has places

    QString texto = valor.arredondado(casas).negativo() ? u'-' + inteira : inteira;
    if (ponto >= 0)
        texto += u',' + absoluto.mid(ponto + 1);
    return texto.rightJustified(mascara.size(), u' ');
}

QString ConverteContaTCE(const QString& conta, const QString& estado, const QString& complemento)
{
    if (estado != u"CE")
        return conta;

    struct Conversao {
        QStringView conta, codigo;
    };
    static constexpr Conversao Exatas[] = {
        {u"113810800", u"100010000"}, {u"113810900", u"100020000"}, {u"218810111", u"100030000"},
        {u"218810102", u"100040000"}, {u"113211300", u"100050000"}, {u"218810108", u"100060000"},
        {u"218810104", u"100070000"}, {u"218920700", u"100080000"},
    };
    // An exact account overrides the group rules below.
    for (const Conversao& c : Exatas) {
        if (conta == c.conta)
            return c.codigo.toString();
    }
    if (conta.startsWith(u"3237"))
        return QStringLiteral("199999999");
    if (conta.startsWith(u"3211") || conta.startsWith(u"3212"))
        return QStringLiteral("10000") + complemento;
    return conta;
}

Decimal Arredonda(int casas, const Decimal& valor)
{
    return valor.arredondado(casas);
}

bool EstaEmBranco(const QString& texto)
{
    return std::all_of(texto.begin(), texto.end(), [](QChar c) { return c == u' '; });
}

QString TiraEspacos(const QString& texto)
{
    return QString(texto).remove(u' ');
}

QString Brancos(int n)
{
    return n > 0 ? QString(n, u' ') : QString();
}
