// Warnings in the error log: listed and filtered with the errors, never counted as errors.

#include "engine/logerros.h"

#include <gtest/gtest.h>

namespace {
RegistroErro linha(const char* status, const char* tipo)
{
    RegistroErro e;
    e.STATUS = QString::fromUtf8(status);
    e.TIPO = QString::fromUtf8(tipo);
    return e;
}
} // namespace

TEST(Advertencias, FicamNoLogSemContarComoErros)
{
    LogErros log;
    log.registra(linha("ADVERTENCIA", "401 - TALÕES DE RECEITAS ORÇAMENTÁRIAS"));
    EXPECT_EQ(log.total(), 1);
    EXPECT_EQ(log.erros(), 0);
    EXPECT_EQ(log.rotuloContador(), QStringLiteral("..."));
    EXPECT_EQ(log.arquivos(), (QStringList{QStringLiteral("TODOS"), QStringLiteral("401 - TALÕES DE RECEITAS ORÇAMENTÁRIAS")}));

    log.registra(linha("ERRO", "403 - TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS"));
    // The same TIPO is logged twice, yet it appears once among the files while both rows are
    // counted.
    log.registra(linha("ERRO", "403 - TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS"));
    EXPECT_EQ(log.total(), 3);
    EXPECT_EQ(log.erros(), 2);
    EXPECT_EQ(log.rotuloContador(), QStringLiteral("2 Erros Encontrados."));
    // Over all files, the "Advertências" filter keeps only the warning and "Erros" keeps only the
    // two errors.
    EXPECT_EQ(filtroErros::aplica(log.linhas(), QStringLiteral("Advertências"), QStringLiteral("TODOS")).size(), 1u);
    EXPECT_EQ(filtroErros::aplica(log.linhas(), QStringLiteral("Erros"), QStringLiteral("TODOS")).size(), 2u);
}
