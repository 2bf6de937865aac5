#include "firebird.h"

#include "win1252.h"

#include <ibase.h>

#include <QRegularExpression>

#include <algorithm>
#include <cstring>
#include <type_traits>

namespace fb {
namespace {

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

// The Modified Julian Day 0 (17 Nov 1858), Firebird's day zero, as a Julian Day number.
constexpr qint64 DiaZeroFirebird = 2400001;

struct Status {
    ISC_STATUS_ARRAY v{};
    ISC_STATUS* operator&() { return v; }
    bool falhou() const { return v[0] == 1 && v[1] != 0; }
};

[[noreturn]] void lanca(const ISC_STATUS* status)
{
    QStringList linhas;
    const ISC_STATUS* p = status;
    char buffer[1024];
    while (fb_interpret(buffer, sizeof buffer, &p) > 0)
        linhas << win1252::decodifica(QByteArrayView(buffer, qsizetype(std::strlen(buffer))));
    std::vector<long> codigos;
    for (const ISC_STATUS* s = status; *s != isc_arg_end;) {
        const ISC_STATUS tipo = *s++;
        if (tipo == isc_arg_gds)
            codigos.push_back(long(*s));
        if (tipo == isc_arg_cstring)
            s += 2;
        else
            s += 1;
    }
    const long sqlcode = isc_sqlcode(status);
    throw Erro(linhas.join(u'\n'), sqlcode, std::move(codigos));
}

void verifica(Status& st)
{
    if (st.falhou())
        lanca(st.v);
}

QByteArray bytesSql(const QString& sql) { return win1252::codifica(sql); }

// Database parameter block.
QByteArray blocoConexao(const ParametrosConexao& p)
{
    QByteArray dpb;
    dpb.append(char(isc_dpb_version1));
    auto texto = [&dpb](char chave, const QString& valor) {
        const QByteArray b = win1252::codifica(valor);
        dpb.append(chave);
        dpb.append(char(b.size()));
        dpb.append(b);
    };
    if (!p.usuario.isEmpty())
        texto(isc_dpb_user_name, p.usuario);
    if (!p.senha.isEmpty())
        texto(isc_dpb_password, p.senha);
    if (!p.papel.isEmpty())
        texto(isc_dpb_sql_role_name, p.papel);
    if (!p.charset.isEmpty())
        texto(isc_dpb_lc_ctype, p.charset);
    dpb.append(char(isc_dpb_sql_dialect));
    dpb.append(char(1));
    dpb.append(char(p.dialeto));
    // The file name travels as UTF-8 whatever the connection's character set.
    dpb.append(char(isc_dpb_utf8_filename));
    dpb.append(char(0));
    return dpb;
}

// ---- XSQLDA buffers ------------------------------------------------------------------------

struct Descritor {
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

QString lerBlob(isc_db_handle* db, isc_tr_handle* tr, ISC_QUAD id)
{
    Status st;
    isc_blob_handle blob = 0;
    isc_open_blob2(&st, db, tr, &blob, &id, 0, nullptr);
    verifica(st);
    QByteArray bytes;
    char buffer[8192];
    for (;;) {
        unsigned short lidos = 0;
        const ISC_STATUS r = isc_get_segment(&st, &blob, &lidos, sizeof buffer, buffer);
        if (r == 0 || st.v[1] == isc_segment) {
            bytes.append(buffer, lidos);
            continue;
        }
        if (st.v[1] == isc_segstr_eof)
            break;
        verifica(st);
        break;
    }
    Status fim;
    isc_close_blob(&fim, &blob);
    return win1252::decodifica(bytes);
}

ISC_QUAD gravaBlob(isc_db_handle* db, isc_tr_handle* tr, const QString& texto)
{
    Status st;
    isc_blob_handle blob = 0;
    ISC_QUAD id{};
    isc_create_blob2(&st, db, tr, &blob, &id, 0, nullptr);
    verifica(st);
    const QByteArray bytes = win1252::codifica(texto);
    for (qsizetype pos = 0; pos < bytes.size(); pos += 32000) {
        const qsizetype n = std::min<qsizetype>(32000, bytes.size() - pos);
        isc_put_segment(&st, &blob, static_cast<unsigned short>(n), bytes.constData() + pos);
        verifica(st);
    }
    isc_close_blob(&st, &blob);
    verifica(st);
    return id;
}

int64_t potencia10(int n)
{
    int64_t p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

Valor leValor(XSQLVAR& v, isc_db_handle* db, isc_tr_handle* tr)
{
    if ((v.sqltype & 1) && *v.sqlind < 0)
        return {};
    const int tipo = v.sqltype & ~1;
    const char* d = v.sqldata;
    auto inteiro = [&](int64_t x) -> Valor {
        if (v.sqlscale < 0)
            return Decimal::deEscalado(x, -v.sqlscale);
        if (v.sqlscale > 0)
            return x * potencia10(v.sqlscale);
        return x;
    };
    switch (tipo) {
    case SQL_TEXT:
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
        return QDate::fromJulianDay(qint64(x) + DiaZeroFirebird);
    }
    case SQL_TYPE_TIME: {
        ISC_TIME x;
        std::memcpy(&x, d, sizeof x);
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
        return lerBlob(db, tr, id);
    }
    default:
        return {};
    }
}

// Writes a parameter into its described slot. The slot's type is changed to the value's own type
// where Firebird converts on its side, so no value is ever rendered into SQL text.
void gravaParametro(XSQLVAR& v, std::vector<char>& dado, short& indicador, const Valor& valor,
                    isc_db_handle* db, isc_tr_handle* tr)
{
    const int tipoDescrito = v.sqltype & ~1;
    auto reserva = [&](size_t n) {
        dado.assign(n < 8 ? 8 : n, 0);
        v.sqldata = dado.data();
    };
    v.sqlind = &indicador;
    if (valor.nulo()) {
        indicador = -1;
        v.sqltype = short(tipoDescrito == SQL_NULL ? SQL_NULL + 1 : (v.sqltype | 1));
        reserva(size_t(v.sqllen) + 2);
        return;
    }
    indicador = 0;
    auto comoTexto = [&](const QString& s) {
        const QByteArray b = win1252::codifica(s);
        reserva(size_t(b.size()) + 2);
        v.sqltype = SQL_TEXT | 1;
        if (tipoDescrito != SQL_TEXT && tipoDescrito != SQL_VARYING)
            v.sqlsubtype = 0;
        v.sqllen = short(b.size());
        std::memcpy(dado.data(), b.constData(), size_t(b.size()));
    };
    if (tipoDescrito == SQL_BLOB) {
        const ISC_QUAD id = gravaBlob(db, tr, valor.texto());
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

int linhasAfetadas(isc_stmt_handle* stmt)
{
    Status st;
    const char pedido[] = {isc_info_sql_records};
    char resposta[64] = {};
    isc_dsql_sql_info(&st, stmt, sizeof pedido, pedido, sizeof resposta, resposta);
    if (st.falhou() || resposta[0] != isc_info_sql_records)
        return 0;
    int total = 0;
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

// Prepares, binds, executes and (for a select) fetches one statement in a transaction.
// Runs a statement. A query's rows come back whole, or, with `porLote`, in batches of at most
// `tamanhoLote` rows handed over as they are fetched (and then none come back).
Resultado rodaComando(isc_db_handle* db, isc_tr_handle* tr, const QString& sql,
                      const Parametros& parametros, int* afetadas, const PorLote* porLote = nullptr,
                      size_t tamanhoLote = 0)
{
    Status st;
    isc_stmt_handle stmt = 0;
    isc_dsql_allocate_statement(&st, db, &stmt);
    verifica(st);
    struct Libera {
        isc_stmt_handle* h;
        ~Libera()
        {
            Status s;
            isc_dsql_free_statement(&s, h, DSQL_drop);
        }
    } libera{&stmt};

    Descritor saida(32);
    const QByteArray texto = bytesSql(sql);
    isc_dsql_prepare(&st, tr, &stmt, 0, texto.constData(), 3, saida.da());
    verifica(st);
    if (saida.da()->sqld > saida.da()->sqln) {
        saida.redimensiona(saida.da()->sqld);
        isc_dsql_describe(&st, &stmt, 1, saida.da());
        verifica(st);
    }

    Descritor entrada(int(parametros.size()));
    XSQLDA* in = nullptr;
    std::vector<std::vector<char>> dadosEntrada(parametros.size());
    std::vector<short> indEntrada(parametros.size());
    isc_dsql_describe_bind(&st, &stmt, 1, entrada.da());
    verifica(st);
    if (entrada.da()->sqld != short(parametros.size()))
        throw Erro(QStringLiteral("Número de parâmetros diferente do comando (%1 esperados, %2 dados).")
                       .arg(entrada.da()->sqld)
                       .arg(parametros.size()),
                   0, {});
    if (!parametros.empty()) {
        in = entrada.da();
        for (size_t i = 0; i < parametros.size(); ++i)
            gravaParametro(in->sqlvar[i], dadosEntrada[i], indEntrada[i], parametros[i], db, tr);
    }

    const int colunas = saida.da()->sqld;
    if (colunas == 0) {
        isc_dsql_execute(&st, tr, &stmt, 3, in);
        verifica(st);
        if (afetadas)
            *afetadas = linhasAfetadas(&stmt);
        return {};
    }

    // Statement type: a selectable query is fetched; EXECUTE PROCEDURE returns one row.
    char pedido[] = {isc_info_sql_stmt_type};
    char resposta[16] = {};
    isc_dsql_sql_info(&st, &stmt, sizeof pedido, pedido, sizeof resposta, resposta);
    verifica(st);
    const int tipoComando = int(isc_vax_integer(resposta + 3, short(isc_vax_integer(resposta + 1, 2))));

    saida.aloca();
    QStringList nomes;
    for (int i = 0; i < colunas; ++i) {
        const XSQLVAR& v = saida.da()->sqlvar[i];
        nomes << win1252::decodifica(QByteArrayView(v.aliasname, v.aliasname_length));
    }
    std::vector<std::vector<Valor>> linhas;
    if (tipoComando == isc_info_sql_stmt_exec_procedure) {
        isc_dsql_execute2(&st, tr, &stmt, 3, in, saida.da());
        verifica(st);
        std::vector<Valor> linha;
        for (int i = 0; i < colunas; ++i)
            linha.push_back(leValor(saida.da()->sqlvar[i], db, tr));
        linhas.push_back(std::move(linha));
    } else {
        isc_dsql_execute(&st, tr, &stmt, 3, in);
        verifica(st);
        for (;;) {
            const ISC_STATUS r = isc_dsql_fetch(&st, &stmt, 3, saida.da());
            if (r == 100)
                break;
            verifica(st);
            std::vector<Valor> linha;
            linha.reserve(size_t(colunas));
            for (int i = 0; i < colunas; ++i)
                linha.push_back(leValor(saida.da()->sqlvar[i], db, tr));
            linhas.push_back(std::move(linha));
            if (porLote && linhas.size() >= tamanhoLote) {
                (*porLote)(Resultado(nomes, std::move(linhas)));
                linhas.clear();
            }
        }
        if (porLote && !linhas.empty()) {
            (*porLote)(Resultado(nomes, std::move(linhas)));
            linhas.clear();
        }
        Status s;
        isc_dsql_free_statement(&s, &stmt, DSQL_close);
    }
    if (afetadas)
        *afetadas = int(linhas.size());
    return Resultado(std::move(nomes), std::move(linhas));
}

} // namespace

// ---- Valor ---------------------------------------------------------------------------------

Valor Valor::inteiroOuNulo(const QString& texto)
{
    bool ok = false;
    const qlonglong v = texto.trimmed().toLongLong(&ok);
    return ok ? Valor(int64_t(v)) : Valor();
}

bool Valor::vazio() const
{
    if (nulo())
        return true;
    if (const auto* s = std::get_if<QString>(&v_))
        return s->trimmed().isEmpty();
    return false;
}

QString Valor::texto() const
{
    struct Visita {
        QString operator()(std::monostate) const { return {}; }
        QString operator()(int64_t v) const { return QString::number(v); }
        QString operator()(const Decimal& v) const { return v.texto(); }
        QString operator()(double v) const { return QString::number(v, 'g', 15); }
        QString operator()(const QString& v) const { return v; }
        QString operator()(const QDate& v) const { return v.toString(QStringLiteral("dd/MM/yyyy")); }
        QString operator()(const QTime& v) const { return v.toString(QStringLiteral("HH:mm:ss")); }
        QString operator()(const QDateTime& v) const
        {
            return v.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
        }
        QString operator()(bool v) const { return v ? QStringLiteral("True") : QStringLiteral("False"); }
    };
    return std::visit(Visita{}, v_);
}

int64_t Valor::inteiro() const
{
    if (const auto* i = std::get_if<int64_t>(&v_))
        return *i;
    if (const auto* d = std::get_if<Decimal>(&v_))
        return d->inteiro();
    if (const auto* r = std::get_if<double>(&v_))
        return int64_t(*r);
    if (const auto* b = std::get_if<bool>(&v_))
        return *b ? 1 : 0;
    if (const auto* s = std::get_if<QString>(&v_)) {
        bool ok = false;
        const qlonglong v = s->trimmed().toLongLong(&ok);
        return ok ? v : 0;
    }
    return 0;
}

Decimal Valor::decimal() const
{
    if (const auto* d = std::get_if<Decimal>(&v_))
        return *d;
    if (const auto* i = std::get_if<int64_t>(&v_))
        return Decimal::deInteiro(*i);
    if (const auto* r = std::get_if<double>(&v_))
        return Decimal::deReal(*r);
    if (const auto* s = std::get_if<QString>(&v_))
        return Decimal::analisa(*s).value_or(Decimal());
    return {};
}

double Valor::real() const
{
    if (const auto* r = std::get_if<double>(&v_))
        return *r;
    return decimal().real();
}

QDate Valor::data() const
{
    if (const auto* d = std::get_if<QDate>(&v_))
        return *d;
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return dt->date();
    return {};
}

QDateTime Valor::dataHora() const
{
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return *dt;
    if (const auto* d = std::get_if<QDate>(&v_))
        return QDateTime(*d, QTime(0, 0));
    return {};
}

QTime Valor::hora() const
{
    if (const auto* t = std::get_if<QTime>(&v_))
        return *t;
    if (const auto* dt = std::get_if<QDateTime>(&v_))
        return dt->time();
    return {};
}

bool Valor::booleano() const
{
    if (const auto* b = std::get_if<bool>(&v_))
        return *b;
    return inteiro() != 0;
}

// ---- Erro, Resultado -----------------------------------------------------------------------

Erro::Erro(QString mensagem, long sqlcode, std::vector<long> codigos)
    : std::runtime_error(mensagem.toStdString()), mensagem_(std::move(mensagem)), sqlcode_(sqlcode),
      codigos_(std::move(codigos))
{
}

bool Erro::tem(long codigo) const
{
    return std::find(codigos_.begin(), codigos_.end(), codigo) != codigos_.end();
}

Resultado::Resultado(QStringList colunas, std::vector<std::vector<Valor>> linhas)
    : colunas_(std::move(colunas)), linhas_(std::move(linhas))
{
}

int Resultado::indice(QStringView coluna) const
{
    for (int i = 0; i < colunas_.size(); ++i) {
        if (QStringView(colunas_[i]).compare(coluna, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

const Valor& Resultado::valor(size_t linha, QStringView coluna) const
{
    const int i = indice(coluna);
    if (i < 0)
        throw Erro(QStringLiteral("Column unknown\n") + coluna.toString(), -206, {335544578});
    return linhas_.at(linha).at(size_t(i));
}

// ---- Transacao -----------------------------------------------------------------------------

Transacao::Transacao(Banco* banco, Acesso acesso, bool espera) : banco_(banco)
{
    std::vector<char> tpb = {isc_tpb_version3,
                             char(acesso == Acesso::Leitura ? isc_tpb_read : isc_tpb_write),
                             isc_tpb_read_committed, isc_tpb_rec_version,
                             char(espera ? isc_tpb_wait : isc_tpb_nowait)};
    Status st;
    isc_db_handle db = paraHandle(banco->handle_);
    isc_tr_handle tr = 0;
    isc_start_transaction(&st, &tr, 1, &db, static_cast<unsigned short>(tpb.size()), tpb.data());
    verifica(st);
    handle_ = deHandle(tr);
}

Transacao::Transacao(Transacao&& o) noexcept : banco_(o.banco_), handle_(o.handle_) { o.handle_ = 0; }

Transacao& Transacao::operator=(Transacao&& o) noexcept
{
    if (this != &o) {
        if (ativa()) {
            try {
                desfaz();
            } catch (...) {
            }
        }
        banco_ = o.banco_;
        handle_ = o.handle_;
        o.handle_ = 0;
    }
    return *this;
}

Transacao::~Transacao()
{
    if (ativa()) {
        Status st;
        isc_tr_handle tr = paraHandle(handle_);
        isc_rollback_transaction(&st, &tr);
    }
}

bool Transacao::ativa() const { return handle_ != 0; }

Resultado Transacao::consulta(const QString& sql, const Parametros& parametros)
{
    isc_db_handle db = paraHandle(banco_->handle_);
    isc_tr_handle tr = paraHandle(handle_);
    return rodaComando(&db, &tr, sql, parametros, nullptr);
}

void Transacao::percorre(const QString& sql, const Parametros& parametros, size_t tamanhoLote, const PorLote& porLote)
{
    isc_db_handle db = paraHandle(banco_->handle_);
    isc_tr_handle tr = paraHandle(handle_);
    rodaComando(&db, &tr, sql, parametros, nullptr, &porLote, std::max<size_t>(tamanhoLote, 1));
}

int Transacao::executa(const QString& sql, const Parametros& parametros)
{
    isc_db_handle db = paraHandle(banco_->handle_);
    isc_tr_handle tr = paraHandle(handle_);
    int n = 0;
    rodaComando(&db, &tr, sql, parametros, &n);
    return n;
}

void Transacao::confirma()
{
    Status st;
    isc_tr_handle tr = paraHandle(handle_);
    isc_commit_transaction(&st, &tr);
    verifica(st);
    handle_ = 0;
}

void Transacao::desfaz()
{
    Status st;
    isc_tr_handle tr = paraHandle(handle_);
    isc_rollback_transaction(&st, &tr);
    handle_ = 0;
    verifica(st);
}

// ---- Banco ---------------------------------------------------------------------------------

Banco::Banco() = default;

Banco::~Banco()
{
    try {
        desconecta();
    } catch (...) {
    }
}

void Banco::conecta(const ParametrosConexao& p)
{
    desconecta();
    const QByteArray dpb = blocoConexao(p);
    const QByteArray nome = p.banco.toUtf8();
    Status st;
    isc_db_handle db = 0;
    isc_attach_database(&st, short(nome.size()), nome.constData(), &db, short(dpb.size()),
                        dpb.constData());
    verifica(st);
    handle_ = deHandle(db);
    parametros_ = p;
}

void Banco::desconecta()
{
    if (!handle_)
        return;
    Status st;
    isc_db_handle db = paraHandle(handle_);
    handle_ = 0;
    isc_detach_database(&st, &db);
    verifica(st);
}

Transacao Banco::inicia(Acesso acesso, bool espera)
{
    if (!handle_)
        throw Erro(QStringLiteral("Unable to complete network request: the database is not connected"),
                   -902, {335544324});
    return Transacao(this, acesso, espera);
}

Resultado Banco::consulta(const QString& sql, const Parametros& parametros)
{
    Transacao t = inicia(Acesso::Leitura);
    Resultado r = t.consulta(sql, parametros);
    t.confirma();
    return r;
}

void Banco::percorre(const QString& sql, const Parametros& parametros, size_t tamanhoLote, const PorLote& porLote)
{
    Transacao t = inicia(Acesso::Leitura);
    t.percorre(sql, parametros, tamanhoLote, porLote);
    t.confirma();
}

int Banco::executa(const QString& sql, const Parametros& parametros)
{
    Transacao t = inicia();
    const int n = t.executa(sql, parametros);
    t.confirma();
    return n;
}

void Banco::executaScript(const QString& script)
{
    for (const QString& comando : separaScript(script))
        executa(comando);
}

bool Banco::existeTabela(const QString& nome)
{
    const Resultado r = consulta(
        QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {nome.toUpper()});
    return !r.vazio();
}

void Banco::cria(const ParametrosConexao& p, int tamanhoPagina)
{
    QByteArray dpb = blocoConexao(p);
    dpb.append(char(isc_dpb_page_size));
    dpb.append(char(4));
    const uint32_t pagina = uint32_t(tamanhoPagina);
    for (int i = 0; i < 4; ++i)
        dpb.append(char((pagina >> (8 * i)) & 0xFF));
    const QByteArray charset("WIN1252");
    dpb.append(char(isc_dpb_set_db_charset));
    dpb.append(char(charset.size()));
    dpb.append(charset);
    const QByteArray nome = p.banco.toUtf8();
    Status st;
    isc_db_handle db = 0;
    isc_create_database(&st, static_cast<unsigned short>(nome.size()), nome.constData(), &db,
                        static_cast<short>(dpb.size()), dpb.constData(), 0);
    verifica(st);
    Status fim;
    isc_detach_database(&fim, &db);
}

// ---- Scripts -------------------------------------------------------------------------------

QStringList separaScript(const QString& script)
{
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto fecha = [&](QString c) {
        c = c.trimmed();
        if (c.isEmpty())
            return;
        const auto m = setTerm.match(c);
        if (m.hasMatch()) {
            terminador = m.captured(1);
            return;
        }
        comandos << c;
    };
    const qsizetype n = script.size();
    for (qsizetype i = 0; i < n;) {
        const QChar c = script[i];
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype fim = script.indexOf(QStringLiteral("*/"), i + 2);
            i = fim < 0 ? n : fim + 2;
            continue;
        }
        if (c == u'\'' || c == u'"') {
            const qsizetype inicio = i++;
            while (i < n && script[i] != c)
                ++i;
            ++i;
            atual += script.mid(inicio, i - inicio);
            continue;
        }
        if (script.mid(i, terminador.size()) == terminador) {
            fecha(atual);
            atual.clear();
            i += terminador.size();
            continue;
        }
        atual += c;
        ++i;
    }
    fecha(atual);
    return comandos;
}

} // namespace fb
