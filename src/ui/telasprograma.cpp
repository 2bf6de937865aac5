/*
 * Builds the catalogue of every screen the program can open, keyed by the class name the
 * navigation asks for. Each entry is a lambda that creates the window from the context. Most
 * entries pass the connection and the parent, the generation screen takes only the connection, and
 * the manual list takes only the navigator. Some entries call creation functions instead of
 * constructors, and the pension-regime screens are registered in a loop, one per definition.
 */
#include "telasprograma.h"

#include "geracao.h"
#include "listamanual.h"
#include "registers/frmdiarias.h"
#include "registers/frmgestores.h"
#include "registers/frmobras.h"
#include "registers/frmorgaos.h"
#include "registers/frmresponsaveis.h"
#include "registers/frmrpps.h"
#include "relationships/frmfolha.h"
#include "relationships/frmrelacionamento.h"
#include "relationships/frmunidadereceita.h"
#include "utilities/frmanoresumo.h"
#include "utilities/frmcaminhonotas.h"
#include "utilities/frmcomparaentrega.h"
#include "utilities/frmcomparafolha.h"
#include "utilities/frmimportafolha.h"

CatalogoTelas telasDoPrograma()
{
    CatalogoTelas c;
    c.registra(QStringLiteral("TfrmGeraArquivoTXT"),
               [](const ContextoTela& ctx) { return new TfrmGeraArquivoTXT(ctx.conexao); });
    c.registra(QStringLiteral("TFrmListaManual"),
               [](const ContextoTela& ctx) { return new TFrmListaManual(ctx.navegador); });
    c.registra(QStringLiteral("TfrmGestores"),
               [](const ContextoTela& ctx) { return new TfrmGestores(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFrmCadDiarias"),
               [](const ContextoTela& ctx) { return new TFrmCadDiarias(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TfrmResponsaveis"),
               [](const ContextoTela& ctx) { return new TfrmResponsaveis(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFrmCadObras"),
               [](const ContextoTela& ctx) { return new TFrmCadObras(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFrmFolha"), [](const ContextoTela& ctx) { return new TFrmFolha(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFrmRelacionaExtra"),
               [](const ContextoTela& ctx) { return criaRelacionaExtra(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFrmRelacionaFonteRecurso"),
               [](const ContextoTela& ctx) { return criaRelacionaFonteRecurso(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TfrmOrgaoSIM"), [](const ContextoTela& ctx) { return new TfrmOrgaoSIM(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFSIMPoder"), [](const ContextoTela& ctx) { return criaSIMPoder(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFSIMUOrcamentaria"),
               [](const ContextoTela& ctx) { return criaSIMUOrcamentaria(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFSIMUnidade"), [](const ContextoTela& ctx) { return criaSIMUnidade(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFRMCCorrente"),
               [](const ContextoTela& ctx) { return criaContasBancarias(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TFrmUnidadeReceita"),
               [](const ContextoTela& ctx) { return new TFrmUnidadeReceita(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TfrmCaminhoNotas"),
               [](const ContextoTela& ctx) { return new TfrmCaminhoNotas(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TfrmComparaEntrega"),
               [](const ContextoTela& ctx) { return new TfrmComparaEntrega(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TfrmAnoResumo"), [](const ContextoTela& ctx) { return new TfrmAnoResumo(ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TfrmComparaFolha"), [](const ContextoTela& ctx) { return new TfrmComparaFolha(ctx.conexao, ctx.pai); });
    // Adds one entry per definition, keyed by its tela field. The lambda captures that name by
    // value, so each factory still passes its own screen name to criaRPPS after the loop has
    // ended. If a name was already registered, QHash::insert replaces the earlier factory.
    for (const rpps::Definicao& d : rpps::definicoes())
        c.registra(d.tela, [t = d.tela](const ContextoTela& ctx) { return criaRPPS(t, ctx.conexao, ctx.pai); });
    c.registra(QStringLiteral("TfrmImportaFolha"), [](const ContextoTela& ctx) { return new TfrmImportaFolha(ctx.conexao, ctx.pai); });
    return c;
}
