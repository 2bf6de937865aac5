/*
 * Creates a temporary installation for a year and lends an owner connection that opens only when
 * first used. leArquivoTeste reads fixture scripts relative to the tests folder.
 */
#include "instalacaoteste.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

InstalacaoTeste::InstalacaoTeste(const QString& ano)
{
    // Without a temporary folder no installation is attempted.
    if (!dir_.isValid())
        throw std::runtime_error("pasta temporária");
    arquivos_ = instalacao::cria(dir_.path(), ano);
}

fb::Banco& InstalacaoTeste::administrador()
{
    // The connection is opened on first use and again after fechaAdministrador(), so the database
    // stays closed until a fixture needs it.
    if (!admin_.conectado())
        admin_.conecta(instalacao::administrador(arquivos_.banco));
    return admin_;
}

void InstalacaoTeste::executaArquivo(const QString& caminho)
{
    executa(leArquivoTeste(caminho));
}

QString leArquivoTeste(const QString& caminho)
{
    // A relative path is resolved against RERED_TESTES_DIR.
    const QString completo = QDir::isAbsolutePath(caminho)
                                 ? caminho
                                 : QStringLiteral(RERED_TESTES_DIR) + u'/' + caminho;
    QFile f(completo);
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error(("arquivo de teste não encontrado: " + completo).toStdString());
    return QString::fromUtf8(f.readAll());
}
