#include "telas.h"

#include "listamanual.h"
#include "mensageiro.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Stands in for the generation screen until it joins the catalogue.
QWidget* geracaoProvisoria(const ContextoTela&)
{
    auto* tela = new QWidget;
    tela->setWindowTitle(QStringLiteral("Gera Arquivo TXT"));
    auto* aviso = new QLabel(EmDesenvolvimento, tela);
    aviso->setAlignment(Qt::AlignCenter);
    (new QVBoxLayout(tela))->addWidget(aviso);
    return tela;
}

} // namespace

CatalogoTelas CatalogoTelas::padrao()
{
    CatalogoTelas c;
    c.registra(QStringLiteral("TfrmGeraArquivoTXT"), geracaoProvisoria);
    c.registra(QStringLiteral("TFrmListaManual"),
               [](const ContextoTela& ctx) { return new TFrmListaManual(ctx.navegador); });
    return c;
}
