#include "balancete.h"

#include "engine/formatadores.h"

#include <algorithm>
#include <array>
#include <functional>

namespace {

// A movement table (`movimentos`), what in it points at the allocation its amounts belong to
// (`ficha`), and the same joined to that allocation D (`de`).
struct Fonte {
    QString movimentos, ficha, valor, data;
    QString de = movimentos + QStringLiteral(" INNER JOIN DESDIS D ON D.FICHA = ") + ficha;
};

const Fonte Alteracoes{QStringLiteral("DESALD S"), QStringLiteral("S.FICHA"), QStringLiteral("S.VALOR"),
                       QStringLiteral("S.DTLAN")};
const Fonte Empenhos{QStringLiteral("DESPES E"), QStringLiteral("E.FICHA"), QStringLiteral("E.VADEM"),
                     QStringLiteral("E.DATAE")};
const Fonte Liquidacoes{QStringLiteral("VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP"), QStringLiteral("P.FICHA"),
                        QStringLiteral("L.VADEM"), QStringLiteral("L.DATAE")};
const Fonte Pagamentos{QStringLiteral("DESSUB L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP"), QStringLiteral("P.FICHA"),
                       QStringLiteral("L.VADEM"), QStringLiteral("L.DTPAG")};

// The twenty movement columns of the table, in its order.
enum Movimento : size_t {
    SuplementadoMes, Suplementado, AnulacaoDotacMes, AnulacaoDotac, SubtraidoMes, Subtraido, AcrescimoMes,
    Acrescimo, EmpenhoMes, Empenho, AnulacaoEmpMes, AnulacaoEmp, LiquidadoMes, Liquidado, EstornoLiqMes,
    EstornoLiq, PagoMes, Pago, EstornoPagMes, EstornoPag, TotalMovimentos
};
using Valores = std::array<Decimal, TotalMovimentos>;

struct Coluna {
    QString apelido; // alias in the queries
    const Fonte* fonte;
    bool doMes;      // the month only; otherwise everything up to its last day
    bool negativo;   // negative entries, summed as positive amounts
    QString condicao;
};

const std::array<Coluna, TotalMovimentos>& colunas()
{
    static const QString Suplemento = QStringLiteral("S.VALOR > 0 AND S.IE NOT IN (8, 9)");
    static const QString Anulacao = QStringLiteral("S.VALOR < 0 AND S.IE NOT IN (8, 9)");
    static const QString Subtracao = QStringLiteral("S.VALOR < 0 AND S.IE IN (8, 9)");
    static const QString Acrescimo = QStringLiteral("S.VALOR > 0 AND S.IE IN (8, 9)");
    static const QString Empenho = QStringLiteral("E.VADEM > 0");
    static const QString AnulacaoEmp = QStringLiteral("E.VADEM < 0");
    static const QString Positivo = QStringLiteral("L.VADEM > 0");
    static const QString Negativo = QStringLiteral("L.VADEM < 0");
    static const std::array<Coluna, TotalMovimentos> lista = {{
        {QStringLiteral("VALOR_SUPLEMENTADO_MES"), &Alteracoes, true, false, Suplemento},
        {QStringLiteral("VALOR_SUPLEMENTADO"), &Alteracoes, false, false, Suplemento},
        {QStringLiteral("VALOR_ANULACAO_MES"), &Alteracoes, true, true, Anulacao},
        {QStringLiteral("VALOR_ANULACAO"), &Alteracoes, false, true, Anulacao},
        {QStringLiteral("VALOR_SUBTRAIDO_MES"), &Alteracoes, true, true, Subtracao},
        {QStringLiteral("VALOR_SUBTRAIDO"), &Alteracoes, false, true, Subtracao},
        {QStringLiteral("VALOR_ACRESCIMO_MES"), &Alteracoes, true, false, Acrescimo},
        {QStringLiteral("VALOR_ACRESCIMO"), &Alteracoes, false, false, Acrescimo},
        {QStringLiteral("VALOR_EMP_MES"), &Empenhos, true, false, Empenho},
        {QStringLiteral("VALOR_EMP"), &Empenhos, false, false, Empenho},
        {QStringLiteral("VALOR_ANULACAO_EMP_MES"), &Empenhos, true, true, AnulacaoEmp},
        {QStringLiteral("VALOR_ANULACAO_EMP"), &Empenhos, false, true, AnulacaoEmp},
        {QStringLiteral("VALOR_LIQUIDADO_MES"), &Liquidacoes, true, false, Positivo},
        {QStringLiteral("VALOR_LIQUIDADO"), &Liquidacoes, false, false, Positivo},
        {QStringLiteral("VALOR_ESTORNO_LIQ_MES"), &Liquidacoes, true, true, Negativo},
        {QStringLiteral("VALOR_ESTORNO_LIQ"), &Liquidacoes, false, true, Negativo},
        {QStringLiteral("VALOR_PAGO_MES"), &Pagamentos, true, false, Positivo},
        {QStringLiteral("VALOR_PAGO"), &Pagamentos, false, false, Positivo},
        {QStringLiteral("VALOR_ESTORNO_PAGO_MES"), &Pagamentos, true, true, Negativo},
        {QStringLiteral("VALOR_ESTORNO_PAGO"), &Pagamentos, false, true, Negativo},
    }};
    return lista;
}

// A classification row is the allocation's whole classification: organ, unit, entity, function,
// subfunction, programme, project/activity, action, element and the two source columns. The
// movements are gathered by the same expressions, so each row gets exactly the movements of its
// own allocations. Name and expression over the allocation D and the source joins below.
const std::vector<std::pair<QString, QString>>& colunasDaClasse()
{
    static const std::vector<std::pair<QString, QString>> lista = {
        {QStringLiteral("ORGAO"), QStringLiteral("D.ORGAO")},
        {QStringLiteral("UNIDADE"), QStringLiteral("D.UNIDADE")},
        {QStringLiteral("EMPRESA"), QStringLiteral("D.EMPRESA")},
        {QStringLiteral("FUNCAO"), QStringLiteral("D.FUNCAO")},
        {QStringLiteral("SUBFUNCAO"), QStringLiteral("D.SUBFUNCAO")},
        {QStringLiteral("PROGRAMA"), QStringLiteral("D.PROGRAMA")},
        {QStringLiteral("PROJATIV"), QStringLiteral("D.PROJATIV")},
        {QStringLiteral("ACAO"), QStringLiteral("D.ACAO")},
        {QStringLiteral("CATEC"), QStringLiteral("D.CATEC")},
        {QStringLiteral("GrupoFonte"), QStringLiteral("CASE WHEN FGT.FONTIPO = '1' THEN '1' ELSE '2' END")},
        {QStringLiteral("EspecFonte"), QStringLiteral("FC.FONCODIGOTCE")},
    };
    return lista;
}

// The source of an allocation (one row each: the joins follow primary keys).
const QString JuncaoFontes = QStringLiteral(" LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = D.FONGRUPO "
                                            "LEFT JOIN FONGRUPOTIPO FGT ON FGT.FONTIPO = FG.FONTIPO "
                                            "LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = D.FONCODIGO");

// "D.ORGAO AS ORGAO, ..." for the select list.
QString selecaoDaClasse()
{
    QStringList l;
    for (const auto& [nome, expressao] : colunasDaClasse())
        l << expressao + QStringLiteral(" AS ") + nome;
    return l.join(QStringLiteral(", "));
}

// One row per classification with its budget.
QString consultaDaClassificacao(const QString& empresa)
{
    return QStringLiteral("SELECT ") + selecaoDaClasse()
           + QStringLiteral(", SUM(D.DOTAC) AS DOTAC "
                            "FROM DESDIS D "
                            "INNER JOIN TABCATEC T ON T.CATEC = D.CATEC "
                            "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
                            "INNER JOIN TABPROJATIV P ON P.PROJATIV = D.PROJATIV")
           + JuncaoFontes + QStringLiteral(" WHERE D.EXTRA = 'N' AND D.EMPRESA IN (") + empresa
           + QStringLiteral(") GROUP BY 1,2,3,4,5,6,7,8,9,10,11");
}

// The whole table in one statement, in the order of its index: the budget of every classification
// and, beside it, the movements of its allocations, added up by classification. Movements whose
// classification gives no row (an element, entity or project/activity not registered) are left
// out. The rows stream: nothing of the table sits in memory.
QString consultaDoQuadro(const QString& empresa, const QString& inicio, const QString& fim)
{
    const int chave = int(colunasDaClasse().size());
    QString grupo;
    for (int i = 1; i <= chave; ++i)
        grupo += (i > 1 ? QStringLiteral(", ") : QString()) + QString::number(i);
    const QString filtro = QStringLiteral("D.EXTRA = 'N' AND D.EMPRESA IN (") + empresa + QStringLiteral(")");
    // Each branch: the classification, the budget, the twenty movements and whether it is a
    // classification row.
    QStringList ramos;
    {
        QStringList zeros;
        for (size_t i = 0; i < TotalMovimentos; ++i)
            zeros << QStringLiteral("0");
        ramos << QStringLiteral("SELECT C.*, ") + zeros.join(u',') + QStringLiteral(", 1 FROM (")
                     + consultaDaClassificacao(empresa) + QStringLiteral(") C");
    }
    // The movements summed by allocation first, each table on its own, then by classification:
    // the allocation and its source are looked up once per allocation, not once per movement.
    QStringList porFicha, movimentos, somasPorFicha;
    for (const Fonte* f : {&Alteracoes, &Empenhos, &Liquidacoes, &Pagamentos}) {
        QStringList somas;
        for (size_t i = 0; i < TotalMovimentos; ++i) {
            const Coluna& c = colunas()[i];
            if (c.fonte != f) {
                somas << QStringLiteral("0");
                continue;
            }
            const QString periodo = c.doMes ? QStringLiteral(" AND ") + f->data + QStringLiteral(" >= ") + inicio : QString();
            somas << QStringLiteral("SUM(CASE WHEN ") + c.condicao + periodo + QStringLiteral(" THEN ") + f->valor
                         + QStringLiteral(" ELSE 0 END)") + (c.negativo ? QStringLiteral(" * -1") : QString());
        }
        porFicha << QStringLiteral("SELECT ") + f->ficha + QStringLiteral(", ") + somas.join(QStringLiteral(", "))
                        + QStringLiteral(" FROM ") + f->movimentos + QStringLiteral(" WHERE ") + f->data
                        + QStringLiteral(" <= ") + fim + QStringLiteral(" GROUP BY 1");
    }
    for (const Coluna& c : colunas()) {
        movimentos << c.apelido;
        somasPorFicha << QStringLiteral("SUM(M.") + c.apelido + u')';
    }
    ramos << QStringLiteral("SELECT ") + selecaoDaClasse() + QStringLiteral(", 0, ") + somasPorFicha.join(QStringLiteral(", "))
                 + QStringLiteral(", 0 FROM (") + porFicha.join(QStringLiteral(" UNION ALL ")) + QStringLiteral(") M (FICHA, ")
                 + movimentos.join(QStringLiteral(", ")) + QStringLiteral(") INNER JOIN DESDIS D ON D.FICHA = M.FICHA")
                 + JuncaoFontes + QStringLiteral(" WHERE ") + filtro + QStringLiteral(" GROUP BY ") + grupo;
    QStringList nomes, externas;
    for (const auto& [nome, expressao] : colunasDaClasse()) {
        nomes << nome;
        externas << QStringLiteral("Q.") + nome;
    }
    QStringList somas = {QStringLiteral("SUM(Q.DOTAC) AS DOTAC")};
    nomes << QStringLiteral("DOTAC");
    for (const Coluna& c : colunas()) {
        nomes << c.apelido;
        somas << QStringLiteral("SUM(Q.") + c.apelido + QStringLiteral(") AS ") + c.apelido;
    }
    nomes << QStringLiteral("CLASSE");
    // The index's order over the table's fields as the rows become them (texts cut to their size,
    // the unit a number when it is one: nulls, then numbers, then texts); rows equal on it in the
    // order of their whole classification.
    const QString unidadeNumerica = QStringLiteral("TRIM(Q.UNIDADE) SIMILAR TO '(\\+|\\-)?[0-9]+' ESCAPE '\\'");
    // Texts compare as the program compares them: a blank at the end counts, a shorter text that
    // begins another comes first.
    const auto texto = [](const QString& campo, int inicio, int tamanho) {
        const QString parte = QStringLiteral("SUBSTRING(Q.%1 FROM %2 FOR %3)").arg(campo).arg(inicio).arg(tamanho);
        return parte + QStringLiteral(", CHAR_LENGTH(") + parte + u')';
    };
    const QStringList ordem = {
        texto(QStringLiteral("ORGAO"), 1, 2),
        QStringLiteral("CASE WHEN Q.UNIDADE IS NULL THEN 0 WHEN ") + unidadeNumerica + QStringLiteral(" THEN 1 ELSE 2 END"),
        QStringLiteral("CASE WHEN ") + unidadeNumerica + QStringLiteral(" THEN CAST(TRIM(Q.UNIDADE) AS BIGINT) END"),
        texto(QStringLiteral("UNIDADE"), 1, 2),
        QStringLiteral("Q.EMPRESA"),
        texto(QStringLiteral("FUNCAO"), 1, 2),
        texto(QStringLiteral("SUBFUNCAO"), 1, 3),
        texto(QStringLiteral("PROGRAMA"), 1, 4),
        texto(QStringLiteral("PROJATIV"), 2, 3),
        texto(QStringLiteral("ACAO"), 1, 4),
        texto(QStringLiteral("CATEC"), 1, 12),
        texto(QStringLiteral("GrupoFonte"), 1, 1),
        texto(QStringLiteral("EspecFonte"), 1, 2),
    };
    return QStringLiteral("SELECT ") + externas.join(QStringLiteral(", ")) + QStringLiteral(", ")
           + somas.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + ramos.join(QStringLiteral(" UNION ALL "))
           + QStringLiteral(") Q (") + nomes.join(QStringLiteral(", ")) + QStringLiteral(") GROUP BY ")
           + externas.join(QStringLiteral(", ")) + QStringLiteral(" HAVING MAX(Q.CLASSE) = 1 ORDER BY ")
           + ordem.join(QStringLiteral(", ")) + QStringLiteral(", ") + externas.join(QStringLiteral(", "));
}

// The movements of one classification row, one aggregate query per column.
Valores movimentosDaLinha(Arquivo& a, const fb::Linha& classe, const QString& inicio, const QString& fim)
{
    fb::Parametros chave;
    QString filtro;
    for (const auto& [nome, expressao] : colunasDaClasse()) {
        chave.push_back(classe[nome]);
        filtro += QStringLiteral(" AND ") + expressao + QStringLiteral(" IS NOT DISTINCT FROM ?");
    }
    Valores v;
    for (size_t i = 0; i < TotalMovimentos; ++i) {
        const Coluna& c = colunas()[i];
        const QString periodo = c.doMes ? QStringLiteral(" BETWEEN ") + inicio + QStringLiteral(" AND ") + fim
                                        : QStringLiteral(" <= ") + fim;
        const fb::Resultado r = a.consultaSemRegistro(
            QStringLiteral("SELECT COALESCE(SUM(") + c.fonte->valor + QStringLiteral("), 0)")
                + (c.negativo ? QStringLiteral(" * -1") : QString()) + QStringLiteral(" AS ") + c.apelido
                + QStringLiteral(" FROM ") + c.fonte->de + JuncaoFontes + QStringLiteral(" WHERE ") + c.condicao
                + QStringLiteral(" AND D.EXTRA = 'N' AND ") + c.fonte->data + periodo + filtro,
            chave);
        v[i] = r.valor(0, 0).decimal();
    }
    return v;
}

// Where each field of the table sits.
enum Campo : int {
    ORGAO, UNIDADE, EMPRESA, FUNCAO, SUBFUNCAO, PROGRAMA, PROJTIP, PROJATIV, ACAO, CATEC, REFERENCIA, TIPO,
    GrupoFonte, EspecFonte, VLRORCAMENTO
};

// The order of the table's index; rows that agree on it follow their sources.
constexpr Campo Indice[] = {ORGAO,    UNIDADE, EMPRESA, FUNCAO,     SUBFUNCAO, PROGRAMA,
                            PROJATIV, ACAO,    CATEC,   GrupoFonte, EspecFonte};

// Nulls first, then numbers, then texts.
bool menor(const fb::Valor& a, const fb::Valor& b)
{
    const auto classe = [](const fb::Valor& v) { return v.nulo() ? 0 : (v.ehInteiro() ? 1 : 2); };
    if (classe(a) != classe(b))
        return classe(a) < classe(b);
    if (a.ehInteiro())
        return a.inteiro() < b.inteiro();
    return a.texto() < b.texto();
}

// A text field of the table, cut to its size.
fb::Valor texto(const fb::Valor& v, int tamanho)
{
    return v.nulo() ? fb::Valor() : fb::Valor(v.texto().left(tamanho));
}

fb::Valor texto(const QString& v)
{
    return fb::Valor(v);
}

// The unit is a number in the table.
fb::Valor numero(const fb::Valor& v)
{
    bool ok = false;
    const qlonglong n = v.texto().trimmed().toLongLong(&ok);
    return ok ? fb::Valor(int64_t(n)) : texto(v, 2);
}

std::vector<fb::Valor> linhaDoQuadro(const fb::Linha& c, const Valores& v, const QString& referencia)
{
    const Decimal dotacao = c[u"DOTAC"].decimal();
    const Decimal saldo = Arredonda(2, dotacao + v[Suplementado] + v[Acrescimo] - v[AnulacaoDotac] - v[Subtraido]);
    const Decimal aPagar = Arredonda(2, (v[Empenho] - v[AnulacaoEmp]) - (v[Pago] - v[EstornoPag]));
    const fb::Valor& projativ = c[u"PROJATIV"];
    std::vector<fb::Valor> l = {
        texto(c[u"ORGAO"], 2),     numero(c[u"UNIDADE"]),   c[u"EMPRESA"],         texto(c[u"FUNCAO"], 2),
        texto(c[u"SUBFUNCAO"], 3), texto(c[u"PROGRAMA"], 4), texto(projativ, 1),
        projativ.nulo() ? fb::Valor() : texto(projativ.texto().mid(1, 3)),
        texto(c[u"ACAO"], 4),      texto(c[u"CATEC"], 12),  texto(referencia),     texto(QStringLiteral("C")),
        texto(c[u"GRUPOFONTE"], 1), texto(c[u"ESPECFONTE"], 2), dotacao,
    };
    for (size_t i = SuplementadoMes; i <= Acrescimo; ++i)
        l.push_back(v[i]);
    l.push_back(saldo);
    for (size_t i = EmpenhoMes; i <= AnulacaoEmp; ++i)
        l.push_back(v[i]);
    l.push_back(aPagar);
    for (size_t i = LiquidadoMes; i <= EstornoPag; ++i)
        l.push_back(v[i]);
    return l;
}

const QString TextoAguarde = QStringLiteral("Aguarde...\r Processando o Balancete da Despesa");

// One build: the wait window for its whole length, the classification query, and the table from
// the movements of each classification row.
class Construcao {
public:
    Construcao(Arquivo& a, const QString& dataInicial) : a_(a), referencia_(dataInicial.mid(7, 4) + dataInicial.mid(4, 2))
    {
        a_.aguarde(TextoAguarde, 0, 1);
    }
    ~Construcao() { a_.aguarde(QString(), 0, 0); }
    Construcao(const Construcao&) = delete;
    Construcao& operator=(const Construcao&) = delete;

