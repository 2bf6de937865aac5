/*
 * Starts a private Firebird server for tests. The constructor looks for the binary; prepara() then
 * builds the root folder and its users database with fresh passwords, and inicia() starts the
 * child process and polls its port until it answers. The root folder holds the character-set
 * files, message file, lock folder, firebird.conf bound to the chosen loopback port with Srp
 * authentication, and databases.conf. para(), mata(), congela() and descongela() act on that child
 * through signals. Port, passwords and root are kept, so a later inicia() serves the same address.
 */
#include "servidorteste.h"

#include "app/motorembutido.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThread>

#include <arpa/inet.h>
#include <csignal>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {
sockaddr_in loopback(quint16 porta)
{
    // Port and address are in network byte order, as bind and connect expect.
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(porta);
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return a;
}

// A loopback port nobody listens on now.
quint16 portaLivre()
{
    // Binding to port 0 lets the kernel pick an unused port, read back through getsockname; the
    // socket is closed so the server can bind it, and 0 is returned when bind or getsockname
    // fails.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a = loopback(0);
    socklen_t tamanho = sizeof a;
    quint16 porta = 0;
    if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0
        && ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &tamanho) == 0)
        porta = ntohs(a.sin_port);
    ::close(s);
    return porta;
}

bool aceitaConexao(quint16 porta)
{
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in a = loopback(porta);
    // Only a completed connect counts as listening; the socket is closed at once either way.
    const bool ok = ::connect(s, reinterpret_cast<const sockaddr*>(&a), sizeof a) == 0;
    ::close(s);
    return ok;
}

QString senhaAleatoria()
{
    // Srp passwords are case-sensitive; letters and digits keep the isql script plain.
    const QString letras = QStringLiteral("abcdefghijkmnpqrstuvwxyzABCDEFGHJKLMNPQRSTUVWXYZ23456789");
    QString s;
    // Sixteen characters, each drawn by the global generator from the allowed set.
    for (int i = 0; i < 16; ++i)
        s += letras.at(int(QRandomGenerator::global()->bounded(letras.size())));
    return s;
}

bool copiaPasta(const QString& de, const QString& para)
{
    // A real copy: the character-set library is found next to the configuration that names it,
    // and a symbolic link leads the server back to the system's folder.
    if (!QDir().mkpath(para))
        return false;
    // Only regular files at the top level are copied; canonicalFilePath follows a symbolic link to
    // its target, and the first failed copy ends with false.
    for (const QFileInfo& f : QDir(de).entryInfoList(QDir::Files)) {
        if (!QFile::copy(f.canonicalFilePath(), para + u'/' + f.fileName()))
            return false;
    }
    return true;
}

bool grava(const QString& caminho, const QString& texto)
{
    QFile f(caminho);
    // True only when the file opened and every UTF-8 byte was written.
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(texto.toUtf8()) == texto.toUtf8().size();
}
} // namespace

QString ServidorTeste::binario()
{
    // The first executable of the two fixed paths wins.
    for (const QString& c : {QStringLiteral("/usr/sbin/firebird"), QStringLiteral("/opt/firebird/bin/firebird")}) {
        if (QFileInfo(c).isExecutable())
            return c;
    }
    return {};
}

ServidorTeste::ServidorTeste()
{
    // Without a binary nothing is prepared or started: ativo() is false and erro_ stays empty,
    // which EXIGE_SERVIDOR treats as a skip.
    if (binario().isEmpty())
        return;
    if (prepara())
        inicia();
}

ServidorTeste::~ServidorTeste()
{
    // Stopping in the destructor body ends the process before the temporary root folder is
    // removed.
    para();
}

QString ServidorTeste::endereco() const
{
    return QStringLiteral("127.0.0.1/") + QString::number(porta_);
}

QProcessEnvironment ServidorTeste::ambienteDono() const
{
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("ISC_USER"), QStringLiteral("SYSDBA"));
    e.insert(QStringLiteral("ISC_PASSWORD"), senhaDono_);
    e.insert(QStringLiteral("RERED_SENHA"), senhaModulo_);
    return e;
}

