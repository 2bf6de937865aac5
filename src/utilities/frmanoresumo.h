#pragma once
// The year at a glance: the months delivered so far in the output folder, their totals as bars
// month by month, and each month's errors and disagreements; a month clicked opens its error list.

#include "checks/ano.h"

#include <QDialog>

class Conexao;
class QLabel;
class QLineEdit;
class QTableWidget;
class QWidget;

class TfrmAnoResumo : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAnoResumo(Conexao& conexao, QWidget* pai = nullptr);

    QLineEdit* pasta() const { return pasta_; }
    QLineEdit* entidade() const { return entidade_; }
    QTableWidget* tabela() const { return tabela_; }
    const ano::Ano& ano() const { return ano_; }
    // Reads the folder again and redraws.
    void atualiza();
    // The error list of a month of the table (its row).
    QDialog* abreErros(int linha);

private:
    void desenhaGrafico();
    void imprime();

    Conexao& conexao_;
    QString exercicio_, cliente_;
    ano::Ano ano_;
    QLineEdit* pasta_;
    QLineEdit* entidade_;
    QWidget* grafico_ = nullptr;
    QTableWidget* tabela_;
    QLabel* avisos_;
};
