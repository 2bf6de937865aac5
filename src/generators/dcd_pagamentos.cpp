// The expense document files (.DCD) of the money that leaves: payment notes (604), the cheques and
// transfers that paid them (605), commitment annulments (606) and bank reversals and transfers
// (607).

#include "dcd.h"
#include "engine/formatadores.h"
#include "geradores.h"
#include "gestores.h"
#include "parametrizacao.h"

#include <memory>

namespace {

// ---- Payments ------------------------------------------------------------------------------------
// 604 and 605 describe the same payments: every cheque or transfer of 605 has its payment note in
// 604, so both take the same commitments (budgetary, or extra-budget of the 3211 accounts; no
// annulment) and leave out the same organ 99, whose payments the court does not receive. Neither
// names the creditor, so a commitment whose creditor the register lacks is paid all the same (601
// logs the missing creditor).

QString pagamentosDoArquivo()
{
    return QStringLiteral("  AND ((C.EXTRA = 'N') OR (C.EXTRA='S' AND C.BALCO LIKE '3211%'))   AND (B.VADEM > 0)   "
                          "AND (COALESCE(TRIM(C.ORGAO), '') <> '99') ");
}

// Year and month of a date column, as the competence fields write it.
QString competencia(const fb::Linha& r, QStringView data) { return TCE_AnoMes(r[data]); }

// ---- 604 NP.DCD: payment notes ---------------------------------------------------------------------

Gerador Gera604()
{
    auto gestores = std::make_shared<QuadroGestores>();
    return {
        .codigo = QStringLiteral("604"),
        .consulta =
            [](const ValoresExecucao& x) {
                // SITUACAO gives one balance per commitment: taken once per payment, never added up.
                return QStringLiteral("SELECT   C.ORGAO,   C.UNIDADE,   Z.EMPRESA,   B.DATAE AS DTEMP,   B.NEMPG,   "
                                      "A.NUMSUB,   A.PKEMP,   A.DTPAG,   C.CODLO,   SUM(A.VAPAG) AS VAPAG,   "
                                      "MAX(S.APAGAR) AS PAGAR FROM   VIEWVAPAG A   INNER JOIN SITUACAO(")
                       + x.DataFinal
                       + QStringLiteral(") S ON S.PKEMP = A.PKEMP   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER "
                                        "JOIN DESDIS C ON C.FICHA = B.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                                        "C.EMPRESA WHERE ")
                       + filtroEntidadeMes(x, QStringLiteral("A.DTPAG")) + pagamentosDoArquivo()
                       + QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9 ORDER BY 1,2,5,6,7,8");
            },
        .registro =
            [gestores](Arquivo& a, const fb::Linha& r) {
                const QDate pagamento = r[u"DTPAG"].data();
                // The expense authoriser who signed the payment: in office on its date.
                const Responsavel ordenador = ordenadorDoDocumento(*gestores, r, pagamento);
                const QString nota = notaPagamento(r);
                a.escreve(a.comuns() << chaveEmpenho(r, u"DTEMP") << TextoCodigo(3, r[u"NUMSUB"]) << nota
                                     << competencia(r, u"DTPAG") << nota << TCE_Data(pagamento)
                                     << TCE_Valor(2, r[u"VAPAG"]) << TCE_Valor(2, r[u"PAGAR"])
                                     << TCE_Texto(SoNumeros(ordenador.cpf), 11) << TCE_Texto(ordenador.nome, 40));
                verificaCpfResponsavel(a, 15, rotuloEmpenho(r), ordenador);
            },
        .preparo = [gestores](Arquivo& a) { *gestores = QuadroGestores::carrega(a); },
    };
}

// ---- 605 CP.DCD: cheques of payment notes ------------------------------------------------------------

Gerador Gera605()
{
    return {
        .codigo = QStringLiteral("605"),
        .consulta =
            [](const ValoresExecucao& x) {
                // An account without bank stays in: its blank bank is logged below.
                return QStringLiteral("SELECT   C.ORGAO,   C.UNIDADE,   Z.EMPRESA,   B.DATAE AS DTEMP,   B.NEMPG,   "
                                      "A.NUMSUB,   A.PKEMP,   A.DTLAN,   S.BANCO,   S.AGENCIA,   S.CONTAC,   A.CHEQUE,  "
                                      " A.CONTA,   SUM(A.VALOR) AS VALOR FROM   RATEIO_PAGAMENTO A   INNER JOIN DESCON S "
                                      "ON S.CONTA = A.CONTA   INNER JOIN DESPES B ON B.PKEMP = A.PKEMP   INNER JOIN "
                                      "DESDIS C ON C.FICHA = B.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                                      "C.EMPRESA WHERE ")
                       + filtroEntidadeMes(x, QStringLiteral("A.DTLAN")) + pagamentosDoArquivo()
                       + QStringLiteral("  AND (COALESCE(S.BANCO, '') <> '000') GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13 "
                                        "ORDER BY 1,2,5,6,7,8,13,12");
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QString nota = notaPagamento(r);
                a.escreve(a.comuns() << chaveEmpenho(r, u"DTEMP") << TextoCodigo(3, r[u"NUMSUB"]) << nota
                                     << TextoCodigo(4, r[u"BANCO"]) << TextoCodigo(6, SoNumeros(r[u"AGENCIA"]))
                                     << TextoCodigo(10, SoNumeros(r[u"CONTAC"])) << nota << competencia(r, u"DTLAN")
                                     << TCE_Data(r[u"DTLAN"]) << TCE_Valor(2, r[u"VALOR"]) << QStringLiteral("2"));

                const QString id = rotuloEmpenho(r);
                const QString vazio = QStringLiteral("CAMPO VAZIO");
                if (EstaEmBranco(r[u"ORGAO"].texto()))
                    a.erro(4, QStringLiteral("CÓDIGO DO ORGÃO"), QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA "),
                           vazio, QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"));
                if (EstaEmBranco(r[u"UNIDADE"].texto()))
                    a.erro(5, QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
                           QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA"), vazio,
                           QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"));
                const auto conta = [](const char* oQue) {
                    return QStringLiteral("INFORME ") + QString::fromUtf8(oQue)
                           + QStringLiteral(" DESTE EMPENHO NO MODULO \"CONTAS\" > CONTA CORRENTE > 1-MANUTENÇÃO.");
                };
                const QString banco = r[u"BANCO"].texto();
                if (EstaEmBranco(banco) || banco.trimmed() == u"000")
                    a.erro(10, id, conta("O BANCO"), banco, QStringLiteral("O NUMERO DO BANCO NÃO INFORMADO"));
                if (EstaEmBranco(r[u"AGENCIA"].texto()))
                    a.erro(11, id, conta("A AGENCIA"), vazio, QStringLiteral("O NUMERO DA AGENCIA NÃO INFORMADO"));
                if (EstaEmBranco(r[u"CONTAC"].texto()))
                    a.erro(12, id, conta("O NUMERO DA CONTA"), vazio,
                           QStringLiteral("O NUMERO DA CONTA CORRENTE NÃO INFORMADO"));
            },
        // The month's payments leave the bank by cheque or transfer: a month without any is an
        // error, not a file without information.
        .obrigatorio = QStringLiteral("FAÇA O RATEIO NO MENU DO SISTEMA CONTAS > CONTA CORRENTE > 6-ORDEM DE "
                                      "PAGAMENTO > 8-EFETUAR RATEIO DOS CHEQUES"),
    };
}

// ---- 606 AE.DCD: commitment annulments ----------------------------------------------------------

Gerador Gera606()
{
    return {
        .codigo = QStringLiteral("606"),
        .consulta =
            [](const ValoresExecucao& x) {
                // Fields 6 and 7 name the annulled commitment (E), as 601 wrote it.
                return QStringLiteral("SELECT   B.ORGAO,   B.UNIDADE,   Z.EMPRESA,   A.NEMPG AS ANULACAO,   A.PKEMP,   "
                                      "A.DATAE,   A.PRODU,   E.DATAE AS DTEMP,   E.NEMPG,   E.VADEM AS E_VALOR,   "
                                      "(COALESCE(A.SATUA, 0) + COALESCE(A.VADEM, 0)) AS ANTERIOR,   A.VADEM,   "
                                      "COALESCE(A.SATUA, 0) AS SATUA FROM   DESPES A   INNER JOIN DESDIS B ON B.FICHA "
                                      "= A.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA   INNER JOIN "
                                      "DESPES E ON E.PKEMP = A.PKEMPA WHERE (A.VADEM < 0) AND ")
                       + filtroEntidadeMes(x, QStringLiteral("A.DATAE"))
                       + QStringLiteral("  AND (B.EXTRA = 'N') ORDER BY 1,2,4, A.DATAE, A.PKEMP");
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const Decimal vadem = r[u"VADEM"].decimal();
                const bool total = (vadem + r[u"E_VALOR"].decimal()).zero();
                const QString produ = r[u"PRODU"].texto();
                a.escreve(a.comuns() << chaveEmpenho(r, u"DTEMP") << TextoCodigo(8, SoNumeros(r[u"ANULACAO"]))
                                     << competencia(r, u"DATAE") << TCE_Data(r[u"DATAE"])
                                     << TCE_Texto(total ? QStringLiteral("T") : QStringLiteral("P"), 1)
                                     << TCE_Texto(produ, 255) << TCE_Valor(2, r[u"ANTERIOR"]) << TCE_Valor(2, vadem)
                                     << TCE_Valor(2, r[u"SATUA"]));
                a.ValidaTamanhoMinimo(12, QStringLiteral("HISTORICO DA ANULAÇÃO DA NOTA DE EMPENHO"), QString(), produ);
            },
    };
}

// ---- 607 EF.DCD: reversals and financial transfers ------------------------------------------------

// One of the two sources of bank transfers: within an entity (TRANSFERENCIA) and between
// entities (TRANSFENTIDADE); `origem` keeps their numbers apart in the order.
QString transferencias(const ValoresExecucao& x, int origem, const QString& tabela, const QString& numero,
                       const QString& cheque, const QString& historico)
{
    return QStringLiteral("SELECT   T.") + numero + QStringLiteral(" AS LANC,   CAST(T.DTLAN AS DATE) AS DATA,   ")
           + QString::number(origem)
           + QStringLiteral(" AS ORIGEM,   'T' AS TIPO,   CO.BANCO AS BANCO_ORIG,   CO.AGENCIA AS AGENCIA_ORIG,   "
                            "CO.CONTAC AS CONTA_ORIG,   CAST(T.")
           + cheque
           + QStringLiteral(" AS VARCHAR(30)) AS CHEQUE,   CD.BANCO AS BANCO_DEST,   CD.AGENCIA AS AGENCIA_DEST,   "
                            "CD.CONTAC AS CONTA_DEST,   T.VALOR,   CAST(T.")
           + historico + QStringLiteral(" AS VARCHAR(255)) AS HISTO FROM   ") + tabela
           + QStringLiteral(" T   INNER JOIN DESCON CO ON CO.CONTA = T.CONTAORIGEM   INNER JOIN DESCON CD ON CD.CONTA = "
                            "T.CONTADESTINO   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = CO.EMPRESA WHERE ")
           + filtroEntidadeMes(x, QStringLiteral("T.DTLAN")) + QStringLiteral("  AND (CO.BANCO <> '000') ");
}

// The document of a transfer: its cheque with the check digit when it has one, otherwise the
// transfer's own number; and the kind of that document.
std::pair<QString, QString> documento(const fb::Linha& r)
{
    const QString cheque = r[u"CHEQUE"].texto().trimmed();
    if (chequeNumerado(cheque))
        return {TCE_Codigo(20, cheque + DigitoVerificador(cheque)), QStringLiteral("1")};
    return {TCE_Codigo(20, r[u"LANC"].texto()), QStringLiteral("2")};
}

Gerador Gera607()
{
    // The date of the previous record: the sequence restarts at 1 on each new date.
    auto dataAnterior = std::make_shared<QString>();
    return {
        .codigo = QStringLiteral("607"),
        .consulta =
            [](const ValoresExecucao& x) {
                return transferencias(x, 1, QStringLiteral("TRANSFERENCIA"), QStringLiteral("NTRANSF"),
                                      QStringLiteral("CHEQN"), QStringLiteral("NOME"))
                       + QStringLiteral("UNION ALL ")
                       + transferencias(x, 2, QStringLiteral("TRANSFENTIDADE"), QStringLiteral("TRANSFENTIDADE"),
                                        QStringLiteral("CHEQUE"), QStringLiteral("HISTO"))
                       + QStringLiteral("ORDER BY 2, 3, 1");
            },
        .registro =
            [dataAnterior](Arquivo& a, const fb::Linha& r) {
                const QString data = TCE_Data(r[u"DATA"]);
                a.SequenciaRegistro = data == *dataAnterior ? a.SequenciaRegistro + 1 : 1;
                *dataAnterior = data;
                const auto [numero, tipo] = documento(r);
                const QString historico = r[u"HISTO"].texto();
                // No year field: the transfer's date follows the file and municipality codes.
                a.escreve(a.comuns().first(2)
                          << QStringList{data, QString::number(a.SequenciaRegistro), TCE_Texto(r[u"TIPO"], 1),
                           TextoCodigo(4, r[u"BANCO_ORIG"]), TextoCodigo(6, SoNumeros(r[u"AGENCIA_ORIG"])),
                           TextoCodigo(10, SoNumeros(r[u"CONTA_ORIG"])), TCE_Texto(numero, 20),
                           TextoCodigo(4, r[u"BANCO_DEST"]), TextoCodigo(6, SoNumeros(r[u"AGENCIA_DEST"])),
                           TextoCodigo(10, SoNumeros(r[u"CONTA_DEST"])), TCE_Valor(2, r[u"VALOR"]),
                           TCE_Texto(historico, 255), tipo, a.x.AnoMesReferencia});
                a.ValidaTamanhoMinimo(14, QStringLiteral("DESCRIÇÃO DO MOTIVO P/ O ESTORNO OU TRANSFERENCIA FINANCEIRA"),
                                      QString(), historico);
            },
        .preparo = [dataAnterior](Arquivo&) { dataAnterior->clear(); },
    };
}

} // namespace

void geradores::dcdPagamentos(Geradores& g)
{
    for (Gerador gerador : {Gera604(), Gera605(), Gera606(), Gera607()})
        g.adiciona(std::move(gerador));
}
