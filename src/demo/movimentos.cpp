// A year of budget execution: changes to the allocations, commitments with their liquidations and
// payments, revenue entries, extra-budget receipts and payments, and the accounting in the court's
// chart (daily entries and monthly balances).

#include "municipio.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace demo {
namespace {

// The court's chart of accounts the demo posts to: account, name, nature, financial/permanent.
struct ContaTce {
    const char* balco;
    const char* nome;
    char natureza;
    const char* isf; // nullptr: control accounts
};

const QList<ContaTce> PlanoTce = {
    {"111110100", "CAIXA", 'D', "F"},
    {"111111900", "BANCOS CONTA MOVIMENTO", 'D', "F"},
    {"111115000", "APLICAÇÕES FINANCEIRAS DE LIQUIDEZ IMEDIATA", 'D', "F"},
    {"113810800", "DEPÓSITOS JUDICIAIS", 'D', "F"},
    {"123110100", "BENS MÓVEIS", 'D', "P"},
    {"123210100", "BENS IMÓVEIS", 'D', "P"},
    {"211110100", "PESSOAL A PAGAR", 'C', "F"},
    {"213110100", "FORNECEDORES A PAGAR", 'C', "F"},
    {"218810101", "INSS A RECOLHER", 'C', "F"},
    {"218810102", "IMPOSTO DE RENDA RETIDO A RECOLHER", 'C', "F"},
    {"237110000", "SUPERÁVITS OU DÉFICITS ACUMULADOS", 'C', "P"},
    {"311110100", "REMUNERAÇÃO A PESSOAL", 'D', nullptr},
    {"332110000", "SERVIÇOS DE TERCEIROS", 'D', nullptr},
    {"421110000", "IMPOSTOS", 'C', nullptr},
    {"451120000", "TRANSFERÊNCIAS INTERGOVERNAMENTAIS", 'C', nullptr},
    {"711000000", "ATOS POTENCIAIS ATIVOS", 'D', nullptr},
    {"811000000", "EXECUÇÃO DOS ATOS POTENCIAIS ATIVOS", 'C', nullptr},
    {"899000000", "CONTROLES CREDORES A ENCERRAR", 'C', nullptr}, // no movement: left out of BC.BAL
    {"521100000", "PREVISÃO INICIAL DA RECEITA", 'D', nullptr},
    {"522110100", "DOTAÇÃO INICIAL", 'D', nullptr},
    {"522120000", "CRÉDITOS ADICIONAIS", 'D', nullptr},
    {"621100000", "RECEITA A REALIZAR", 'C', nullptr},
    {"621200000", "RECEITA REALIZADA", 'C', nullptr},
    {"622110000", "CRÉDITO DISPONÍVEL", 'C', nullptr},
    {"622130100", "CRÉDITO EMPENHADO A LIQUIDAR", 'C', nullptr},
    {"622130300", "CRÉDITO EMPENHADO LIQUIDADO A PAGAR", 'C', nullptr},
    {"622130400", "CRÉDITO EMPENHADO LIQUIDADO PAGO", 'C', nullptr},
};

// Budget execution posts in pairs: debit and credit of the court's budget accounts.
struct Partida {
    const char* debito;
    const char* credito;
};
constexpr Partida PrevisaoReceita{"521100000", "621100000"};
constexpr Partida ReceitaRealizada{"621100000", "621200000"};
constexpr Partida DotacaoInicial{"522110100", "622110000"};
constexpr Partida CreditoAdicional{"522120000", "622110000"};
constexpr Partida Empenhado{"622110000", "622130100"};
constexpr Partida Liquidado{"622130100", "622130300"};
constexpr Partida Pago{"622130300", "622130400"};

// Daily entries, summed per account, day and allocation before they are written, and their month
// totals per account.
class Diario {
public:
    // A negative amount posts the pair the other way round.
    void lanca(const Partida& p, const QDate& data, const Decimal& valor, int fichaRec, int fichaDes)
    {
        const bool inverte = valor.negativo();
        soma(QString::fromLatin1(inverte ? p.credito : p.debito), data, fichaRec, fichaDes, valor.abs(), Decimal());
        soma(QString::fromLatin1(inverte ? p.debito : p.credito), data, fichaRec, fichaDes, Decimal(), valor.abs());
    }

