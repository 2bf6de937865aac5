#pragma once
// A delivery against today's data: the user names a delivery (its zip or folder), the month is
// generated again into a scratch folder and the records added, removed and changed since are
// listed per file, each changed field with its value delivered and today's.

#include "checks/comparacao.h"

#include <QDialog>

class Conexao;
class QLabel;
class QLineEdit;
class QPushButton;
class QTreeWidget;

class TfrmComparaEntrega : public QDialog {
    Q_OBJECT
public:
    explicit TfrmComparaEntrega(Conexao& conexao, QWidget* pai = nullptr);

    QLineEdit* entrega() const { return entrega_; }
    QLineEdit* referencia() const { return referencia_; }
    QTreeWidget* arvore() const { return arvore_; }
    QLabel* conclusao() const { return conclusao_; }
    // Compares the delivery named in the box; false, with the cause shown, when it could not.
    bool compara();

private:
    void mostra();
    void imprime();

    Conexao& conexao_;
    std::optional<comparacao::Comparacao> comparacao_;
    QLineEdit* entrega_;
    QLineEdit* referencia_;
    QLineEdit* entidade_;
    QLabel* conclusao_;
    QLabel* andamento_;
    QTreeWidget* arvore_;
    QPushButton* imprimir_;
};
