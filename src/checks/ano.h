#pragma once
// The year at a glance: the months delivered so far in an output folder, each with its totals from
// the trial balances (revenue of BR.BAL; commitments, liquidations and payments of BD.BAL, the
// month's columns) and the problems its run logged, kept in the summary the run left beside the
// files (resumo.h).

#include "app/decimal.h"
#include "engine/resumo.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace documento {
struct Documento;
}

namespace ano {

struct Mes {
    QString referencia; // "02"
    QString origem;     // the delivery's zip or folder
    Decimal receita, empenhado, liquidado, pago;
    // The run's summary: its outcome and its log. Absent for a delivery made without one (by
    // another program, or before runs left it): its counts are then unknown.
    std::optional<resumo::Resumo> resumo;

    // Errors and disagreements of the run, -1 when unknown.
    int erros() const { return resumo ? resumo->totalErros() : -1; }
    int divergencias() const { return resumo ? resumo->totalDivergencias() : -1; }
    // "Fevereiro"
    QString nome() const;
};

struct Ano {
    QString pasta;     // the PAAAA folder read
    QString exercicio;
    std::vector<Mes> meses; // the months delivered, in order
    QStringList avisos;     // months left out, each with why
};

// The deliveries of months 01 to 12 in `pasta` (the base output folder or its PAAAA folder) of
// the year, of `entidade` when the folder holds several (empty: the only one). Each month's files
// are read a line at a time.
Ano le(const QString& pasta, const QString& exercicio, const QString& entidade = {});

// One page (A4 landscape): the months with their totals and counts, and the totals as bars.
documento::Documento pagina(const Ano& ano, const QString& cliente);

} // namespace ano
