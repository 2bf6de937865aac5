// The budget files (.ORC) of the annual delivery: the budget law (200), the revenue estimates (201),
// the allocations by economic category (202), by project and activity (203) and by element (204),
// and the government programmes (205).

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

namespace {

using namespace parametrizacao;

Gerador Gera200()
{
    return {
        QStringLiteral("200"),
        [](const ValoresExecucao&) {
            // One row always: the whole budget of every entity and the first row of the parameters.
            return QStringLiteral("SELECT   (SELECT FIRST 1 P.LEI FROM PARAMORC P) AS NUM_LEI,   SUM(O.DOTAC) AS "
                                  "VALOR,   (SELECT FIRST 1 P.PERCE FROM PARAMORC P) AS PERC,   (SELECT FIRST 1 "
                                  "P.DTLEI FROM PARAMORC P) AS DTLEI,   (SELECT FIRST 1 P.DTPUBLICACAO FROM PARAMORC "
                                  "P) AS DTPUBLIC FROM   DESORC O");
        },
        [](Arquivo& a, const fb::Linha& r) {
            const Decimal total = r[u"VALOR"].decimal();
            const bool semPercentual = EstaEmBranco(r[u"PERC"].texto());
            const QString percentual = semPercentual ? QStringLiteral("0.00") : TCE_Valor(2, r[u"PERC"]);
            // The limit is worked out exactly: in floating point a half cent can fall on the wrong side.
            static const Decimal Centesimo = Decimal::deEscalado(1, 2);
            const Decimal limite = semPercentual ? total : r[u"PERC"].decimal() * total * Centesimo + total;
            a.escreve(a.comuns() << TCE_Texto(r[u"NUM_LEI"], 10) << TCE_Valor(2, total) << percentual
                                 << TCE_Valor(2, limite) << TCE_Data(r[u"DTLEI"]) << TCE_Data(r[u"DTLEI"])
                                 << TCE_Data(r[u"DTPUBLIC"]));
            const QString solucao = QStringLiteral("INFORME NO MODULO \"ORÇAMENTO\"> PARÂMETROS> ORÇAMENTÁRIO");
            if (percentual.trimmed() == u"0.00")
                a.erro(6, QStringLiteral("VALOR DO PERCENTUAL"), solucao, QStringLiteral("0.00"),
                       QStringLiteral("VALOR DO PERCENTUAL DE SUPLEMENTAÇÃO NÃO INFORMADO"));
            if (r[u"DTLEI"].nulo())
                a.erro(8, QStringLiteral("DATA DA LEI"), solucao, QStringLiteral("CAMPO VAZIO"),
                       QStringLiteral("DATA DA LEI NÃO PREENCHIDA"));
            if (r[u"DTPUBLIC"].nulo())
                a.erro(10, QStringLiteral("DATA DA PUBLICAÇÃO"), solucao, QStringLiteral("CAMPO VAZIO"),
                       QStringLiteral("DATA DA PUBLICAÇÃO NÃO PREENCHIDA"));
        },
    };
}

// Organ, budget unit and source, checked before the record is written: their log rows carry the
// line written before.
void verificaCodigosAntes(Arquivo& a, const fb::Linha& r, int campoFonte)
{
    verificaCodigo(a, 4, r[u"ORGAO"], Orgao);
    verificaCodigo(a, 5, r[u"UNIDADE"], UnidadeOrcamentaria);
    verificaCodigo(a, campoFonte, r[u"ESPECFONTE"], FonteRecurso);
}

Gerador Gera201()
{
    return {
        QStringLiteral("201"),
        [](const ValoresExecucao& x) {
            // The units (TABUNIDADE) are not joined: they give no column, and every unit carrying the
            // entity's court number would repeat its estimates in the sum.
            return QStringLiteral("SELECT   RC.CODRE,   RECTAB.NOMRE,   RC.FONGRUPO AS GrupoFonte,   RC.FONCODIGO AS "
                                  "EspecFonte,   RC.ORGAOREC AS ORGAO,   RC.UNIDADEREC AS UNIDADE,   SUM(RC.TOTOR) AS "
                                  "TOTOR FROM   RECORC RC   INNER JOIN RECTAB ON RECTAB.CODRE = RC.CODRE   INNER JOIN "
                                  "TABEMPRESA ON TABEMPRESA.EMPRESA = RC.EMPRESA WHERE   (TABEMPRESA.EMPRESA IN (")
                   + x.ListaEntidades + QStringLiteral(")) GROUP BY 1,2,3,4,5,6 ");
        },
        [](Arquivo& a, const fb::Linha& r) {
            verificaCodigosAntes(a, r, 8);
            a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                 << TCE_Texto(SoNumeros(r[u"CODRE"]) + QStringLiteral("00"), 12)
                                 << TextoCodigo(1, r[u"GRUPOFONTE"]) << TextoCodigo(2, r[u"ESPECFONTE"])
                                 << TCE_Texto(r[u"NOMRE"], 120) << TCE_Valor(2, r[u"TOTOR"]));
            a.ValidaTamanhoMinimo(7, QStringLiteral("DESCRIÇÃO DA SUB-RUBRICA"), QString(), r[u"NOMRE"].texto());
        },
    };
}

