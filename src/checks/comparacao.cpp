#include "comparacao.h"

#include "engine/catalogo.h"
#include "engine/linhasim.h"
#include "leiautes.h"

#include <QHash>
#include <algorithm>

namespace comparacao {

namespace {

// A record's key: its key fields, apart by a character no field holds. A line the reader cannot
// split is its own key, so it matches only itself.
QString chaveDe(const ItensSim& itens, const QString& linha, const std::vector<int>& campos)
{
    if (!itens.erro().isEmpty() || campos.empty())
        return linha;
    QString k;
    for (const int c : campos) {
        if (c <= itens.tamanho())
            k += itens.item(c - 1);
        k += u'\x1f';
    }
    return k;
}

QString chaveLegivel(const QString& chave)
{
    QString k = chave;
    if (k.endsWith(u'\x1f'))
        k.chop(1);
    return k.replace(u'\x1f', QStringLiteral(" / "));
}

// The fields that differ, each named by its label (or its position beyond the layout).
std::vector<CampoAlterado> campos(const leiautes::Leiaute* leiaute, const QString& entregue, const QString& hoje)
{
    const ItensSim a(entregue), b(hoje);
    std::vector<CampoAlterado> r;
    for (qsizetype i = 0; i < std::max(a.tamanho(), b.tamanho()); ++i) {
        const QStringView x = i < a.tamanho() ? a.item(i) : QStringView();
        const QStringView y = i < b.tamanho() ? b.item(i) : QStringView();
        if (x == y && (i < a.tamanho()) == (i < b.tamanho()))
            continue;
        const bool doLeiaute = leiaute && i < qsizetype(leiaute->campos.size());
        r.push_back({int(i) + 1, doLeiaute ? leiaute->campos[size_t(i)].rotulo : QStringLiteral("CAMPO %1").arg(i + 1),
                     x.toString(), y.toString()});
    }
    return r;
}

// Today's records of a file by key, in the order they were read.
struct Guardado {
    QString linha;
    bool visto = false;
};

ArquivoComparado comparaArquivo(const QString& arquivo, const Entrega& entregue, const Entrega& hoje)
{
    ArquivoComparado r;
    r.arquivo = arquivo;
    r.nomeEntregue = entregue.nomeNoDisco(arquivo);
    const leiautes::Leiaute* leiaute = leiautes::porNomeArquivo(r.nomeEntregue).leiaute;
    const std::vector<int> chave = leiaute ? leiaute->chave : std::vector<int>{};
    if (leiaute) {
        r.codigo = leiaute->codigo;
        if (const LinhaCatalogo* l = catalogo::procura(leiaute->codigo))
            r.titulo = l->titulo;
        for (const int c : chave)
            r.rotulosChave << leiaute->campos[size_t(c - 1)].rotulo;
    }
    const auto percorre = [&](const Entrega& e, const std::function<void(const QString&, const ItensSim&)>& f) {
        if (e.situacao(arquivo) != Entrega::Situacao::ComRegistros)
            return;
        ItensSim itens;
        e.percorre(arquivo, [&](const QString& linha) {
            if (linha.trimmed().isEmpty())
                return;
            itens.divide(linha);
            f(linha, itens);
        });
    };

    // Today's side whole, by key.
    QHash<QString, std::vector<Guardado>> deHoje;
    QStringList ordemHoje;
    percorre(hoje, [&](const QString& linha, const ItensSim& itens) {
        ++r.registrosHoje;
        const QString k = chaveDe(itens, linha, chave);
        std::vector<Guardado>& g = deHoje[k];
        if (g.empty())
            ordemHoje << k;
        g.push_back({linha});
    });

    // The delivered side a line at a time: a record identical to one of today's of its key is
    // settled at once; only the others are kept, to be paired once every identical one is known.
    QHash<QString, QStringList> pendentes;
    QStringList ordemPendentes;
    percorre(entregue, [&](const QString& linha, const ItensSim& itens) {
        ++r.registrosEntregues;
        const QString k = chaveDe(itens, linha, chave);
        const auto it = deHoje.find(k);
        if (it != deHoje.end()) {
            for (Guardado& g : *it) {
                if (!g.visto && g.linha == linha) {
                    g.visto = true;
                    return;
                }
            }
        }
        QStringList& p = pendentes[k];
        if (p.isEmpty())
            ordemPendentes << k;
        p << linha;
    });

    // Records of one key pair up in the order they were written: a changed record, then what is
    // left on either side.
    for (const QString& k : ordemPendentes) {
        std::vector<Guardado>* g = deHoje.contains(k) ? &deHoje[k] : nullptr;
        size_t i = 0;
        for (const QString& linha : pendentes.value(k)) {
            while (g && i < g->size() && (*g)[i].visto)
                ++i;
            if (g && i < g->size()) {
                (*g)[i].visto = true;
                r.diferencas.push_back({Mudanca::Alterado, chaveLegivel(k), linha, (*g)[i].linha,
                                        campos(leiaute, linha, (*g)[i].linha)});
                ++r.alterados;
            } else {
                r.diferencas.push_back({Mudanca::Excluido, chaveLegivel(k), linha, {}, {}});
                ++r.excluidos;
            }
        }
    }
    for (const QString& k : ordemHoje) {
        for (const Guardado& g : deHoje.value(k)) {
            if (!g.visto) {
                r.diferencas.push_back({Mudanca::Incluido, chaveLegivel(k), {}, g.linha, {}});
                ++r.incluidos;
            }
        }
    }
    std::stable_sort(r.diferencas.begin(), r.diferencas.end(),
                     [](const Diferenca& a, const Diferenca& b) { return a.chave < b.chave; });
    return r;
}

} // namespace

std::vector<ArquivoComparado> compara(const Entrega& entregue, const Entrega& hoje)
{
    QStringList arquivos = entregue.arquivos();
    for (const QString& a : hoje.arquivos()) {
        if (!arquivos.contains(a))
            arquivos << a;
    }
    // In catalogue order.
    const auto ordem = [](const QString& a) {
        const leiautes::Leiaute* l = leiautes::porNomeArquivo(a.left(2) + QStringLiteral("200001") + a.mid(2)).leiaute;
        return l ? l->codigo : a;
    };
    std::sort(arquivos.begin(), arquivos.end(), [&](const QString& a, const QString& b) { return ordem(a) < ordem(b); });
    std::vector<ArquivoComparado> r;
    for (const QString& a : arquivos)
        r.push_back(comparaArquivo(a, entregue, hoje));
    return r;
}

QString nome(Mudanca m)
{
    switch (m) {
    case Mudanca::Incluido: return QStringLiteral("Incluído");
    case Mudanca::Excluido: return QStringLiteral("Excluído");
    case Mudanca::Alterado: return QStringLiteral("Alterado");
    }
    return {};
}

} // namespace comparacao
