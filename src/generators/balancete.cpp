#include "balancete.h"

#include "engine/formatadores.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <functional>

namespace {

// A movement table joined to the allocation D its amounts belong to.
struct Fonte {
    QString de, valor, data;
};

const Fonte Alteracoes{QStringLiteral("DESALD S INNER JOIN DESDIS D ON D.FICHA = S.FICHA"), QStringLiteral("S.VALOR"),
                       QStringLiteral("S.DTLAN")};
const Fonte Empenhos{QStringLiteral("DESPES E INNER JOIN DESDIS D ON D.FICHA = E.FICHA"), QStringLiteral("E.VADEM"),
                     QStringLiteral("E.DATAE")};
const Fonte Liquidacoes{QStringLiteral("VIEWLIQ L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP "
                                       "INNER JOIN DESDIS D ON D.FICHA = P.FICHA"),
                        QStringLiteral("L.VADEM"), QStringLiteral("L.DATAE")};
const Fonte Pagamentos{QStringLiteral("DESSUB L INNER JOIN DESPES P ON P.PKEMP = L.PKEMP "
                                      "INNER JOIN DESDIS D ON D.FICHA = P.FICHA"),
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
        // the month counts budget allocations only; to date every allocation of the key
        {QStringLiteral("VALOR_LIQUIDADO_MES"), &Liquidacoes, true, false, Positivo + QStringLiteral(" AND D.EXTRA = 'N'")},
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

// Movements belong to a classification row through these seven columns of their allocation;
// organ, unit and sources take no part, so rows that share them share their movements.
const QStringList ColunasChave = {QStringLiteral("EMPRESA"), QStringLiteral("FUNCAO"), QStringLiteral("SUBFUNCAO"),
                                  QStringLiteral("PROGRAMA"), QStringLiteral("PROJATIV"), QStringLiteral("ACAO"),
                                  QStringLiteral("CATEC")};

// The key of a classification row: its values as text, a null being empty text. Blanks at the end
// do not count, as in the database's comparisons.
QString chaveDaClasse(const fb::Linha& r)
{
    QStringList partes;
    for (const QString& c : ColunasChave) {
        QString v = r[c].texto();
        while (v.endsWith(u' '))
            v.chop(1);
        partes << v;
    }
    return partes.join(QChar(0x1F));
}

// The key of a group of movements; none when its allocation lacks a column (null equals nothing).
std::optional<QString> chaveDoMovimento(const fb::Linha& r)
{
    for (const QString& c : ColunasChave) {
        if (r[c].nulo())
            return std::nullopt;
    }
    return chaveDaClasse(r);
}

// Every movement of the run's entities up to the end of the month, in one grouped query per
// movement table, by key.
QHash<QString, Valores> movimentosAgrupados(Arquivo& a, const QString& empresa, const QString& inicio,
                                            const QString& fim)
{
    QHash<QString, Valores> porChave;
    for (const Fonte* f : {&Alteracoes, &Empenhos, &Liquidacoes, &Pagamentos}) {
        QStringList somas;
        std::vector<size_t> movimentos;
        for (size_t i = 0; i < TotalMovimentos; ++i) {
            const Coluna& c = colunas()[i];
            if (c.fonte != f)
                continue;
            const QString periodo = c.doMes ? QStringLiteral(" AND ") + f->data + QStringLiteral(" >= ") + inicio : QString();
            somas << QStringLiteral("SUM(CASE WHEN ") + c.condicao + periodo + QStringLiteral(" THEN ") + f->valor
                         + QStringLiteral(" ELSE 0 END)") + (c.negativo ? QStringLiteral(" * -1") : QString())
                         + QStringLiteral(" AS ") + c.apelido;
            movimentos.push_back(i);
        }
        const fb::Resultado r = a.consultaSemRegistro(
            QStringLiteral("SELECT D.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, D.ACAO, D.CATEC, ")
            + somas.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + f->de + QStringLiteral(" WHERE ") + f->data
            + QStringLiteral(" <= ") + fim + QStringLiteral(" AND D.EMPRESA IN (") + empresa
            + QStringLiteral(") GROUP BY 1, 2, 3, 4, 5, 6, 7"));
        for (size_t l = 0; l < r.tamanho(); ++l) {
            const fb::Linha linha(r, l);
            const auto chave = chaveDoMovimento(linha);
            if (!chave)
                continue;
            Valores& v = porChave[*chave];
            for (size_t j = 0; j < movimentos.size(); ++j)
                v[movimentos[j]] += linha[int(ColunasChave.size() + j)].decimal();
        }
    }
    return porChave;
}

// The movements of one classification row, one aggregate query per column.
Valores movimentosDaLinha(Arquivo& a, const fb::Linha& classe, const QString& inicio, const QString& fim)
{
    fb::Parametros chave = {classe[u"EMPRESA"]};
    QString filtro = QStringLiteral(" AND D.EMPRESA = ?");
    for (qsizetype i = 1; i < ColunasChave.size(); ++i) {
        chave.push_back(classe[ColunasChave[i]].texto());
        filtro += QStringLiteral(" AND D.") + ColunasChave[i] + QStringLiteral(" = ?");
    }
    Valores v;
    for (size_t i = 0; i < TotalMovimentos; ++i) {
        const Coluna& c = colunas()[i];
        const QString periodo = c.doMes ? QStringLiteral(" BETWEEN ") + inicio + QStringLiteral(" AND ") + fim
                                        : QStringLiteral(" <= ") + fim;
        const fb::Resultado r = a.consultaSemRegistro(
            QStringLiteral("SELECT COALESCE(SUM(") + c.fonte->valor + QStringLiteral("), 0)")
                + (c.negativo ? QStringLiteral(" * -1") : QString()) + QStringLiteral(" AS ") + c.apelido
                + QStringLiteral(" FROM ") + c.fonte->de + QStringLiteral(" WHERE ") + c.condicao + QStringLiteral(" AND ")
                + c.fonte->data + periodo + filtro,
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
        const QString sql =
            QStringLiteral("SELECT D.ORGAO, D.UNIDADE, E.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, D.PROJATIV, "
                           "D.ACAO, D.CATEC, CASE WHEN FGT.FONTIPO = '1' THEN '1' ELSE '2' END AS GrupoFonte, "
                           "FC.FONCODIGOTCE AS EspecFonte, SUM(D.DOTAC) AS DOTAC "
                           "FROM DESDIS D "
                           "INNER JOIN TABCATEC T ON T.CATEC = D.CATEC "
                           "INNER JOIN TABEMPRESA E ON E.EMPRESA = D.EMPRESA "
                           "INNER JOIN TABPROJATIV P ON P.PROJATIV = D.PROJATIV "
                           "LEFT JOIN FONGRUPO FG ON FG.FONGRUPO = D.FONGRUPO "
                           "LEFT JOIN FONGRUPOTIPO FGT ON FGT.FONTIPO = FG.FONTIPO "
                           "LEFT JOIN FONCODIGO FC ON FC.FONCODIGO = D.FONCODIGO "
                           "WHERE D.EXTRA = 'N' AND D.EMPRESA IN (")
            + empresa + QStringLiteral(") GROUP BY 1,2,3,4,5,6,7,8,9,10,11");
        // the builder's own heading names the file without its month
        a_.registraSql(cabecalhoSql(a_.codigo(), a_.descricao(), QStringLiteral("BD.BAL")) + sql);
        fb::Resultado r = a_.consultaSemRegistro(sql);
        if (!r.vazio())
            a_.aguarde(TextoAguarde, 0, int(r.tamanho()));
        return r;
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

fb::Resultado TBalanceteDespesa::GeraQuadro(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                             const QString& DataFinal)
{
    Construcao construcao(a, DataInicial);
    const fb::Resultado classes = construcao.classificacao(EMPRESA);
    const QHash<QString, Valores> movimentos =
        classes.vazio() ? QHash<QString, Valores>() : movimentosAgrupados(a, EMPRESA, DataInicial, DataFinal);
    return construcao.quadro(classes, [&](const fb::Linha& c) { return movimentos.value(chaveDaClasse(c)); });
}

fb::Resultado TBalanceteDespesa::GeraQuadroPorLinha(Arquivo& a, const QString& EMPRESA, const QString& DataInicial,
                                                     const QString& DataFinal)
{
    Construcao construcao(a, DataInicial);
    const fb::Resultado classes = construcao.classificacao(EMPRESA);
    return construcao.quadro(classes,
                             [&](const fb::Linha& c) { return movimentosDaLinha(a, c, DataInicial, DataFinal); });
}
