// Other documents (.OUT): the travel allowances paid in the month (805) and the federal and state
// transfers received in it (807).

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

namespace {

// ---- 805 DA.OUT -----------------------------------------------------------------------------

// One record per payment of an allowance's liquidation, in the month of the payment: an allowance
// liquidated in one month and paid in the next is reported in the month it was paid. Reversals
// (negative payments) are no payment. Each record carries the amount of its own payment, so that
// the file adds up to what was paid. PAGAMENTOS counts every payment the liquidation ever had, so
// that an allowance paid in parts can be told apart.
QString consulta805(const ValoresExecucao& x)
{
    return QStringLiteral("SELECT   C.ORGAO,   C.UNIDADE,   Z.EMPRESA,   D.CPF,   D.PORTARIA,   D.DT_PORTARIA,   "
                          "EXTRACT(YEAR FROM P.DTPAG) AS ANO,   EXTRACT(MONTH FROM P.DTPAG) AS MES,   D.MOTIVO,   "
                          "D.CIDADE,   D.UF,   D.DT_SAIDA,   D.DT_CHEGADA,   D.QTD,   D.VLR_UNI,   P.VAPAG,   "
                          "B.DATAE AS DTEMP,   B.NEMPG,   P.NUMSUB,   P.ORDPGSEQ,   N.PAGAMENTOS "
                          "FROM   RERED_DIARIA D   INNER JOIN VIEWLIQ A ON D.PKEMP = A.PKEMP AND D.NUMSUB = A.NUMSUB   "
                          "INNER JOIN DESSUB ON DESSUB.PKEMP = A.PKEMP AND DESSUB.NUMLIQ = A.NUMSUB   "
                          "INNER JOIN VIEWVAPAG_ORDPG(")
           + x.DataInicial + QStringLiteral(", ") + x.DataFinal
           + QStringLiteral(") P ON P.PKEMP = DESSUB.PKEMP AND P.NUMSUB = DESSUB.NUMSUB   "
                            "INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON C.FICHA = B.FICHA   "
                            "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA   "
                            "INNER JOIN (SELECT S.PKEMP, S.NUMLIQ, COUNT(*) AS PAGAMENTOS FROM DESSUB S "
                            "INNER JOIN RERED_DIARIA X ON X.PKEMP = S.PKEMP AND X.NUMSUB = S.NUMLIQ "
                            "WHERE S.VADEM > 0 GROUP BY S.PKEMP, S.NUMLIQ) N "
                            "ON N.PKEMP = A.PKEMP AND N.NUMLIQ = A.NUMSUB "
                            "WHERE   (P.VAPAG > 0)   AND (Z.EMPRESA IN (")
           + x.ListaEntidades
           + QStringLiteral("))   AND (C.EXTRA = 'N') "
                            // The payment's own key keeps allowances of one act in a fixed order.
                            "ORDER BY 1, 2, 6, P.PKEMP, P.NUMSUB");
}

void registro805(Arquivo& a, const fb::Linha& r)
{
    const QString portaria = r[u"PORTARIA"].texto();
    a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                         << TCE_Texto(SoNumeros(r[u"CPF"]), 11) << TCE_Texto(portaria, 10)
                         << TCE_Data(r[u"DT_PORTARIA"]) << r[u"ANO"].texto() + TCE_Codigo(2, r[u"MES"])
                         << TCE_Texto(r[u"MOTIVO"], 255) << TCE_Texto(r[u"CIDADE"], 40) << TCE_Texto(r[u"UF"], 2)
                         << TCE_Data(r[u"DT_SAIDA"]) << TCE_Data(r[u"DT_CHEGADA"]) << TCE_Valor(1, r[u"QTD"])
                         << TCE_Valor(2, r[u"VLR_UNI"]) << TCE_Valor(2, r[u"VAPAG"]) << TCE_Data(r[u"DTEMP"])
                         << TextoCodigo(8, SoNumeros(r[u"NEMPG"])) << TextoCodigo(3, r[u"NUMSUB"])
                         << TCE_Texto(SoNumeros(r[u"ORDPGSEQ"]), 8));

    const QString id = QStringLiteral("EMPENHO: ") + r[u"NEMPG"].texto() + QStringLiteral(" - ENTIDADE: ")
                       + r[u"EMPRESA"].texto();
    if (EstaEmBranco(portaria))
        a.erro(7, id,
               QStringLiteral("Verifique a Diária no Sistema de Contas > Liquidação ou no Menu Cadastro > Diárias "
                              "deste Sistema."),
               portaria, QStringLiteral("Numero da Portaria da Diária não foi Informado."));
    a.ValidaTamanhoMinimo(10, QStringLiteral("DESCRIÇÃO DO MOTIVO DA DIÁRIA"), QString(), r[u"MOTIVO"].texto());
    a.ValidaTamanhoMinimo(11, QStringLiteral("NOME DA CIDADE DESTINO DA DIÁRIA"), QString(), r[u"CIDADE"].texto());

