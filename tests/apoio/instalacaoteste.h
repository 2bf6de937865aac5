#pragma once
// A throw-away host installation for tests: a temporary program folder with Torv.ini (local mode)
// and the year's database with the host schema, optionally filled from a fixture SQL file.

#include "app/conexao.h"
#include "demo/instalacao.h"

#include <QString>
#include <QTemporaryDir>

class InstalacaoTeste {
public:
    explicit InstalacaoTeste(const QString& ano = QStringLiteral("2026"));

    QString pasta() const { return dir_.path() + u'/'; }
    const instalacao::Arquivos& arquivos() const { return arquivos_; }
    ConfiguracaoHost host() const { return ConfiguracaoHost(Ambiente::comPasta(dir_.path())); }

    // The owner's connection, for fixture inserts.
    fb::Banco& administrador();
    // Runs a script: an absolute path or a path relative to the tests folder.
    void executaArquivo(const QString& caminho);
    void executa(const QString& script) { administrador().executaScript(script); }
    // The embedded engine lets one process at a time open the database: close the owner's
    // connection before another process (rered-cli) uses it.
    void fechaAdministrador() { admin_.desconecta(); }

private:
    QTemporaryDir dir_;
    instalacao::Arquivos arquivos_;
    fb::Banco admin_;
};

// Reads a whole file as UTF-8 (fixtures are written in UTF-8).
QString leArquivoTeste(const QString& caminho);
