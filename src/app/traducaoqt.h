#pragma once
// Qt's own texts in Brazilian Portuguese: the standard buttons, the print, file and preview
// dialogs, the context menus, the command line's messages about a malformed option.

class QTranslator;

// Loads Qt's translation from Qt's translations folder and installs it in the application, with
// the few texts it lacks (the file dialogs' "Pasta"). The translator, parented to the application
// (deleting it removes both); nullptr when the file is not there.
QTranslator* instalaTraducaoQt();
