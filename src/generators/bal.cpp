// Trial balance files (.BAL): budget revenue and expenses, extra-budget receipts and payments, and
// the accounting balances of the court's chart.

#include "bal.h"
#include "balancete.h"
#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

#include <QHash>
#include <array>
#include <memory>
#include <optional>

namespace {

// Zeros 15, Texto 15.
QString conta(const fb::Valor& v)
{
    return TCE_Texto(TCE_ZerosDireita(15, v), 15);
}

QString valor(const fb::Valor& v)
{
    return TCE_Valor(2, v);
}

const QString Zero = QStringLiteral("0.00");

// The nature letters as the files write them (Zeros 1, Texto 1), formatted once.
const QString LetraD = TCE_Texto(TCE_ZerosDireita(1, QStringLiteral("D")), 1);
const QString LetraC = TCE_Texto(TCE_ZerosDireita(1, QStringLiteral("C")), 1);

// A balance as its nature letter and a non-negative amount: above zero it takes `positiva`, zero
// or less (a null included) the other letter and the amount with its sign turned.
QStringList saldo(const fb::Valor& v, const QString& positiva, const QString& outra)
{
    const Decimal s = v.decimal();
    const bool acima = s > Decimal();
    return {acima ? positiva : outra, TCE_Valor(2, acima ? s : -s)};
}

// 305 and 306 keep debit-natured balances; 307 and 308 credits minus debits.
QStringList saldoDevedor(const fb::Valor& v)
{
    return saldo(v, LetraD, LetraC);
}

QStringList saldoCredor(const fb::Valor& v)
{
    return saldo(v, LetraC, LetraD);
}

// The cover-letter row of files whose total is TotalArquivo1.
void oficioTotal1(Arquivo& a)
{
    a.oficio(1, QString(), a.TotalArquivo1);
}

// ---- 301 BR.BAL ------------------------------------------------------------------------------

// The revenue and extra-budget queries (301, 303, 304) do not join the units by court number: the
// join gives no column, and every unit carrying the entity's number would repeat the amounts.
QString consulta301(const ValoresExecucao& x)
{
    // Both selects share their source and their grouping; the second repeats an account whose
    // month is negative, with its estimate only.
    const QString de = QStringLiteral(" FROM RECEITA_NIVEL(") + x.DataInicial + QStringLiteral(", ") + x.DataFinal
                       + QStringLiteral(") A "
                                        "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
                                        "INNER JOIN RECTAB T ON T.CODRE = R.CODRE "
                                        "INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA "
                                        "WHERE R.EXTRA = 'N' AND E.EMPRESA IN (")
                       + x.ListaEntidades + QStringLiteral(") ");
    const QString colunas = QStringLiteral("SELECT A.FICHA, COALESCE(A.N6, A.N5, A.N4, A.N3, A.N2) AS CODRE, "
                                           "R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, R.FONGRUPO AS GrupoFonte, "
                                           "R.FONCODIGO AS EspecFonte, SUM(A.ORCADA_INICIAL) AS ORCADA_INICIAL, ");
    return colunas + QStringLiteral("SUM(A.MES) AS MES, SUM(A.ATUAL) AS ATUAL, 0 AS MES_ANULA, 0 AS ATUAL_ANULA") + de
           + QStringLiteral("GROUP BY 1, 2, 3, 4, 5, 6 UNION ALL ") + colunas
           + QStringLiteral("0 AS MES, 0 AS ATUAL, SUM(A.MES) AS MES_ANULA, SUM(A.ATUAL) AS ATUAL_ANULA") + de
           + QStringLiteral("AND A.MES < 0 GROUP BY 1, 2, 3, 4, 5, 6 HAVING SUM(A.ORCADA_INICIAL) > 0");
}

void registro301(Arquivo& a, const fb::Linha& r)
{
    // Checked before the record is written: the log rows carry the previous line.
    if (EstaEmBranco(r[u"ORGAO"].texto()) || EstaEmBranco(r[u"UNIDADE"].texto()))
        a.erro(4, QStringLiteral("CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA"),
               QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA P/ RECEITAS "),
               QStringLiteral("CAMPO VAZIO"),
               QStringLiteral("O CÓDIGO DO ORGÃO E UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO PARA AS RECEITAS"));
    verificaCodigo(a, 8, r[u"ESPECFONTE"], parametrizacao::FonteRecurso);

    a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                         << TCE_Texto(SoNumeros(r[u"CODRE"]) + QStringLiteral("00"), 12) << TextoCodigo(1, r[u"GRUPOFONTE"])
                         << TextoCodigo(2, r[u"ESPECFONTE"]) << a.x.AnoMesInicial << TCE_Texto(a.x.TipoResponsavel, 1)
                         << valor(r[u"ORCADA_INICIAL"]) << Zero << Zero << valor(r[u"MES"]) << valor(r[u"ATUAL"]));
    a.TotalArquivo1 += r[u"ATUAL"].decimal();
}

