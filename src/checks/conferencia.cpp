#include "conferencia.h"

#include "engine/linhasim.h"
#include "engine/formatadores.h"

#include <QHash>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <tuple>

namespace {

// A parcel's figure for one key.
struct Figura {
    Decimal soma;
    int registros = 0;
    int ordem = std::numeric_limits<int>::min();
};

// The figures of the parcels that read one file and compare by one key, together: a record's key
// is made and looked up once, however many parcels take the record.
class Tabela {
public:
    explicit Tabela(Chave chave) : chave_(chave) {}

    // The parcel's place in each key's row.
    int acrescenta(const Parcela* p)
    {
        parcelas_.push_back(p);
        return int(parcelas_.size()) - 1;
    }

    void acumula(const RegistroSim& r)
    {
        std::vector<Figura>* linha = nullptr;
        for (size_t i = 0; i < parcelas_.size(); ++i) {
            const Parcela& p = *parcelas_[i];
            const std::optional<Decimal> v = p.valor(r);
            if (!v)
                continue;
            if (!linha)
                linha = &daChave(r);
            Figura& f = (*linha)[i];
            ++f.registros;
            if (p.ordem) {
                const int ordem = p.ordem(r);
                if (ordem < f.ordem)
                    continue;
                if (ordem > f.ordem)
                    f = {Decimal(), f.registros, ordem};
            }
            f.soma += *v;
        }
    }

    // The parcel's figure for the key, null when it took no record of the key.
    const Figura* figura(const QString& chave, int parcela) const
    {
        const auto it = figuras_.constFind(chave);
        return it != figuras_.cend() && (*it)[size_t(parcela)].registros > 0 ? &(*it)[size_t(parcela)] : nullptr;
    }
    void chaves(int parcela, QStringList& destino) const
    {
        for (auto it = figuras_.cbegin(); it != figuras_.cend(); ++it) {
            if ((*it)[size_t(parcela)].registros > 0)
                destino << it.key();
        }
    }

private:
    // Records of one key usually follow each other (a key's months, a note's cheques): the last
    // key's row is at hand without looking it up.
    std::vector<Figura>& daChave(const RegistroSim& r)
    {
        QString chave = chave_(r);
        if (!ultima_ || chave != ultimaChave_) {
            std::vector<Figura>& linha = figuras_[chave];
            if (linha.empty())
                linha.resize(parcelas_.size());
            ultima_ = &linha; // valid until another key is added
            ultimaChave_ = std::move(chave);
        }
        return *ultima_;
    }

    Chave chave_;
    std::vector<const Parcela*> parcelas_;
    QHash<QString, std::vector<Figura>> figuras_;
    std::vector<Figura>* ultima_ = nullptr;
    QString ultimaChave_;
};

// A side's parcels as they were read: each a place in a table.
struct Lido {
    std::vector<std::pair<const Tabela*, int>> parcelas;
    bool contagem = false; // every parcel counts records

    // The side's figure for the key; nullopt when none of its parcels took a record of the key.
    std::optional<Decimal> figura(const QString& chave) const
    {
        std::optional<Decimal> total;
        for (const auto& [tabela, i] : parcelas) {
            if (const Figura* f = tabela->figura(chave, i))
                total = total.value_or(Decimal()) + (contagem ? Decimal::deInteiro(f->registros) : f->soma);
        }
        return total;
    }
    void chaves(QStringList& destino) const
    {
        for (const auto& [tabela, i] : parcelas)
            tabela->chaves(i, destino);
    }
};

// A check that can run, with its sides.
struct Pronta {
    const Verificacao* v;
    Lido a, b;
    std::optional<Lido> universo;
};

bool contagem(const Lado& l)
{
    return std::all_of(l.begin(), l.end(), [](const Parcela& p) { return p.contagem; });
}

QString figuraTexto(const Lado& l, const Decimal& f)
{
    if (!contagem(l))
        return conferencia::valor(f);
    const int64_t n = f.inteiro();
    return QString::number(n) + (n == 1 ? QStringLiteral(" REGISTRO") : QStringLiteral(" REGISTROS"));
}

class Relatorio {
public:
    Relatorio(const Entrega& atual, const Entrega* anterior) : atual_(atual), anterior_(anterior) {}

    // "NE.DCD", "CA.CRD + MF.CRD"; two months of one file are told apart by their month.
    QString rotulo(const Verificacao& v, const Lado& l) const
    {
        const bool mesmoArquivo = v.a.front().arquivo == v.b.front().arquivo;
        QStringList partes;
        for (const Parcela& p : l) {
            const Entrega& e = p.mes == Mes::Atual ? atual_ : *anterior_;
            partes << (mesmoArquivo ? p.arquivo + QStringLiteral(" DE ") + e.mesAno() : p.arquivo);
        }
        return partes.join(QStringLiteral(" + "));
    }

