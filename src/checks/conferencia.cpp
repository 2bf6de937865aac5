#include "conferencia.h"

#include "app/linhasim.h"
#include "engine/formatadores.h"

#include <QHash>
#include <QVarLengthArray>
#include <algorithm>
#include <deque>
#include <limits>
#include <map>

namespace {

// A parcel's figure for one key.
struct Figura {
    Decimal soma;
    int registros = 0;
    int ordem = std::numeric_limits<int>::min();
};

// The keys of the record being read, each made once.
class ChavesDoRegistro {
public:
    void limpa() { feitas_.clear(); }
    const QString& de(Chave chave, const RegistroSim& r)
    {
        for (const auto& [c, k] : feitas_) {
            if (c == chave)
                return k;
        }
        feitas_.push_back({chave, chave(r)});
        return feitas_.back().second;
    }

private:
    QVarLengthArray<std::pair<Chave, QString>, 8> feitas_;
};

// A parcel while its file is read: the figures per key, nothing of the records.
struct Acumulador {
    explicit Acumulador(const Parcela* p) : parcela(p) {}

    const Parcela* parcela;
    QHash<QString, Figura> figuras;

    void acumula(const RegistroSim& r, ChavesDoRegistro& chaves)
    {
        const std::optional<Decimal> v = parcela->valor(r);
        if (!v)
            return;
        // Records of one key usually follow each other (a key's months, a note's cheques): the
        // last key's figure is at hand without looking it up.
        const QString& chave = chaves.de(parcela->chave, r);
        if (!ultima_ || chave != ultimaChave_) {
            ultima_ = &figuras[chave];
            ultimaChave_ = chave;
        }
        Figura& f = *ultima_;
        ++f.registros;
        if (parcela->ordem) {
            const int ordem = parcela->ordem(r);
            if (ordem < f.ordem)
                return;
            if (ordem > f.ordem)
                f = {Decimal(), f.registros, ordem};
        }
        f.soma += *v;
    }

private:
    Figura* ultima_ = nullptr; // valid until another key is added
    QString ultimaChave_;
};

// A side's parcels as they were read.
struct Lido {
    std::vector<const Acumulador*> parcelas;

    bool tem(const QString& chave) const
    {
        return std::any_of(parcelas.begin(), parcelas.end(), [&](const Acumulador* a) {
            const auto it = a->figuras.constFind(chave);
            return it != a->figuras.cend() && it->registros > 0;
        });
    }
    Decimal figura(const QString& chave) const
    {
        Decimal total;
        for (const Acumulador* a : parcelas) {
            const Figura f = a->figuras.value(chave);
            total += a->parcela->contagem ? Decimal::deInteiro(f.registros) : f.soma;
        }
        return total;
    }
    void chaves(QStringList& destino) const
    {
        for (const Acumulador* a : parcelas)
            destino << a->figuras.keys();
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

    // Every parcel of every check that can run, gathered by the file it reads.
    std::deque<Acumulador> acumuladores;
    std::map<std::pair<Mes, QString>, std::vector<Acumulador*>> porArquivo;
    const auto registra = [&](const Lado& l) {
        Lido lido;
        for (const Parcela& p : l) {
            Acumulador* a = &acumuladores.emplace_back(&p);
            porArquivo[{p.mes, p.arquivo}].push_back(a);
            lido.parcelas.push_back(a);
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
        ChavesDoRegistro chaves;
        e.percorre(arquivo.second, [&](const QString& linha) {
            itens.divide(linha);
            if (itens.tamanho() == 0)
                return;
            if (!itens.erro().isEmpty()) {
                ++ilegiveis;
                return;
            }
            const RegistroSim r(itens);
            chaves.limpa();
            for (Acumulador* a : parcelas)
                a->acumula(r, chaves);
            if (r.ilegivel())
                ++ilegiveis;
        });
        if (ilegiveis > 0)
            relatorio.ilegiveis(e, arquivo.second, ilegiveis);
    }

    for (const Pronta& s : prontas) {
        const Verificacao& v = *s.v;
        QStringList chaves;
        s.a.chaves(chaves);
        if (v.relacao != Relacao::EmB)
            s.b.chaves(chaves);
        chaves.sort();
        chaves.removeDuplicates();
        for (const QString& k : chaves) {
            if (s.universo && !s.universo->tem(k))
                continue;
            const bool emA = s.a.tem(k), emB = s.b.tem(k);
            const std::optional<Decimal> a = emA ? std::optional(s.a.figura(k)) : std::nullopt;
            const std::optional<Decimal> b = emB ? std::optional(s.b.figura(k)) : std::nullopt;
            // Amounts agree to the cent (the payroll files may carry more decimals).
            const bool diverge = v.relacao == Relacao::Iguais
                                     ? a.value_or(Decimal()).arredondado(2) != b.value_or(Decimal()).arredondado(2)
                                 : v.relacao == Relacao::EmB  ? emA && !emB
                                                              : emA != emB;
            if (diverge)
                relatorio.divergencia(v, k, a, b);
        }
    }
    return std::move(relatorio.linhas);
}

} // namespace conferencia
