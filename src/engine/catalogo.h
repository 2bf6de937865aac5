#pragma once
// The catalogue of the court's SIM files: code, file name pattern, who sends each file, under which
// send types, and its title; the groups (extensions) with their tick boxes; and the order in which
// a run calls the generators.

#include <QChar>
#include <QString>
#include <QStringList>
#include <vector>

struct LinhaCatalogo {
    QString codigo;      // "101"
    QString padrao;      // "GE.BAS"
    QString titulo;      // "GESTORES"
    QStringList responsabilidades; // of "PR", "CA", "UG"
    QString tiposEnvio;  // of "O", "M", "E", "A"

    QString prefixo() const { return padrao.left(2); }
    QString extensao() const { return padrao.right(3); } // the group
    bool enviadoPor(const QString& responsabilidade) const { return responsabilidades.contains(responsabilidade); }
    // "X" sends everything the responsibility allows.
    bool enviadoNoTipo(QChar tipoEnvio) const { return tipoEnvio == u'X' || tiposEnvio.contains(tipoEnvio); }
    // NomeArquivo: prefix + year and month + ".BAS" (GE201705.BAS).
    QString nomeArquivo(const QString& anoMes) const { return prefixo() + anoMes + padrao.right(4); }
    // The file checklist entry: "GE.BAS 101-GESTORES".
    QString entradaChecklist() const { return padrao + u' ' + codigo + u'-' + titulo; }
    // Files 305 to 308 have no checklist entry.
    bool naChecklist() const;
};

namespace catalogo {
// The 90 files in catalogue order.
const std::vector<LinhaCatalogo>& linhas();
// The row of a code, or nullptr.
const LinhaCatalogo* procura(const QString& codigo);
// Parses one row "101 |GE.BAS  |PR|CA|--|O|-|E|A|GESTORES" (blanks in columns 1 to 9 are filler).
LinhaCatalogo analisa(const QString& linha);

// The group tick boxes, in screen order, and their captions ("Inf. Básicas (.BAS)").
const QStringList& grupos();
QString legendaGrupo(const QString& grupo);

// The generators a run calls, in order: reference "00" and the monthly references, by group.
struct Chamada {
    QString grupo;
    QStringList codigos;
};
const std::vector<Chamada>& ordemOrcamento();
const std::vector<Chamada>& ordemMensal();
} // namespace catalogo