// ---- 302 BD.BAL ------------------------------------------------------------------------------

// The month totals of the cover letter, in the order of its rows 2 to 6.
struct TotaisDespesa {
    static constexpr std::array<const char16_t*, 5> Campos = {u"VLREMPENHO_MES", u"VLRLIQ_MES", u"VLRPAGO_MES",
                                                              u"VLRSUPLEMENTADO_MES", u"VLRANULACAODOTAC_MES"};
    static constexpr std::array<const char16_t*, 5> Rotulos = {u"Empenhado", u"Liquidado", u"Pago", u"Suplementado",
                                                               u"Dot. anulação"};
    std::array<Decimal, 5> valores;
};

Gerador gerador302()
{
    auto totais = std::make_shared<TotaisDespesa>();
    return {
        .codigo = QStringLiteral("302"),
        .registro =
            [totais](Arquivo& a, const fb::Linha& r) {
                QStringList campos = a.comuns();
                campos << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"]) << TextoCodigo(2, r[u"FUNCAO"])
                       << TextoCodigo(3, r[u"SUBFUNCAO"]) << TextoCodigo(4, r[u"PROGRAMA"]) << TCE_Texto(r[u"PROJTIP"], 1)
                       << TextoCodigo(3, r[u"PROJATIV"]) << TextoCodigo(4, r[u"ACAO"]) << TCE_Texto(SoNumeros(r[u"CATEC"]), 8)
                       << TextoCodigo(1, r[u"GrupoFonte"]) << TextoCodigo(2, r[u"EspecFonte"]) << SoNumeros(r[u"REFERENCIA"])
                       << TCE_Texto(a.x.TipoResponsavel, 1);
                // VLRORCAMENTO to VLRESTORNOPAG, in the table's order
                for (int i = TBalanceteDespesa::campos().indexOf(QStringLiteral("VLRORCAMENTO"));
                     i < TBalanceteDespesa::campos().size(); ++i)
                    campos << valor(r[i]);
                a.escreve(campos << Zero << Zero << Zero << Zero);
                for (size_t i = 0; i < totais->valores.size(); ++i)
                    totais->valores[i] += r[TotaisDespesa::Campos[i]].decimal();
            },
        .oficio =
            [totais](Arquivo& a) {
                for (size_t i = 0; i < totais->valores.size(); ++i)
                    a.oficio(int(i) + 2, QString::fromUtf16(TotaisDespesa::Rotulos[i]), totais->valores[i]);
            },
        .preparo = [totais](Arquivo&) { totais->valores = {}; },
        .dados =
            [](Arquivo& a, const fb::PorLote& porLote) {
                TBalanceteDespesa::Percorre(a, a.x.ListaEntidades, a.x.DataInicial, a.x.DataFinal, porLote);
            },
    };
}

// ---- 303 RX.BAL, 304 DX.BAL ------------------------------------------------------------------

// The extra-budget account of 303 and 304 (parametrizacao.h): grouped by the account written, with
// its court code (if any allocation of the group has one) and description for the log.
QString colunasContaExtra(const QString& alocacao)
{
    return contaExtraEscrita(alocacao) + QStringLiteral(" AS BALCO, MAX(") + codigoContaExtra(alocacao)
           + QStringLiteral(") AS COD_TCE, MIN(X.DESCRICAO) AS DESCRICAO, ");
}

