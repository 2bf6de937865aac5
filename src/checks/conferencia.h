#pragma once
// The delivery's own checks. Each check compares a figure of one file with a figure of another, key
// by key, over the files as they were written; it is data: its two sides (file, key, figure), how
// they must relate, and what usually causes a disagreement. The runner reads every file once,
// record by record, and keeps only the figures per key.

#include "engine/registros.h"
#include "entrega.h"
#include "registrosim.h"

#include <functional>
#include <optional>
#include <vector>

// The delivery a side reads: the month checked, or the month before it.
enum class Mes { Atual, Anterior };

// The key of a record. A plain function: the runner makes each key of a record once, however many
// parcels compare by it.
using Chave = QString (*)(const RegistroSim&);

// A figure per key over the records of one file.
struct Parcela {
    QString arquivo; // "NE.DCD"
    QString figura;  // how the figure is made, for the message: "CAMPO 22", "CAMPOS 27 + 34"
    Chave chave;
    // The record's part of the figure; nullopt leaves the record out.
    std::function<std::optional<Decimal>(const RegistroSim&)> valor;
    Mes mes = Mes::Atual;
    // The figure is the number of records taken, not the sum of their values.
    bool contagem = false;
    // A balance, not a sum: per key, the value of the record of greatest order.
    std::function<int(const RegistroSim&)> ordem = {};
};

// One side of a check: its figure is the sum of its parcels' (most sides have one).
using Lado = std::vector<Parcela>;

enum class Relacao {
    Iguais, // the two figures agree, key by key
    EmB,    // every key that A takes has records in B
    Mutua,  // a key has records in both files or in neither
};

struct Verificacao {
    QString tipo;   // the log's ID: "CONFERÊNCIA", "CONTINUIDADE"
    QString titulo; // "EMPENHOS DO MÊS"
    QString chave;  // what a key names: "DOTAÇÃO", "ÓRGÃO/UNIDADE"
    Lado a, b;
    Relacao relacao = Relacao::Iguais;
    // Only the keys this side has records for: when one file covers more than the other can.
    std::optional<Lado> universo = {};
    int campo = 0;    // the log's SEQ: the field of A
    QString solucao;  // what usually causes a disagreement and where to look
};

namespace conferencia {

inline const QString Conferencia = QStringLiteral("CONFERÊNCIA");
inline const QString Continuidade = QStringLiteral("CONTINUIDADE");

// Runs the checks over the delivery of the month and, for the sides that read it, the delivery of
// the month before (null: the checks that need it are left out without a word; the caller says
// why). One log row per disagreement, one warning per check that could not run (a file missing
// from a delivery) and per file with lines that could not be read. ErroLeitura when a file of a
// delivery cannot be read at all.
std::vector<RegistroErro> executa(const std::vector<Verificacao>& verificacoes, const Entrega& atual,
                                  const Entrega* anterior);

// An amount as the messages write it: "1.234,56", "-50,00".
QString valor(const Decimal& v);

} // namespace conferencia
