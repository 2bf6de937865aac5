#pragma once
// A Firebird 3 server of the tests' own: the server binary of the system's package, run as a child
// process on a free loopback port with a root folder of its own (firebird.conf, its own users
// database, a copy of the character-set library), never the system's configuration or service.
// The owner (SYSDBA) and the host module user (QRCTORV8) get fresh random passwords.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class ServidorTeste {
public:
    // The server binary; empty when the server package is not installed.
    static QString binario();

    // Prepares the root folder and starts the server; see erro() when ativo() is false.
    ServidorTeste();
    ~ServidorTeste();
    ServidorTeste(const ServidorTeste&) = delete;
    ServidorTeste& operator=(const ServidorTeste&) = delete;

    bool ativo() const { return servidor_.state() == QProcess::Running && erro_.isEmpty(); }
    const QString& erro() const { return erro_; }

    // Starts the server again on the same port and root after para() or mata().
    bool inicia();
    // Stops the server as its service would (SIGTERM) and waits for it.
    void para();
    // Freezes the server (SIGSTOP): its clients wait on their next call, the network silent.
    void congela();
    // Lets a frozen server go on (SIGCONT).
    void descongela();
    // Kills the server at once (SIGKILL), as a crash or a power cut would.
    void mata();

    // "127.0.0.1/PORT": the Servidor key of a server installation.
    QString endereco() const;
    const QString& senhaDono() const { return senhaDono_; }
    const QString& senhaModulo() const { return senhaModulo_; }
    // The environment for `rered-cli demo --servidor`: the owner's credentials in ISC_USER and
    // ISC_PASSWORD, the module's password in RERED_SENHA.
    QProcessEnvironment ambienteDono() const;

private:
    bool prepara();
    QTemporaryDir raiz_;
    quint16 porta_ = 0;
    QString senhaDono_;
    QString senhaModulo_;
    QString erro_;
    QProcess servidor_;
};

// When the server package is absent, a test says so and skips; otherwise a server that does not
// start fails the test.
#define EXIGE_SERVIDOR(servidor)                                                                         \
    do {                                                                                                 \
        if (ServidorTeste::binario().isEmpty())                                                          \
            GTEST_SKIP() << "Servidor Firebird 3 ausente (/usr/sbin/firebird): instale-o com "           \
                            "scripts/dependencias.sh (pacote firebird3.0-server).";                     \
        ASSERT_TRUE((servidor).ativo()) << (servidor).erro().toStdString();                             \
    } while (0)
