// The expense document files (.DCD) that complete the family: deductions withheld from payments
// (609), reversals of liquidations (610) and of payments (611), liquidations (612), payroll payment
// notes (613), extra-budget expenses (614) and their reversals (615).

#include "dcd.h"
#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

#include <memory>

namespace {

// ---- Shared by these files -------------------------------------------------------------------------

// A generator whose records name the document's officer (ordenadorDoDocumento), in office on the
// date of column `data`; the officers are read once per file.
using RegistroComOrdenador = std::function<void(Arquivo&, const fb::Linha&, const Responsavel&)>;
// Returns g with its registro and preparo replaced, so any set in g are overwritten. The officer
// table the two lambdas share starts empty and is filled only by preparo, so preparo has to run
// before the rows for the lookups to find anyone.
Gerador comOrdenador(Gerador g, QStringView data, const RegistroComOrdenador& registro)
{
    // A shared_ptr, so every copy of the two lambdas (the Gerador is copied again at registration)
    // reads and reloads one table.
    auto gestores = std::make_shared<QuadroGestores>();
    // data is a view of the column-name literal the caller passes (u"DTEST", u"DTPAG", u"DTLIQ",
    // u"DTLAN"). String literals have static storage, so the captured view stays valid for as long
    // as the lambda lives.
    g.registro = [gestores, data, registro](Arquivo& a, const fb::Linha& r) {
        // The officer is looked up per row on that row's own date, for example 611's DTPAG. A row
        // dated after a change of authoriser therefore names the new one.
        registro(a, r, ordenadorDoDocumento(*gestores, r, r[data].data()));
    };
    // Replaces the whole table each time a file is prepared, so a second run does not keep the
    // officers of the first.
    g.preparo = [gestores](Arquivo& a) { *gestores = QuadroGestores::carrega(a); };
    return g;
}

// The officer's name of a record: a missing officer is logged once, by the lookup; a registered
// name too short by the file's own check.
void verificaNomeResponsavel(Arquivo& a, int campo, const QString& rotulo, const Responsavel& r)
{
    // The name length is checked only for an officer who was found. A missing one already has its
    // reason in falta and is not reported a second time under the name field.
    if (r.falta.isEmpty())
        a.ValidaTamanhoMinimo(campo, rotulo, QString(), r.nome);
}

// The extra-budget account's court code, the host's account and its description (COD_TCE, BALCO,
// DESCRICAO), with EXTRA joined by juncaoContaExtra.
QString colunasContaExtra(const QString& alocacao)
{
    // For alocacao "R" this yields the court-code expression AS COD_TCE, then R.BALCO, then
    // X.DESCRICAO, with a trailing comma and space so the caller's next column follows directly. X
    // exists only when the query also appends juncaoContaExtra for the same alias.
    return codigoContaExtra(alocacao) + QStringLiteral(" AS COD_TCE, ") + alocacao
           + QStringLiteral(".BALCO, X.DESCRICAO, ");
}

// The account in the court's coding, digits only (a carried-over commitment adds its year).
QString contaTribunal(const fb::Linha& r, const QString& complemento)
{
    // complemento is empty for 609 and is ANO_RESTO for 614 and 615, so only those two can carry a
    // year into the code.
    return contaExtraTribunal(r[u"COD_TCE"].texto(), r[u"BALCO"].texto(), complemento);
}

// Reads the three columns colunasContaExtra selects, so any query using this overload has to
// include that fragment.
void verificaContaExtra(Arquivo& a, int campo, const fb::Linha& r)
{
    verificaContaExtra(a, campo, r[u"COD_TCE"].texto(), r[u"BALCO"].texto(), r[u"DESCRICAO"].texto());
}

// Organ and unit of an extra-budget allocation, from its location code.
const QString UnidadeDoCodlo = QStringLiteral("SUBSTRING(B.CODLO FROM 1 FOR 2) AS ORGAO,   SUBSTRING(B.CODLO FROM 3 "
                                              "FOR 2) AS UNIDADE,   ");

// Two double-quote characters, written as the payroll-type field of a 612 liquidation that is not
// payroll.
const QString Vazio = QStringLiteral("\"\"");

// ---- 609 DP.DCD: deductions of payment notes --------------------------------------------------------

Gerador Gera609()
{
    // There is no officer field, so the plain Gerador is used without comOrdenador and has no
    // preparo.
    return {
        .codigo = QStringLiteral("609"),
        .consulta =
            [](const ValoresExecucao& x) {
                // Each deduction once, under the payment it was withheld from, with the organ, unit
                // and commitment date that NP.DCD gives the same payment.
                return QStringLiteral("SELECT   C.ORGAO,   C.UNIDADE,   Z.EMPRESA,   B.DATAE AS DTEMP,   B.NEMPG,   "
                                      "A.NUMSUB,   A.PKEMP,   A.DTPAG,   ")
                       + colunasContaExtra(QStringLiteral("R"))
                       + QStringLiteral("E.VALOR FROM   DESCSUB E   INNER JOIN VIEWVAPAG A ON A.PKEMP = E.PKEMP AND "
                                        "A.NUMSUB = E.NUMSUB   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN "
                                        "DESDIS C ON C.FICHA = B.FICHA   INNER JOIN RECDIS R ON R.FICHA = E.FICHA   "
                                        "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = R.EMPRESA ")
                       + juncaoContaExtra(QStringLiteral("R")) + QStringLiteral("WHERE ")
                       + filtroEntidadeMes(x, QStringLiteral("A.DTPAG"))
                       + QStringLiteral("  AND (R.EXTRA = 'S') ORDER BY 1,2,5,6, E.CODIGO");
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                // Payment split (3 digits) and note number follow the commitment key, as in
                // NP.DCD, so each deduction pairs with its payment. The kind field is always the
                // constant "E".
                a.escreve(a.comuns() << chaveEmpenho(r, u"DTEMP") << TextoCodigo(3, r[u"NUMSUB"]) << notaPagamento(r)
                                     << contaTribunal(r, QString()) << TCE_AnoMes(r[u"DTPAG"])
                                     << TCE_Valor(2, r[u"VALOR"]) << TCE_Texto(QStringLiteral("E"), 1));
                // The account is checked against field 10, the court account written by
                // contaTribunal.
                verificaContaExtra(a, 10, r);
            },
    };
}

// ---- 610 EL.DCD: liquidation reversals -------------------------------------------------------------

Gerador Gera610()
{
    // The officer is taken on DTEST, the reversal's own date, not the date of the liquidation it
    // reverses.
    return comOrdenador(
        {
            .codigo = QStringLiteral("610"),
            .consulta =
                [](const ValoresExecucao& x) {
                    // A reversal (A) names the liquidation it reverses (Q) by NUMSUBA. Budget
                    // liquidations only, as LQ.DCD and BD.BAL count them.
                    return QStringLiteral("SELECT   B.ORGAO,   B.UNIDADE,   B.CODLO,   D.DATAE AS DTEMP,   D.NEMPG,   "
                                          "Q.DATAE AS DTLIQ,   A.DATAE AS DTEST,   Z.EMPRESA,   SUM(A.VADEM*-1) AS VALOR "
                                          "FROM   VIEWLIQ A   INNER JOIN DESPES D ON D.PKEMP = A.PKEMP   INNER JOIN DESDIS B "
                                          "ON B.FICHA = D.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA   "
                                          "LEFT JOIN VIEWLIQ Q ON Q.PKEMP = A.PKEMP AND Q.NUMSUB = A.NUMSUBA WHERE ")
                           + filtroEntidadeMes(x, QStringLiteral("A.DATAE"))
                           + QStringLiteral("  AND (B.EXTRA = 'N')   AND (A.VADEM < 0) GROUP BY 1,2,3,4,5,6,7,8 ORDER "
                                            "BY 1,2,5,6,7");
                },
        },
        u"DTEST",
        [](Arquivo& a, const fb::Linha& r, const Responsavel& ordenador) {
            // DTLIQ comes from the LEFT JOIN on NUMSUBA, so it is the date of the reversed
            // liquidation while DTEST is the reversal's. The description is always the same fixed
            // text.
            a.escreve(a.comuns() << chaveEmpenho(r, u"DTEMP") << TCE_Data(r[u"DTLIQ"]) << TCE_Data(r[u"DTEST"])
                                 << TCE_AnoMes(r[u"DTEST"]) << TCE_Texto(ordenador.nome, 40)
                                 << TCE_Texto(QStringLiteral("ESTORNO DE LIQUIDACAO"), 255));
            // Field 11 is the officer's name written just above.
            verificaResponsavel(a, 11, rotuloEmpenho(r), ordenador);
        });
}

// ---- 611 EG.DCD: payment reversals -----------------------------------------------------------------

Gerador Gera611()
{
    // The officer is taken on DTPAG, the date of the negative payment.
    return comOrdenador(
        {
            .codigo = QStringLiteral("611"),
            .consulta =
                [](const ValoresExecucao& x) {
                    // A reversal is a payment of negative value on a budget commitment.
                    return QStringLiteral("SELECT   C.ORGAO,   C.UNIDADE,   C.CODLO,   B.DATAE AS DTEMP,   B.NEMPG,   "
                                          "A.NUMSUB,   A.PKEMP,   A.DTPAG,   Z.EMPRESA,   SUM(A.VAPAG*-1) AS VAPAG FROM   "
                                          "VIEWVAPAG A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN DESDIS C ON "
                                          "C.FICHA = B.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = C.EMPRESA WHERE ")
                           + filtroEntidadeMes(x, QStringLiteral("A.DTPAG"))
                           + QStringLiteral("  AND (C.EXTRA = 'N')   AND (B.VADEM > 0)   AND (A.VAPAG < 0) GROUP BY "
                                            "1,2,3,4,5,6,7,8,9 ORDER BY 1,2,5,6");
                },
        },
        u"DTPAG",
        [](Arquivo& a, const fb::Linha& r, const Responsavel& ordenador) {
            // The split and note number are written the same way 604 writes them, so a reversal
            // pairs with the payment note it reverses.
            a.escreve(a.comuns() << chaveEmpenho(r, u"DTEMP") << TextoCodigo(3, r[u"NUMSUB"]) << notaPagamento(r)
                                 << TCE_Data(r[u"DTPAG"]) << TCE_AnoMes(r[u"DTPAG"]) << TCE_Texto(ordenador.nome, 40)
                                 << TCE_Texto(QStringLiteral("ESTORNO DO PAGAMENTO"), 255));
            // Field 12 is the officer's name.
            verificaResponsavel(a, 12, rotuloEmpenho(r), ordenador);
        });
}

// ---- 612 LQ.DCD: liquidations ----------------------------------------------------------------------

Gerador Gera612()
{
    // The officer, here the one responsible for the liquidation, is looked up on DTLIQ.
    return comOrdenador(
        {
            .codigo = QStringLiteral("612"),
            .consulta =
                [](const ValoresExecucao& x) {
                    // TIPO is coalesced to '00' and cast to two characters, so a liquidation
                    // without a payroll type still groups under one key and reaches registro as
                    // "00", which registro treats as not payroll.
                    return QStringLiteral("SELECT   B.ORGAO,   B.UNIDADE,   B.CODLO,   Z.EMPRESA,   D.DATAE,   D.NEMPG,  "
                                          " A.DATAE AS DTLIQ,   A.NUMSUB,   CAST(COALESCE(A.RERED_TIPOFOLHA,'00') AS "
                                          "VARCHAR(2)) AS TIPO,   SUM(A.VADEM) AS VADEM FROM   VIEWLIQ A   INNER JOIN "
                                          "DESPES D ON D.PKEMP = A.PKEMP   INNER JOIN DESDIS B ON B.FICHA = D.FICHA   "
                                          "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA WHERE ")
                           + filtroEntidadeMes(x, QStringLiteral("A.DATAE"))
                           + QStringLiteral("  AND (B.EXTRA = 'N')   AND (A.VADEM > 0) GROUP BY 1,2,3,4,5,6,7,8,9 "
                                            "ORDER BY 1,2,6,8");
                },
            .oficio =
                [](Arquivo& a) {
                    // Total is TotalArquivo1, the sum over every liquidation that registro
                    // accumulated.
                    a.oficio(2, QStringLiteral("Total"), a.TotalArquivo1);
                    // Folha is TotalArquivo2, only the liquidations that carry a payroll type, so
                    // it is never above Total.
                    a.oficio(3, QStringLiteral("Folha"), a.TotalArquivo2);
                },
        },
        u"DTLIQ",
        [](Arquivo& a, const fb::Linha& r, const Responsavel& ordenador) {
            // This is the summed VADEM of the group, positive because the query keeps only A.VADEM
            // > 0.
            const Decimal vadem = r[u"VADEM"].decimal();
            const QString tipo = r[u"TIPO"].texto().trimmed();
            // Default payroll block for a liquidation that is not payroll: "0", empty quoted text,
            // "0", "0.00".
            QStringList folha = {QStringLiteral("0"), Vazio, QStringLiteral("0"), QStringLiteral("0.00")};
            // An empty or "00" type keeps the defaults. For example, type "01" with value 1500.00
            // writes the liquidation's year-month, "01", its date and 1500.00, and adds 1500.00 to
            // Folha.
            if (!tipo.isEmpty() && tipo != u"00") {
                folha = {TCE_AnoMes(r[u"DTLIQ"]), TCE_Texto(tipo, 2), TCE_Data(r[u"DTLIQ"]), TCE_Valor(2, vadem)};
                a.TotalArquivo2 += vadem;
            }
            // The first four fields are the same commitment key chaveEmpenho builds, with the date
            // taken from D.DATAE, which this query selects without an alias. They are followed by
            // the CPF digits (11), name (40), split (3), value and the four payroll fields.
            a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"]) << TCE_Data(r[u"DATAE"])
                                 << TextoCodigo(8, SoNumeros(r[u"NEMPG"])) << TCE_Data(r[u"DTLIQ"])
                                 << TCE_AnoMes(r[u"DTLIQ"]) << TCE_Texto(SoNumeros(ordenador.cpf), 11)
                                 << TCE_Texto(ordenador.nome, 40) << TextoCodigo(3, r[u"NUMSUB"]) << TCE_Valor(2, vadem)
                                 << folha);
            // The CPF is field 10 and the name is field 11.
            verificaCpfResponsavel(a, 10, rotuloEmpenho(r), ordenador);
            verificaNomeResponsavel(a, 11, QStringLiteral("NOME DO RESPONSAVEL PELA LIQUIDAÇÃO DA DESPESA"),
                                    ordenador);
            // Every liquidation adds to Total; payroll ones were already added to Folha above.
            a.TotalArquivo1 += vadem;
        });
}

