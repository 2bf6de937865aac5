/*
 * Installs Qt's translation and the Enter-key rule at start-up, and runs every event delivery
 * inside executaProtegido.
 */
#include "aplicacao.h"

#include "app/traducaoqt.h"
#include "widgets/erros.h"
#include "widgets/teclado.h"

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    instalaTraducaoQt();
    TeclaEnter::instala();
}

bool Aplicacao::notify(QObject* destino, QEvent* evento)
{
    bool tratado = false;
    executaProtegido([&] { tratado = QApplication::notify(destino, evento); });
    return tratado;
}
