#pragma once
// The heading line that opens the program's dialogs: bold, four points above the window's font.

#include <QFont>
#include <QLabel>

inline QLabel* novoCabecalho(const QString& texto, QWidget* pai)
{
    auto* cabecalho = new QLabel(texto, pai);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    fonte.setPointSize(fonte.pointSize() + 4);
    cabecalho->setFont(fonte);
    return cabecalho;
}