    fb::Resultado classificacao(const QString& empresa)
    {
        const QString sql = consultaDaClassificacao(empresa);
        // the builder's own heading names the file without its month
        a_.registraSql(cabecalhoSql(a_.codigo(), a_.descricao(), QStringLiteral("BD.BAL")) + sql);
        fb::Resultado r = a_.consultaSemRegistro(sql);
        if (!r.vazio())
            a_.aguarde(TextoAguarde, 0, int(r.tamanho()));
        return r;
    }

    // How many rows the table will have: the gauge's maximum.
    void conta(const QString& empresa)
    {
        total_ = int(a_.consultaSemRegistro(QStringLiteral("SELECT COUNT(*) FROM (") + consultaDaClassificacao(empresa)
                                            + u')')
                         .valor(0, 0)
                         .inteiro());
        if (total_ > 0)
            a_.aguarde(TextoAguarde, 0, total_);
    }

    // Allocations whose element, entity or project/activity is not registered have no row: each
    // one is logged, so that no budget leaves the file unnoticed.
    void alocacoesSemCadastro(const QString& empresa)
    {
        const fb::Resultado r = a_.consultaSemRegistro(
            QStringLiteral("SELECT D.FICHA, D.CATEC, D.PROJATIV, D.EMPRESA, T.CATEC AS T_CATEC, "
                           "E.EMPRESA AS E_EMPRESA, P.PROJATIV AS P_PROJATIV "
                           "FROM DESDIS D "
                           "LEFT JOIN TABCATEC T ON T.CATEC = D.CATEC "
                           "LEFT JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
                           "LEFT JOIN TABPROJATIV P ON P.PROJATIV = D.PROJATIV "
                           "WHERE D.EXTRA = 'N' AND D.EMPRESA IN (")
            + empresa
            + QStringLiteral(") AND (T.CATEC IS NULL OR E.EMPRESA IS NULL OR P.PROJATIV IS NULL) ORDER BY D.FICHA"));
        for (size_t i = 0; i < r.tamanho(); ++i) {
            const fb::Linha l(r, i);
            const QString ficha = QStringLiteral("A DOTAÇÃO (FICHA ") + l[u"FICHA"].texto()
                                  + QStringLiteral(") NÃO FOI INCLUÍDA NO BALANCETE: ");
            const auto falta = [&](int campo, const QString& id, const QString& oque, const fb::Valor& codigo) {
                a_.erro(campo, id, QStringLiteral("CADASTRE ") + oque + QStringLiteral(" NO SISTEMA DE CONTABILIDADE"),
                        QStringLiteral("CADASTRO AUSENTE"),
                        ficha + oque + u' ' + codigo.texto().trimmed() + QStringLiteral(" NÃO ESTÁ CADASTRADO."));
            };
            if (l[u"T_CATEC"].nulo())
                falta(12, QStringLiteral("ELEMENTO DE DESPESA"), QStringLiteral("O ELEMENTO DE DESPESA"), l[u"CATEC"]);
            if (l[u"P_PROJATIV"].nulo())
                falta(10, QStringLiteral("PROJETO/ATIVIDADE"), QStringLiteral("O PROJETO/ATIVIDADE"), l[u"PROJATIV"]);
            if (l[u"E_EMPRESA"].nulo())
                falta(0, QStringLiteral("ENTIDADE"), QStringLiteral("A ENTIDADE"), l[u"EMPRESA"]);
        }
    }

