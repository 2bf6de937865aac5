// rered-cli as a user runs it: exit statuses and messages.

#include "apoio/clienteteste.h"
#include "apoio/instalacaoteste.h"
#include "apoio/tubolido.h"
#include "checks/entregateste.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <map>


TEST(RereCli, BancoAusenteTerminaComAMensagemEStatus2)
{
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("Torv.ini")));
    ini.open(QIODevice::WriteOnly);
    ini.write("[TORV]\r\nano=2026\r\nCaminho_Base_Dados=" + dir.path().toUtf8() + "/\r\n");
    ini.close();
    for (const QString& comando : {QStringLiteral("info"), QStringLiteral("gerar")}) {
        const SaidaCli s = rodaCli({comando, QStringLiteral("--pasta"), dir.path()});
        EXPECT_EQ(s.status, 2) << comando.toStdString();
        EXPECT_TRUE(s.err.contains(u"Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\nMotivo: "))
            << s.err.toStdString();
    }
}

TEST(RereCli, GerarRecusaParametrosComAMensagemDoSistema)
{
    InstalacaoTeste inst;
    inst.executa(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA');"));
    inst.fechaAdministrador();
    const QString saida = inst.pasta() + QStringLiteral("saida");
    QDir().mkpath(saida);
    SaidaCli s = rodaCli({QStringLiteral("gerar"), QStringLiteral("--pasta"), inst.pasta(), QStringLiteral("--referencia"),
                    QStringLiteral("02"), QStringLiteral("--responsabilidade"), QStringLiteral("PR"),
                    QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"), saida});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(u"É Necessário escolher um Código de Municipio!")) << s.err.toStdString();

    s = rodaCli({QStringLiteral("gerar"), QStringLiteral("--pasta"), inst.pasta(), QStringLiteral("--referencia"),
              QStringLiteral("13")});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(u"--referencia")) << s.err.toStdString();

    // the prefeitura does not exist in TABEMPRESA: refused, nothing generated
    s = rodaCli({QStringLiteral("gerar"), QStringLiteral("--pasta"), inst.pasta(), QStringLiteral("--referencia"),
              QStringLiteral("02"), QStringLiteral("--responsabilidade"), QStringLiteral("PR"), QStringLiteral("--municipio"),
              QStringLiteral("57"), QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"), saida});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(u"A Entidade Selecionada não é do Tipo \"PREFEITURA\" como especificado.")) << s.err.toStdString();
}

TEST(RereCli, GerarSemDadosTerminaBemELembraOsParametros)
{
    InstalacaoTeste inst;
    inst.executa(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA');"
                                "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1);"));
    inst.fechaAdministrador();
    const QString saida = inst.pasta() + QStringLiteral("saida");
    QDir().mkpath(saida);
    const QString json = inst.pasta() + QStringLiteral("resumo.json");
    SaidaCli s = rodaCli({QStringLiteral("gerar"), QStringLiteral("--pasta"), inst.pasta(), QStringLiteral("--referencia"),
                    QStringLiteral("00"), QStringLiteral("--responsabilidade"), QStringLiteral("CA"), QStringLiteral("--municipio"),
                    QStringLiteral("57"), QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"), saida,
                    QStringLiteral("--resumo-json"), json});
    // the câmara sends no budget file: refused at the entity check since entity 1 is no câmara
    EXPECT_EQ(s.status, 2);

    // no group ticked: nothing to export whatever generators exist
    s = rodaCli({QStringLiteral("gerar"), QStringLiteral("--pasta"), inst.pasta(), QStringLiteral("--responsabilidade"),
              QStringLiteral("PR"), QStringLiteral("--grupos"), QStringLiteral("CTR"), QStringLiteral("--resumo-json"), json});
    // the other parameters come from the last run, as the screen remembers them
    EXPECT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(QFile::exists(json));
    QFile f(json);
    f.open(QIODevice::ReadOnly);
    EXPECT_TRUE(f.readAll().contains("\"desfecho\": \"nada_exportado\""));
}

// What was asked for and could not be written fails the command, with the cause; an empty output
// folder is refused instead of writing wherever the command was started.
TEST(RereCli, SaidaQueNaoPodeSerGravadaOuVaziaNaoTerminaComoSucesso)
{
    InstalacaoTeste inst;
    inst.executa(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA');"
                                "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1);"));
    inst.fechaAdministrador();
    const QString saida = inst.pasta() + QStringLiteral("saida");
    QDir().mkpath(saida);
    const QStringList base = {QStringLiteral("gerar"), QStringLiteral("--pasta"), inst.pasta(), QStringLiteral("--referencia"),
                              QStringLiteral("02"), QStringLiteral("--responsabilidade"), QStringLiteral("PR"),
                              QStringLiteral("--municipio"), QStringLiteral("57"), QStringLiteral("--entidade"),
                              QStringLiteral("1"), QStringLiteral("--grupos"), QStringLiteral("CTR")};
    SaidaCli s = rodaCli(base + QStringList{QStringLiteral("--saida"), saida});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();

    const QString json = inst.pasta() + QStringLiteral("nao/existe/resumo.json");
    s = rodaCli(base + QStringList{QStringLiteral("--saida"), saida, QStringLiteral("--resumo-json"), json});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(QStringLiteral("Não foi possível gravar ") + json + QStringLiteral(": "))) << s.err.toStdString();

    // a disk that is full when the outputs are flushed: each is named with the cause
    s = rodaCli(base + QStringList{QStringLiteral("--saida"), saida, QStringLiteral("--resumo-json"), QStringLiteral("/dev/full"),
                                QStringLiteral("--log-sql"), QStringLiteral("/dev/full")});
    EXPECT_EQ(s.status, 2);
    EXPECT_EQ(s.err.count(u"Não foi possível gravar /dev/full: não há espaço livre no disco"), 2) << s.err.toStdString();
    EXPECT_TRUE(QFileInfo(QStringLiteral("/dev/full")).exists() && !QFileInfo(QStringLiteral("/dev/full")).isFile());

    // a pipe is written where it is: its reader gets the summary, and it stays a pipe
    const QString tubo = inst.pasta() + QStringLiteral("resumo.fifo");
    TuboLido leitor(tubo);
    ASSERT_TRUE(leitor.ok());
    s = rodaCli(base + QStringList{QStringLiteral("--saida"), saida, QStringLiteral("--resumo-json"), tubo});
    EXPECT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(leitor.lido().contains("\"desfecho\": \"nada_exportado\"")) << leitor.lido().toStdString();
    EXPECT_FALSE(QFileInfo(tubo).isFile());

    s = rodaCli(base + QStringList{QStringLiteral("--saida"), QString()});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(u"Informe o Diretório onde os Arquivos serão Gravados!")) << s.err.toStdString();
    EXPECT_FALSE(QDir(QStringLiteral("P2026")).exists());
}

