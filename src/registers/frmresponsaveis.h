#pragma once
// The senders register window: the one row of RERED_RESP.

#include "responsaveis.h"
#include "widgets/janelaregistro.h"

class TfrmResponsaveis : public JanelaRegistro {
    Q_OBJECT
public:
    explicit TfrmResponsaveis(Conexao& conexao, QWidget* pai = nullptr);

    CadastroResponsaveis& cadastro() { return cadastro_; }

private:
    CadastroResponsaveis cadastro_;
};