    // A batch of the one statement's rows as rows of the table.
    fb::Resultado lote(const fb::Resultado& linhas)
    {
        const int primeiro = int(colunasDaClasse().size()) + 1; // after the classification and DOTAC
        std::vector<std::vector<fb::Valor>> quadro;
        quadro.reserve(linhas.tamanho());
        for (size_t i = 0; i < linhas.tamanho(); ++i) {
            const fb::Linha c(linhas, i);
            Valores v;
            for (size_t m = 0; m < TotalMovimentos; ++m)
                v[m] = c[primeiro + int(m)].decimal();
            quadro.push_back(linhaDoQuadro(c, v, referencia_));
            ++feitas_;
            a_.aguarde(TextoAguarde, feitas_, std::max(total_, feitas_));
        }
        return fb::Resultado(TBalanceteDespesa::campos(), std::move(quadro));
    }

    fb::Resultado quadro(const fb::Resultado& classes, const std::function<Valores(const fb::Linha&)>& movimentos)
    {
        std::vector<std::vector<fb::Valor>> linhas;
        linhas.reserve(classes.tamanho());
        for (size_t i = 0; i < classes.tamanho(); ++i) {
            const fb::Linha c(classes, i);
            linhas.push_back(linhaDoQuadro(c, movimentos(c), referencia_));
            a_.aguarde(TextoAguarde, int(i + 1), int(classes.tamanho()));
        }
        std::stable_sort(linhas.begin(), linhas.end(), [](const auto& x, const auto& y) {
            for (const Campo c : Indice) {
                if (menor(x[c], y[c]))
                    return true;
                if (menor(y[c], x[c]))
                    return false;
            }
            return false;
        });
        return fb::Resultado(TBalanceteDespesa::campos(), std::move(linhas));
    }

private:
    Arquivo& a_;
    QString referencia_;
    int total_ = 0, feitas_ = 0;
};

} // namespace

