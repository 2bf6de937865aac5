// Opening the year's database as the host module does.

#include "apoio/instalacaoteste.h"
#include "app/parametrosprograma.h"

#include <QFile>
#include <gtest/gtest.h>

// The test installation holds the database named for 2026. Both the "D" and "B" folder keys find
// it, while a name for another year is reported absent.
TEST(BaseDadosExiste, VerdadeiroParaOBancoDoAnoFalsoParaOutro)
{
    InstalacaoTeste inst;
    const ConfiguracaoHost h = inst.host();
    EXPECT_TRUE(BaseDadosExiste(h, QStringLiteral("TORV2026.FDB"), QStringLiteral("D")));
    EXPECT_TRUE(BaseDadosExiste(h, QStringLiteral("TORV2026.FDB"), QStringLiteral("B")));
    EXPECT_FALSE(BaseDadosExiste(h, QStringLiteral("TORV2025.FDB"), QStringLiteral("D")));
}

// Through the module's own attachment, the query reads back the connected user, the isolation
// level, the character set of the attachment and of the database, and a row inserted beforehand.
// The accented client name comes back unchanged, so text passes through the Win1252 attachment in
// both directions.
TEST(Conexao, AbreComoUsuarioDoModuloEmLeituraConfirmadaEWin1252)
{
    InstalacaoTeste inst;
    inst.executa(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA DE SÃO JOÃO');"));
    Conexao c(inst.host());
    fb::Banco& b = c.banco();
    EXPECT_EQ(c.ano(), u"2026");
    const fb::Resultado r = b.consulta(QStringLiteral(
        "SELECT CURRENT_USER AS USUARIO, RDB$GET_CONTEXT('SYSTEM', 'ISOLATION_LEVEL') AS ISOLAMENTO, "
        "(SELECT C.RDB$CHARACTER_SET_NAME FROM MON$ATTACHMENTS A JOIN RDB$CHARACTER_SETS C "
        "  ON C.RDB$CHARACTER_SET_ID = A.MON$CHARACTER_SET_ID WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION) AS CHARSET, "
        "(SELECT RDB$CHARACTER_SET_NAME FROM RDB$DATABASE) AS CHARSET_BANCO, MEXER, CLNT1 FROM CADCLI"));
    ASSERT_EQ(r.tamanho(), 1u);
    // The user and character-set names are trimmed before comparing, so trailing pad blanks do not
    // affect the check.
    EXPECT_EQ(r.valor(0, u"USUARIO").texto().trimmed(), u"QRCTORV8");
    EXPECT_EQ(r.valor(0, u"ISOLAMENTO").texto(), u"READ COMMITTED");
    EXPECT_EQ(r.valor(0, u"CHARSET").texto().trimmed(), u"WIN1252");
    EXPECT_EQ(r.valor(0, u"CHARSET_BANCO").texto().trimmed(), u"WIN1252");
    EXPECT_EQ(r.valor(0, u"MEXER").texto(), u"2026");
    EXPECT_EQ(r.valor(0, u"CLNT1").texto(), u"PREFEITURA DE SÃO JOÃO");
}

TEST(Conexao, BancoAusenteEncerraComAMensagemDoSistema)
{
    InstalacaoTeste inst;
    // Only the database file is removed and the host configuration stays intact, so the failure
    // comes from the missing file alone. The exception text is the exact message shown before the
    // program ends, and afterwards the connection reports itself as not connected.
    ASSERT_TRUE(QFile::remove(inst.arquivos().banco));
    Conexao c(inst.host());
    try {
        c.banco();
        FAIL() << "deveria recusar";
    } catch (const BancoNaoEncontrado& e) {
        EXPECT_STREQ(e.what(), "Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
    }
    EXPECT_FALSE(c.conectada());
}

TEST(Conexao, SemAnoNoTorvIniTambemRecusa)
{
    InstalacaoTeste inst;
    // Rewriting Torv.ini with only the section header removes the year key. Without a year,
    // banco() throws the same BancoNaoEncontrado as it does for a missing file.
    QFile f(inst.arquivos().torvIni);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write("[TORV]\r\n");
    f.close();
    Conexao c(inst.host());
    EXPECT_THROW(c.banco(), BancoNaoEncontrado);
}

TEST(Conexao, TabelasPropriasSaoCriadasUmaVezEDepoisMantidas)
{
    InstalacaoTeste inst;
    // The program's own tables are absent before any connection. Opening a Conexao creates every
    // table listed by estrutura::tabelasProprias.
    EXPECT_FALSE(inst.administrador().existeTabela(QStringLiteral("RERED_GEST")));
    {
        Conexao c(inst.host());
        fb::Banco& b = c.banco();
        for (const QString& t : estrutura::tabelasProprias())
            EXPECT_TRUE(b.existeTabela(t)) << t.toStdString();
        // the key comes from the database whatever the program sends
        b.executa(QStringLiteral("INSERT INTO RERED_GEST (CODIGO, NOME) VALUES (0, 'A')"));
        // Both inserts send CODIGO 0, yet they read back as 1 and 2, so a repeated value sent by
        // the program does not collide on the key.
        b.executa(QStringLiteral("INSERT INTO RERED_GEST (CODIGO, NOME) VALUES (0, 'B')"));
        b.executa(QStringLiteral("INSERT INTO RERED_RESP (CODIGO) VALUES (1)"));
    }
    Conexao outra(inst.host());
    fb::Banco& b = outra.banco();
    // A second connection finds nothing to create, and the rows written earlier survive. The
    // structure check run on each opening therefore neither recreates nor empties existing tables.
    EXPECT_TRUE(estrutura::garante(b).isEmpty());
    const fb::Resultado r = b.consulta(QStringLiteral("SELECT CODIGO, NOME FROM RERED_GEST ORDER BY CODIGO"));
    ASSERT_EQ(r.tamanho(), 2u);
    EXPECT_EQ(r.valor(0, u"CODIGO").inteiro(), 1);
    EXPECT_EQ(r.valor(1, u"CODIGO").inteiro(), 2);
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT * FROM RERED_RESP")).tamanho(), 1u);
}

TEST(ParametrosPrograma, PadroesNaLeituraEArquivoCriadoNaPrimeiraGravacao)
{
    InstalacaoTeste inst;
    const QString pastaDados = inst.host().CaminhoSistema(QStringLiteral("D"));
    // Reading from the "D" data folder with no settings file yields defaults and does not create
    // the file. The file appears only on the first gravaGeracao.
    ParametrosPrograma p(pastaDados);
    ParametrosGeracao g = p.leGeracao();
    EXPECT_EQ(g.referencia, -1);
    EXPECT_EQ(g.responsavelEnvio, -1);
    EXPECT_EQ(g.tipoEnvio, 0);
    EXPECT_TRUE(g.consolidar);
    EXPECT_TRUE(g.grupos.value(QStringLiteral("RPP")));
    EXPECT_EQ(p.blocoNotas(), u"");
    EXPECT_FALSE(QFile::exists(inst.arquivos().pastaDados + QStringLiteral("TCMCEPARAM.ini")));

    g.referencia = 3;
    g.unidade = QStringLiteral("057");
    g.grupos[QStringLiteral("BAL")] = false;
    // After the first write, a fresh ParametrosPrograma reads the changed fields back. A group
    // that was never touched (BAS) still reads as on.
    ASSERT_TRUE(p.gravaGeracao(g));
    ASSERT_TRUE(QFile::exists(inst.arquivos().pastaDados + QStringLiteral("TCMCEPARAM.ini")));
    const ParametrosGeracao lido = ParametrosPrograma(pastaDados).leGeracao();
    EXPECT_EQ(lido.referencia, 3);
    EXPECT_EQ(lido.unidade, u"057");
    EXPECT_FALSE(lido.grupos.value(QStringLiteral("BAL")));
    EXPECT_TRUE(lido.grupos.value(QStringLiteral("BAS")));
}

TEST(ParametrosPrograma, SenhaDoBancoVemDoAmbienteOuDoArquivo)
{
    InstalacaoTeste inst;
    const QString pastaDados = inst.host().CaminhoSistema(QStringLiteral("D"));
    // The variable is cleared first so a value left in the environment cannot mask the other
    // sources. With neither source set, the password is a 4-character default. A Senha key in the
    // [RERED] section of TCMCEPARAM.ini overrides that default, and RERED_SENHA overrides the
    // file. The variable is cleared again at the end so later tests see the default.
    qunsetenv("RERED_SENHA");
    EXPECT_EQ(ParametrosPrograma(pastaDados).senhaBanco().size(), 4);
    ArquivoIni(inst.arquivos().pastaDados + QStringLiteral("TCMCEPARAM.ini"))
        .grava(QStringLiteral("RERED"), QStringLiteral("Senha"), QStringLiteral("outra"));
    EXPECT_EQ(ParametrosPrograma(pastaDados).senhaBanco(), u"outra");
    qputenv("RERED_SENHA", "deambiente");
    EXPECT_EQ(ParametrosPrograma(pastaDados).senhaBanco(), u"deambiente");
    qunsetenv("RERED_SENHA");
}
