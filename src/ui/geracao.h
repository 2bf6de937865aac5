#pragma once
// The generation screen: the run parameters, the choice of files, the status list, the error log
// and the SQL log of a run, and the buttons that print the cover letter, the labels and the errors.
// The run itself is the engine's (Geracao); it works on a thread of its own while the screen shows
// what it reports.

#include "engine/geracao.h"
#include "generators/geradores.h"
#include "geracaoexecucao.h"
#include "geracaomodelos.h"
#include "widgets/pesquisaempresa.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>

class Conexao;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPrinter;
class QProgressBar;
class QPushButton;
class QTabWidget;
class QTableView;
class QThread;
class QTreeWidget;
class Tfrmaguarde;

// Opens the entity search window over `pai`; nullopt when the user left without choosing.
using PesquisaEntidade = std::function<std::optional<EntidadePesquisada>(QWidget* pai)>;

class TfrmGeraArquivoTXT : public QWidget, private Observador {
    Q_OBJECT
public:
    // The tabs, in order.
    enum Aba { AbaGeracao, AbaArquivos, AbaErros, AbaSql };

    explicit TfrmGeraArquivoTXT(Conexao& conexao, const Geradores& geradores = todosOsGeradores(),
                                QWidget* pai = nullptr);
    ~TfrmGeraArquivoTXT() override;

    // The search window of the entity button (until it exists, the button says so).
    void setPesquisaEntidade(PesquisaEntidade pesquisa) { pesquisa_ = std::move(pesquisa); }

    // The choices on screen.
    PedidoGeracao pedido() const;
    bool emExecucao() const { return trabalhador_ != nullptr; }
    // "Gerar Arquivos": starts the run on the worker thread and returns at once.
    void geraArquivos();
    // SalvaParametros: what the screen remembers, into TCMCEPARAM.ini.
    void SalvaParametros();

    QTabWidget* abas() const { return abas_; }
    QTreeWidget* listaStatus() const { return lstStatus_; }
    QTableView* gradeErros() const { return grade_; }
    ModeloErros& modeloErros() { return *modeloErros_; }
    QPlainTextEdit* notaErro() const { return nota_; }
    QPlainTextEdit* logSql() const { return sql_; }
    QLabel* titulo() const { return titulo_; }
    QLabel* rotuloArquivo() const { return rotuloArquivo_; }
    QLabel* rotuloErros() const { return rotuloErros_; }
    QProgressBar* barraTotal() const { return barraTotal_; }
    QProgressBar* barraParcial() const { return barraParcial_; }

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    QWidget* montaAbaGeracao();
    QWidget* montaAbaArquivos();
    QWidget* montaAbaErros();
    void abreTela();
    void mostraSelecao();
    void mudaReferencia();
    void bloqueiaDuranteExecucao(bool bloqueia);
    // "Cancelar" (and closing during a run).
    void cancela();
    void terminaExecucao(const ResultadoGeracao& resultado);
    void escolhePasta();
    void pesquisaEntidade();
    void abreArquivoGerado(int linha);
    void filtraErros();
    void mostraNota();
    void mostraLinha(const QString& linha);
    void alternaSql();
    void imprimeEtiqueta();
    void imprimeOficio();
    void imprimeErros();
    // Print preview whose pages `desenha` draws.
    void previsualiza(const std::function<void(QPrinter&)>& desenha);
    QWidget* controle(Foco foco) const;

    // What the run reports, here on the interface thread.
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

    Conexao& conexao_;
    ObservadorNaInterface ponte_;
    std::unique_ptr<Geracao> geracao_;
    QThread* trabalhador_ = nullptr;
    bool fecharAoTerminar_ = false;
    bool cancelando_ = false;
    QWidget* focoAoTerminar_ = nullptr; // the control a refusal pointed at
    PesquisaEntidade pesquisa_;
    QString blocoNotas_;
    LogErros log_; // the rows reported by the run under way
    ModeloErros* modeloErros_;

    QTabWidget* abas_;
    QLabel* titulo_;
    QWidget* parametros_;
    QComboBox* cboMesSIM_;
    QComboBox* comboTipoEnvio_;
    QComboBox* comboResponsavel_;
    QCheckBox* checkConsolidar_;
    QLineEdit* edCaminho_;
    QLineEdit* edMunicipio_;
    QLabel* lblNome_;
    QLineEdit* edEmpresa_;
    QCheckBox* ckZipar_;
    QTreeWidget* lstStatus_;
    QWidget* paginaArquivos_;
    QList<QCheckBox*> grupos_; // in catalogo::grupos() order
    QCheckBox* marcarTodos_;
    QListWidget* checklist_;
    QComboBox* filtroStatus_;
    QComboBox* filtroArquivo_;
    QTableView* grade_;
    QPlainTextEdit* nota_;
    QPlainTextEdit* sql_;
    QLabel* rotuloArquivo_;
    QLabel* rotuloErros_;
    QProgressBar* barraParcial_;
    QProgressBar* barraTotal_;
    QPushButton* gerar_;
    QPushButton* cancelar_;
    QPushButton* etiqueta_;
    QPushButton* oficio_;
    QPushButton* erros_;
    Tfrmaguarde* aguarde_ = nullptr;
};
