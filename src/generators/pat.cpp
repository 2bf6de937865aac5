// Patrimony files (.PAT): the assets taken into the patrimony (980), their control by budget unit
// (981), their revaluations and write-offs (982), their control by commitment (983) and the assets
// of the reducing accounts (984). The run sets the period filter (FiltroAdicional) before the group:
// January takes every movement up to its end (the whole inventory), other months their own.

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

#include <QHash>
#include <memory>

namespace {

// The movements of the run's entities of the given kinds, with the asset, its current sector, the
// sector's destination and the unit that destination names. An asset whose sector or destination is
// missing still comes out, with blank organ and unit, so that it is reported instead of lost.
QString consultaPatrimonio(const ValoresExecucao& x, const QString& colunas, const QString& tipos,
                           const QString& juncoes, const QString& ordem)
{
    return QStringLiteral("SELECT DISTINCT ") + colunas
           + QStringLiteral(" FROM PT_MOVBEM M "
                            "INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV "
                            "LEFT JOIN PT_CADPATS S ON S.CODIGO_SET = P.CODIGO_SET_ATU_PAT "
                            "LEFT JOIN PT_CADPATD D ON D.CODIGO_DES = S.CODIGO_DES_SET "
                            "LEFT JOIN TABUNIDADE TU ON TU.PODER = D.PODER_DES AND TU.ORGAO = D.ORGAO_DES "
                            "AND TU.UNIDADE = D.UNIDADE_DES "
                            "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = P.EMPRESA_PAT ")
           + juncoes + QStringLiteral(" WHERE M.TIPO_MOV ") + tipos + QStringLiteral(" AND Z.EMPRESA IN (")
           + x.ListaEntidades + u')' + x.FiltroAdicional + QStringLiteral(" ORDER BY ") + ordem;
}

// Organ, unit, the unit's key for its manager (the host's TABUNIDADE.CODLO), the asset, the date of
// the movement and its year and month.
const QString ColunasComuns =
    QStringLiteral("D.ORGAO_DES AS ORGAO, D.UNIDADE_DES AS UNIDADE, M.CODIGO_PAT_MOV, M.DATA_MOV, TU.CODLO, "
                   "EXTRACT(YEAR FROM M.DATA_MOV) AS ANO, EXTRACT(MONTH FROM M.DATA_MOV) AS MES");
const QString Aquisicao = QStringLiteral("= 'A'");

// What a patrimony file keeps while it is written: the depreciation of each asset up to the run's
// last day, and the managers of the units already looked up.
struct Patrimonio {
    QHash<QString, Decimal> depreciacao;
    QHash<QString, Gestor> gestores;

    void prepara(Arquivo& a, bool comDepreciacao)
    {
        gestores.clear();
        depreciacao.clear();
        if (!comDepreciacao)
            return;
        // The revaluations marked as depreciation, up to the last day of the reference month: a
        // past month generated again gives the same figure. One grouped query for the whole file.
        const fb::Resultado r = a.consulta(
            QStringLiteral("SELECT M.CODIGO_PAT_MOV, SUM(M.VALOR_MOV) AS DEPRECIACAO FROM PT_MOVBEM M "
                           "INNER JOIN PT_CADPAT P ON P.CODIGO_PAT = M.CODIGO_PAT_MOV "
                           "WHERE M.TIPO_MOV = 'R' AND M.DEPRECIACAO_MOV = 'S' AND M.DATA_MOV <= ")
            + a.x.DataFinal + QStringLiteral(" AND P.EMPRESA_PAT IN (") + a.x.ListaEntidades
            + QStringLiteral(") GROUP BY M.CODIGO_PAT_MOV"));
        for (size_t i = 0; i < r.tamanho(); ++i)
            depreciacao.insert(r.valor(i, 0).texto(), r.valor(i, 1).decimal());
    }

    Decimal depreciacaoDe(const fb::Linha& r) const { return depreciacao.value(r[u"CODIGO_PAT_MOV"].texto()); }

