#pragma once
// What the database layer's own files share: the client library's handles, its status vector and
// the statement runner. Only the firebird*.cpp files include it; it brings in ibase.h.

#include "firebird.h"
#include "win1252.h"

#include <ibase.h>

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

inline QByteArray bytesSql(const QString& sql) { return win1252::codifica(sql); }

// Prepares, binds, executes and (for a select) fetches one statement in a transaction. A query's
// rows come back whole, or, with `porLote`, in batches of at most `tamanhoLote` rows handed over as
// they are fetched (and then none come back).
Resultado rodaComando(isc_db_handle* db, isc_tr_handle* tr, const QString& sql,
                      const Parametros& parametros, int* afetadas, const PorLote* porLote = nullptr,
                      size_t tamanhoLote = 0);

} // namespace fb::interno
