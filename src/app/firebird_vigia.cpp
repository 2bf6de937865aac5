// The watchdog of an attachment: the calls that wait on the server, cut short when the program asks
// or when the server has gone silent (see Vigia in firebird_interno.h).

#include "firebird_interno.h"

namespace fb::interno {

// fio_ is the last member, so every field the thread reads is built before the thread starts; the
// thread then runs until the destructor.
Vigia::Vigia() : fio_([this] { vigia(); }) {}

Vigia::~Vigia()
{
    {
        const std::lock_guard trava(m_);
        // fim_ is set under the lock so the thread cannot miss it between its check and its wait.
        // The notify wakes it before Periodo ends, and join also waits for a probe under way to
        // finish.
        fim_ = true;
    }
    acorda_.notify_all();
    fio_.join();
}

void Vigia::vincula(isc_db_handle db, const ParametrosConexao& p)
{
    const std::lock_guard trava(m_);
    // Rebinding clears the call seen, its reason and any abandonment, so a fresh attachment starts
    // with nothing held against it.
    db_ = db;
    parametros_ = p;
    vista_ = 0;
    motivo_ = Motivo::Nenhum;
    abandono_ = Motivo::Nenhum;
}

void Vigia::desvincula()
{
    const std::lock_guard trava(m_);
    // Only the handle is cleared: with db_ at zero the thread skips every call, and parametros_
    // stay until the next vincula.
    db_ = 0;
}

void Vigia::defineInterrupcao(std::function<bool()> interromper)
{
    const std::lock_guard trava(m_);
    interromper_ = std::move(interromper);
}

void Vigia::cancela(int tipo)
{
    // Under the lock: the attachment is not detached meanwhile.
    Status st;
    // fb_cancel_raise makes the pending server call fail; fb_cancel_abort drops the client side of
    // the connection. The status is discarded.
    fb_cancel_operation(&st, &db_, static_cast<unsigned short>(tipo));
}

bool Vigia::servidorResponde(const ParametrosConexao& p)
{
    ParametrosConexao sonda = p;
    sonda.tempoLimite = EsperaSonda;
    const QByteArray dpb = blocoConexao(sonda);
    const QByteArray nome = p.banco.toUtf8();
    Status st;
    isc_db_handle db = 0;
    isc_attach_database(&st, short(nome.size()), nome.constData(), &db, short(dpb.size()), dpb.constData());
    // Any failure to attach counts as no answer, not only a timeout. A successful probe is
    // detached at once, and its detach status is ignored.
    if (st.falhou())
        return false;
    Status fim;
    isc_detach_database(&fim, &db);
    return true;
}

void Vigia::vigia()
{
    std::unique_lock trava(m_);
    while (!fim_) {
        acorda_.wait_for(trava, Periodo);
        // numero_ is read once per round so that every comparison below sees the same call number.
        const uint64_t numero = numero_;
        if (fim_ || !emCurso_ || !db_ || abandonada())
            continue;
        const auto agora = Relogio::now();
        // A call is first noticed on the round after it starts, and its clock starts then. With
        // tempoLimite 30, the first probe comes about 30 s later, then again every 30 s while the
        // server answers.
        if (numero != vista_) {
            // a new call: its clock starts now
            vista_ = numero;
            motivo_ = Motivo::Nenhum;
            proximaSonda_ = agora + std::chrono::seconds(parametros_.tempoLimite);
            continue;
        }
        if (motivo_ != Motivo::Nenhum) {
            // Cancelled and not back yet: the server does not hear us.
            if (agora - cancelada_ >= Carencia) {
                // abandono_ keeps the reason the call was cancelled for, so both the stuck call
                // and every later call report that reason.
                abandono_ = motivo_;
                cancela(fb_cancel_abort);
            }
            continue;
        }
        // The program's request is checked before a due probe and wins over it; the callback runs
        // with the lock held.
        if (interromper_ && interromper_()) {
            motivo_ = Motivo::Interrupcao;
        } else if (parametros_.tempoLimite > 0 && agora >= proximaSonda_) {
            const ParametrosConexao p = parametros_;
            // The probe can take seconds, so the lock is released meanwhile to keep motivoDe,
            // vincula and the destructor from waiting on it.
            trava.unlock();
            const bool responde = servidorResponde(p);
            trava.lock();
            // If the call ended or a new one started during the probe, the probe's result is
            // dropped.
            if (numero_ != vista_ || !emCurso_)
                continue; // the call came back meanwhile
            if (responde) {
                proximaSonda_ = Relogio::now() + std::chrono::seconds(parametros_.tempoLimite);
                continue;
            }
            motivo_ = Motivo::Silencio;
        } else {
            continue;
        }
        // Both reasons record the moment of the cancel, and the Carencia countdown above runs from
        // it.
        cancelada_ = Relogio::now();
        cancela(fb_cancel_raise);
    }
}

Vigia::Motivo Vigia::motivoDe(uint64_t chamada) const
{
    // Abandonment applies to every call. Otherwise a reason counts only if the thread was watching
    // this very call, so a reason left from an earlier call is not blamed on a later one.
    if (abandonada())
        return abandono_;
    const std::lock_guard trava(m_);
    return vista_ == chamada ? motivo_ : Motivo::Nenhum;
}

void Vigia::lancaMotivo(Motivo m) const
{
    if (m == Motivo::Interrupcao)
        throw Erro(QStringLiteral("operation was cancelled"), -901, {isc_cancelled});
    throw Erro(QStringLiteral("Connection lost to database\nthe server gave no answer for %1 seconds")
                   .arg(parametros_.tempoLimite),
               -902, {isc_lost_db_connection});
}

Espera::Espera(Vigia* vigia) : vigia_(vigia)
{
    if (vigia_) {
        // Each call takes a fresh number, which is how the thread tells a new call from the one it
        // has been timing.
        numero_ = ++vigia_->numero_;
        vigia_->emCurso_ = true;
    }
}

Espera::~Espera()
{
    // emCurso_ is cleared as the call returns, even through an exception, so the thread stops
    // timing it.
    if (vigia_)
        vigia_->emCurso_ = false;
}

void Espera::verifica(Status& st) const
{
    // A call that succeeded is never blamed, even when a cancel was sent to it.
    if (!st.falhou())
        return;
    if (vigia_) {
        // When the watchdog acted on this call, its reason replaces the server's status as the
        // error.
        if (const Vigia::Motivo m = vigia_->motivoDe(numero_); m != Vigia::Motivo::Nenhum)
            vigia_->lancaMotivo(m);
    }
    lanca(st.v);
}

} // namespace fb::interno
