// Statements and their parameters: the client library's descriptor buffers, reading a column into
// a Valor, binding a Valor to a parameter, and running one statement in a transaction.

#include "firebird_interno.h"

#include <cstring>

namespace fb {
using namespace interno;
namespace {

// The Modified Julian Day 0 (17 Nov 1858), Firebird's day zero, as a Julian Day number.
constexpr qint64 DiaZeroFirebird = 2400001;

// ---- XSQLDA buffers ------------------------------------------------------------------------

struct Descritor {
    // Owns an XSQLDA and the buffers it points into. memoria holds the descriptor sized for n
    // slots, at least one. dados and indicadores are filled by aloca and back each column's data
    // and null flag, so the Descritor must outlive any use of sqldata or sqlind.
    explicit Descritor(int n = 1) { redimensiona(n); }
    void redimensiona(int n)
    {
        memoria.assign(XSQLDA_LENGTH(n < 1 ? 1 : n), 0);
        da()->version = SQLDA_VERSION1;
        da()->sqln = short(n < 1 ? 1 : n);
    }
    XSQLDA* da() { return reinterpret_cast<XSQLDA*>(memoria.data()); }
    std::vector<char> memoria;
    std::vector<std::vector<char>> dados;
    std::vector<short> indicadores;

    // Runs after prepare or describe has set sqld. The low bit of sqltype flags a nullable column
    // and is masked off. A VARYING gets two extra bytes for its length prefix, and every buffer
    // has at least eight bytes.
    void aloca()
    {
        const int n = da()->sqld;
        dados.assign(size_t(n), {});
        indicadores.assign(size_t(n), 0);
        for (int i = 0; i < n; ++i) {
            XSQLVAR& v = da()->sqlvar[i];
            const int tipo = v.sqltype & ~1;
            size_t tam = size_t(v.sqllen);
            if (tipo == SQL_VARYING)
                tam += 2;
            dados[size_t(i)].assign(tam < 8 ? 8 : tam, 0);
            v.sqldata = dados[size_t(i)].data();
            v.sqlind = &indicadores[size_t(i)];
        }
    }
};

// One call that waits on the server, watched by the attachment's watchdog; its error is thrown.
template <class F>
ISC_STATUS chama(Vigia* vigia, F&& chamada)
{
    // The Espera spans the call and verifica throws any error. The return code is handed back
    // because a fetch reports the end of rows through it.
    Status st;
    const Espera espera(vigia);
    const ISC_STATUS r = chamada(&st);
    espera.verifica(st);
    return r;
}

QString lerBlob(Vigia* vigia, isc_db_handle* db, isc_tr_handle* tr, ISC_QUAD id)
{
    isc_blob_handle blob = 0;
    chama(vigia, [&](ISC_STATUS* st) { return isc_open_blob2(st, db, tr, &blob, &id, 0, nullptr); });
    QByteArray bytes;
    char buffer[8192];
    for (;;) {
        Status st;
        unsigned short lidos = 0;
        const Espera espera(vigia);
        const ISC_STATUS r = isc_get_segment(&st, &blob, &lidos, sizeof buffer, buffer);
        // isc_segment marks a segment larger than the buffer, returned in pieces; the part already
        // read is kept and reading goes on.
        if (r == 0 || st.v[1] == isc_segment) {
            bytes.append(buffer, lidos);
            continue;
        }
        if (st.v[1] == isc_segstr_eof)
            break;
        espera.verifica(st);
        break;
    }
    Status fim;
    const Espera espera(vigia);
    isc_close_blob(&fim, &blob);
    return win1252::decodifica(bytes);
}

// Creates a blob in the transaction and writes the WIN1252 bytes in segments of at most 32000,
// fitting the unsigned short length. 70000 bytes go as 32000, 32000 and 6000; an empty text writes
// no segment.
ISC_QUAD gravaBlob(Vigia* vigia, isc_db_handle* db, isc_tr_handle* tr, const QString& texto)
{
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    chama(vigia, [&](ISC_STATUS* st) { return isc_create_blob2(st, db, tr, &blob, &id, 0, nullptr); });
    const QByteArray bytes = win1252::codifica(texto);
    for (qsizetype pos = 0; pos < bytes.size(); pos += 32000) {
        const qsizetype n = std::min<qsizetype>(32000, bytes.size() - pos);
        chama(vigia, [&](ISC_STATUS* st) {
            return isc_put_segment(st, &blob, static_cast<unsigned short>(n), bytes.constData() + pos);
        });
    }
    chama(vigia, [&](ISC_STATUS* st) { return isc_close_blob(st, &blob); });
    return id;
}

int64_t potencia10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

// Converts one fetched column to a Valor: nulls via the indicator, scaled integers to Decimal,
// dates and times from Firebird's day count and tenths of milliseconds, and blobs read as text
// through further server calls.
Valor leValor(XSQLVAR& v, Vigia* vigia, isc_db_handle* db, isc_tr_handle* tr)
{
    // Only a nullable column (low bit set) has a meaningful indicator; a negative indicator means
    // null.
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    const int tipo = v.sqltype & ~1;
    const char* d = v.sqldata;
    // A negative scale makes an exact Decimal, so 12345 at scale -2 is 123.45. A positive scale
    // multiplies, so 7 at scale 2 is 700.
    auto inteiro = [&](int64_t x) -> Valor {
        if (v.sqlscale < 0)
            return Decimal::deEscalado(x, -v.sqlscale);
        if (v.sqlscale > 0)
            return x * potencia10(v.sqlscale);
        return x;
    };
    switch (tipo) {
    case SQL_TEXT:
        // CHAR values arrive padded to their declared length, so trailing blanks stay.
        return win1252::decodifica(QByteArrayView(d, v.sqllen));
    case SQL_VARYING: {
        short n;
        std::memcpy(&n, d, 2);
        return win1252::decodifica(QByteArrayView(d + 2, n));
    }
    case SQL_SHORT: {
        int16_t x;
        std::memcpy(&x, d, 2);
        return inteiro(x);
    }
    case SQL_LONG: {
        int32_t x;
        std::memcpy(&x, d, 4);
        return inteiro(x);
    }
    case SQL_INT64: {
        int64_t x;
        std::memcpy(&x, d, 8);
        return inteiro(x);
    }
    case SQL_FLOAT: {
        float x;
        std::memcpy(&x, d, 4);
        return double(x);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double x;
        std::memcpy(&x, d, 8);
        return x;
    }
    case SQL_TYPE_DATE: {
        ISC_DATE x;
        std::memcpy(&x, d, sizeof x);
        // Day numbers count from Firebird's day zero; adding its Julian Day gives QDate's day.
        return QDate::fromJulianDay(qint64(x) + DiaZeroFirebird);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME x;
        std::memcpy(&x, d, sizeof x);
        // Time is in tenths of milliseconds since midnight; dividing by 10 drops the last digit.
        return QTime::fromMSecsSinceStartOfDay(int(x / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP x;
        std::memcpy(&x, d, sizeof x);
        return QDateTime(QDate::fromJulianDay(qint64(x.timestamp_date) + DiaZeroFirebird),
                         QTime::fromMSecsSinceStartOfDay(int(x.timestamp_time / 10)));
    }
    case SQL_BOOLEAN:
        return *d != 0;
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, d, sizeof id);
        return lerBlob(vigia, db, tr, id);
    }
    default:
        return {};
    }
}

// Writes a parameter into its described slot. The slot's type is changed to the value's own type
// where Firebird converts on its side, so no value is ever rendered into SQL text.
void gravaParametro(XSQLVAR& v, std::vector<char>& dado, short& indicador, const Valor& valor,
                    Vigia* vigia, isc_db_handle* db, isc_tr_handle* tr)
{
    // Rewrites slot v in place, pointing sqldata into dado and sqlind at indicador, so both must
    // stay alive until the statement has executed.
    const int tipoDescrito = v.sqltype & ~1;
    auto reserva = [&](size_t n) {
        dado.assign(n < 8 ? 8 : n, 0);
        v.sqldata = dado.data();
    };
    v.sqlind = &indicador;
    // A null keeps the described type with the nullable bit set, except an untyped SQL_NULL slot,
    // and still gets a data buffer.
    if (valor.nulo()) {
        indicador = -1;
        v.sqltype = short(tipoDescrito == SQL_NULL ? SQL_NULL + 1 : (v.sqltype | 1));
        reserva(size_t(v.sqllen) + 2);
        return;
    }
    indicador = 0;
    // Text is sent as CHAR of its own length, one WIN1252 byte per character, and the server
    // converts it to the column's type. The subtype is cleared when the described slot was not
    // text.
    auto comoTexto = [&](const QString& s) {
        reserva(size_t(s.size()) + 2);
        win1252::codificaEm(s, dado.data()); // one byte a character
        v.sqltype = SQL_TEXT | 1;
        if (tipoDescrito != SQL_TEXT && tipoDescrito != SQL_VARYING)
            v.sqlsubtype = 0;
        v.sqllen = short(s.size());
    };
    // For a blob parameter any value is written as its text into a new blob, and only the blob id
    // is bound.
    if (tipoDescrito == SQL_BLOB) {
        const ISC_QUAD id = gravaBlob(vigia, db, tr, valor.texto());
        reserva(sizeof id);
        std::memcpy(dado.data(), &id, sizeof id);
        v.sqltype = SQL_BLOB | 1;
        return;
    }
    if (valor.ehTexto()) {
        comoTexto(valor.texto());
    } else if (valor.ehInteiro()) {
        const int64_t x = valor.inteiro();
        reserva(8);
        std::memcpy(dado.data(), &x, 8);
        v.sqltype = SQL_INT64 | 1;
        v.sqlscale = 0;
        v.sqllen = 8;
    } else if (valor.ehDecimal()) {
        // At the column's scale when it has one, else at four decimals.
        const int escala = v.sqlscale < 0 ? -v.sqlscale : 4;
        // A NUMERIC(15,2) slot has sqlscale -2, so 12.345 binds as mantissa 1235, rounded half
        // away from zero. An unscaled slot gets four decimals, so 12.345 binds as 123450.
        const int64_t x = valor.decimal().escalado(escala);
        reserva(8);
        std::memcpy(dado.data(), &x, 8);
        v.sqltype = SQL_INT64 | 1;
        v.sqlscale = short(-escala);
        v.sqllen = 8;
    } else if (valor.ehReal()) {
        const double x = valor.real();
        reserva(8);
        std::memcpy(dado.data(), &x, 8);
        v.sqltype = SQL_DOUBLE | 1;
        v.sqlscale = 0;
        v.sqllen = 8;
    } else if (valor.ehData()) {
        // The reverse of reading: the Julian Day minus Firebird's day zero, and times as
        // milliseconds times 10.
        const ISC_DATE x = ISC_DATE(valor.data().toJulianDay() - DiaZeroFirebird);
        reserva(sizeof x);
        std::memcpy(dado.data(), &x, sizeof x);
        v.sqltype = SQL_TYPE_DATE | 1;
        v.sqllen = sizeof x;
    } else if (valor.ehDataHora()) {
        const QDateTime dt = valor.dataHora();
        ISC_TIMESTAMP x;
        x.timestamp_date = ISC_DATE(dt.date().toJulianDay() - DiaZeroFirebird);
        x.timestamp_time = ISC_TIME(dt.time().msecsSinceStartOfDay()) * 10;
        reserva(sizeof x);
        std::memcpy(dado.data(), &x, sizeof x);
        v.sqltype = SQL_TIMESTAMP | 1;
        v.sqllen = sizeof x;
    } else if (valor.ehHora()) {
        const ISC_TIME x = ISC_TIME(valor.hora().msecsSinceStartOfDay()) * 10;
        reserva(sizeof x);
        std::memcpy(dado.data(), &x, sizeof x);
        v.sqltype = SQL_TYPE_TIME | 1;
        v.sqllen = sizeof x;
    } else if (valor.ehBooleano()) {
        reserva(1);
        dado[0] = valor.booleano() ? 1 : 0;
        v.sqltype = SQL_BOOLEAN | 1;
        v.sqllen = 1;
    }
}

// Asks for the statement's record counts and sums the insert, update and delete counts; the select
// count is left out.
int linhasAfetadas(Vigia* vigia, isc_stmt_handle* stmt)
{
    const char pedido[] = {isc_info_sql_records};
    char resposta[64] = {};
    chama(vigia, [&](ISC_STATUS* st) {
        return isc_dsql_sql_info(st, stmt, sizeof pedido, pedido, sizeof resposta, resposta);
    });
    // Any other reply counts as zero rows.
    if (resposta[0] != isc_info_sql_records)
        return 0;
    int total = 0;
    // The reply opens with the item byte and a two-byte length, skipped by +3. Then come clusters
    // of item, two-byte length and little-endian value until isc_info_end.
    const char* p = resposta + 3;
    while (*p != isc_info_end) {
        const char item = *p++;
        const short len = short(isc_vax_integer(p, 2));
        p += 2;
        const int n = int(isc_vax_integer(p, len));
        p += len;
        if (item == isc_info_req_update_count || item == isc_info_req_delete_count
            || item == isc_info_req_insert_count)
            total += n;
    }
    return total;
}

// A statement's parameters: described once, bound before each run. Binding changes a slot's type
// to the value's own, so the described slots are kept and restored before every binding.
struct Entrada {
    Descritor d;
    std::vector<XSQLVAR> descritos;
    std::vector<std::vector<char>> dados;
    std::vector<short> indicadores;

