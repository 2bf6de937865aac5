#pragma once
// The officers of the managing units (RERED_GEST) as the document files need them: for a document
// of a unit, the officer of the right role whose term covers the document's date. Officers are
// registered by managing unit: a document of a budget unit that is not one (and has no officers of
// its own) answers to its entity's managing unit when the entity has exactly one. The tables are
// read once per file; every lookup is then in memory and always gives the same officer.

#include "engine/gerador.h"

#include <QDate>
#include <map>
#include <optional>
#include <vector>

// RERED_GEST.TIPO; `Qualquer` takes an officer of any role (the unit's manager).
enum class Funcao { Qualquer = 0, OrdenadorDespesa = 1, Patrimonio = 2, Licitacao = 3 };

// One row of RERED_GEST.
struct Oficial {
    int codigo = 0;
    QString codlo;
    Funcao funcao = Funcao::Qualquer;
    QDate inicio, fim; // a null date leaves that end of the term open
    Gestor gestor;
};

class QuadroGestores {
public:
    QuadroGestores() = default;
    // `gestoras`: the managing units (CODLO) of each entity.
    explicit QuadroGestores(std::vector<Oficial> oficiais, std::map<int, QStringList> gestoras = {})
        : oficiais_(std::move(oficiais)), gestoras_(std::move(gestoras))
    {
    }
    // Every officer and the entities' managing units, read with the file's other queries.
    static QuadroGestores carrega(Arquivo& a);

    // The unit whose officers answer for a document of unit `codlo` of entity `empresa`: the unit
    // itself when it is a managing unit or has officers of its own, otherwise the entity's only
    // managing unit (the unit itself when the entity has none or several).
    QString unidadeResponsavel(const QString& codlo, int empresa) const;

    // The officer of `funcao` in unit `codlo` whose term covers `data`. When terms overlap, the one
    // that began last, then the lowest CODIGO; none when nobody covers the date.
    std::optional<Gestor> vigente(const QString& codlo, const QDate& data, Funcao funcao) const;

private:
    std::vector<Oficial> oficiais_;
    std::map<int, QStringList> gestoras_;
};

// The officer a document names: the CPF the entity's own record gives when not blank, otherwise the
// officer in office in the unit that answers for the document (unidadeResponsavel). `falta` is the
// log message when there is none (cpf then empty). `nome` is the officer's name when the register
// gave the officer.
struct Responsavel {
    QString cpf, falta, nome = {};
};
Responsavel responsavel(const QuadroGestores& quadro, const QString& informado, const QString& codlo, int empresa,
                        const QDate& data, Funcao funcao);
// Logs a missing officer against field `campo` under `id` (nothing when there is one). Called after
// the record is written, like every other check.
void verificaResponsavel(Arquivo& a, int campo, const QString& id, const Responsavel& r);
// The same for a CPF field: also an officer the register holds without a CPF.
void verificaCpfResponsavel(Arquivo& a, int campo, const QString& id, const Responsavel& r);