// 303: the accounts' receipts, one row per entity, account, organ and unit, with the row's own
// receipts of the month and up to it. Both take the same entries (positive, of accounts that are
// not the 3237 transit ones), so a month's year to date is the last month's plus this month's.
QString consulta303(const ValoresExecucao& x)
{
    return QStringLiteral("SELECT E.EMPRESA, ") + colunasContaExtra(QStringLiteral("R"))
           + QStringLiteral("R.ORGAOREC AS ORGAO, R.UNIDADEREC AS UNIDADE, COALESCE(SUM(CASE WHEN A.DTLAN >= ")
           + x.DataInicial
           + QStringLiteral(" THEN A.VAREC END), 0) AS MES, SUM(A.VAREC) AS ACUMULADO "
                            "FROM RECEIT A "
                            "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
                            "INNER JOIN RECTAB T ON T.CODRE = R.CODRE "
                            "INNER JOIN TABEMPRESA E ON E.EMPRESA = R.EMPRESA")
           + juncaoContaExtra(QStringLiteral("R")) + QStringLiteral("WHERE R.EXTRA = 'S' AND A.DTLAN <= ") + x.DataFinal
           + QStringLiteral(" AND E.EMPRESA IN (") + x.ListaEntidades
           + QStringLiteral(") AND R.BALCO NOT LIKE '3237%' AND A.VAREC > 0 GROUP BY 1, ")
           + contaExtraEscrita(QStringLiteral("R")) + QStringLiteral(", 5, 6 ORDER BY 5, 6, 2");
}

// 304: the payments of the extra-budget allocations up to the month, one row per unit, entity,
// extra-budget account, account and year of the carried-over commitment, with the row's own
// payments of the month and to date.
QString consulta304(const ValoresExecucao& x)
{
    return QStringLiteral("SELECT B.CODLO, E.EMPRESA, B.FICHA_EXTRA, B.ORGAO, B.UNIDADE, ")
           + colunasContaExtra(QStringLiteral("B")) + QStringLiteral("COALESCE(SUM(CASE WHEN A.DTPAG >= ")
           + x.DataInicial
           + QStringLiteral(" THEN A.VAPAG END), 0) AS MES, COALESCE(SUM(A.VAPAG), 0) AS ACUMULADO, D.ANO_RESTO "
                            "FROM VIEWVAPAG A "
                            "LEFT JOIN DESDIS B ON B.FICHA = A.FICHA "
                            "LEFT JOIN TABEMPRESA E ON E.EMPRESA = B.EMPRESA "
                            "LEFT JOIN DESPES D ON D.PKEMP = A.PKEMP")
           + juncaoContaExtra(QStringLiteral("B")) + QStringLiteral("WHERE B.EXTRA = 'S' AND A.DTPAG <= ") + x.DataFinal
           + QStringLiteral(" AND E.EMPRESA IN (") + x.ListaEntidades + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, ")
           + contaExtraEscrita(QStringLiteral("B")) + QStringLiteral(", D.ANO_RESTO ORDER BY 1,2,5");
}

// 303 and 304: the same record; 304's carried-over commitments complete their account with their
// year. An account without the court's code is written as the host's and logged.
void registroExtra(Arquivo& a, const fb::Linha& r, const QString& complemento)
{
    a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                         << contaExtraTribunal(r[u"COD_TCE"].texto(), r[u"BALCO"].texto(), complemento)
                         << a.x.AnoMesInicial << TCE_Texto(a.x.TipoResponsavel, 1) << Zero << Zero << valor(r[u"MES"])
                         << valor(r[u"ACUMULADO"]));
    verificaContaExtra(a, 6, r[u"COD_TCE"].texto(), r[u"BALCO"].texto(), r[u"DESCRICAO"].texto());
    a.TotalArquivo1 += r[u"ACUMULADO"].decimal();
}

