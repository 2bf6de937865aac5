/*
 * Builds the registry of every file generator once, by running each family's registration function
 * on one shared Geradores, and returns that same instance on every call.
 */
#include "geradores.h"

const Geradores& todosOsGeradores()
{
    // A function-local static is initialised once, on the first call, even under concurrent
    // callers.
    static const Geradores todos = [] {
        Geradores g;
        geradores::bas(g); geradores::orc(g);
        geradores::bal(g);
        geradores::dcd(g); geradores::dcdPagamentos(g);
        geradores::dcdDeducoes(g);
        geradores::dcr(g);
        geradores::pat(g); geradores::ctr(g);
        geradores::crd(g);
        geradores::out(g);
        geradores::ose(g);
        geradores::lco(g); geradores::osc(g);
        geradores::rpp(g);
        geradores::cpf(g);
        return g;
    }();
    return todos;
}