    // The first describe uses the single slot of the default Descritor. When the statement has
    // more parameters, the area is resized and described again.
    void descreve(Vigia* vigia, isc_stmt_handle* stmt)
    {
        chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_describe_bind(st, stmt, 1, d.da()); });
        if (d.da()->sqld > d.da()->sqln) {
            d.redimensiona(d.da()->sqld);
            chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_describe_bind(st, stmt, 1, d.da()); });
        }
        const int n = d.da()->sqld;
        // Copies of the described slots, the template that liga restores before each binding.
        descritos.assign(d.da()->sqlvar, d.da()->sqlvar + n);
        dados.resize(size_t(n));
        indicadores.assign(size_t(n), 0);
    }

    // The parameter block to execute with (null when the statement takes none).
    XSQLDA* liga(const Parametros& parametros, Vigia* vigia, isc_db_handle* db, isc_tr_handle* tr)
    {
        // The counts must match exactly, zero included; this Erro has sqlcode 0 and no status
        // codes.
        if (descritos.size() != parametros.size())
            throw Erro(QStringLiteral("Número de parâmetros diferente do comando (%1 esperados, %2 dados).")
                           .arg(descritos.size())
                           .arg(parametros.size()),
                       0, {});
        if (parametros.empty())
            return nullptr;
        XSQLDA* in = d.da();
        for (size_t i = 0; i < parametros.size(); ++i) {
            // Restored first, because the previous binding may have changed this slot's type,
            // length and scale.
            in->sqlvar[i] = descritos[i];
            gravaParametro(in->sqlvar[i], dados[i], indicadores[i], parametros[i], vigia, db, tr);
        }
        return in;
    }
};

} // namespace

