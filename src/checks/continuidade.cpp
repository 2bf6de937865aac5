// The trial balances of a month against those of the month before: what a month's file carries to
// date must be what the month before carried plus the month's own movement, and every balance must
// open where it closed. A break means entries of a month already delivered were changed after its
// delivery.

#include "verificacoes.h"
#include "visoes.h"

#include <QDate>

using namespace visoes;

namespace verificacoes {

namespace {

// One field of the record, or a field less another: what the file carries to date less its month
// is what it carried at the end of the month before.
Parcela campo(const QString& arquivo, int acumulado, int mes, Chave chave,
              Mes qual)
{
    QString figura = QStringLiteral("CAMPO ") + QString::number(acumulado);
    if (mes > 0)
        figura += QStringLiteral(" MENOS CAMPO ") + QString::number(mes);
    return {arquivo, figura, chave,
            [acumulado, mes](const RegistroSim& r) -> std::optional<Decimal> {
                return r.valor(acumulado) - (mes > 0 ? r.valor(mes) : Decimal());
            },
            qual};
}

// A balance as a nature letter and an amount.
Parcela saldo(const QString& arquivo, int letra, QChar positiva, Chave chave,
              Mes qual, const QString& nome)
{
    return {arquivo, nome + QStringLiteral(", CAMPOS ") + QString::number(letra) + QStringLiteral(" E ") + QString::number(letra + 1),
            chave,
            [letra, positiva](const RegistroSim& r) -> std::optional<Decimal> {
                return visoes::saldo(r, letra, positiva);
            },
            qual};
}

// BE.BAL and BA.BAL have a row per key and month with entries: the balance a key opens the month
// with is the opening balance of its row of the month, else the closing balance of its last row
// before; the balance it closed the month before with is the closing balance of its last row in
// that month's file.
Parcela saldoDiario(const Diario& d, const QString& anoMes, Mes qual)
{
    const bool abertura = qual == Mes::Atual;
    Parcela p{d.arquivo,
              abertura ? QStringLiteral("SALDO DE ABERTURA DO MÊS") : QStringLiteral("SALDO DE FECHAMENTO"),
              d.chave,
              [&d, anoMes, abertura](const RegistroSim& r) -> std::optional<Decimal> {
                  const bool doMes = r.texto(d.mes) == anoMes;
                  return abertura && doMes ? visoes::saldo(r, d.inicial(), u'C') : visoes::saldo(r, d.final_(), u'C');
              },
              qual};
    p.ordem = [&d](const RegistroSim& r) { return r.texto(d.mes).toInt(); };
    return p;
}

} // namespace

std::vector<Verificacao> continuidade(const QString& anoMes)
{
    const QDate mes = QDate::fromString(anoMes + QStringLiteral("01"), QStringLiteral("yyyyMMdd"));
    const QString anterior = mes.addMonths(-1).toString(QStringLiteral("MM/yyyy"));
    const QString solucao = QStringLiteral("LANÇAMENTOS DE ") + anterior
                            + QStringLiteral(" OU DE MESES ANTERIORES FORAM PROVAVELMENTE ALTERADOS DEPOIS DA ENTREGA DE ")
                            + anterior
                            + QStringLiteral(". CONFIRA OS LANÇAMENTOS DESTA CHAVE NO MÓDULO \"CONTAS\"; SE A ALTERAÇÃO "
                                             "FOR DEVIDA, REENVIE A ENTREGA DE ")
                            + anterior + QStringLiteral(" (TIPO DE ENVIO \"A\").");
    // The month before first: the difference is what changed since its delivery. SEQ is the field
    // of the month checked.
    const auto verificacao = [&](const QString& titulo, const QString& chave, Parcela atual, Parcela antes, int seq) {
        return Verificacao{conferencia::Continuidade, titulo, chave, {std::move(antes)}, {std::move(atual)},
                           Relacao::Iguais, std::nullopt, seq, solucao};
    };
    std::vector<Verificacao> r;

    const auto receitaBR = [](const RegistroSim& x) { return receitaDaUnidade(x, br::Rubrica); };
    r.push_back(verificacao(QStringLiteral("RECEITA ATÉ O MÊS"), QStringLiteral("ÓRGÃO.UNIDADE.RUBRICA.FONTE"),
                            campo(br::Arquivo, br::Acumulado, br::Mes, receitaBR, Mes::Atual),
                            campo(br::Arquivo, br::Acumulado, 0, receitaBR, Mes::Anterior), br::Acumulado));

    // BD.BAL: each movement has its month column and, right after it, its column to date.
    const std::pair<int, const char*> movimentos[] = {
        {bd::Suplementado, "SUPLEMENTAÇÕES"},      {bd::AnulacaoDotacao, "ANULAÇÕES DE DOTAÇÃO"},
        {bd::Subtraido, "REMANEJAMENTOS RETIRADOS"}, {bd::Acrescimo, "REMANEJAMENTOS RECEBIDOS"},
        {bd::Empenhado, "EMPENHOS"},               {bd::AnulacaoEmpenho, "ANULAÇÕES DE EMPENHO"},
        {bd::Liquidado, "LIQUIDAÇÕES"},            {bd::EstornoLiquidacao, "ESTORNOS DE LIQUIDAÇÃO"},
        {bd::Pago, "PAGAMENTOS"},                  {bd::EstornoPagamento, "ESTORNOS DE PAGAMENTO"},
    };
    for (const auto& [coluna, nome] : movimentos)
        r.push_back(verificacao(QString::fromUtf8(nome) + QStringLiteral(" ATÉ O MÊS"), QStringLiteral("DOTAÇÃO"),
                                campo(bd::Arquivo, coluna + 1, coluna, bd::dotacao, Mes::Atual),
                                campo(bd::Arquivo, coluna + 1, 0, bd::dotacao, Mes::Anterior), coluna + 1));

    const auto conta = [](const RegistroSim& x) { return extra::conta(x); };
    for (const auto& [arquivo, nome] : {std::pair{extra::RX, "RECEITAS EXTRA-ORÇAMENTÁRIAS ATÉ O MÊS"},
                                        std::pair{extra::DX, "DESPESAS EXTRA-ORÇAMENTÁRIAS ATÉ O MÊS"}})
        r.push_back(verificacao(QString::fromUtf8(nome), QStringLiteral("ÓRGÃO.UNIDADE.CONTA"),
                                campo(arquivo, extra::Acumulado, extra::Mes, conta, Mes::Atual),
                                campo(arquivo, extra::Acumulado, 0, conta, Mes::Anterior), extra::Acumulado));

    const auto contaContabil = [](const RegistroSim& x) { return x.texto(contabil::Conta).toString(); };
    for (const auto& [arquivo, inicial, final_] : {std::tuple{contabil::BC, contabil::InicialBC, contabil::FinalBC},
                                                   std::tuple{contabil::BB, contabil::InicialBB, contabil::FinalBB}})
        r.push_back(verificacao(QStringLiteral("SALDO DE ABERTURA DO MÊS"), QStringLiteral("CONTA"),
                                saldo(arquivo, inicial, u'D', contaContabil, Mes::Atual,
                                      QStringLiteral("SALDO DE ABERTURA")),
                                saldo(arquivo, final_, u'D', contaContabil, Mes::Anterior,
                                      QStringLiteral("SALDO DE FECHAMENTO")),
                                inicial + 1));

    for (const Diario* d : {&BE, &BA})
        r.push_back(verificacao(QStringLiteral("SALDO DE ABERTURA DO MÊS"),
                                QStringLiteral("UNIDADE.CONTA.") + (d == &BE ? QStringLiteral("RUBRICA.FONTE")
                                                                             : QStringLiteral("DOTAÇÃO")),
                                saldoDiario(*d, anoMes, Mes::Atual), saldoDiario(*d, anoMes, Mes::Anterior),
                                d->inicial() + 1));
    return r;
}

} // namespace verificacoes
