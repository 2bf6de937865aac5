#pragma once
// Pieces several generator families share: a code written as a quoted field, and the check of a
// host code that still lacks the court's code the user relates in the "Relacionamentos" menu.

#include "engine/gerador.h"

// TCE_Texto(TCE_Codigo(w, x), w): the code cut or zero-filled to its width, between quotes.
QString TextoCodigo(int largura, const QString& codigo);
QString TextoCodigo(int largura, const fb::Valor& valor);

// The action an allocation finances, from the columns ORGAO, UNIDADE, FUNCAO, SUBFUNCAO, PROGRAMA,
// PROJTIP (type, first digit of the project/activity), PROJATIV (its other three digits) and ACAO.
QStringList CamposAcao(const fb::Linha& r);
// The same followed by the element (CATEC) and the source (GRUPOFONTE, ESPECFONTE).
QStringList CamposDotacao(const fb::Linha& r);

// The log row of a blank court code: its ID, how to fix it and its message (CORRIGIR is "CAMPO VAZIO").
struct CodigoTribunal {
    QString id, solucao, mensagem;
    CodigoTribunal comSolucao(const QString& outra) const { return {id, outra, mensagem}; }
};

namespace parametrizacao {
extern const CodigoTribunal Orgao;
extern const CodigoTribunal UnidadeOrcamentaria;
extern const CodigoTribunal UnidadeGestora;
extern const CodigoTribunal FonteRecurso;
} // namespace parametrizacao

enum class Gravidade { Erro, Fatal };

// Logs the code against field `campo` when the value is empty or only blanks; a fatal one also
// stops the run after this file.
void verificaCodigo(Arquivo& a, int campo, const fb::Valor& valor, const CodigoTribunal& codigo,
                    Gravidade gravidade = Gravidade::Erro);

// An extra-budget account without the court's code, logged as XC.BAS logs it: one entry per
// account, named by the host's account code and description.
void verificaContaExtra(Arquivo& a, int campo, const QString& codigoTribunal, const QString& balco,
                        const QString& descricao);

// An extra-budget account as every file of a delivery writes it, so that one account has one code
// in all of them: the court's code (`ConverteContaTCE`, digits only) when the account has one,
// otherwise the host's own account converted the same way (and the record logged by
// verificaContaExtra). A carried-over commitment completes a 3211/3212 account with its year.
QString contaExtraTribunal(const QString& codigoTribunal, const QString& balco, const QString& complemento = {});

// The same rule for an allocation of the expense (DESDIS) or revenue (RECDIS) side, alias
// `alocacao`: the court's code the relationship window gives the account (EXTRA, joined by
// `juncaoContaExtra`), else the one kept on the allocation itself; null when neither has one.
QString codigoContaExtra(const QString& alocacao);
// The account a record is written and grouped by: that code, else the allocation's BALCO.
QString contaExtraEscrita(const QString& alocacao);
QString juncaoContaExtra(const QString& alocacao);

// A file that nothing in the program's reach can fill yet: it never has information, and each run
// that calls for it logs a warning (the file's status untouched) saying so. `id` names the missing
// data, `solucao` tells what to do instead.
Gerador semFonte(const QString& codigo, const QString& id, const QString& solucao, const QString& mensagem);
// The same without the warning.
Gerador semFonte(const QString& codigo);