// ---- Comando ---------------------------------------------------------------------------------

struct Comando::Preparado {
    // Copies of the handles taken at prepare time. The statement runs in that transaction, which
    // is why the Comando must not outlive it.
    Vigia* vigia = nullptr;
    isc_db_handle db = 0;
    isc_tr_handle tr = 0;
    isc_stmt_handle stmt = 0;
    Entrada entrada;

    ~Preparado()
    {
        if (stmt) {
            const Espera espera(vigia);
            Status s;
            isc_dsql_free_statement(&s, &stmt, DSQL_drop);
        }
    }
};

Comando::Comando(std::unique_ptr<Preparado> p) : p_(std::move(p)) {}
Comando::Comando(Comando&&) noexcept = default;
Comando& Comando::operator=(Comando&&) noexcept = default;
Comando::~Comando() = default;

// Allocates and prepares the statement, refuses one that returns rows, and describes its
// parameters once; each Comando::executa then only binds and executes.
Comando Transacao::prepara(const QString& sql)
{
    auto p = std::make_unique<Comando::Preparado>();
    p->vigia = banco_->vigia_.get();
    p->db = paraHandle(banco_->handle_);
    p->tr = paraHandle(handle_);
    chama(p->vigia, [&](ISC_STATUS* st) { return isc_dsql_allocate_statement(st, &p->db, &p->stmt); });
    Descritor saida(1);
    const QByteArray texto = bytesSql(sql);
    chama(p->vigia, [&](ISC_STATUS* st) { return isc_dsql_prepare(st, &p->tr, &p->stmt, 0, texto.constData(), 3, saida.da()); });
    // Thrown after allocation; the statement is then dropped by Preparado's destructor when p goes
    // out of scope.
    if (saida.da()->sqld != 0)
        throw Erro(QStringLiteral("Um comando preparado não pode devolver linhas: ") + sql, 0, {});
    p->entrada.descreve(p->vigia, &p->stmt);
    return Comando(std::move(p));
}

