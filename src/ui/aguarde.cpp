/*
 * Builds the please-wait panel: a bold, enlarged, centred label over a progress bar without text,
 * in a frameless widget flagged as a dialog. The text is kept as given, while the label shows it
 * through quebrasParaExibicao. The gauge hides itself when the maximum is 1, and the panel
 * recentres on its screen each time it is shown.
 */
#include "aguarde.h"

#include "widgets/mensageiro.h"

#include <QGuiApplication>
#include <QLabel>
#include <QProgressBar>
#include <QScreen>
#include <QVBoxLayout>

Tfrmaguarde::Tfrmaguarde(QWidget* pai)
    : QWidget(pai, Qt::Dialog | Qt::FramelessWindowHint), rotulo_(new QLabel(this)),
      medidor_(new QProgressBar(this))
{
    const QString aguarde = QStringLiteral("Aguarde...");
    setWindowTitle(aguarde);
    // 220 of 255 gives an opacity of about 0.86.
    setWindowOpacity(Opacidade / 255.0);
    QFont fonte = rotulo_->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * 1.5);
    rotulo_->setFont(fonte);
    rotulo_->setAlignment(Qt::AlignCenter);
    setTexto(aguarde);
    medidor_->setTextVisible(false);
    medidor_->setValue(0);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 24, 24, 24);
    layout->addWidget(rotulo_);
    layout->addWidget(medidor_);
    // A maximum of 100 leaves the gauge visible from the start.
    setMaximo(100);
    resize(380, 140);
}

void Tfrmaguarde::setTexto(const QString& texto)
{
    texto_ = texto;
    rotulo_->setText(quebrasParaExibicao(texto));
}

void Tfrmaguarde::setMaximo(int maximo)
{
    medidor_->setMaximum(maximo);
    // Only a maximum of exactly 1 hides the gauge; any other, 0 included, shows it.
    medidor_->setVisible(maximo != 1);
}

int Tfrmaguarde::maximo() const
{
    return medidor_->maximum();
}

void Tfrmaguarde::setPosicao(int posicao)
{
    medidor_->setValue(posicao);
}

int Tfrmaguarde::posicao() const
{
    return medidor_->value();
}

bool Tfrmaguarde::medidorVisivel() const
{
    return !medidor_->isHidden();
}

void Tfrmaguarde::showEvent(QShowEvent* evento)
{
    // Centring uses the widget's own rect, so it depends on the size set by resize; with no
    // screen, the position is left as it is.
    if (const QScreen* tela = screen())
        move(tela->availableGeometry().center() - rect().center());
    QWidget::showEvent(evento);
}
