#pragma once
// The senders register (RERED_RESP): its one row, CODIGO 1, holds the manager responsible for the
// SIM files, the accountant and the IT adviser who generate them.

#include "app/cadastro.h"

class CadastroResponsaveis : public Cadastro {
public:
    explicit CadastroResponsaveis(Conexao& conexao);

    // Lists the table, creating row 1 (every other column empty) when there is none, and loads
    // row 1.
    void abre();
    // The key of the one row.
    static Registro chaveUnica();

protected:
    Registro registroNovo() const override;
    std::optional<CampoRecusado> valida(Registro& r) const override;
};
