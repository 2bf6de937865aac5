#pragma once
// The payroll comparison screen: the month's payroll liquidations against the payroll system's
// payroll sheets file, and the copy of that file into the folder of the month's delivery.

#include "payroll/comparacao.h"

#include <QDialog>

class Conexao;
class QComboBox;
class QLabel;
class QLineEdit;
class QTableWidget;

class TfrmCopiaArquivo : public QDialog {
    Q_OBJECT
public:
    TfrmCopiaArquivo(const QString& origem, const QString& destino, QWidget* pai = nullptr);

    QLineEdit* edOrigem() const { return edOrigem_; }
    QLineEdit* edDestino() const { return edDestino_; }
    // "Copiar Arquivo": asks before replacing an existing file.
    void copiar();

private:
    QLineEdit* edOrigem_;
    QLineEdit* edDestino_;
};

class TfrmComparaFolha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmComparaFolha(Conexao& conexao, QWidget* pai = nullptr);

    QComboBox* cboMesSIM() const { return cboMesSIM_; }
    QLineEdit* EditArq() const { return editArq_; }
    QTableWidget* gradeLiquidacoes() const { return gradeLiq_; }
    QTableWidget* gradeArquivo() const { return gradeArq_; }
    QLabel* totalLiquidacoes() const { return totalLiq_; }
    QLabel* totalArquivo() const { return totalArq_; }
    QLabel* pnlResultado() const { return pnlResultado_; }

    void pesquisar();
    void processar();
    void limpar();
    void ajuda();
    // The copy screen set for the file of EditArq, or nullptr (after saying why) when there is no
    // file or no remembered output folder. The caller owns it.
    TfrmCopiaArquivo* criaCopia();

private:
    void mostraResultado();

    Conexao& conexao_;
    QString pastaDados_;
    std::vector<comparacao::Liquidacao> liquidacoes_;
    std::vector<comparacao::LinhaFolha> linhas_;
    QComboBox* cboMesSIM_;
    QLineEdit* editArq_;
    QTableWidget* gradeLiq_;
    QTableWidget* gradeArq_;
    QLabel* totalLiq_;
    QLabel* totalArq_;
    QLabel* pnlResultado_;
};