    // The record is a payment's, but the days are the whole allowance's: each part repeats them.
    const int64_t pagamentos = r[u"PAGAMENTOS"].inteiro();
    if (pagamentos > 1)
        a.advertencia(15, id,
                      QStringLiteral("Confira no Tribunal: cada parcela repete a quantidade de dias da diária "
                                     "inteira."),
                      QString::number(pagamentos) + QStringLiteral(" PAGAMENTOS"),
                      QStringLiteral("Diária paga em mais de uma parcela: cada pagamento informa o seu valor e a "
                                     "quantidade de dias da diária inteira."));
}

// ---- 807 TF.OUT -----------------------------------------------------------------------------

// The entries of the month into revenue headings 1721 (federal) and 1722 (state), dots aside,
// credited to a bank account. RECEIT's key is the entry, and every other join is to a single row:
// one record per entry. The function and the granting unit come from a budget allocation of the
// same ficha; a host that keeps several takes the first by entity, power, organ and unit rather
// than counting the entry once for each. The choice is numbered over the month's entries only: a
// numbering of the whole allocation table, joined to each entry, is read again for every entry.
QString consulta807(const ValoresExecucao& x)
{
    return QStringLiteral("SELECT * FROM (SELECT   E.EMPRESA,   D.FUNCAO,   R.CODRE,   A.NLANC,   EXTRACT(YEAR FROM A.DTLAN) AS ANO,   "
                          "EXTRACT(MONTH FROM A.DTLAN) AS MES,   A.HISTO,   C.BANCO,   C.AGENCIA,   C.CONTAC,   "
                          "T.NOME AS NomeOrgao,   '1' AS tipoTransf,   A.DTLAN AS dataREF,   A.DTREC AS dataINI,   "
                          "A.DTREC AS dataFIM,   R.TOTOR AS valorPREV,   A.VAREC AS valorCONT,   ROW_NUMBER() OVER "
                          "(PARTITION BY A.NLANC ORDER BY D.EMPRESA, D.PODER, D.ORGAO, D.UNIDADE, D.FUNCAO) AS ORDEM "
                          "FROM   RECEIT A   LEFT JOIN RECDIS R ON R.FICHA = A.FICHA   "
                          "LEFT JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA   LEFT JOIN DESCON C ON C.CONTA = A.CONTA   "
                          "LEFT JOIN DESORC D ON D.FICHA = A.FICHA   "
                          "LEFT JOIN TABUNIDADE T ON T.PODER = D.PODER AND T.ORGAO = D.ORGAO AND T.UNIDADE = D.UNIDADE "
                          "WHERE   (R.EXTRA = 'N')   AND (A.DTLAN BETWEEN ")
           + x.DataInicial + QStringLiteral(" AND ") + x.DataFinal + QStringLiteral(")   AND (R.EMPRESA IN (")
           + x.ListaEntidades
           + QStringLiteral("))   AND (A.VAREC > 0)   AND (REPLACE(R.CODRE, '.', '') LIKE '1721%' OR REPLACE(R.CODRE, '.', '') LIKE '1722%')   "
                            "AND (C.BANCO <> '000')) W WHERE W.ORDEM = 1 ORDER BY W.DATAREF, W.NLANC");
}

void registro807(Arquivo& a, const fb::Linha& r)
{
    const QString codre = r[u"CODRE"].texto();
    // The host writes headings with dots (1.7.2.1...): the kind is in the digits.
    const QString origem = SoNumeros(codre).startsWith(u"1721") ? QStringLiteral("FED") : QStringLiteral("EST");
    // The month of the run: characters 5 and 6 of 'dd.mm.yyyy'.
    const QString identificador =
        origem + ZerosEsquerda(r[u"NLANC"].texto() + a.x.Exercicio + a.x.DataInicial.mid(4, 2), 12);
    const QString nomeOrgao = r[u"NOMEORGAO"].texto();
    const QString historico = r[u"HISTO"].texto();
    a.escreve(a.comuns().mid(0, 2) << TCE_Texto(identificador, 15)
                                   << r[u"ANO"].texto() + ZerosEsquerda(r[u"MES"].texto(), 2)
                                   << TCE_Texto(SoNumeros(codre) + QStringLiteral("00"), 12)
                                   << TCE_Texto(r[u"FUNCAO"], 2) << r[u"TIPOTRANSF"].texto()
                                   << TCE_Texto(nomeOrgao, 60) << TCE_Texto(historico, 255)
                                   << TextoCodigo(4, r[u"BANCO"]) << TextoCodigo(6, SoNumeros(r[u"AGENCIA"]))
                                   << TextoCodigo(10, SoNumeros(r[u"CONTAC"])) << TCE_Data(r[u"DATAREF"])
                                   << TCE_Data(r[u"DATAINI"]) << TCE_Data(r[u"DATAFIM"])
                                   << TCE_Valor(2, r[u"VALORPREV"]) << TCE_Valor(2, r[u"VALORCONT"]));
    a.ValidaTamanhoMinimo(8, QStringLiteral("NOME OU RAZÃO SOCIAL DO ORGÃO"), QString(), nomeOrgao);
    a.ValidaTamanhoMinimo(9, QStringLiteral("DESCRIÇÃO DO OBJETO DE TRANSFERENCIA"), QString(), historico);
}

} // namespace

void geradores::out(Geradores& g)
{
    g.adiciona({QStringLiteral("805"), consulta805, registro805});
    g.adiciona({QStringLiteral("807"), consulta807, registro807});
}
