#pragma once
// A generation run: checks the parameters, resolves the entities and the run values, calls the
// generators in the fixed order, and ends with the labels, the messages and the archive.

#include "execucao.h"
#include "gerador.h"
#include "logerros.h"
#include "registros.h"
#include "resumo.h"
#include "selecao.h"
#include "trabalho.h"

#include <QLockFile>
#include <QString>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <optional>
#include <vector>

class Conexao;

// The status row of a file that "Cancelar" stopped half-way (in the path column; the file is gone).
inline const QString ArquivoCancelado = QStringLiteral("Cancelado: arquivo descartado");
// The status row of a file a failure stopped half-way (in the path column; its complete lines stay).
inline const QString ArquivoInterrompido = QStringLiteral("Interrompido: arquivo incompleto");

enum class Desfecho {
    Recusada,      // a check refused it; nothing was written
    Sucesso,       // "Arquivos Gerados Com Sucesso!"
    NadaExportado, // "Nenhum Arquivo para Ser Exportado....!"
    ComErros,      // the error log has rows
    Cancelada,     // "Cancelar" or a fatal check
    Falhou,        // a database or file error ended it
};

struct ResultadoGeracao {
    Desfecho desfecho = Desfecho::Recusada;
    // The error that ended a failed run (the front end translates and shows it).
    std::optional<fb::Erro> erroBanco;
    QString erro;
    // Outputs of the run that could not be written (settings, work files, the archive), each with
    // its cause; the run's files themselves may be fine.
    QStringList avisos;
};

// The files of a run as the delivery's own checks need them: where they are, the month, the run's
// zip name, and every file that took part in the run ("NE.DCD"), with or without records.
struct EntregaGerada {
    QString pasta;    // PastaSaida, as a native path
    QString anoMes;   // AnoMesReferencia
    QString nomeLote; // NomeLote
    QStringList arquivos;
};
// The delivery's own checks over the files a monthly run wrote, run once its last file is closed;
// their log rows join the run's. The front ends hand them to the run: they live above the engine.
using ConferenciaDaEntrega = std::function<std::vector<RegistroErro>(const EntregaGerada&)>;

class Geracao {
public:
    Geracao(Conexao& conexao, const Geradores& geradores, Observador& observador);
    ~Geracao();

    SelecaoArquivos& selecao() { return selecao_; }
    const SelecaoArquivos& selecao() const { return selecao_; }

    ResultadoGeracao executa(const PedidoGeracao& pedido);
    void confereCom(ConferenciaDaEntrega conferencia) { conferencia_ = std::move(conferencia); }
    // Runs only to write the files again somewhere else (a delivery compared with today's data):
    // no parameter is remembered, the work files go to `pastaTrabalho` instead of the program
    // folder, and no summary is left beside the files.
    void emRascunho(const QString& pastaTrabalho) { rascunho_ = pastaTrabalho; }
    // The screen's choices into TCMCEPARAM.ini: every run does it, and the screen when it closes.
    // False when the settings file could not be written.
    bool SalvaParametros(const PedidoGeracao& pedido) const;
    // "Cancelar": seen before the next record, and by a statement under way, which is cut short
    // within seconds whatever the server does; the file being written is then removed and its
    // status row reads ArquivoCancelado. Safe from any thread.
    void cancela() { cancelar_ = true; }
    // A request of the front end's own that cancels as "Cancelar" does from the moment it is set,
    // before a run starts too (the command line's signals); it must outlive this object.
    void cancelaQuando(const std::atomic<bool>& pedido) { pedidoExterno_ = &pedido; }
    bool cancelado() const { return cancelar_ || (pedidoExterno_ && *pedidoExterno_); }

    // Reading the screen needs: the exercise (CADCLI.MEXER) and the client.
    QString exercicio();
    // Read once per run, at its start: the reports of a run that lost its server still have it.
    DadosCliente cliente();
    // The generation screen deletes the work files of the last run when it opens.
    void apagaArquivosTrabalho() const;
    QString caminhoTrabalho(const QString& arquivo) const;

