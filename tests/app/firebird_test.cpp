// The Firebird layer on a real embedded database.

#include "apoio/instalacaoteste.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

// Each test gets a fresh InstalacaoTeste and a table T with one column for each kind the layer
// converts: integer key, varchar, NUMERIC at two scales, date, timestamp, text blob and fixed
// CHAR(5). The member is constructed before SetUp runs, so the installation exists before the
// table is created.
class Firebird : public ::testing::Test {
protected:
    void SetUp() override
    {
        inst.executa(QStringLiteral(
            "CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), VALOR NUMERIC(15,2), "
            "FATOR NUMERIC(18,4), DIA DATE, MOMENTO TIMESTAMP, MEMO BLOB SUB_TYPE TEXT, FIXO CHAR(5));"));
    }
    InstalacaoTeste inst;
};

// Values passed as parameters are bound rather than spliced into the SQL. A string shaped like a
// statement end followed by a DELETE is stored as plain text, and both rows remain. The lower-case
// "nome" shows that column names match regardless of case.
TEST_F(Firebird, ParametrosSaoDadosNuncaTextoSql)
{
    fb::Banco& b = inst.administrador();
    const QString malicioso = QStringLiteral("x'); DELETE FROM T; --");
    b.executa(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (?, ?)"), {1, malicioso});
    b.executa(QStringLiteral("INSERT INTO T (ID, NOME) VALUES (?, ?)"), {2, QStringLiteral("São João d'Água")});
    const fb::Resultado r = b.consulta(QStringLiteral("SELECT ID, NOME FROM T ORDER BY ID"));
    ASSERT_EQ(r.tamanho(), 2u);
    EXPECT_EQ(r.valor(0, u"nome").texto(), malicioso);
    EXPECT_EQ(r.valor(1, u"NOME").texto(), u"São João d'Água");
}

// A statement prepared once takes each run's own values, whatever their kind, and belongs to its
// transaction: rolled back, nothing of it stays.
TEST_F(Firebird, ComandoPreparadoRodaMuitasVezes)
{
    fb::Banco& b = inst.administrador();
    {
        fb::Transacao t = b.inicia();
        fb::Comando insere = t.prepara(QStringLiteral("INSERT INTO T (ID, NOME, VALOR, DIA, MEMO) VALUES (?, ?, ?, ?, ?)"));
        // Each value is converted to its parameter's type. The second run passes the key and
        // amount as text and the nulls as empty fb::Valor. The third stores a number into the
        // VARCHAR (read back as "42"), an integer into NUMERIC (3.00), ISO date text into DATE,
        // and a 9000-character string into the blob.
        insere.executa({1, QStringLiteral("Ação"), *Decimal::analisa(u"10.50"), QDate(2026, 3, 31), QStringLiteral("a")});
        insere.executa({QStringLiteral("2"), fb::Valor(), QStringLiteral("7.25"), fb::Valor(), fb::Valor()});
        insere.executa({3, 42, 3, QStringLiteral("2026-01-02"), QString(9000, u'x')});
        // A wrong value count and a key violation each throw fb::Erro without ending the
        // transaction, since the three good rows are still committed afterwards.
        EXPECT_THROW(insere.executa({4}), fb::Erro) << "one value for five parameters";
        EXPECT_THROW(insere.executa({1, QStringLiteral("de novo"), fb::Valor(), fb::Valor(), fb::Valor()}), fb::Erro)
            << "the key is taken";
        t.confirma();
    }
    const fb::Resultado r = b.consulta(QStringLiteral("SELECT ID, NOME, VALOR, DIA, MEMO FROM T ORDER BY ID"));
    ASSERT_EQ(r.tamanho(), 3u);
    EXPECT_EQ(r.valor(0, u"NOME").texto(), u"Ação");
    EXPECT_EQ(r.valor(0, u"VALOR").decimal().texto(2), u"10.50");
    EXPECT_EQ(r.valor(0, u"DIA").data(), QDate(2026, 3, 31));
    EXPECT_TRUE(r.valor(1, u"NOME").nulo());
    EXPECT_EQ(r.valor(1, u"VALOR").decimal().texto(2), u"7.25");
    EXPECT_TRUE(r.valor(1, u"DIA").nulo());
    EXPECT_EQ(r.valor(2, u"NOME").texto(), u"42");
    EXPECT_EQ(r.valor(2, u"VALOR").decimal().texto(2), u"3.00");
    EXPECT_EQ(r.valor(2, u"DIA").data(), QDate(2026, 1, 2));
    EXPECT_EQ(r.valor(2, u"MEMO").texto(), QString(9000, u'x'));

    {
        fb::Transacao t = b.inicia();
        fb::Comando insere = t.prepara(QStringLiteral("INSERT INTO T (ID) VALUES (?)"));
        insere.executa({10});
        // desfaz rolls back explicitly, and the later count shows the row with ID 10 is gone.
        t.desfaz();
    }
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT COUNT(*) FROM T")).valor(0, 0).inteiro(), 3);

    fb::Transacao t = b.inicia();
    // prepara accepts only statements that return no result set, so a SELECT is refused with
    // fb::Erro.
    EXPECT_THROW(t.prepara(QStringLiteral("SELECT ID FROM T")), fb::Erro) << "a prepared statement returns no rows";
}

// A long query comes in batches, in order, each handed over as it is fetched.
TEST_F(Firebird, PercorreEntregaAsLinhasEmLotes)
{
    fb::Banco& b = inst.administrador();
    std::vector<size_t> lotes;
    std::vector<int64_t> ids;
    // The recursive CTE yields 1..40 and crosses it with itself to number 1..1600, and the
    // parameter cuts that to 1203. With a batch size of 500, the callback receives 500, 500 and
    // 203 rows in ORDER BY order, each batch being a fb::Resultado indexed from 0.
    b.percorre(QStringLiteral("WITH RECURSIVE N AS (SELECT 1 AS I FROM RDB$DATABASE UNION ALL "
                              "SELECT I + 1 FROM N WHERE I < 40) "
                              "SELECT (A.I - 1) * 40 + B.I AS I FROM N A CROSS JOIN N B WHERE (A.I - 1) * 40 + B.I <= ? "
                              "ORDER BY 1"),
               {1203}, 500, [&](const fb::Resultado& lote) {
                   lotes.push_back(lote.tamanho());
                   for (size_t i = 0; i < lote.tamanho(); ++i)
                       ids.push_back(lote.valor(i, u"I").inteiro());
               });
    EXPECT_EQ(lotes, (std::vector<size_t>{500, 500, 203}));
    ASSERT_EQ(ids.size(), 1203u);
    EXPECT_EQ(ids.front(), 1);
    EXPECT_EQ(ids.back(), 1203);

    bool chamado = false;
    b.percorre(QStringLiteral("SELECT ID FROM T"), {}, 500, [&](const fb::Resultado&) { chamado = true; });
    EXPECT_FALSE(chamado); // no rows, no batch
}

TEST_F(Firebird, NumericoChegaExatoEDatasETextoLongo)
{
    fb::Banco& b = inst.administrador();
    // 12345678901.25 fits NUMERIC(15,2), and -0.0005 needs FATOR's four decimal places. ehDecimal
    // confirms each value is held as a Decimal, and texto(n) formats it with n places. The
    // 70000-character non-ASCII text goes through the blob. The window SUM gives a computed
    // NUMERIC column, and CAST(NULL AS DATE) gives a typed null.
    b.executa(QStringLiteral("INSERT INTO T (ID, VALOR, FATOR, DIA, MOMENTO, MEMO, FIXO) VALUES (?, ?, ?, ?, ?, ?, ?)"),
              {1, *Decimal::analisa(u"12345678901.25"), *Decimal::analisa(u"-0.0005"), QDate(2017, 2, 28),
               QDateTime(QDate(2017, 3, 1), QTime(13, 45, 10)), QString(70000, u'á'), QStringLiteral("ab")});
    const fb::Resultado r = b.consulta(QStringLiteral(
        "SELECT VALOR, FATOR, DIA, MOMENTO, MEMO, FIXO, SUM(VALOR) OVER () AS TOTAL, CAST(NULL AS DATE) AS NADA FROM T"));
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_TRUE(r.valor(0, u"VALOR").ehDecimal());
    EXPECT_EQ(r.valor(0, u"VALOR").decimal().texto(2), u"12345678901.25");
    EXPECT_EQ(r.valor(0, u"FATOR").decimal().texto(4), u"-0.0005");
    EXPECT_EQ(r.valor(0, u"DIA").data(), QDate(2017, 2, 28));
    EXPECT_EQ(r.valor(0, u"MOMENTO").dataHora(), QDateTime(QDate(2017, 3, 1), QTime(13, 45, 10)));
    EXPECT_EQ(r.valor(0, u"MEMO").texto(), QString(70000, u'á'));
    EXPECT_EQ(r.valor(0, u"FIXO").texto(), u"ab   "); // CHAR keeps its blanks
    EXPECT_EQ(r.valor(0, u"TOTAL").decimal().texto(2), u"12345678901.25");
    EXPECT_TRUE(r.valor(0, u"NADA").nulo());
}

TEST_F(Firebird, ErroTrazMensagemECodigosDoServidor)
{
    fb::Banco& b = inst.administrador();
    b.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
    try {
        b.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        FAIL();
    } catch (const fb::Erro& e) {
        // tem looks for a code among the status codes the server returned, and mensagem carries
        // the server's text, which here names the PRIMARY key constraint.
        EXPECT_TRUE(e.tem(335544665)) << e.mensagem().toStdString(); // unique key violation
        EXPECT_TRUE(e.mensagem().contains(QStringLiteral("PRIMARY")));
    }
    try {
        b.consulta(QStringLiteral("SELECT NADA FROM T"));
        FAIL();
    } catch (const fb::Erro& e) {
        EXPECT_TRUE(e.mensagem().toUpper().contains(QStringLiteral("COLUMN UNKNOWN")));
        // sqlcode exposes the SQL code the server attached to the failure, alongside the message
        // text.
        EXPECT_EQ(e.sqlcode(), -206);
    }
}

TEST_F(Firebird, TransacaoDesfeitaNaoDeixaNada)
{
    fb::Banco& b = inst.administrador();
    {
        fb::Transacao t = b.inicia();
        t.executa(QStringLiteral("INSERT INTO T (ID) VALUES (1)"));
        // Transacao::executa returns the number of rows affected; the UPDATE touches only the row
        // just inserted.
        EXPECT_EQ(t.executa(QStringLiteral("UPDATE T SET NOME = 'x'")), 1);
        // destroyed without confirma(): rolled back
    }
    EXPECT_TRUE(b.consulta(QStringLiteral("SELECT * FROM T")).vazio());
}

// A statement that would run for minutes stops once the program asks, and the attachment goes on.
TEST_F(Firebird, InterrupcaoParaAConsultaEmCurso)
{
    fb::Banco& b = inst.administrador();
    std::atomic<bool> parar = false;
    // defineInterrupcao installs a callback the layer consults while work is under way. The query
    // runs on another thread through std::async, and the main thread sets the flag, which is
    // atomic for that reason.
    b.defineInterrupcao([&] { return parar.load(); });
    auto longa = std::async(std::launch::async, [&]() -> long {
        try {
            b.consulta(QStringLiteral("EXECUTE BLOCK RETURNS (I BIGINT) AS BEGIN I = 0; "
                                      "WHILE (I < 1000000000) DO I = I + 1; END"));
            return 0;
        } catch (const fb::Erro& e) {
            return e.codigo();
        }
    });
    parar = true;
    ASSERT_EQ(longa.wait_for(std::chrono::minutes(5)), std::future_status::ready);
    // The cancelled statement throws fb::Erro with codigo() equal to fb::Cancelada. The
    // five-minute wait only bounds a hang; it does not time the cancellation.
    EXPECT_EQ(longa.get(), fb::Cancelada);
    // nothing is asked once the work is over: the next statement runs whole
    parar = false;
    EXPECT_TRUE(b.conectado());
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT COUNT(*) FROM RDB$DATABASE")).valor(0, 0).inteiro(), 1);
}

TEST(Script, SeparaComandosRespeitandoSetTermAspasEComentarios)
{
    const QStringList c = fb::separaScript(QStringLiteral(
        "-- cabeçalho; com ponto e vírgula\nCREATE TABLE A (X VARCHAR(5) DEFAULT ';');\n"
        "/* bloco; */ INSERT INTO A VALUES ('a;b');\nSET TERM ^ ;\n"
        "CREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 'y'; END^\nSET TERM ; ^\nCOMMIT;"));
    ASSERT_EQ(c.size(), 4);
    EXPECT_EQ(c[0], u"CREATE TABLE A (X VARCHAR(5) DEFAULT ';')");
    EXPECT_EQ(c[1], u"INSERT INTO A VALUES ('a;b')");
    EXPECT_EQ(c[2], u"CREATE TRIGGER T FOR A BEFORE INSERT AS BEGIN NEW.X = 'y'; END");
    EXPECT_EQ(c[3], u"COMMIT");
}