bool ServidorTeste::prepara()
{
    const QString origem = motor::raizDoSistema();
    const QString isql = QStandardPaths::findExecutable(QStringLiteral("isql-fb"));
    // The system root provides the intl folder and firebird.msg, and isql-fb creates the users
    // database; without either nothing else is tried.
    if (origem.isEmpty() || isql.isEmpty()) {
        erro_ = QStringLiteral("Instalação do Firebird 3 incompleta: pasta intl ou isql-fb não encontrados");
        return false;
    }
    const QString raiz = raiz_.path();
    const QString seguranca = raiz + QStringLiteral("/security3.fdb");
    porta_ = portaLivre();
    senhaDono_ = senhaAleatoria();
    senhaModulo_ = senhaAleatoria();
    // The steps are joined with &&, so the first failure (including a port of 0) skips the rest
    // and leads to the single message below.
    const bool ok = porta_ != 0 && copiaPasta(origem + QStringLiteral("/intl"), raiz + QStringLiteral("/intl"))
                    && QFile::copy(origem + QStringLiteral("/firebird.msg"), raiz + QStringLiteral("/firebird.msg"))
                    && QDir().mkpath(raiz + QStringLiteral("/lock"))
                    && grava(raiz + QStringLiteral("/firebird.conf"),
                             QStringLiteral("RemoteServicePort = %1\nRemoteBindAddress = 127.0.0.1\n"
                                            "ServerMode = Super\nAuthServer = Srp\nAuthClient = Srp\n"
                                            "UserManager = Srp\nWireCrypt = Enabled\nDatabaseAccess = Full\n"
                                            "SecurityDatabase = %2\n")
                                 .arg(porta_)
                                 .arg(seguranca))
                    && grava(raiz + QStringLiteral("/databases.conf"), QStringLiteral("security.db = %1\n").arg(seguranca))
                    && grava(raiz + QStringLiteral("/usuarios.sql"),
                             QStringLiteral("CREATE DATABASE '%1';\n"
                                            "CREATE USER SYSDBA PASSWORD '%2' USING PLUGIN Srp;\n"
                                            "CREATE USER QRCTORV8 PASSWORD '%3' USING PLUGIN Srp;\nCOMMIT;\n")
                                 .arg(seguranca, senhaDono_, senhaModulo_));
    if (!ok) {
        erro_ = QStringLiteral("Não foi possível preparar a pasta do servidor ") + raiz;
        return false;
    }
    // The users database is made by the embedded engine under the server's own root.
    QProcess p;
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    // FIREBIRD points the embedded engine at the private root, so it reads this firebird.conf and
    // creates security3.fdb there; FIREBIRD_LOCK keeps its lock files apart from the system's.
    e.insert(QStringLiteral("FIREBIRD"), raiz);
    e.insert(QStringLiteral("FIREBIRD_LOCK"), raiz + QStringLiteral("/lock"));
    p.setProcessEnvironment(e);
    p.start(isql, {QStringLiteral("-user"), QStringLiteral("SYSDBA"), QStringLiteral("-q"), QStringLiteral("-b"),
                   QStringLiteral("-i"), raiz + QStringLiteral("/usuarios.sql")});
    // Success needs the process to end within a minute with status 0, and the users database file
    // to exist.
    if (!p.waitForFinished(60000) || p.exitCode() != 0 || !QFileInfo::exists(seguranca)) {
        erro_ = QStringLiteral("Não foi possível criar o banco de usuários do servidor: ")
                + QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError());
        return false;
    }
    return true;
}

bool ServidorTeste::inicia()
{
    // A port of 0 means prepara() failed, so there is nothing to start.
    if (porta_ == 0)
        return false;
    // Cleared so that ativo() reflects this start and not an earlier failure.
    erro_.clear();
    QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
    e.insert(QStringLiteral("FIREBIRD"), raiz_.path());
    e.insert(QStringLiteral("FIREBIRD_LOCK"), raiz_.path() + QStringLiteral("/lock"));
    servidor_.setProcessEnvironment(e);
    // Merged channels let the message below carry everything the server printed.
    servidor_.setProcessChannelMode(QProcess::MergedChannels);
    servidor_.start(binario(), {});
    if (!servidor_.waitForStarted(10000)) {
        erro_ = QStringLiteral("O servidor Firebird não iniciou: ") + servidor_.errorString();
        return false;
    }
    // Ready once it accepts connections on its port; a server that ends first has failed.
    for (int i = 0; i < 300; ++i) {
        if (aceitaConexao(porta_))
            return true;
        if (servidor_.waitForFinished(50))
            break;
    }
    erro_ = QStringLiteral("O servidor Firebird não atendeu na porta %1: %2")
                .arg(porta_)
                .arg(QString::fromUtf8(servidor_.readAll()));
    // A server that runs but never answers is killed, so no child outlives a failed start.
    mata();
    return false;
}

void ServidorTeste::para()
{
    if (servidor_.state() == QProcess::NotRunning)
        return;
    ::kill(pid_t(servidor_.processId()), SIGCONT); // a frozen server cannot stop
    // SIGTERM comes after SIGCONT; a server still running after 15 seconds is killed.
    servidor_.terminate();
    if (!servidor_.waitForFinished(15000))
        mata();
}

void ServidorTeste::congela()
{
    if (servidor_.state() == QProcess::Running)
        ::kill(pid_t(servidor_.processId()), SIGSTOP);
}

void ServidorTeste::descongela()
{
    if (servidor_.state() == QProcess::Running)
        ::kill(pid_t(servidor_.processId()), SIGCONT);
}

void ServidorTeste::mata()
{
    if (servidor_.state() == QProcess::NotRunning)
        return;
    // SIGKILL ends even a frozen process; the wait reaps it so state() reads NotRunning
    // afterwards.
    servidor_.kill();
    servidor_.waitForFinished(15000);
}
