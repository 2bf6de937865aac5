#pragma once
// The organ register: the court's data of each accounting entity with a budget allocation
// (TABEMPRESA), read by the organs file. Entities are only changed here, never added or removed.

#include "app/cadastro.h"

#include <vector>

namespace orgaos {
inline const QString SelecionePoder = QStringLiteral("Selecione o Poder Correspondente!");
// TIPO_TCE: the entity types the court knows.
const std::vector<Opcao>& tipos();
} // namespace orgaos

class CadastroOrgaos : public Cadastro {
public:
    explicit CadastroOrgaos(Conexao& conexao);

    // The powers with a budget allocation (code PODER, shown as NOME - PODER), then the list.
    void abre();
    const std::vector<Opcao>& poderes() const { return poderes_; }

protected:
    Registro registroNovo() const override { return {}; }
    // A telephone or fax without digits is no number (the mask's characters alone): stored null.
    std::optional<CampoRecusado> valida(Registro& r) const override;

private:
    std::vector<Opcao> poderes_;
};
