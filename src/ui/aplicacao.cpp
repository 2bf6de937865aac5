#include "aplicacao.h"

#include "app/traducaoqt.h"
#include "widgets/erros.h"

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv)
{
    instalaTraducaoQt();
}

bool Aplicacao::notify(QObject* destino, QEvent* evento)
{
    bool tratado = false;
    executaProtegido([&] { tratado = QApplication::notify(destino, evento); });
    return tratado;
}
