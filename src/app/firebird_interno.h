#pragma once
// What the database layer's own files share: the client library's handles, its status vector and
// the statement runner. Only the firebird*.cpp files include it; it brings in ibase.h.

#include "firebird.h"
#include "win1252.h"

#include <ibase.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <type_traits>

namespace fb::interno {

// Handles are kept as integers in the header so that ibase.h stays out of it.
template <class H = FB_API_HANDLE>
H paraHandle(uintptr_t h)
{
    if constexpr (std::is_pointer_v<H>)
        return reinterpret_cast<H>(h);
    else
        return static_cast<H>(h);
}

template <class H>
uintptr_t deHandle(H h)
{
    if constexpr (std::is_pointer_v<H>)
        return reinterpret_cast<uintptr_t>(h);
    else
        return static_cast<uintptr_t>(h);
}

struct Status {
    ISC_STATUS_ARRAY v{};
    ISC_STATUS* operator&() { return v; }
    bool falhou() const { return v[0] == 1 && v[1] != 0; }
};

// Throws the Erro of a failed status vector: its messages, SQLCODE and error codes.
[[noreturn]] void lanca(const ISC_STATUS* status);

inline void verifica(Status& st)
{
    if (st.falhou())
        lanca(st.v);
}

// The database parameter block of an attachment.
QByteArray blocoConexao(const ParametrosConexao& p);

// Watches, on a thread of its own, the calls of one attachment that wait on the server.
//  - A call the program wants stopped (the function of defineInterrupcao() answers true) has its
//    statement cancelled at once.
//  - A call that has waited `tempoLimite` seconds makes it ask whether the server is alive, by
//    opening a second attachment: a server that answers is left to finish (a long statement, a
//    lock held by another workstation), and asked again after as long; one that does not answer has
//    its statement cancelled.
//  - A cancelled call that has not come back after a few seconds (a frozen server, a silent
//    network) has its attachment abandoned: the client library drops the connection and the call
//    returns.
// A call cut short fails with the reason the watchdog acted on (Espera::verifica): the statement
// cancelled at the program's request (isc_cancelled), or the connection lost
// (isc_lost_db_connection); every later call of an abandoned attachment fails the same way.
class Vigia {
public:
    Vigia();
    ~Vigia();
    Vigia(const Vigia&) = delete;
    Vigia& operator=(const Vigia&) = delete;

    void vincula(isc_db_handle db, const ParametrosConexao& p);
    void desvincula();
    void defineInterrupcao(std::function<bool()> interromper);
    bool abandonada() const { return abandono_ != Motivo::Nenhum; }

    // How often the thread looks, how long a cancelled call is given before its attachment is
    // abandoned, and how long the second attachment may take to answer.
    static constexpr std::chrono::milliseconds Periodo{200};
    static constexpr std::chrono::seconds Carencia{3};
    static constexpr int EsperaSonda = 5;

private:
    friend class Espera;
    enum class Motivo { Nenhum, Interrupcao, Silencio };
    using Relogio = std::chrono::steady_clock;

    void vigia();
    bool servidorResponde(const ParametrosConexao& p);
    void cancela(int tipo);
    Motivo motivoDe(uint64_t chamada) const;
    [[noreturn]] void lancaMotivo(Motivo m) const;

    // Set by the calls, read by the thread.
    std::atomic<uint64_t> numero_ = 0; // of the call under way, or of the last one
    std::atomic<bool> emCurso_ = false;
    std::atomic<Motivo> abandono_ = Motivo::Nenhum;

    mutable std::mutex m_;
    std::condition_variable acorda_;
    bool fim_ = false;
    isc_db_handle db_ = 0;
    ParametrosConexao parametros_;
    std::function<bool()> interromper_;
    // The call the thread is looking at, and what it did to it.
    uint64_t vista_ = 0;
    Relogio::time_point proximaSonda_, cancelada_;
    Motivo motivo_ = Motivo::Nenhum;
    std::thread fio_;
};

// One call to the client library that waits on the server, watched from the object's creation to
// its end; `vigia` null leaves it unwatched (a database being created).
class Espera {
public:
    explicit Espera(Vigia* vigia);
    ~Espera();
    Espera(const Espera&) = delete;
    Espera& operator=(const Espera&) = delete;
    // Throws the error of the call, if it failed: the watchdog's reason when it cut the call short.
    void verifica(Status& st) const;

private:
    Vigia* vigia_;
    uint64_t numero_ = 0;
};

inline QByteArray bytesSql(const QString& sql) { return win1252::codifica(sql); }

// Prepares, binds, executes and (for a select) fetches one statement in a transaction. A query's
// rows come back whole, or, with `porLote`, in batches of at most `tamanhoLote` rows handed over as
// they are fetched (and then none come back).
Resultado rodaComando(Vigia* vigia, isc_db_handle* db, isc_tr_handle* tr, const QString& sql,
                      const Parametros& parametros, int* afetadas, const PorLote* porLote = nullptr,
                      size_t tamanhoLote = 0);

} // namespace fb::interno
