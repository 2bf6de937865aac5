/*
 * Edits the court data of accounting entities in TABEMPRESA through the Cadastro base. Its list
 * shows only the entities that have an allocation row in DESDIS with EXTRA = 'N'. abre first fills
 * the choice list of powers, then runs the list, then loads the first row, so the form opens on a
 * record whenever one exists. The TIPO_TCE options come from a fixed table of codes and captions,
 * built once.
 */
#include "orgaos.h"

#include "engine/formatadores.h"

namespace orgaos {

const std::vector<Opcao>& tipos()
{
    // Built on the first call by an immediately invoked lambda and kept for the program's life.
    // Codes become plain decimal text, so 0 is "0" rather than "00", and 10 is "10".
    static const std::vector<Opcao> t = [] {
        const std::pair<int, const char16_t*> itens[] = {
            {0, u"PREFEITURA MUNICIPAL"},      {1, u"GABINETE DO PREFEITO"},
            {2, u"CÂMARA MUNICIPAL"},          {3, u"SECRETARIA MUNICIPAL"},
            {4, u"FUNDO ESPECIAL"},            {5, u"AUTARQUIA"},
            {6, u"FUNDAÇÃO PÚBLICA"},          {7, u"INSTITUTO DE PREVIDÊNCIA"},
            {8, u"EMPRESA PÚBLICA"},           {9, u"SOCIEDADE DE ECONOMIA MISTA"},
            {10, u"PROCURADORIA MUNICIPAL"},   {20, u"SUBSECRETARIA"},
            {30, u"COORDENADORIA"},            {31, u"DIRETORIA"},
            {32, u"DEPARTAMENTO"},             {33, u"DIVISÃO"},
            {40, u"CÉLULA"},                   {41, u"NÚCLEO"},
            {42, u"CENTRO"},                   {90, u"OUTRAS UNIDADES ADMINISTRATIVAS"},
            {99, u"RESERVA DE CONTINGÊNCIA"},
        };
        std::vector<Opcao> v;
        for (const auto& [codigo, legenda] : itens)
            v.push_back({QString::number(codigo), QString::fromUtf16(legenda)});
        return v;
    }();
    return t;
}

} // namespace orgaos

CadastroOrgaos::CadastroOrgaos(Conexao& conexao)
    : Cadastro(conexao,
               TabelaCadastro{QStringLiteral("TABEMPRESA"), {QStringLiteral("EMPRESA")},
                              QStringLiteral("EMPRESA NOME CODMUNTCE TIPO_TCE CGC ENDERECO BAIRRO CEP FONE FAX "
                                             "EMAIL_EMPRESA PODER")
                                  .split(u' ')},
               // The entities with an allocation, each once however many allocations it has.
               ConsultaLista{QStringLiteral("SELECT E.EMPRESA, E.CODMUNTCE, E.NOME, E.TIPO_TCE, E.CGC FROM TABEMPRESA E "
                                            "INNER JOIN (SELECT DISTINCT EMPRESA FROM DESDIS WHERE EXTRA = 'N') D "
                                            "ON D.EMPRESA = E.EMPRESA"),
                             QStringLiteral("E.NOME"), QStringLiteral("E.EMPRESA"), QStringLiteral("ORDER BY E.NOME")},
               QStringLiteral("SELECT E.EMPRESA, E.NOME, E.CODMUNTCE, E.TIPO_TCE, E.CGC, E.ENDERECO, E.BAIRRO, E.CEP, "
                              "E.FONE, E.FAX, E.EMAIL_EMPRESA, E.PODER FROM TABEMPRESA E WHERE E.EMPRESA = ?"))
{
}

void CadastroOrgaos::abre()
{
    // DISTINCT is needed because the join yields one row per DESDIS allocation, and a power with
    // several allocations would otherwise appear several times. The rows are ordered by power
    // code.
    const fb::Resultado r = banco().consulta(
        QStringLiteral("SELECT DISTINCT P.PODER, P.NOME FROM TABPODER P INNER JOIN DESDIS D ON D.PODER = P.PODER "
                       "WHERE D.EXTRA = 'N' ORDER BY 1"));
    // Cleared before filling, so opening the register again does not repeat the powers.
    poderes_.clear();
    for (size_t i = 0; i < r.tamanho(); ++i)
        poderes_.push_back({r.valor(i, u"PODER").texto(),
                            r.valor(i, u"NOME").texto().trimmed() + QStringLiteral(" - ") + r.valor(i, u"PODER").texto()});
    pesquisa({});
    // chaveDaLinha(0) takes the key of the first listed row. The load is skipped when the list is
    // empty.
    if (!lista().vazio())
        carrega(chaveDaLinha(0));
}

std::optional<CampoRecusado> CadastroOrgaos::valida(Registro& r) const
{
    for (const QString& coluna : {QStringLiteral("FONE"), QStringLiteral("FAX")}) {
        // SoNumeros is used only for this test. A number that has digits keeps its mask characters
        // exactly as typed.
        if (SoNumeros(r.value(coluna).texto()).isEmpty())
            r.insert(coluna, fb::Valor());
    }
    if (r.value(QStringLiteral("NOME")).vazio())
        return cadastro::obrigatorio(QStringLiteral("NOME"), QStringLiteral("Nome do Orgão"));
    // PODER is tested on trimmed text, so blanks alone count as no power selected.
    if (r.value(QStringLiteral("PODER")).texto().trimmed().isEmpty())
        return CampoRecusado{QStringLiteral("PODER"), orgaos::SelecionePoder};
    // Reached only when both the name and the power pass. Its result, a refusal or nullopt, is
    // what valida returns.
    return cadastro::confereCnpj(r, QStringLiteral("CGC"), QStringLiteral("CNPJ do Orgão"));
}
