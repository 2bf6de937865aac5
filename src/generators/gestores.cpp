/*
 * Loads the officer register and each entity's managing units into a QuadroGestores, then answers
 * from memory which unit answers for a document and which officer of a role held office on a date.
 * responsavel chains those two lookups after an explicitly informed CPF, and the verifica
 * functions turn an empty result into a log entry against a field. carrega must run before any
 * lookup, since a default-built table holds no officers.
 */
#include "gestores.h"

#include "engine/formatadores.h"

QuadroGestores QuadroGestores::carrega(Arquivo& a)
{
    const fb::Resultado r = a.consulta(QStringLiteral(
        "SELECT CODIGO, CODLO, TIPO, CPF, NOME, INGRESSO, VINCULO, NOMEACAO, DT_INICIO, DT_FIM FROM RERED_GEST"));
    std::vector<Oficial> oficiais;
    oficiais.reserve(r.tamanho());
    for (size_t i = 0; i < r.tamanho(); ++i) {
        const fb::Linha g(r, i);
        // A TIPO outside 1 to 3 becomes Qualquer, so that officer matches only lookups that ask
        // for any role.
        const int64_t tipo = g[u"TIPO"].inteiro();
        oficiais.push_back({int(g[u"CODIGO"].inteiro()), g[u"CODLO"].texto().trimmed(),
                            tipo >= 1 && tipo <= 3 ? Funcao(tipo) : Funcao::Qualquer, g[u"DT_INICIO"].data(),
                            g[u"DT_FIM"].data(),
                            {g[u"CPF"].texto(), g[u"NOME"].texto(), g[u"INGRESSO"].texto(), g[u"VINCULO"].texto(),
                             g[u"NOMEACAO"].texto()}});
    }
    // managing units: those with the court's number, by the entities that spend in them
    const fb::Resultado u = a.consulta(QStringLiteral(
        "SELECT DISTINCT D.EMPRESA, U.CODLO FROM DESDIS D INNER JOIN TABUNIDADE U ON U.PODER = D.PODER AND U.ORGAO "
        "= D.ORGAO AND U.UNIDADE = D.UNIDADE WHERE (D.EXTRA = 'N') AND (U.CODTCE IS NOT NULL) AND (TRIM(U.CODTCE) "
        "<> '') ORDER BY 1, 2"));
    // std::map keeps entities ordered, and the query's ORDER BY keeps each entity's unit list
    // sorted by CODLO.
    std::map<int, QStringList> gestoras;
    for (size_t i = 0; i < u.tamanho(); ++i)
        gestoras[int(u.valor(i, u"EMPRESA").inteiro())] << u.valor(i, u"CODLO").texto().trimmed();
    return QuadroGestores(std::move(oficiais), std::move(gestoras));
}

QString QuadroGestores::unidadeResponsavel(const QString& codlo, int empresa) const
{
    // Codes are compared trimmed on both sides, matching the trimming done in carrega.
    const QString unidade = codlo.trimmed();
    for (const Oficial& o : oficiais_) {
        if (o.codlo == unidade)
            return unidade;
    }
    // A unit that is a managing unit of any entity, not only of `empresa`, answers for itself.
    for (const auto& [entidade, unidades] : gestoras_) {
        if (unidades.contains(unidade))
            return unidade;
    }
    // Example: entity 3 whose only managing unit is "0201" sends unit "0305" to "0201"; with two
    // managing units or none, "0305" is kept.
    const auto it = gestoras_.find(empresa);
    return it != gestoras_.end() && it->second.size() == 1 ? it->second.front() : unidade;
}

std::optional<Gestor> QuadroGestores::vigente(const QString& codlo, const QDate& data, Funcao funcao) const
{
    const Oficial* escolhido = nullptr;
    const QString unidade = codlo.trimmed();
    for (const Oficial& o : oficiais_) {
        if (o.codlo != unidade || (funcao != Funcao::Qualquer && o.funcao != funcao))
            continue;
        // Both ends are inclusive: a term that ends on the document's date still covers it.
        if ((o.inicio.isValid() && o.inicio > data) || (o.fim.isValid() && o.fim < data))
            continue;
        // an open start counts as the earliest
        const auto posterior = [](const Oficial& a, const Oficial& b) {
            if (a.inicio != b.inicio)
                return !b.inicio.isValid() || (a.inicio.isValid() && a.inicio > b.inicio);
            return a.codigo < b.codigo;
        };
        if (!escolhido || posterior(o, *escolhido))
            escolhido = &o;
    }
    if (!escolhido)
        return std::nullopt;
    return escolhido->gestor;
}

namespace {
// Used only to word the missing-officer message; Qualquer takes the generic label.
QString nomeDaFuncao(Funcao f)
{
    switch (f) {
    case Funcao::OrdenadorDespesa: return QStringLiteral("ORDENADOR DE DESPESA");
    case Funcao::Patrimonio: return QStringLiteral("RESPONSÁVEL PATRIMONIO");
    case Funcao::Licitacao: return QStringLiteral("RESPONSÁVEL LICITAÇÃO");
    case Funcao::Qualquer: break;
    }
    return QStringLiteral("GESTOR");
}
} // namespace

Responsavel responsavel(const QuadroGestores& quadro, const QString& informado, const QString& codlo, int empresa,
                        const QDate& data, Funcao funcao)
{
    // An informed CPF wins without any lookup and never leaves a log message; `nome` stays empty
    // on this path.
    if (!EstaEmBranco(informado))
        return {informado, QString()};
    const QString unidade = quadro.unidadeResponsavel(codlo, empresa);
    if (const std::optional<Gestor> g = quadro.vigente(unidade, data, funcao))
        return {g->CPF, QString(), g->Nome};
    // The message names the role, the unit that was searched and the date as dd/MM/yyyy, while cpf
    // stays empty.
    return {QString(), QStringLiteral("NENHUM ") + nomeDaFuncao(funcao) + QStringLiteral(" DA UNIDADE ")
                           + unidade + QStringLiteral(" TEM MANDATO EM ")
                           + data.toString(QStringLiteral("dd/MM/yyyy")) + u'.'};
}

void verificaResponsavel(Arquivo& a, int campo, const QString& id, const Responsavel& r)
{
    // Keyed only on `falta`: an officer found without a CPF passes here, which
    // verificaCpfResponsavel adds.
    if (!r.falta.isEmpty())
        a.erro(campo, id, QStringLiteral("INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"),
               QStringLiteral("CAMPO VAZIO"), r.falta);
}

void verificaCpfResponsavel(Arquivo& a, int campo, const QString& id, const Responsavel& r)
{
    verificaResponsavel(a, campo, id, r);
    // Runs only when an officer was found, so a missing officer is logged once rather than twice.
    if (r.falta.isEmpty() && SoNumeros(r.cpf).isEmpty())
        a.erro(campo, id, QStringLiteral("INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"),
               QStringLiteral("CAMPO VAZIO"),
               QStringLiteral("O CPF DE ") + r.nome.trimmed().toUpper()
                   + QStringLiteral(" NÃO FOI INFORMADO NO CADASTRO."));
}
