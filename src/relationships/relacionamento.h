#pragma once
// Attaching the court's codes to host records: the list of the host's records with the one column
// the user types the court code into, the typed codes held until they are saved together in one
// read-committed transaction. A relationship is its description; the list, the filter, the held
// edits and the save are written here once.

#include "app/conexao.h"
#include "app/firebird.h"
#include "utilities/tabelatribunal.h"

#include <QMap>
#include <QString>

// A further column the user fills beside the court code (a unit's law number and date).
struct ColunaRelacionamento {
    QString nome;      // the column of the host table and of the list
    int tamanho = 0;     // characters it takes; 0 for a date
    bool data = false;   // typed dd/mm/yyyy
    bool numero = false; // a whole number: digits only
};

struct DefinicaoRelacionamento {
    QString tabela;       // the host table written: "EXTRA"
    QString chave;        // its key column, also a column of the list: "EXTRA"
    QString colunaCodigo; // the court-code column, also a column of the list: "BALCO_TCE"
    int tamanhoCodigo;    // characters the column takes
    QString selecao;      // the list query without condition or ordering
    QString somenteVazios; // the condition that keeps the records without a code; empty: no filter
    QString ordem;        // "ORDER BY ..."
    QStringList outrasChaves;                     // the rest of a key of several columns
    std::vector<ColunaRelacionamento> outrasColunas; // further columns the user fills
};

namespace relacionamentos {
// Extra-budget accounts (EXTRA.BALCO_TCE, read by the extra-budget files), one row per account,
// with the host code of its payment side (CODLO) and of its receipt side (CODRE) when it has them.
const DefinicaoRelacionamento& contasExtra();
// Resource-source groups (FONGRUPO.FONGRUPOTCE).
const DefinicaoRelacionamento& fontesRecurso();
// The court's numbers of the host's powers (TABPODER.CODTCE, the court's organ), organs
// (TABORGAO.CODTCE, the court's budget unit) and units (TABUNIDADE.CODTCE, the managing unit, with
// the law that created it), each listed when it has a budget allocation.
const DefinicaoRelacionamento& poderes();
const DefinicaoRelacionamento& orgaos();
const DefinicaoRelacionamento& unidades();
// The court's organ and budget unit of each bank account (DESCON.ORGAOCC, UNIDADECC).
const DefinicaoRelacionamento& contasBancarias();

// The court codes the extra-budget accounts already carry, with the account's description, in the
// order of the host accounts (each code once).
std::vector<ItemTabela> codigosExtraDoHost(Conexao& conexao);
} // namespace relacionamentos

class Relacionamento {
public:
    Relacionamento(Conexao& conexao, DefinicaoRelacionamento definicao);

    Conexao& conexao() { return conexao_; }
    const DefinicaoRelacionamento& definicao() const { return def_; }

    // Runs the list query; held codes stay held and are shown over the stored ones.
    void abre();
    // Only the records whose code is blank (the stored one), or every record; reopens the list.
    void somenteVazios(bool somente);
    bool filtrado() const { return somenteVazios_; }

    const fb::Resultado& lista() const { return lista_; }
    size_t linhas() const { return lista_.tamanho(); }
    // The code of a row as shown: the held one, else the stored one.
    QString codigo(size_t linha) const { return valor(linha, def_.colunaCodigo); }
    // The same for any column the user fills.
    QString valor(size_t linha, const QString& coluna) const;
    bool editavel(const QString& coluna) const;
    // Characters a column the user fills takes (0: a date).
    int tamanho(const QString& coluna) const;
    // What a column the user fills holds: a date, a whole number, else a text.
    bool ehData(const QString& coluna) const;
    bool ehNumero(const QString& coluna) const;
    bool alterado(size_t linha) const;
    // Holds a typed code for the row (blanks at both ends removed; blank means no code). Nothing
    // reaches the database before grava().
    void altera(size_t linha, const QString& codigo) { altera(linha, def_.colunaCodigo, codigo); }
    void altera(size_t linha, const QString& coluna, const QString& texto);
    bool pendente() const { return !edicoes_.isEmpty(); }

    // Writes every held code in one transaction and reopens the list. When the database refuses any
    // of them, the transaction is rolled back, every edit stays held (a later save retries them)
    // and the fb::Erro is rethrown for the window to translate.
    void grava();

private:
    struct Edicao {
        std::vector<fb::Valor> chave;
        QMap<QString, QString> valores; // by column
    };
    const ColunaRelacionamento* coluna(const QString& nome) const;
    fb::Valor parametro(const QString& coluna, const QString& texto) const;
    QString chaveDaLinha(size_t linha) const;

    Conexao& conexao_;
    DefinicaoRelacionamento def_;
    bool somenteVazios_ = false;
    fb::Resultado lista_;
    QMap<QString, Edicao> edicoes_; // by the key's text
};

// The court-code table file of a kind in the data folder of the year.
QString caminhoTabelaTribunal(const Conexao& conexao, const TipoTabela& tipo);
