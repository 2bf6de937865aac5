// The application-wide handler: translated boxes through the Mensageiro and their follow-up.

#include "apoio/instalacaoteste.h"
#include "ui/apoioui.h"
#include "widgets/erros.h"

#include <QTemporaryDir>

using namespace Qt::Literals::StringLiterals;

namespace {

// One installation and one connection are shared by the tests in the suite; a test that changes
// the connection, for example by closing it, leaves that state for the tests after it.
class AppException : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        instalacao_ = new InstalacaoTeste;
        // The connection is built from the installation's host, so it is created after the
        // installation and deleted before it.
        conexao_ = new Conexao(instalacao_->host());
    }
    static void TearDownTestSuite()
    {
        delete conexao_;
        delete instalacao_;
    }
    // The handler is pointed at the shared connection before each test and cleared afterwards, so
    // no test runs with a connection another test installed; mensagens_ collects the boxes shown
    // during the test.
    void SetUp() override { InstalaAppException(conexao_); }
    void TearDown() override { InstalaAppException(nullptr); }

    // The error a query on a connection that is not open raises (our layer's lost link).
    static fb::Erro semConexao()
    {
        // This database is never connected, so the query fails with the same kind of error a lost
        // link raises.
        fb::Banco solto;
        try {
            solto.consulta(u"SELECT 1 FROM RDB$DATABASE"_s);
        } catch (const fb::Erro& e) {
            return e;
        }
        ADD_FAILURE() << "a consulta sem conexão não falhou";
        // ADD_FAILURE does not leave the function, so an empty error is returned to give it a
        // value.
        return fb::Erro({}, 0, {});
    }

    static InstalacaoTeste* instalacao_;
    static Conexao* conexao_;
    MensageiroGravador mensagens_;
};
InstalacaoTeste* AppException::instalacao_ = nullptr;
Conexao* AppException::conexao_ = nullptr;

} // namespace

TEST_F(AppException, TabelaAusenteMostraAMensagemDeEstrutura)
{
    // executaProtegido answers false when the call throws; the error for the unknown table reaches
    // the handler, which shows exactly one box.
    EXPECT_FALSE(executaProtegido([] { conexao_->banco().consulta(u"SELECT * FROM NADA"_s); }));
    ASSERT_EQ(mensagens_.mensagens.size(), 1u);
    const auto& m = mensagens_.mensagens[0];
    EXPECT_EQ(m.titulo, u"ERRO DE ESTRUTURA");
    EXPECT_EQ(m.icone, Mensageiro::Icone::Informacao);
    EXPECT_EQ(m.texto,
              u"A Tabela \"NADA\" não foi encontrada no banco de dados !! \r"
              u"Atualize a estrutura dos arquivos!!!\r"
              u"Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!\r\r"
              u"Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-\"TABDEF\" pelo "
              u"atualizador automático ou pela internet no site \"www.example.com\" - \"Downloads\". "_s);
}

TEST_F(AppException, OutroErroMostraACaixaGeral)
{
    mostraErro(std::runtime_error("Arquivo em uso"));
    // The text and the error are joined by "\rErro:" with no space between them.
    EXPECT_EQ(mensagens_.textos(), QStringList{u"O seguinte erro ocorreu...\rErro:Arquivo em uso"_s});
    EXPECT_EQ(mensagens_.mensagens[0].titulo, u"Atenção");
}

TEST_F(AppException, LigacaoPerdidaReabreAConexaoCompartilhada)
{
    // Closing the shared connection first makes the reconnect observable; the test also ends with
    // the connection open again for the tests that follow.
    conexao_->fecha();
    ASSERT_FALSE(conexao_->conectada());
    mostraErro(semConexao());
    ASSERT_EQ(mensagens_.mensagens.size(), 1u);
    EXPECT_TRUE(mensagens_.mensagens[0].texto.startsWith(
        u"Endereço inválido para o Banco de dados. Conexão não está Ativa"_s));
    EXPECT_TRUE(conexao_->conectada());
}

TEST_F(AppException, ReaberturaQueFalhaMostraMaisUmaCaixaESemLaco)
{
    QTemporaryDir vazia; // no Torv.ini, no database: the connection cannot open
    Conexao inalcancavel{ConfiguracaoHost(Ambiente::comPasta(vazia.path()))};
    // Replaces the fixture's connection for this test only; TearDown clears it.
    InstalaAppException(&inalcancavel);
    mostraErro(semConexao());
    // The lost-link box, then one general box for the failed reopen; exactly two, so the failure
    // of the reopen does not start the lost-link handling again.
    ASSERT_EQ(mensagens_.mensagens.size(), 2u);
    EXPECT_TRUE(mensagens_.mensagens[0].texto.startsWith(u"Endereço inválido"_s));
    EXPECT_TRUE(mensagens_.mensagens[1].texto.startsWith(u"O seguinte erro ocorreu...\rErro:"_s));
    EXPECT_FALSE(inalcancavel.conectada());
}

// A refused save whose message none of the save checks knows: the real database errors of a blank
// required column and of a text that is no date reach the user as their Portuguese boxes, not as
// the general box around the server's English.
TEST_F(AppException, RecusaDeGravacaoDesconhecidaUsaATraducaoDoTipoDeErro)
{
    fb::Banco& banco = conexao_->banco();
    const auto erroDe = [&](const QString& sql) {
        try {
            banco.consulta(sql);
        } catch (const fb::Erro& e) {
            return e;
        }
        ADD_FAILURE() << "não falhou: " << sql.toStdString();
        return fb::Erro({}, 0, {});
    };
    // The server refuses to cast this text to a date; mostraRecusa turns that refusal into the
    // Portuguese box for an invalid date or number.
    mostraRecusa(*conexao_, erroDe(u"SELECT CAST('31022026' AS DATE) FROM RDB$DATABASE"_s));
    ASSERT_EQ(mensagens_.mensagens.size(), 1u);
    EXPECT_TRUE(mensagens_.textos()[0].startsWith(u"Data ou Número Inválido."_s)) << mensagens_.textos()[0].toStdString();

    instalacao_->executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME) VALUES (77, 'FUNDO');"_s);
    fb::Transacao t = banco.inicia();
    try {
        // NOME may not be null, so the update fails; the transaction is undone right after,
        // whatever happened.
        t.executa(u"UPDATE TABEMPRESA SET NOME = NULL WHERE EMPRESA = 77"_s);
        ADD_FAILURE() << "um nome nulo foi aceito";
    } catch (const fb::Erro& e) {
        mostraRecusa(*conexao_, e);
    }
    t.desfaz();
    ASSERT_EQ(mensagens_.mensagens.size(), 2u);
    // The message names the column that the server reported.
    EXPECT_EQ(mensagens_.textos()[1], u"O Campo 'NOME' deve ser preenchido!!");
}
