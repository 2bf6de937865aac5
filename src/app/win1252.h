#pragma once
// Windows-1252, the code page of the host database and of every SIM file.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace win1252 {
QString decodifica(QByteArrayView bytes);
// The same into `destino`, reusing its room (a reader of many lines).
void decodifica(QByteArrayView bytes, QString& destino);
// Characters without a Windows-1252 byte become '?'.
QByteArray codifica(QStringView texto);
// The same, added at the end of `destino`.
void acrescenta(QByteArray& destino, QStringView texto);
// The same into `destino`, which has room for texto.size() bytes.
void codificaEm(QStringView texto, char* destino);
// Every character has a Windows-1252 byte.
bool representavel(QStringView texto);
} // namespace win1252
