#pragma once
// The demo municipality under test: the installation `rered-cli demo` builds, runs of the
// prefeitura on it as a user makes them, and the lines of the files they wrote.

#include "apoio/geracaoteste.h"

#include <QTemporaryDir>

class DemoTeste {
public:
    // Builds the demo of 2026 (seed 1, scale 1) in a folder of its own.
    DemoTeste();

    QString pasta() const { return dir_.path(); }
    Conexao& conexao() { return conexao_; }
    Geracao& geracao() { return geracao_; }
    ObservadorTeste observador;

    // A run of month `mes` for the prefeitura (municipality 57, entity 1) with only `grupos`
    // ticked, writing under the installation's folder `saida`.
    ResultadoGeracao executa(int mes, const QStringList& grupos, int tipoEnvio = 0, bool consolidar = false,
                             const QString& saida = QStringLiteral("saida"));
    // The lines of a file of the last run, decoded from Windows-1252, without their CR LF; empty
    // when the file is missing.
    QStringList linhas(const QString& nome) const;

private:
    QTemporaryDir dir_;
    Conexao conexao_;
    Geracao geracao_;
};