// ---- 305 BC.BAL, 306 BB.BAL ------------------------------------------------------------------

// The balances of the reference month: each month opens with the one before's closing balance.
QString consultaContabil(const ValoresExecucao&)
{
    return QStringLiteral("SELECT A.BALCO, A.MES, A.UG, C.D_C, COALESCE(A.ISF, '-') AS ISF, A.SALDO_INICIAL, "
                          "A.DEBIT, A.CREDI, A.SALDO_FINAL "
                          "FROM CONPLA_TCE_MES A INNER JOIN CONPLA_TCE C ON C.BALCO = A.BALCO "
                          "WHERE (A.CREDI <> 0 OR A.DEBIT <> 0 OR A.SALDO_FINAL <> 0) AND A.MES = ? "
                          "AND SUBSTRING(A.BALCO FROM 1 FOR 1) IN ('1', '2', '3', '4', '7', '8') "
                          "ORDER BY A.BALCO");
}

fb::Parametros mesDaReferencia(const ValoresExecucao& x)
{
    return {x.dataInicial.month()};
}

void registroContabil(Arquivo& a, const fb::Linha& r, bool constantes)
{
    QStringList campos = a.comuns() << a.x.CodigoUG << conta(r[u"BALCO"])
                                    << a.x.Exercicio + ZerosEsquerda(r[u"MES"].texto(), 2);
    if (constantes)
        campos << QStringLiteral("N") << QStringLiteral("0");
    a.escreve(campos << saldoDevedor(r[u"SALDO_INICIAL"]) << valor(r[u"DEBIT"]) << valor(r[u"CREDI"])
                     << saldoDevedor(r[u"SALDO_FINAL"]));
}

// ---- 307 BE.BAL, 308 BA.BAL ------------------------------------------------------------------

// The daily entries of the year up to the reference month, tied to a revenue account (307) or to
// an expense allocation (308): one row per account, key, unit and month with an entry, carrying
// that month's debits and credits and the balances before and after it.
struct ChaveContabil {
    QString tabela;  // RECDIS, DESDIS
    QString ficha;   // the entry's column that points at it
    QString unidade; // the column that names its unit (TABUNIDADE.CODLO)
    // Revenue entries are a few in a hundred of the day's entries: found through their allocation's
    // index. Expense entries are most of them: one pass over the table beats looking them up
    // allocation by allocation.
    bool peloIndice;
    // The key after the account: name and expression over the allocation, written with "b."
    std::vector<std::pair<QString, QString>> colunas;
};

QString anoMesDaEntrada(const QString& e)
{
    return QStringLiteral("extract(year from %1.DATAE)||lpad(extract(month from %1.DATAE),2,'0')").arg(e);
}

// 1, 2, ... n
QString posicoes(size_t n)
{
    QStringList p;
    for (size_t i = 1; i <= n; ++i)
        p << QString::number(i);
    return p.join(QStringLiteral(", "));
}

// The rows in one statement that reads the entries once: each allocation numbered by its key
// (allocations sharing a key share a number), the entries' debits and credits summed by account,
// key number and month, in that order, with one of the key's allocations to read its texts from
// (`consultaAlocacoes`, read once per allocation). Numbers spare the grouping a dozen text
// comparisons per entry.
QString consultaContabilDiaria(const ValoresExecucao& x, const ChaveContabil& k)
{
    QStringList chave = {QStringLiteral("c.CODTCE")};
    for (const auto& [nome, expressao] : k.colunas)
        chave << expressao;
    return QStringLiteral("SELECT a.BALCO, K.CHAVE, extract(year from a.DATAE) AS ANO, extract(month from a.DATAE) AS MES, "
                          "SUM(a.DEBIT) AS DEBITO, SUM(a.CREDI) AS CREDITO, MIN(K.FICHA) AS FICHA FROM CONDIA_TCE a "
                          "INNER JOIN (SELECT b.FICHA, DENSE_RANK() OVER (ORDER BY ")
           + chave.join(QStringLiteral(", ")) + QStringLiteral(") AS CHAVE FROM ") + k.tabela
           + QStringLiteral(" b INNER JOIN TABUNIDADE c ON c.CODLO = b.") + k.unidade + QStringLiteral(") K ON K.FICHA = a.")
           + k.ficha + (k.peloIndice ? QString() : QStringLiteral(" + 0")) + QStringLiteral(" WHERE a.DATAE <= ") + x.DataFinal
           + QStringLiteral(" AND (a.BALCO LIKE '5%' OR a.BALCO LIKE '6%') GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4");
}

