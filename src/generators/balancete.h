#pragma once
// The expense trial balance of a month (balancete da despesa), from which BD.BAL is written: for every allocation classification of the run's entities, the budget, the changes to
// it, the commitments, liquidations and payments of the month and to date, the available balance
// and what is committed and not yet paid.

#include "engine/gerador.h"

#include <QStringList>

class TBalanceteDespesa {
public:
    // The table, one row per classification (organ, unit, entity, function, subfunction,
    // programme, project/activity, action, element and source), ordered by ORGAO; UNIDADE;
    // EMPRESA; FUNCAO; SUBFUNCAO; PROGRAMA; PROJATIV; ACAO; CATEC. Its fields are `campos()`;
    // every amount is an exact Decimal. Handed over in batches as one statement's rows arrive
    // (BD.BAL writes them as they come; the table never sits in memory).
    // EMPRESA: the run's entity list (numbers of an SQL IN list); DataInicial and DataFinal: the
    // first and last day of the month as quoted 'dd.mm.yyyy' literals.
    // The statement gathers the movements grouped by movement table, whatever the number of
    // rows; the wait window stays until the first rows come, and the statement goes to the SQL
    // log.
    static void Percorre(Arquivo& a, const QString& EMPRESA, const QString& DataInicial, const QString& DataFinal,
                         const fb::PorLote& porLote);
    // The same table whole, for its checks.
    static fb::Resultado GeraQuadro(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                    const QString& DataFinal);

    // The same table with twenty aggregate queries for every row, the way the movements were
    // first defined: kept to check GeraQuadro against, far too slow for a run.
    static fb::Resultado GeraQuadroPorLinha(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                            const QString& DataFinal);

    static const QStringList& campos();
};
