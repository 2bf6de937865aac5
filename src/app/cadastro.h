#pragma once
// What every register keeps apart from its window: the list with its search, the one record on
// screen, and the change to that record held until it is saved in one read-committed transaction.
// A register names its table and queries; the saving, the rollback on refusal and the search rules
// are written here once.

#include "conexao.h"
#include "firebird.h"

#include <QMap>
#include <QString>
#include <QStringList>
#include <optional>

// One record: column name (upper case) to value. Empty texts are kept as null.
using Registro = QMap<QString, fb::Valor>;

// The table a register writes: its key columns and the columns it writes (key included).
struct TabelaCadastro {
    QString nome;
    QStringList chave;
    QStringList colunas;
};

// The list query of a register: the fixed select, the columns the two search options compare and
// the ordering.
struct ConsultaLista {
    QString selecao;         // "SELECT ... FROM ..." without condition or ordering
    QString colunaDescricao; // compared with LIKE '%text%'
    QString colunaCodigo;    // compared for equality with a whole number
    QString ordem;           // "ORDER BY ..."
};

struct Pesquisa {
    enum class Por { Descricao, Codigo };
    Por por = Por::Descricao;
    QString texto;
};

// An entry of a drop-down list: the code stored and the text shown.
struct Opcao {
    QString codigo;
    QString legenda;
};

// A change the register will not hold: the column to correct and the message to show.
struct CampoRecusado {
    QString coluna;
    QString mensagem;
};

namespace cadastro {
// A required field left blank, with the message of the error translation's required-field rule:
// "O Campo 'Nome do Orgão' deve ser preenchido!!".
CampoRecusado obrigatorio(const QString& coluna, const QString& rotulo);
inline const QString CodigoNaoNumerico = QStringLiteral("Informe um código numérico para pesquisar.");
// The CPF and CNPJ of `coluna`, reduced to digits; nullopt when the text is not blank and its
// check digits are wrong (the message names the field by `rotulo`).
std::optional<CampoRecusado> confereCpf(Registro& r, const QString& coluna, const QString& rotulo);
std::optional<CampoRecusado> confereCnpj(Registro& r, const QString& coluna, const QString& rotulo);
} // namespace cadastro

class Cadastro {
public:
    Cadastro(Conexao& conexao, TabelaCadastro tabela, ConsultaLista lista, QString consultaRegistro);
    virtual ~Cadastro() = default;
    Cadastro(const Cadastro&) = delete;
    Cadastro& operator=(const Cadastro&) = delete;

    Conexao& conexao() { return conexao_; }

    // ---- List
    // Runs the search: a blank text lists everything; a search by code takes only a whole number
    // (answers the message to show otherwise, and keeps the list as it was). Texts are bound as
    // parameters, so quotes are ordinary characters.
    QString pesquisa(const Pesquisa& p);
    // The last search again.
    void reabreLista();
    const fb::Resultado& lista() const { return lista_; }
    // The key of a list row.
    Registro chaveDaLinha(size_t linha) const;

    // ---- The record on screen
    const Registro& registro() const { return atual_; }
    bool carregado() const { return !atual_.isEmpty(); }
    bool novo() const { return novo_; }
    // Loads the record of `chave` (nothing loaded when it does not exist); any change held for the
    // previous record is dropped.
    void carrega(const Registro& chave);
    // Starts a new record with the register's defaults.
    void insere();
    // Takes the values of the edited record: checks them (the register's rules) and holds the
    // change until grava(). Nothing is held when refused.
    std::optional<CampoRecusado> posta(const Registro& valores);
    // Holds the deletion of the loaded record (a new record is simply dropped).
    void exclui();
    bool pendente() const { return pendente_ != Operacao::Nenhuma; }
    // Applies the held change in one transaction, reloads the record and reopens the list. When
    // the database refuses it, the transaction is rolled back and the fb::Erro rethrown: a
    // deletion is cancelled, any other change stays held for correction.
    void grava();
    // Drops the held change and goes back to the record as it was loaded.
    void cancela();

protected:
    // The record as it starts in insere().
    virtual Registro registroNovo() const = 0;
    // Checks and normalises the values of posta(); the default accepts everything.
    virtual std::optional<CampoRecusado> valida(Registro&) const { return std::nullopt; }

    fb::Banco& banco() { return conexao_.banco(); }
    // Inserts `r` (the table's columns) in `t`; answers the key the database gave.
    Registro insereLinha(fb::Transacao& t, const Registro& r);

private:
    enum class Operacao { Nenhuma, Insercao, Atualizacao, Exclusao };
    void atualiza(fb::Transacao& t);
    void apaga(fb::Transacao& t);
    fb::Parametros parametrosChave(const Registro& r) const;
    QString condicaoChave() const;

    Conexao& conexao_;
    TabelaCadastro tabela_;
    ConsultaLista consultaLista_;
    QString consultaRegistro_; // one "?" per key column, in key order
    Pesquisa pesquisa_;
    fb::Resultado lista_;
    Registro original_; // as loaded
    Registro atual_;    // as shown (held changes included)
    bool novo_ = false;
    Operacao pendente_ = Operacao::Nenhuma;
};

// A record built from row `i` of a result (column names as keys).
Registro registroDaLinha(const fb::Resultado& r, size_t i);