    // CarregaGestor once per unit and file.
    Gestor gestor(Arquivo& a, const fb::Linha& r)
    {
        const QString codlo = r[u"CODLO"].texto();
        auto it = gestores.find(codlo);
        if (it == gestores.end())
            it = gestores.insert(codlo, EstaEmBranco(codlo) ? Gestor{} : a.CarregaGestor(codlo));
        return *it;
    }
};

// Asset number: Codigo 20, Texto 20.
QString numeroBem(const fb::Linha& r)
{
    return TextoCodigo(20, r[u"CODIGO_PAT_MOV"]);
}

// Year and month of the movement, unquoted (202603).
QString anoMes(const fb::Linha& r)
{
    return r[u"ANO"].texto() + TCE_Codigo(2, r[u"MES"]);
}

// The file code and the municipality code, the first two fields of every patrimony record.
QStringList inicio(const Arquivo& a)
{
    return {TCE_Texto(a.codigo(), 3), TCE_Texto(a.x.CodigoMunicipio, 3)};
}

QString exercicio(const Arquivo& a)
{
    return a.x.Exercicio + QStringLiteral("00");
}

QStringList orgaoUnidade(const fb::Linha& r)
{
    return {TextoCodigo(2, r[u"ORGAO"]), TextoCodigo(2, r[u"UNIDADE"])};
}

// CPF, form of entry, type of bond and appointment act of the unit's manager. The CPF is kept as its
// digits, as the register stores it formatted.
QStringList camposGestor(const Gestor& g)
{
    return {TCE_Texto(SoNumeros(g.CPF), 11), TCE_Texto(g.Ingresso, 1), TCE_Texto(g.Vinculo, 1),
            TCE_Texto(SoNumeros(g.Nomeacao), 10)};
}

// Fields 1 to 12 of 981 and 982: the movement of an asset in its unit, with the unit's manager.
QStringList movimentoNaUnidade(const Arquivo& a, const fb::Linha& r, const Gestor& g)
{
    return inicio(a) << numeroBem(r) << TCE_Data(r[u"DATA_MOV"]) << anoMes(r) << exercicio(a) << orgaoUnidade(r)
                     << camposGestor(g);
}

// An asset in no sector, or in a sector without destination, has no organ or unit.
void verificaDestinacao(Arquivo& a, int campo, const fb::Linha& r)
{
    if (!EstaEmBranco(r[u"ORGAO"].texto()) && !EstaEmBranco(r[u"UNIDADE"].texto()))
        return;
    a.erro(campo, QStringLiteral("ÓRGÃO E UNIDADE ORÇAMENTÁRIA DO BEM"),
           QStringLiteral("INFORME NO MÓDULO DE PATRIMÔNIO O SETOR ATUAL DO BEM E A DESTINAÇÃO (PODER, ÓRGÃO E "
                          "UNIDADE) DESSE SETOR"),
           QStringLiteral("CAMPO VAZIO"),
           QStringLiteral("O BEM ") + r[u"CODIGO_PAT_MOV"].texto()
               + QStringLiteral(" NÃO ESTÁ EM UM SETOR COM DESTINAÇÃO: FALTAM O ÓRGÃO E A UNIDADE ORÇAMENTÁRIA"));
}

// A coordinate in decimal degrees as a signed number of at most `largura` characters, rounded to the
// decimals that fit, between quotes: in Ceará both latitude and longitude are negative, and the text
// formatter would delete the sign.
QString coordenada(const fb::Valor& v, int largura)
{
    if (v.vazio())
        return TCE_Texto(QString(), largura);
    const Decimal graus = v.decimal();
    QString t;
    for (int casas = largura; casas >= 0; --casas) {
        t = TCE_Valor(casas, graus);
        if (t.size() <= largura)
            break;
    }
    return u'"' + t.left(largura) + u'"';
}

// Street and number with a blank between them, district, city and state; the postal code is always
// empty.
QString endereco(const fb::Linha& r)
{
    const QString rua = r[u"ENDERECO"].texto().trimmed();
    const QString numero = r[u"NUMERO"].texto().trimmed();
    const QString logradouro = rua.isEmpty() || numero.isEmpty() ? rua + numero : rua + u' ' + numero;
    return logradouro + QStringLiteral(", BA ") + r[u"BAIRRO"].texto() + QStringLiteral(", CD/UF ")
           + r[u"CIDADE"].texto() + u'/' + r[u"ESTADO"].texto() + QStringLiteral(", CEP ");
}

// The kind of asset is written bare: only its digits, so that no text can break the record.
QString tipoBem(const fb::Linha& r)
{
    return SoNumeros(r[u"CODIGO_TIP_PAT"]);
}

// 980 and 984 read the same rows: the acquisitions with the asset and its location.
QString consulta980(const ValoresExecucao& x)
{
    return consultaPatrimonio(
        x,
        ColunasComuns
            + QStringLiteral(", P.DISCR_PAT, P.CODIGO_TIP_PAT, M.VALOR_MOV, P.VALRES_PAT AS VALORRESIDUAL, "
                             "P.PERCENQTD_PAT AS VIDAUTIL, RU.DESCRICAO AS ENDERECO, P.NUMERO_RUA_PAT AS NUMERO, "
                             "CB.DESCRICAO AS BAIRRO, P.CIDADE_PAT AS CIDADE, P.UF_PAT AS ESTADO, "
                             "P.LATITUDE_PAT AS LATITUDE, P.LONGITUDE_PAT AS COORDENADA, P.NREGIS_PAT AS MATIMOVEL, "
                             "DF.CEPCI AS MUNICIPIO, P.AREATOT_PAT AS AREAIMOVEL"),
        Aquisicao,
        QStringLiteral("LEFT JOIN CADRUA RU ON RU.CODIGO = P.CODIGO_RUA_PAT "
                       "LEFT JOIN CADBAIRRO CB ON CB.CODIGO = P.CODIGO_BAIRRO_PAT "
                       "LEFT JOIN DESFOR DF ON DF.CODIF = P.CODIGO_CAR_PAT"),
        QStringLiteral("M.CODIGO_PAT_MOV, M.DATA_MOV"));
}

// A patrimony generator: its query, and its record given the file's state.
Gerador geradorPatrimonio(const QString& codigo, std::function<QString(const ValoresExecucao&)> consulta,
                          std::function<void(Arquivo&, const fb::Linha&, Patrimonio&)> registro,
                          bool comDepreciacao)
{
    auto estado = std::make_shared<Patrimonio>();
    return {
        .codigo = codigo,
        .consulta = std::move(consulta),
        .registro = [estado, registro = std::move(registro)](Arquivo& a, const fb::Linha& r) { registro(a, r, *estado); },
        .preparo = [estado, comDepreciacao](Arquivo& a) { estado->prepara(a, comDepreciacao); },
    };
}

Gerador Gera980()
{
    return geradorPatrimonio(
        QStringLiteral("980"), consulta980,
        [](Arquivo& a, const fb::Linha& r, Patrimonio& p) {
            const Gestor g = p.gestor(a, r);
            a.escreve(inicio(a) << QStringList{numeroBem(r), anoMes(r),
                                  TCE_Data(r[u"DATA_MOV"]), TCE_Texto(r[u"DISCR_PAT"], 510), tipoBem(r),
                                  QStringLiteral("1"), exercicio(a)}
                      << orgaoUnidade(r) << camposGestor(g)
                      << QStringList{TCE_Valor(2, r[u"VALOR_MOV"]), TCE_Valor(2, r[u"VALORRESIDUAL"]),
                                     TCE_Valor(2, p.depreciacaoDe(r)), TextoCodigo(2, r[u"VIDAUTIL"]),
                                     TCE_Texto(endereco(r), 255), TCE_Texto(r[u"BAIRRO"], 150),
                                     coordenada(r[u"LATITUDE"], 6), coordenada(r[u"COORDENADA"], 6),
                                     TCE_Texto(r[u"MATIMOVEL"], 20), TCE_Texto(QString(), 2),
                                     TCE_Texto(r[u"MUNICIPIO"], 30), TCE_Texto(r[u"AREAIMOVEL"], 10)});
            a.ValidaTamanhoMinimo(6, QStringLiteral("DESCRIÇÃO DO BEM"), QString(), r[u"DISCR_PAT"].texto());
            verificaDestinacao(a, 10, r);
        },
        true);
}

Gerador Gera981()
{
    return geradorPatrimonio(
        QStringLiteral("981"),
        [](const ValoresExecucao& x) {
            return consultaPatrimonio(x,
                                      ColunasComuns
                                          + QStringLiteral(", P.DISCR_PAT, P.CODIGO_TIP_PAT, M.VALOR_MOV"),
                                      Aquisicao, QString(), QStringLiteral("M.CODIGO_PAT_MOV, M.DATA_MOV"));
        },
        [](Arquivo& a, const fb::Linha& r, Patrimonio& p) {
            a.escreve(movimentoNaUnidade(a, r, p.gestor(a, r)));
            verificaDestinacao(a, 7, r);
        },
        false);
}

Gerador Gera982()
{
    return geradorPatrimonio(
        QStringLiteral("982"),
        [](const ValoresExecucao& x) {
            return consultaPatrimonio(x,
                                      ColunasComuns
                                          + QStringLiteral(", M.VALOR_MOV, P.VALRES_PAT AS VALORRESIDUAL, "
                                                           "P.PERCENQTD_PAT AS VIDAUTIL, M.TIPO_MOV, M.HISTORICO_MOV"),
                                      QStringLiteral("IN ('R', 'B')"), QString(),
                                      QStringLiteral("M.CODIGO_PAT_MOV, M.DATA_MOV, M.TIPO_MOV"));
        },
        [](Arquivo& a, const fb::Linha& r, Patrimonio& p) {
            // 1 revaluation, 2 write-off
            const QString tipo = r[u"TIPO_MOV"].texto() == u"R" ? QStringLiteral("1") : QStringLiteral("2");
            a.escreve(movimentoNaUnidade(a, r, p.gestor(a, r))
                      << QStringList{tipo, TCE_Valor(2, r[u"VALOR_MOV"]), TCE_Texto(r[u"HISTORICO_MOV"], 255),
                                     TCE_Valor(2, r[u"VALORRESIDUAL"]), TCE_Valor(2, p.depreciacaoDe(r)),
                                     TextoCodigo(2, r[u"VIDAUTIL"])});
            a.ValidaTamanhoMinimo(15, QStringLiteral("DESCRIÇÃO DO MOTIVO DA REAVALIAÇÃO OU BAIXA DO BEM"), QString(),
                                  r[u"HISTORICO_MOV"].texto());
            verificaDestinacao(a, 7, r);
        },
        true);
}

// The commitment number as the commitment file writes it (its digits zero-filled to eight), so that
// the court can match the asset to its commitment; blank when the asset came without one.
QString numeroEmpenho(const fb::Valor& v)
{
    const QString digitos = SoNumeros(v);
    return digitos.isEmpty() ? TCE_Texto(QString(), 8) : TextoCodigo(8, digitos);
}

Gerador Gera983()
{
    return geradorPatrimonio(
        QStringLiteral("983"),
        [](const ValoresExecucao& x) {
            return consultaPatrimonio(x, ColunasComuns + QStringLiteral(", P.NEMPG_PAT"), Aquisicao, QString(),
                                      QStringLiteral("1, 2, 3, M.DATA_MOV"));
        },
        [](Arquivo& a, const fb::Linha& r, Patrimonio&) {
            a.escreve(inicio(a) << numeroBem(r) << exercicio(a) << orgaoUnidade(r)
                      << QStringList{TCE_Data(r[u"DATA_MOV"]), numeroEmpenho(r[u"NEMPG_PAT"]), anoMes(r)});
            verificaDestinacao(a, 5, r);
        },
        false);
}

// The assets of 980, each once: the record carries nothing but the asset number.
Gerador Gera984()
{
    return geradorPatrimonio(
        QStringLiteral("984"),
        [](const ValoresExecucao& x) {
            return consultaPatrimonio(x, QStringLiteral("M.CODIGO_PAT_MOV"), Aquisicao, QString(),
                                      QStringLiteral("M.CODIGO_PAT_MOV"));
        },
        [](Arquivo& a, const fb::Linha& r, Patrimonio&) {
            a.escreve(inicio(a) << numeroBem(r));
        },
        false);
}

} // namespace

void geradores::pat(Geradores& g)
{
    for (Gerador gerador : {Gera980(), Gera981(), Gera982(), Gera983(), Gera984()})
        g.adiciona(std::move(gerador));
}
