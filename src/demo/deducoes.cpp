// What the payments withhold and what is undone: deductions withheld from the payments into the
// extra-budget accounts, the payroll each personnel liquidation pays, discounts on the payments of
// the extra-budget accounts and reversals of those payments. Deliberate problems: the union dues,
// withheld into an account not yet related to the court's code, and a reversal entered in May
// without its justification.

#include "municipio.h"

#include <map>

namespace demo {

namespace {

Decimal porCento(const Decimal& valor, int decimosDePorCento)
{
    return (valor * Decimal::deEscalado(decimosDePorCento, 3)).arredondado(2);
}

// The payroll of a personnel liquidation: active staff, retired or pensioners by the element;
// the complementary payroll in July and the 13th salary in December.
QString tipoFolha(const QString& catec, int mes)
{
    QString quem;
    if (catec.startsWith(QStringLiteral("3.1.90.11")) || catec.startsWith(QStringLiteral("3.1.90.04")))
        quem = QStringLiteral("A");
    else if (catec.startsWith(QStringLiteral("3.1.90.01")))
        quem = QStringLiteral("I");
    else if (catec.startsWith(QStringLiteral("3.1.90.03")))
        quem = QStringLiteral("P");
    else
        return QString();
    return quem + (mes == 12 ? u'D' : mes == 7 ? u'C' : u'N');
}

void folhas(Municipio& m)
{
    const fb::Resultado l = m.t.consulta(QStringLiteral(
        "SELECT L.PKEMP, L.NUMSUB, L.DATAE, E.CATEC FROM DESLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
        "WHERE L.VADEM > 0 AND E.CATEC STARTING WITH '3.1.90.' ORDER BY L.PKEMP, L.NUMSUB"));
    for (size_t i = 0; i < l.tamanho(); ++i) {
        const QString tipo = tipoFolha(l.valor(i, 3).texto(), l.valor(i, 2).data().month());
        if (!tipo.isEmpty())
            m.t.executa(QStringLiteral("UPDATE DESLIQ SET RERED_TIPOFOLHA = ? WHERE PKEMP = ? AND NUMSUB = ?"),
                        {tipo, l.valor(i, 0), l.valor(i, 1)});
    }
}

// The receipt account of each entity's withholding, by its ledger code.
using Retencoes = std::map<std::pair<int, QString>, int>;

Retencoes retencoes(const Municipio& m)
{
    Retencoes r;
    for (const ContaExtra& c : m.extras)
        r[{c.empresa, c.balco}] = c.fichaReceita;
    return r;
}

// Payroll payments withhold social security, income tax and (at the prefeitura) the union dues;
// services withhold the municipal service tax, services of persons social
// security.
void descontos(Municipio& m)
{
    const Retencoes contas = retencoes(m);
    const fb::Resultado p = m.t.consulta(QStringLiteral(
        "SELECT S.PKEMP, S.NUMSUB, S.DTPAG, S.VADEM, D.EMPRESA, E.CATEC FROM DESSUB S "
        "INNER JOIN DESPES E ON E.PKEMP = S.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
        "WHERE S.VADEM > 0 AND D.EXTRA = 'N' ORDER BY S.PKEMP, S.NUMSUB"));
    int codigo = 0;
    for (size_t i = 0; i < p.tamanho(); ++i) {
        const int empresa = int(p.valor(i, 4).inteiro());
        const QString catec = p.valor(i, 5).texto();
        const Decimal valor = p.valor(i, 3).decimal();
        const auto retem = [&](const char* balco, int decimosDePorCento) {
            const auto conta = contas.find({empresa, QString::fromLatin1(balco)});
            if (conta != contas.end())
                m.insere(QStringLiteral("DESCSUB"), {"CODIGO", "PKEMP", "NUMSUB", "FICHA", "VALOR"},
                         {++codigo, p.valor(i, 0), p.valor(i, 1), conta->second, porCento(valor, decimosDePorCento)});
        };
        if (catec.startsWith(QStringLiteral("3.1.90.11"))) {
            retem("218810101", 110);
            retem("218810102", 75);
            retem("218810199", 10);
        } else if (catec.startsWith(QStringLiteral("3.3.90.39"))) {
            retem("218810104", 50);
        } else if (catec.startsWith(QStringLiteral("3.3.90.36"))) {
            retem("218810101", 110);
        }
    }
}

// The payments of the prefeitura's withholding accounts (not the payables of earlier years), by
// month, with the split that paid each.
struct PagamentoExtra {
    int pkemp, numsub, ficha, codif, conta;
    QString nempg;
    QDate data;
    Decimal valor;
};

std::map<int, std::vector<PagamentoExtra>> pagamentosExtra(Municipio& m)
{
    const fb::Resultado p = m.t.consulta(QStringLiteral(
        "SELECT E.PKEMP, R.NUMSUB, E.FICHA, E.CODIF, R.CONTA, E.NEMPG, R.DTLAN, R.VALOR FROM RATEIO_PAGAMENTO R "
        "INNER JOIN DESPES E ON E.PKEMP = R.PKEMP INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
        "WHERE D.EXTRA = 'S' AND D.EMPRESA = 1 AND D.BALCO NOT STARTING WITH '3211' AND E.VADEM > 0 "
        "AND R.VALOR > 0 ORDER BY R.DTLAN, R.CODIGO"));
    std::map<int, std::vector<PagamentoExtra>> meses;
    for (size_t i = 0; i < p.tamanho(); ++i) {
        const QDate data = p.valor(i, 6).data();
        meses[data.month()].push_back({int(p.valor(i, 0).inteiro()), int(p.valor(i, 1).inteiro()),
                                       int(p.valor(i, 2).inteiro()), int(p.valor(i, 3).inteiro()),
                                       int(p.valor(i, 4).inteiro()), p.valor(i, 5).texto(), data,
                                       p.valor(i, 7).decimal()});
    }
    return meses;
}

// Each month the first withholding paid over has a discount kept by the bank (in March two); the
// last one is partly returned to the account two days later (within the month).
void extraOrcamentarias(Municipio& m)
{
    int rateio = int(m.t.consulta(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM RATEIO_PAGAMENTO")).valor(0, 0).inteiro());
    int pkemp = int(m.t.consulta(QStringLiteral("SELECT COALESCE(MAX(PKEMP), 0) FROM DESPES")).valor(0, 0).inteiro());
    const QStringList colunas = {"CODIGO", "PKEMP", "NUMSUB", "DTLAN", "VALOR", "CONTA", "CHEQUE"};
    for (const auto& [mes, pagamentos] : pagamentosExtra(m)) {
        const PagamentoExtra& primeiro = pagamentos.front();
        for (int k = 0; k < (mes == 3 ? 2 : 1); ++k)
            m.insere(QStringLiteral("RATEIO_PAGAMENTO"), colunas,
                     {++rateio, primeiro.pkemp, primeiro.numsub, primeiro.data, porCento(primeiro.valor, 10 + 5 * k),
                      primeiro.conta, QStringLiteral("DESCONTO")});

        const PagamentoExtra& ultimo = pagamentos.back();
        QDate dia = ultimo.data.addDays(2);
        if (dia.month() != mes)
            dia = ultimo.data;
        const Decimal devolvido = porCento(ultimo.valor, 100);
        m.insere(QStringLiteral("DESPES"),
                 {"PKEMP", "FICHA", "NEMPG", "DATAE", "VADEM", "CODIF", "PKEMPA", "HISTO", "PRODU"},
                 {++pkemp, ultimo.ficha, ultimo.nempg, dia, -devolvido, ultimo.codif, ultimo.pkemp,
                  QStringLiteral("ESTORNO DE DESPESA EXTRA-ORÇAMENTÁRIA"),
                  mes == 5 ? fb::Valor() : fb::Valor(QStringLiteral("DEVOLUÇÃO DE VALOR RECOLHIDO A MAIOR"))});
        m.insere(QStringLiteral("RATEIO_PAGAMENTO"), colunas,
                 {++rateio, pkemp, 1, dia, -devolvido, ultimo.conta, fb::Valor()});
    }
}

} // namespace

void populaDeducoes(Municipio& m)
{
    folhas(m);
    descontos(m);
    extraOrcamentarias(m);
}

} // namespace demo
