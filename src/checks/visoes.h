#pragma once
// The files the checks read, each with the positions (from 1) of the fields they use and the keys
// its records are compared by. Positions are those of the written records.

#include "registrosim.h"

#include <array>

namespace visoes {

// A budget allocation as every file that classifies one writes it: organ, unit, function,
// subfunction, programme, project/activity type and number, action, element, source group and
// source specification ("02.01.04.122.0002.2.002.2002.31901100.1.00"). The element is zero-filled
// to eight digits: some files zero-fill it, others write its digits as they are.
inline QString dotacao(const RegistroSim& r, const std::array<int, 11>& campos)
{
    QString k;
    for (size_t i = 0; i < campos.size(); ++i) {
        if (i > 0)
            k += u'.';
        if (i == 8) {
            for (qsizetype zeros = 8 - r.texto(campos[i]).size(); zeros > 0; --zeros)
                k += u'0';
        }
        k += r.texto(campos[i]);
    }
    return k;
}
// The same from field `primeiro` on.
inline QString dotacao(const RegistroSim& r, int primeiro)
{
    std::array<int, 11> campos;
    for (int i = 0; i < 11; ++i)
        campos[size_t(i)] = primeiro + i;
    return dotacao(r, campos);
}
// Organ and unit ("02.01").
inline QString orgaoUnidade(const RegistroSim& r, int orgao = 4)
{
    return r.junta({orgao, orgao + 1});
}
// A revenue heading as the court codes it, fifteen digits: the documents and BR.BAL write it with
// two zeros appended ("1112020000"), BE.BAL zero-filled to fifteen ("111202000000000").
inline QString rubrica(QStringView texto)
{
    QString digitos;
    for (const QChar c : texto) {
        if (c.isDigit())
            digitos += c;
    }
    return digitos.leftJustified(15, u'0', true);
}
// A balance written as a nature letter and a non-negative amount, signed so that `positiva` is
// above zero.
inline Decimal saldo(const RegistroSim& r, int letra, QChar positiva)
{
    const Decimal v = r.valor(letra + 1);
    return r.texto(letra) == positiva ? v : -v;
}

// The payment of a commitment, as NP, CP, EG, DP and PF.DCD name it: organ, unit, commitment date
// and number, payment (liquidation) number, payment note.
inline QString pagamento(const RegistroSim& r)
{
    return r.junta(4, 9);
}

namespace ne { // 601 NE.DCD, commitment notes
inline const QString Arquivo = QStringLiteral("NE.DCD");
constexpr int Data = 6, Numero = 7, Valor = 22;
// organ and unit, then the rest of the allocation from field 9
inline QString dotacao(const RegistroSim& r) { return visoes::dotacao(r, {4, 5, 9, 10, 11, 12, 13, 14, 15, 16, 17}); }
} // namespace ne

namespace nf { // 602 NF.DCD, invoices
inline const QString Arquivo = QStringLiteral("NF.DCD");
constexpr int Liquidacao = 8, Tipo = 9, Nota = 15, Bruto = 22;
// organ, unit, commitment date and number, liquidation date
inline QString liquidacao(const RegistroSim& r) { return r.junta(4, 8); }
inline QString nota(const RegistroSim& r) { return r.junta(4, 9) + u'.' + r.texto(Nota).toString(); }
} // namespace nf

namespace itens { // 603 IF.DCD, invoice items
inline const QString Arquivo = QStringLiteral("IF.DCD");
constexpr int Nota = 10, Total = 16;
inline QString nota(const RegistroSim& r) { return r.junta(4, 9) + u'.' + r.texto(Nota).toString(); }
} // namespace itens

namespace np { // 604 NP.DCD, payment notes
inline const QString Arquivo = QStringLiteral("NP.DCD");
constexpr int Data = 6, Valor = 13;
} // namespace np

namespace cp { // 605 CP.DCD, cheques of payment notes
inline const QString Arquivo = QStringLiteral("CP.DCD");
constexpr int Valor = 16;
} // namespace cp

namespace ae { // 606 AE.DCD, commitment annulments
inline const QString Arquivo = QStringLiteral("AE.DCD");
constexpr int Valor = 14; // negative
} // namespace ae

namespace dp { // 609 DP.DCD, deductions of payment notes
inline const QString Arquivo = QStringLiteral("DP.DCD");
constexpr int Valor = 12;
} // namespace dp

namespace el { // 610 EL.DCD, liquidation reversals (no amount)
inline const QString Arquivo = QStringLiteral("EL.DCD");
} // namespace el

namespace eg { // 611 EG.DCD, payment reversals (no amount)
inline const QString Arquivo = QStringLiteral("EG.DCD");
} // namespace eg

namespace lq { // 612 LQ.DCD, liquidations
inline const QString Arquivo = QStringLiteral("LQ.DCD");
constexpr int Valor = 13, TipoFolha = 15, ValorFolha = 17;
inline QString liquidacao(const RegistroSim& r) { return r.junta(4, 8); }
} // namespace lq

namespace pf { // 613 PF.DCD, payroll payment notes
inline const QString Arquivo = QStringLiteral("PF.DCD");
constexpr int Valor = 14;
} // namespace pf

namespace xd { // 614 XD.DCD, extra-budget expenses
inline const QString Arquivo = QStringLiteral("XD.DCD");
constexpr int Conta = 6, Valor = 14;
} // namespace xd

namespace crd { // 701 to 705 .CRD: the allocation from field 6 (705: from 7)
inline const QString CA = QStringLiteral("CA.CRD"), FA = QStringLiteral("FA.CRD"), RT = QStringLiteral("RT.CRD"),
                     DT = QStringLiteral("DT.CRD"), MF = QStringLiteral("MF.CRD");
constexpr int Dotacao = 6, DotacaoMF = 7;
constexpr int Superavit = 22, Anulacao = 25; // CA.CRD: the four sources of a credit, 22 to 25
constexpr int AnuladoFA = 17, RetiradoRT = 20, DestinadoDT = 18, MovidoMF = 20;
} // namespace crd

namespace da { // 805 DA.OUT, travel allowances
inline const QString Arquivo = QStringLiteral("DA.OUT");
constexpr int Total = 17, Empenho = 18; // commitment date, number and payment number: 18 to 20
inline QString pagamento(const RegistroSim& r) { return r.junta({4, 5}) + u'.' + r.junta(Empenho, Empenho + 2); }
} // namespace da

namespace tf { // 807 TF.OUT, federal and state transfers
inline const QString Arquivo = QStringLiteral("TF.OUT");
constexpr int Rubrica = 5, Recebido = 17;
} // namespace tf

namespace mo { // 902 MO.OSE, measurements of works
inline const QString Arquivo = QStringLiteral("MO.OSE");
constexpr int Empenho = 6; // commitment date and number
} // namespace mo

namespace fp { // 958 FP.CPF, payroll sheets
inline const QString Arquivo = QStringLiteral("FP.CPF");
constexpr int Tipo = 7, Proventos = 10;
} // namespace fp

namespace tr { // 401 TR.DCR, budget revenue receipts
inline const QString Arquivo = QStringLiteral("TR.DCR");
constexpr int Rubrica = 6, Valor = 12, Banco = 17;
} // namespace tr

namespace at { // 402 AT.DCR, annulments of budget revenue receipts
inline const QString Arquivo = QStringLiteral("AT.DCR");
constexpr int Rubrica = 6, Valor = 14;
} // namespace at

// The revenue heading with its source, and with the organ and unit before it (TR, AT, BR).
inline QString receita(const RegistroSim& r, int rubrica)
{
    return visoes::rubrica(r.texto(rubrica)) + u'.' + r.junta({rubrica + 1, rubrica + 2});
}
inline QString receitaDaUnidade(const RegistroSim& r, int rubrica)
{
    return r.junta({rubrica - 2, rubrica - 1}) + u'.' + receita(r, rubrica);
}

namespace br { // 301 BR.BAL, budget revenue
inline const QString Arquivo = QStringLiteral("BR.BAL");
constexpr int Rubrica = 6, Mes = 14, Acumulado = 15;
} // namespace br

namespace bd { // 302 BD.BAL, budget expenses: the allocation in fields 4 to 14, then a month and a
               // to-date column for each movement
inline const QString Arquivo = QStringLiteral("BD.BAL");
constexpr int Dotacao = 4;
constexpr int Suplementado = 18, AnulacaoDotacao = 20, Subtraido = 22, Acrescimo = 24, Empenhado = 27,
              AnulacaoEmpenho = 29, Liquidado = 32, EstornoLiquidacao = 34, Pago = 36, EstornoPagamento = 38;
inline QString dotacao(const RegistroSim& r) { return visoes::dotacao(r, Dotacao); }
} // namespace bd

namespace extra { // 303 RX.BAL and 304 DX.BAL: organ, unit, court account; the month and to date
inline const QString RX = QStringLiteral("RX.BAL"), DX = QStringLiteral("DX.BAL");
constexpr int Conta = 6, Mes = 11, Acumulado = 12;
inline QString conta(const RegistroSim& r) { return r.junta(4, 6); }
} // namespace extra

namespace contabil { // 305 BC.BAL and 306 BB.BAL: account balances, debit-natured
inline const QString BC = QStringLiteral("BC.BAL"), BB = QStringLiteral("BB.BAL");
constexpr int Conta = 5;
// the nature letter of the opening and of the closing balance; the amount follows each
constexpr int InicialBC = 9, FinalBC = 13, InicialBB = 7, FinalBB = 11;
} // namespace contabil

// 307 BE.BAL and 308 BA.BAL: the entries of a budget account, per key and month, with the balance
// (credits minus debits) before and after the month.
struct Diario {
    QString arquivo;
    int mes;                                // yyyymm of the entries
    QString (*chave)(const RegistroSim& r); // fields 4 (the unit) to the one before the month
    int inicial() const { return mes + 1; }
    int debito() const { return mes + 3; }
    int credito() const { return mes + 4; }
    int final_() const { return mes + 5; }
    QStringView conta(const RegistroSim& r) const { return r.texto(5); }
};
inline const Diario BE{QStringLiteral("BE.BAL"), 9, [](const RegistroSim& r) { return r.junta(4, 8); }};
inline const Diario BA{QStringLiteral("BA.BAL"), 17, [](const RegistroSim& r) { return r.junta(4, 16); }};

} // namespace visoes
