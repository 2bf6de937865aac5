// The partnership files (.OSC 531 to 537). The host database has no record of partnerships with
// civil-society organisations yet, so every file ends without information, whatever the exercise.

#include "geradores.h"
#include "parametrizacao.h"

void geradores::osc(Geradores& g)
{
    for (int codigo = 531; codigo <= 537; ++codigo)
        g.adiciona(semFonte(QString::number(codigo)));
}