    QString tipo(const Verificacao& v) const
    {
        return rotulo(v, v.a) + QStringLiteral(" × ") + rotulo(v, v.b) + QStringLiteral(" - ") + v.titulo;
    }

    // A figure missing on a side (nullopt) means the file has no record of the key.
    void divergencia(const Verificacao& v, const QString& chave, const std::optional<Decimal>& a,
                     const std::optional<Decimal>& b)
    {
        const bool diferenca = v.relacao == Relacao::Iguais;
        const Decimal d = b.value_or(Decimal()) - a.value_or(Decimal());
        const auto figuras = [](const Lado& l) {
            QStringList f;
            for (const Parcela& p : l)
                f << p.figura;
            return f.join(QStringLiteral(" + "));
        };
        const auto lado = [&](const Lado& l, const std::optional<Decimal>& f) {
            return f ? rotulo(v, l) + QStringLiteral(" (") + figuras(l) + QStringLiteral(") ") + figuraTexto(l, *f)
                     : rotulo(v, l) + QStringLiteral(" SEM REGISTRO");
        };
        const auto valorDe = [&](const Lado& l, const std::optional<Decimal>& f) {
            return f ? QStringLiteral("VALOR ") + rotulo(v, l) + QStringLiteral(": \"") + figuraTexto(l, *f) + u'"'
                     : rotulo(v, l) + QStringLiteral(": SEM REGISTRO");
        };
        RegistroErro e;
        e.SEQ = v.campo;
        e.STATUS = QStringLiteral("ERRO");
        e.TIPO = tipo(v);
        e.ID = v.tipo;
        e.ERRO = v.titulo + QStringLiteral(". ") + (v.chave.isEmpty() ? chave : v.chave + u' ' + chave)
                 + QStringLiteral(": ") + lado(v.a, a)
                 + QStringLiteral("; ") + lado(v.b, b)
                 + (diferenca ? QStringLiteral("; DIFERENÇA ") + conferencia::valor(d) : QString()) + u'.';
        e.CORRIGIR = valorDe(v.a, a) + QStringLiteral(" - ") + valorDe(v.b, b)
                     + (diferenca ? QStringLiteral(" = Diferença: \"") + conferencia::valor(d) + u'"' : QString());
        e.SOLUCAO = v.solucao;
        linhas.push_back(e);
    }

    void ausente(const Verificacao& v, const QStringList& faltam)
    {
        RegistroErro e;
        e.STATUS = QStringLiteral("ADVERTENCIA");
        e.TIPO = tipo(v);
        e.ID = v.tipo;
        e.ERRO = QStringLiteral("NÃO CONFERIDO: ") + faltam.join(QStringLiteral("; ")) + u'.';
        e.CORRIGIR = QStringLiteral("ARQUIVO AUSENTE");
        e.SOLUCAO = QStringLiteral("GERE OS ARQUIVOS COMPARADOS NA MESMA ENTREGA PARA QUE SEJAM CONFERIDOS.");
        linhas.push_back(e);
    }

    void ilegiveis(const Entrega& e, const QString& arquivo, int quantas)
    {
        const QString nome = e.nomeNoDisco(arquivo);
        RegistroErro r;
        r.STATUS = QStringLiteral("ADVERTENCIA");
        r.TIPO = nome;
        r.ID = conferencia::Conferencia;
        r.ERRO = quantas == 1 ? QStringLiteral("1 LINHA DE ") + nome + QStringLiteral(" NÃO PÔDE SER LIDA E FICOU FORA DA CONFERÊNCIA.")
                              : QString::number(quantas) + QStringLiteral(" LINHAS DE ") + nome
                                    + QStringLiteral(" NÃO PUDERAM SER LIDAS E FICARAM FORA DA CONFERÊNCIA.");
        r.CORRIGIR = QStringLiteral("LINHA ILEGÍVEL");
        r.SOLUCAO = QStringLiteral("VALIDE O ARQUIVO COM \"rered-cli conferir\" E GERE-O NOVAMENTE.");
        linhas.push_back(r);
    }

    std::vector<RegistroErro> linhas;

private:
    const Entrega& atual_;
    const Entrega* anterior_;
};

} // namespace

