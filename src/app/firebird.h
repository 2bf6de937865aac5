#pragma once
// A thin layer over the Firebird client library: one attachment, explicit transactions with the
// isolation the host system expects (read committed, record versions, waiting on locks), statements
// with bound parameters, and result sets read whole into memory. Text crosses the wire in the
// attachment's character set (WIN1252); NUMERIC values arrive as exact decimals.

#include "decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QTime>

#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <variant>
#include <vector>

namespace fb {

// One value of a row or of a parameter.
class Valor {
public:
    Valor() = default; // null
    Valor(std::nullptr_t) {}
    Valor(int v) : v_(int64_t(v)) {}
    Valor(int64_t v) : v_(v) {}
    Valor(const Decimal& v) : v_(v) {}
    Valor(double v) : v_(v) {}
    Valor(const QString& v) : v_(v) {}
    Valor(const char16_t* v) : v_(QString::fromUtf16(v)) {}
    Valor(const char* v) : v_(QString::fromUtf8(v)) {}
    Valor(const QDate& v) : v_(v) {}
    Valor(const QTime& v) : v_(v) {}
    Valor(const QDateTime& v) : v_(v) {}
    Valor(bool v) : v_(v) {}
    // A whole number or null when the text is blank: typed codes become numbers, never SQL text.
    static Valor inteiroOuNulo(const QString& texto);

    bool nulo() const { return std::holds_alternative<std::monostate>(v_); }
    // Null, or text made only of blanks.
    bool vazio() const;
    bool ehTexto() const { return std::holds_alternative<QString>(v_); }
    bool ehInteiro() const { return std::holds_alternative<int64_t>(v_); }
    bool ehDecimal() const { return std::holds_alternative<Decimal>(v_); }
    bool ehReal() const { return std::holds_alternative<double>(v_); }
    bool ehData() const { return std::holds_alternative<QDate>(v_); }
    bool ehDataHora() const { return std::holds_alternative<QDateTime>(v_); }
    bool ehHora() const { return std::holds_alternative<QTime>(v_); }
    bool ehBooleano() const { return std::holds_alternative<bool>(v_); }

    // The value as text: numbers in plain notation with "." as point, dates dd/mm/yyyy, null as "".
    QString texto() const;
    // Whole number (texts are parsed; 0 when not a number or null).
    int64_t inteiro() const;
    Decimal decimal() const;
    double real() const;
    // The date (of a date or timestamp); a null date for anything else.
    QDate data() const;
    QDateTime dataHora() const;
    QTime hora() const;
    bool booleano() const;

    bool operator==(const Valor& o) const { return v_ == o.v_; }

private:
    std::variant<std::monostate, int64_t, Decimal, double, QString, QDate, QTime, QDateTime, bool> v_;
};

using Parametros = std::vector<Valor>;

// Error raised by the client library or the server.
class Erro : public std::runtime_error {
public:
    Erro(QString mensagem, long sqlcode, std::vector<long> codigos);
    const QString& mensagem() const { return mensagem_; }
    long sqlcode() const { return sqlcode_; }
    // The status codes of the status vector, the first being the main one.
    const std::vector<long>& codigos() const { return codigos_; }
    long codigo() const { return codigos_.empty() ? 0 : codigos_.front(); }
    bool tem(long codigo) const;
    // The values given were refused (a conversion, a size, a key or a rule of the table), as opposed
    // to the database failing (a damaged file, a lost connection, a lock).
    bool doValor() const;

private:
    QString mensagem_;
    long sqlcode_;
    std::vector<long> codigos_;
};

// The rows of a query, read whole.
class Resultado {
public:
    Resultado() = default;
    Resultado(QStringList colunas, std::vector<std::vector<Valor>> linhas);