// The approved allocations of the run's entities, the chosen columns and the sum of the amounts,
// grouped by the positions in `agrupamento`.
QString dotacoes(const ValoresExecucao& x, const QString& colunas, const QString& juncoes, const QString& agrupamento)
{
    return QStringLiteral("SELECT   ") + colunas
           + QStringLiteral(",   SUM(O.DOTAC) AS DOTAC FROM   DESORC O   LEFT JOIN TABCATEC C ON C.CATEC = O.CATEC")
           + juncoes + QStringLiteral(" WHERE   (O.EMPRESA IN (") + x.ListaEntidades + QStringLiteral(")) GROUP BY ")
           + agrupamento + QStringLiteral(" ORDER BY 1, 2");
}

const QString JuncaoProjetoAtividade = QStringLiteral("   LEFT JOIN TABPROJATIV A ON A.PROJATIV = O.PROJATIV");

// The action an allocation finances: organ, unit, function, subfunction, programme, project/activity
// type (the first digit) and number (the other three), and action.
const QString ColunasAcao = QStringLiteral(
    "O.ORGAO,   O.UNIDADE,   O.FUNCAO,   O.SUBFUNCAO,   O.PROGRAMA,   SUBSTRING(O.PROJATIV FROM 1 FOR 1) AS PROJTIP,   "
    "SUBSTRING(O.PROJATIV FROM 2 FOR 3) AS PROJATIV,   O.ACAO");

Gerador Gera202()
{
    return {
        QStringLiteral("202"),
        [](const ValoresExecucao& x) {
            return dotacoes(x, QStringLiteral("O.ORGAO,   O.UNIDADE,   O.CATEC,   C.NOME"), QString(),
                            QStringLiteral("1, 2, 3, 4"));
        },
        [](Arquivo& a, const fb::Linha& r) {
            a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                 << TCE_Texto(SoNumeros(r[u"CATEC"]), 8) << TCE_Texto(r[u"NOME"], 120)
                                 << TCE_Valor(2, r[u"DOTAC"]));
            a.ValidaTamanhoMinimo(7, QStringLiteral("DESCRIÇÃO DO ELEMENTO DE DESPESA"), QString(),
                                  r[u"NOME"].texto());
        },
    };
}

Gerador Gera203()
{
    return {
        QStringLiteral("203"),
        [](const ValoresExecucao& x) {
            // Spheres 10 and 20 are social security, the others fiscal; without a description the
            // name describes the project.
            return dotacoes(x,
                            ColunasAcao
                                + QStringLiteral(",   CASE WHEN O.ESFERA IN (10, 20) THEN 'S' ELSE 'F' END AS "
                                                 "ESFERA,   A.NOME,   COALESCE(A.INDICADOR, A.NOME) AS INDICADOR"),
                            JuncaoProjetoAtividade, QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"));
        },
        [](Arquivo& a, const fb::Linha& r) {
            a.escreve(a.comuns() << CamposAcao(r) << TCE_Texto(r[u"ESFERA"], 1) << TCE_Texto(r[u"NOME"], 120)
                                 << TCE_Texto(r[u"INDICADOR"], 255) << TCE_Valor(2, r[u"DOTAC"]));
            a.ValidaTamanhoMinimo(13, QStringLiteral("NOME DO PROJETO OU ATIVIDADE"), QString(), r[u"NOME"].texto());
            a.ValidaTamanhoMinimo(14, QStringLiteral("DESCRIÇÃO DO PROJETO OU ATIVIDADE"), QString(),
                                  r[u"INDICADOR"].texto());
        },
    };
}

Gerador Gera204()
{
    return {
        QStringLiteral("204"),
        [](const ValoresExecucao& x) {
            return dotacoes(
                x, ColunasAcao + QStringLiteral(",   O.CATEC,   O.FONGRUPO AS GrupoFonte,   O.FONCODIGO AS EspecFonte"),
                JuncaoProjetoAtividade, QStringLiteral("1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11"));
        },
        [](Arquivo& a, const fb::Linha& r) {
            verificaCodigosAntes(a, r, 14);
            a.escreve(a.comuns() << CamposDotacao(r) << TCE_Valor(2, r[u"DOTAC"]));
        },
    };
}

Gerador Gera205()
{
    return {
        QStringLiteral("205"),
        [](const ValoresExecucao& x) {
            // Only the programmes with an allocation in the run's entities.
            return QStringLiteral("SELECT DISTINCT   A.PROGRAMA,   A.NOME FROM   TABPROGRAMA A   INNER JOIN DESDIS D "
                                  "ON D.PROGRAMA = A.PROGRAMA WHERE   (D.EMPRESA IN (")
                   + x.ListaEntidades + QStringLiteral(")) ORDER BY 1");
        },
        [](Arquivo& a, const fb::Linha& r) {
            a.escreve(a.comuns() << TextoCodigo(4, r[u"PROGRAMA"]) << TCE_Texto(r[u"NOME"], 120));
            a.ValidaTamanhoMinimo(5, QStringLiteral("NOME DO PROGRAMA DE GOVERNO"), QString(),
                                  r[u"NOME"].texto());
        },
    };
}

} // namespace

void geradores::orc(Geradores& g)
{
    for (Gerador gerador : {Gera200(), Gera201(), Gera202(), Gera203(), Gera204(), Gera205()})
        g.adiciona(std::move(gerador));
}