namespace conferencia {

QString valor(const Decimal& v)
{
    return TiraEspacos(FormataMascara(QStringLiteral("###.###.###.##0,00"), v));
}

std::vector<RegistroErro> executa(const std::vector<Verificacao>& verificacoes, const Entrega& atual,
                                  const Entrega* anterior)
{
    Relatorio relatorio(atual, anterior);
    const auto entregaDe = [&](Mes m) { return m == Mes::Atual ? &atual : anterior; };

    // Every parcel of every check that can run, in the table of its file and key.
    std::map<std::tuple<Mes, QString, uintptr_t>, Tabela> tabelas; // by file and key function
    std::map<std::pair<Mes, QString>, std::vector<Tabela*>> porArquivo;
    const auto registra = [&](const Lado& l) {
        Lido lido;
        lido.contagem = contagem(l);
        for (const Parcela& p : l) {
            const auto [it, nova] =
                tabelas.try_emplace({p.mes, p.arquivo, reinterpret_cast<uintptr_t>(p.chave)}, p.chave);
            if (nova)
                porArquivo[{p.mes, p.arquivo}].push_back(&it->second);
            lido.parcelas.push_back({&it->second, it->second.acrescenta(&p)});
        }
        return lido;
    };
    std::vector<Pronta> prontas;
    for (const Verificacao& v : verificacoes) {
        std::vector<const Parcela*> parcelas;
        for (const Lado* l : {&v.a, &v.b, v.universo ? &*v.universo : nullptr}) {
            if (!l)
                continue;
            for (const Parcela& p : *l)
                parcelas.push_back(&p);
        }
        if (std::any_of(parcelas.begin(), parcelas.end(), [&](const Parcela* p) { return !entregaDe(p->mes); }))
            continue;
        // A check none of whose files is in the delivery has nothing to say; one that misses some
        // of them says so.
        QStringList faltam;
        bool algumPresente = false;
        for (const Parcela* p : parcelas) {
            const Entrega& e = *entregaDe(p->mes);
            const QString falta = QStringLiteral("O ARQUIVO ") + e.nomeNoDisco(p->arquivo)
                                  + QStringLiteral(" NÃO ESTÁ NA ENTREGA DE ") + e.mesAno();
            if (e.situacao(p->arquivo) != Entrega::Situacao::Ausente)
                algumPresente = true;
            else if (!faltam.contains(falta))
                faltam << falta;
        }
        if (!faltam.isEmpty()) {
            if (algumPresente)
                relatorio.ausente(v, faltam);
            continue;
        }
        prontas.push_back({&v, registra(v.a), registra(v.b),
                           v.universo ? std::optional(registra(*v.universo)) : std::nullopt});
    }

    // Each file once, a record at a time.
    for (const auto& [arquivo, parcelas] : porArquivo) {
        const Entrega& e = *entregaDe(arquivo.first);
        if (e.situacao(arquivo.second) != Entrega::Situacao::ComRegistros)
            continue;
        int ilegiveis = 0;
        ItensSim itens;
        e.percorre(arquivo.second, [&](const QString& linha) {
            itens.divide(linha);
            if (itens.tamanho() == 0)
                return;
            if (!itens.erro().isEmpty()) {
                ++ilegiveis;
                return;
            }
            const RegistroSim r(itens);
            for (Tabela* t : parcelas)
                t->acumula(r);
            if (r.ilegivel())
                ++ilegiveis;
        });
        if (ilegiveis > 0)
            relatorio.ilegiveis(e, arquivo.second, ilegiveis);
    }

    for (const Pronta& s : prontas) {
        const Verificacao& v = *s.v;
        // Each key of either side once (of A only, when only A's keys must be in B); the
        // disagreements in the order of their keys.
        QStringList chaves;
        s.a.chaves(chaves);
        const qsizetype deA = chaves.size();
        if (v.relacao != Relacao::EmB)
            s.b.chaves(chaves);
        std::map<QString, std::pair<std::optional<Decimal>, std::optional<Decimal>>> divergentes;
        for (qsizetype i = 0; i < chaves.size(); ++i) {
            const QString& k = chaves[i];
            if ((i >= deA && s.a.figura(k)) || (s.universo && !s.universo->figura(k)))
                continue; // a key of both sides, seen with A's; or one the check does not cover
            const std::optional<Decimal> a = s.a.figura(k), b = s.b.figura(k);
            // Amounts agree to the cent (the payroll files may carry more decimals).
            const bool diverge = v.relacao == Relacao::Iguais
                                     ? a.value_or(Decimal()).arredondado(2) != b.value_or(Decimal()).arredondado(2)
                                 : v.relacao == Relacao::EmB ? a && !b
                                                             : a.has_value() != b.has_value();
            if (diverge)
                divergentes.emplace(k, std::pair(a, b));
        }
        for (const auto& [k, figuras] : divergentes)
            relatorio.divergencia(v, k, figuras.first, figuras.second);
    }
    return std::move(relatorio.linhas);
}

} // namespace conferencia
