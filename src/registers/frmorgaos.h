#pragma once
// The organ register window: the court's data of the entities with a budget allocation, changed
// with "&Alterar" (no insertion or deletion).

#include "orgaos.h"
#include "widgets/janelaregistro.h"

class TfrmOrgaoSIM : public JanelaRegistro {
    Q_OBJECT
public:
    explicit TfrmOrgaoSIM(Conexao& conexao, QWidget* pai = nullptr);

    CadastroOrgaos& cadastro() { return cadastro_; }

private:
    CadastroOrgaos cadastro_;
};
