/*
 * Maps a screen's class name to the icon shown on its side-bar button and on its window. The name
 * is looked up in a fixed table of image names, and the icon is loaded from the program's
 * resources. Several classes may share one image, as TfrmOrgaoSIM and TFSIMPoder both do.
 */
#include "icones.h"

#include <QApplication>
#include <QHash>

QIcon iconeDaTela(const QString& tela)
{
    static const QHash<QString, QString> arquivos{
        {QStringLiteral("TfrmGeraArquivoTXT"), QStringLiteral("gerar")},
        {QStringLiteral("TfrmOrgaoSIM"), QStringLiteral("orgaos")},
        {QStringLiteral("TfrmGestores"), QStringLiteral("gestores")},
        {QStringLiteral("TfrmResponsaveis"), QStringLiteral("responsaveis")},
        {QStringLiteral("TFrmCadObras"), QStringLiteral("obras")},
        {QStringLiteral("TFrmCadDiarias"), QStringLiteral("diarias")},
        {QStringLiteral("TFrmListaManual"), QStringLiteral("rpps")},
        {QStringLiteral("TFrmRelacionaExtra"), QStringLiteral("extra")},
        {QStringLiteral("TFrmRelacionaFonteRecurso"), QStringLiteral("fontes")},
        {QStringLiteral("TFRMCCorrente"), QStringLiteral("contas")},
        {QStringLiteral("TFrmUnidadeReceita"), QStringLiteral("receitas")},
        {QStringLiteral("TFrmFolha"), QStringLiteral("folha")},
        {QStringLiteral("TFSIMUOrcamentaria"), QStringLiteral("unidades")},
        {QStringLiteral("TFSIMPoder"), QStringLiteral("orgaos")},
        {QStringLiteral("TFSIMUnidade"), QStringLiteral("gestoras")},
    };
    const QString arquivo = arquivos.value(tela);
    // A name not in the table, or an empty one such as an entry without a screen, gives an empty
    // string here and falls back to the application's window icon set in main.
    if (arquivo.isEmpty())
        return QApplication::windowIcon();
    return QIcon(QStringLiteral(":/rered/telas/%1.png").arg(arquivo));
}
