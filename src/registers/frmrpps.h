#pragma once
// The window of a pension regime register, laid out from the register's fields: a label and a
// control per column, and a "..." search beside the fields that name a row of another table.

#include "rpps.h"
#include "widgets/janelaregistro.h"

class TFrmRPPS : public JanelaRegistro {
    Q_OBJECT
public:
    TFrmRPPS(Conexao& conexao, const rpps::Definicao& definicao, QWidget* pai = nullptr);

    CadastroRpps& cadastro() { return cadastro_; }
    // Opens the search of a field and copies the chosen row into the record being edited.
    void pesquisa(rpps::Busca busca);

private:
    CadastroRpps cadastro_;
};

// The window of the register whose screen is `tela` (TFrmRPPSComite ...).
TFrmRPPS* criaRPPS(const QString& tela, Conexao& conexao, QWidget* pai);