// An archive of the delivery's name left by an earlier run, which nobody agreed to replace: the run
// says so and does not end as a success, and the archive stays as it was.
TEST(RereCli, ZipAnteriorNaoSubstituidoNaoTerminaComoSucesso)
{
    InstalacaoTeste inst;
    inst.executa(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA');"
                                "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1);"));
    inst.fechaAdministrador();
    const QString saida = inst.pasta() + QStringLiteral("saida");
    QDir().mkpath(saida);
    const QString json = inst.pasta() + QStringLiteral("resumo.json");
    const QStringList base = {QStringLiteral("gerar"), QStringLiteral("--pasta"), inst.pasta(), QStringLiteral("--referencia"),
                              QStringLiteral("02"), QStringLiteral("--responsabilidade"), QStringLiteral("PR"),
                              QStringLiteral("--municipio"), QStringLiteral("57"), QStringLiteral("--entidade"),
                              QStringLiteral("1"), QStringLiteral("--grupos"), QStringLiteral("CTR"), QStringLiteral("--saida"),
                              saida, QStringLiteral("--zipar"), QStringLiteral("--resumo-json"), json};
    // the first run makes the program's own tables; then the senders register gets its row
    ASSERT_EQ(rodaCli(base).status, 0);
    inst.executa(QStringLiteral("INSERT INTO RERED_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_CPF, CONT_NOME, "
                                "CONT_CRC, EMP_CNPJ, EMP_NOME, INF_CPF, INF_NOME, INF_CNPJ, INF_EMPRESA) VALUES (1, "
                                "'11144477735', 'MARIA GESTORA', '01', '52998224725', 'JOSE CONTADOR', 'CE012345', "
                                "'11222333000181', 'CONTABIL LTDA', '39053344705', 'ANA INFORMATICA', '11444777000161', "
                                "'SISTEMAS LTDA');"));
    inst.fechaAdministrador();
    SaidaCli s = rodaCli(base);
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    const QString zip = saida + QStringLiteral("/P2026/057202602P000001.zip");
    QFile antigo(zip);
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    const QByteArray bytes = antigo.readAll();
    antigo.close();

    // standard input is no terminal and --substituir-zip is not given: the answer is no
    s = rodaCli(base);
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(QStringLiteral("Substituir Arquivo Existente: ") + zip + QStringLiteral("? Não (use --substituir-zip).")))
        << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(QStringLiteral("Não foi possível zipar os arquivos!!\nOs mesmos deverão ser zipados manualmente\n"
                                              "Motivo: a substituição do arquivo existente não foi confirmada\nO arquivo ")
                               + zip + QStringLiteral(" é de uma geração anterior e não contém os arquivos desta.")))
        << s.err.toStdString();
    EXPECT_FALSE(s.err.contains(u"Arquivos Gerados Com Sucesso!")) << s.err.toStdString();
    QFile resumo(json);
    ASSERT_TRUE(resumo.open(QIODevice::ReadOnly));
    const QJsonObject o = QJsonDocument::fromJson(resumo.readAll()).object();
    EXPECT_EQ(o.value(u"desfecho").toString(), u"incompleta");
    EXPECT_EQ(o.value(u"arquivo_zip").toString(), QString());
    EXPECT_EQ(o.value(u"saidas_nao_gravadas").toArray().size(), 1);
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    EXPECT_EQ(antigo.readAll(), bytes);
    antigo.close();
    EXPECT_TRUE(QFile::exists(saida + QStringLiteral("/P2026/RC202602.CTR"))); // not zipped: kept

    s = rodaCli(base + QStringList{QStringLiteral("--substituir-zip")});
    EXPECT_EQ(s.status, 0) << s.err.toStdString();
    EXPECT_TRUE(s.err.contains(u"Arquivos Gerados Com Sucesso!")) << s.err.toStdString();
    EXPECT_FALSE(QFile::exists(saida + QStringLiteral("/P2026/RC202602.CTR"))); // zipped, then deleted
}

