// Server installations: the demo served by a real Firebird server of the tests' own, two
// workstations at once, saves that meet a run or a lock, and a server that dies during a run.

#include "apoio/clienteteste.h"
#include "apoio/servidorteste.h"

#include "app/conexao.h"
#include "app/ini.h"
#include "app/traducaoerros.h"
#include "registers/orgaos.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <functional>
#include <future>
#include <map>
#include <optional>
#include <thread>

namespace {
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The files a run left in an output folder (its SIM files): name to bytes.
std::map<QString, QByteArray> arquivosSim(const QString& saida)
{
    std::map<QString, QByteArray> r;
    QDirIterator it(saida, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString caminho = it.next();
        if (caminho.endsWith(u".json"))
            continue; // the run's summary: its time and folders are the run's own
        r[QDir(saida).relativeFilePath(caminho)] = conteudo(caminho);
    }
    return r;
}

// Every file a run's status list (`out`) reports as written is in `deixados` as it is in a complete
// run's `completos`; at least one is.
void confereGravados(const QString& out, const std::map<QString, QByteArray>& deixados,
                     const std::map<QString, QByteArray>& completos)
{
    int gravados = 0;
    for (const QString& l : out.split(u'\n')) {
        if (!l.endsWith(u"[Com Sucesso]"))
            continue;
        const QString nome = QStringLiteral("P2026/") + l.section(u' ', 0, 0);
        ASSERT_TRUE(deixados.count(nome) && completos.count(nome)) << nome.toStdString();
        EXPECT_EQ(deixados.at(nome), completos.at(nome)) << nome.toStdString();
        ++gravados;
    }
    EXPECT_GE(gravados, 1) << out.toStdString();
}

const QString Mes = QStringLiteral("03");
const QString Grupos = QStringLiteral("BAS,BAL,DCD,CTR");

// Waits until the run writing month `mes` into `saida` is halfway: one file written and the next
// one begun. False when it ended first.
bool emAndamento(QProcess& execucao, const QString& saida, const QString& mes)
{
    const QDir pastaSaida(saida + QStringLiteral("/P2026"));
    const QStringList sim = {QStringLiteral("??2026") + mes + QStringLiteral(".*")};
    for (int i = 0; i < 6000; ++i) {
        if (pastaSaida.entryList(sim, QDir::Files).size() >= 2)
            return true;
        if (execucao.waitForFinished(20))
            return false;
    }
    return false;
}

// The demo of 2026 served by its own server, and workstations (program folders) that reach it.
class InstalacaoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        EXIGE_SERVIDOR(servidor);
        const SaidaCli s = rodaCli({QStringLiteral("demo"), QStringLiteral("--pasta"), pasta(), QStringLiteral("--ano"),
                              QStringLiteral("2026"), QStringLiteral("--servidor"), servidor.endereco()},
                             servidor.ambienteDono());
        ASSERT_EQ(s.status, 0) << s.err.toStdString();
        // From here on the module's password is a setting of the year, shared by every workstation.
        ArquivoIni parametros(dados() + QStringLiteral("TCMCEPARAM.ini"));
        ASSERT_TRUE(parametros.grava(QStringLiteral("RERED"), QStringLiteral("Senha"), servidor.senhaModulo()));
    }

    QString pasta() const { return dir.path() + QStringLiteral("/estacao1"); }
    QString dados() const { return dir.path() + QStringLiteral("/estacao1/dados/ARQ2026/"); }

    // Another workstation: a program folder of its own with the same Torv.ini.
    QString estacao(const QString& nome)
    {
        const QString p = dir.path() + u'/' + nome;
        QDir().mkpath(p);
        QFile::copy(pasta() + QStringLiteral("/Torv.ini"), p + QStringLiteral("/Torv.ini"));
        return p;
    }

    // The prefeitura's month from the program folder `programa`, into its own output folder; the
    // groups of the reference unless `grupos` names some.
    static QStringList gerar(const QString& programa, const QString& saida, const QString& mes = Mes,
                             const QString& grupos = Grupos)
    {
        QDir().mkpath(saida);
        QStringList a = {QStringLiteral("gerar"), QStringLiteral("--pasta"), programa, QStringLiteral("--referencia"),
                         mes, QStringLiteral("--responsabilidade"), QStringLiteral("PR"), QStringLiteral("--municipio"),
                         QStringLiteral("57"), QStringLiteral("--entidade"), QStringLiteral("1"),
                         QStringLiteral("--saida"), saida};
        if (!grupos.isEmpty())
            a << QStringLiteral("--grupos") << grupos;
        return a;
    }

    // The same run on the embedded demo (same year and seed) in a folder of its own.
    std::map<QString, QByteArray> referenciaEmbutida(const QString& mes = Mes, const QString& grupos = Grupos)
    {
        const QString embutida = dir.path() + QStringLiteral("/embutida");
        const SaidaCli d = rodaCli({QStringLiteral("demo"), QStringLiteral("--pasta"), embutida, QStringLiteral("--ano"),
                              QStringLiteral("2026")});
        EXPECT_EQ(d.status, 0) << d.err.toStdString();
        const SaidaCli g = rodaCli(gerar(embutida, embutida + QStringLiteral("/saida"), mes, grupos));
        EXPECT_EQ(g.status, 1) << g.err.toStdString(); // the demo's deliberate problems
        return arquivosSim(embutida + QStringLiteral("/saida"));
    }

    // The owner's connection to the demo database through the server.
    fb::ParametrosConexao dono() const
    {
        fb::ParametrosConexao p;
        p.banco = servidor.endereco() + u':' + dados() + QStringLiteral("TORV2026.FDB");
        p.usuario = QStringLiteral("SYSDBA");
        p.senha = servidor.senhaDono();
        return p;
    }

    // The module's connection of the first workstation, as the desktop opens it.
    Conexao conexao() const { return Conexao(ConfiguracaoHost(Ambiente::comPasta(pasta()))); }

    ServidorTeste servidor;
    QTemporaryDir dir;
};