// ---- 613 PF.DCD: payroll payment notes -------------------------------------------------------------

Gerador Gera613()
{
    // There is no officer field. The query keeps only commitments whose economic category starts
    // with '3.1' and liquidations with a non-empty payroll type, so every row is payroll.
    return {
        .codigo = QStringLiteral("613"),
        .consulta =
            [](const ValoresExecucao& x) {
                // One row per payment: the payment (E) and the liquidation it pays (F) are one each.
                return QStringLiteral("SELECT   C.ORGAO,   C.UNIDADE,   Z.EMPRESA,   B.DATAE AS DTEMP,   B.NEMPG,   "
                                      "A.NUMSUB,   A.PKEMP,   A.DTPAG,   F.RERED_TIPOFOLHA AS TIPO,   SUM(A.VAPAG) AS "
                                      "VAPAG FROM   VIEWVAPAG A   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER "
                                      "JOIN DESDIS C ON C.FICHA = B.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                                      "C.EMPRESA   INNER JOIN DESSUB E ON E.PKEMP = A.PKEMP AND E.NUMSUB = A.NUMSUB   "
                                      "INNER JOIN VIEWLIQ F ON F.PKEMP = E.PKEMP AND F.NUMSUB = E.NUMLIQ WHERE ")
                       + filtroEntidadeMes(x, QStringLiteral("A.DTPAG"))
                       + QStringLiteral("  AND (B.VADEM > 0)   AND (SUBSTRING(B.CATEC FROM 1 FOR 3) = '3.1')   AND "
                                        "(F.RERED_TIPOFOLHA IS NOT NULL AND F.RERED_TIPOFOLHA <> '') GROUP BY "
                                        "1,2,3,4,5,6,7,8,9 ORDER BY 1,2,5,6");
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                // Both competence fields of the record carry the payment's year-month.
                const QString competencia = TCE_AnoMes(r[u"DTPAG"]);
                a.escreve(a.comuns() << chaveEmpenho(r, u"DTEMP") << TextoCodigo(3, r[u"NUMSUB"]) << notaPagamento(r)
                                     << competencia << TCE_Texto(r[u"TIPO"], 2) << TCE_Data(r[u"DTPAG"]) << competencia
                                     << TCE_Valor(2, r[u"VAPAG"]));
            },
    };
}