namespace {
QStringList gerarDezembro(const QString& pasta, const QString& saida)
{
    QDir().mkpath(saida);
    return {QStringLiteral("gerar"), QStringLiteral("--pasta"), pasta, QStringLiteral("--referencia"), QStringLiteral("12"),
            QStringLiteral("--responsabilidade"), QStringLiteral("PR"), QStringLiteral("--municipio"), QStringLiteral("57"),
            QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"), saida};
}

// The files of an output folder: name to bytes.
std::map<QString, QByteArray> arquivosDe(const QString& pasta)
{
    std::map<QString, QByteArray> r;
    for (const QFileInfo& i : QDir(pasta).entryInfoList(QDir::Files)) {
        QFile f(i.filePath());
        r[i.fileName()] = f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ilegível)");
    }
    return r;
}
} // namespace

// Ctrl+C, the end of the session and the terminal closed, each sent in the middle of a run of the
// embedded demo: the run is cancelled as "Cancelar" cancels it; the file being written goes, and
// every file left is whole.
TEST(RereCli, SinalNoMeioDaGeracaoCancelaComoCancelar)
{
    QTemporaryDir dir;
    const QString pasta = dir.filePath(QStringLiteral("demo"));
    ASSERT_EQ(rodaCli({QStringLiteral("demo"), QStringLiteral("--pasta"), pasta, QStringLiteral("--ano"), QStringLiteral("2026")}).status, 0);
    const QString inteira = dir.filePath(QStringLiteral("inteira"));
    const SaidaCli completa = rodaCli(gerarDezembro(pasta, inteira));
    ASSERT_EQ(completa.status, 1) << completa.err.toStdString(); // the demo's deliberate problems
    const auto completos = arquivosDe(inteira + QStringLiteral("/P2026"));
    ASSERT_GT(completos.size(), 10u);

    for (const int sinal : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(sinal);
        const QString saida = dir.filePath(QStringLiteral("saida%1").arg(sinal));
        const QDir pastaSaida(saida + QStringLiteral("/P2026"));
        QProcess p;
        p.start(QStringLiteral(RERED_CLI), gerarDezembro(pasta, saida));
        ASSERT_TRUE(p.waitForStarted());
        // Halfway: two files begun, and the run held still while the signal is sent.
        bool emCurso = false;
        for (int i = 0; i < 6000 && !emCurso && p.state() == QProcess::Running; ++i) {
            emCurso = pastaSaida.entryList(QDir::Files).size() >= 2;
            if (!emCurso)
                QThread::msleep(5);
        }
        ASSERT_TRUE(emCurso);
        ::kill(pid_t(p.processId()), SIGSTOP);
        const qsizetype gravados = pastaSaida.entryList(QDir::Files).size();
        ::kill(pid_t(p.processId()), sinal);
        ::kill(pid_t(p.processId()), SIGCONT);
        ASSERT_LT(size_t(gravados), completos.size()); // the signal came before the end indeed
        p.waitForFinished(120000);
        EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
        const QString err = QString::fromUtf8(p.readAllStandardError());
        EXPECT_EQ(p.exitCode(), 1) << err.toStdString();
        EXPECT_TRUE(err.contains(u"Operação Cancelada")) << err.toStdString();
        EXPECT_FALSE(err.contains(u"FALHA DE CONEXÃO")) << err.toStdString();
        const auto deixados = arquivosDe(pastaSaida.path());
        EXPECT_LT(deixados.size(), completos.size());
        for (const auto& [nome, bytes] : deixados) {
            if (nome.endsWith(u".json")) { // the run's own summary says how it ended
                EXPECT_TRUE(bytes.contains("\"desfecho\": \"cancelada\"")) << nome.toStdString();
                continue;
            }
            ASSERT_TRUE(completos.count(nome)) << nome.toStdString();
            EXPECT_EQ(bytes, completos.at(nome)) << nome.toStdString();
        }
    }
}

