#include "geradores.h"

const Geradores& todosOsGeradores()
{
    static const Geradores todos = [] {
        Geradores g;
        geradores::bas(g); geradores::orc(g);
        geradores::bal(g);
        geradores::crd(g);
        return g;
    }();
    return todos;
}
