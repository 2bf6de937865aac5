// Error log counters, the file filter list and the filter expression.

#include "engine/logerros.h"

#include <gtest/gtest.h>

TEST(LogErros, ContadorEArquivosNaOrdemDoPrimeiroErro)
{
    LogErros log;
    EXPECT_EQ(log.rotuloContador(), u"...");
    log.registra({4, "ERRO", "101 - GESTORES", "A", "", "", "", ""});
    EXPECT_EQ(log.rotuloContador(), u"1 Erro Encontrado.");
    log.registra({5, "ERRO", "107 - CONTAS EXTRA-ORÇAMENTÁRIAS", "B", "", "", "", ""});
    log.registra({6, "ERRO", "101 - GESTORES", "C", "", "", "", ""});
    EXPECT_EQ(log.rotuloContador(), u"3 Erros Encontrados.");
    EXPECT_EQ(log.arquivos(), (QStringList{"TODOS", "101 - GESTORES", "107 - CONTAS EXTRA-ORÇAMENTÁRIAS"}));
}

TEST(FiltroErros, ExpressaoELinhasFiltradas)
{
    EXPECT_EQ(filtroErros::expressao(QStringLiteral("Erros"), QStringLiteral("TODOS")), u"(STATUS = 'ERRO') ");
    EXPECT_EQ(filtroErros::expressao(QStringLiteral("Advertências"), QString()), u"(STATUS = 'ADVERTENCIA') ");
    EXPECT_EQ(filtroErros::expressao(QStringLiteral("Erros e Advertências"), QStringLiteral("TODOS")), u"");
    EXPECT_EQ(filtroErros::expressao(QStringLiteral("Erros"), QStringLiteral("101 - GESTORES")),
              u"(STATUS = 'ERRO')  and  (TIPO = '101 - GESTORES') ");
    // An empty status still leaves the leading blank before the type condition. The quote in the
    // file name is doubled, as in an SQL string literal.
    EXPECT_EQ(filtroErros::expressao(QString(), QStringLiteral("X'Y")), u" (TIPO = 'X''Y') ");

    const std::vector<RegistroErro> linhas = {{1, "ERRO", "A", "", "", "", "", ""},
                                              {2, "ADVERTENCIA", "A", "", "", "", "", ""},
                                              {3, "ERRO", "B", "", "", "", "", ""}};
    // aplica keeps the same rows the expression would select. "Erros" of any file gives rows 1 and
    // 3. Both statuses of file A give rows 1 and 2. Warnings of file B give none.
    EXPECT_EQ(filtroErros::aplica(linhas, QStringLiteral("Erros"), QStringLiteral("TODOS")).size(), 2u);
    EXPECT_EQ(filtroErros::aplica(linhas, QStringLiteral("Erros e Advertências"), QStringLiteral("A")).size(), 2u);
    EXPECT_EQ(filtroErros::aplica(linhas, QStringLiteral("Advertências"), QStringLiteral("B")).size(), 0u);
}
