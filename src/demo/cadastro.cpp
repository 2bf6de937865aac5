// Client, host parameters, powers, organs, units and accounting entities of the demo municipality.

#include "app/documentos.h"
#include "municipio.h"

namespace demo {
namespace {

// Describes one organ and its budget units. The organ and unit codes are two-digit texts that go
// into the tables as they are. Within each organ the unit codes are unique, but they repeat across
// organs.
struct OrgaoDemo {
    const char* poder;
    const char* orgao;
    const char* nome;
    // units: code, name, entity, managing unit
    struct U {
        const char* unidade;
        const char* nome;
        // Entity number from entidadesDemo. Each of the seven entities has exactly one unit with
        // gestora set, and populaContas searches m.unidades for that unit.
        int empresa;
        // Only a managing unit gets a court code, law number and law date in TABUNIDADE; every
        // other unit leaves those columns null.
        bool gestora;
    };
    std::vector<U> unidades;
};

const std::vector<OrgaoDemo>& orgaos()
{
    // The function-local static is built on the first call and shared afterwards. Its order fixes
    // the order of the TABORGAO and TABUNIDADE rows and the sequence of law numbers.
    static const std::vector<OrgaoDemo> lista = {
        {"02", "01", "CÂMARA MUNICIPAL", {{"01", "CÂMARA MUNICIPAL", 2, true}}},
        {"01", "02", "GABINETE DO PREFEITO",
         {{"01", "GABINETE DO PREFEITO", 1, true}, {"02", "PROCURADORIA GERAL DO MUNICÍPIO", 1, false}}},
        {"01", "03", "SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS",
         {{"01", "SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS", 1, false},
          {"02", "ENCARGOS GERAIS DO MUNICÍPIO", 1, false}}},
        {"01", "04", "SECRETARIA DE EDUCAÇÃO",
         {{"01", "SECRETARIA DE EDUCAÇÃO", 1, false},
          {"02", "FUNDO MUNICIPAL DE MANUTENÇÃO DA EDUCAÇÃO BÁSICA", 4, true}}},
        {"01", "05", "SECRETARIA DE SAÚDE",
         {{"01", "FUNDO MUNICIPAL DE SAÚDE", 3, true}, {"02", "HOSPITAL MUNICIPAL SÃO VICENTE", 3, false}}},
        {"01", "06", "SECRETARIA DO TRABALHO E ASSISTÊNCIA SOCIAL",
         {{"01", "SECRETARIA DO TRABALHO E ASSISTÊNCIA SOCIAL", 1, false},
          {"02", "FMAS", 5, true}}}, // registered by its acronym, too short for the court
        {"01", "07", "SECRETARIA DE INFRAESTRUTURA E OBRAS",
         {{"01", "SECRETARIA DE INFRAESTRUTURA E OBRAS", 1, false},
          {"02", "DEPARTAMENTO DE LIMPEZA URBANA", 1, false}}},
        {"01", "08", "SECRETARIA DE AGRICULTURA E MEIO AMBIENTE",
         {{"01", "SECRETARIA DE AGRICULTURA E MEIO AMBIENTE", 1, false}}},
        {"01", "09", "INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES MUNICIPAIS",
         {{"01", "INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES MUNICIPAIS", 6, true}}},
        {"01", "10", "CONSÓRCIO PÚBLICO DE SAÚDE DA MICRORREGIÃO",
         {{"01", "CONSÓRCIO PÚBLICO DE SAÚDE DA MICRORREGIÃO", 7, true}}},
        {"01", "99", "RESERVA DE CONTINGÊNCIA", {{"99", "RESERVA DE CONTINGÊNCIA", 1, false}}},
    };
    return lista;
}

// An empty address, neighbourhood or postal code becomes null through ouNulo. When semCnpj is set,
// the CGC column is also null.
struct EntidadeDemo {
    int empresa;
    const char* nome;
    int tipo;
    int tipoTce;
    const char* adm;
    const char* poder;
    const char* endereco;
    const char* bairro;
    const char* cep;
    bool semCnpj = false;
};

// An empty text is a column the host left empty (null).
fb::Valor ouNulo(const char* texto)
{
    // Tests only the first character, so the pointer must not be null. An empty literal yields the
    // null fb::Valor.
    return texto[0] ? fb::Valor(QString::fromUtf8(texto)) : fb::Valor();
}

// The fund for social assistance carries some of the demo's deliberate problems: it was registered
// by its acronym alone, shorter than the court accepts, without CNPJ, address or postal code.
const std::vector<EntidadeDemo>& entidadesDemo()
{
    // The entity number also serves as the CNPJ branch, the phone suffix, the e-mail number and
    // CODIGO_ORG.
    static const std::vector<EntidadeDemo> lista = {
        {1, "PREFEITURA MUNICIPAL DE %1", 1, 0, "D", "01", "Rua Coronel José Bezerra, 120", "Centro", "63540-000"},
        {2, "CÂMARA MUNICIPAL DE %1", 2, 2, "D", "02", "Praça da Matriz, 45", "Centro", "63540-000"},
        {3, "FUNDO MUNICIPAL DE SAÚDE", 3, 4, "D", "01", "Avenida Dom Aureliano Matos, 310", "São José", "63540-000"},
        {4, "FUNDO MUNICIPAL DE MANUTENÇÃO DA EDUCAÇÃO BÁSICA", 3, 4, "D", "01", "Rua Padre Cícero, 88", "Centro", "63540-000"},
        {5, "FMAS", 3, 4, "D", "01", "", "", "", true},
        {6, "INSTITUTO DE PREVIDÊNCIA DOS SERVIDORES MUNICIPAIS", 4, 7, "I", "01", "Rua Barão do Rio Branco, 501", "Centro", "63540-000"},
        {7, "CONSÓRCIO PÚBLICO DE SAÚDE DA MICRORREGIÃO", 99, 90, "I", "01", "Rodovia CE-138, km 4", "Zona Rural", "63540-000"},
    };
    return lista;
}
} // namespace

// Fills m.entidades and m.unidades, so it must run before populaContas, which looks up each
// entity's managing unit in them. It draws from m.sorte once, for the CNPJ root.
void populaCadastro(Municipio& m)
{
    m.nomeMunicipio = QStringLiteral("São Bento do Jaguaribe");
    const QString cidade = m.nomeMunicipio.toUpper();
    m.cliente = QStringLiteral("PREFEITURA MUNICIPAL DE ") + cidade;
    // The root is "07" plus six seeded digits, for example 07123456. The same seed always gives
    // the same root, and every entity's CNPJ is built on it.
    const QString cnpjBase = QStringLiteral("07%1").arg(m.sorte.entre(100000, 999999));

    // A single client row. Its CNPJ uses branch 0001, the same branch the prefeitura (entity 1)
    // gets in TABEMPRESA below.
    m.insere(QStringLiteral("CADCLI"),
             {"MEXER", "CLNT1", "CID", "PRE", "CGC", "ENDERE", "TCECE_REC", "BLOQBANCO"},
             {QString::number(m.ano), m.cliente, m.nomeMunicipio, QStringLiteral("Francisco Antônio Bezerra Lima"),
              documentos::formataCnpj(documentos::completaCnpj(cnpjBase + QStringLiteral("0001"))),
              QStringLiteral("Rua Coronel José Bezerra, 120 - Centro"),
              QStringLiteral("0301"), // the court's organ 03 and unit 01 answer for revenue
              QStringLiteral("N")});

    // Two parameters of module CONTAS, both set to "S".
    for (const auto& [parametro, valor] : {std::pair{"RECEITA_DETALHE", "S"}, {"CTA_PAG_DESCO", "S"}})
        m.insere(QStringLiteral("CONFIG_TORV"), {"MODULO", "PARAMETRO", "VALOR"},
                 {QStringLiteral("CONTAS"), QString::fromLatin1(parametro), QString::fromLatin1(valor)});

    // Power codes 01 and 02 are the ones used by orgaos() and entidadesDemo().
    m.insere(QStringLiteral("TABPODER"), {"PODER", "NOME", "CODTCE"},
             {QStringLiteral("01"), QStringLiteral("PODER EXECUTIVO"), QStringLiteral("01")});
    m.insere(QStringLiteral("TABPODER"), {"PODER", "NOME", "CODTCE"},
             {QStringLiteral("02"), QStringLiteral("PODER LEGISLATIVO"), QStringLiteral("02")});

    for (const EntidadeDemo& e : entidadesDemo()) {
        QString nome = QString::fromUtf8(e.nome);
        // Only names with the placeholder take the upper-cased city, for example "CÂMARA MUNICIPAL
        // DE SÃO BENTO DO JAGUARIBE".
        if (nome.contains(QStringLiteral("%1")))
            nome = nome.arg(cidade);
        // The branch is the entity number padded to four digits, so entity 3 appends "0003" to the
        // shared root.
        const QString cnpj = documentos::completaCnpj(
            cnpjBase + QStringLiteral("%1").arg(e.empresa, 4, 10, QLatin1Char('0')));
        // The municipality's court code is fixed at 57. The phone is 1100 + 11×entity, so entity 2
        // gets (88)3521-1122 and entity 7 gets (88)3521-1177.
        m.insere(QStringLiteral("TABEMPRESA"),
                 {"EMPRESA", "NOME", "TIPO", "TIPO_TCE", "CODMUNTCE", "CGC", "ENDERECO", "BAIRRO", "CEP",
                  "FONE", "FAX", "EMAIL_EMPRESA", "ADM", "PODER", "CODIGO_ORG"},
                 {e.empresa, nome, e.tipo, e.tipoTce, 57,
                  e.semCnpj ? fb::Valor() : fb::Valor(documentos::formataCnpj(cnpj)), ouNulo(e.endereco),
                  ouNulo(e.bairro), ouNulo(e.cep),
                  QStringLiteral("(88)3521-%1").arg(1100 + e.empresa * 11), fb::Valor(),
                  QStringLiteral("contato%1@saobento.ce.gov.br").arg(e.empresa), QString::fromLatin1(e.adm),
                  QString::fromLatin1(e.poder), e.empresa});
        // Stores the final name, with the city already substituted, for the files that run later.
        m.entidades.push_back({e.empresa, nome, e.tipo});
    }

    // Advances only for managing units, in orgaos() order. This gives the Câmara law 101, the
    // Gabinete 102, the FUNDEB fund 103, the health fund 104, FMAS 105, the Instituto 106 and the
    // Consórcio 107.
    int lei = 101;
    for (const OrgaoDemo& o : orgaos()) {
        // The court code of an organ is its own code.
        m.insere(QStringLiteral("TABORGAO"), {"PODER", "ORGAO", "NOME", "CODTCE"},
                 {QString::fromLatin1(o.poder), QString::fromLatin1(o.orgao), QString::fromUtf8(o.nome),
                  QString::fromLatin1(o.orgao)});
        for (const OrgaoDemo::U& u : o.unidades) {
            Unidade un;
            un.poder = QString::fromLatin1(o.poder);
            un.orgao = QString::fromLatin1(o.orgao);
            un.unidade = QString::fromLatin1(u.unidade);
            un.nome = QString::fromUtf8(u.nome);
            // Organ plus unit, for example "05"+"02" gives "0502". Because unit codes repeat
            // across organs, this joined code is what tells units apart.
            un.codlo = un.orgao + un.unidade;
            un.empresa = u.empresa;
            un.gestora = u.gestora;
            // The managing unit carries the court number, which is the entity's code.
            m.insere(QStringLiteral("TABUNIDADE"),
                     {"PODER", "ORGAO", "UNIDADE", "NOME", "CODTCE", "CODLO", "LEI_NUMERO", "DT_LEI"},
                     {un.poder, un.orgao, un.unidade, un.nome,
                      un.gestora ? fb::Valor(QString::number(u.empresa)) : fb::Valor(), un.codlo,
                      un.gestora ? fb::Valor(QString::number(lei++)) : fb::Valor(),
                      un.gestora ? fb::Valor(QDate(1993 + u.empresa * 3, 3, 10)) : fb::Valor()});
            m.unidades.push_back(un);
        }
    }
}

} // namespace demo