    void grava(Municipio& m) const
    {
        int codigo = 1;
        for (const auto& [chave, valores] : lancamentos_) {
            const auto& [balco, dia, fichaRec, fichaDes] = chave;
            m.insere(QStringLiteral("CONDIA_TCE"),
                     {"CODIGO", "BALCO", "DATAE", "DEBIT", "CREDI", "FICHA_REC", "FICHA_DES"},
                     {codigo++, balco, QDate::fromJulianDay(dia), valores.first, valores.second,
                      fichaRec ? fb::Valor(fichaRec) : fb::Valor(), fichaDes ? fb::Valor(fichaDes) : fb::Valor()});
        }
    }

    // Debits and credits of an account in a month.
    std::pair<Decimal, Decimal> doMes(const QString& balco, int mes) const
    {
        const auto it = mensal_.find({balco, mes});
        return it == mensal_.end() ? std::pair<Decimal, Decimal>() : it->second;
    }

private:
    void soma(const QString& balco, const QDate& data, int fichaRec, int fichaDes, const Decimal& debito,
              const Decimal& credito)
    {
        for (auto* total : {&lancamentos_[{balco, data.toJulianDay(), fichaRec, fichaDes}], &mensal_[{balco, data.month()}]}) {
            total->first += debito;
            total->second += credito;
        }
    }
    std::map<std::tuple<QString, qint64, int, int>, std::pair<Decimal, Decimal>> lancamentos_;
    std::map<std::pair<QString, int>, std::pair<Decimal, Decimal>> mensal_;
};

Decimal parte(Aleatorio& sorte, const Decimal& valor, int minimoPorCento, int maximoPorCento)
{
    return (valor * Decimal::deEscalado(sorte.entre(minimoPorCento * 100, maximoPorCento * 100), 4)).arredondado(2);
}

Decimal reais(Aleatorio& sorte, int64_t minimo, int64_t maximo)
{
    return Decimal::deEscalado(sorte.entre(minimo * 100, maximo * 100), 2);
}

class Execucao {
public:
    explicit Execucao(Municipio& m) : m_(m), fimDoAno_(m.ano, 12, 31) {}

    void alteracoes();
    void despesa();
    void extraOrcamentaria();
    void receita();
    void diarias();
    void contabilidade();

private:
    // A day up to `dias` after `data`, or a null date when that falls in the next year.
    QDate depois(const QDate& data, int dias)
    {
        const QDate d = data.addDays(m_.sorte.entre(0, dias));
        return d > fimDoAno_ ? QDate() : d;
    }
    int contaBancaria(int empresa);
    const Unidade& gestora(int empresa) const;
    void altera(const Dotacao& d, const QDate& data, const Decimal& valor, std::optional<int> ie, const QString& historico);
    struct Empenho {
        int ficha, empresa;
        QString catec;
        std::optional<int> anoResto;
        std::optional<int> transferencia;
        bool orcamentario;
    };
    int empenha(const Empenho& e, const QDate& data, const Decimal& valor, std::optional<int> anulado = {});
    // Liquidates a commitment in `parcelas` and pays what was liquidated, with the odd reversal.
    void executa(const Empenho& e, int pkemp, const QDate& data, const Decimal& valor, int parcelas);
    void paga(const Empenho& e, int pkemp, int& numero, int liquidacao, const QDate& data, const Decimal& valor);
    void recebe(int ficha, int empresa, const QDate& data, const Decimal& valor, const QString& historico,
                bool orcamentaria);

