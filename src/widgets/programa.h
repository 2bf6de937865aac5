#pragma once
// The program's version, starting other programs and opening the host's help file.

#include <QString>
#include <QStringList>

// major.minor.release.build of this build (the build number is always 0).
QString VersaoPrograma();

// Starts a program as a new process, detached (no handle is kept). The command line is split
// into program and arguments by QProcess::splitCommand (double quotes group words); it never
// passes through a shell. False when the line is empty or the program did not start.
bool ExecutaPrograma(const QString& linhaComando);

// Opens `topico` ("::/" + page) of the host help file "TORV9.chm" of the program folder (the
// process's own when `pastaPrograma` is empty).
// The viewer is the command in RERED_VISOR_AJUDA, given the file path + topic as its one argument
// (on Windows hh.exe when unset); without one, the file goes to the desktop's handler for it,
// which opens the file without the topic. A missing file shows the system's warning; a viewer
// that does not start is reported the same way. False when nothing was opened.
bool AbreAjuda(const QString& topico, const QString& pastaPrograma = {});

namespace ajuda {
inline const QString Arquivo = QStringLiteral("TORV9.chm");
inline const QString Titulo = QStringLiteral("Arquivo de Ajuda");
inline const QString NaoEncontrado = QStringLiteral(
    "O Arquivo de Ajuda do TORV 8.0 (TORV9.chm), \r\n"
    "Não foi Encontrado, Faça uma Atualização do Item \"Arquivo de Ajuda do TORV 8.0\".");
} // namespace ajuda
