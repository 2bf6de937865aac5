#pragma once
// The trial balance files (.BAL).

#include "engine/gerador.h"

namespace bal {
// How 307 and 308 gather their amounts: in one statement of grouped sums and running balances, as
// the files are written, or with correlated subqueries for every row, kept to check the first.
enum class Forma { Agrupada, PorLinha };
void contabeisDiarios(Geradores& g, Forma forma);
} // namespace bal