    const QStringList& colunas() const { return colunas_; }
    size_t tamanho() const { return linhas_.size(); }
    bool vazio() const { return linhas_.empty(); }
    // Column index by name, without letter case; -1 when missing.
    int indice(QStringView coluna) const;
    const Valor& valor(size_t linha, QStringView coluna) const;
    const Valor& valor(size_t linha, int coluna) const { return linhas_.at(linha).at(size_t(coluna)); }
    const std::vector<Valor>& linha(size_t i) const { return linhas_.at(i); }

private:
    QStringList colunas_;
    std::vector<std::vector<Valor>> linhas_;
};

// One row of a Resultado, read by column name.
class Linha {
public:
    Linha(const Resultado& r, size_t i) : r_(&r), i_(i) {}
    const Valor& operator[](QStringView coluna) const { return r_->valor(i_, coluna); }
    const Valor& operator[](int coluna) const { return r_->valor(i_, coluna); }
    bool tem(QStringView coluna) const { return r_->indice(coluna) >= 0; }
    size_t indice() const { return i_; }

private:
    const Resultado* r_;
    size_t i_;
};

// Receives the rows of a query a batch at a time.
using PorLote = std::function<void(const Resultado& lote)>;

struct ParametrosConexao {
    QString banco; // "host:path", "host/port:path" or a local path (embedded engine)
    QString usuario;
    QString senha;
    QString papel;
    QString charset = QStringLiteral("WIN1252");
    int dialeto = 3;
    // Seconds the server may stay silent: how long attaching may take, and how long a call waits
    // before the server is asked whether it is alive (see Banco). 0: no limit.
    int tempoLimite = 0;
};

// The status codes of a call cut short: a statement cancelled, a connection given up.
inline constexpr long Cancelada = 335544794;
inline constexpr long ConexaoPerdida = 335544741;

namespace interno {
class Vigia;
}

enum class Acesso { Leitura, Escrita };

class Banco;

// A statement that returns no rows (an insert, an update), prepared once in its transaction and run
// many times: the text is parsed and its parameters described once, each run only binds its values
// and executes (with a server, one round trip a row instead of several). An import stores each table
// through one.
class Comando {
public:
    Comando(Comando&&) noexcept;
    Comando& operator=(Comando&&) noexcept;
    ~Comando();

    void executa(const Parametros& parametros);

private:
    friend class Transacao;
    struct Preparado;
    explicit Comando(std::unique_ptr<Preparado> p);
    std::unique_ptr<Preparado> p_;
};

class Transacao {
public:
    Transacao(Transacao&&) noexcept;
    Transacao& operator=(Transacao&&) noexcept;
    ~Transacao(); // rolls back when still active

    Resultado consulta(const QString& sql, const Parametros& parametros = {});
    // The rows of a query in batches of at most `tamanhoLote`, each handed to `porLote` as soon as
    // it is fetched: memory does not grow with the number of rows.
    void percorre(const QString& sql, const Parametros& parametros, size_t tamanhoLote, const PorLote& porLote);
    // Runs a statement; answers the number of rows changed.
    int executa(const QString& sql, const Parametros& parametros = {});
    // Prepares a statement that returns no rows, to be run many times in this transaction (it
    // must not outlive it).
    Comando prepara(const QString& sql);
    void confirma(); // commit
    void desfaz();   // rollback
    bool ativa() const;

private:
    friend class Banco;
    Transacao(Banco* banco, Acesso acesso, bool espera);
    Banco* banco_;
    uintptr_t handle_ = 0;
};

// An attachment. Every call that waits on the server is watched: one the program wants stopped
// fails with Cancelada within a few seconds whatever the server does (its statement is cancelled,
// and a server that does not hear it has the attachment abandoned); one that has waited
// `tempoLimite` seconds on a server that no longer answers fails with ConexaoPerdida. An
// abandoned attachment is no longer conectado().
class Banco {
public:
    Banco();
    ~Banco();
    Banco(const Banco&) = delete;
    Banco& operator=(const Banco&) = delete;

    void conecta(const ParametrosConexao& p);
    void desconecta();
    bool conectado() const;
    const ParametrosConexao& parametros() const { return parametros_; }
    // Asked, from another thread, while a call waits: true stops it (see above). Set by whoever
    // may cancel the work under way; an empty function clears it.
    void defineInterrupcao(std::function<bool()> interromper);

    // Read committed, record versions, waiting on locks.
    Transacao inicia(Acesso acesso = Acesso::Escrita, bool espera = true);
    // Each in its own read-committed transaction.
    Resultado consulta(const QString& sql, const Parametros& parametros = {});
    void percorre(const QString& sql, const Parametros& parametros, size_t tamanhoLote, const PorLote& porLote);
    int executa(const QString& sql, const Parametros& parametros = {});
    // Runs a script: statements separated by ";" (or the terminator set by SET TERM), each
    // committed in turn. Comments (-- and /* */) are skipped.
    void executaScript(const QString& script);

    bool existeTabela(const QString& nome);

    // Creates a database file (embedded or on a server) with WIN1252 as its character set.
    static void cria(const ParametrosConexao& p, int tamanhoPagina = 8192);

private:
    friend class Transacao;
    uintptr_t handle_ = 0;
    ParametrosConexao parametros_;
    std::unique_ptr<interno::Vigia> vigia_;
};

// Splits a script into statements (exposed for tests).
QStringList separaScript(const QString& script);

} // namespace fb
