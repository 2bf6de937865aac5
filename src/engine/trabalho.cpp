/*
 * Turns the run's record lists into tables of named text fields and writes and reads them as XML.
 * Each table is a DATAPACKET holding METADATA with one FIELD per column and ROWDATA with one ROW
 * per record, its values as attributes named after the fields. The tabela overloads fix the column
 * order when writing. The readers (erros, oficio, entidades, etiquetas) look each field up by
 * name, so a file whose columns come in another order, or lack some, still loads, with empty text
 * (or zero) for the missing ones.
 */
#include "trabalho.h"

#include "app/arquivosaida.h"

#include <QFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace trabalho {

QStringList todos() { return {Entidade, Oficio, LogErros, Etiqueta}; }

namespace {
// XML cannot carry most control characters, nor unpaired surrogates: they become blanks, so a
// logged text never makes the whole file unwritable.
QString paraXml(const QString& texto)
{
    QString t = texto;
    for (qsizetype i = 0; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        const bool controle = c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r';
        bool solto = false;
        if (QChar::isHighSurrogate(c))
            solto = i + 1 >= t.size() || !t[i + 1].isLowSurrogate();
        else if (QChar::isLowSurrogate(c))
            solto = i == 0 || !t[i - 1].isHighSurrogate();
        if (controle || solto || c == 0xFFFE || c == 0xFFFF)
            t[i] = u' ';
    }
    return t;
}
} // namespace

bool grava(const QString& caminho, const Tabela& t, QString* erro)
{
    ArquivoSaida f(caminho);
    if (!f.abre()) {
        if (erro)
            *erro = f.erro();
        return false;
    }
    QXmlStreamWriter x(&f.dispositivo());
    // Only values go through paraXml; field names are written as attribute names as they are.
    x.setAutoFormatting(true);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("DATAPACKET"));
    x.writeStartElement(QStringLiteral("METADATA"));
    for (const QString& c : t.campos) {
        x.writeEmptyElement(QStringLiteral("FIELD"));
        x.writeAttribute(QStringLiteral("attrname"), c);
    }
    x.writeEndElement();
    x.writeStartElement(QStringLiteral("ROWDATA"));
    for (const QStringList& l : t.linhas) {
        x.writeEmptyElement(QStringLiteral("ROW"));
        for (int i = 0; i < t.campos.size(); ++i)
            x.writeAttribute(t.campos[i], paraXml(l.value(i)));
    }
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    // The file only takes its final name when the XML has no error and conclui succeeds. The cause
    // reported is ArquivoSaida's own, or else the device's error string.
    if (!x.hasError() && f.conclui())
        return true;
    if (erro)
        *erro = f.erro().isEmpty() ? f.dispositivo().errorString() : f.erro();
    return false;
}

std::optional<Tabela> le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QXmlStreamReader x(&f);
    Tabela t;
    bool pacote = false;
    while (!x.atEnd()) {
        // Only element starts matter. FIELD and ROW are recognised wherever they sit, not just
        // inside METADATA or ROWDATA.
        if (x.readNext() != QXmlStreamReader::StartElement)
            continue;
        const auto nome = x.name();
        if (nome == u"DATAPACKET") {
            pacote = true;
        } else if (nome == u"FIELD") {
            t.campos << x.attributes().value(QStringLiteral("attrname")).toString();
        } else if (nome == u"ROW") {
            QStringList linha;
            // Values are read for the fields seen so far, so a ROW before any FIELD yields an
            // empty row. A missing attribute reads as empty text.
            for (const QString& c : t.campos)
                linha << x.attributes().value(c).toString();
            t.linhas.push_back(linha);
        }
    }
    // A parse error, or a document without a DATAPACKET element, is not taken as a table, even
    // when some rows were read.
    if (x.hasError() || !pacote)
        return std::nullopt;
    return t;
}

