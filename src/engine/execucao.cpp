/*
 * Supplies the fixed choice lists of the generation screen, checks a run request before anything
 * is written, and derives the run's dates, lot name and output folder. verificaParametros returns
 * the first refusal found, with the field to focus; the other functions build strings and dates
 * from values already checked.
 */
#include "execucao.h"

#include "app/win1252.h"
#include "formatadores.h"

namespace listas {
const QStringList& referencias()
{
    // PedidoGeracao::referencia indexes this list: index 0 is the budget reference "00", then one
    // entry per month.
    static const QStringList l = {
        QStringLiteral("00 - Gerar Orçamento"), QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"),
        QStringLiteral("03 - Março"),           QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),
        QStringLiteral("06 - Junho"),           QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),
        QStringLiteral("09 - Setembro"),        QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),
        QStringLiteral("12 - Dezembro")};
    return l;
}

const QStringList& tiposEnvio()
{
    // Index 0, "X", is the standard send, which LinhaCatalogo::enviadoNoTipo takes as every send
    // type.
    static const QStringList l = {QStringLiteral("X - Padrão"),
                                  QStringLiteral("O - Envio por Alterações Estruturais do Orçamento"),
                                  QStringLiteral("M - Mensal"), QStringLiteral("E - Motivos Especificos"),
                                  QStringLiteral("A - Reenvios Devido a Atualizações de Dados")};
    return l;
}

const QStringList& responsabilidades()
{
    // Index 0 is PR, the only responsibility that may consolidate.
    static const QStringList l = {QStringLiteral("PR - Prefeitura"), QStringLiteral("CA - Câmara Municipal"),
                                  QStringLiteral("UG - Unidades Gestoras")};
    return l;
}
} // namespace listas

namespace {
// One to `maximo` digits.
bool soDigitos(const QString& texto, int maximo)
{
    const QString t = texto.trimmed();
    // Blanks at the ends are ignored: " 12 " passes, while "1a", "" and four digits for a
    // three-digit limit are refused.
    return !t.isEmpty() && t.size() <= maximo && SoNumeros(t) == t;
}
} // namespace

QString codigoMunicipio(const QString& digitado)
{
    // "5" gives "005"; a longer text is not cut.
    return ZerosEsquerda(digitado.trimmed(), 3);
}

std::optional<Recusa> verificaParametros(const PedidoGeracao& p, const QString& exercicio)
{
    // Typed codes reach SQL texts as numbers only: anything but digits counts as no code. The court
    // numbers municipalities with three digits; an entity is a host integer.
    if (!soDigitos(p.municipio, 3) || codigoMunicipio(p.municipio) == u"000")
        return Recusa{QStringLiteral("É Necessário escolher um Código de Municipio!"), Icone::Informacao,
                      Foco::Municipio};
    // Any run of zeros, such as "0" or "000000", gives "0000" and is refused.
    if (!soDigitos(p.empresa, 9) || ZerosEsquerda(SoNumeros(p.empresa), 4) == u"0000")
        return Recusa{QStringLiteral("É Necessário escolher um Código de Entidade!"), Icone::Informacao,
                      Foco::Entidade};
    if (p.referencia < 0 || p.referencia >= listas::referencias().size())
        return Recusa{QStringLiteral("Escolha o Mês de Referência !"), Icone::Informacao, Foco::Referencia};
    if (p.responsabilidade < 0 || p.responsabilidade >= listas::responsabilidades().size())
        return Recusa{QStringLiteral("Escolha o Responsavel pelo Envio!"), Icone::Informacao, Foco::Responsavel};
    // Only the length is checked here: four characters.
    if (exercicio.size() != 4)
        return Recusa{QStringLiteral("O Exercício (") + exercicio + QStringLiteral(") não é Válido!"),
                      Icone::Informacao, Foco::Nenhum};
    // Index 0 is PR, so consolidating under CA or UG is refused.
    if (p.consolidar && p.responsabilidade != 0)
        return Recusa{QStringLiteral("Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!"),
                      Icone::Informacao, Foco::Responsavel};
    // Without a folder the files would land wherever the program was started; the folder is also
    // remembered in the settings, which take neither line breaks nor characters outside the code page.
    if (EstaEmBranco(p.caminho))
        return Recusa{QStringLiteral("Informe o Diretório onde os Arquivos serão Gravados!"), Icone::Informacao,
                      Foco::Caminho};
    if (p.caminho.contains(u'\r') || p.caminho.contains(u'\n') || !win1252::representavel(p.caminho))
        return Recusa{QStringLiteral("O nome do Diretório \"") + QString(p.caminho).replace(u'\r', u' ').replace(u'\n', u' ')
                          + QStringLiteral("\" contém caracteres que não podem ser usados.\rEscolha outro Diretório!"),
                      Icone::Informacao, Foco::Caminho};
    return std::nullopt;
}

DatasReferencia datasDaReferencia(const QString& referencia, const QString& exercicio)
{
    DatasReferencia d;
    // The budget reference "00" takes January's dates.
    d.mes = referencia == u"00" ? QStringLiteral("01") : referencia;
    const int mes = d.mes.toInt();
    const int ano = exercicio.toInt();
    // For referencia "02" and exercicio "2024": ultimo is 29, DataInicial '01.02.2024', DataFinal
    // '29.02.2024', AnoMesReferencia "202402".
    const int ultimo = UltimoDiaMes(mes, ano);
    d.inicial = QDate(ano, mes, 1);
    d.final_ = QDate(ano, mes, ultimo);
    d.DataInicial = QStringLiteral("'01.%1.%2'").arg(d.mes, exercicio);
    d.DataFinal = QStringLiteral("'%1.%2.%3'").arg(ultimo).arg(d.mes, exercicio);
    d.AnoMesReferencia = exercicio + d.mes;
    return d;
}

QString nomeLote(const QString& municipio, const QString& exercicio, const QString& mes, QChar letra,
                 const QString& entidade)
{
    // nomeLote("5", "2024", "03", 'P', "12") gives "005" + "2024" + "03" + "P" + "000012" =
    // "005202403P000012".
    return ZerosEsquerda(municipio, 3) + exercicio + mes + letra + ZerosEsquerda(entidade, 6);
}

QString pastaSaida(const QString& caminho, const QString& exercicio)
{
    QString base = caminho;
    // A folder typed or picked without its final separator still gets the year folder inside it.
    if (!base.isEmpty() && !base.endsWith(u'/') && !base.endsWith(u'\\'))
        base += u'\\';
    // "C:\SIM" gives "C:\SIM\P2024\"; an empty caminho gives "P2024\" with no leading separator.
    // The separator is always a backslash.
    return base + u'P' + exercicio + u'\\';
}
