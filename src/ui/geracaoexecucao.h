#pragma once
// A generation run off the interface thread. The worker thread runs Geracao::executa and reports
// through ObservadorNaInterface, which carries every report over to the interface thread: rows,
// captions and progress without waiting, messages and questions waiting for the user, as the run
// would on a single thread.

#include "engine/observador.h"

#include <QObject>
#include <atomic>
#include <condition_variable>
#include <mutex>

class ObservadorNaInterface final : public Observador {
public:
    // Each report reaches `destino` on the thread of `contexto`.
    ObservadorNaInterface(QObject& contexto, Observador& destino);

    // The screen is going away: a worker waiting for an answer gets "no" at once, and later
    // messages and questions are not shown.
    void encerra();

    void mensagem(Icone icone, const QString& titulo, const QString& texto, Foco foco) override;
    bool confirma(const QString& titulo, const QString& texto) override;
    void statusAlterado(int indice, const LinhaStatus& linha) override;
    void statusLimpo() override;
    void erroRegistrado(const RegistroErro& erro, const QString& contador) override;
    void progressoTotal(int posicao, int maximo) override;
    void progressoParcial(int posicao, int maximo) override;
    void arquivoAtual(const QString& legenda) override;
    void sql(const QString& texto) override;
    void aguarde(const QString& texto, int posicao, int maximo) override;
    void mostraErros() override;

private:
    // A progress bar moves after every record: only its latest value travels, one update at a time.
    struct Barra {
        std::atomic<int> posicao = 0, maximo = 0;
        std::atomic<bool> pendente = false;
    };
    using AtualizaBarra = void (Observador::*)(int, int);

    template <class F>
    void posta(F&& f);
    // Runs `f` on the interface thread and waits for its answer.
    template <class F>
    bool espera(F&& f);
    void move(Barra& barra, int posicao, int maximo, AtualizaBarra atualiza);

    QObject& contexto_;
    Observador& destino_;
    std::mutex mutex_;
    std::condition_variable respondido_;
    bool encerrado_ = false;
    Barra total_, parcial_;
};
