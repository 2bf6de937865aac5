/*
 * Builds the public works register on the shared Cadastro base. The constructor names the
 * RERED_OBRA table, its key CODIGO_OBR, the columns it writes, a list query that cuts
 * DESCRICAO_OBR to 255 characters, and the query that loads one row by key. The unit picker and
 * the typed-organ lookup both build the four-character ORGAO_OBR through codigoOrgao from each
 * unit row's PODERTCE and CODTCE, so a picked code and a typed code compare the same way. valida
 * first rewrites the code, the value and the organ in the record it receives, then checks the CPF
 * and the CNPJ, and stops at the first refused field.
 */
#include "obras.h"

#include "payroll/categorias.h"

#include <QRegularExpression>

namespace obras {

// The first entry, O, is also the type that registroNovo gives a new work.
const std::vector<Opcao>& tipos()
{
    static const std::vector<Opcao> lista = {
        {QStringLiteral("O"), QStringLiteral("Obras Municipais")},
        {QStringLiteral("S"), QStringLiteral("Serviço Engenharia")},
    };
    return lista;
}

// The trailing pair of empty strings offers a choice whose code is empty.
const std::vector<Opcao>& execucoes()
{
    static const std::vector<Opcao> lista = {
        {QStringLiteral("D"), QStringLiteral("Administração Direta")},
        {QStringLiteral("I"), QStringLiteral("Administração Indireta")},
        {QStringLiteral("M"), QStringLiteral("Administração Mista")},
        {QString(), QString()},
    };
    return lista;
}

QString codigoOrgao(const QString& orgaoTribunal, const QString& unidadeTribunal)
{
    // Keeps only the ASCII digits, then pads on the left with zeros to two characters. Because
    // truncate is true, a longer result is cut to its first two characters. So "123" gives "12",
    // "A1" gives "01", and text with no digits gives "00".
    const auto doisDigitos = [](const QString& codigo) {
        QString digitos;
        for (const QChar c : codigo) {
            if (c >= u'0' && c <= u'9')
                digitos += c;
        }
        return digitos.rightJustified(2, u'0', true);
    };
    // The organ's digits come first, then the unit's. For example, "1" and "15" give "0115".
    return doisDigitos(orgaoTribunal) + doisDigitos(unidadeTribunal);
}

} // namespace obras

CadastroObras::CadastroObras(Conexao& conexao)
    : Cadastro(conexao,
               TabelaCadastro{QStringLiteral("RERED_OBRA"), {QStringLiteral("CODIGO_OBR")},
                              QStringLiteral("CODIGO_OBR DATA_INI_OBR TIPO_OBR DESCRICAO_OBR TIPO_EXEC_OBR "
                                             "DATA_TERMINO_OBR VALOR_OBR REGISTRO_OBR REG_ENGENHEIRO_OBR "
                                             "NOME_ENGENHEIRO_OBR CPF_ENGENHEIRO_OBR DATA_INI_ENGENHEIRO_OBR "
                                             "CNPJ_EMP_ENGENHEIRO_OBR NOME_EMP_ENGENHEIRO_OBR REG_EMP_OBR "
                                             "FONE_EMP_OBR ENDERECO_EMP_OBR CEP_EMP_OBR CIDADE_EMP_OBR UF_EMP_OBR "
                                             "ORGAO_OBR DATA_PRESTACAO_OBR")
                                  .split(u' ')},
               ConsultaLista{QStringLiteral("SELECT O.CODIGO_OBR, O.DATA_INI_OBR, CAST(SUBSTRING(O.DESCRICAO_OBR "
                                            "FROM 1 FOR 255) AS VARCHAR(255)) AS DESCRICAO_OBR, O.VALOR_OBR, "
                                            "O.NOME_ENGENHEIRO_OBR FROM RERED_OBRA O"),
                             QStringLiteral("O.DESCRICAO_OBR"), QStringLiteral("O.CODIGO_OBR"),
                             QStringLiteral("ORDER BY O.CODIGO_OBR")},
               QStringLiteral("SELECT O.* FROM RERED_OBRA O WHERE O.CODIGO_OBR = ?"))
{
}

void CadastroObras::abre()
{
    pesquisa({});
}

