// Revenue document files (.DCR): the receipts of the month entry by entry, and their annulments,
// for budget revenue (401, 402) and extra-budget receipts (403, 404). TR.DCR's month total is
// checked against the month revenue of BR.BAL of the same run.

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

using namespace Qt::StringLiterals;

namespace {

// ---- Receipt details -------------------------------------------------------------------------

// What 401 and 403 write differently about the document of a receipt.
struct Talonario {
    QString semDocumento;  // before the entry number, for a contributor without CPF or CNPJ
    bool numeroPreenchido; // the document number zero-filled to 20 digits
    bool tipoPeloNome;     // a contributor with neither CPF nor CNPJ is typed by name (6 or 7)
};

const Talonario TalaoOrcamentario{QStringLiteral("LANCMENTO "), true, false};
const Talonario TalaoExtra{QStringLiteral("LANCAMENTO "), false, true};

const QString DiversosContribuintes = QStringLiteral("DIVERSOS CONTRIBUINTES");

// The six details of a receipt, worked out from its row.
struct Talao {
    QString tipoDocumento, banco, numero, documento, nome, tipoPessoa;
};

// A cheque counts when it is digits only and not all zeros (whatever its length: a number beyond
// the range of a machine integer is still a cheque).
bool chequeValido(const QString& cheque)
{
    return !cheque.isEmpty() && SoNumeros(cheque) == cheque && cheque.count(u'0') < cheque.size();
}

Talao talao(const fb::Linha& r, const Talonario& t)
{
    Talao d;
    const QString cheque = r[u"CHEQUE"].texto().trimmed();
    const bool caixa = r[u"BALCO_CONTA"].texto().startsWith(u"3111");
    d.tipoDocumento = chequeValido(cheque) ? QStringLiteral("1") : caixa ? QStringLiteral("9") : QStringLiteral("2");
    d.banco = caixa ? QStringLiteral("9999") : r[u"BANCO"].texto();
    const QString numero = chequeValido(cheque) ? cheque + DigitoVerificador(cheque) : r[u"NLANC"].texto();
    d.numero = (t.numeroPreenchido ? TCE_Codigo(20, numero) : numero).trimmed();

    const QString digitos = SoNumeros(r[u"INSMF"]);
    d.documento = digitos.isEmpty() ? t.semDocumento + r[u"NLANC"].texto() : digitos;
    d.nome = r[u"NOME"].texto().trimmed();
    if (d.nome.isEmpty())
        d.nome = DiversosContribuintes;
    if (digitos.size() == 11)
        d.tipoPessoa = QStringLiteral("2");
    else if (digitos.size() == 14)
        d.tipoPessoa = QStringLiteral("1");
    else
        d.tipoPessoa = t.tipoPeloNome && d.nome != DiversosContribuintes ? QStringLiteral("6") : QStringLiteral("7");
    return d;
}

// Fields of the contributor and of the bank, from the person type to the receipt date.
QStringList camposDoTalao(const fb::Linha& r, const Talao& d)
{
    return {TCE_Texto(d.tipoPessoa, 1),
            TCE_Texto(d.documento, 25),
            TCE_Texto(d.nome, 60),
            TextoCodigo(4, d.banco),
            TCE_Texto(r[u"AGENCIA"].texto().trimmed(), 6),
            TextoCodigo(10, r[u"CONTAC"]),
            TCE_Texto(d.numero, 20),
            TCE_Data(r[u"DTREC"]),
            d.tipoDocumento};
}

QString valor(const fb::Valor& v)
{
    return TCE_Valor(2, v);
}

// ---- Queries ---------------------------------------------------------------------------------

// The receipts of the month of the run's entities, budget ('N') or extra-budget ('S'). The bank
// account is joined by its key and left-joined, so a receipt never drops out for lack of one; the
// units are not joined at all (several may carry the entity's court number).
QString origem(const ValoresExecucao& x, const QString& extra, const QString& juncoes, const QString& condicao)
{
    return QStringLiteral(" FROM RECEIT A "
                          "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
                          "INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA ")
           + juncoes + QStringLiteral("WHERE R.EXTRA = '") + extra + QStringLiteral("' AND A.DTLAN BETWEEN ")
           + x.DataInicial + QStringLiteral(" AND ") + x.DataFinal + QStringLiteral(" AND E.EMPRESA IN (")
           + x.ListaEntidades + QStringLiteral(") ") + condicao;
}

const QString Banco = QStringLiteral("LEFT JOIN DESCON C ON C.CONTA = A.CONTA ");
// The extra-budget account of a receipt account, as XC.BAS and the relationship window link it,
// and its court code (parametrizacao.h).
const QString ContaExtra = juncaoContaExtra(QStringLiteral("R"));
const QString CodigoDaConta = codigoContaExtra(QStringLiteral("R")) + QStringLiteral(" AS COD_TCE, ");

// The columns of the budget files up to the receipt date.
const QString ColunasOrcamentarias = QStringLiteral("SELECT R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, R.CODRE, "
                                                    "A.NLANC, A.DTLAN, A.HISTO, A.DTREC, ");
const QString ColunasExtra = QStringLiteral("SELECT R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, E.EMPRESA, ")
                             + CodigoDaConta + QStringLiteral("R.BALCO, A.NLANC, A.DTLAN, A.HISTO, A.DTREC, ");

QString consulta401(const ValoresExecucao& x)
{
    return ColunasOrcamentarias
           + QStringLiteral("C.BANCO, C.AGENCIA, C.CONTAC, C.BALCO AS BALCO_CONTA, A.CHEQUE, F.INSMF, F.NOME, "
                            "R.FONGRUPO AS GRUPOFONTE, R.FONCODIGO AS ESPECFONTE, SUM(A.VAREC) AS VAREC")
           + origem(x, QStringLiteral("N"), Banco + QStringLiteral("LEFT JOIN DESFOR F ON F.CODIF = A.CODIF "), QString())
           + QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16 ORDER BY 5, 4");
}

QString consulta402(const ValoresExecucao& x)
{
    return ColunasOrcamentarias
           + QStringLiteral("R.FONGRUPO AS GRUPOFONTE, R.FONCODIGO AS ESPECFONTE, COALESCE(SUM(A.VAREC)*-1,0) AS VAREC")
           + origem(x, QStringLiteral("N"), QString(), QStringLiteral("AND A.VAREC < 0 "))
           + QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9 ORDER BY 5, 4");
}

QString consulta403(const ValoresExecucao& x)
{
    // The contributor of the commitment the receipt was withheld from comes first; document and
    // name always come from the same person.
    return ColunasExtra
           + QStringLiteral("C.BANCO, C.AGENCIA, C.CONTAC, C.BALCO AS BALCO_CONTA, A.CHEQUE, "
                            "CASE WHEN G.CODIF IS NOT NULL THEN G.INSMF ELSE F.INSMF END AS INSMF, "
                            "CASE WHEN G.CODIF IS NOT NULL THEN G.NOME ELSE F.NOME END AS NOME, "
                            "A.FICHA, X.DESCRICAO, SUM(A.VAREC) AS VAREC")
           + origem(x, QStringLiteral("S"),
                    Banco + ContaExtra
                        + QStringLiteral("LEFT JOIN DESFOR F ON F.CODIF = A.CODIF "
                                         "LEFT JOIN DESPES H ON H.PKEMP = A.PKEMP "
                                         "LEFT JOIN DESFOR G ON G.CODIF = H.CODIF "),
                    QStringLiteral("AND COALESCE(R.BALCO, '') NOT LIKE '3237%' AND A.VAREC > 0 "))
           + QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18 ORDER BY 1, 2, 4, 6");
}

QString consulta404(const ValoresExecucao& x)
{
    return ColunasExtra + QStringLiteral("A.FICHA, X.DESCRICAO, COALESCE(SUM(A.VAREC)*-1,0) AS VAREC")
           + origem(x, QStringLiteral("S"), ContaExtra, QStringLiteral("AND A.VAREC < 0 "))
           + QStringLiteral("GROUP BY 1,2,3,4,5,6,7,8,9,10,11 ORDER BY 1, 2, 4, 6");
}

// ---- Records ---------------------------------------------------------------------------------

// Organ, unit, heading and source of a budget revenue account (fields 4 to 8 of 401 and 402).
QStringList receitaOrcamentaria(Arquivo& a, const fb::Linha& r)
{
    return a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                      << TCE_Texto(SoNumeros(r[u"CODRE"]) + QStringLiteral("00"), 12) << TextoCodigo(1, r[u"GRUPOFONTE"])
                      << TextoCodigo(2, r[u"ESPECFONTE"]);
}

// The extra-budget account in the court's coding.
QString contaExtra(const fb::Linha& r)
{
    return contaExtraTribunal(r[u"COD_TCE"].texto(), r[u"BALCO"].texto());
}

// An account not yet related to the court's code is logged by the account itself.
void verificaContaExtra(Arquivo& a, const fb::Linha& r, int campo)
{
    ::verificaContaExtra(a, campo, r[u"COD_TCE"].texto(), r[u"BALCO"].texto(), r[u"DESCRICAO"].texto());
}

const QString HistoricoAnulacao = QStringLiteral("HISTORICO DA ANULAÇÃO");
const QString Anulacao = QStringLiteral("T");

void registro401(Arquivo& a, const fb::Linha& r)
{
    const Talao d = talao(r, TalaoOrcamentario);
    a.escreve(receitaOrcamentaria(a, r) << TCE_Texto(r[u"NLANC"], 8) << TCE_Data(r[u"DTLAN"]) << a.x.AnoMesInicial
                                        << valor(r[u"VAREC"]) << TCE_Texto(r[u"HISTO"], 255) << camposDoTalao(r, d));
    a.ValidaTamanhoMinimo(13, QStringLiteral("HISTORICO DA RECEITA ORÇAMENTÁRIA"), QString(), r[u"HISTO"].texto());
    a.TotalArquivo1 += r[u"VAREC"].decimal();
}

void registro402(Arquivo& a, const fb::Linha& r)
{
    a.escreve(receitaOrcamentaria(a, r) << TCE_Texto(r[u"NLANC"], 8) << TCE_Data(r[u"DTLAN"]) << TCE_Data(r[u"DTREC"])
                                        << a.x.AnoMesInicial << TCE_Texto(Anulacao, 1) << valor(r[u"VAREC"])
                                        << TCE_Texto(r[u"HISTO"], 255));
    a.ValidaTamanhoMinimo(15, HistoricoAnulacao, QString(), r[u"HISTO"].texto());
}

void registro403(Arquivo& a, const fb::Linha& r)
{
    const Talao d = talao(r, TalaoExtra);
    a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"]) << TCE_Codigo(9, contaExtra(r))
                         << TCE_Texto(r[u"NLANC"], 8) << TCE_Data(r[u"DTLAN"]) << a.x.AnoMesInicial << valor(r[u"VAREC"])
                         << TCE_Texto(r[u"HISTO"], 255) << camposDoTalao(r, d));
    verificaContaExtra(a, r, 6);
    a.ValidaTamanhoMinimo(11, QStringLiteral("HISTORICO DA RECEITA EXTRA-ORÇAMENTÁRIA"), QString(), r[u"HISTO"].texto());
    a.ValidaTamanhoMinimo(14, QStringLiteral("NOME OU RAZÃO SOCIAL DO CONTRIBUINTE"), QString(), d.nome);
}

