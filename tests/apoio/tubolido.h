#pragma once
// A named pipe that a thread of its own reads from the start, so that a writer (the program under
// test, or another process) never waits for a reader: lido() answers all it got once the writer
// has closed it.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <sys/stat.h>
#include <thread>

class TuboLido {
public:
    explicit TuboLido(const QString& caminho) : ok_(::mkfifo(caminho.toLocal8Bit().constData(), 0600) == 0)
    {
        if (ok_)
            leitor_ = std::thread([this, caminho] {
                QFile f(caminho);
                if (f.open(QIODevice::ReadOnly))
                    lido_ = f.readAll();
            });
    }
    ~TuboLido() { lido(); }
    TuboLido(const TuboLido&) = delete;
    TuboLido& operator=(const TuboLido&) = delete;

    bool ok() const { return ok_; }
    const QByteArray& lido()
    {
        if (leitor_.joinable())
            leitor_.join();
        return lido_;
    }

private:
    bool ok_;
    QByteArray lido_;
    std::thread leitor_;
};
