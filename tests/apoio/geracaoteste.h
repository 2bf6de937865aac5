#pragma once
// Runs generations on a test installation and keeps everything the front end would have seen.

#include "apoio/instalacaoteste.h"
#include "engine/geracao.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

// Records what a run reports.
struct ObservadorTeste : Observador {
    struct Mensagem {
        Icone icone;
        QString titulo, texto;
        Foco foco;
    };
    std::vector<Mensagem> mensagens;
    QString sqlLog;
    bool respostaConfirma = false;
    QStringList perguntas;
    int errosMostrados = 0;

    void mensagem(Icone icone, const QString& titulo, const QString& texto, Foco foco) override
    {
        mensagens.push_back({icone, titulo, texto, foco});
    }
    bool confirma(const QString&, const QString& texto) override
    {
        perguntas << texto;
        return respostaConfirma;
    }
    void sql(const QString& texto) override { sqlLog += texto; }
    void mostraErros() override { ++errosMostrados; }
    QStringList textos() const;
};

// A text field of `n` blanks between double quotes, as an empty text is written.
QString campoEmBranco(int n);

// A test installation (with a CADCLI row and the given fixture) and a run over it.
class GeracaoTeste {
public:
    // `geradores`: the generators under test; null means every generator of the program.
    explicit GeracaoTeste(const Geradores* geradores = nullptr, const QString& ano = QStringLiteral("2026"));

    InstalacaoTeste instalacao;
    ObservadorTeste observador;

    // A monthly (or "00") run with the usual parameters.
    PedidoGeracao pedido(const QString& referencia, const QString& responsabilidade = QStringLiteral("PR"),
                         const QString& entidade = QStringLiteral("1")) const;
    // Runs with the reference's groups, or only `grupos` when given, leaving out the files whose
    // codes are in `desmarcados` ("101").
    ResultadoGeracao executa(const PedidoGeracao& p, const QStringList& grupos = {},
                             const QStringList& desmarcados = {});

    Geracao& geracao() { return *geracao_; }
    Conexao& conexao() { return *conexao_; }
    // The base output folder given to runs, and a generated file by name (empty when missing).
    QString saida() const;
    QString caminhoGerado(const QString& nome) const;
    QByteArray arquivo(const QString& nome) const;
    // The file's lines, decoded from Windows-1252, without their CR LF.
    QStringList linhas(const QString& nome) const;
    // The log rows of one file ("101 - GESTORES") in order, each as SEQ, ID, ERRO, SOLUCAO,
    // CORRIGIR and LINHA.
    std::vector<QStringList> errosDe(const QString& tipo);
    // The status row of a generated file, or nullptr.
    const LinhaStatus* statusDe(const QString& arquivo);

private:
    std::unique_ptr<Conexao> conexao_;
    std::unique_ptr<Geracao> geracao_;
};
