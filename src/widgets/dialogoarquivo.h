#pragma once
// The program's dialog for choosing a file: Qt's own dialog, Portuguese to the dates of its list
// (the session's language may be another one; the translation of its words is loaded at start-up).

#include <QString>

class QWidget;

// An existing file chosen by the user, starting in `inicio` (a folder, or a file whose folder is
// opened); empty when the user gives up.
QString escolheArquivo(QWidget* pai, const QString& titulo, const QString& inicio, const QString& filtro);
