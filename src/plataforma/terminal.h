#pragma once
// The command line at a terminal: the progress bar and the questions appear only there.

namespace plataforma {

// Prepares the process of a program without windows, run from a terminal or a script, before its
// application object: what Qt needs of the session without a display, and a console that shows
// the program's UTF-8 text and the escape sequences that redraw the progress bar.
void preparaTerminal();

// Whether the standard input (a question can be answered) and the standard error (the progress
// bar can be redrawn) are a terminal.
bool entradaEhTerminal();
bool erroEhTerminal();

} // namespace plataforma
