#pragma once
// Support for window tests: a Mensageiro that records instead of showing boxes, a dialog that
// acts once it is shown, and a watchdog that closes forgotten modal windows.

#include "widgets/mensageiro.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QMouseEvent>
#include <QThread>
#include <QTimer>
#include <deque>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

class MensageiroGravador : public Mensageiro {
public:
    struct Mensagem {
        Icone icone;
        QString titulo;
        QString texto;
    };
    struct Pedido {
        QString titulo, rotulo, proposto;
    };

    MensageiroGravador() : anterior_(Mensageiro::instala(this)) {}
    ~MensageiroGravador() override { Mensageiro::instala(anterior_); }

    void mostra(Icone icone, const QString& titulo, const QString& texto) override
    {
        mensagens.push_back({icone, titulo, texto});
    }
    std::optional<QString> pedeTexto(const QString& titulo, const QString& rotulo, const QString& proposto) override
    {
        pedidos.push_back({titulo, rotulo, proposto});
        if (respostas.empty())
            return std::nullopt;
        std::optional<QString> r = respostas.front();
        respostas.pop_front();
        return r;
    }
    bool confirma(const QString& titulo, const QString& texto) override
    {
        perguntas.push_back({Icone::Informacao, titulo, texto});
        return respostaConfirma;
    }

    QStringList textos() const
    {
        QStringList t;
        for (const Mensagem& m : mensagens)
            t << m.texto;
        return t;
    }

    std::vector<Mensagem> mensagens;
    std::vector<Pedido> pedidos;
    std::deque<std::optional<QString>> respostas;
    std::vector<Mensagem> perguntas; // yes/no questions, answered with respostaConfirma
    bool respostaConfirma = false;

private:
    Mensageiro* anterior_;
};

// A dialog that runs `aoMostrar` from the event loop once it is on screen.
class DialogoTeste : public QDialog {
public:
    using QDialog::QDialog;
    std::function<void(DialogoTeste&)> aoMostrar;
    int vezesMostrado = 0;

protected:
    void showEvent(QShowEvent* e) override
    {
        QDialog::showEvent(e);
        ++vezesMostrado;
        QTimer::singleShot(0, this, [this] {
            if (aoMostrar)
                aoMostrar(*this);
        });
    }
};

// Fails the test and closes every open dialog when a modal window is still open after `ms`.
class LimiteModal {
public:
    explicit LimiteModal(int ms = 30000)
    {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            ADD_FAILURE() << "uma janela modal não fechou";
            const auto janelas = QApplication::topLevelWidgets();
            for (QWidget* w : janelas)
                if (auto* d = qobject_cast<QDialog*>(w); d && d->isVisible())
                    d->done(0);
        });
        timer_.start(ms);
    }

private:
    QTimer timer_;
};

inline void duploClique(QWidget* w, const QPoint& p)
{
    QMouseEvent e(QEvent::MouseButtonDblClick, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// A shell script that writes its arguments, one a line, to `saida` (atomically, once done).
inline QString scriptQueAnotaArgumentos(const QString& pasta, const QString& nome, const QString& saida)
{
    const QString caminho = pasta + u'/' + nome;
    QFile f(caminho);
    f.open(QIODevice::WriteOnly);
    f.write(QStringLiteral("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '%1.tmp' && mv '%1.tmp' '%1'\n")
                .arg(saida)
                .toUtf8());
    f.close();
    f.setPermissions(f.permissions() | QFile::ExeOwner | QFile::ExeUser);
    return caminho;
}

// Waits for a file a detached process writes; its lines, or nothing after 20 s.
inline QStringList esperaLinhas(const QString& caminho)
{
    for (int i = 0; i < 400 && !QFile::exists(caminho); ++i)
        QThread::msleep(50);
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
}
