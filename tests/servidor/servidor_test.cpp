// Server installations: the demo served by a real Firebird server of the tests' own, two
// workstations at once, saves that meet a run or a lock, and a server that dies during a run.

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
#include <functional>
#include <map>
#include <optional>
#include <thread>

namespace {
struct Saida {
    int status;
    QString out, err;
};

Saida termina(QProcess& p)
{
    p.waitForFinished(300000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

void inicia(QProcess& p, const QStringList& argumentos, const QProcessEnvironment& ambiente)
{
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(RERED_CLI), argumentos);
    p.waitForStarted();
}

Saida roda(const QStringList& argumentos,
           const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    inicia(p, argumentos, ambiente);
    return termina(p);
}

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
        const Saida s = roda({QStringLiteral("demo"), QStringLiteral("--pasta"), pasta(), QStringLiteral("--ano"),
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
        const Saida d = roda({QStringLiteral("demo"), QStringLiteral("--pasta"), embutida, QStringLiteral("--ano"),
                              QStringLiteral("2026")});
        EXPECT_EQ(d.status, 0) << d.err.toStdString();
        const Saida g = roda(gerar(embutida, embutida + QStringLiteral("/saida"), mes, grupos));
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
    EXPECT_EQ(roda({QStringLiteral("info"), QStringLiteral("--pasta"), pasta()}).status, 0);
    QProcessEnvironment outra = QProcessEnvironment::systemEnvironment();
    outra.insert(QStringLiteral("RERED_SENHA"), servidor.senhaModulo() + QStringLiteral("x"));
    const Saida recusada = roda({QStringLiteral("info"), QStringLiteral("--pasta"), pasta()}, outra);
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
    inicia(um, gerar(pasta(), saida1), QProcessEnvironment::systemEnvironment());
    inicia(dois, gerar(estacao(QStringLiteral("estacao2")), saida2), QProcessEnvironment::systemEnvironment());
    const Saida s1 = termina(um);
    const Saida s2 = termina(dois);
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
    inicia(execucao, gerar(estacao(QStringLiteral("estacao2")), saida, dezembro, {}),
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

    const Saida s = termina(execucao);
    EXPECT_EQ(s.status, 1) << s.err.toStdString();
    EXPECT_GE(arquivosSim(saida).size(), 4u);
    const fb::Resultado lido =
        c.banco().consulta(QStringLiteral("SELECT ENDERECO FROM TABEMPRESA WHERE EMPRESA = ?"), {2});
    EXPECT_EQ(lido.valor(0, u"ENDERECO").texto(), u"RUA DA GRAVAÇÃO, 25");
}

TEST(DemoServidor, ServidorEmBrancoERecusadoSemCriarNada)
{
    QTemporaryDir dir;
    const Saida s = roda({QStringLiteral("demo"), QStringLiteral("--pasta"), dir.path(), QStringLiteral("--servidor"),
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
    inicia(execucao, gerar(pasta(), saida, dezembro, {}), QProcessEnvironment::systemEnvironment());
    ASSERT_TRUE(emAndamento(execucao, saida, dezembro));
    servidor.congela(); // the run waits on its next call...
    servidor.mata();    // ...and the server is gone
    const Saida s = termina(execucao);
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
    const Saida depois = roda(gerar(pasta(), saida2, dezembro, {}));
    EXPECT_EQ(depois.status, 1) << depois.err.toStdString();
    const auto completos = arquivosSim(saida2);
    EXPECT_EQ(completos, referenciaEmbutida(dezembro, {}));

    // Every file the lost run reported as written is whole; the one it was writing is not
    // reported as a success.
    const auto perdidos = arquivosSim(saida);
    EXPECT_NE(perdidos, completos); // the server was lost halfway indeed
    int gravados = 0;
    for (const QString& l : s.out.split(u'\n')) {
        if (!l.endsWith(u"[Com Sucesso]"))
            continue;
        const QString nome = QStringLiteral("P2026/") + l.section(u' ', 0, 0);
        ASSERT_TRUE(perdidos.count(nome) && completos.count(nome)) << nome.toStdString();
        EXPECT_EQ(perdidos.at(nome), completos.at(nome)) << nome.toStdString();
        ++gravados;
    }
    EXPECT_GE(gravados, 1) << s.out.toStdString();
}
} // namespace
