#include "geradores.h"

const Geradores& todosOsGeradores()
{
    static const Geradores todos = [] {
        Geradores g;
        return g;
    }();
    return todos;
}
