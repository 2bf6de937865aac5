#include "parametrizacao.h"

#include "engine/formatadores.h"

QString TextoCodigo(int largura, const QString& codigo)
{
    return TCE_Texto(TCE_Codigo(largura, codigo), largura);
}

QString TextoCodigo(int largura, const fb::Valor& valor)
{
    return TextoCodigo(largura, valor.texto());
}

namespace parametrizacao {
const CodigoTribunal Orgao{QStringLiteral("CÓDIGO DO ORGÃO"),
                           QStringLiteral("INFORME NO MENU RELACIONAMENTOS > ORGÃOS "),
                           QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO")};
const CodigoTribunal UnidadeOrcamentaria{QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA"),
                                         QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA "),
                                         QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO")};
const CodigoTribunal UnidadeGestora{QStringLiteral("CÓDIGO DA UNIDADE GESTORA"),
                                    QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE GESTORA "),
                                    QStringLiteral("O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO")};
const CodigoTribunal FonteRecurso{QStringLiteral("ESPECIFICAÇÃO DA FONTE"),
                                  QStringLiteral("INFORME NO MENU RELACIONAMENTOS > FONTE DE RECURSO "),
                                  QStringLiteral("O CÓDIGO DA FONTE DE RECURSO PRECISA SER PARAMETRIZADO")};
} // namespace parametrizacao

void verificaCodigo(Arquivo& a, int campo, const fb::Valor& valor, const CodigoTribunal& codigo, Gravidade gravidade)
{
    if (!EstaEmBranco(valor.texto()))
        return;
    const QString corrigir = QStringLiteral("CAMPO VAZIO");
    if (gravidade == Gravidade::Fatal)
        a.erroFatal(campo, codigo.id, codigo.solucao, corrigir, codigo.mensagem);
    else
        a.erro(campo, codigo.id, codigo.solucao, corrigir, codigo.mensagem);
}