namespace {
// Field value by name, empty when the table lacks the field.
QString campo(const Tabela& t, const QStringList& l, const char* nome)
{
    // The name is looked up on every call, once per field of every row.
    const qsizetype i = t.campos.indexOf(QString::fromLatin1(nome));
    return i < 0 ? QString() : l.value(i);
}
} // namespace

Tabela tabela(const std::vector<RegistroErro>& linhas)
{
    Tabela t{{"SEQ", "STATUS", "TIPO", "ID", "ERRO", "SOLUCAO", "CORRIGIR", "LINHA"}, {}};
    for (const RegistroErro& e : linhas)
        t.linhas.push_back({QString::number(e.SEQ), e.STATUS, e.TIPO, e.ID, e.ERRO, e.SOLUCAO, e.CORRIGIR, e.LINHA});
    return t;
}

Tabela tabela(const std::vector<RegistroOficio>& linhas)
{
    Tabela t{{"CODIGO", "ORDEM", "TIPO", "ARQUIVO", "DESCRICAO", "LINHAS", "VALOR", "OBS"}, {}};
    for (const RegistroOficio& o : linhas)
        t.linhas.push_back({o.CODIGO, QString::number(o.ORDEM), o.TIPO, o.ARQUIVO, o.DESCRICAO,
                            QString::number(o.LINHAS), o.VALOR.texto(), o.OBS});
    return t;
}

Tabela tabela(const std::vector<RegistroEntidade>& linhas)
{
    Tabela t{{"CODIGO", "NOME", "LOTE"}, {}};
    for (const RegistroEntidade& e : linhas)
        t.linhas.push_back({e.CODIGO, e.NOME, e.LOTE});
    return t;
}

Tabela tabela(const std::vector<RegistroEtiqueta>& linhas)
{
    Tabela t{{"LISTA", "MUNICIPIO", "ENTIDADE", "DISCO", "BACKUP", "PREFEITO"}, {}};
    for (const RegistroEtiqueta& e : linhas)
        t.linhas.push_back({e.LISTA, e.MUNICIPIO, e.ENTIDADE, e.DISCO, e.BACKUP, e.PREFEITO});
    return t;
}

std::vector<RegistroErro> erros(const Tabela& t)
{
    std::vector<RegistroErro> r;
    for (const QStringList& l : t.linhas)
        r.push_back({campo(t, l, "SEQ").toInt(), campo(t, l, "STATUS"), campo(t, l, "TIPO"), campo(t, l, "ID"),
                     campo(t, l, "ERRO"), campo(t, l, "SOLUCAO"), campo(t, l, "CORRIGIR"), campo(t, l, "LINHA")});
    return r;
}

std::vector<RegistroOficio> oficio(const Tabela& t)
{
    std::vector<RegistroOficio> r;
    for (const QStringList& l : t.linhas)
        r.push_back({campo(t, l, "CODIGO"), campo(t, l, "ORDEM").toInt(), campo(t, l, "TIPO"), campo(t, l, "ARQUIVO"),
                     campo(t, l, "DESCRICAO"), campo(t, l, "LINHAS").toInt(),
                     Decimal::analisa(campo(t, l, "VALOR")).value_or(Decimal()), campo(t, l, "OBS")});
    return r;
}

std::vector<RegistroEntidade> entidades(const Tabela& t)
{
    std::vector<RegistroEntidade> r;
    for (const QStringList& l : t.linhas)
        r.push_back({campo(t, l, "CODIGO"), campo(t, l, "NOME"), campo(t, l, "LOTE")});
    return r;
}

std::vector<RegistroEtiqueta> etiquetas(const Tabela& t)
{
    std::vector<RegistroEtiqueta> r;
    for (const QStringList& l : t.linhas)
        r.push_back({campo(t, l, "LISTA"), campo(t, l, "MUNICIPIO"), campo(t, l, "ENTIDADE"), campo(t, l, "DISCO"),
                     campo(t, l, "BACKUP"), campo(t, l, "PREFEITO")});
    return r;
}

} // namespace trabalho