TEST_F(InstalacaoServidor, DemoGravaOTorvIniDoModoServidor)
{
    const QString torv = QString::fromLatin1(conteudo(pasta() + QStringLiteral("/Torv.ini")));
    const QString base = pasta() + QStringLiteral("/dados/");
    EXPECT_TRUE(torv.contains(QStringLiteral("Servidor=") + servidor.endereco() + QStringLiteral("\r\n"))) << torv.toStdString();
    EXPECT_TRUE(torv.contains(QStringLiteral("SO_Servidor=LINUX\r\n")));
    EXPECT_TRUE(torv.contains(QStringLiteral("Caminho_Base_Dados=") + base + QStringLiteral("\r\n")));
    EXPECT_TRUE(torv.contains(QStringLiteral("Diretorio_Servidor=") + base + QStringLiteral("\r\n")));

    const ConfiguracaoHost host(Ambiente::comPasta(pasta()));
    EXPECT_EQ(conexao::caminhoBanco(host, QStringLiteral("TORV2026.FDB"), QStringLiteral("B")),
              servidor.endereco() + u':' + base + QStringLiteral("ARQ2026/TORV2026.FDB"));

    // the module's password is the setting's: another one is refused by the server
    EXPECT_EQ(rodaCli({QStringLiteral("info"), QStringLiteral("--pasta"), pasta()}).status, 0);
    QProcessEnvironment outra = QProcessEnvironment::systemEnvironment();
    outra.insert(QStringLiteral("RERED_SENHA"), servidor.senhaModulo() + QStringLiteral("x"));
    const SaidaCli recusada = rodaCli({QStringLiteral("info"), QStringLiteral("--pasta"), pasta()}, outra);
    EXPECT_EQ(recusada.status, 2);
    EXPECT_TRUE(recusada.err.contains(u"Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\n"
                                      u"Motivo: Usuário ou senha do banco de dados não aceitos"))
        << recusada.err.toStdString();
}

TEST_F(InstalacaoServidor, DuasEstacoesAoMesmoTempoGeramOsArquivosDoMotorEmbutido)
{
    const QString saida1 = dir.path() + QStringLiteral("/saida1");
    const QString saida2 = dir.path() + QStringLiteral("/saida2");
    QProcess um, dois;
    iniciaCli(um, gerar(pasta(), saida1), QProcessEnvironment::systemEnvironment());
    iniciaCli(dois, gerar(estacao(QStringLiteral("estacao2")), saida2), QProcessEnvironment::systemEnvironment());
    const SaidaCli s1 = terminaCli(um);
    const SaidaCli s2 = terminaCli(dois);
    EXPECT_EQ(s1.status, 1) << s1.err.toStdString();
    EXPECT_EQ(s2.status, 1) << s2.err.toStdString();

    const auto arquivos1 = arquivosSim(saida1);
    EXPECT_GE(arquivos1.size(), 4u);
    EXPECT_EQ(arquivos1, arquivosSim(saida2));
    EXPECT_EQ(arquivos1, referenciaEmbutida());
}

