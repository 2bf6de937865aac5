/*
 * Carries each Observador report from the worker thread to the object `destino` on the interface
 * thread. Rows, captions and SQL text are queued with invokeMethod and not waited for. Messages
 * and questions block the worker on a condition variable until the interface thread answers or
 * encerra is called. Progress bars, the wait gauge and error rows are coalesced, so a burst of
 * reports crosses as few queued calls. encerra must be called when the screen goes away, and
 * descarrega runs at the end of a run on the interface thread.
 */
#include "geracaoexecucao.h"

#include <QThread>
#include <QTimer>
#include <memory>
#include <utility>

ObservadorNaInterface::ObservadorNaInterface(QObject& contexto, Observador& destino)
    : contexto_(contexto), destino_(destino)
{
}

// Setting the flag under mutex_ means a worker checking its wait predicate cannot miss it, and
// notify_all then wakes every waiter.
void ObservadorNaInterface::encerra()
{
    {
        const std::lock_guard trava(mutex_);
        encerrado_ = true;
    }
    respondido_.notify_all();
}

template <class F>
void ObservadorNaInterface::posta(F&& f)
{
    // Queued calls die with the context object, so a closed screen receives nothing.
    QMetaObject::invokeMethod(&contexto_, std::forward<F>(f), Qt::QueuedConnection);
}

template <class F>
bool ObservadorNaInterface::espera(F&& f)
{
    // On the interface thread `f` runs directly. Queuing it and waiting would block the very event
    // loop that has to run it.
    if (QThread::currentThread() == contexto_.thread())
        return f();
    struct Resposta {
        bool pronta = false;
        bool valor = false;
    };
    // Shared with the queued call, which may outlive this wait when the screen closes.
    auto resposta = std::make_shared<Resposta>();
    // The lock is held from before the post until wait releases it atomically. Because the queued
    // call needs the same mutex to store its answer, it cannot notify before the worker is
    // waiting.
    std::unique_lock trava(mutex_);
    if (encerrado_)
        return false;
    posta([this, resposta, f = std::forward<F>(f)]() mutable {
        const bool valor = f();
        {
            const std::lock_guard trava(mutex_);
            resposta->valor = valor;
            resposta->pronta = true;
        }
        respondido_.notify_all();
    });
    respondido_.wait(trava, [&] { return resposta->pronta || encerrado_; });
    // Closing before an answer arrives yields false, that is, "no". An answer stored before the
    // close is still returned.
    return resposta->pronta && resposta->valor;
}

void ObservadorNaInterface::move(Barra& barra, int posicao, int maximo, AtualizaBarra atualiza)
{
    barra.posicao = posicao;
    barra.maximo = maximo;
    // If an update is already queued or paused, only the new values are stored. The pending mostra
    // or its timer picks them up. For example, 1000 moves within 50 ms give one update at once and
    // one more with the last value after the pause.
    if (barra.pendente.exchange(true))
        return;
    posta([this, &barra, atualiza] { mostra(barra, atualiza); });
}

// Shows the latest values and holds the bar for Intervalo ms. The timer belongs to contexto_, so
// it dies with the screen.
void ObservadorNaInterface::mostra(Barra& barra, AtualizaBarra atualiza)
{
    barra.mostrada = barra.posicao;
    barra.maximoMostrado = barra.maximo;
    (destino_.*atualiza)(barra.mostrada, barra.maximoMostrado);
    // The bar stays as it is for a moment; a value that came meanwhile is shown after it.
    QTimer::singleShot(Intervalo, &contexto_, [this, &barra, atualiza] {
        // The pending flag is cleared before the comparison, so a move arriving meanwhile can post
        // on its own and no value is lost.
        barra.pendente = false;
        if (barra.posicao != barra.mostrada || barra.maximo != barra.maximoMostrado)
            move(barra, barra.posicao, barra.maximo, atualiza);
    });
}

// Runs on the interface thread, because mostrada and maximoMostrado are only touched there. A
// timer still pending afterwards finds the values equal and moves nothing.
void ObservadorNaInterface::descarrega()
{
    for (const auto& [barra, atualiza] : {std::pair{&total_, &Observador::progressoTotal},
                                          std::pair{&parcial_, &Observador::progressoParcial}}) {
        if (barra->posicao == barra->mostrada && barra->maximo == barra->maximoMostrado)
            continue;
        barra->mostrada = barra->posicao;
        barra->maximoMostrado = barra->maximo;
        (destino_.*atualiza)(barra->mostrada, barra->maximoMostrado);
    }
}

void ObservadorNaInterface::mensagem(Icone icone, const QString& titulo, const QString& texto, Foco foco)
{
    // The wait holds the worker until the message has been handled, as it would on a single
    // thread. The answer is ignored.
    espera([=, this] {
        destino_.mensagem(icone, titulo, texto, foco);
        return true;
    });
}

bool ObservadorNaInterface::confirma(const QString& titulo, const QString& texto)
{
    return espera([=, this] { return destino_.confirma(titulo, texto); });
}

void ObservadorNaInterface::statusAlterado(int indice, const LinhaStatus& linha)
{
    posta([=, this] { destino_.statusAlterado(indice, linha); });
}

void ObservadorNaInterface::statusLimpo()
{
    posta([this] { destino_.statusLimpo(); });
}

void ObservadorNaInterface::erroRegistrado(const RegistroErro& erro, const QString& contador)
{
    const std::lock_guard trava(mutexErros_);
    erros_.emplace_back(erro, contador);
    // Only the error that finds the vector empty posts a delivery, and later ones join it. For
    // example, 3000 errors arriving before the interface thread runs cross as one call.
    if (erros_.size() == 1)
        posta([this] { entregaErros(); });
}

void ObservadorNaInterface::entregaErros()
{
    std::vector<std::pair<RegistroErro, QString>> chegados;
    {
        const std::lock_guard trava(mutexErros_);
        // The swap empties erros_ under the lock, so the next error posts again. Delivery happens
        // outside the lock, so the worker is not held while `destino` works.
        chegados.swap(erros_);
    }
    for (const auto& [erro, contador] : chegados)
        destino_.erroRegistrado(erro, contador);
}

void ObservadorNaInterface::progressoTotal(int posicao, int maximo)
{
    move(total_, posicao, maximo, &Observador::progressoTotal);
}

void ObservadorNaInterface::progressoParcial(int posicao, int maximo)
{
    move(parcial_, posicao, maximo, &Observador::progressoParcial);
}

void ObservadorNaInterface::arquivoAtual(const QString& legenda)
{
    // Capturing by copy keeps the text alive in the queued call after the caller returns.
    posta([=, this] { destino_.arquivoAtual(legenda); });
}

void ObservadorNaInterface::sql(const QString& texto)
{
    posta([=, this] { destino_.sql(texto); });
}

void ObservadorNaInterface::aguarde(const QString& texto, int posicao, int maximo)
{
    const std::lock_guard trava(mutexAguarde_);
    aguarde_.texto = texto;
    aguarde_.posicao = posicao;
    aguarde_.maximo = maximo;
    // std::exchange returns the previous flag, so a call queued earlier is not duplicated. Unlike
    // the bars there is no pause, and values that arrive after the queued call has copied aguarde_
    // post a new call.
    if (std::exchange(aguarde_.pendente, true))
        return;
    posta([this] {
        Aguarde a;
        {
            const std::lock_guard trava(mutexAguarde_);
            a = aguarde_;
            aguarde_.pendente = false;
        }
        destino_.aguarde(a.texto, a.posicao, a.maximo);
    });
}

void ObservadorNaInterface::mostraErros()
{
    posta([this] { destino_.mostraErros(); });
}