// ---- 614 XD.DCD: extra-budget expenses -------------------------------------------------------------

// The payment splits of the month, without the discount splits. A discount split is no payment of
// its own: the discounts of a payment are summed and written once, on its first split.
QString rateiosDoMes(const ValoresExecucao& x)
{
    // The same month condition on DTLAN bounds both subqueries, so a discount only meets payment
    // splits of its own month.
    const QString mes = QStringLiteral("(P.DTLAN >= ") + x.DataInicial + QStringLiteral(") AND (P.DTLAN <= ")
                        + x.DataFinal + QStringLiteral(")");
    // ROW_NUMBER numbers the non-discount splits of each payment (PKEMP, NUMSUB) by CODIGO. For
    // example, splits 10 and 12 with a discount split 11 of 50 give rows 10 (ORDEM 1) and 12
    // (ORDEM 2) and DESCO 50, which 614 writes on 10 only. The explicit IS NULL keeps splits
    // without a cheque, since the <> test is unknown on NULL.
    return QStringLiteral("(SELECT P.CODIGO, P.PKEMP, P.NUMSUB, P.CONTA, P.CHEQUE, P.VALOR, P.DTLAN, ROW_NUMBER() OVER "
                          "(PARTITION BY P.PKEMP, P.NUMSUB ORDER BY P.CODIGO) AS ORDEM FROM RATEIO_PAGAMENTO P WHERE ")
           + mes
           + QStringLiteral(" AND (UPPER(TRIM(P.CHEQUE)) <> 'DESCONTO' OR P.CHEQUE IS NULL)) R   LEFT JOIN (SELECT "
                            "P.PKEMP, P.NUMSUB, SUM(P.VALOR) AS DESCO FROM RATEIO_PAGAMENTO P WHERE ")
           + mes
           + QStringLiteral(" AND UPPER(TRIM(P.CHEQUE)) = 'DESCONTO' GROUP BY P.PKEMP, P.NUMSUB) DS ON DS.PKEMP = "
                            "R.PKEMP AND DS.NUMSUB = R.NUMSUB ");
}

