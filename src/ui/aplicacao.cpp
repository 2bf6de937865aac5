#include "aplicacao.h"

#include "app/firebird.h"
#include "mensageiro.h"

void mostraErro(const std::exception& e)
{
    const auto* banco = dynamic_cast<const fb::Erro*>(&e);
    mensagem::erro(banco ? banco->mensagem() : QString::fromUtf8(e.what()));
}

Aplicacao::Aplicacao(int& argc, char** argv) : QApplication(argc, argv) {}

bool Aplicacao::notify(QObject* destino, QEvent* evento)
{
    bool tratado = false;
    executaProtegido([&] { tratado = QApplication::notify(destino, evento); });
    return tratado;
}
