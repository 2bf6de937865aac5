// Resource sources, application links, extra-budget accounts and bank accounts.

#include "municipio.h"

namespace demo {
namespace {

// The same ledger code can belong to several entities (218810101 appears for entities 1 to 4), so
// later lookups key on the pair of entity and ledger code.
struct Extra {
    int empresa;
    const char* balco;
    const char* balcoTce; // nullptr: not yet related to the court's code (a deliberate problem)
    const char* descricao;
};

// The row order fixes the EXTRA codes 1 to 12. Every entity number listed here has a managing unit
// in populaCadastro.
const QList<Extra> Extras = {
    {1, "218810101", "218810101", "INSS - RETENÇÃO SOBRE FOLHA DE PAGAMENTO"},
    {1, "218810102", "218810102", "IMPOSTO DE RENDA RETIDO NA FONTE"},
    {1, "218810104", "218810104", "ISS RETIDO NA FONTE"},
    {1, "218810108", "218810108", "CONSIGNAÇÕES BANCÁRIAS - EMPRÉSTIMOS"},
    {1, "218810111", "218810111", "PENSÃO ALIMENTÍCIA"},
    {1, "218810199", nullptr, "SINDICATO DOS SERVIDORES MUNICIPAIS"},
    {1, "321100000", "321100000", "RESTOS A PAGAR PROCESSADOS"},
    {1, "113810800", "113810800", "DEPÓSITOS JUDICIAIS"},
    {2, "218810101", "218810101", "INSS - RETENÇÃO SOBRE FOLHA DA CÂMARA"},
    {3, "218810101", "218810101", "INSS - RETENÇÃO SOBRE FOLHA DA SAÚDE"},
    {4, "218810101", "218810101", "INSS - RETENÇÃO SOBRE FOLHA DO MAGISTÉRIO"},
    {6, "218810102", "218810102", "IMPOSTO DE RENDA RETIDO - APOSENTADOS"},
};

struct Banco {
    const char* codigo;
    const char* agencia;
};

// The first bank is the one used for every movement account. Tied accounts draw from all four
// banks.
const QList<Banco> Bancos = {{"001", "0651-2"}, {"104", "1043"}, {"237", "3366-8"}, {"004", "116"}};

struct Conta {
    const char* tipo;   // host kind of account
    const char* balco;  // accounting account
    const char* recurso;
};

// Its ledger code does not start with 3121, so abre files every movement account under free
// resources (VINGRUPO 1, VINCODIGO 0001).
const Conta Movimento = {"PR", "111111901", "MOVIMENTO - RECURSOS PRÓPRIOS"};

// The tied accounts (3121...) each entity keeps for the resources it receives.
QList<Conta> contasVinculadas(int empresa)
{
    // Every ledger code returned here starts with 3121, so abre treats these accounts as tied. The
    // câmara, and any unlisted number, gets an empty list.
    switch (empresa) {
    case 1:
        return {{"CE", "312110104", "CONVÊNIO ESTADUAL - PAVIMENTAÇÃO"},
                {"ED", "312110101", "EDUCAÇÃO - MANUTENÇÃO DO ENSINO"}};
    case 3: return {{"SA", "312110102", "SAÚDE - BLOCO DE CUSTEIO"}};
    case 4: return {{"FU", "312110106", "FUNDEB - CONTA VINCULADA"}};
    case 5: return {{"AA", "312110103", "ASSISTÊNCIA SOCIAL - PISO BÁSICO"}};
    case 6: return {{"PR", "312110107", "RPPS - CONTA DE INVESTIMENTOS"}};
    case 7: return {{"SA", "312110108", "SAÚDE - RATEIO DO CONSÓRCIO"}};
    default: return {}; // the câmara
    }
}

} // namespace

// Reads m.entidades and m.unidades as filled by populaCadastro. It advances m.proximaFichaDespesa
// and m.proximaFichaReceita and fills m.extras and m.contas. Its draws from m.sorte follow a fixed
// order, so reordering any step changes every later random value.
void populaContas(Municipio& m)
{
    m.insere(QStringLiteral("FONGRUPOTIPO"), {"FONTIPO", "NOME"},
             {QStringLiteral("1"), QStringLiteral("RECURSOS DO EXERCÍCIO CORRENTE")});
    m.insere(QStringLiteral("FONGRUPOTIPO"), {"FONTIPO", "NOME"},
             {QStringLiteral("2"), QStringLiteral("RECURSOS DE EXERCÍCIOS ANTERIORES")});
    // Each source group's court code equals its own code.
    m.insere(QStringLiteral("FONGRUPO"), {"FONGRUPO", "NOME", "FONTIPO", "FONGRUPOTCE"},
             {QStringLiteral("1"), QStringLiteral("RECURSOS DO EXERCÍCIO CORRENTE"), QStringLiteral("1"), QStringLiteral("1")});
    m.insere(QStringLiteral("FONGRUPO"), {"FONGRUPO", "NOME", "FONTIPO", "FONGRUPOTCE"},
             {QStringLiteral("2"), QStringLiteral("RECURSOS DE EXERCÍCIOS ANTERIORES"), QStringLiteral("2"), QStringLiteral("2")});
    const QList<std::pair<const char*, const char*>> fontes = {
        {"00", "RECURSOS ORDINÁRIOS"},
        {"01", "RECEITAS DE IMPOSTOS E TRANSFERÊNCIAS - EDUCAÇÃO"},
        {"02", "RECEITAS DE IMPOSTOS E TRANSFERÊNCIAS - SAÚDE"},
        {"03", "CONTRIBUIÇÕES PARA O REGIME PRÓPRIO DE PREVIDÊNCIA"},
        {"14", "TRANSFERÊNCIAS DO SISTEMA ÚNICO DE SAÚDE"},
        {"18", "FUNDEB - PROFISSIONAIS DO MAGISTÉRIO"},
        {"19", "FUNDEB - OUTRAS DESPESAS"},
        {"29", "TRANSFERÊNCIAS DO FUNDO NACIONAL DE ASSISTÊNCIA SOCIAL"},
    };
    // Each source code doubles as its court code.
    for (const auto& [codigo, nome] : fontes)
        m.insere(QStringLiteral("FONCODIGO"), {"FONCODIGO", "NOME", "FONCODIGOTCE"},
                 {QString::fromLatin1(codigo), QString::fromUtf8(nome), QString::fromLatin1(codigo)});

    m.insere(QStringLiteral("VINGRUPO"), {"VINGRUPO", "NOME"}, {QStringLiteral("1"), QStringLiteral("RECURSOS LIVRES")});
    m.insere(QStringLiteral("VINGRUPO"), {"VINGRUPO", "NOME"}, {QStringLiteral("2"), QStringLiteral("RECURSOS VINCULADOS")});
    // Bank accounts below use only 0001 (group 1) and 1001 (group 2). Code 1002 is registered but
    // not assigned to any account here.
    m.insere(QStringLiteral("VINCODIGO"), {"VINGRUPO", "VINCODIGO", "NOME"},
             {QStringLiteral("1"), QStringLiteral("0001"), QStringLiteral("ORDINÁRIOS")});
    m.insere(QStringLiteral("VINCODIGO"), {"VINGRUPO", "VINCODIGO", "NOME"},
             {QStringLiteral("2"), QStringLiteral("1001"), QStringLiteral("EDUCAÇÃO")});
    m.insere(QStringLiteral("VINCODIGO"), {"VINGRUPO", "VINCODIGO", "NOME"},
             {QStringLiteral("2"), QStringLiteral("1002"), QStringLiteral("SAÚDE")});

    // Extra-budget accounts: each has a receipt side (RECDIS, filed under a heading of its own) and a
    // payment side (DESDIS).
    const QString rubricaExtra = QStringLiteral("0.0.0.0.00.00");
    // Every receipt side of the extra-budget accounts is filed under this single heading.
    m.insere(QStringLiteral("RECTAB"), {"CODRE", "NOMRE"}, {rubricaExtra, QStringLiteral("RECEITA EXTRAORÇAMENTÁRIA")});
    int codigoExtra = 1;
    for (const Extra& x : Extras) {
        ContaExtra c;
        c.extra = codigoExtra++;
        c.empresa = x.empresa;
        c.balco = QString::fromLatin1(x.balco);
        // A missing court code becomes an empty text in ContaExtra and a null column in all three
        // rows.
        c.balcoTce = x.balcoTce ? QString::fromLatin1(x.balcoTce) : QString();
        c.descricao = QString::fromUtf8(x.descricao);
        const fb::Valor tce = x.balcoTce ? fb::Valor(c.balcoTce) : fb::Valor();
        m.insere(QStringLiteral("EXTRA"), {"EXTRA", "EMPRESA", "BALCO", "BALCO_TCE", "DESCRICAO", "SALDO_INICIAL"},
                 {c.extra, c.empresa, c.balco, tce, c.descricao,
                  Decimal::deEscalado(m.sorte.entre(0, 8000000), 2)});
        // The last match wins. populaCadastro marks exactly one managing unit per entity, so this
        // finds that unit.
        const Unidade* gestora = nullptr;
        for (const Unidade& u : m.unidades) {
            if (u.empresa == x.empresa && u.gestora)
                gestora = &u;
        }
        // Takes the next number from the counter shared with the rest of the demo. That keeps
        // these fichas distinct from any already issued.
        c.fichaDespesa = m.proximaFichaDespesa++;
        // The payment side sits at the entity's managing unit with EXTRA 'S', source group 1,
        // source 00 and a zero allocation. Later queries select extra-budget fichas by EXTRA =
        // 'S'.
        m.insere(QStringLiteral("DESDIS"),
                 {"FICHA", "EMPRESA", "EXTRA", "FICHA_EXTRA", "PODER", "ORGAO", "UNIDADE", "CODLO", "BALCO",
                  "BALCO_TCE", "FONGRUPO", "FONCODIGO", "DOTAC"},
                 {c.fichaDespesa, c.empresa, QStringLiteral("S"), c.extra, gestora->poder, gestora->orgao,
                  gestora->unidade, gestora->codlo, c.balco, tce, QStringLiteral("1"), QStringLiteral("00"),
                  Decimal()});
        c.fichaReceita = m.proximaFichaReceita++;
        // The receipt side carries organ, unit and joined code, but no power column.
        m.insere(QStringLiteral("RECDIS"),
                 {"FICHA", "EMPRESA", "CODRE", "EXTRA", "FICHA_EXTRA", "ORGAOREC", "UNIDADEREC", "CODLOREC", "BALCO",
                  "BALCO_TCE", "FONGRUPO", "FONCODIGO", "TOTOR"},
                 {c.fichaReceita, c.empresa, rubricaExtra, QStringLiteral("S"), c.extra, gestora->orgao, gestora->unidade,
                  gestora->codlo, c.balco, tce, QStringLiteral("1"), QStringLiteral("00"), Decimal()});
        // Both fichas are kept. The deductions map the pair of entity and ledger code to
        // fichaReceita.
        m.extras.push_back(c);
    }

    // Bank accounts: the cash box (bank 000, never reported) and, per entity, a movement account
    // and the tied accounts its sources need; a few opened during the year.
    int conta = 1;
    // Numbers accounts consecutively through the captured counter. Each call draws two numbers for
    // the account text, for example "52341-7". A ledger code starting with 3121 marks the account
    // as tied (group 2, code 1001); any other code gives group 1, code 0001.
    auto abre = [&](int empresa, const Unidade& u, const Banco& b, const Conta& k, QDate abertura, Decimal saldo) {
        ContaBancaria c;
        c.conta = conta++;
        c.empresa = empresa;
        c.banco = QString::fromLatin1(b.codigo);
        c.agencia = QString::fromLatin1(b.agencia);
        c.contac = QStringLiteral("%1-%2").arg(m.sorte.entre(10000, 99999)).arg(m.sorte.entre(0, 9));
        c.balco = QString::fromLatin1(k.balco);
        const bool vinculada = c.balco.startsWith(QStringLiteral("3121"));
        m.insere(QStringLiteral("DESCON"),
                 {"CONTA", "EMPRESA", "ORGAOCC", "UNIDADECC", "BANCO", "AGENCIA", "CONTAC", "DTLAN",
                  "SALDOINICIAL", "TIPO", "BALCO", "RECUR", "VINGRUPO", "VINCODIGO"},
                 {c.conta, empresa, u.orgao, u.unidade, c.banco, c.agencia, c.contac, abertura, saldo,
                  QString::fromLatin1(k.tipo), c.balco, QString::fromUtf8(k.recurso),
                  vinculada ? QStringLiteral("2") : QStringLiteral("1"),
                  vinculada ? QStringLiteral("1001") : QStringLiteral("0001")});
        m.contas.push_back(c);
    };
    // Entities are visited in populaCadastro order, so the prefeitura's accounts are numbered
    // first.
    for (const Entidade& e : m.entidades) {
        const Unidade* gestora = nullptr;
        for (const Unidade& u : m.unidades) {
            if (u.empresa == e.empresa && u.gestora)
                gestora = &u;
        }
        // An entity without a managing unit gets no bank account.
        if (!gestora)
            continue;
        const QDate inicio(m.ano, 1, 1);
        // Only the prefeitura gets the cash box, at bank 000 with agency 0000. Its balance runs
        // from 100.00 to 5 000.00.
        if (e.empresa == 1)
            abre(1, *gestora, {"000", "0000"}, {"PR", "111110100", "CAIXA"}, inicio,
                 Decimal::deEscalado(m.sorte.entre(10000, 500000), 2));
        // Opens the movement account at the first bank, with 50 000.00 to 900 000.00.
        abre(e.empresa, *gestora, Bancos[0], Movimento, inicio,
             Decimal::deEscalado(m.sorte.entre(5000000, 90000000), 2));
        const QList<Conta> vinculadas = contasVinculadas(e.empresa);
        // Cycles through the tied accounts m.escala times. For example, the prefeitura's two
        // accounts with escala 3 open six accounts, alternating CE and ED. An empty list never
        // enters the loop, so the modulo never divides by zero.
        for (int i = 0; i < vinculadas.size() * m.escala; ++i) {
            const Conta& k = vinculadas[i % vinculadas.size()];
            // About 30% of tied accounts get an opening date drawn within the year; the rest open
            // on 1 January.
            const bool noAno = m.sorte.chance(30);
            abre(e.empresa, *gestora, m.sorte.escolhe(Bancos), k, noAno ? m.dataNoAno() : inicio,
                 Decimal::deEscalado(m.sorte.entre(100000, 30000000), 2));
        }
    }

    // An agreement account opened in March and not yet tied to its organ and budget unit: a
    // deliberate problem for CB.BAS in January and March.
    const ContaBancaria convenio{conta++,
                                 1,
                                 QStringLiteral("001"),
                                 QStringLiteral("0651-2"),
                                 QStringLiteral("41873-5"),
                                 QStringLiteral("312110105")};
    // Written directly rather than through abre, so its group 2 and code 1001 are set by hand,
    // matching its 3121 ledger code. It takes the number after every other account and opens on 16
    // March with 150 000.
    m.insere(QStringLiteral("DESCON"),
             {"CONTA", "EMPRESA", "BANCO", "AGENCIA", "CONTAC", "DTLAN", "SALDOINICIAL", "TIPO", "BALCO", "RECUR",
              "VINGRUPO", "VINCODIGO"},
             {convenio.conta, convenio.empresa, convenio.banco, convenio.agencia, convenio.contac, m.data(3, 16),
              Decimal::deInteiro(150000), QStringLiteral("CE"), convenio.balco,
              QStringLiteral("CONVÊNIO ESTADUAL - CONSTRUÇÃO DE CISTERNAS"), QStringLiteral("2"),
              QStringLiteral("1001")});
    // Recorded so that later steps see it among the municipality's accounts.
    m.contas.push_back(convenio);
}

} // namespace demo
