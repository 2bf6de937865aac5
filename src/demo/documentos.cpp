// The documents of the year's commitments: the creditors, procurement processes, contracts and works
// they refer to, the history, kind and allocation balance of each commitment, the invoices received
// on the liquidations of purchases and services with their items, the split of some payments, and
// the categories of payroll and travel allowances. Deliberate problems: a creditor without CNPJ or
// CPF and one without address, a commitment without history, an NF-e whose key lacks a digit and an
// invoice of an unknown kind.

#include "app/documentos.h"
#include "municipio.h"

#include <map>

namespace demo {
namespace {

// Creditor names are built from these lists in credores(): when sorte.chance(25) holds the
// creditor is a person named from Pessoas with a CPF, otherwise a company name from Empresas
// joined by a space to one of Sufixos, with a CNPJ and a state registration.
const QStringList Empresas = {"Comercial Sertão", "Distribuidora Cariri", "Construtora Jaguaribe", "Papelaria Central",
                              "Auto Peças Iguatu", "Farmácia Popular do Centro", "Gráfica Cearense",
                              "Informática Vale do Salgado", "Posto Boa Viagem", "Serviços Médicos Integrados"};
const QStringList Sufixos = {"Ltda", "ME", "EIRELI", "S/A"};
const QStringList Pessoas = {"Maria Aparecida Lima", "José Cícero Bezerra", "Antônia Rodrigues Alves",
                             "Francisco das Chagas Sousa", "Raimundo Nonato Pereira", "Luzia Ferreira Holanda"};
const QStringList Ruas = {"Rua Floriano Peixoto", "Avenida Agenor Araújo", "Rua Dom Quintino", "Rua Cel. Mendonça",
                          "Travessa São José", "Rua Treze de Maio"};
const QStringList Cidades = {"Iguatu", "Juazeiro do Norte", "Fortaleza", "Crato", "Orós"};

// Goods that notas() puts on NF-e items: descricao becomes DESCR, unidade UND, ncm CADPRO, and
// centavos becomes the unit price through Decimal::deEscalado(centavos, 2), the same scaling that
// turns 5 into the 0.05 ISS rate.
struct Produto {
    const char* descricao;
    const char* unidade;
    const char* ncm;
    int64_t centavos; // usual unit price
};
const QList<Produto> Materiais = {
    {"Papel A4 75g resma com 500 folhas", "RM", "48025610", 2890},
    {"Cartucho de toner para impressora laser", "UN", "84439933", 31500},
    {"Óleo diesel S10", "L", "27101921", 619},
    {"Gasolina comum", "L", "27101259", 589},
    {"Água mineral garrafão 20 litros", "UN", "22011000", 1200},
    {"Material de limpeza - detergente 5 litros", "GL", "34022000", 2450},
    {"Medicamento - dipirona 500mg caixa", "CX", "30049099", 890},
    {"Merenda escolar - arroz tipo 1 pacote 1kg", "PCT", "10063021", 639},
};

// History of a commitment by its element of expense.
QString historico(const QString& catec, int ano)
{
    static const std::map<QString, QString> Textos = {
        {"3.1.90.04", "CONTRATAÇÃO POR TEMPO DETERMINADO - FOLHA DE PAGAMENTO DO EXERCÍCIO DE %1"},
        {"3.1.90.11", "FOLHA DE PAGAMENTO DOS SERVIDORES EFETIVOS E COMISSIONADOS - EXERCÍCIO DE %1"},
        {"3.1.90.13", "OBRIGAÇÕES PATRONAIS SOBRE A FOLHA DE PAGAMENTO DO EXERCÍCIO DE %1"},
        {"3.1.90.01", "FOLHA DE PAGAMENTO DOS APOSENTADOS DO RPPS - EXERCÍCIO DE %1"},
        {"3.1.90.03", "FOLHA DE PAGAMENTO DOS PENSIONISTAS DO RPPS - EXERCÍCIO DE %1"},
        {"3.3.90.14", "DIÁRIAS A SERVIDOR EM VIAGEM A SERVIÇO DO MUNICÍPIO"},
        {"3.3.90.30", "AQUISIÇÃO DE MATERIAL DE CONSUMO PARA MANUTENÇÃO DAS ATIVIDADES DA SECRETARIA"},
        {"3.3.90.32", "AQUISIÇÃO DE MATERIAL PARA DISTRIBUIÇÃO GRATUITA ÀS FAMÍLIAS CARENTES"},
        {"3.3.90.36", "PRESTAÇÃO DE SERVIÇOS DE PESSOA FÍSICA CONFORME CONTRATO"},
        {"3.3.90.39", "CONTRATAÇÃO DE SERVIÇOS DE PESSOA JURÍDICA PARA MANUTENÇÃO DE VEÍCULOS E PRÉDIOS"},
        {"3.3.90.40", "SERVIÇOS DE TECNOLOGIA DA INFORMAÇÃO - LICENÇA E SUPORTE DE SISTEMAS"},
        {"4.4.90.51", "EXECUÇÃO DE OBRA DE PAVIMENTAÇÃO EM PARALELEPÍPEDO"},
        {"4.4.90.52", "AQUISIÇÃO DE EQUIPAMENTOS E MATERIAL PERMANENTE"},
    };
    // Only the first nine characters pick the text, so "3.1.90.11.01" gets the payroll text with
    // the year. A code not listed here falls back to the generic commitment text.
    const auto it = Textos.find(catec.left(9));
    return it == Textos.end() ? QStringLiteral("EMPENHO DA DESPESA CONFORME NOTA DE EMPENHO")
                              : it->second.contains(u"%1") ? it->second.arg(ano) : it->second;
}

// Kind of invoice a commitment's liquidations receive. Nenhuma means no invoice, and such
// commitments are also passed over when credores() looks for creditors to damage.
enum class Nota { Nenhuma, Mercadoria, Servico };

// Matched by prefix, so any subelement counts. Consumption, distribution and permanent material go
// on NF-e; individual and company services, IT services and works go on a service invoice.
Nota tipoDeNota(const QString& catec)
{
    for (const char* c : {"3.3.90.30", "3.3.90.32", "4.4.90.52"})
        if (catec.startsWith(QLatin1String(c)))
            return Nota::Mercadoria;
    for (const char* c : {"3.3.90.36", "3.3.90.39", "3.3.90.40", "4.4.90.51"})
        if (catec.startsWith(QLatin1String(c)))
            return Nota::Servico;
    return Nota::Nenhuma;
}

// One DESPES row, loaded in credores() in PKEMP order and read again by empenhos() and notas(). A
// reversal has anulado set to the key of the commitment it reverses.
struct Empenho {
    int pkemp, ficha;
    QDate data;
    Decimal valor;
    int codif;
    QString catec;
    int anulado; // PKEMPA, 0 for a commitment
};

// Fills the document tables from the commitments already in the host's tables. credores() must run
// before empenhos() and notas(), because only it fills empenhos_ and dotacoes_.
class Documentos {
public:
    explicit Documentos(Municipio& m) : m_(m) {}
    void credores();
    void categoriasDaFolha();
    void empenhos();
    void notas();
    void rateios();

private:
    QString cnpj() { return documentos::formataCnpj(documentos::completaCnpj(QString::number(m_.sorte.entre(10000000, 99999999)) + QStringLiteral("0001"))); }
    QString cpf() { return documentos::formataCpf(documentos::completaCpf(QString::number(m_.sorte.entre(100000000, 999999999)))); }
    // numero is the caller's per-commitment counter and is incremented before use. Item numbers
    // therefore start at 1 for each PKEMP and continue across all of that commitment's
    // liquidations.
    void item(int pkemp, int& numero, std::optional<int> numsub, const QString& descricao, const QString& und,
              const QString& ncm, int64_t quantidade, const Decimal& unitario);