void registro404(Arquivo& a, const fb::Linha& r)
{
    a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"]) << TCE_Texto(contaExtra(r), 9)
                         << TCE_Texto(r[u"NLANC"], 8) << TCE_Data(r[u"DTLAN"]) << TCE_Data(r[u"DTREC"]) << a.x.AnoMesInicial
                         << TCE_Texto(Anulacao, 1) << valor(r[u"VAREC"]) << TCE_Texto(r[u"HISTO"], 255));
    verificaContaExtra(a, r, 6);
    a.ValidaTamanhoMinimo(13, HistoricoAnulacao, QString(), r[u"HISTO"].texto());
}

// The month's total goes to the cover letter; TR.DCR's agreement with BR.BAL is a check of the
// whole delivery, made over the written files once the run ends.
void oficio401(Arquivo& a)
{
    a.oficio(1, QString(), a.TotalArquivo1);
}

} // namespace

void geradores::dcr(Geradores& g)
{
    g.adiciona({.codigo = QStringLiteral("401"), .consulta = consulta401, .registro = registro401,
                .oficio = oficio401});
    g.adiciona({.codigo = QStringLiteral("402"), .consulta = consulta402, .registro = registro402});
    g.adiciona({.codigo = QStringLiteral("403"), .consulta = consulta403, .registro = registro403});
    g.adiciona({.codigo = QStringLiteral("404"), .consulta = consulta404, .registro = registro404});
}
