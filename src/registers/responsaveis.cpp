/*
 * Keeps the senders register at a single row. chaveUnica supplies the key CODIGO 1, registroNovo
 * starts every new record from that key, and abre inserts and saves the row when the table is
 * empty before loading it. valida checks the CPF and CNPJ fields in screen order and returns the
 * first refusal.
 */
#include "responsaveis.h"

CadastroResponsaveis::CadastroResponsaveis(Conexao& conexao)
    : Cadastro(conexao,
               TabelaCadastro{QStringLiteral("RERED_RESP"), {QStringLiteral("CODIGO")},
                              QStringLiteral("CODIGO GESTOR_CPF GESTOR_NOME GESTOR_CARGO CONT_CPF CONT_NOME CONT_CRC "
                                             "EMP_CNPJ EMP_NOME INF_CPF INF_NOME INF_CNPJ INF_EMPRESA")
                                  .split(u' ')},
               ConsultaLista{QStringLiteral("SELECT R.CODIGO, R.GESTOR_NOME, R.GESTOR_CARGO FROM RERED_RESP R"),
                             QStringLiteral("R.GESTOR_NOME"), QStringLiteral("R.CODIGO"),
                             QStringLiteral("ORDER BY R.GESTOR_NOME")},
               QStringLiteral("SELECT R.* FROM RERED_RESP R WHERE R.CODIGO = ?"))
{
}

Registro CadastroResponsaveis::chaveUnica()
{
    return {{QStringLiteral("CODIGO"), 1}};
}

void CadastroResponsaveis::abre()
{
    pesquisa({});
    // On an empty table, insere, posta with an empty record and grava create the row holding only
    // its key. This must happen first so that carrega below finds row 1 on the very first opening.
    if (lista().vazio()) {
        insere();
        posta({});
        grava();
    }
    carrega(chaveUnica());
}

Registro CadastroResponsaveis::registroNovo() const
{
    return chaveUnica();
}

std::optional<CampoRecusado> CadastroResponsaveis::valida(Registro& r) const
{
    using namespace cadastro;
    // Each check returns as soon as it refuses. A later field is looked at only once every earlier
    // one has passed.
    if (auto recusa = confereCpf(r, QStringLiteral("GESTOR_CPF"), QStringLiteral("CPF do Gestor")))
        return recusa;
    if (auto recusa = confereCpf(r, QStringLiteral("CONT_CPF"), QStringLiteral("CPF do Responsável")))
        return recusa;
    if (auto recusa = confereCnpj(r, QStringLiteral("EMP_CNPJ"),
                                  QStringLiteral("CNPJ da Empresa (Registros Contábeis)")))
        return recusa;
    if (auto recusa = confereCpf(r, QStringLiteral("INF_CPF"), QStringLiteral("CPF do Assessor")))
        return recusa;
    return confereCnpj(r, QStringLiteral("INF_CNPJ"), QStringLiteral("CNPJ da Empresa (Assessor de Informática)"));
}
