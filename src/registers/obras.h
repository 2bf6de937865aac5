#pragma once
// The public works register (RERED_OBRA): the municipality's works and engineering services, with
// their engineer and contractor, from which the .OSE files are generated. ORGAO_OBR holds the
// court's organ code and the court's unit code, two digits each.

#include "app/cadastro.h"

#include <optional>
#include <vector>

namespace obras {
// " Tipo: " (TIPO_OBR).
const std::vector<Opcao>& tipos();
// "Tipo de Execução:" (TIPO_EXEC_OBR).
const std::vector<Opcao>& execucoes();

inline const QString PerguntaExclusao = QStringLiteral("Confirma a exclusão desta obra?");
inline const QString CodigoInvalido = QStringLiteral("Informe o \"Código:\" da obra, somente com números.");
inline const QString ValorInvalido =
    QStringLiteral("O valor informado em \"Valor da Obra/Serv.:\" é inválido. Digite somente números e a vírgula.");
inline const QString OrgaoNaoEncontrado = QStringLiteral(
    "Unidade Orçamentária TCM não encontrada! Informe o órgão e a unidade no TCM de uma unidade com dotação, "
    "ou escolha-a na pesquisa.");
inline const QString OrgaoInvalido = QStringLiteral(
    "Informe a \"Unidade Orçamentária TCM pertencente à Obra:\" com quatro números: o órgão e a unidade no TCM.");

// The organ and unit codes of the court as ORGAO_OBR keeps them: the digits of each, zero-filled to
// two ("1" and "3" give "0103").
QString codigoOrgao(const QString& orgaoTribunal, const QString& unidadeTribunal);
} // namespace obras

// An organ of the host with its court codes, as the unit picker and the organ lookup give it.
struct OrgaoObra {
    QString codigo; // ORGAO_OBR
    QString nome;
};

class CadastroObras : public Cadastro {
public:
    explicit CadastroObras(Conexao& conexao);

    // The list of every work.
    void abre();

    // The host's organs with an ordinary expense allocation, with their court codes; the picker's
    // list (PODER, ORGAO, PODERTCE, CODTCE, NOME).
    fb::Resultado unidades();
    // The organ of a picker row.
    static OrgaoObra orgaoDaLinha(const fb::Resultado& unidades, size_t linha);
    // The organ whose court codes give the typed ORGAO_OBR; nothing when none does.
    std::optional<OrgaoObra> localizaOrgao(const QString& codigo);

protected:
    Registro registroNovo() const override;
    std::optional<CampoRecusado> valida(Registro& r) const override;
};