    Municipio& m_;
    std::vector<Empenho> empenhos_;
    // Pointers into m_.dotacoes, keyed by ficha, so that list must not change while this object is
    // in use. A commitment whose ficha is absent here is treated as extra-budget.
    std::map<int, const Dotacao*> dotacoes_;
    // CODIF of the creditor that loses its CNPJ/CPF and of the one that loses its address. Zero
    // means none was chosen, and it matches no creditor because codes start at 1.
    int semDocumento_ = 0, semEndereco_ = 0;
};

void Documentos::credores()
{
    // the creditors of the first purchases of March and May carry the deliberate problems
    const fb::Resultado r = m_.t.consulta(QStringLiteral(
        "SELECT A.PKEMP, A.FICHA, A.DATAE, A.VADEM, A.CODIF, A.CATEC, COALESCE(A.PKEMPA, 0) AS PKEMPA FROM DESPES A "
        "ORDER BY A.PKEMP"));
    for (size_t i = 0; i < r.tamanho(); ++i) {
        const fb::Linha l(r, i);
        empenhos_.push_back({int(l[u"PKEMP"].inteiro()), int(l[u"FICHA"].inteiro()), l[u"DATAE"].data(),
                             l[u"VADEM"].decimal(), int(l[u"CODIF"].inteiro()), l[u"CATEC"].texto(),
                             int(l[u"PKEMPA"].inteiro())});
    }
    for (const Dotacao& d : m_.dotacoes)
        dotacoes_[d.ficha] = &d;
    // Only budget commitments that are not reversals and carry an invoice kind qualify. In PKEMP
    // order, the first one dated in March names the creditor without a document. The first one in
    // May whose creditor differs from the one already chosen names the creditor without an
    // address.
    for (const Empenho& e : empenhos_) {
        if (!dotacoes_.count(e.ficha) || e.anulado || tipoDeNota(e.catec) == Nota::Nenhuma)
            continue;
        if (!semDocumento_ && e.data.month() == 3)
            semDocumento_ = e.codif;
        else if (!semEndereco_ && e.data.month() == 5 && e.codif != semDocumento_)
            semEndereco_ = e.codif;
    }

    const QStringList colunas = {"CODIF", "NOME", "TIPO_EMPRESA", "INSMF", "INEST", "ENDER", "TELEF", "CEP", "CEPCI", "UF"};
    // Creditor codes run from 1 to 250. Every draw is made for every creditor, even one whose
    // document or address is then left null.
    for (int codif = 1; codif <= 250; ++codif) {
        const bool pessoa = m_.sorte.chance(25);
        const QString nome = pessoa ? m_.sorte.escolhe(Pessoas)
                                    : m_.sorte.escolhe(Empresas) + u' ' + m_.sorte.escolhe(Sufixos);
        // An individual's CPF also goes to INSMF. INEST stays null for individuals because
        // inscricao is empty for them.
        const QString documento = pessoa ? cpf() : cnpj();
        const QString cidade = m_.sorte.escolhe(Cidades);
        const QString endereco = QStringLiteral("%1, %2, Centro").arg(m_.sorte.escolhe(Ruas)).arg(m_.sorte.entre(10, 2500));
        const QString telefone = QStringLiteral("(88) 35%1-%2").arg(m_.sorte.entre(10, 99)).arg(m_.sorte.entre(1000, 9999));
        const QString inscricao = pessoa ? QString() : QStringLiteral("06.%1-%2").arg(m_.sorte.entre(100000, 999999)).arg(m_.sorte.entre(0, 9));
        // The creditor without an address loses ENDER, CEPCI and UF but keeps its telephone and
        // CEP. TIPO_EMPRESA is null for every creditor.
        const bool semEndereco = codif == semEndereco_;
        m_.insere(QStringLiteral("DESFOR"), colunas,
                  {codif, nome, fb::Valor(), codif == semDocumento_ ? fb::Valor() : fb::Valor(documento),
                   inscricao.isEmpty() ? fb::Valor() : fb::Valor(inscricao),
                   semEndereco ? fb::Valor() : fb::Valor(endereco), telefone, QStringLiteral("63500-000"),
                   semEndereco ? fb::Valor() : fb::Valor(cidade), semEndereco ? fb::Valor() : fb::Valor(QStringLiteral("CE"))});
    }
}

void Documentos::categoriasDaFolha()
{
    const struct {
        const char *catec, *tipo, *tipoFolha;
    } Categorias[] = {{"3.1.90.04.__", "F", "AN"}, {"3.1.90.11.__", "F", "AN"}, {"3.1.90.01.__", "F", "IN"},
                      {"3.1.90.03.__", "F", "PN"}, {"3.3.90.14.__", "D", "AN"}};
    for (const auto& c : Categorias)
        m_.insere(QStringLiteral("RERED_FOLHA"), {"CATEC", "TIPO", "TIPO_FOLHA"},
                  {QString::fromLatin1(c.catec), QString::fromLatin1(c.tipo), QString::fromLatin1(c.tipoFolha)});
}

// History, kind, procurement and the allocation's balance after each commitment (the allocation
// with its changes up to that day, less what was committed on it).
void Documentos::empenhos()
{
    // Allocation changes per ficha, in DESALD's CODIGO order. The running balance below applies
    // them in this order as the commitment dates pass, so that order must also be the order of
    // their dates.
    std::map<int, std::vector<std::pair<QDate, Decimal>>> alteracoes;
    const fb::Resultado a = m_.t.consulta(QStringLiteral("SELECT FICHA, DTLAN, VALOR FROM DESALD ORDER BY CODIGO"));
    for (size_t i = 0; i < a.tamanho(); ++i)
        alteracoes[int(a.valor(i, 0).inteiro())].push_back({a.valor(i, 1).data(), a.valor(i, 2).decimal()});

    // a few procurement processes with their contracts, and the works
    QStringList processos;
    // Six processes, each with a contract of the same number. Opening is a draw of 5 to 40 days
    // times p/2 into the year. For p = 3 and a draw of 20 that is 30 days, day 31, so the number
    // ends in ".03.31". The contract is signed 20 days after opening.
    for (int p = 1; p <= 6; ++p) {
        const QDate abertura = QDate(m_.ano, 1, 1).addDays(int(m_.sorte.entre(5, 40)) * p / 2);
        processos << QStringLiteral("%1.%2.%3").arg(m_.ano).arg(p, 2, 10, QLatin1Char('0')).arg(abertura.day(), 2, 10, QLatin1Char('0'));
        m_.insere(QStringLiteral("CADLIC"), {"NUMLIC", "DATAE", "OBJETO"},
                  {processos.back(), abertura, QStringLiteral("REGISTRO DE PREÇOS PARA AQUISIÇÕES E SERVIÇOS")});
        m_.insere(QStringLiteral("CONTRATOS"), {"CODIGO", "DTASSI", "OBJETO"},
                  {QStringLiteral("%1/%2").arg(p, 3, 10, QLatin1Char('0')).arg(m_.ano), abertura.addDays(20),
                   QStringLiteral("CONTRATO DECORRENTE DO PROCESSO")});
    }
    m_.insere(QStringLiteral("CADOBRA"), {"SEQUENCIAL", "DESCRICAO", "DATAINI"},
              {1, QStringLiteral("PAVIMENTAÇÃO DE RUAS DO BAIRRO CENTRO"), QDate(m_.ano, 2, 1)});

    // saldo is the running balance per ficha and starts at the allocation's dotac.
    // proximaAlteracao is the index of the first change not yet applied to that ficha.
    std::map<int, Decimal> saldo;
    std::map<int, size_t> proximaAlteracao;
    std::map<int, QString> tipoDoEmpenho;
    bool semHistorico = false;
    for (const Empenho& e : empenhos_) {
        const auto d = dotacoes_.find(e.ficha);
        if (d == dotacoes_.end())
            continue; // extra-budget: no allocation balance
        if (!saldo.count(e.ficha))
            saldo[e.ficha] = d->second->dotac;
        const auto& mudancas = alteracoes[e.ficha];
        // i is a reference into proximaAlteracao, so the position survives to the next commitment
        // on the same ficha. Example: dotac 10000.00 and a change of +2000.00 dated on or before a
        // commitment of 3000.00 give SATUA 9000.00.
        for (size_t& i = proximaAlteracao[e.ficha]; i < mudancas.size() && mudancas[i].first <= e.data; ++i)
            saldo[e.ficha] += mudancas[i].second;
        saldo[e.ficha] -= e.valor;

        const bool pessoal = e.catec.startsWith(QStringLiteral("3.1"));
        const Nota nota = tipoDeNota(e.catec);
        QString tpem = pessoal ? QStringLiteral("ES") : e.catec.startsWith(QStringLiteral("3.3.90.39")) && m_.sorte.chance(40) ? QStringLiteral("GL") : QStringLiteral("OR");
        if (e.anulado)
            tpem = tipoDoEmpenho[e.anulado];
        tipoDoEmpenho[e.pkemp] = tpem;
        // Only the first commitment that is neither a reversal nor personnel and is dated in April
        // loses its history.
        const bool sem = !semHistorico && !e.anulado && !pessoal && e.data.month() == 4;
        semHistorico = semHistorico || sem;
        const int processo = int(m_.sorte.entre(1, processos.size()));
        const bool licitado = nota != Nota::Nenhuma && !e.catec.startsWith(QStringLiteral("3.3.90.36"));
        const QString licit = licitado ? QStringLiteral("PREGÃO ELETRÔNICO")
                              : e.catec.startsWith(QStringLiteral("3.3.90.36")) ? QStringLiteral("DISPENSA")
                                                                                 : QString();
        fb::Valor numlic, contrato;
        if (licitado) {
            numlic = processos[processo - 1];
            contrato = QStringLiteral("%1/%2").arg(processo, 3, 10, QLatin1Char('0')).arg(m_.ano);
        }
        // A reversal's history gets the "ANULAÇÃO PARCIAL: " prefix, and SATUA is the balance
        // after this commitment.
        m_.t.executa(QStringLiteral("UPDATE DESPES SET SATUA = ?, TPEM = ?, PRODU = ?, LICIT = ?, NUMLIC = ?, CONTRATO = ?, "
                                    "CODOBRA = ? WHERE PKEMP = ?"),
                     {saldo[e.ficha], tpem,
                      sem ? fb::Valor() : fb::Valor(e.anulado ? QStringLiteral("ANULAÇÃO PARCIAL: ") + historico(e.catec, m_.ano) : historico(e.catec, m_.ano)),
                      licit.isEmpty() ? fb::Valor() : fb::Valor(licit), numlic, contrato,
                      e.catec.startsWith(QStringLiteral("4.4.90.51")) ? fb::Valor(1) : fb::Valor(), e.pkemp});
    }
}

// VLTOTAL is unit price times quantity, so 12 reams at 28.90 give 346.80. An empty ncm, as for
// services, leaves CADPRO null.
void Documentos::item(int pkemp, int& numero, std::optional<int> numsub, const QString& descricao, const QString& und,
                      const QString& ncm, int64_t quantidade, const Decimal& unitario)
{
    m_.insere(QStringLiteral("DESITEM"), {"PKEMP", "ITEM", "NUMSUB", "DESCR", "UND", "QTD", "CADPRO", "VLUNIT", "VLTOTAL"},
              {pkemp, ++numero, numsub ? fb::Valor(*numsub) : fb::Valor(), descricao, und, Decimal::deInteiro(quantidade),
               ncm.isEmpty() ? fb::Valor() : fb::Valor(ncm), unitario, unitario * Decimal::deInteiro(quantidade)});
}

// One invoice per liquidation of a purchase or service that was not reversed: goods on an NF-e with
// their items, services on a service invoice with one item.
void Documentos::notas()
{
    // Liquidations with a positive value that no other liquidation of the same commitment reverses
    // through NUMSUBA, in key order.
    const fb::Resultado l = m_.t.consulta(QStringLiteral(
        "SELECT L.PKEMP, L.NUMSUB, L.DATAE, L.VADEM FROM DESLIQ L WHERE L.VADEM > 0 AND NOT EXISTS (SELECT 1 FROM DESLIQ "
        "E WHERE E.PKEMP = L.PKEMP AND E.NUMSUBA = L.NUMSUB) ORDER BY L.PKEMP, L.NUMSUB"));
    std::map<int, const Empenho*> porPkemp;
    for (const Empenho& e : empenhos_)
        porPkemp[e.pkemp] = &e;
    // itens keeps the item counter per commitment. codigo numbers NOTA rows from 1 across goods
    // and service invoices alike.
    std::map<int, int> itens;
    int codigo = 0;
    bool chaveCurta = false, tipoErrado = false;
    for (size_t i = 0; i < l.tamanho(); ++i) {
        const int pkemp = int(l.valor(i, 0).inteiro());
        const auto e = porPkemp.find(pkemp);
        // Skips liquidations of commitments not loaded and extra-budget ones, as credores() does.
        if (e == porPkemp.end() || !dotacoes_.count(e->second->ficha))
            continue;
        const Nota tipo = tipoDeNota(e->second->catec);
        if (tipo == Nota::Nenhuma)
            continue;
        const int numsub = int(l.valor(i, 1).inteiro());
        const QDate data = l.valor(i, 2).data();
        const Decimal valor = l.valor(i, 3).decimal();
        // A draw such as 4521 becomes "000004521". The same number is used as NOTA and inside the
        // key.
        const QString numero = QString::number(m_.sorte.entre(1000, 99999)).rightJustified(9, u'0');
        if (tipo == Nota::Mercadoria) {
            // state, year and month, issuer, model 55, series 1, number, emission, code, check digit
            const QString chave = QStringLiteral("23") + data.toString(QStringLiteral("yyMM"))
                                  + QString::number(e->second->codif).rightJustified(14, u'0') + QStringLiteral("55001")
                                  + numero + u'1' + QString::number(m_.sorte.entre(10000000, 99999999)) + u'0';
            // The key's parts are 2, 4, 14, 5, 9, 1, 8 and 1 characters long, 44 in all. The first
            // goods invoice dated in March keeps only the first 43. The issuer part is the
            // creditor code padded to 14 digits.
            const bool curta = !chaveCurta && data.month() == 3;
            chaveCurta = chaveCurta || curta;
            m_.insere(QStringLiteral("NOTA"),
                      {"CODIGO", "PKEMP", "NUMSUB", "DTLAN", "NOTA", "MODELO_NF", "CHAVE_NOTA", "NFE_AUTORIZACAO", "VALOR",
                       "VLR_BRUTO", "VLR_DESCONTO", "ISS_DESTACADO"},
                      {++codigo, pkemp, numsub, data, numero, QStringLiteral("NF-e (ICMS)"), curta ? chave.left(43) : chave,
                       QString::number(m_.sorte.entre(100000000, 999999999)).rightJustified(15, u'0'), valor, valor,
                       Decimal(), Decimal()});
            // a few goods at their usual price; what is left of the value is the last item
            Decimal restante = valor;
            // At most two items at the usual price. The loop stops as soon as an item would reach
            // or pass what is left, so restante stays above zero. Example: an invoice of 500.00
            // with 10 reams at 28.90 leaves 211.00; a toner at 315.00 would pass it, so the lot is
            // 211.00.
            for (int n = int(m_.sorte.entre(0, 2)); n > 0; --n) {
                const Produto& p = m_.sorte.escolhe(Materiais);
                const Decimal unitario = Decimal::deEscalado(p.centavos, 2);
                const int64_t quantidade = m_.sorte.entre(1, 40);
                if (unitario * Decimal::deInteiro(quantidade) >= restante)
                    break;
                item(pkemp, itens[pkemp], numsub, QString::fromUtf8(p.descricao), QString::fromLatin1(p.unidade),
                     QString::fromLatin1(p.ncm), quantidade, unitario);
                restante -= unitario * Decimal::deInteiro(quantidade);
            }
            // The lot, quantity 1 at the remaining value, makes the items add up exactly to the
            // invoice value.
            const Produto& p = m_.sorte.escolhe(Materiais);
            item(pkemp, itens[pkemp], numsub, QStringLiteral("Lote: ") + QString::fromUtf8(p.descricao), QStringLiteral("LOTE"),
                 QString::fromLatin1(p.ncm), 1, restante);
        } else {
            // Only the first service invoice dated in May gets CONTROLE "Z" instead of "S".
            const bool errado = !tipoErrado && data.month() == 5;
            tipoErrado = tipoErrado || errado;
            // ISS at 5% rounded to cents: 1234.57 gives 61.7285, which is stored as 61.73.
            const Decimal iss = (valor * Decimal::deEscalado(5, 2)).arredondado(2);
            m_.insere(QStringLiteral("NOTA"),
                      {"CODIGO", "PKEMP", "NUMSUB", "DTLAN", "NOTA", "CONTROLE", "MODELO_NF", "VALOR", "VLR_BRUTO",
                       "VLR_DESCONTO", "ISS_DESTACADO"},
                      {++codigo, pkemp, numsub, data, numero, errado ? QStringLiteral("Z") : QStringLiteral("S"),
                       QStringLiteral("NFS-e"), valor, valor, Decimal(), iss});
            // One item per service invoice: the commitment's history as description, unit SV, no
            // NCM, quantity 1 at the full value.
            item(pkemp, itens[pkemp], numsub, historico(e->second->catec, m_.ano), QStringLiteral("SV"), QString(), 1, valor);
        }
    }
}

// Some payments were made with two cheques from two accounts.
void Documentos::rateios()
{
    // Each positive payment is split when sorte.chance(10) holds. Both rows carry the CONTA and
    // CHEQUE read from DESSUB, and codigo runs on across all payments.
    const fb::Resultado p = m_.t.consulta(
        QStringLiteral("SELECT PKEMP, NUMSUB, VADEM, CONTA, CHEQUE FROM DESSUB WHERE VADEM > 0 ORDER BY PKEMP, NUMSUB"));
    int codigo = 0;
    for (size_t i = 0; i < p.tamanho(); ++i) {
        if (!m_.sorte.chance(10))
            continue;
        const Decimal valor = p.valor(i, 2).decimal();
        // The second part is the difference, so the parts always add up. Example: 1000.01 gives
        // 600.01 (600.006 rounded) and 400.00.
        const Decimal primeira = (valor * Decimal::deEscalado(60, 2)).arredondado(2);
        for (const Decimal& v : {primeira, valor - primeira})
            m_.insere(QStringLiteral("RATEIO_PAGAMENTO"), {"PKEMP", "NUMSUB", "CODIGO", "CONTA", "CHEQUE", "VALOR"},
                      {p.valor(i, 0), p.valor(i, 1), ++codigo, p.valor(i, 3), p.valor(i, 4), v});
    }
}

} // namespace

// The order is required: credores() loads the commitments and allocations that empenhos() and
// notas() read.
void populaDocumentos(Municipio& m)
{
    Documentos d(m);
    d.credores();
    d.categoriasDaFolha();
    d.empenhos();
    d.notas();
    d.rateios();
}

} // namespace demo