    Municipio& m_;
    const QDate fimDoAno_;
    Diario diario_;
    int alteracao_ = 1, pkemp_ = 1, lancamento_ = 1, decreto_ = 1;
    std::map<int, int> empenhosDaEntidade_;
};

int Execucao::contaBancaria(int empresa)
{
    std::vector<int> contas;
    for (const ContaBancaria& c : m_.contas) {
        if (c.empresa == empresa && c.banco != u"000")
            contas.push_back(c.conta);
    }
    if (contas.empty())
        return m_.contas.front().conta;
    return contas[size_t(m_.sorte.entre(0, int64_t(contas.size()) - 1))];
}

const Unidade& Execucao::gestora(int empresa) const
{
    for (const Unidade& u : m_.unidades) {
        if (u.empresa == empresa && u.gestora)
            return u;
    }
    return m_.unidades.front();
}

void Execucao::altera(const Dotacao& d, const QDate& data, const Decimal& valor, std::optional<int> ie,
                      const QString& historico)
{
    m_.insere(QStringLiteral("DESALD"), {"CODIGO", "FICHA", "DTLAN", "VALOR", "IE", "DECRETO", "HISTO"},
              {alteracao_++, d.ficha, data, valor, ie ? fb::Valor(*ie) : fb::Valor(),
               QString::number(decreto_), historico}); // the number only: its year is the year's
    diario_.lanca(CreditoAdicional, data, valor, 0, d.ficha);
}

// Supplementations funded in every way, the annulments that fund them, transfers between
// allocations (IE 8 and 9, both signs) and the odd entry the host left without its kind.
void Execucao::alteracoes()
{
    const std::vector<Dotacao>& dotacoes = m_.dotacoes;
    for (size_t i = 0; i < dotacoes.size(); ++i) {
        const Dotacao& d = dotacoes[i];
        // the first allocations cover every kind whatever the seed
        const int sorteio = i < 6 ? int(i) : int(m_.sorte.entre(0, 40));
        if (sorteio > 5)
            continue;
        // another allocation of the same entity gives or takes the amount
        const Dotacao* outra = nullptr;
        for (size_t j = (i + 1) % dotacoes.size(); j != i && !outra; j = (j + 1) % dotacoes.size()) {
            if (dotacoes[j].empresa == d.empresa)
                outra = &dotacoes[j];
        }
        const QDate data = m_.dataNoAno();
        const Decimal valor = parte(m_.sorte, d.dotac, 5, 30);
        switch (sorteio) {
        case 0:
            if (outra) {
                altera(d, data, valor, 1, QStringLiteral("CRÉDITO SUPLEMENTAR POR ANULAÇÃO DE DOTAÇÃO"));
                altera(*outra, data, -valor, 1, QStringLiteral("ANULAÇÃO PARA CRÉDITO SUPLEMENTAR"));
            }
            break;
        case 1: altera(d, data, valor, 2, QStringLiteral("CRÉDITO SUPLEMENTAR POR EXCESSO DE ARRECADAÇÃO")); break;
        case 2:
            altera(d, data, valor, m_.sorte.chance(50) ? 3 : 5, QStringLiteral("CRÉDITO POR SUPERÁVIT FINANCEIRO"));
            break;
        case 3: altera(d, data, valor, 4, QStringLiteral("CRÉDITO POR OPERAÇÃO DE CRÉDITO")); break;
        case 4:
            if (outra) {
                const int ie = m_.sorte.chance(50) ? 8 : 9;
                altera(d, data, -valor, ie, QStringLiteral("TRANSPOSIÇÃO ENTRE DOTAÇÕES"));
                altera(*outra, data, valor, ie, QStringLiteral("TRANSPOSIÇÃO ENTRE DOTAÇÕES"));
            }
            break;
        default: altera(d, data, valor, std::nullopt, QStringLiteral("LANÇAMENTO DE AJUSTE")); break;
        }
        ++decreto_;
    }
}

// A commitment, or (with `anulado`) the annulment of part of one.
int Execucao::empenha(const Empenho& e, const QDate& data, const Decimal& valor, std::optional<int> anulado)
{
    const int pkemp = pkemp_++;
    const int numero = anulado ? empenhosDaEntidade_[e.empresa] : ++empenhosDaEntidade_[e.empresa];
    const auto parteDoElemento = [&](int inicio, int tamanho) {
        return e.catec.isEmpty() ? fb::Valor() : fb::Valor(e.catec.mid(inicio, tamanho));
    };
    const QString historico = anulado      ? QStringLiteral("ANULAÇÃO PARCIAL DE EMPENHO")
                              : e.anoResto ? QStringLiteral("RESTOS A PAGAR DE %1").arg(*e.anoResto)
                                           : QStringLiteral("EMPENHO DA DESPESA");
    m_.insere(QStringLiteral("DESPES"),
              {"PKEMP", "FICHA", "NEMPG", "DATAE", "VADEM", "CODIF", "CATEC", "CATEGORIA", "GRUPO", "ELEMENTO",
               "PKEMPA", "ANO_RESTO", "TRANSFENTIDADE", "HISTO"},
              {pkemp, e.ficha, QStringLiteral("%1").arg(numero, 5, 10, QLatin1Char('0')), data, valor,
               int(m_.sorte.entre(1, 250)), parteDoElemento(0, 12), parteDoElemento(0, 1), parteDoElemento(2, 1),
               parteDoElemento(7, 2), anulado ? fb::Valor(*anulado) : fb::Valor(), e.anoResto ? fb::Valor(*e.anoResto) : fb::Valor(),
               e.transferencia ? fb::Valor(*e.transferencia) : fb::Valor(), historico});
    if (e.orcamentario)
        diario_.lanca(Empenhado, data, valor, 0, e.ficha);
    return pkemp;
}

void Execucao::executa(const Empenho& e, int pkemp, const QDate& data, const Decimal& valor, int parcelas)
{
    int liquidacoes = 0, pagamentos = 0;
    Decimal restante = valor;
    QDate dia = data;
    for (int p = 0; p < parcelas && restante > Decimal(); ++p) {
        // monthly instalments fall late in each month; the others within two months
        dia = parcelas == 12 ? std::max(data, QDate(m_.ano, p + 1, int(m_.sorte.entre(20, 28)))) : depois(dia, 60);
        if (!dia.isValid())
            return;
        const int porCento = 100 / parcelas;
        const bool ultima = p == parcelas - 1 && m_.sorte.chance(75);
        const Decimal v = ultima ? restante : std::min(restante, parte(m_.sorte, valor, porCento * 8 / 10, porCento));
        restante -= v;
        const int numero = ++liquidacoes;
        m_.insere(QStringLiteral("DESLIQ"), {"PKEMP", "NUMSUB", "DATAE", "VADEM", "HISTO"},
                  {pkemp, numero, dia, v, QStringLiteral("LIQUIDAÇÃO")});
        if (e.orcamentario)
            diario_.lanca(Liquidado, dia, v, 0, e.ficha);
        if (m_.sorte.chance(4)) {
            // reversed: none of it is paid
            m_.insere(QStringLiteral("DESLIQ"), {"PKEMP", "NUMSUB", "DATAE", "VADEM", "NUMSUBA", "HISTO"},
                      {pkemp, ++liquidacoes, dia, -v, numero, QStringLiteral("ESTORNO DE LIQUIDAÇÃO")});
            if (e.orcamentario)
                diario_.lanca(Liquidado, dia, -v, 0, e.ficha);
            restante += v;
            continue;
        }
        if (m_.sorte.chance(90))
            paga(e, pkemp, pagamentos, numero, dia, v);
    }
}

// Pays a liquidation; now and then the bank returns the payment and it is made again.
void Execucao::paga(const Empenho& e, int pkemp, int& numero, int liquidacao, const QDate& data, const Decimal& valor)
{
    const QDate dia = depois(data, 20);
    if (!dia.isValid())
        return;
    const QStringList colunas = {"PKEMP", "NUMSUB", "NUMLIQ", "DTPAG", "VADEM", "CONTA", "CHEQUE"};
    const int conta = contaBancaria(e.empresa);
    const auto lanca = [&](const QDate& d, const Decimal& v) {
        m_.insere(QStringLiteral("DESSUB"), colunas,
                  {pkemp, ++numero, liquidacao, d, v, conta, QString::number(m_.sorte.entre(100000, 999999))});
        if (e.orcamentario)
            diario_.lanca(Pago, d, v, 0, e.ficha);
    };
    lanca(dia, valor);
    if (!m_.sorte.chance(3))
        return;
    const QDate devolucao = depois(dia, 5);
    if (!devolucao.isValid())
        return;
    lanca(devolucao, -valor);
    if (const QDate novamente = depois(devolucao, 10); novamente.isValid())
        lanca(novamente, valor);
}

// Commitments on the budget allocations: personnel once a year and executed month by month; the
// rest in a few commitments, some partly annulled.
void Execucao::despesa()
{
    for (const Dotacao& d : m_.dotacoes) {
        diario_.lanca(DotacaoInicial, QDate(m_.ano, 1, 1), d.dotac, 0, d.ficha);
        if (d.catec.startsWith(QStringLiteral("9.9")))
            continue; // the contingency reserve is never committed
        const bool pessoal = d.catec.startsWith(QStringLiteral("3.1"));
        const Empenho e{d.ficha, d.empresa, d.catec, std::nullopt, std::nullopt, true};
        const int empenhos = pessoal ? 1 : int(m_.sorte.entre(0, 3));
        for (int n = 0; n < empenhos; ++n) {
            const QDate data = pessoal ? QDate(m_.ano, 1, int(m_.sorte.entre(2, 10))) : m_.dataNoAno(11);
            const Decimal valor = parte(m_.sorte, d.dotac, pessoal ? 70 : 10, pessoal ? 95 : 35);
            const int pkemp = empenha(e, data, valor);
            Decimal aExecutar = valor;
            if (m_.sorte.chance(12)) {
                if (const QDate dia = depois(data, 90); dia.isValid()) {
                    const Decimal anulado = parte(m_.sorte, valor, 5, 60);
                    empenha(e, dia, -anulado, pkemp);
                    aExecutar -= anulado;
                }
            }
            executa(e, pkemp, data, aExecutar, pessoal ? 12 : int(m_.sorte.entre(1, 3)));
        }
    }
}

// Withholdings received on the extra-budget accounts and paid over the next month, commitments
// carried over from earlier years paid on the account of payables, and an account of amounts in
// transit (3237) that the receipts file leaves out.
void Execucao::extraOrcamentaria()
{
    const QString rubrica = QStringLiteral("0.0.0.0.00.00"); // the receipts' heading (contas.cpp)
    ContaExtra transito;
    transito.extra = 1;
    for (const ContaExtra& c : m_.extras)
        transito.extra = std::max(transito.extra, c.extra + 1);
    transito.empresa = 1;
    transito.balco = QStringLiteral("323710000");
    transito.descricao = QStringLiteral("VALORES EM TRÂNSITO ENTRE ENTIDADES");
    transito.fichaDespesa = m_.proximaFichaDespesa++;
    transito.fichaReceita = m_.proximaFichaReceita++;
    const Unidade& u = gestora(transito.empresa);
    transito.balcoTce = transito.balco;
    m_.insere(QStringLiteral("EXTRA"), {"EXTRA", "EMPRESA", "BALCO", "BALCO_TCE", "DESCRICAO", "SALDO_INICIAL"},
              {transito.extra, transito.empresa, transito.balco, transito.balcoTce, transito.descricao, Decimal()});
    m_.insere(QStringLiteral("DESDIS"),
              {"FICHA", "EMPRESA", "EXTRA", "FICHA_EXTRA", "PODER", "ORGAO", "UNIDADE", "CODLO", "BALCO", "BALCO_TCE",
               "FONGRUPO", "FONCODIGO", "DOTAC"},
              {transito.fichaDespesa, transito.empresa, QStringLiteral("S"), transito.extra, u.poder, u.orgao,
               u.unidade, u.codlo, transito.balco, transito.balcoTce, QStringLiteral("1"), QStringLiteral("00"),
               Decimal()});
    m_.insere(QStringLiteral("RECDIS"),
              {"FICHA", "EMPRESA", "CODRE", "EXTRA", "FICHA_EXTRA", "ORGAOREC", "UNIDADEREC", "CODLOREC", "BALCO",
               "BALCO_TCE", "FONGRUPO", "FONCODIGO", "TOTOR"},
              {transito.fichaReceita, transito.empresa, rubrica, QStringLiteral("S"), transito.extra, u.orgao,
               u.unidade, u.codlo, transito.balco, transito.balcoTce, QStringLiteral("1"), QStringLiteral("00"),
               Decimal()});
    m_.extras.push_back(transito);

    // the transit account hands the câmara its monthly share
    m_.insere(QStringLiteral("TRANSFENTIDADE"), {"TRANSFENTIDADE", "EMPRESA_ORIGEM", "EMPRESA_DESTINO", "DESCRICAO"},
              {1, 1, 2, QStringLiteral("REPASSE DO DUODÉCIMO À CÂMARA MUNICIPAL")});

    for (const ContaExtra& c : m_.extras) {
        const Empenho e{c.fichaDespesa, c.empresa, QString(), std::nullopt,
                        c.balco.startsWith(QStringLiteral("3237")) ? std::optional<int>(1) : std::nullopt, false};
        if (c.balco.startsWith(QStringLiteral("3211"))) {
            // payables of earlier years, paid this year
            for (int anos : {1, 2, 1}) {
                const Empenho resto{e.ficha, e.empresa, e.catec, m_.ano - anos, std::nullopt, false};
                const Decimal valor = reais(m_.sorte, 2000, 90000) * Decimal::deInteiro(m_.escala);
                const int pkemp = empenha(resto, QDate(m_.ano - anos, int(m_.sorte.entre(1, 12)), 15), valor);
                executa(resto, pkemp, m_.dataNoAno(6), valor, 1);
            }
            continue;
        }
        // withheld every month, paid over the next
        for (int mes = 1; mes <= 12; ++mes) {
            Decimal retido;
            for (int n = int(m_.sorte.entre(1, 1 + m_.escala)); n > 0; --n) {
                const Decimal v = reais(m_.sorte, 300, 20000);
                recebe(c.fichaReceita, c.empresa, m_.data(mes, int(m_.sorte.entre(1, 28))), v,
                       QStringLiteral("RETENÇÃO: ") + c.descricao, false);
                retido += v;
            }
            if (mes == 12)
                break;
            const QDate dia = m_.data(mes + 1, int(m_.sorte.entre(5, 20)));
            executa(e, empenha(e, dia, retido), dia.addDays(-1), retido, 1);
        }
    }
}

void Execucao::recebe(int ficha, int empresa, const QDate& data, const Decimal& valor, const QString& historico,
                      bool orcamentaria)
{
    m_.insere(QStringLiteral("RECEIT"), {"NLANC", "FICHA", "DTLAN", "VAREC", "DTREC", "CONTA", "HISTO", "CODIF"},
              {lancamento_++, ficha, data, valor, data, contaBancaria(empresa), historico,
               int(m_.sorte.entre(1, 250))});
    if (orcamentaria)
        diario_.lanca(ReceitaRealizada, data, valor, ficha, 0);
}

// Revenue month by month around its estimate. The constitutional transfers carry the deduction
// for the education fund as negative entries; one tax has a month of refunds larger than what it
// received (a negative month).
void Execucao::receita()
{
    const size_t devolvida = std::min<size_t>(3, m_.receitas.size() - 1);
    for (size_t i = 0; i < m_.receitas.size(); ++i) {
        const Receita& r = m_.receitas[i];
        diario_.lanca(PrevisaoReceita, QDate(m_.ano, 1, 1), r.previsto, r.ficha, 0);
        const bool deduzFundeb = r.empresa == 1 && r.codre.startsWith(QStringLiteral("1.7.2"));
        for (int mes = 1; mes <= 12; ++mes) {
            const Decimal doMes = parte(m_.sorte, r.previsto, 6, 10);
            const int entradas = int(m_.sorte.entre(1, 2 + m_.escala));
            Decimal recebido;
            for (int n = 0; n < entradas; ++n) {
                // Each entry takes half to one and a half times its even share of what is left, so
                // any number of entries adds up to the month's revenue with plausible amounts.
                const int restantes = entradas - n;
                const Decimal v = restantes == 1 ? doMes - recebido
                                                 : ((doMes - recebido)
                                                    * Decimal::deEscalado(m_.sorte.entre(5000 / restantes + 1,
                                                                                         15000 / restantes + 1), 4))
                                                       .arredondado(2);
                recebido += v;
                recebe(r.ficha, r.empresa, m_.data(mes, int(m_.sorte.entre(1, 28))), v, QStringLiteral("ARRECADAÇÃO"), true);
            }
            if (deduzFundeb)
                recebe(r.ficha, r.empresa, m_.data(mes, 28), -parte(m_.sorte, doMes, 20, 20),
                       QStringLiteral("DEDUÇÃO PARA FORMAÇÃO DO FUNDEB"), true);
            if (i == devolvida && mes == 5)
                recebe(r.ficha, r.empresa, m_.data(mes, 30), -(recebido + reais(m_.sorte, 1000, 5000)),
                       QStringLiteral("RESTITUIÇÃO DE TRIBUTO PAGO EM DUPLICIDADE"), true);
        }
    }
}

// The daily entries, the chart and its monthly balances: the budget accounts (5 and 6) from the
// entries of each month, the others from movements of a plausible size.
// The prefeitura's travel allowances of March, drawn without the random source so that the rest of
// the year stays as it was: one liquidation paid in April, one paid in two parts.
void Execucao::diarias()
{
    const auto dotacao = std::find_if(m_.dotacoes.begin(), m_.dotacoes.end(), [](const Dotacao& d) {
        return d.empresa == 1 && d.catec.startsWith(QStringLiteral("3.3.90.14"));
    });
    const auto conta = std::find_if(m_.contas.begin(), m_.contas.end(),
                                    [](const ContaBancaria& c) { return c.empresa == 1 && c.banco != u"000"; });
    if (dotacao == m_.dotacoes.end() || conta == m_.contas.end())
        return;
    const int ficha = dotacao->ficha, pkemp = pkemp_++;
    const auto valor = [](const char* v) { return *Decimal::analisa(QString::fromLatin1(v)); };
    m_.insere(QStringLiteral("DESPES"),
              {"PKEMP", "FICHA", "NEMPG", "DATAE", "VADEM", "CODIF", "CATEC", "CATEGORIA", "GRUPO", "ELEMENTO", "HISTO"},
              {pkemp, ficha, QStringLiteral("%1").arg(++empenhosDaEntidade_[1], 5, 10, QLatin1Char('0')), m_.data(3, 2),
               valor("900.00"), 1, dotacao->catec, dotacao->catec.left(1), dotacao->catec.mid(2, 1), QStringLiteral("14"),
               QStringLiteral("DIÁRIAS DE VIAGEM A SERVIÇO")});
    diario_.lanca(Empenhado, m_.data(3, 2), valor("900.00"), 0, ficha);
    for (const auto& [numero, dia, v] : {std::tuple{1, 10, "450.00"}, std::tuple{2, 25, "450.00"}}) {
        m_.insere(QStringLiteral("DESLIQ"), {"PKEMP", "NUMSUB", "DATAE", "VADEM", "HISTO"},
                  {pkemp, numero, m_.data(3, dia), valor(v), QStringLiteral("LIQUIDAÇÃO")});
        diario_.lanca(Liquidado, m_.data(3, dia), valor(v), 0, ficha);
    }
    const std::tuple<int, int, QDate, const char*> pagamentos[] = {
        {1, 1, m_.data(3, 12), "250.00"}, {2, 1, m_.data(3, 20), "200.00"}, {3, 2, m_.data(4, 3), "450.00"}};
    for (const auto& [numero, liquidacao, dia, v] : pagamentos) {
        m_.insere(QStringLiteral("DESSUB"), {"PKEMP", "NUMSUB", "NUMLIQ", "DTPAG", "VADEM", "CONTA", "CHEQUE"},
                  {pkemp, numero, liquidacao, dia, valor(v), conta->conta, QString::number(700000 + numero)});
        diario_.lanca(Pago, dia, valor(v), 0, ficha);
    }
}

void Execucao::contabilidade()
{
    diario_.grava(m_);
    const int ug = gestora(1).empresa;
    for (const ContaTce& c : PlanoTce) {
        const QString balco = QString::fromLatin1(c.balco);
        m_.insere(QStringLiteral("CONPLA_TCE"), {"BALCO", "NOME", "D_C"},
                  {balco, QString::fromUtf8(c.nome), QString(QChar::fromLatin1(c.natureza))});
        const bool orcamentaria = balco.startsWith(u'5') || balco.startsWith(u'6');
        const bool parada = balco.startsWith(QStringLiteral("899"));
        const Decimal sinal = Decimal::deInteiro(c.natureza == 'D' ? 1 : -1);
        Decimal saldo = orcamentaria || parada ? Decimal() : reais(m_.sorte, 0, 900000) * Decimal::deInteiro(m_.escala) * sinal;
        for (int mes = 1; mes <= 12; ++mes) {
            std::pair<Decimal, Decimal> movimento;
            if (orcamentaria) {
                movimento = diario_.doMes(balco, mes);
            } else if (!parada) {
                const Decimal escala = Decimal::deInteiro(m_.escala);
                movimento = {reais(m_.sorte, 0, 400000) * escala, reais(m_.sorte, 0, 400000) * escala};
            }
            const Decimal final_ = saldo + movimento.first - movimento.second;
            m_.insere(QStringLiteral("CONPLA_TCE_MES"),
                      {"BALCO", "MES", "UG", "ISF", "SALDO_INICIAL", "DEBIT", "CREDI", "SALDO_FINAL"},
                      {balco, mes, ug, c.isf ? fb::Valor(QString::fromLatin1(c.isf)) : fb::Valor(), saldo,
                       movimento.first, movimento.second, final_});
            saldo = final_;
        }
    }
}

} // namespace

void populaMovimentos(Municipio& m)
{
    Execucao e(m);
    e.alteracoes();
    e.despesa();
    e.extraOrcamentaria();
    e.receita();
    e.diarias();
    e.contabilidade();

    // The host keeps its index statistics current; indexes created on empty tables would leave
    // the optimizer blind on the loaded year.
    const fb::Resultado indices = m.t.consulta(
        QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    for (size_t i = 0; i < indices.tamanho(); ++i)
        m.t.executa(QStringLiteral("SET STATISTICS INDEX ") + indices.valor(i, 0).texto());
}

} // namespace demo