// The allocations with the unit's court number and the key's columns (one allocation when
// `umaFicha`).
QString consultaAlocacoes(const ChaveContabil& k, bool umaFicha)
{
    QStringList colunas = {QStringLiteral("b.FICHA"), QStringLiteral("c.CODTCE")};
    for (const auto& [nome, expressao] : k.colunas)
        colunas << expressao + QStringLiteral(" AS ") + nome;
    return QStringLiteral("SELECT ") + colunas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + k.tabela
           + QStringLiteral(" b INNER JOIN TABUNIDADE c ON c.CODLO = b.") + k.unidade
           + (umaFicha ? QStringLiteral(" WHERE b.FICHA = ?") : QString());
}

// The same rows with four correlated subqueries each: far too slow for a run, kept to check the
// statement above against.
QString consultaContabilDiariaPorLinha(const ValoresExecucao& x, const ChaveContabil& k)
{
    QStringList chave = {QStringLiteral("a.BALCO"), QStringLiteral("c.CODTCE")};
    QStringList vinculo = {QStringLiteral("x.BALCO = G.BALCO"), QStringLiteral("z.CODTCE IS NOT DISTINCT FROM G.CODTCE")};
    for (const auto& [nome, expressao] : k.colunas) {
        chave << expressao + QStringLiteral(" AS ") + nome;
        QString daEntrada = expressao;
        daEntrada.replace(QStringLiteral("b."), QStringLiteral("y."));
        vinculo << daEntrada + QStringLiteral(" IS NOT DISTINCT FROM G.") + nome;
    }
    const auto soma = [&](const QString& quantia, const QString& periodo, const QString& nome) {
        return QStringLiteral("(SELECT CAST(") + quantia + QStringLiteral(" AS NUMERIC(18,2)) FROM CONDIA_TCE x INNER JOIN ")
               + k.tabela + QStringLiteral(" y ON y.FICHA = x.") + k.ficha + QStringLiteral(" INNER JOIN TABUNIDADE z ON z.CODLO = y.")
               + k.unidade + QStringLiteral(" WHERE ") + vinculo.join(QStringLiteral(" AND ")) + QStringLiteral(" AND ")
               + anoMesDaEntrada(QStringLiteral("x")) + periodo + QStringLiteral("G.ANOMES) AS ") + nome;
    };
    const QString saldo = QStringLiteral("COALESCE(SUM(x.CREDI), 0) - COALESCE(SUM(x.DEBIT), 0)");
    const size_t colunas = k.colunas.size() + 3;
    return QStringLiteral("SELECT G.*, ") + soma(saldo, QStringLiteral(" < "), QStringLiteral("SALDO_INICIAL"))
           + QStringLiteral(", ") + soma(QStringLiteral("SUM(x.DEBIT)"), QStringLiteral(" = "), QStringLiteral("DEBITO"))
           + QStringLiteral(", ") + soma(QStringLiteral("SUM(x.CREDI)"), QStringLiteral(" = "), QStringLiteral("CREDITO"))
           + QStringLiteral(", ") + soma(saldo, QStringLiteral(" <= "), QStringLiteral("SALDO_FINAL"))
           + QStringLiteral(" FROM (SELECT ") + chave.join(QStringLiteral(", ")) + QStringLiteral(", ")
           + anoMesDaEntrada(QStringLiteral("a")) + QStringLiteral(" AS ANOMES FROM CONDIA_TCE a INNER JOIN ") + k.tabela
           + QStringLiteral(" b ON b.FICHA = a.") + k.ficha + QStringLiteral(" INNER JOIN TABUNIDADE c ON c.CODLO = b.")
           + k.unidade + QStringLiteral(" WHERE ") + anoMesDaEntrada(QStringLiteral("a")) + QStringLiteral(" <= ")
           + x.AnoMesReferencia + QStringLiteral(" AND (a.BALCO LIKE '5%' OR a.BALCO LIKE '6%') AND a.") + k.ficha
           + QStringLiteral(" IS NOT NULL GROUP BY ") + posicoes(colunas) + QStringLiteral(") G ORDER BY ") + posicoes(colunas);
}

