/*
 * Keeps one process-wide catalogue in a function-local static, and padrao() hands out a copy of
 * it. registra() wraps each factory so that every window it creates gets its inputs named by their
 * labels.
 */
#include "telas.h"

#include "widgets/acessivel.h"

#include <QWidget>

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

void CatalogoTelas::registra(const QString& classe, FabricaTela fabrica)
{
    fabricas_.insert(classe, [fabrica = std::move(fabrica)](const ContextoTela& contexto) {
        QWidget* janela = fabrica(contexto);
        if (janela)
            nomeiaPelosRotulos(janela);
        return janela;
    });
}