const QStringList& TBalanceteDespesa::campos()
{
    static const QStringList lista = {
        "ORGAO", "UNIDADE", "EMPRESA", "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJTIP", "PROJATIV", "ACAO", "CATEC",
        "REFERENCIA", "TIPO", "GrupoFonte", "EspecFonte", "VLRORCAMENTO",
        "VLRSUPLEMENTADO_MES", "VLRSUPLEMENTADO", "VLRANULACAODOTAC_MES", "VLRANULACAODOTAC",
        "VLRSUBTRAIDO_MES", "VLRSUBTRAIDO", "VLRACRESCIMO_MES", "VLRACRESCIMO", "VLRSALDODOTAC",
        "VLREMPENHO_MES", "VLREMPENHO", "VLRANULACAOEMP_MES", "VLRANULACAOEMP", "VLREMPPAGAR",
        "VLRLIQ_MES", "VLRLIQ", "VLRESTORNOLIQ_MES", "VLRESTORNOLIQ",
        "VLRPAGO_MES", "VLRPAGO", "VLRESTORNOPAG_MES", "VLRESTORNOPAG",
    };
    return lista;
}

void TBalanceteDespesa::Percorre(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                 const QString& DataFinal, const fb::PorLote& porLote)
{
    Construcao construcao(a, DataInicial);
    construcao.conta(EMPRESA);
    construcao.alocacoesSemCadastro(EMPRESA);
    const QString sql = consultaDoQuadro(EMPRESA, DataInicial, DataFinal);
    // the builder's own heading names the file without its month
    a.registraSql(cabecalhoSql(a.codigo(), a.descricao(), QStringLiteral("BD.BAL")) + sql);
    a.percorreSemRegistro(sql, {}, [&](const fb::Resultado& linhas) { porLote(construcao.lote(linhas)); });
}

fb::Resultado TBalanceteDespesa::GeraQuadro(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                             const QString& DataFinal)
{
    std::vector<std::vector<fb::Valor>> quadro;
    Percorre(a, EMPRESA, DataInicial, DataFinal, [&](const fb::Resultado& lote) {
        for (size_t i = 0; i < lote.tamanho(); ++i)
            quadro.push_back(lote.linha(i));
    });
    return fb::Resultado(campos(), std::move(quadro));
}

fb::Resultado TBalanceteDespesa::GeraQuadroPorLinha(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                                     const QString& DataFinal)
{
    Construcao construcao(a, DataInicial);
    const fb::Resultado classes = construcao.classificacao(EMPRESA);
    construcao.alocacoesSemCadastro(EMPRESA);
    return construcao.quadro(classes,
                             [&](const fb::Linha& c) { return movimentosDaLinha(a, c, DataInicial, DataFinal); });
}
