// The extra-budget and resource-source relationships without their windows: the list (one row per
// account whatever sides it has), the filter of blank codes, and the save that writes every typed
// code or, refused, none of them while keeping them for another try.

#include "apoio/instalacaoteste.h"
#include "relationships/relacionamento.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets a fresh installation with two entities, five accounts and two resource sources,
// and the program's connection to it.
struct Relacionamentos : ::testing::Test {
    Relacionamentos()
    {
        inst.executa(uR"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA', 2);
-- 10 has both sides (its payment side twice), 11 only a receipt side, 12 only a payment side,
-- 13 none; 14 already has its court code.
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) VALUES (10, 1, '218810101', NULL, 'INSS');
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) VALUES (11, 1, '218810102', '', 'IRRF');
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) VALUES (12, 2, '218810103', NULL, 'ISS');
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) VALUES (13, 1, '218810104', NULL, 'PENSAO');
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) VALUES (14, 1, '218810105', '218810105', 'SINDICATO');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODLO) VALUES (100, 1, 'S', 10, '0201');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODLO) VALUES (101, 1, 'S', 10, '0301');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODLO) VALUES (102, 2, 'S', 12, '0101');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODRE) VALUES (200, 1, 'S', 10, '5.1');
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, CODRE) VALUES (201, 1, 'S', 11, '5.2');
INSERT INTO FONGRUPO (FONGRUPO, NOME, FONTIPO, FONGRUPOTCE) VALUES ('1', 'EXERCÍCIO CORRENTE', '1', NULL);
INSERT INTO FONGRUPO (FONGRUPO, NOME, FONTIPO, FONGRUPOTCE) VALUES ('2', 'EXERCÍCIOS ANTERIORES', '2', NULL);
)"_s);
    }

    // Column `coluna` of every row of the list.
    static QStringList coluna(const Relacionamento& r, const char16_t* coluna)
    {
        // Covers only the rows the list currently shows, so after a filter it reads just the rows
        // left.
        QStringList l;
        for (size_t i = 0; i < r.linhas(); ++i)
            l << r.lista().valor(i, coluna).texto();
        return l;
    }
    // Reads through the administrator's connection, not the one the relationship saves with, to
    // see what the database holds.
    QStringList gravados(const QString& sql)
    {
        QStringList l;
        const fb::Resultado r = inst.administrador().consulta(sql);
        for (size_t i = 0; i < r.tamanho(); ++i)
            l << r.valor(i, 0).texto();
        return l;
    }

    InstalacaoTeste inst;
    Conexao conexao{inst.host()};
};

} // namespace

TEST_F(Relacionamentos, UmaLinhaPorContaComOsLadosQueTiver)
{
    Relacionamento extra(conexao, relacionamentos::contasExtra());
    extra.abre();
    // Account 10 has two payment rows but a single list row, showing 0201, not 0301.
    EXPECT_EQ(coluna(extra, u"EXTRA"), (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s, u"14"_s}));
    EXPECT_EQ(coluna(extra, u"CODLO"), (QStringList{u"0201"_s, QString(), u"0101"_s, QString(), QString()}));
    EXPECT_EQ(coluna(extra, u"CODRE"), (QStringList{u"5.1"_s, u"5.2"_s, QString(), QString(), QString()}));

    // Only account 14 has a code; 11's empty string counts as blank, so 11 stays.
    extra.somenteVazios(true);
    EXPECT_EQ(coluna(extra, u"EXTRA"), (QStringList{u"10"_s, u"11"_s, u"12"_s, u"13"_s}));
    extra.somenteVazios(false);
    EXPECT_EQ(extra.linhas(), 5u);
}

TEST_F(Relacionamentos, GravaOsCodigosDigitadosSoAoSalvar)
{
    Relacionamento extra(conexao, relacionamentos::contasExtra());
    extra.abre();
    // Surrounding spaces are trimmed, as codigo(0) shows.
    extra.altera(0, u" 218810101 "_s);
    extra.altera(1, u"218810102"_s);
    extra.altera(4, QString()); // clears a stored code
    EXPECT_EQ(extra.codigo(0), u"218810101");
    // Edits stay pending until grava(); the database is untouched, account 11 keeping its empty
    // string since COALESCE replaces only NULL.
    EXPECT_TRUE(extra.pendente());
    const QString sql = u"SELECT COALESCE(BALCO_TCE, '-') FROM EXTRA ORDER BY EXTRA"_s;
    EXPECT_EQ(gravados(sql), (QStringList{u"-"_s, QString(), u"-"_s, u"-"_s, u"218810105"_s}));

    extra.grava();
    EXPECT_FALSE(extra.pendente());
    // The cleared code of account 14 is written as NULL.
    EXPECT_EQ(gravados(sql), (QStringList{u"218810101"_s, u"218810102"_s, u"-"_s, u"-"_s, u"-"_s}));

    // Saved codes leave the filtered list.
    extra.somenteVazios(true);
    // Accounts 10 and 11 now have codes and leave; 14 joins 12 and 13.
    EXPECT_EQ(coluna(extra, u"EXTRA"), (QStringList{u"12"_s, u"13"_s, u"14"_s}));
}

TEST_F(Relacionamentos, RecusadoNadaGravaEOsCodigosFicam)
{
    Relacionamento fontes(conexao, relacionamentos::fontesRecurso());
    fontes.abre();
    ASSERT_EQ(coluna(fontes, u"FONGRUPO"), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_EQ(coluna(fontes, u"FONGRUPODESC"), (QStringList{u"EXERCÍCIO CORRENTE"_s, u"EXERCÍCIOS ANTERIORES"_s}));
    fontes.altera(0, u"1"_s);
    fontes.altera(1, u"123"_s); // longer than the column: the database refuses it
    // The refusal reaches the caller as fb::Erro.
    EXPECT_THROW(fontes.grava(), fb::Erro);
    const QString sql = u"SELECT COALESCE(FONGRUPOTCE, '-') FROM FONGRUPO ORDER BY FONGRUPO"_s;
    EXPECT_EQ(gravados(sql), (QStringList{u"-"_s, u"-"_s})) << "the first code is rolled back with the other";
    // The typed codes stay pending, ready for another save.
    EXPECT_TRUE(fontes.pendente());
    EXPECT_EQ(fontes.codigo(0), u"1");
    EXPECT_EQ(fontes.codigo(1), u"123");

    // Corrected, the next save writes both.
    fontes.altera(1, u"2"_s);
    fontes.grava();
    EXPECT_EQ(gravados(sql), (QStringList{u"1"_s, u"2"_s}));
    EXPECT_FALSE(fontes.pendente());
}

TEST_F(Relacionamentos, TextoComAspasEhSoUmCodigo)
{
    Relacionamento extra(conexao, relacionamentos::contasExtra());
    extra.abre();
    // The quotes are kept as part of the value: only account 13 changes, to exactly this text.
    extra.altera(3, u"1' OR '1'='1"_s);
    extra.grava();
    EXPECT_EQ(gravados(u"SELECT COALESCE(BALCO_TCE, '-') FROM EXTRA ORDER BY EXTRA"_s),
              (QStringList{u"-"_s, QString(), u"-"_s, u"1' OR '1'='1"_s, u"218810105"_s}));
}
