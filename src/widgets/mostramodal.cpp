#include "mostramodal.h"

#include "acessivel.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <array>

namespace {
std::array<bool, FundoModal::Niveis> emUso{};

QRect areaDeTrabalho()
{
    const QScreen* tela = QGuiApplication::primaryScreen();
    if (!tela)
        return {};
    const QRect area = tela->availableGeometry();
    return area.isEmpty() ? tela->geometry() : area;
}
} // namespace

QColor FundoModal::cor()
{
    return QColor(83, 83, 83);
}

FundoModal::FundoModal(int nivel) : QDialog(nullptr, Qt::FramelessWindowHint), nivel_(nivel)
{
    setObjectName(QStringLiteral("FundoModal%1").arg(nivel));
    QPalette p = palette();
    p.setColor(QPalette::Window, cor());
    setPalette(p);
    setAutoFillBackground(true);
    const QRect area = areaDeTrabalho();
    setGeometry(area);
    // Without a compositing window manager an X server draws a translucent window solid grey and
    // the main window vanishes behind it: there the backdrop shows the screen as it was, dimmed.
    if (QGuiApplication::platformName() == QLatin1String("xcb"))
        if (QScreen* tela = QGuiApplication::primaryScreen())
            imagem_ = escurece(tela->grabWindow(0, area.x(), area.y(), area.width(), area.height()));
    if (imagem_.isNull())
        setWindowOpacity(Opacidade / 255.0);
}

QPixmap FundoModal::escurece(const QPixmap& tela)
{
    if (tela.isNull())
        return {};
    QPixmap imagem = tela;
    QPainter pintor(&imagem);
    QColor veu = cor();
    veu.setAlpha(Opacidade);
    pintor.fillRect(imagem.rect(), veu);
    return imagem;
}

void FundoModal::paintEvent(QPaintEvent* evento)
{
    if (imagem_.isNull()) {
        QDialog::paintEvent(evento);
        return;
    }
    QPainter(this).drawPixmap(rect(), imagem_);
}

int MostraModal(QDialog* janela)
{
    int nivel = 0;
    while (nivel < FundoModal::Niveis && emUso[size_t(nivel)])
        ++nivel;
    if (nivel == FundoModal::Niveis)
        return 0;
    emUso[size_t(nivel)] = true;
    nomeiaPelosRotulos(janela);

    FundoModal fundo(nivel);
    QPointer<QDialog> alvo(janela);
    // the deeper levels are quicker so that a stack of dialogs does not lag
    const int espera = nivel < 3 ? 100 : 50;
    QTimer::singleShot(espera, &fundo, [&fundo, alvo] {
        const int resultado = alvo ? alvo->exec() : 0;
        if (alvo)
            fundo.setProperty("tag", alvo->property("tag"));
        fundo.done(resultado);
    });
    const int resultado = fundo.exec();
    emUso[size_t(nivel)] = false;
    return resultado;
}