// There is no officer field. The month is bounded only by the split date inside rateiosDoMes, not
// by the commitment date.
Gerador Gera614()
{
    // The entity filter is spelled out inline because filtroEntidadeMes would also demand a date
    // column. The LEFT JOINs keep a split whose account or creditor is not registered.
    return {
        .codigo = QStringLiteral("614"),
        .consulta =
            [](const ValoresExecucao& x) {
                // Reversals (negative commitments) go to XE.DCD only.
                return QStringLiteral("SELECT   ") + UnidadeDoCodlo
                       + QStringLiteral("A.NEMPG,   Z.EMPRESA,   D.BANCO,   D.AGENCIA,   D.CONTAC,   ")
                       + colunasContaExtra(QStringLiteral("B"))
                       + QStringLiteral("R.CHEQUE AS CHEQN,   A.DATAE,   R.DTLAN,   R.CODIGO AS ID,   D.BALCO AS "
                                        "BALCO_CONTA,   F.NOME,   R.VALOR,   IIF(R.ORDEM = 1, COALESCE(DS.DESCO, 0), "
                                        "0) AS DESCO,   A.ANO_RESTO FROM   ")
                       + rateiosDoMes(x)
                       + QStringLiteral("  INNER JOIN DESPES A ON A.PKEMP = R.PKEMP   INNER JOIN DESDIS B ON B.FICHA = "
                                        "A.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA ")
                       + juncaoContaExtra(QStringLiteral("B"))
                       + QStringLiteral("  LEFT JOIN DESCON D ON D.CONTA = R.CONTA   LEFT JOIN DESFOR F ON F.CODIF = "
                                        "A.CODIF WHERE   (B.EXTRA = 'S')   AND (Z.EMPRESA IN (")
                       + x.ListaEntidades
                       + QStringLiteral("))   AND (A.VADEM > 0) ORDER BY 1,2,3, R.DTLAN, R.CODIGO");
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                // "2" is the kind of a split that is neither a numbered cheque nor paid from the
                // cash box.
                QString tipo = QStringLiteral("2");
                // Agency and account keep only digits; the bank is written as it is stored.
                QString banco = r[u"BANCO"].texto(), agencia = SoNumeros(r[u"AGENCIA"]),
                        conta = SoNumeros(r[u"CONTAC"]);
                // Paid from the cash box: no bank.
                if (r[u"BALCO_CONTA"].texto().left(4) == u"3111") {
                    // The all-nines values fill the widths 4, 6 and 10 of the bank fields, and
                    // kind "9" marks the cash box.
                    banco = QStringLiteral("9999");
                    agencia = QStringLiteral("999999");
                    conta = QStringLiteral("9999999999");
                    tipo = QStringLiteral("9");
                }
                // The cheque is trimmed before the test, so padding spaces do not make it fail the
                // digits-only rule.
                const QString cheque = r[u"CHEQN"].texto().trimmed();
                QString documento = r[u"ID"].texto();
                // A numbered cheque becomes the document, with its check digit, and kind "1"
                // overrides the cash box's "9". For example, "000123" qualifies, while "0000" or
                // "DOC1" leaves the split's own ID.
                if (chequeNumerado(cheque)) {
                    documento = cheque + DigitoVerificador(cheque);
                    tipo = QStringLiteral("1");
                }
                // The creditor comes from the LEFT JOIN on DESFOR, so it is empty when the
                // register lacks it, and the check at field 17 reports that.
                const QString nome = r[u"NOME"].texto();
                a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                     << TCE_Codigo(9, contaTribunal(r, r[u"ANO_RESTO"].texto()))
                                     << TextoCodigo(4, banco) << TextoCodigo(6, agencia) << TextoCodigo(10, conta)
                                     << TextoCodigo(20, documento) << TCE_AnoMes(r[u"DATAE"])
                                     << TCE_Texto(r[u"ID"], 8) << TCE_Data(r[u"DTLAN"]) << TCE_Valor(2, r[u"VALOR"])
                                     << TCE_Valor(2, r[u"DESCO"]) << tipo << TCE_Texto(nome, 60));
                // The account is checked against field 6, the court account code.
                verificaContaExtra(a, 6, r);
                a.ValidaTamanhoMinimo(17, QStringLiteral("NOME DO CREDOR"), QString(), nome);
                // Only VALOR is totalled; discounts are not. The total is reported by oficio field
                // 1.
                a.TotalArquivo1 += r[u"VALOR"].decimal();
            },
        .oficio = [](Arquivo& a) { a.oficio(1, QString(), a.TotalArquivo1); },
    };
}

