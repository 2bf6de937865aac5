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
#include <vector>

class ObservadorNaInterface final : public Observador {
public:
    // Each report reaches `destino` on the thread of `contexto`.
    ObservadorNaInterface(QObject& contexto, Observador& destino);

    // The screen is going away: a worker waiting for an answer gets "no" at once, and later
    // messages and questions are not shown.
    void encerra();
    // The run is over (on the interface thread): the bars take their last values now, not after
    // their pause.
    void descarrega();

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
    // A progress bar moves after every record: only its latest value travels, at most one update
    // per Intervalo, and the last value always arrives.
    struct Barra {
        std::atomic<int> posicao = 0, maximo = 0;
        std::atomic<bool> pendente = false;
        int mostrada = -1, maximoMostrado = -1; // interface thread only
    };
    using AtualizaBarra = void (Observador::*)(int, int);
    static constexpr int Intervalo = 50; // ms
    // The wait window's gauge: the same, with its text.
    struct Aguarde {
        QString texto;
        int posicao = 0, maximo = 0;
        bool pendente = false;
    };

    template <class F>
    void posta(F&& f);
    // Runs `f` on the interface thread and waits for its answer.
    template <class F>
    bool espera(F&& f);
    void move(Barra& barra, int posicao, int maximo, AtualizaBarra atualiza);
    void mostra(Barra& barra, AtualizaBarra atualiza);
    void entregaErros();

    QObject& contexto_;
    Observador& destino_;
    std::mutex mutex_;
    std::condition_variable respondido_;
    bool encerrado_ = false;
    Barra total_, parcial_;
    // Error rows wait here and cross over together: a file with thousands of them is one update.
    std::mutex mutexErros_;
    std::vector<std::pair<RegistroErro, QString>> erros_;
    std::mutex mutexAguarde_;
    Aguarde aguarde_;
};