// Delegates to the shared budget-unit search on this connection. localizaOrgao runs it again on
// every call, so the result reflects the current rows.
fb::Resultado CadastroObras::unidades()
{
    return pesquisa::unidadesOrcamentarias(conexao());
}

// Reads row linha by column name. The name is trimmed, but the codes are not, because codigoOrgao
// keeps only their digits anyway.
OrgaoObra CadastroObras::orgaoDaLinha(const fb::Resultado& unidades, size_t linha)
{
    const fb::Linha l(unidades, linha);
    return {obras::codigoOrgao(l[u"PODERTCE"].texto(), l[u"CODTCE"].texto()), l[u"NOME"].texto().trimmed()};
}

std::optional<OrgaoObra> CadastroObras::localizaOrgao(const QString& codigo)
{
    // Few organs: compared here, so the typed text never reaches the query and both sides are
    // padded the same way.
    const QString procurado = codigo.trimmed();
    const fb::Resultado r = unidades();
    // Linear scan. The first organ whose derived code equals the trimmed text wins, so two units
    // with the same court codes return the earlier row.
    for (size_t i = 0; i < r.tamanho(); ++i) {
        const OrgaoObra o = orgaoDaLinha(r, i);
        if (o.codigo == procurado)
            return o;
    }
    return std::nullopt;
}

// A new work starts with code 0 and type O. valida accepts 0, since it matches the
// one-to-nine-digit pattern.
Registro CadastroObras::registroNovo() const
{
    return {{QStringLiteral("CODIGO_OBR"), 0}, {QStringLiteral("TIPO_OBR"), QStringLiteral("O")}};
}

std::optional<CampoRecusado> CadastroObras::valida(Registro& r) const
{
    // One to nine digits keeps the number within int, so toInt cannot overflow. Signs, inner
    // spaces, decimal points and a blank code are refused. The record then carries the integer, so
    // " 007" is stored as 7.
    static const QRegularExpression inteiro(QStringLiteral("^[0-9]{1,9}$"));
    const QString codigo = r.value(QStringLiteral("CODIGO_OBR")).texto().trimmed();
    if (!inteiro.match(codigo).hasMatch())
        return CampoRecusado{QStringLiteral("CODIGO_OBR"), obras::CodigoInvalido};
    r.insert(QStringLiteral("CODIGO_OBR"), codigo.toInt());

    // A null value skips the parse entirely and stays null.
    const fb::Valor valor = r.value(QStringLiteral("VALOR_OBR"));
    if (!valor.nulo()) {
        // typed as on screen (250.000,50) or as stored (250000.5)
        QString texto = valor.texto().trimmed();
        // A comma marks the on-screen form: dots are thousands separators and are removed, and the
        // comma becomes the decimal point, so 250.000,50 becomes 250000.50. Without a comma the
        // text reaches Decimal::analisa unchanged, so 1.5 stays one and a half.
        if (texto.contains(u','))
            texto = texto.remove(u'.').replace(u',', u'.');
        const std::optional<Decimal> d = Decimal::analisa(texto);
        if (!d)
            return CampoRecusado{QStringLiteral("VALOR_OBR"), obras::ValorInvalido};
        r.insert(QStringLiteral("VALOR_OBR"), d->arredondado(2));
    }

    static const QRegularExpression orgao(QStringLiteral("^[0-9]{4}$"));
    const fb::Valor o = r.value(QStringLiteral("ORGAO_OBR"));
    if (!o.nulo()) {
        // Checks only the shape, four digits. The code is not looked up among the units here. The
        // trimmed text is written back, so leading and trailing spaces are never stored.
        if (!orgao.match(o.texto().trimmed()).hasMatch())
            return CampoRecusado{QStringLiteral("ORGAO_OBR"), obras::OrgaoInvalido};
        r.insert(QStringLiteral("ORGAO_OBR"), o.texto().trimmed());
    }

    // The CPF is checked before the CNPJ, so when both are wrong the CPF refusal is the one
    // returned.
    if (auto recusa = cadastro::confereCpf(r, QStringLiteral("CPF_ENGENHEIRO_OBR"), QStringLiteral("CPF do Engenheiro")))
        return recusa;
    return cadastro::confereCnpj(r, QStringLiteral("CNPJ_EMP_ENGENHEIRO_OBR"), QStringLiteral("CNPJ da Empresa"));
}