TEST_F(InstalacaoServidor, CadastroGravaEnquantoUmaExecucaoLe)
{
    // December with every group of the reference, from another workstation.
    const QString dezembro = QStringLiteral("12");
    const QString saida = dir.path() + QStringLiteral("/saida");
    QProcess execucao;
    iniciaCli(execucao, gerar(estacao(QStringLiteral("estacao2")), saida, dezembro, {}),
           QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(emAndamento(execucao, saida, dezembro));

    Conexao c = conexao();
    CadastroOrgaos orgaos(c);
    orgaos.abre();
    orgaos.carrega({{QStringLiteral("EMPRESA"), 2}});
    ASSERT_TRUE(orgaos.carregado());
    Registro r = orgaos.registro();
    r[QStringLiteral("ENDERECO")] = QStringLiteral("RUA DA GRAVAÇÃO, 25");
    ASSERT_FALSE(orgaos.posta(r));
    orgaos.grava();

    const SaidaCli s = terminaCli(execucao);
    EXPECT_EQ(s.status, 1) << s.err.toStdString();
    EXPECT_GE(arquivosSim(saida).size(), 4u);
    const fb::Resultado lido =
        c.banco().consulta(QStringLiteral("SELECT ENDERECO FROM TABEMPRESA WHERE EMPRESA = ?"), {2});
    EXPECT_EQ(lido.valor(0, u"ENDERECO").texto(), u"RUA DA GRAVAÇÃO, 25");
}

TEST(DemoServidor, ServidorEmBrancoERecusadoSemCriarNada)
{
    QTemporaryDir dir;
    const SaidaCli s = rodaCli({QStringLiteral("demo"), QStringLiteral("--pasta"), dir.path(), QStringLiteral("--servidor"),
                          QStringLiteral(" ")});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(u"Informe o servidor como HOST/PORTA (por exemplo 127.0.0.1/3050).")) << s.err.toStdString();
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

// Another workstation's connection holds the entity's row changed and not yet saved; the
// register's save waits for it.
class BloqueioDeOutraEstacao : public InstalacaoServidor {
protected:
    // The organ register's save of a new address for entity 2, on a thread of its own: it waits
    // until the other workstation ends its transaction. Answers the server's refusal, if any.
    std::optional<fb::Erro> gravaEsperando(CadastroOrgaos& orgaos, const std::function<void()>& outraEstacaoTermina)
    {
        orgaos.abre();
        orgaos.carrega({{QStringLiteral("EMPRESA"), 2}});
        Registro r = orgaos.registro();
        r[QStringLiteral("ENDERECO")] = QStringLiteral("RUA DO CADASTRO");
        EXPECT_FALSE(orgaos.posta(r));

        std::optional<fb::Erro> recusa;
        std::thread gravacao([&] {
            try {
                orgaos.grava();
            } catch (const fb::Erro& e) {
                recusa = e;
            }
        });
        // The save is waiting once the server shows its statement active on the locked row.
        fb::Banco monitor;
        monitor.conecta(dono());
        bool esperando = false;
        for (int i = 0; i < 600 && !esperando; ++i) {
            esperando = monitor.consulta(QStringLiteral("SELECT COUNT(*) AS N FROM MON$STATEMENTS S "
                                                        "WHERE S.MON$STATE = 1 AND S.MON$SQL_TEXT STARTING WITH ?"),
                                         {QStringLiteral("UPDATE TABEMPRESA")})
                            .valor(0, u"N")
                            .inteiro()
                        > 0;
            if (!esperando)
                QThread::msleep(50);
        }
        EXPECT_TRUE(esperando);
        outraEstacaoTermina();
        gravacao.join();
        return recusa;
    }

    QString endereco(fb::Banco& banco)
    {
        return banco.consulta(QStringLiteral("SELECT ENDERECO FROM TABEMPRESA WHERE EMPRESA = ?"), {2})
            .valor(0, u"ENDERECO")
            .texto();
    }
};

TEST_F(BloqueioDeOutraEstacao, DesfeitaAGravacaoDoCadastroSegue)
{
    fb::Banco outra;
    outra.conecta(dono());
    fb::Transacao t = outra.inicia();
    t.executa(QStringLiteral("UPDATE TABEMPRESA SET ENDERECO = ? WHERE EMPRESA = ?"), {QStringLiteral("RUA DA OUTRA"), 2});

    Conexao c = conexao();
    CadastroOrgaos orgaos(c);
    const auto recusa = gravaEsperando(orgaos, [&] { t.desfaz(); });
    EXPECT_FALSE(recusa) << (recusa ? recusa->mensagem().toStdString() : std::string());
    EXPECT_FALSE(orgaos.pendente());
    EXPECT_EQ(endereco(outra), u"RUA DO CADASTRO");
}

TEST_F(BloqueioDeOutraEstacao, ConfirmadaAOutraOCadastroMostraOConflitoENadaSePerde)
{
    fb::Banco outra;
    outra.conecta(dono());
    fb::Transacao t = outra.inicia();
    t.executa(QStringLiteral("UPDATE TABEMPRESA SET ENDERECO = ? WHERE EMPRESA = ?"), {QStringLiteral("RUA DA OUTRA"), 2});

    Conexao c = conexao();
    CadastroOrgaos orgaos(c);
    const auto recusa = gravaEsperando(orgaos, [&] { t.confirma(); });
    ASSERT_TRUE(recusa);
    // the other workstation's save stands, and this one's change is still held on screen
    EXPECT_EQ(endereco(outra), u"RUA DA OUTRA");
    EXPECT_TRUE(orgaos.pendente());
    EXPECT_EQ(orgaos.registro().value(QStringLiteral("ENDERECO")).texto(), u"RUA DO CADASTRO");

    // the user is told in Portuguese, the server's words after it
    traducao::LeitorBancoPrivado leitor(c.host());
    const traducao::ResultadoGravacao r = traducao::TrataErroGravacao(recusa->mensagem(), leitor);
    ASSERT_EQ(r.caixas.size(), 1u);
    EXPECT_TRUE(r.caixas[0].texto.startsWith(u"Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente!"))
        << r.caixas[0].texto.toStdString();
    EXPECT_TRUE(r.caixas[0].texto.contains(u"update conflicts with concurrent update"));
}

TEST_F(InstalacaoServidor, ServidorQueCaiNoMeioDaExecucaoDaStatus2EAProximaFunciona)
{
    // December with every group of the reference: long enough to lose the server halfway.
    const QString dezembro = QStringLiteral("12");
    const QString saida = dir.path() + QStringLiteral("/saida");
    QProcess execucao;
    iniciaCli(execucao, gerar(pasta(), saida, dezembro, {}), QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(emAndamento(execucao, saida, dezembro));
    servidor.congela(); // the run waits on its next call...
    servidor.mata();    // ...and the server is gone
    const SaidaCli s = terminaCli(execucao);
    EXPECT_EQ(s.status, 2) << s.err.toStdString();
    // the lost link gets one of its translated boxes, and the run does not end as a success
    const QStringList perdaDeLigacao = {
        QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado"),
        QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede"),
        QStringLiteral("Erro na Conexão de Rede Local"),
        QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!"),
        QStringLiteral("Base de Dados está fora do ar."),
    };
    EXPECT_TRUE(std::any_of(perdaDeLigacao.begin(), perdaDeLigacao.end(),
                            [&](const QString& t) { return s.err.contains(QStringLiteral("Atenção: ") + t); }))
        << s.err.toStdString();
    EXPECT_FALSE(s.err.contains(u"Arquivos Gerados Com")) << s.err.toStdString();

    ASSERT_TRUE(servidor.inicia()) << servidor.erro().toStdString();
    const QString saida2 = dir.path() + QStringLiteral("/saida2");
    const SaidaCli depois = rodaCli(gerar(pasta(), saida2, dezembro, {}));
    EXPECT_EQ(depois.status, 1) << depois.err.toStdString();
    const auto completos = arquivosSim(saida2);
    EXPECT_EQ(completos, referenciaEmbutida(dezembro, {}));

    // Every file the lost run reported as written is whole; the one it was writing is not
    // reported as a success.
    const auto perdidos = arquivosSim(saida);
    EXPECT_NE(perdidos, completos); // the server was lost halfway indeed
    confereGravados(s.out, perdidos, completos);
}
} // namespace

namespace {
// A database of its own on the test server, attached as its owner; every call is watched.
class BancoNoServidor : public ::testing::Test {
protected:
    void SetUp() override
    {
        EXIGE_SERVIDOR(servidor);
        p.banco = servidor.endereco() + u':' + dir.path() + QStringLiteral("/vigiado.fdb");
        p.usuario = QStringLiteral("SYSDBA");
        p.senha = servidor.senhaDono();
        fb::Banco::cria(p);
        fb::Banco dono;
        dono.conecta(p);
        dono.executaScript(QStringLiteral("CREATE TABLE T (ID INTEGER NOT NULL PRIMARY KEY, V INTEGER);"
                                          "INSERT INTO T (ID, V) VALUES (1, 0);"));
    }

    // Runs `chamada` on a thread of its own: the code of the error that ends it, or 0.
    static std::future<long> emOutroFio(const std::function<void()>& chamada)
    {
        return std::async(std::launch::async, [chamada]() -> long {
            try {
                chamada();
                return 0;
            } catch (const fb::Erro& e) {
                return e.codigo();
            }
        });
    }

    ServidorTeste servidor;
    QTemporaryDir dir;
    fb::ParametrosConexao p;
};

// The call waiting on a frozen server, and the server let go whatever the test finds.
struct Congelado {
    explicit Congelado(ServidorTeste& s) : servidor(s) { servidor.congela(); }
    ~Congelado() { servidor.descongela(); }
    ServidorTeste& servidor;
};

constexpr auto Generoso = std::chrono::minutes(3);
} // namespace

// "Cancelar" with the server frozen: the statement cannot be cancelled there, so the attachment is
// abandoned within seconds; once the server is back, a new attachment works.
TEST_F(BancoNoServidor, InterrupcaoComServidorCongeladoAbandonaALigacao)
{
    fb::Banco b;
    b.conecta(p);
    std::atomic<bool> parar = false;
    b.defineInterrupcao([&] { return parar.load(); });
    std::future<long> leitura;
    std::chrono::steady_clock::duration demora{};
    {
        const Congelado congelado(servidor);
        leitura = emOutroFio([&] { b.consulta(QStringLiteral("SELECT V FROM T")); });
        parar = true;
        const auto pedido = std::chrono::steady_clock::now();
        EXPECT_EQ(leitura.wait_for(Generoso), std::future_status::ready);
        demora = std::chrono::steady_clock::now() - pedido;
    }
    EXPECT_EQ(leitura.get(), fb::Cancelada);
    EXPECT_FALSE(b.conectado());
    std::printf("Interrupção com o servidor congelado: %lld ms\n",
                static_cast<long long>(std::chrono::duration_cast<std::chrono::milliseconds>(demora).count()));

    parar = false;
    b.conecta(p);
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT V FROM T")).valor(0, 0).inteiro(), 0);
}

// A server that stays silent past the time limit and does not answer when asked whether it is alive:
// the call fails as a lost connection.
TEST_F(BancoNoServidor, ServidorQueNaoRespondeNoTempoLimitePerdeAConexao)
{
    p.tempoLimite = 1;
    fb::Banco b;
    b.conecta(p);
    std::future<long> leitura;
    {
        const Congelado congelado(servidor);
        leitura = emOutroFio([&] { b.consulta(QStringLiteral("SELECT V FROM T")); });
        EXPECT_EQ(leitura.wait_for(Generoso), std::future_status::ready);
    }
    EXPECT_EQ(leitura.get(), fb::ConexaoPerdida);
    EXPECT_FALSE(b.conectado());
    b.conecta(p);
    EXPECT_EQ(b.consulta(QStringLiteral("SELECT V FROM T")).valor(0, 0).inteiro(), 0);
}

// A server that is alive but slow to answer (here, a save waiting for another workstation's lock for
// several times the limit) is left to finish.
TEST_F(BancoNoServidor, ServidorVivoQueDemoraNaoEhCortado)
{
    fb::Banco outra;
    outra.conecta(p);
    fb::Transacao t = outra.inicia();
    t.executa(QStringLiteral("UPDATE T SET V = 1 WHERE ID = 1"));

    p.tempoLimite = 1;
    fb::Banco b;
    b.conecta(p);
    std::future<long> gravacao = emOutroFio([&] { b.executa(QStringLiteral("UPDATE T SET V = 2 WHERE ID = 1")); });
    // waiting on the lock, past the limit and the check of the server
    bool esperando = false;
    for (int i = 0; i < 600 && !esperando; ++i) {
        esperando = outra.consulta(QStringLiteral("SELECT COUNT(*) FROM MON$STATEMENTS WHERE MON$STATE = 1 AND "
                                                  "MON$SQL_TEXT STARTING WITH 'UPDATE T SET V = 2'"))
                        .valor(0, 0)
                        .inteiro()
                    > 0;
        if (!esperando)
            QThread::msleep(50);
    }
    EXPECT_TRUE(esperando);
    QThread::sleep(4);
    EXPECT_EQ(gravacao.wait_for(std::chrono::seconds(0)), std::future_status::timeout);
    t.desfaz();
    ASSERT_EQ(gravacao.wait_for(Generoso), std::future_status::ready);
    EXPECT_EQ(gravacao.get(), 0);
    EXPECT_TRUE(b.conectado());
    EXPECT_EQ(outra.consulta(QStringLiteral("SELECT V FROM T")).valor(0, 0).inteiro(), 2);
}

namespace {
// The server frozen in the middle of a run of December: the run waits on its next call.
class ServidorCongelado : public InstalacaoServidor {
protected:
    void congelaNoMeio(QProcess& execucao, const QStringList& extras = {})
    {
        iniciaCli(execucao, gerar(pasta(), saida(), Dezembro, {}) + extras, QProcessEnvironment::systemEnvironment());
        ASSERT_TRUE(emAndamento(execucao, saida(), Dezembro));
        congelado.emplace(servidor);
    }
    QString saida() const { return dir.path() + QStringLiteral("/saida"); }

    const QString Dezembro = QStringLiteral("12");
    std::optional<Congelado> congelado;
};

qint64 msDesde(std::chrono::steady_clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - t).count();
}
} // namespace

