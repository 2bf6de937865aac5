// Travel allowances: every liquidation of an allowance commitment (element 14) registered in
// RERED_DIARIA, as the municipality's staff keep them, and the payment orders of their payments.
// Nothing here changes what the host's own tables hold: the allowances ride on the commitments,
// liquidations and payments of the year's execution (some paid in the month after their
// liquidation, some returned by the bank and paid again, that is, in two payments). Deliberate
// problems: the first allowance has no appointing act, the second a reason too short.

#include "app/documentos.h"
#include "engine/formatadores.h"
#include "municipio.h"

namespace demo {

namespace {

const char* const Motivos[] = {
    "PARTICIPAÇÃO EM CURSO DE CAPACITAÇÃO EM GESTÃO PÚBLICA",
    "REUNIÃO NA SECRETARIA ESTADUAL DA SAÚDE",
    "ENTREGA DE DOCUMENTOS NO TRIBUNAL DE CONTAS",
    "ACOMPANHAMENTO DE PACIENTES EM TRATAMENTO FORA DO DOMICÍLIO",
    "PARTICIPAÇÃO EM ENCONTRO ESTADUAL DE EDUCAÇÃO",
};
const char* const Cidades[] = {"FORTALEZA", "JUAZEIRO DO NORTE", "SOBRAL", "CRATO", "QUIXADÁ"};
const char* const Nomes[] = {"JOSÉ PEREIRA DA SILVA", "ANTÔNIA MARIA SOUSA", "FRANCISCO DAS CHAGAS LIMA",
                             "MARIA DO SOCORRO ALVES", "RAIMUNDO NONATO FERREIRA"};

// Days of allowance, the fraction of the total one day is (so that the unit value is exact up to
// the cent) and the nights away.
struct Dias {
    const char* quantidade;
    const char* fracao;
    int noites;
};
const Dias Viagens[] = {{"1", "1", 0}, {"2", "0.5", 1}, {"2.5", "0.4", 2}, {"4", "0.25", 3}, {"5", "0.2", 4}};

Decimal decimal(const char* t)
{
    return *Decimal::analisa(QString::fromLatin1(t));
}

} // namespace

void populaDiarias(Municipio& m)
{
    // The liquidations not reversed of the allowance commitments, in key order.
    const fb::Resultado liquidacoes = m.t.consulta(QStringLiteral(
        "SELECT L.PKEMP, L.NUMSUB, L.DATAE, L.VADEM FROM DESLIQ L INNER JOIN DESPES E ON E.PKEMP = L.PKEMP "
        "LEFT JOIN DESLIQ X ON X.PKEMP = L.PKEMP AND X.NUMSUBA = L.NUMSUB "
        "WHERE E.ELEMENTO = '14' AND L.VADEM > 0 AND X.PKEMP IS NULL ORDER BY L.PKEMP, L.NUMSUB"));
    int portaria = 0;
    for (size_t i = 0; i < liquidacoes.tamanho(); ++i) {
        const fb::Linha l(liquidacoes, i);
        const QDate liquidada = l[u"DATAE"].data();
        const QDate ato = std::max(m.data(1, 1), liquidada.addDays(-int(m.sorte.entre(3, 10))));
        const Dias& dias = Viagens[m.sorte.entre(0, 4)];
        const Decimal total = l[u"VADEM"].decimal();
        const QDate saida = ato.addDays(1);
        const QDate chegada = saida.addDays(dias.noites);
        ++portaria;
        m.insere(QStringLiteral("RERED_DIARIA"),
                 {"PKEMP", "NUMSUB", "PORTARIA", "DT_PORTARIA", "MOTIVO", "CIDADE", "UF", "DT_SAIDA", "DT_CHEGADA",
                  "MATRICULA", "NOME", "CPF", "HORA_SAIDA", "HORA_CHEGADA", "QTD", "VLR_UNI", "VLR_TOTAL", "DT_EMISSAO"},
                 {l[u"PKEMP"], l[u"NUMSUB"],
                  i == 0 ? fb::Valor() : fb::Valor(QStringLiteral("%1/%2").arg(portaria, 3, 10, QLatin1Char('0')).arg(m.ano % 100, 2, 10, QLatin1Char('0'))),
                  ato, i == 1 ? QStringLiteral("VER") : QString::fromUtf8(Motivos[m.sorte.entre(0, 4)]),
                  QString::fromUtf8(Cidades[m.sorte.entre(0, 4)]), QStringLiteral("CE"), saida, chegada,
                  QString::number(m.sorte.entre(1000, 9999)), QString::fromUtf8(Nomes[m.sorte.entre(0, 4)]),
                  documentos::completaCpf(QString::number(m.sorte.entre(100000000, 999999999))), QTime(6, 0),
                  QTime(18, 0), decimal(dias.quantidade), Arredonda(2, total * decimal(dias.fracao)), total, ato});
    }

    // Every payment of those liquidations under a payment order of the year.
    const fb::Resultado pagamentos = m.t.consulta(QStringLiteral(
        "SELECT S.PKEMP, S.NUMSUB, S.DTPAG FROM DESSUB S INNER JOIN RERED_DIARIA D ON D.PKEMP = S.PKEMP AND "
        "D.NUMSUB = S.NUMLIQ ORDER BY S.DTPAG, S.PKEMP, S.NUMSUB"));
    for (size_t i = 0; i < pagamentos.tamanho(); ++i) {
        const fb::Linha p(pagamentos, i);
        m.insere(QStringLiteral("ORDPG"), {"PKEMP", "NUMSUB", "ORDPGSEQ"},
                 {p[u"PKEMP"], p[u"NUMSUB"], QStringLiteral("%1/%2").arg(m.ano).arg(int(i + 1), 4, 10, QLatin1Char('0'))});
    }
}

} // namespace demo
