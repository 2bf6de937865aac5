#pragma once
// The checks of a delivery, as data the runner executes.

#include "conferencia.h"
#include "engine/geracao.h"

#include <vector>

namespace verificacoes {

// Every check of a delivery: across its files and, from February on, against the delivery of the
// month before (null when none was found: one warning says so, with `semAnterior` as the reason
// when given). ErroLeitura when a file cannot be read.
std::vector<RegistroErro> confere(const Entrega& atual, const Entrega* anterior, const QString& semAnterior = {});

// Every record of every SIM file of a delivery against its layout, and each file's bytes: one log
// row per problem, TIPO naming the file ("601 - NOTAS DE EMPENHOS"). ErroLeitura when a file cannot
// be read.
std::vector<RegistroErro> confereLeiautes(const Entrega& e);

// The checks of a generation run over the files it wrote, and against the month before found in
// its output folder. A file that cannot be read leaves a warning: the run's files stand.
std::vector<RegistroErro> daGeracao(const EntregaGerada& gerada);

// Across the files of one delivery: documents against documents and against the trial balances.
// `anoMes` is the month delivered (yyyymm).
std::vector<Verificacao> daEntrega(const QString& anoMes);

// The trial balances of a month against those of the month before, which they must continue.
std::vector<Verificacao> continuidade(const QString& anoMes);

// The accounts of the court's chart whose month movements in BA.BAL must equal columns of BD.BAL,
// by prefix (subaccounts included), with the side of the movement and the columns that add up to
// it. Listed in the README.
struct ParContabil {
    QString conta;
    QChar lado; // 'D' debits, 'C' credits
    QString nome;
    std::vector<int> colunas;
};
const std::vector<ParContabil>& paresDaDespesa();
// The revenue account whose month movements in BE.BAL must equal BR.BAL and AT.DCR.
inline const QString ReceitaRealizada = QStringLiteral("6212");

} // namespace verificacoes