// Ctrl+C with the server frozen ends the run within seconds, as "Cancelar": the statement under way
// is given up, the file being written goes.
TEST_F(ServidorCongelado, CtrlCEncerraAGeracaoEmSegundos)
{
    QProcess execucao;
    congelaNoMeio(execucao);
    QThread::sleep(1); // the run is waiting on the server
    const auto pedido = std::chrono::steady_clock::now();
    ::kill(pid_t(execucao.processId()), SIGINT);
    ASSERT_TRUE(execucao.waitForFinished(60000));
    const qint64 demora = msDesde(pedido);
    std::printf("Ctrl+C com o servidor congelado: %lld ms\n", static_cast<long long>(demora));
    const SaidaCli s = terminaCli(execucao);
    EXPECT_LT(demora, 15000);
    EXPECT_EQ(s.status, 1) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(u"Operação Cancelada")) << s.err.toStdString();
    EXPECT_FALSE(s.err.contains(u"Arquivos Gerados Com")) << s.err.toStdString();
}

// A server that stops answering for longer than --tempo-limite: the run ends as a lost connection,
// the complete files stay and the one being written is marked incomplete.
TEST_F(ServidorCongelado, ServidorMudoAlemDoTempoLimiteEncerraComoConexaoPerdida)
{
    QProcess execucao;
    congelaNoMeio(execucao, {QStringLiteral("--tempo-limite"), QStringLiteral("2")});
    ASSERT_TRUE(execucao.waitForFinished(120000));
    const SaidaCli s = terminaCli(execucao);
    congelado.reset();
    EXPECT_EQ(s.status, 2) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(u"Atenção: Base de Dados está fora do ar.")) << s.err.toStdString();
    EXPECT_FALSE(s.err.contains(u"Arquivos Gerados Com")) << s.err.toStdString();
    EXPECT_EQ(s.out.count(u"[Interrompido: arquivo incompleto]"), 1) << s.out.toStdString();

    confereGravados(s.out, arquivosSim(saida()), referenciaEmbutida(Dezembro, {}));
}

// SIGTERM while the database is being opened (the server frozen before the run starts) is held
// until it opens, then cancels the run before any file is written.
TEST_F(InstalacaoServidor, EncerramentoEnquantoOBancoAbreCancelaAntesDeGravar)
{
    const QString saida = dir.path() + QStringLiteral("/saida");
    QProcess execucao;
    {
        const Congelado congelado(servidor);
        iniciaCli(execucao, gerar(pasta(), saida), QProcessEnvironment::systemEnvironment());
        QThread::sleep(3); // waiting on the server to open the database
        ::kill(pid_t(execucao.processId()), SIGTERM);
        EXPECT_FALSE(execucao.waitForFinished(1000));
    }
    const SaidaCli s = terminaCli(execucao);
    EXPECT_EQ(execucao.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(s.status, 1) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(u"Operação Cancelada")) << s.err.toStdString();
    EXPECT_TRUE(arquivosSim(saida).empty());
}