    // What the last run produced.
    const std::vector<LinhaStatus>& status() const { return status_; }
    const LogErros& log() const { return log_; }
    const std::vector<RegistroOficio>& oficio() const { return oficio_; }
    const std::vector<RegistroEntidade>& entidades() const { return entidades_; }
    const std::optional<RegistroEtiqueta>& etiqueta() const { return etiqueta_; }
    // The run values of the last run (PastaSaida, NomeLote...).
    const ValoresExecucao& valores() const { return *valores_; }
    // The archive the last run wrote, or empty.
    const QString& arquivoZip() const { return zipGravado_; }
    // The last run's summary: what it was asked, how it ended, its status list and its log. Every
    // run that wrote files leaves it beside them (resumo.h).
    resumo::Resumo resumo(Desfecho desfecho) const;

private:
    class ArquivoEmGeracao;
    friend class ArquivoEmGeracao;
    struct Cancelamento {
        bool avisar; // show "Operação Cancelada. ..." (not when a message was already shown)
    };

    std::optional<Recusa> resolveEntidades(const PedidoGeracao& pedido);
    QString resolveCodigoUG();
    void registraEntidade(const QString& codigo, const QString& nome);
    void chama(const QString& codigo);
    bool DeveGerar(const QString& codigo);
    void executaGerador(const Gerador& g);
    fb::Resultado AbreConsulta(const QString& sql, const fb::Parametros& parametros = {});
    // A generator's main query, logged like AbreConsulta, its rows handed over a batch at a time.
    void PercorreConsulta(const QString& sql, const fb::Parametros& parametros, const fb::PorLote& porLote);
    static constexpr size_t TamanhoLote = 500;
    void ESCREVE_ESTATUS();
    void ESCREVE_ERRO(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                      const QString& mensagem, const QString& situacao = QStringLiteral("ERRO"));
    void ESCREVE_OFICIO(int ordem, const QString& observacao, const Decimal& valor);
    void FinalizaArquivo();
    void confereEntrega();
    void montaEtiqueta(const QString& referencia);
    void CompactaArquivos();
    QString caminhoZip() const; // the run's archive, PastaSaida + NomeLote + ".zip", as a native path
    void salvaLog();
    void gravaResumo(Desfecho desfecho);
    void gravaTrabalho(const QString& arquivo, const trabalho::Tabela& tabela);
    void avisa(const QString& texto);
    bool reservaPasta(const QString& pastaNativa);
    void marcaArquivoInterrompido();
    void descartaArquivo();
    void terminaCancelada(ResultadoGeracao& resultado, bool avisar);
    void avancaTotal();
    void mensagem(Icone icone, const QString& texto);

    Conexao& conexao_;
    const Geradores& geradores_;
    Observador& obs_;
    SelecaoArquivos selecao_;
    ConferenciaDaEntrega conferencia_;
    QString rascunho_; // the work folder of a run that only writes files again
    std::atomic<bool> cancelar_ = false;
    const std::atomic<bool>* pedidoExterno_ = nullptr;

    std::unique_ptr<ValoresExecucao> valores_;
    std::optional<DadosCliente> cliente_;
    std::vector<LinhaStatus> status_;
    LogErros log_;
    std::vector<RegistroOficio> oficio_;
    std::vector<RegistroEntidade> entidades_;
    std::optional<RegistroEtiqueta> etiqueta_;
    QStringList nomesArquivos_; // files with records, to zip and then delete
    bool zipar_ = false;
    QString zipGravado_;
    QString erroZip_;
    QStringList avisos_;
    std::unique_ptr<QLockFile> trava_; // the output folder, held for the run
    bool gerouAlgo_ = false;
    int totalPosicao_ = 0, totalMaximo_ = 0;

    // The file being generated.
    QString CodigoArquivo, DescricaoArquivo, NomeArquivo;
    char StatusArquivo = status::Sucesso;
    QStringList UltimosCampos; // of the last line written, joined only when a log row needs it
    QString UltimaLinha() const;
    int parcial_ = 0; // records stepped over in the current file
    int linhasArquivo_ = 0; // lines this run wrote into the file just closed
    std::unique_ptr<class ArquivoSim> arquivo_;
};
