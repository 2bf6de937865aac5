#pragma once
// The payroll and travel-allowance category configuration window: the patterns of RERED_FOLHA in a
// grid, a category mask with its picker and the two lists to add or correct one, and the deletion
// of a grid row. Every change is saved at once; the rules live in ConfiguracaoFolha.

#include "payroll/categorias.h"

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class ModeloResultado;

class TFrmFolha : public QDialog {
    Q_OBJECT
public:
    explicit TFrmFolha(Conexao& conexao, QWidget* pai = nullptr);

    ConfiguracaoFolha& configuracao() { return configuracao_; }
    QLineEdit* categoria() const { return categoria_; }
    QComboBox* tipo() const { return tipo_; }
    QComboBox* tipoFolha() const { return tipoFolha_; }
    QTableView* grade() const { return grade_; }

    void adicionarItem();
    void excluirItem();
    // The search button: the picked category goes into the mask.
    void pesquisaCategoria();
    // Double click on a row: the row goes back into the mask and the lists.
    void copiaLinha(int linha);

private:
    void atualizaGrade();
    // A change the database refused, through the save-failure translation.

    ConfiguracaoFolha configuracao_;
    QLineEdit* categoria_;
    QComboBox* tipo_;
    QComboBox* tipoFolha_;
    QTableView* grade_;
    ModeloResultado* modelo_;
};
