#pragma once
// Every SIM file generator the program has, registered by code.

#include "engine/gerador.h"

const Geradores& todosOsGeradores();

// One registration function per file family.
namespace geradores {
void bas(Geradores& g); void orc(Geradores& g);
void bal(Geradores& g);
void dcd(Geradores& g); void dcdPagamentos(Geradores& g);
void dcdDeducoes(Geradores& g);
void dcr(Geradores& g);
void pat(Geradores& g); void ctr(Geradores& g);
void crd(Geradores& g);
void out(Geradores& g);
void ose(Geradores& g);
void lco(Geradores& g); void osc(Geradores& g);
void rpp(Geradores& g);
void cpf(Geradores& g);
} // namespace geradores
