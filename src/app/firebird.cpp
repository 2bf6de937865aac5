// The database layer: attaching to a database, its transactions and scripts. The statements and
// their parameters are in firebird_comandos.cpp, the values handed over in firebird_valores.cpp.

#include "firebird.h"

#include "firebird_interno.h"

#include <QRegularExpression>

#include <algorithm>
#include <cstring>

namespace fb {

// Builds the attach parameter block: a version byte, then clusters of tag, length byte and value.
// Strings are encoded in WIN1252, and only non-empty ones are sent.
QByteArray interno::blocoConexao(const ParametrosConexao& p)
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
    // Dialect cluster: the tag, a length of one, then the dialect number as a single byte.
    dpb.append(char(isc_dpb_sql_dialect));
    dpb.append(char(1));
    dpb.append(char(p.dialeto));
    // The file name travels as UTF-8 whatever the connection's character set.
    dpb.append(char(isc_dpb_utf8_filename));
    dpb.append(char(0));
    // The timeout is written as four bytes, least significant first, so 30 seconds gives 1E 00 00
    // 00.
    if (p.tempoLimite > 0) {
        dpb.append(char(isc_dpb_connect_timeout));
        dpb.append(char(4));
        for (int i = 0; i < 4; ++i)
            dpb.append(char((uint32_t(p.tempoLimite) >> (8 * i)) & 0xFF));
    }
    return dpb;
}

// Turns a failed status vector into an Erro. Each fb_interpret call yields one message line and
// advances p; a second walk over the vector collects every isc_arg_gds code in order.
[[noreturn]] void interno::lanca(const ISC_STATUS* status)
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
        // A counted string argument occupies two slots after its tag (length and pointer); every
        // other argument occupies one.
        if (tipo == isc_arg_cstring)
            s += 2;
        else
            s += 1;
    }
    const long sqlcode = isc_sqlcode(status);
    throw Erro(linhas.join(u'\n'), sqlcode, std::move(codigos));
}

using namespace interno;

// ---- Transacao -----------------------------------------------------------------------------

Transacao::Transacao(Banco* banco, Acesso acesso, bool espera) : banco_(banco)
{
    // Read or write access, read committed with record versions, and wait or no-wait on lock
    // conflicts.
    std::vector<char> tpb = {isc_tpb_version3,
                             char(acesso == Acesso::Leitura ? isc_tpb_read : isc_tpb_write),
                             isc_tpb_read_committed, isc_tpb_rec_version,
                             char(espera ? isc_tpb_wait : isc_tpb_nowait)};
    Status st;
    isc_db_handle db = paraHandle(banco->handle_);
    isc_tr_handle tr = 0;
    // The watchdog follows this call, so an interruption or a silent server surfaces through
    // verifica as Cancelada or ConexaoPerdida.
    const Espera chamada(banco->vigia_.get());
    isc_start_transaction(&st, &tr, 1, &db, static_cast<unsigned short>(tpb.size()), tpb.data());
    chamada.verifica(st);
    handle_ = deHandle(tr);
}

// The source is left with a zero handle, so its destructor rolls nothing back.
Transacao::Transacao(Transacao&& o) noexcept : banco_(o.banco_), handle_(o.handle_) { o.handle_ = 0; }