const ChaveContabil Receitas = {QStringLiteral("RECDIS"), QStringLiteral("FICHA_REC"), QStringLiteral("CODLOREC"), true,
                                {{QStringLiteral("CODRE"), QStringLiteral("replace(b.CODRE, '.', '')")},
                                 {QStringLiteral("FONGRUPO"), QStringLiteral("b.FONGRUPO")},
                                 {QStringLiteral("FONCODIGO"), QStringLiteral("b.FONCODIGO")}}};

const ChaveContabil Despesas = {QStringLiteral("DESDIS"), QStringLiteral("FICHA_DES"), QStringLiteral("CODLO"), false,
                                {{QStringLiteral("ORGAO"), QStringLiteral("b.ORGAO")},
                                 {QStringLiteral("UNIDADE"), QStringLiteral("b.UNIDADE")},
                                 {QStringLiteral("FUNCAO"), QStringLiteral("b.FUNCAO")},
                                 {QStringLiteral("SUBFUNCAO"), QStringLiteral("b.SUBFUNCAO")},
                                 {QStringLiteral("PROGRAMA"), QStringLiteral("b.PROGRAMA")},
                                 {QStringLiteral("TIPO"), QStringLiteral("substring(b.PROJATIV from 1 for 1)")},
                                 {QStringLiteral("PROJATIV"), QStringLiteral("substring(b.PROJATIV from 2 for 3)")},
                                 {QStringLiteral("ACAO"), QStringLiteral("b.ACAO")},
                                 {QStringLiteral("CATEC"), QStringLiteral("replace(b.CATEC, '.', '')")},
                                 {QStringLiteral("FONGRUPO"), QStringLiteral("b.FONGRUPO")},
                                 {QStringLiteral("FONCODIGO"), QStringLiteral("b.FONCODIGO")}}};

// The month and the four amounts that close 307 and 308, after the fields before them.
void saldosDoMes(QStringList& campos, const fb::Valor& anoMes, const fb::Valor& inicial, const fb::Valor& debito,
                 const fb::Valor& credito, const fb::Valor& final)
{
    campos << TCE_Numero(anoMes, 6) << saldoCredor(inicial) << valor(debito) << valor(credito) << saldoCredor(final);
}

// The allocation's fields of 307 and 308, after the unit's court number and the account.
using CamposDaAlocacao = QStringList (*)(const fb::Linha& r);

QStringList alocacao307(const fb::Linha& r)
{
    return {conta(r[u"CODRE"]), TextoCodigo(1, r[u"FONGRUPO"]), TextoCodigo(2, r[u"FONCODIGO"])};
}

QStringList alocacao308(const fb::Linha& r)
{
    return {TextoCodigo(2, r[u"ORGAO"]),    TextoCodigo(2, r[u"UNIDADE"]),   TextoCodigo(2, r[u"FUNCAO"]),
            TextoCodigo(3, r[u"SUBFUNCAO"]), TextoCodigo(4, r[u"PROGRAMA"]),  TextoCodigo(1, r[u"TIPO"]),
            TextoCodigo(3, r[u"PROJATIV"]),  TextoCodigo(4, r[u"ACAO"]),      TextoCodigo(8, r[u"CATEC"]),
            TextoCodigo(1, r[u"FONGRUPO"]),  TextoCodigo(2, r[u"FONCODIGO"])};
}