void Comando::executa(const Parametros& parametros)
{
    XSQLDA* in = p_->entrada.liga(parametros, p_->vigia, &p_->db, &p_->tr);
    chama(p_->vigia, [&](ISC_STATUS* st) { return isc_dsql_execute(st, &p_->tr, &p_->stmt, 3, in); });
}

// Prepares, binds and executes one statement. Without output columns it only executes and may
// count the changed rows. An EXECUTE PROCEDURE yields its single row. A query is fetched row by
// row and either kept whole or handed to porLote in batches.
Resultado interno::rodaComando(Vigia* vigia, isc_db_handle* db, isc_tr_handle* tr, const QString& sql,
                               const Parametros& parametros, int* afetadas, const PorLote* porLote,
                               size_t tamanhoLote)
{
    isc_stmt_handle stmt = 0;
    chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_allocate_statement(st, db, &stmt); });
    // Drops the statement whenever the function leaves, by return or by exception.
    struct Libera {
        Vigia* vigia;
        isc_stmt_handle* h;
        ~Libera()
        {
            Status s;
            const Espera espera(vigia);
            isc_dsql_free_statement(&s, h, DSQL_drop);
        }
    } libera{vigia, &stmt};

    // Starts with 32 output slots; a wider result is described again into a resized area.
    Descritor saida(32);
    const QByteArray texto = bytesSql(sql);
    chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_prepare(st, tr, &stmt, 0, texto.constData(), 3, saida.da()); });
    if (saida.da()->sqld > saida.da()->sqln) {
        saida.redimensiona(saida.da()->sqld);
        chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_describe(st, &stmt, 1, saida.da()); });
    }

    Entrada entrada;
    entrada.descreve(vigia, &stmt);
    XSQLDA* in = entrada.liga(parametros, vigia, db, tr);

    const int colunas = saida.da()->sqld;
    if (colunas == 0) {
        chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_execute(st, tr, &stmt, 3, in); });
        if (afetadas)
            *afetadas = linhasAfetadas(vigia, &stmt);
        return {};
    }

    // Statement type: a selectable query is fetched; EXECUTE PROCEDURE returns one row.
    char pedido[] = {isc_info_sql_stmt_type};
    char resposta[16] = {};
    chama(vigia, [&](ISC_STATUS* st) {
        return isc_dsql_sql_info(st, &stmt, sizeof pedido, pedido, sizeof resposta, resposta);
    });
    // The reply is the item byte, a two-byte length at +1, then the value at +3.
    const int tipoComando = int(isc_vax_integer(resposta + 3, short(isc_vax_integer(resposta + 1, 2))));

    saida.aloca();
    // Column names are the aliases, decoded from WIN1252.
    QStringList nomes;
    for (int i = 0; i < colunas; ++i) {
        const XSQLVAR& v = saida.da()->sqlvar[i];
        nomes << win1252::decodifica(QByteArrayView(v.aliasname, v.aliasname_length));
    }
    std::vector<std::vector<Valor>> linhas;
    if (tipoComando == isc_info_sql_stmt_exec_procedure) {
        // execute2 runs the procedure and fills the output area in one call, with no fetch.
        chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_execute2(st, tr, &stmt, 3, in, saida.da()); });
        std::vector<Valor> linha;
        for (int i = 0; i < colunas; ++i)
            linha.push_back(leValor(saida.da()->sqlvar[i], vigia, db, tr));
        linhas.push_back(std::move(linha));
    } else {
        chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_execute(st, tr, &stmt, 3, in); });
        for (;;) {
            // A return of 100 means there are no more rows.
            if (chama(vigia, [&](ISC_STATUS* st) { return isc_dsql_fetch(st, &stmt, 3, saida.da()); }) == 100)
                break;
            std::vector<Valor> linha;
            linha.reserve(size_t(colunas));
            for (int i = 0; i < colunas; ++i)
                linha.push_back(leValor(saida.da()->sqlvar[i], vigia, db, tr));
            linhas.push_back(std::move(linha));
            // Once a batch reaches tamanhoLote it is handed over and cleared, so at most one batch
            // is held in memory.
            if (porLote && linhas.size() >= tamanhoLote) {
                (*porLote)(Resultado(nomes, std::move(linhas)));
                linhas.clear();
            }
        }
        // The last, shorter batch. With porLote, the returned Resultado is therefore empty.
        if (porLote && !linhas.empty()) {
            (*porLote)(Resultado(nomes, std::move(linhas)));
            linhas.clear();
        }
        Status s;
        const Espera espera(vigia);
        isc_dsql_free_statement(&s, &stmt, DSQL_close);
    }
    // For a query, the count is the number of rows kept in linhas.
    if (afetadas)
        *afetadas = int(linhas.size());
    return Resultado(std::move(nomes), std::move(linhas));
}

} // namespace fb