// The year's database held open by another program (here, the tests' own attachment with the
// embedded engine, which keeps the file to itself): the cause says it is in use.
TEST(RereCli, BancoEmUsoPorOutroProgramaDizQueEstaEmUso)
{
    InstalacaoTeste inst;
    inst.executa(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA');"));
    const SaidaCli s = rodaCli({QStringLiteral("info"), QStringLiteral("--pasta"), inst.pasta()});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(u"Base de Dados do sistema não encontrada !!! O Sistema será finalizado.\n"
                               u"Motivo: Banco de dados em uso por outro programa"))
        << s.err.toStdString();
    EXPECT_FALSE(s.err.contains(u"não encontrado ou sem permissão")) << s.err.toStdString();
}

// A folder or server with a line break would be cut in Torv.ini: refused before anything is made.
TEST(RereCli, DemoRecusaPastaOuServidorComQuebraDeLinha)
{
    QTemporaryDir dir;
    for (const QString& quebra : {QStringLiteral("\n"), QStringLiteral("\r")}) {
        const QString pasta = dir.path() + QStringLiteral("/demo") + quebra + QStringLiteral("ano=1999");
        SaidaCli s = rodaCli({QStringLiteral("demo"), QStringLiteral("--pasta"), pasta, QStringLiteral("--ano"), QStringLiteral("2026")});
        EXPECT_EQ(s.status, 2);
        EXPECT_TRUE(s.err.contains(u"contém caracteres que não podem ser gravados no Torv.ini")) << s.err.toStdString();

        s = rodaCli({QStringLiteral("demo"), QStringLiteral("--pasta"), dir.path() + QStringLiteral("/outra"), QStringLiteral("--ano"),
                  QStringLiteral("2026"), QStringLiteral("--servidor"), QStringLiteral("127.0.0.1/3050") + quebra + QStringLiteral("ano=1999")});
        EXPECT_EQ(s.status, 2);
        EXPECT_TRUE(s.err.contains(u"O servidor \"127.0.0.1/3050 ano=1999\" contém caracteres")) << s.err.toStdString();
    }
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

TEST(RereCli, ConferirListaAsDivergenciasDaEntregaESaiComOStatusDoResultado)
{
    QTemporaryDir dir;
    EntregaTeste e;
    e.grava(dir.filePath(QStringLiteral("P2026")));
    const QStringList argumentos = {QStringLiteral("conferir"), QStringLiteral("--saida"), dir.path(),
                                    QStringLiteral("--referencia"), QStringLiteral("03")};
    SaidaCli s = rodaCli(argumentos);
    EXPECT_EQ(s.status, 0) << s.out.toStdString() << s.err.toStdString();
    EXPECT_TRUE(s.out.endsWith(QStringLiteral("A entrega confere.\n"))) << s.out.toStdString();

    // One amount of NE.DCD edited: both files, both figures, exit 1.
    e.planta(QStringLiteral("NE202603.DCD"), 0, 22, QStringLiteral("510.00"));
    e.grava(dir.filePath(QStringLiteral("P2026")));
    s = rodaCli(argumentos);
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.out.contains(QStringLiteral("[ERRO] NE.DCD × BD.BAL - EMPENHOS DO MÊS\n")) &&
                s.out.contains(QStringLiteral("NE.DCD (CAMPO 22) 510,00; BD.BAL (CAMPO 27) 500,00; DIFERENÇA -10,00.")) &&
                s.out.endsWith(QStringLiteral("1 problema.\n")))
        << s.out.toStdString();

    // Every record against its layout too: a record one field short, named by file, line and count.
    e.planta(QStringLiteral("NE202603.DCD"), 0, 22, QStringLiteral("500.00"));
    e.arquivos[QStringLiteral("AE202603.DCD")][0].chop(QStringLiteral(",440.00").size());
    e.grava(dir.filePath(QStringLiteral("P2026")));
    s = rodaCli(argumentos);
    EXPECT_EQ(s.status, 1);
    EXPECT_TRUE(s.out.contains(QStringLiteral("[ERRO] 606 - NOTAS DE ANULAÇÕES DE EMPENHOS\n  LINHA 1, CAMPO 15 (SALDO POSTERIOR): O "
                                              "registro tem 14 campos; o leiaute do 606 (AE.DCD) tem 15.")))
        << s.out.toStdString();

    s = rodaCli({QStringLiteral("conferir"), QStringLiteral("--saida"), dir.filePath(QStringLiteral("nada")),
              QStringLiteral("--referencia"), QStringLiteral("03")});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(QStringLiteral("não existe."))) << s.err.toStdString();
    s = rodaCli({QStringLiteral("conferir"), QStringLiteral("--saida"), dir.path(), QStringLiteral("--referencia"),
              QStringLiteral("13")});
    EXPECT_EQ(s.status, 2);

    s = rodaCli({QStringLiteral("conferir"), QStringLiteral("--help")});
    EXPECT_EQ(s.status, 0);
    EXPECT_TRUE(s.out.startsWith(QStringLiteral("Uso: rered-cli conferir [opções]")) &&
                s.out.contains(QStringLiteral("--referencia MM")) && s.out.contains(QStringLiteral("Exemplos:")) &&
                !s.out.contains(QStringLiteral("--pasta")))
        << s.out.toStdString();
}
