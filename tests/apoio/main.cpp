// Test entry: a Qt application object (offscreen) so that widgets and printing work without a display.

#include "app/motorembutido.h"
#include "ui/telasprograma.h"
#include "widgets/teclado.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    motor::prepara(); // the engine with the program's own limits, as in a run
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CatalogoTelas::instalaPadrao(telasDoPrograma()); // as the program does at start-up
    TeclaEnter::instala();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
