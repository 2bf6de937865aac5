/*
 * A line edit with a "..." tool button that fills the edit through the replaceable escolhe
 * function; the widget hands its focus to the edit. Only an Arquivo box gets an escolhe here, so a
 * Pasta box's button does nothing until its owner sets one.
 */
#include "caixacaminho.h"

#include "dialogoarquivo.h"

#include <QFileInfo>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QToolButton>

CaixaCaminho::CaixaCaminho(Tipo tipo, const QString& rotulo, const QString& filtro, QWidget* pai)
    : QWidget(pai), texto_(new QLineEdit(this)), botao_(new QToolButton(this))
{
    texto_->setAccessibleName(rotulo);
    botao_->setText(QStringLiteral("..."));
    botao_->setAccessibleName(QStringLiteral("Procurar: ") + rotulo);
    botao_->setToolTip(botao_->accessibleName());
    auto* linha = new QHBoxLayout(this);
    linha->setContentsMargins(0, 0, 0, 0);
    linha->addWidget(texto_, 1);
    linha->addWidget(botao_);
    setFocusProxy(texto_);
    if (tipo == Tipo::Arquivo) {
        escolhe = [this, rotulo, filtro](const QString& atual) {
            const QFileInfo f(atual);
            // Starts in the typed folder itself, or in the parent folder of any other path:
            // "/dados/a.txt" starts in "/dados".
            const QString inicio = atual.isEmpty() ? QString() : f.isDir() ? atual : f.path();
            return escolheArquivo(this, rotulo, inicio, filtro);
        };
    }
    connect(botao_, &QToolButton::clicked, this, &CaixaCaminho::procura);
}

QString CaixaCaminho::caminho() const
{
    return texto_->text();
}

void CaixaCaminho::defineCaminho(const QString& caminho)
{
    texto_->setText(caminho);
}

void CaixaCaminho::procura()
{
    if (!escolhe)
        return;
    const QString escolhido = escolhe(caminho());
    if (escolhido.isEmpty())
        return;
    defineCaminho(escolhido);
    emit this->escolhido(escolhido);
    texto_->setFocus();
}
