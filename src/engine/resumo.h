#pragma once
// The summary of a run: its parameters, how it ended, its status list and its error log. The run
// leaves it beside the files it wrote ("057202603P000001.json" in PAAAA), so that a month's
// problems outlive the work files the next run overwrites, and so that a delivery can be
// regenerated with the parameters it was made with; `rered-cli gerar --resumo-json` writes the
// same document where asked.

#include "registros.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace resumo {

struct Resumo {
    // How the run ended: "recusada", "sucesso", "nada_exportado", "com_erros", "cancelada", "falhou";
    // written "incompleta" when its files are complete but an output asked for was not made.
    QString desfecho;
    QDateTime geradoEm;
    QString nomeLote;
    QString pastaSaida;
    QString arquivoZip;

    // The parameters of the run.
    QString exercicio;        // "2026"
    QString referencia;       // "00" .. "12"
    QString responsabilidade; // "PR", "CA", "UG"
    QChar tipoEnvio = u'X';
    bool consolidar = false;
    QString municipio;        // as the files write it, "057"
    QString entidade;         // the host's entity code, "1"
    QStringList grupos;       // the groups ticked ("BAL", "DCD")
    QStringList desmarcados;  // codes of files left unticked in a ticked group ("101")

    // The outputs asked for that could not be made (the archive, a report...), each with its cause.
    QStringList saidasNaoGravadas;

    std::vector<LinhaStatus> status;
    std::vector<RegistroErro> erros;

    // The rows of the log that are errors (warnings left out), and of those the disagreements
    // between files or with the month before.
    int totalErros() const;
    int totalDivergencias() const;
    // How the run ended, in words for the user: "com erros", "cancelada"...
    QString desfechoPorExtenso() const;
};

// The file name for a run: its zip's name (NomeLote: municipality, year, month, responsibility
// letter, entity) with the reference as the month, "057202603P000001.json"; the budget's carries
// "00", so that it does not take January's place.
QString nomeArquivo(const QString& nomeLote, const QString& referencia);
// The summaries of a month in a folder (reference "03"), sorted by name.
QStringList doMes(const QString& pasta, const QString& exercicio, const QString& referencia);

// The status row's state as the summary writes it: "Com Sucesso", "Dados incorretos"...
QString situacao(ImagemStatus imagem);

QByteArray json(const Resumo& r);
// Writes atomically; false, with the cause in `erro`, when it cannot be written.
bool grava(const QString& caminho, const Resumo& r, QString* erro = nullptr);
// nullopt, with the cause in `erro`, when the file is missing or is not a summary.
std::optional<Resumo> le(const QString& caminho, QString* erro = nullptr);

} // namespace resumo
