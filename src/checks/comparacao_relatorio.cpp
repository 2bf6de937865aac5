// The comparison as JSON and as a printed report.

#include "comparacao.h"

#include "engine/documento.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace comparacao {

namespace {

// Accent-free keys for the JSON, unlike nome(); the final return covers a value outside the three
// cases.
QString chaveMudanca(Mudanca m)
{
    switch (m) {
    case Mudanca::Incluido: return QStringLiteral("incluido");
    case Mudanca::Excluido: return QStringLiteral("excluido");
    case Mudanca::Alterado: return QStringLiteral("alterado");
    }
    return {};
}

// One line describing the run for the page header, e.g. "referência 02/2026, município 057, PR,
// entidade 1, tipo de envio X". ", consolidada" is appended only for a consolidated run.
QString envio(const ParametrosEntrega& p)
{
    return QStringLiteral("referência ") + p.referencia + u'/' + p.exercicio + QStringLiteral(", município ")
           + p.municipio + QStringLiteral(", ") + p.responsabilidade + QStringLiteral(", entidade ") + p.entidade
           + QStringLiteral(", tipo de envio ") + p.tipoEnvio + (p.consolidar ? QStringLiteral(", consolidada") : QString());
}

} // namespace

QByteArray json(const Comparacao& c)
{
    const ParametrosEntrega& p = c.parametros;
    QJsonArray arquivos;
    for (const ArquivoComparado& a : c.arquivos) {
        QJsonArray diferencas;
        for (const Diferenca& d : a.diferencas) {
            QJsonArray campos;
            // Only changed records carry fields; the array stays empty otherwise.
            for (const CampoAlterado& x : d.campos)
                campos.append(QJsonObject{{"campo", x.campo}, {"rotulo", x.rotulo}, {"entregue", x.entregue},
                                          {"hoje", x.hoje}});
            QJsonObject o{{"mudanca", chaveMudanca(d.mudanca)}, {"chave", d.chave}};
            // Empty sides are left out: an added record has no "entregue", and a removed one no
            // "hoje".
            if (!d.entregue.isEmpty())
                o.insert(QStringLiteral("entregue"), d.entregue);
            if (!d.hoje.isEmpty())
                o.insert(QStringLiteral("hoje"), d.hoje);
            // "campos" appears only when the record has changed fields.
            if (!campos.isEmpty())
                o.insert(QStringLiteral("campos"), campos);
            diferencas.append(o);
        }
        // The file is named as delivered, e.g. "NE202602.DCD", not by its generic name.
        arquivos.append(QJsonObject{{"arquivo", a.nomeEntregue},
                                    {"codigo", a.codigo},
                                    {"titulo", a.titulo},
                                    {"chave", QJsonArray::fromStringList(a.rotulosChave)},
                                    {"registros_entregues", a.registrosEntregues},
                                    {"registros_hoje", a.registrosHoje},
                                    {"incluidos", a.incluidos},
                                    {"excluidos", a.excluidos},
                                    {"alterados", a.alterados},
                                    {"diferencas", diferencas}});
    }
    // The send type is a single character, written as a one-character string.
    const QJsonObject parametros{{"exercicio", p.exercicio},
                                 {"referencia", p.referencia},
                                 {"municipio", p.municipio},
                                 {"responsabilidade", p.responsabilidade},
                                 {"entidade", p.entidade},
                                 {"tipo_envio", QString(p.tipoEnvio)},
                                 {"consolidar", p.consolidar},
                                 {"grupos", QJsonArray::fromStringList(p.grupos)},
                                 {"desmarcados", QJsonArray::fromStringList(p.desmarcados)},
                                 {"resumo", p.resumo}};
    // The totals and the conclusion are worked out again from arquivos at this call, so they
    // always agree with the listed files.
    return QJsonDocument(QJsonObject{{"entrega", c.origem},
                                     {"parametros", parametros},
                                     {"comparada_em", c.feitaEm.toString(Qt::ISODate)},
                                     {"reenvio_necessario", c.reenvioNecessario()},
                                     {"conclusao", c.conclusao()},
                                     {"incluidos", c.incluidos()},
                                     {"excluidos", c.excluidos()},
                                     {"alterados", c.alterados()},
                                     {"arquivos", arquivos}})
        .toJson();
}

