#pragma once
// rered-cli run as a user runs it: its exit status and both outputs. The embedded database is
// opened by one process at a time, so a test holds no connection of its own while it runs.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct SaidaCli {
    int status;
    QString out, err;
};

inline void iniciaCli(QProcess& p, const QStringList& argumentos,
                      const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    p.setProcessEnvironment(ambiente);
    p.start(QStringLiteral(RERED_CLI), argumentos);
    p.waitForStarted();
}

// Waits for a run started with iniciaCli and gathers what it said.
inline SaidaCli terminaCli(QProcess& p)
{
    p.waitForFinished(300000);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
}

inline SaidaCli rodaCli(const QStringList& argumentos,
                        const QProcessEnvironment& ambiente = QProcessEnvironment::systemEnvironment())
{
    QProcess p;
    iniciaCli(p, argumentos, ambiente);
    return terminaCli(p);
}
