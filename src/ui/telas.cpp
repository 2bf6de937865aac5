#include "telas.h"

namespace {
CatalogoTelas& instalado()
{
    static CatalogoTelas catalogo;
    return catalogo;
}
} // namespace

CatalogoTelas CatalogoTelas::padrao()
{
    return instalado();
}

void CatalogoTelas::instalaPadrao(CatalogoTelas catalogo)
{
    instalado() = std::move(catalogo);
}
