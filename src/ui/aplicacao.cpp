#include "aplicacao.h"

#include "widgets/erros.h"

#include <QLibraryInfo>
#include <QTranslator>

QTranslator* instalaTraducaoQt()
{
    auto* traducao = new QTranslator(QCoreApplication::instance());
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao)) {
        delete traducao;
        return nullptr;
    }
    return traducao;
}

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
