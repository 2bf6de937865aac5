#pragma once
// Which economic categories are payroll ("F") and which are travel allowances ("D"), and of which
// payroll type, in RERED_FOLHA. A category is kept as a pattern in the shape 9.9.99.99.99 with "_"
// in every open position, so that 3.1.90.11.__ stands for all of 3.1.90.11. The commitment file
// marks a commitment by the first pattern its category matches (a payroll one before a travel
// allowance, the most specific first); a pattern that would mark the same categories as both kinds
// is refused here.

#include "app/cadastro.h"

#include <optional>
#include <vector>

namespace folha {
inline const QString SelecioneTipo = QStringLiteral("Selecione um Tipo de Folha de Pagamento!");
inline const QString SelecioneTipoFolha = QStringLiteral("Selecione o Tipo da Folha de Pagamento!");
inline const QString InformeCategoria = QStringLiteral("Informe a Categoria Econômica!");

// TIPO: "F" payroll, "D" travel allowance.
const std::vector<Opcao>& tipos();
// TIPO_FOLHA: the payroll types the payroll files reconcile.
const std::vector<Opcao>& tiposFolha();
// The caption of a code in a list ("" when it is not there).
QString legenda(const std::vector<Opcao>& opcoes, const QString& codigo);

// The pattern of a mask text: every blank becomes "_".
QString padrao(const QString& mascara);
// The mask text of a pattern: every "_" becomes a blank.
QString mascara(const QString& padrao);
// 9.9.99.99.99 with digits or "_", at least one digit.
bool padraoValido(const QString& padrao);
// Some category matches both patterns.
bool sobrepoe(const QString& a, const QString& b);
} // namespace folha

class ConfiguracaoFolha : public Cadastro {
public:
    explicit ConfiguracaoFolha(Conexao& conexao);

    // "Adicionar Item": the pattern of `mascaraCategoria` with its kind and payroll type. The row of
    // the same pattern and kind takes the new payroll type; otherwise a row is added. Saved at once
    // in one transaction (a refusal of the database is rethrown as fb::Erro); nullopt when saved.
    std::optional<CampoRecusado> adiciona(const QString& mascaraCategoria, const QString& tipo,
                                          const QString& tipoFolha);
    // "&Excluir Item": deletes the row of the list at once.
    void excluiLinha(size_t linha);

protected:
    Registro registroNovo() const override { return {}; }
};

// The pickers' lists.
namespace pesquisa {
// Every economic category of TABCATEC.
fb::Resultado categorias(Conexao& conexao);
// The categories whose code starts with the pattern of `mascaraCategoria` (a blank mask matches
// every code of the mask's shape) and, when `nome` is not empty, whose name contains it.
fb::Resultado categorias(Conexao& conexao, const QString& mascaraCategoria, const QString& nome);
// Powers and organs with a budget allocation, by power and organ.
fb::Resultado unidadesOrcamentarias(Conexao& conexao);
} // namespace pesquisa
