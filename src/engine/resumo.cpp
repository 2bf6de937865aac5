/*
 * Writes a run's summary as an indented JSON object and reads it back. It also counts the
 * summary's errors and delivery-check findings, spells out its outcome, and names and finds
 * summary files by month. json and le mirror each other key by key: outcome, outputs not written,
 * time, batch, folder and archive at the top, then a parametros object, then the status rows and
 * error rows. A key added to one must be added to the other. Status images travel as their legend
 * text through the Situacoes table.
 */
#include "resumo.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSaveFile>

#include <algorithm>
#include <array>

namespace resumo {

namespace {

// One legend text per image, used by situacao when writing and by imagem when reading, so both
// directions agree.
const std::array<std::pair<ImagemStatus, const char*>, 5> Situacoes = {{
    {ImagemStatus::Erro, "Dados incorretos"},
    {ImagemStatus::Sucesso, "Com Sucesso"},
    {ImagemStatus::Preenchendo, "Sendo Preenchido"},
    {ImagemStatus::SemInformacao, "Nenhuma Informação"},
    {ImagemStatus::Advertencia, "Advertência"},
}};

ImagemStatus imagem(const QString& texto)
{
    for (const auto& [i, t] : Situacoes) {
        if (texto == QString::fromUtf8(t))
            return i;
    }
    // Any text not in the table, including an empty one, reads back as Advertencia.
    return ImagemStatus::Advertencia;
}

// The log's IDs of the delivery's own checks (checks/conferencia.h names them).
bool divergencia(const RegistroErro& e)
{
    // The whole ID is compared; only these two exact texts count.
    return e.ID == u"CONFERÊNCIA" || e.ID == u"CONTINUIDADE";
}

QJsonArray lista(const QStringList& l)
{
    return QJsonArray::fromStringList(l);
}

QStringList lista(const QJsonValue& v)
{
    QStringList r;
    for (const QJsonValue& x : v.toArray())
        r << x.toString();
    return r;
}

} // namespace

int Resumo::totalErros() const
{
    // Counts the same way as LogErros::erros: only ADVERTENCIA rows are left out.
    return int(std::count_if(erros.begin(), erros.end(), [](const RegistroErro& e) { return e.STATUS != u"ADVERTENCIA"; }));
}

int Resumo::totalDivergencias() const
{
    // Counts rows that are errors in the totalErros sense and also carry one of the two
    // delivery-check IDs.
    return int(std::count_if(erros.begin(), erros.end(), [](const RegistroErro& e) {
        return e.STATUS != u"ADVERTENCIA" && divergencia(e);
    }));
}

QString Resumo::desfechoPorExtenso() const
{
    static const std::array<std::pair<const char*, const char*>, 7> Textos = {{
        {"recusada", "recusada"},
        {"sucesso", "com sucesso"},
        {"nada_exportado", "sem arquivo a exportar"},
        {"com_erros", "com erros"},
        {"cancelada", "cancelada"},
        {"falhou", "interrompida por uma falha"},
        {"incompleta", "incompleta: uma saída pedida não foi gravada"},
    }};
    for (const auto& [codigo, texto] : Textos) {
        if (desfecho == QLatin1StringView(codigo))
            return QString::fromUtf8(texto);
    }
    // An unknown code comes back unchanged, so a new outcome still shows, in its code form.
    return desfecho;
}

// Keeps characters 0 to 6 and everything from 9 on, with referencia in place of characters 7 and
// 8. For example, a 15-character name with referencia "03" gives 7 + 2 + 6 characters followed by
// .json.
QString nomeArquivo(const QString& nomeLote, const QString& referencia)
{
    // municipality (3) and year (4) come before the month
    return nomeLote.left(7) + referencia + nomeLote.mid(9) + QStringLiteral(".json");
}

QStringList doMes(const QString& pasta, const QString& exercicio, const QString& referencia)
{
    // Matches three digits, the exercise, the reference, one letter and six digits, then .json,
    // ignoring case. Names are listed sorted and returned as paths inside pasta.
    const QRegularExpression nome(QStringLiteral("^\\d{3}") + exercicio + referencia
                                      + QStringLiteral("[A-Z]\\d{6}\\.json$"),
                                  QRegularExpression::CaseInsensitiveOption);
    QStringList r;
    for (const QString& n : QDir(pasta).entryList(QDir::Files, QDir::Name)) {
        if (nome.match(n).hasMatch())
            r << QDir(pasta).filePath(n);
    }
    return r;
}

QString situacao(ImagemStatus i)
{
    for (const auto& [imagem, texto] : Situacoes) {
        if (imagem == i)
            return QString::fromUtf8(texto);
    }
    // Empty for an image not in the table.
    return {};
}

QByteArray json(const Resumo& r)
{
    QJsonArray status;
    for (const LinhaStatus& l : r.status)
        status.append(QJsonObject{{"arquivo", l.arquivo}, {"descricao", l.descricao}, {"linhas", l.linhas},
                                  {"data", l.data}, {"tamanho", l.tamanho}, {"caminho", l.caminho},
                                  {"situacao", situacao(l.imagem)}});
    QJsonArray erros;
    for (const RegistroErro& e : r.erros)
        erros.append(QJsonObject{{"SEQ", e.SEQ}, {"STATUS", e.STATUS}, {"TIPO", e.TIPO}, {"ID", e.ID},
                                 {"ERRO", e.ERRO}, {"SOLUCAO", e.SOLUCAO}, {"CORRIGIR", e.CORRIGIR},
                                 {"LINHA", e.LINHA}});
    // tipo_envio is stored as a one-character string; le takes its first character back.
    const QJsonObject parametros{{"exercicio", r.exercicio},
                                 {"referencia", r.referencia},
                                 {"responsabilidade", r.responsabilidade},
                                 {"tipo_envio", QString(r.tipoEnvio)},
                                 {"consolidar", r.consolidar},
                                 {"municipio", r.municipio},
                                 {"entidade", r.entidade},
                                 {"grupos", lista(r.grupos)},
                                 {"desmarcados", lista(r.desmarcados)}};
    // A run whose files are all there is still not a success while an output it was asked for is
    // missing: an archive left from another run under this delivery's name would be sent instead.
    const bool incompleta = !r.saidasNaoGravadas.isEmpty() && (r.desfecho == u"sucesso" || r.desfecho == u"nada_exportado");
    // Only sucesso and nada_exportado are turned into incompleta. Other outcomes, such as
    // com_erros, stay as they are even with outputs missing.
    return QJsonDocument(QJsonObject{{"desfecho", incompleta ? QStringLiteral("incompleta") : r.desfecho},
                                     {"saidas_nao_gravadas", lista(r.saidasNaoGravadas)},
                                     {"gerado_em", r.geradoEm.toString(Qt::ISODate)},
                                     {"nome_lote", r.nomeLote},
                                     {"pasta_saida", r.pastaSaida},
                                     {"arquivo_zip", r.arquivoZip},
                                     {"parametros", parametros},
                                     {"status", status},
                                     {"erros", erros}})
        .toJson();
}

bool grava(const QString& caminho, const Resumo& r, QString* erro)
{
    const QByteArray conteudo = json(r);
    QSaveFile f(caminho);
    // QSaveFile writes to a temporary file and replaces caminho only on commit, so a failed or
    // short write leaves any earlier summary in place.
    if (f.open(QIODevice::WriteOnly) && f.write(conteudo) == conteudo.size() && f.commit())
        return true;
    // erro is optional; on failure it receives the save file's error text.
    if (erro)
        *erro = f.errorString();
    return false;
}

std::optional<Resumo> le(const QString& caminho, QString* erro)
{
    // Each failure reports the native path and a reason through erro, when given, and returns no
    // value.
    const auto falha = [&](const QString& motivo) -> std::optional<Resumo> {
        if (erro)
            *erro = QDir::toNativeSeparators(caminho) + QStringLiteral(": ") + motivo;
        return std::nullopt;
    };
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return falha(f.errorString());
    QJsonParseError e;
    const QJsonDocument d = QJsonDocument::fromJson(f.readAll(), &e);
    const QJsonObject o = d.object();
    const QJsonObject p = o.value(QStringLiteral("parametros")).toObject();
    // A parse error yields an empty object, so the desfecho and parametros checks reject it too,
    // along with any valid JSON that lacks them or has an empty parametros object.
    if (e.error != QJsonParseError::NoError || !o.contains(QStringLiteral("desfecho")) || p.isEmpty())
        return falha(QStringLiteral("não é um resumo de geração."));
    Resumo r;
    r.desfecho = o.value(QStringLiteral("desfecho")).toString();
    // An absent or malformed time gives an invalid QDateTime, not a failure.
    r.geradoEm = QDateTime::fromString(o.value(QStringLiteral("gerado_em")).toString(), Qt::ISODate);
    r.nomeLote = o.value(QStringLiteral("nome_lote")).toString();
    r.pastaSaida = o.value(QStringLiteral("pasta_saida")).toString();
    r.arquivoZip = o.value(QStringLiteral("arquivo_zip")).toString();
    r.exercicio = p.value(QStringLiteral("exercicio")).toString();
    r.referencia = p.value(QStringLiteral("referencia")).toString();
    r.responsabilidade = p.value(QStringLiteral("responsabilidade")).toString();
    const QString tipo = p.value(QStringLiteral("tipo_envio")).toString();
    // An empty or missing tipo_envio reads as 'X'; a longer text keeps only its first character.
    r.tipoEnvio = tipo.isEmpty() ? QChar(u'X') : tipo.front();
    // A missing value reads as false, an empty string or an empty list; only the checks above
    // reject a file.
    r.consolidar = p.value(QStringLiteral("consolidar")).toBool();
    r.municipio = p.value(QStringLiteral("municipio")).toString();
    r.entidade = p.value(QStringLiteral("entidade")).toString();
    r.grupos = lista(p.value(QStringLiteral("grupos")));
    r.desmarcados = lista(p.value(QStringLiteral("desmarcados")));
    r.saidasNaoGravadas = lista(o.value(QStringLiteral("saidas_nao_gravadas")));
    // Rows keep the file's order. A missing field becomes an empty string, and an unknown situacao
    // becomes Advertencia.
    for (const QJsonValue& v : o.value(QStringLiteral("status")).toArray()) {
        const QJsonObject s = v.toObject();
        r.status.push_back({s.value(QStringLiteral("arquivo")).toString(), s.value(QStringLiteral("descricao")).toString(),
                            s.value(QStringLiteral("linhas")).toString(), s.value(QStringLiteral("data")).toString(),
                            s.value(QStringLiteral("tamanho")).toString(), s.value(QStringLiteral("caminho")).toString(),
                            imagem(s.value(QStringLiteral("situacao")).toString())});
    }
    for (const QJsonValue& v : o.value(QStringLiteral("erros")).toArray()) {
        const QJsonObject x = v.toObject();
        RegistroErro e;
        // SEQ reads as 0 when absent or not a number.
        e.SEQ = x.value(QStringLiteral("SEQ")).toInt();
        e.STATUS = x.value(QStringLiteral("STATUS")).toString();
        e.TIPO = x.value(QStringLiteral("TIPO")).toString();
        e.ID = x.value(QStringLiteral("ID")).toString();
        e.ERRO = x.value(QStringLiteral("ERRO")).toString();
        e.SOLUCAO = x.value(QStringLiteral("SOLUCAO")).toString();
        e.CORRIGIR = x.value(QStringLiteral("CORRIGIR")).toString();
        e.LINHA = x.value(QStringLiteral("LINHA")).toString();
        r.erros.push_back(std::move(e));
    }
    return r;
}

} // namespace resumo
