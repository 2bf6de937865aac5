#pragma once
// The expense trial balance of a month (balancete da despesa), built in memory before BD.BAL is
// written: for every allocation classification of the run's entities, the budget, the changes to
// it, the commitments, liquidations and payments of the month and to date, the available balance
// and what is committed and not yet paid.

#include "engine/gerador.h"

#include <QStringList>

class TBalanceteDespesa {
public:
    // The table, one row per classification (organ, unit, entity, function, subfunction,
    // programme, project/activity, action, element and source), ordered by ORGAO; UNIDADE;
    // EMPRESA; FUNCAO; SUBFUNCAO; PROGRAMA; PROJATIV; ACAO; CATEC. Its fields are `campos()`;
    // every amount is an exact Decimal.
    // EMPRESA: the run's entity list (numbers of an SQL IN list); DataInicial and DataFinal: the
    // first and last day of the month as quoted 'dd.mm.yyyy' literals.
    // The movements are gathered in one grouped query per movement table, whatever the number of
    // rows; the wait window follows the rows, and the classification query goes to the SQL log.
    static fb::Resultado GeraQuadro(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                    const QString& DataFinal);

    // The same table with twenty aggregate queries for every row, the way the movements were
    // first defined: kept to check GeraQuadro against, far too slow for a run.
    static fb::Resultado GeraQuadroPorLinha(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                            const QString& DataFinal);

    static const QStringList& campos();
};