// Writes 307 or 308 from the grouped statement. Its rows come sorted by account, key number and
// month; the rows of an account, key and month make one record (added up, should they come
// apart), with the balance (credits minus debits) before and after the month. The balance runs on
// across the months (and years) of an account and key and starts again at zero with the next.
class BalanceteDiario {
public:
    BalanceteDiario(const ChaveContabil& k, CamposDaAlocacao campos) : k_(k), campos_(campos) {}

    void recomeca()
    {
        conta_.reset();
        mes_.reset();
        esquece();
    }

    // Columns: BALCO, CHAVE, ANO, MES, DEBITO, CREDITO, FICHA.
    void linha(Arquivo& a, const fb::Linha& r)
    {
        const QString balco = semBrancosAoFim(r[0].texto());
        const int64_t chave = r[1].inteiro();
        const Mes mes{int(r[2].inteiro()), int(r[3].inteiro())};
        if (!conta_ || balco != *conta_ || chave != chave_) {
            escreveMes(a);
            conta_ = balco;
            chave_ = chave;
            const QStringList alocacao = this->alocacao(a, r[6].inteiro()).split(Separa);
            camposDaChave_ = a.comuns() << alocacao.front() << conta(r[0]) << alocacao.mid(1);
            saldo_ = Decimal();
        } else if (mes_ && (mes.ano != mes_->ano || mes.mes != mes_->mes)) {
            escreveMes(a);
        }
        if (!mes_)
            mes_ = mes;
        soma(mes_->debito, r[4]);
        soma(mes_->credito, r[5]);
    }

    // The last month of the last key; the allocations' fields are not needed any more.
    void fecha(Arquivo& a)
    {
        escreveMes(a);
        esquece();
    }

private:
    struct Mes {
        int ano = 0, mes = 0;
        std::optional<Decimal> debito = {}, credito = {}; // null when no entry of the month had one
    };

    // The key's fields of every allocation, court number first, formatted once and kept as one
    // text (a city has tens of thousands of allocations), read in batches on the first row.
    void carregaAlocacoes(Arquivo& a)
    {
        alocacoes_.clear();
        const QString sql = consultaAlocacoes(k_, false);
        a.registraSql(cabecalhoSql(a.codigo(), a.descricao(), a.nome().toUpper()) + sql);
        a.percorreSemRegistro(sql, {}, [this](const fb::Resultado& lote) {
            for (size_t i = 0; i < lote.tamanho(); ++i)
                guarda(fb::Linha(lote, i));
        });
        carregadas_ = true;
    }

    void esquece()
    {
        alocacoes_ = {};
        carregadas_ = false;
    }

    const QString& guarda(const fb::Linha& r)
    {
        QStringList campos = QStringList{TCE_Numero(r[u"CODTCE"], 2)} << campos_(r);
        for (QString& c : campos)
            c.replace(Separa, QChar(0xFFFF)); // as foreign to the files, and cleaned from them the same way
        return alocacoes_[r[u"FICHA"].inteiro()] = campos.join(Separa);
    }

    // An allocation created after the run loaded them is looked up on its own.
    const QString& alocacao(Arquivo& a, int64_t ficha)
    {
        if (!carregadas_)
            carregaAlocacoes(a);
        if (const auto it = alocacoes_.constFind(ficha); it != alocacoes_.cend())
            return *it;
        const fb::Resultado r = a.consulta(consultaAlocacoes(k_, true), {ficha});
        return r.vazio() ? (alocacoes_[ficha] = QString()) : guarda(fb::Linha(r, 0));
    }

    // Between the fields of an allocation as it is kept.
    static constexpr QChar Separa = QChar(0x1F);

    // Accounts are equal as the statement sorts them: trailing blanks do not count.
    static QString semBrancosAoFim(const QString& t)
    {
        qsizetype n = t.size();
        while (n > 0 && t.at(n - 1) == u' ')
            --n;
        return n == t.size() ? t : t.left(n);
    }

    static void soma(std::optional<Decimal>& total, const fb::Valor& v)
    {
        if (!v.nulo())
            total = total.value_or(Decimal()) + v.decimal();
    }

    static fb::Valor comoValor(const std::optional<Decimal>& d) { return d ? fb::Valor(*d) : fb::Valor(); }

