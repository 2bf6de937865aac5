#pragma once
// The window of the budget unit that receives the revenue entries: the code, picked from the budget
// units, shown with its unit's name; "&Alterar", "&Ok", "&Cancelar" and "&Voltar".

#include "unidadereceita.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TFrmUnidadeReceita : public QDialog {
    Q_OBJECT
public:
    explicit TFrmUnidadeReceita(Conexao& conexao, QWidget* pai = nullptr);

    UnidadeReceita& unidade() { return unidade_; }
    QLineEdit* codigo() const { return codigo_; }
    QLabel* nome() const { return nome_; }

    void alterar();
    void ok();
    void cancelar();
    // The budget-unit picker; a row chosen fills the code and the name, none clears both.
    void pesquisar();

private:
    void mostra();
    void edita(bool editando);

    UnidadeReceita unidade_;
    QLabel* cliente_;
    QLineEdit* codigo_;
    QLabel* nome_;
    QPushButton* pesquisa_;
    QPushButton* alterar_;
    QPushButton* ok_;
    QPushButton* cancelar_;
};
