// Additional credit files (.CRD): the credits opened in the month (701), the allocations annulled to
// fund them (702), the amounts taken by relocations, transpositions and transfers (703) and where
// they went (704), and the movements between resource sources (705). Every record comes from a
// change of an allocation (DESALD) under a decree.

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

#include <memory>

namespace {

// The change of an allocation with its decree, its allocation and its entity, in the month and the
// run's entities. The columns every file writes come first; ORGAO, UNIDADE and DTLAN are 1 to 3.
QString alteracoes(const ValoresExecucao& x, const QString& colunas, const QString& juncoes, const QString& condicao,
                   const QString& ordem)
{
    return QStringLiteral("SELECT   I.ORGAO,   I.UNIDADE,   S.DTLAN,   Z.EMPRESA,   I.FUNCAO,   I.SUBFUNCAO,   "
                          "I.PROGRAMA,   SUBSTRING(I.PROJATIV FROM 1 FOR 1) AS PROJTIP,   SUBSTRING(I.PROJATIV FROM "
                          "2 FOR 3) AS PROJATIV,   I.ACAO,   I.CATEC,   I.FONGRUPO AS GrupoFonte,   I.FONCODIGO AS "
                          "EspecFonte,   S.VALOR")
           + colunas
           + QStringLiteral(" FROM   DESALD S   INNER JOIN CADDECRETO C ON C.DECRETO = S.DECRETO   INNER JOIN DESDIS I "
                            "ON I.FICHA = S.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = I.EMPRESA")
           + juncoes + QStringLiteral(" WHERE   (S.DTLAN BETWEEN ") + x.DataInicial + QStringLiteral(" AND ")
           + x.DataFinal + QStringLiteral(")   AND (Z.EMPRESA IN (") + x.ListaEntidades + QStringLiteral("))   AND ")
           + condicao + QStringLiteral(" ORDER BY ") + ordem;
}

// The sequence restarts with each date, so the records of one date must follow each other: by date
// first. The change's own code keeps equal rows in a fixed order.
const QString PorData = QStringLiteral("3, 1, 2, S.CODIGO");

// Fields 1 to 5: the file's common fields, the date of the change and its sequence.
QStringList inicio(Arquivo& a, const fb::Linha& r, int sequencia)
{
    return a.comuns() << TCE_Data(r[u"DTLAN"]) << QString::number(sequencia);
}

// The sequence within a date: 1 for the first record of the file and of each date, the previous
// one plus one while the date repeats. The date is the file's: `preparo` forgets it.
struct SequenciaPorData {
    QDate anterior;
    int proxima(Arquivo& a, const QDate& data)
    {
        a.SequenciaRegistro = anterior.isValid() && data == anterior ? a.SequenciaRegistro + 1 : 1;
        anterior = data;
        return a.SequenciaRegistro;
    }
};

// A law or decree: its number, "/" and the two digits of the year of `data`.
QString referencia(const fb::Valor& numero, const QDate& data)
{
    return TCE_Texto(numero.texto().trimmed() + u'/' + TCE_Ano2(data), 10);
}

QString valor(const Decimal& v)
{
    return TCE_Valor(2, v);
}

// A file whose sequence follows the dates: the generator keeps the sequence state and resets it
// when its file starts.
Gerador porData(const QString& codigo, std::function<QString(const ValoresExecucao&)> consulta,
                std::function<void(Arquivo&, const fb::Linha&, int sequencia)> registro)
{
    auto sequencia = std::make_shared<SequenciaPorData>();
    Gerador g{
        codigo,
        std::move(consulta),
        [sequencia, registro = std::move(registro)](Arquivo& a, const fb::Linha& r) {
            registro(a, r, sequencia->proxima(a, r[u"DTLAN"].data()));
        },
    };
    g.preparo = [sequencia](Arquivo&) { *sequencia = {}; };
    return g;
}

// ---- 701 CA.CRD -----------------------------------------------------------------------------

// Only the kinds that open a credit: the receiving side of relocations (8, 9) and of source
// movements (7) belongs to 704 and 705.
Gerador Gera701()
{
    Gerador g = porData(
        QStringLiteral("701"),
        [](const ValoresExecucao& x) {
            return alteracoes(x,
                              QStringLiteral(",   C.LEI,   C.DTLEI,   C.DECRETO,   I.DOTAC,   I.CREDITO,   S.IE"),
                              QString(), QStringLiteral("(S.IE IN (1, 2, 3, 4, 5))   AND (S.VALOR > 0)"), PorData);
        },
        [](Arquivo& a, const fb::Linha& r, int sequencia) {
            const Decimal v = r[u"VALOR"].decimal();
            // Special without an initial allocation, supplementary otherwise; extraordinary by mark.
            QString tipo = r[u"DOTAC"].decimal().zero() ? QStringLiteral("E") : QStringLiteral("S");
            if (r[u"CREDITO"].texto().trimmed() == u"EX")
                tipo = QStringLiteral("X");
            // Surplus, excess of revenue, credit operation, annulment.
            Decimal superavit, excesso, operacao, anulacao;
            QString origem;
            switch (r[u"IE"].inteiro()) {
            case 3:
            case 5: origem = QStringLiteral("S"); superavit = v; break;
            case 2: origem = QStringLiteral("E"); excesso = v; a.TotalArquivo2 += v; break;
            case 4: origem = QStringLiteral("O"); operacao = v; break;
            case 1: origem = QStringLiteral("A"); anulacao = v; a.TotalArquivo3 += v; break;
            }
            a.TotalArquivo1 += v;
            const QDate data = r[u"DTLAN"].data();
            a.escreve(inicio(a, r, sequencia) << CamposDotacao(r) << TCE_AnoMes(data)
                                                       << referencia(r[u"LEI"], r[u"DTLEI"].data())
                                                       << referencia(r[u"DECRETO"], data) << TCE_Texto(tipo, 1)
                                                       << TCE_Texto(origem, 1) << valor(superavit) << valor(excesso)
                                                       << valor(operacao) << valor(anulacao));
        });
    // Every credit written, then the excess-of-revenue and the annulment ones.
    g.oficio = [](Arquivo& a) {
        a.oficio(2, QStringLiteral("Crédito total"), a.TotalArquivo1);
        a.oficio(3, QStringLiteral("Suplementar"), a.TotalArquivo2);
        a.oficio(4, QStringLiteral("Por anulação"), a.TotalArquivo3);
    };
    return g;
}

// ---- 702 FA.CRD -----------------------------------------------------------------------------

Gerador Gera702()
{
    return {
        .codigo = QStringLiteral("702"),
        .consulta =
            [](const ValoresExecucao& x) {
                return alteracoes(x, QString(), QString(), QStringLiteral("(S.IE = 1)   AND (S.VALOR < 0)"),
                                  QStringLiteral("1, 2, 3, S.CODIGO"));
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const Decimal anulado = -r[u"VALOR"].decimal();
                a.TotalArquivo1 += anulado;
                a.escreve(inicio(a, r, 1) << CamposDotacao(r) << valor(anulado) << a.x.AnoMesReferencia);
            },
        // The annulled amounts, as the records write them.
        .oficio = [](Arquivo& a) { a.oficio(1, QString(), a.TotalArquivo1); },
    };
}

// ---- 703 RT.CRD and 704 DT.CRD -----------------------------------------------------------------

const QString Remanejamentos = QStringLiteral("(S.IE IN (8, 9))   AND ");

Gerador Gera703()
{
    return porData(
        QStringLiteral("703"),
        [](const ValoresExecucao& x) {
            return alteracoes(x, QStringLiteral(",   C.LEI,   C.DTLEI"), QString(),
                              Remanejamentos + QStringLiteral("(S.VALOR < 0)"), PorData);
        },
        [](Arquivo& a, const fb::Linha& r, int sequencia) {
            a.escreve(inicio(a, r, sequencia) << CamposDotacao(r) << TCE_AnoMes(r[u"DTLAN"])
                                                       << referencia(r[u"LEI"], r[u"DTLEI"].data())
                                                       << TCE_Texto(QStringLiteral("R"), 1) << valor(r[u"VALOR"].decimal()));
        });
}

Gerador Gera704()
{
    return porData(
        QStringLiteral("704"),
        [](const ValoresExecucao& x) {
            return alteracoes(x, QString(), QString(), Remanejamentos + QStringLiteral("(S.VALOR > 0)"), PorData);
        },
        [](Arquivo& a, const fb::Linha& r, int sequencia) {
            a.escreve(inicio(a, r, sequencia) << CamposDotacao(r) << TCE_AnoMes(r[u"DTLAN"])
                                                       << valor(r[u"VALOR"].decimal()));
        });
}

// ---- 705 MF.CRD -----------------------------------------------------------------------------

Gerador Gera705()
{
    return porData(
        QStringLiteral("705"),
        [](const ValoresExecucao& x) {
            // The source that receives: the first entry of the same decree that adds to a source
            // (kind 7, positive), by date and code. Its group is "1" for the current year's
            // resources and "2" otherwise; its specification the court code of its source group.
            // No receiving entry leaves both null.
            const QString recebe = QStringLiteral(
                "   LEFT JOIN (SELECT   X.DECRETO,   CASE WHEN F.FONGRUPO IS NULL THEN NULL WHEN F.FONTIPO = '1' THEN "
                "'1' ELSE '2' END AS GrupoFonte2,   F.FONGRUPOTCE AS EspecFonte2,   ROW_NUMBER() OVER (PARTITION BY "
                "X.DECRETO ORDER BY X.DTLAN, X.CODIGO) AS ORDEM FROM   DESALD X   INNER JOIN DESDIS Y ON Y.FICHA = "
                "X.FICHA   LEFT JOIN FONGRUPO F ON F.FONGRUPO = Y.FONGRUPO WHERE   (X.IE = 7)   AND (X.VALOR > 0)) R "
                "ON R.DECRETO = S.DECRETO AND R.ORDEM = 1");
            return alteracoes(x, QStringLiteral(",   R.GrupoFonte2,   R.EspecFonte2"), recebe,
                              QStringLiteral("(S.IE = 7)   AND (S.VALOR < 0)"), PorData);
        },
        [](Arquivo& a, const fb::Linha& r, int sequencia) {
            a.escreve(inicio(a, r, sequencia) << TCE_Texto(QStringLiteral("1"), 1) << CamposDotacao(r)
                                                       << TextoCodigo(1, r[u"GRUPOFONTE2"])
                                                       << TextoCodigo(2, r[u"ESPECFONTE2"])
                                                       << valor(-r[u"VALOR"].decimal()) << TCE_AnoMes(r[u"DTLAN"]));
        });
}

} // namespace

void geradores::crd(Geradores& g)
{
    for (Gerador gerador : {Gera701(), Gera702(), Gera703(), Gera704(), Gera705()})
        g.adiciona(std::move(gerador));
}
