#pragma once
// A host installation as the host system lays it out: Torv.ini in the program folder and the
// year's database, with the host schema, in the data folder. Used by the demo and the tests: the
// host system owns its tables, so only these builders ever create them.

#include "app/firebird.h"

#include <QString>
#include <stdexcept>

class ErroInstalacao : public std::runtime_error {
public:
    explicit ErroInstalacao(const QString& m) : std::runtime_error(m.toStdString()), mensagem(m) {}
    QString mensagem;
};

namespace instalacao {

struct Arquivos {
    QString torvIni;    // program folder's Torv.ini
    QString pastaDados; // data folder of the year (native, ends with '/')
    QString banco;      // the year's database file
    QString conexao;    // the database string: "HOST/PORT:file" in server mode, else the file
};

// Where an installation in `pasta` keeps its files for `ano`.
Arquivos arquivos(const QString& pasta, const QString& ano);
// True when `pasta` already holds Torv.ini or a year's database.
bool existe(const QString& pasta);
// Writes Torv.ini and creates the year's database with the whole host schema. Without `servidor`
// the installation is in local mode (embedded engine); with it ("HOST" or "HOST/PORT") the
// database is created through that Firebird server, which must see `pasta` under the same path,
// as the owner named by ISC_USER and ISC_PASSWORD. An existing database of the year is replaced.
// ErroInstalacao on failure.
Arquivos cria(const QString& pasta, const QString& ano, const QString& servidor = {});
// The owner's connection parameters, for populating the host tables. No password: the embedded
// engine needs none, and for a server the client library takes it from ISC_PASSWORD.
fb::ParametrosConexao administrador(const QString& banco);
// Runs every host schema file in order on an empty database.
void aplicaEsquemaHost(fb::Banco& banco);

} // namespace instalacao