Transacao& Transacao::operator=(Transacao&& o) noexcept
{
    if (this != &o) {
        // An active transaction being replaced is rolled back; its errors are swallowed so the
        // move stays noexcept.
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
    // The rollback status is never checked here.
    if (ativa()) {
        Status st;
        isc_tr_handle tr = paraHandle(handle_);
        const Espera espera(banco_->vigia_.get());
        isc_rollback_transaction(&st, &tr);
    }
}

bool Transacao::ativa() const { return handle_ != 0; }

Resultado Transacao::consulta(const QString& sql, const Parametros& parametros)
{
    isc_db_handle db = paraHandle(banco_->handle_);
    isc_tr_handle tr = paraHandle(handle_);
    return rodaComando(banco_->vigia_.get(), &db, &tr, sql, parametros, nullptr);
}

void Transacao::percorre(const QString& sql, const Parametros& parametros, size_t tamanhoLote, const PorLote& porLote)
{
    isc_db_handle db = paraHandle(banco_->handle_);
    isc_tr_handle tr = paraHandle(handle_);
    rodaComando(banco_->vigia_.get(), &db, &tr, sql, parametros, nullptr, &porLote, std::max<size_t>(tamanhoLote, 1));
}

int Transacao::executa(const QString& sql, const Parametros& parametros)
{
    isc_db_handle db = paraHandle(banco_->handle_);
    isc_tr_handle tr = paraHandle(handle_);
    int n = 0;
    rodaComando(banco_->vigia_.get(), &db, &tr, sql, parametros, &n);
    return n;
}

// The handle is cleared only after verifica passes, so a failed commit leaves the transaction
// active and the destructor still rolls it back.
void Transacao::confirma()
{
    Status st;
    isc_tr_handle tr = paraHandle(handle_);
    const Espera espera(banco_->vigia_.get());
    isc_commit_transaction(&st, &tr);
    espera.verifica(st);
    handle_ = 0;
}

void Transacao::desfaz()
{
    Status st;
    isc_tr_handle tr = paraHandle(handle_);
    const Espera espera(banco_->vigia_.get());
    isc_rollback_transaction(&st, &tr);
    // The handle is cleared before the status is checked, so a failed rollback is not retried by
    // the destructor.
    handle_ = 0;
    espera.verifica(st);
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
    // One watchdog lives as long as the Banco and is rebound to each new attachment.
    if (!vigia_)
        vigia_ = std::make_unique<Vigia>();
    vigia_->vincula(db, p);
}

void Banco::desconecta()
{
    if (!handle_)
        return;
    Status st;
    isc_db_handle db = paraHandle(handle_);
    {
        // An abandoned attachment detaches at once; a server gone silent since is waited for as
        // any call is.
        const Espera espera(vigia_.get());
        isc_detach_database(&st, &db);
    }
    // When the watchdog gave up on the attachment, the detach status is not checked, so
    // disconnecting an abandoned attachment does not throw.
    vigia_->desvincula();
    const bool abandonada = vigia_->abandonada();
    handle_ = 0;
    if (!abandonada)
        verifica(st);
}

bool Banco::conectado() const
{
    return handle_ != 0 && !vigia_->abandonada();
}

void Banco::defineInterrupcao(std::function<bool()> interromper)
{
    // Created lazily so the interruption can be set before the first conecta.
    if (!vigia_)
        vigia_ = std::make_unique<Vigia>();
    vigia_->defineInterrupcao(std::move(interromper));
}

Transacao Banco::inicia(Acesso acesso, bool espera)
{
    // Without an attachment this raises an error with sqlcode -902.
    if (!handle_)
        throw Erro(QStringLiteral("Unable to complete network request: the database is not connected"),
                   -902, {335544324});
    return Transacao(this, acesso, espera);
}

Resultado Banco::consulta(const QString& sql, const Parametros& parametros)
{
    // A read-only transaction, committed once all the rows are in memory.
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
    // Each statement commits on its own. When one fails, those before it stay committed and the
    // rest are not run.
    for (const QString& comando : separaScript(script))
        executa(comando);
}

bool Banco::existeTabela(const QString& nome)
{
    // The name is compared in upper case, the form in which the catalog keeps unquoted
    // identifiers.
    const Resultado r = consulta(
        QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = ?"), {nome.toUpper()});
    return !r.vazio();
}

void Banco::cria(const ParametrosConexao& p, int tamanhoPagina)
{
    // Reuses the attach block and adds the page size as four little-endian bytes plus WIN1252 as
    // the database character set.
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
    // The new database is detached at once, and the detach status is not checked.
    Status fim;
    isc_detach_database(&fim, &db);
}

// ---- Scripts -------------------------------------------------------------------------------

QStringList separaScript(const QString& script)
{
    // Splits on the current terminator outside comments and quoted text; the terminator changes
    // whenever a SET TERM line is met.
    QStringList comandos;
    QString terminador = QStringLiteral(";");
    QString atual;
    static const QRegularExpression setTerm(QStringLiteral("^\\s*SET\\s+TERM\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Closes one statement: blank text is dropped, and a SET TERM is consumed rather than kept.
    // With ";" as terminator, "SET TERM ^ ;" closes as "SET TERM ^", so "^" ends the statements
    // after it.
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
        // A line comment is skipped up to the newline, which is not consumed.
        if (c == u'-' && i + 1 < n && script[i + 1] == u'-') {
            while (i < n && script[i] != u'\n')
                ++i;
            continue;
        }
        if (c == u'/' && i + 1 < n && script[i + 1] == u'*') {
            const qsizetype fim = script.indexOf(QStringLiteral("*/"), i + 2);
            // An unclosed block comment runs to the end of the script.
            i = fim < 0 ? n : fim + 2;
            continue;
        }
        // Quoted text is copied with its quotes, so a terminator inside it does not split the
        // statement. A doubled quote simply closes the scan and reopens it.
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
    // The last statement needs no terminator.
    fecha(atual);
    return comandos;
}

} // namespace fb
