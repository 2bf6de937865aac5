/*
 * Builds the entity picker over every row of TABEMPRESA in code order, shows it modally over a
 * backdrop and turns the chosen row into an EntidadePesquisada before the stack-held picker is
 * destroyed.
 */
#include "pesquisaempresa.h"

#include "mostramodal.h"

#include <QPushButton>
#include <QTableView>

TFrmPesquisaEmpresa::TFrmPesquisaEmpresa(Conexao& conexao, QWidget* pai)
    : JanelaPesquisa(QStringLiteral("Pesquisa de Empresas"), QString(),
                     {QStringLiteral("ENTIDADE"), QStringLiteral("NOME"), QStringLiteral("COD. MUNICÍPIO")}, pai)
{
    botaoOk()->setDefault(true);
    grade()->setAlternatingRowColors(true);
    resize(760, 480);
    define(conexao.banco().consulta(
        QStringLiteral("SELECT E.EMPRESA, E.NOME, E.CODMUNTCE FROM TABEMPRESA E ORDER BY E.EMPRESA")));
    comFiltro();
}

EntidadePesquisada entidadeDe(const Registro& linha)
{
    return {linha.value(QStringLiteral("EMPRESA")).texto(), linha.value(QStringLiteral("NOME")).texto().trimmed(),
            linha.value(QStringLiteral("CODMUNTCE")).texto()};
}

std::optional<EntidadePesquisada> pesquisaEmpresa(Conexao& conexao, QWidget* pai)
{
    TFrmPesquisaEmpresa picker(conexao, pai);
    MostraModal(&picker);
    // Voltar, Escape or a call that found every backdrop level in use all leave escolhida() empty,
    // so the result is nullopt.
    if (!picker.escolhida())
        return std::nullopt;
    return entidadeDe(*picker.escolhida());
}
