#pragma once
// The public works register window: the work, its engineer and its contractor, and the budget unit
// it belongs to, chosen with the unit picker or typed as the court's organ and unit codes.

#include "obras.h"
#include "widgets/janelaregistro.h"

class QLabel;
class QToolButton;

class TFrmCadObras : public JanelaRegistro {
    Q_OBJECT
public:
    explicit TFrmCadObras(Conexao& conexao, QWidget* pai = nullptr);

    CadastroObras& cadastro() { return cadastro_; }
    QLineEdit* campoOrgao() const { return orgao_; }
    QLabel* nomeOrgao() const { return nomeOrgao_; }
    QToolButton* botaoEntidade() const { return btnEntidade_; }

    // The unit picker beside the organ field: OK fills the code and name, "&Voltar" clears them.
    void escolheOrgao();

private:
    CadastroObras cadastro_;
    QLineEdit* orgao_;
    QLabel* nomeOrgao_;
    QToolButton* btnEntidade_;
};
