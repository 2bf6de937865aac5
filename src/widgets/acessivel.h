#pragma once
// Names for the screen readers (and the tests that drive a window as one): every input takes the
// text of its label. A window's labels become the buddies of the controls that follow them in a
// layout (beside or below them, or the first control of the row a form label heads), unless the
// control has a name of its own.

class QWidget;

void nomeiaPelosRotulos(QWidget* janela);
