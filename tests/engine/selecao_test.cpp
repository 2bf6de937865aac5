// Group boxes, "Marcar Todos" and the file checklist.

#include "engine/catalogo.h"
#include "engine/selecao.h"

#include <gtest/gtest.h>

TEST(SelecaoArquivos, GruposSeguemAReferencia)
{
    SelecaoArquivos s;
    // Under reference "00" only ORC, BAS and CPF are ticked and enabled, and each entry follows
    // its group: an ORC entry is ticked and a DCD entry is disabled.
    s.mudaReferencia(QStringLiteral("00"));
    for (const QString& g : catalogo::grupos()) {
        const bool orcamento = g == u"ORC" || g == u"BAS" || g == u"CPF";
        EXPECT_EQ(s.grupoMarcado(g), orcamento) << g.toStdString();
        EXPECT_EQ(s.grupoHabilitado(g), orcamento) << g.toStdString();
    }
    EXPECT_TRUE(s.entradaMarcada(QStringLiteral("DO.ORC 200-DADOS DO ORÇAMENTO")));
    EXPECT_FALSE(s.entradaHabilitada(QStringLiteral("NE.DCD 601-NOTAS DE EMPENHOS")));

    // Changing the reference works out both flags again for every group, so the ORC entry ticked
    // under "00" ends up unticked here.
    s.mudaReferencia(QStringLiteral("05"));
    for (const QString& g : catalogo::grupos()) {
        EXPECT_EQ(s.grupoMarcado(g), g != u"ORC") << g.toStdString();
        EXPECT_EQ(s.grupoHabilitado(g), g != u"ORC") << g.toStdString();
    }
    EXPECT_FALSE(s.entradaMarcada(QStringLiteral("DO.ORC 200-DADOS DO ORÇAMENTO")));
}

TEST(SelecaoArquivos, MarcarTodosRespeitaAReferencia)
{
    SelecaoArquivos s;
    s.mudaReferencia(QStringLiteral("00"));
    // Unticking all clears every group and brings the count of ticked entries to zero.
    s.marcaTodos(false);
    EXPECT_FALSE(s.grupoMarcado(QStringLiteral("ORC")));
    EXPECT_FALSE(s.grupoMarcado(QStringLiteral("BAS")));
    EXPECT_EQ(s.totalMarcadas(), 0);
    // Ticking all only ticks groups the reference enables, so BAL stays off under "00" and ORC
    // stays off under "03".
    s.marcaTodos(true);
    EXPECT_TRUE(s.grupoMarcado(QStringLiteral("ORC")));
    EXPECT_FALSE(s.grupoMarcado(QStringLiteral("BAL")));

    s.mudaReferencia(QStringLiteral("03"));
    s.marcaTodos(true);
    EXPECT_FALSE(s.grupoMarcado(QStringLiteral("ORC")));
    EXPECT_TRUE(s.grupoMarcado(QStringLiteral("RPP")));
}

TEST(SelecaoArquivos, DesmarcarUmaEntradaSoPulaAquelaEOGrupoRefazALista)
{
    SelecaoArquivos s;
    s.mudaReferencia(QStringLiteral("03"));
    const QString ge = QStringLiteral("GE.BAS 101-GESTORES");
    // Entry lookup ignores case: the lowercase text unticks the uppercase GE.BAS entry.
    s.marcaEntrada(QStringLiteral("ge.bas 101-gestores"), false);
    EXPECT_FALSE(s.ArquivoMarcado(ge));
    EXPECT_TRUE(s.ArquivoMarcado(QStringLiteral("CB.BAS 106-CONTAS BANCÁRIAS DO MUNICÍPIO")));
    // files without an entry (305 to 308) always pass
    EXPECT_TRUE(s.ArquivoMarcado(QStringLiteral("BC.BAL 305-BALANCETE CONTÁBIL")));
    // Unticking a group also unticks its entries.
    s.marcaGrupo(QStringLiteral("BAL"), false);
    EXPECT_FALSE(s.entradaMarcada(QStringLiteral("BR.BAL 301-BALANCETES DE RECEITAS ORÇAMENTÁRIAS")));
    // clicking any group box rebuilds the checklist from the groups
    s.marcaGrupo(QStringLiteral("BAS"), true);
    EXPECT_TRUE(s.ArquivoMarcado(ge));
    // an entry of an unticked group cannot be ticked
    s.marcaEntrada(QStringLiteral("BR.BAL 301-BALANCETES DE RECEITAS ORÇAMENTÁRIAS"), true);
    EXPECT_FALSE(s.entradaMarcada(QStringLiteral("BR.BAL 301-BALANCETES DE RECEITAS ORÇAMENTÁRIAS")));
    // The checklist keeps all 86 entries whatever is ticked.
    EXPECT_EQ(s.entradas().size(), 86);
}