documento::Documento relatorio(const Comparacao& c, int porArquivo)
{
    using documento::Alinhamento;
    using documento::Composicao;
    using documento::Fonte;
    // Sizes in points: a 12-point bold title, 9-point body text and 7.5-point table text.
    const Fonte titulo{12, true}, texto{9, false}, negrito{9, true}, miudo{7.5, false}, miudoNegrito{7.5, true};

    // The lambda draws each page's header: title, client, origin with parameters, then a rule. The
    // last argument reserves the footer's height, 3 plus one small line.
    Composicao comp(
        QPageLayout::Landscape,
        [&](Composicao& x) {
            const double w = x.largura();
            x.linha({{0, w, QStringLiteral("COMPARAÇÃO DA ENTREGA COM OS DADOS DE HOJE"), titulo, Alinhamento::Centro}});
            x.linha({{0, w, c.cliente, negrito, Alinhamento::Centro}});
            x.linha({{0, w, c.origem + QStringLiteral(" — ") + envio(c.parametros), texto, Alinhamento::Centro}});
            x.avanca(1);
            x.traco(0, w);
            x.avanca(2);
        },
        3 + documento::alturaLinha(miudo));
    const double w = comp.largura();

    // The summary: the conclusion, the parameters' origin, a line per file.
    comp.linha({{0, w, c.conclusao(), negrito}});
    comp.avanca(1);
    // Says where the parameters came from: the names alone (send type X, no consolidation) or a
    // summary, with its generation time when that is valid. Then it gives when the comparison was
    // made.
    comp.linha({{0, w,
                 (c.parametros.resumo.isEmpty()
                      ? QStringLiteral("Parâmetros tirados dos nomes da entrega (sem o resumo da geração ao lado dela: "
                                       "tipo de envio X, sem consolidação).")
                      : QStringLiteral("Parâmetros do resumo da geração ") + c.parametros.resumo
                            + (c.parametros.geradoEm.isValid()
                                   ? QStringLiteral(", gerada em ") + c.parametros.geradoEm.toString(QStringLiteral("dd/MM/yyyy HH:mm"))
                                   : QString())
                            + u'.')
                     + QStringLiteral(" Comparada em ") + c.feitaEm.toString(QStringLiteral("dd/MM/yyyy HH:mm")) + u'.',
                 texto}});
    comp.avanca(2);
    // Cells are laid left to right, each starting 2 past the end of the previous one. Columns from
    // the third on are right-aligned. The seven widths limit a row to seven cells.
    const auto linhaResumo = [&](const QStringList& t, Fonte f) {
        const double larguras[] = {28, 90, 26, 26, 24, 24, 24};
        std::vector<documento::Celula> cel;
        double x = 0;
        for (int i = 0; i < t.size(); ++i) {
            cel.push_back({x, larguras[i], t[i], f, i >= 2 ? Alinhamento::Direita : Alinhamento::Esquerda});
            x += larguras[i] + 2;
        }
        comp.linha(cel);
    };
    linhaResumo({QStringLiteral("Arquivo"), QStringLiteral("Descrição"), QStringLiteral("Entregues"),
                 QStringLiteral("Hoje"), QStringLiteral("Incluídos"), QStringLiteral("Excluídos"),
                 QStringLiteral("Alterados")},
                miudoNegrito);
    // One summary row per file, whether or not it changed.
    for (const ArquivoComparado& a : c.arquivos)
        linhaResumo({a.nomeEntregue, a.codigo + QStringLiteral(" - ") + a.titulo, QString::number(a.registrosEntregues),
                     QString::number(a.registrosHoje), QString::number(a.incluidos), QString::number(a.excluidos),
                     QString::number(a.alterados)},
                    miudo);

    // Each file that changed, its records.
    for (const ArquivoComparado& a : c.arquivos) {
        // Only changed files get a section of records.
        if (!a.mudou())
            continue;
        // Reserving space first keeps a file's heading from ending a page on its own.
        comp.reserva(20);
        comp.avanca(4);
        comp.linha({{0, w, a.nomeEntregue + QStringLiteral(" — ") + a.codigo + QStringLiteral(" - ") + a.titulo, negrito}});
        comp.linha({{0, w, QStringLiteral("Chave: ") + a.rotulosChave.join(QStringLiteral(" / ")), miudo}});
        comp.avanca(1);
        int listados = 0;
        for (const Diferenca& d : a.diferencas) {
            // The count is compared before it is incremented, so exactly porArquivo records are
            // listed. With 250 differences and porArquivo 200, the 201st prints "... e mais 50
            // registro(s)." instead; with 200 or fewer, that line never appears.
            if (listados++ == porArquivo) {
                comp.linha({{6, w - 6, QStringLiteral("... e mais %1 registro(s).").arg(a.diferencas.size() - size_t(porArquivo)), miudo}});
                break;
            }
            // A record becomes a block: a line with its change and key, then one line per changed
            // field or one line with the record's text.
            std::vector<std::vector<documento::Celula>> bloco = {
                {{0, 20, nome(d.mudanca), miudoNegrito}, {22, w - 22, d.chave, miudoNegrito}}};
            if (d.mudanca == Mudanca::Alterado) {
                for (const CampoAlterado& x : d.campos)
                    bloco.push_back({{22, 90, x.rotulo + QStringLiteral(" (campo %1)").arg(x.campo), miudo},
                                     {114, (w - 114) / 2 - 2, QStringLiteral("entregue: ") + x.entregue, miudo},
                                     {114 + (w - 114) / 2, (w - 114) / 2, QStringLiteral("hoje: ") + x.hoje, miudo}});
            } else {
                // An added record shows today's line; a removed one shows the delivered line.
                bloco.push_back({{22, w - 22, d.mudanca == Mudanca::Incluido ? d.hoje : d.entregue, miudo}});
            }
            // The whole block's height is reserved before drawing, so a record is never split
            // across two pages.
            double altura = 0;
            for (const auto& l : bloco)
                altura += Composicao::altura(l);
            comp.reserva(altura);
            for (const auto& l : bloco)
                comp.linha(l);
            comp.avanca(1);
        }
    }
    // The footer is drawn once the page count is known, so each page says "Página n de total".
    return comp.termina([&](Composicao& x, int numero, int total) {
        x.avanca(2);
        x.traco(0, x.largura());
        x.avanca(1);
        x.texto(0, x.largura(), QStringLiteral("Página %1 de %2").arg(numero).arg(total), miudo, Alinhamento::Direita);
    });
}

} // namespace comparacao