// ---- 615 XE.DCD: extra-budget expense reversals -------------------------------------------------

Gerador Gera615()
{
    // The officer is looked up on DTLAN, the date of the split that returned the money.
    return comOrdenador(
        {
            .codigo = QStringLiteral("615"),
            .consulta =
                [](const ValoresExecucao& x) {
                    // The reversal is a negative commitment on the account, with the split that
                    // returned the money.
                    return QStringLiteral("SELECT   ") + UnidadeDoCodlo + QStringLiteral("Z.EMPRESA,   ")
                           + colunasContaExtra(QStringLiteral("B"))
                           + QStringLiteral("D.BANCO,   D.AGENCIA,   D.CONTAC,   R.CHEQUE AS CHEQN,   A.DATAE,   "
                                            "R.DTLAN,   R.CODIGO AS ID,   A.PRODU,   B.CODLO,   A.ANO_RESTO,   A.NEMPG "
                                            "FROM   DESPES A   INNER JOIN RATEIO_PAGAMENTO R ON R.PKEMP = A.PKEMP   INNER "
                                            "JOIN DESCON D ON D.CONTA = R.CONTA   INNER JOIN DESDIS B ON B.FICHA = "
                                            "A.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA ")
                           + juncaoContaExtra(QStringLiteral("B")) + QStringLiteral("WHERE (B.EXTRA = 'S') AND (A.VADEM < 0) AND ")
                           + filtroEntidadeMes(x, QStringLiteral("A.DATAE"))
                           + QStringLiteral("ORDER BY 1,2, A.DATAE, R.CODIGO");
                },
        },
        u"DTLAN",
        [](Arquivo& a, const fb::Linha& r, const Responsavel& ordenador) {
            // Unlike 614 and 607, a numbered cheque is written here without a check digit, and no
            // document kind is written.
            const QString cheque = r[u"CHEQN"].texto().trimmed();
            const QString documento = chequeNumerado(cheque) ? cheque : r[u"ID"].texto();
            // PRODU is the commitment's text, written as the justification and checked at field
            // 14.
            const QString produ = r[u"PRODU"].texto();
            a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                 << TCE_Codigo(9, contaTribunal(r, r[u"ANO_RESTO"].texto()))
                                 << TextoCodigo(4, r[u"BANCO"]) << TextoCodigo(6, SoNumeros(r[u"AGENCIA"]))
                                 << TextoCodigo(10, SoNumeros(r[u"CONTAC"])) << TCE_Texto(documento, 20)
                                 << TCE_Data(r[u"DTLAN"]) << TCE_AnoMes(r[u"DATAE"]) << TCE_Texto(ordenador.nome, 40)
                                 << TCE_Texto(produ, 255));
            // The INNER JOIN on DESCON drops any split without a registered account, so no bank
            // field here comes from a missing account.
            verificaContaExtra(a, 6, r);
            // Field 13 is the officer's name, checked under the commitment label.
            verificaResponsavel(a, 13, rotuloEmpenho(r), ordenador);
            // This second check of field 13 runs only when an officer was found.
            verificaNomeResponsavel(a, 13, QStringLiteral("NOME DO RESPONSAVEL PELO ESTORNO"), ordenador);
            // The justification must meet the file's minimum length, as in the other justification
            // fields.
            a.ValidaTamanhoMinimo(14, QStringLiteral("JUSTIFICATIVA PARA O ESTORNO DA DESPESA EXTRA"), QString(), produ);
        });
}

} // namespace

// Registers the seven generators of this file, in code order 609 to 615.
void geradores::dcdDeducoes(Geradores& g)
{
    // Each element of the initializer list is copied into gerador and then moved into g. The
    // shared officer tables of the comOrdenador files travel with those copies.
    for (Gerador gerador : {Gera609(), Gera610(), Gera611(), Gera612(), Gera613(), Gera614(), Gera615()})
        g.adiciona(std::move(gerador));
}
