/*
 * Formats host codes as quoted fixed-width fields, gathers the action and allocation columns that
 * several record layouts share, and logs blank court codes and unmapped extra-budget accounts. The
 * SQL helpers work as a set: codigoContaExtra and contaExtraEscrita read alias X, which only
 * juncaoContaExtra brings in, so a query using either must also carry that join for the same
 * allocation alias. semFonte builds generators with no query and no record writer, whose data step
 * does nothing.
 */
#include "parametrizacao.h"

#include "engine/formatadores.h"

QString TextoCodigo(int largura, const QString& codigo)
{
    return TCE_Texto(TCE_Codigo(largura, codigo), largura);
}

QString TextoCodigo(int largura, const fb::Valor& valor)
{
    return TextoCodigo(largura, valor.texto());
}

QStringList CamposAcao(const fb::Linha& r)
{
    return {TextoCodigo(2, r[u"ORGAO"]),    TextoCodigo(2, r[u"UNIDADE"]),   TextoCodigo(2, r[u"FUNCAO"]),
            TextoCodigo(3, r[u"SUBFUNCAO"]), TextoCodigo(4, r[u"PROGRAMA"]), TCE_Texto(r[u"PROJTIP"], 1),
            TextoCodigo(3, r[u"PROJATIV"]),  TextoCodigo(4, r[u"ACAO"])};
}

QStringList CamposDotacao(const fb::Linha& r)
{
    // The allocation fields follow the eight action fields, so adding a field to CamposAcao shifts
    // the position of every field after it here too.
    return CamposAcao(r) << TCE_Texto(SoNumeros(r[u"CATEC"]), 8) << TextoCodigo(1, r[u"GRUPOFONTE"])
                         << TextoCodigo(2, r[u"ESPECFONTE"]);
}

namespace parametrizacao {
const CodigoTribunal Orgao{QStringLiteral("CÓDIGO DO ORGÃO"),
                           QStringLiteral("INFORME NO MENU RELACIONAMENTOS > ORGÃOS "),
                           QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO")};
const CodigoTribunal UnidadeOrcamentaria{QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
                                         QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA "),
                                         QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO")};
const CodigoTribunal UnidadeGestora{QStringLiteral("CÓDIGO DA UNIDADE GESTORA"),
                                    QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE GESTORA "),
                                    QStringLiteral("O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO")};
const CodigoTribunal FonteRecurso{QStringLiteral("ESPECIFICAÇÃO DA FONTE"),
                                  QStringLiteral("INFORME NO MENU RELACIONAMENTOS > FONTE DE RECURSO "),
                                  QStringLiteral("O CÓDIGO DA FONTE DE RECURSO PRECISA SER PARAMETRIZADO")};
} // namespace parametrizacao

void verificaCodigo(Arquivo& a, int campo, const fb::Valor& valor, const CodigoTribunal& codigo, Gravidade gravidade)
{
    if (!EstaEmBranco(valor.texto()))
        return;
    const QString corrigir = QStringLiteral("CAMPO VAZIO");
    // Only Fatal goes to erroFatal; every other severity is logged with erro.
    if (gravidade == Gravidade::Fatal)
        a.erroFatal(campo, codigo.id, codigo.solucao, corrigir, codigo.mensagem);
    else
        a.erro(campo, codigo.id, codigo.solucao, corrigir, codigo.mensagem);
}

void verificaContaExtra(Arquivo& a, int campo, const QString& codigoTribunal, const QString& balco,
                        const QString& descricao)
{
    if (EstaEmBranco(codigoTribunal))
        a.erro(campo, QStringLiteral("BALCO: ") + balco + u'-' + descricao,
               QStringLiteral("PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA"),
               QStringLiteral("CAMPO VAZIO"), QStringLiteral("A CONTA NÃO FOI PARAMETRIZADA."));
}

QString contaExtraTribunal(const QString& codigoTribunal, const QString& balco, const QString& complemento)
{
    // Whichever code is chosen is trimmed and goes through the same ConverteContaTCE call and
    // SoNumeros, so both come out as digits only.
    const QString conta = EstaEmBranco(codigoTribunal) ? balco.trimmed() : codigoTribunal.trimmed();
    return SoNumeros(ConverteContaTCE(conta, QStringLiteral("CE"), complemento));
}

QString codigoContaExtra(const QString& alocacao)
{
    // NULLIF turns a blank code into null, so COALESCE skips it: the EXTRA row's code wins, then
    // the allocation's, and blanks in both give null.
    return QStringLiteral("COALESCE(NULLIF(TRIM(X.BALCO_TCE), ''), NULLIF(TRIM(") + alocacao
           + QStringLiteral(".BALCO_TCE), ''))");
}

QString contaExtraEscrita(const QString& alocacao)
{
    // The allocation's trimmed BALCO is the last fallback, so this is null only when BALCO is null
    // as well.
    return QStringLiteral("COALESCE(") + codigoContaExtra(alocacao) + QStringLiteral(", TRIM(") + alocacao
           + QStringLiteral(".BALCO))");
}

QString juncaoContaExtra(const QString& alocacao)
{
    // A LEFT JOIN keeps allocations without an EXTRA row; X.BALCO_TCE is then null and the
    // fallbacks apply. Matching EMPRESA too ties the account to the allocation's entity.
    return QStringLiteral(" LEFT JOIN EXTRA X ON X.EXTRA = ") + alocacao
           + QStringLiteral(".FICHA_EXTRA AND X.EMPRESA = ") + alocacao + QStringLiteral(".EMPRESA ");
}

Gerador semFonte(const QString& codigo)
{
    return {
        .codigo = codigo,
        .consulta = {},
        .registro = {}, // no row ever comes
        .dados = [](Arquivo&, const fb::PorLote&) {},
    };
}

Gerador semFonte(const QString& codigo, const QString& id, const QString& solucao, const QString& mensagem)
{
    Gerador g = semFonte(codigo);
    // The lambda captures id, solucao and mensagem by value, so it does not depend on the caller's
    // strings after return.
    g.preparo = [=](Arquivo& a) {
        a.limpaUltimaLinha();
        a.advertencia(2, id, solucao, QStringLiteral("SEM FONTE DE DADOS"), mensagem);
    };
    return g;
}
