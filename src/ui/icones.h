#pragma once
// The icons of the screens: each entry of the side bar and each window it opens shows the drawing
// of what it keeps (packaging/icones/telas, kept with the program); a screen without one of its
// own shows the program's icon.

#include <QIcon>
#include <QString>

// The icon of a screen by its class name (the navigation table's `tela`).
QIcon iconeDaTela(const QString& tela);
