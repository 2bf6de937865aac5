// The municipal pension institute of the demo (entity 6): the law that restructured the regime and
// the decree that regulates its investment committee (both number 12), the committee with three
// members and the fiscal council with two (both reported in March), two investment funds reported
// every month on the institute's accounts, the investment policy of the year and the prefeitura's
// instalment agreement, one instalment a month.

#include "municipio.h"

namespace demo {
namespace {

// Entity code placed in ENTIDADE on the committee, its members, the council, its members, the
// allocation and the investments, and used to pick the bank accounts below; the legislation rows
// carry no entity and the instalment rows use entity 1.
constexpr int Instituto = 6;

// One person of the committee or the council; each text is UTF-8 and goes through texto, so a null
// pointer is written as an empty value rather than crashing the conversion.
struct Membro {
    const char* cpf;
    const char* nome;
    const char* email;
    const char* repres; // council members only
};

// Numbered 1 to 3 in this order as COD_MEMBRO; the first CPF here is the same string the committee
// row gives as CPF_GESTOR.
const Membro MembrosComite[] = {
    {"11144477735", "ANTÔNIO CARLOS FERREIRA", "antonio.ferreira@ipsm.ce.gov.br", nullptr},
    {"52998224725", "MARIA DO SOCORRO LIMA", "socorro.lima@ipsm.ce.gov.br", nullptr},
    {"39053344705", "FRANCISCO DAS CHAGAS SOUSA", "francisco.sousa@ipsm.ce.gov.br", nullptr},
};

// Numbered 1 and 2 as COD_MEMBROS; the council row's CPF_GESTOR is the second committee member's
// CPF, not one of these.
const Membro MembrosConselho[] = {
    {"12345678909", "RAIMUNDA NONATA ALVES", "raimunda.alves@ipsm.ce.gov.br", "3"},
    {"98765432100", "JOSÉ WILSON BEZERRA", "jose.bezerra@ipsm.ce.gov.br", "1"},
};

// A null pointer gives a default fb::Valor, the same value the receipts code writes for a
// contributor without a document.
fb::Valor texto(const char* t) { return t ? fb::Valor(QString::fromUtf8(t)) : fb::Valor(); }

} // namespace

// Headers go in before their members, which all point at COD_COMITE 1 or COD_CONSELHO 1. Needs
// m.contas to hold at least one account when none belongs to the institute.
void populaRpps(Municipio& m)
{
    const QDate marco = m.data(3, 1);
    // Law and decree share number 12 and differ only in TIPO: the committee cites type D, the
    // council type L.
    m.insere(QStringLiteral("RPPS_LEGISLACAO"), {"NUM_INSTR_LEGAL", "TIPO", "DATA_PUBL", "FUNCAO", "EMENTA"},
             {12, QStringLiteral("L"), m.data(2, 10), QStringLiteral("2"),
              QStringLiteral("REESTRUTURA O REGIME PRÓPRIO DE PREVIDÊNCIA SOCIAL DOS SERVIDORES MUNICIPAIS")});
    m.insere(QStringLiteral("RPPS_LEGISLACAO"), {"NUM_INSTR_LEGAL", "TIPO", "DATA_PUBL", "FUNCAO", "EMENTA"},
             {12, QStringLiteral("D"), m.data(3, 5), QStringLiteral("2"),
              QStringLiteral("REGULAMENTA O COMITÊ DE INVESTIMENTOS DO INSTITUTO DE PREVIDÊNCIA")});

    m.insere(QStringLiteral("RPPS_COMITE"),
             {"COD_COMITE", "ENTIDADE", "DATA_CRIACAO", "CPF_GESTOR", "TIPO_INSTR_LEGAL", "NUM_INSTR_LEGAL", "DATA_REF"},
             {1, Instituto, m.data(2, 15), QStringLiteral("11144477735"), QStringLiteral("D"), 12, marco});
    int codigo = 1;
    for (const Membro& p : MembrosComite) {
        m.insere(QStringLiteral("RPPS_COMITE_MEMBROS"),
                 {"COD_MEMBRO", "ENTIDADE", "COD_COMITE", "CPF", "NOME", "ENDERECO", "EMAIL", "TELEFONE",
                  "DATA_ADMISSAO", "TIPO_INSTR_LEGAL", "NUM_INSTR_LEGAL", "DATA_REF"},
                 {codigo++, Instituto, 1, texto(p.cpf), texto(p.nome), QStringLiteral("RUA BARÃO DO RIO BRANCO, 501"),
                  texto(p.email), QStringLiteral("8835210000"), m.data(3, 1), QStringLiteral("D"), 12, marco});
    }

    m.insere(QStringLiteral("RPPS_CONSELHO"),
             {"COD_CONSELHO", "ENTIDADE", "DATA_CRIACAO", "CPF_GESTOR", "TIPO_INSTR_LEGAL", "NUM_INSTR_LEGAL",
              "TIPO_CONSELHO", "DATA_REF"},
             {1, Instituto, m.data(2, 20), QStringLiteral("52998224725"), QStringLiteral("L"), 12, QStringLiteral("F"),
              marco});
    // Reset so council members count from 1 on their own, not from 4 after the committee.
    codigo = 1;
    for (const Membro& p : MembrosConselho) {
        m.insere(QStringLiteral("RPPS_CONSELHO_MEMBROS"),
                 {"COD_MEMBROS", "ENTIDADE", "COD_CONSELHO", "CPF", "TIPO_REPRES", "NOME", "EMAIL", "TELEFONE",
                  "DATA_ADMISSAO", "DATA_REF"},
                 {codigo++, Instituto, 1, texto(p.cpf), texto(p.repres), texto(p.nome), texto(p.email),
                  QStringLiteral("88999990000"), m.data(2, 20), marco});
    }

    // The five percentages sum to 100 (30 + 45 + 15 + 8 + 2).
    m.insere(QStringLiteral("RPPS_ALOCACAO_RECURSOS"),
             {"ENTIDADE", "DATA_APROV", "PERC_TES_NAC", "PERC_TIT_TN", "PERC_RENDA_FIXA", "PERC_ACOES",
              "PERC_OUTROS_INVESTIMENTOS", "DATA_REF"},
             {Instituto, m.data(1, 20), Decimal::deInteiro(30), Decimal::deInteiro(45), Decimal::deInteiro(15),
              Decimal::deInteiro(8), Decimal::deInteiro(2), m.data(1, 1)});

    // Two funds on the institute's first accounts (any entity's when it has none), month by month.
    std::vector<int> contas;
    for (const ContaBancaria& c : m.contas)
        if (c.empresa == Instituto)
            contas.push_back(c.conta);
    // Falls back to the last account of any entity, so each fund always has an account.
    if (contas.empty())
        contas.push_back(m.contas.back().conta);
    // The opening balance is whole units, turned into a Decimal by deInteiro; the monthly
    // movements are drawn as two-decimal values.
    struct Fundo {
        const char* cnpj;
        const char* descricao;
        const char* segmento;
        int saldo; // reais, at the start of the year
    };
    const Fundo Fundos[] = {{"11222333000181", "FI RENDA FIXA IMA-B 5", "102", 4200000},
                            {"12345678000195", "FI AÇÕES DIVIDENDOS", "203", 650000}};
    // Runs across both funds: the first fund's months get 1 to 12, the second's 13 to 24.
    int investimento = 1;
    // Fund f takes contas[f % size]: with one account both funds share it, with two or more they
    // take the first two.
    for (size_t f = 0; f < std::size(Fundos); ++f) {
        const Fundo& fundo = Fundos[f];
        Decimal saldo = Decimal::deInteiro(fundo.saldo);
        for (int mes = 1; mes <= 12; ++mes) {
            const Decimal aplicado = Decimal::deEscalado(m.sorte.entre(0, 30000000), 2);
            const Decimal resgatado = Decimal::deEscalado(m.sorte.entre(0, 10000000), 2);
            const Decimal rendimento = Decimal::deEscalado(m.sorte.entre(1000000, 4000000), 2);
            // The balance is carried month to month, so December's SALDO_ATUAL is the opening
            // balance plus twelve months of applications and income minus redemptions; the income
            // is never zero.
            saldo = saldo + aplicado - resgatado + rendimento;
            // DATA_REF is the month's last day: first day, plus one month, minus one day, e.g. 1
            // February becomes 1 March, then 28 or 29 February.
            m.insere(QStringLiteral("RPPS_INVESTIMENTO"),
                     {"COD_INVEST", "ENTIDADE", "COD_CONTA", "CNPJ_FUNDO", "DATA_REF", "DESCR_INVEST", "ALOCACAO",
                      "VALOR_APLIC", "VALOR_RESGATE", "VALOR_RENDIMENTO", "SALDO_ATUAL"},
                     {investimento++, Instituto, QString::number(contas[f % contas.size()]), texto(fundo.cnpj),
                      QDate(m.ano, mes, 1).addMonths(1).addDays(-1), texto(fundo.descricao), texto(fundo.segmento),
                      aplicado, resgatado, rendimento, saldo});
        }
    }

    // The prefeitura's agreement for the contributions it did not pay the year before.
    for (int mes = 1; mes <= 12; ++mes) {
        // Twelve identical instalments of 18750, one on the 10th of each month; law, term and
        // their dates belong to the year before, and the competence text names two years before.
        m.insere(QStringLiteral("RPPS_PARCELAMENTO"),
                 {"ID_PARCELAMENTO", "NUMERO_LEI", "ENTIDADE", "DATA_PUBL", "NUMERO_TERMO", "DATA_TERMO", "COMPET_PARC",
                  "VALOR_PARCELA", "DATA_REF"},
                 {0, QStringLiteral("1.845/%1").arg(m.ano - 1), 1, QDate(m.ano - 1, 11, 10),
                  QStringLiteral("03/%1").arg(m.ano - 1), QDate(m.ano - 1, 12, 1),
                  QStringLiteral("CONTRIBUIÇÕES PATRONAIS DE 01/%1 A 12/%1").arg(m.ano - 2), Decimal::deInteiro(18750),
                  QDate(m.ano, mes, 10)});
    }
}

} // namespace demo
