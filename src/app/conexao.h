#pragma once
// The single connection to the host database of the year, opened as the host's module user.

#include "configuracaohost.h"
#include "firebird.h"

#include <QString>
#include <optional>
#include <stdexcept>

// The year's database cannot be opened: the program ends with this message, and the cause on a
// second line (missing file, wrong password, server down, in use...).
class BancoNaoEncontrado : public std::runtime_error {
public:
    explicit BancoNaoEncontrado(QString causa = {});
    static const QString Mensagem; // "Base de Dados do sistema não encontrada !!! ..."
    static const QString Titulo;   // "Erro na Base de Dados"
    const QString causa;
    // Mensagem, and the cause on the next line when there is one.
    QString texto() const;
};

namespace conexao {
inline const QString Usuario = QStringLiteral("QRCTORV8");
inline const QString Papel = QStringLiteral("RoleName");

// Why the database failed, in the user's words, with the server's own text after it: "Motivo: ...".
QString causaDoErro(const fb::Erro& e);
// The connection parameters of the host module for a database string.
fb::ParametrosConexao parametros(const QString& banco, const QString& senha);
// Those of `arquivo` in the folder of `tipo`, with the password and the time limit of the settings.
fb::ParametrosConexao parametros(const ConfiguracaoHost& host, const QString& arquivo, const QString& tipo);
// The database string of `arquivo` in the folder of `tipo` ("D" read as "B"): a server path as the
// server sees it, or a native local path for the embedded engine.
QString caminhoBanco(const ConfiguracaoHost& host, const QString& arquivo, const QString& tipo);
// The database password from the program settings of the year (never logged).
QString senha(const ConfiguracaoHost& host);
} // namespace conexao

// True when `arquivo` in the folder of `tipo` opens with the module's parameters. Opens and closes
// a private connection; never raises. When it cannot open, `causa` gets why.
bool BaseDadosExiste(const ConfiguracaoHost& host, const QString& arquivo, const QString& tipo,
                     QString* causa = nullptr);

class Conexao {
public:
    explicit Conexao(ConfiguracaoHost host);

    const ConfiguracaoHost& host() const { return host_; }
    // The open connection; the first call runs the before-connect step, connects, and creates the
    // program's own tables that are missing. BancoNaoEncontrado when the database cannot be opened.
    fb::Banco& banco();
    bool conectada() const { return banco_.conectado(); }
    void fecha();
    // Closes and opens again with the same settings (after a network failure).
    void reabre();
    // Seconds the server may stay silent, in place of the settings' TEMPO_LIMITE (from the next
    // time the connection opens).
    void defineTempoLimite(int segundos) { tempoLimite_ = segundos; }
    // The year read from Torv.ini by the before-connect step.
    const QString& ano() const { return ano_; }

private:
    void conecta();
    ConfiguracaoHost host_;
    fb::Banco banco_;
    QString ano_;
    std::optional<int> tempoLimite_;
};

// The program's own tables (RERED_*, ...): each is created, with its keys, generators and
// triggers, when missing from the database.
namespace estrutura {
// Names of the program's own tables in creation order.
QStringList tabelasProprias();
// Creates the missing ones; answers the names created.
QStringList garante(fb::Banco& banco);
} // namespace estrutura
