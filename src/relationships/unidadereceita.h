#pragma once
// The budget unit that receives the revenue entries: CADCLI.TCECE_REC holds the court's organ code
// (two digits) followed by the court's budget-unit code (two digits), the form every run reads.

#include "app/cadastro.h"
#include "app/conexao.h"

class UnidadeReceita {
public:
    explicit UnidadeReceita(Conexao& conexao) : conexao_(conexao) {}
    Conexao& conexao() { return conexao_; }

    // The four digits of a power's and an organ's court codes: each reduced to its digits, then
    // zero-filled or cut on the left to two characters ("1", "3" -> "0103").
    static QString codigo(const QString& poderTce, const QString& orgaoTce);

    // Reads the client row and names the stored unit; a held choice is dropped.
    void abre();
    bool vazio() const { return mexer_.isEmpty(); }
    const QString& cnpj() const { return cnpj_; }
    const QString& cliente() const { return cliente_; }
    // The code shown (the held one, else the stored one) and the name of its unit ("" when no
    // budget unit with an allocation has those court codes).
    const QString& codigoAtual() const { return codigo_; }
    const QString& nome() const { return nome_; }
    bool alterado() const { return codigo_ != gravado_; }

    // A row of the budget-unit picker (PODERTCE, CODTCE, NOME).
    void escolhe(const Registro& unidade);
    // The picker left without a choice: no unit.
    void limpa();
    // A typed code: its digits, four at most.
    void define(const QString& texto);
    void cancela();

    // Writes the held code in one transaction. Refused, the transaction is rolled back, the choice
    // stays held and the fb::Erro is rethrown for the window to translate.
    void grava();

private:
    QString nomeDe(const QString& codigo) const;

    Conexao& conexao_;
    QString mexer_; // the key of the client row
    QString cnpj_;
    QString cliente_;
    QString gravado_;
    QString codigo_;
    QString nome_;
};
