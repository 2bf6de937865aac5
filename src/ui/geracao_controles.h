#pragma once
// The controls the generation screen's parts build alike.

#include <QComboBox>
#include <QLabel>

namespace geracao {

inline QLabel* negrito(const QString& texto, double escala = 1.0)
{
    auto* rotulo = new QLabel(texto);
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    fonte.setPointSizeF(fonte.pointSizeF() * escala);
    rotulo->setFont(fonte);
    return rotulo;
}

inline QComboBox* lista(const QString& nome, const QStringList& itens)
{
    auto* combo = new QComboBox;
    combo->setObjectName(nome);
    combo->addItems(itens);
    // long items are read in the open list: the closed box does not widen the screen
    combo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    combo->setMinimumContentsLength(16);
    return combo;
}

} // namespace geracao