    void escreveMes(Arquivo& a)
    {
        if (!mes_)
            return;
        const Decimal inicial = saldo_;
        saldo_ += mes_->credito.value_or(Decimal()) - mes_->debito.value_or(Decimal());
        const QString anoMes = QString::number(mes_->ano) + ZerosEsquerda(QString::number(mes_->mes), 2);
        QStringList campos;
        campos.reserve(camposDaChave_.size() + 7);
        campos << camposDaChave_;
        saldosDoMes(campos, fb::Valor(anoMes), fb::Valor(inicial), comoValor(mes_->debito), comoValor(mes_->credito),
                    fb::Valor(saldo_));
        a.escreve(campos);
        mes_.reset();
    }

    const ChaveContabil& k_;
    const CamposDaAlocacao campos_;
    QHash<int64_t, QString> alocacoes_;
    bool carregadas_ = false;
    std::optional<QString> conta_;
    int64_t chave_ = 0;
    QStringList camposDaChave_;
    Decimal saldo_;
    std::optional<Mes> mes_;
};

} // namespace

void bal::contabeisDiarios(Geradores& g, Forma forma)
{
    const auto adiciona = [&](const QString& codigo, const ChaveContabil& k, CamposDaAlocacao campos) {
        if (forma == Forma::PorLinha) {
            g.adiciona({
                .codigo = codigo,
                .consulta = [&k](const ValoresExecucao& x) { return consultaContabilDiariaPorLinha(x, k); },
                .registro =
                    [campos](Arquivo& a, const fb::Linha& r) {
                        QStringList linha = a.comuns() << TCE_Numero(r[u"CODTCE"], 2) << conta(r[u"BALCO"]) << campos(r);
                        saldosDoMes(linha, r[u"ANOMES"], r[u"SALDO_INICIAL"], r[u"DEBITO"], r[u"CREDITO"],
                                    r[u"SALDO_FINAL"]);
                        a.escreve(linha);
                    },
            });
            return;
        }
        auto balancete = std::make_shared<BalanceteDiario>(k, campos);
        g.adiciona({
            .codigo = codigo,
            .consulta = [&k](const ValoresExecucao& x) { return consultaContabilDiaria(x, k); },
            .registro = [balancete](Arquivo& a, const fb::Linha& r) { balancete->linha(a, r); },
            .preparo = [balancete](Arquivo&) { balancete->recomeca(); },
            .fechamento = [balancete](Arquivo& a) { balancete->fecha(a); },
        });
    };
    adiciona(QStringLiteral("307"), Receitas, alocacao307);
    adiciona(QStringLiteral("308"), Despesas, alocacao308);
}

void geradores::bal(Geradores& g)
{
    g.adiciona({
        .codigo = QStringLiteral("301"),
        .consulta = consulta301,
        .registro = registro301,
        .oficio = oficioTotal1,
    });
    g.adiciona(gerador302());
    g.adiciona({
        .codigo = QStringLiteral("303"),
        .consulta = consulta303,
        .registro = [](Arquivo& a, const fb::Linha& r) { registroExtra(a, r, QString()); },
        .oficio = oficioTotal1,
    });
    g.adiciona({
        .codigo = QStringLiteral("304"),
        .consulta = consulta304,
        .registro = [](Arquivo& a, const fb::Linha& r) { registroExtra(a, r, r[u"ANO_RESTO"].texto()); },
        .oficio = oficioTotal1,
    });
    g.adiciona({
        .codigo = QStringLiteral("305"),
        .consulta = consultaContabil,
        .registro = [](Arquivo& a, const fb::Linha& r) { registroContabil(a, r, true); },
        .parametros = mesDaReferencia,
    });
    g.adiciona({
        .codigo = QStringLiteral("306"),
        .consulta = consultaContabil,
        .registro = [](Arquivo& a, const fb::Linha& r) { registroContabil(a, r, false); },
        .parametros = mesDaReferencia,
    });
    bal::contabeisDiarios(g, bal::Forma::Agrupada);
}
