#pragma once
// Translation of database and data errors into the Portuguese message boxes the user sees. Pure
// functions: the desktop shows the boxes (processing pending events before each one) and carries
// out their follow-up action; the command line prints them. Box texts keep "\r" as the line break.

#include "configuracaohost.h"
#include "firebird.h"

#include <QString>

#include <exception>
#include <optional>
#include <utility>
#include <vector>

namespace traducao {

inline const QString TituloAtencao = QStringLiteral("Atenção");
inline const QString TituloEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
inline const QString TituloErro = QStringLiteral("Erro");

enum class Icone { Informacao, Aviso, Erro };

// What the front end does once the box is closed.
enum class Acao {
    Nenhuma,
    ReabreConexao,   // close and open the shared connection again
    EncerraAplicacao // end when control returns to the event loop (later boxes still show)
};

// One message box with a single OK button.
struct Caixa {
    QString titulo = TituloAtencao;
    Icone icone = Icone::Informacao;
    QString texto;
    Acao acao = Acao::Nenhuma;

    bool operator==(const Caixa&) const = default;
};

// Addresses the host system's supplier fills in; the defaults name nobody.
struct ContatoSuporte {
    QString siteDownload = QStringLiteral("www.example.com");
    QString nome = QStringLiteral("o suporte técnico");
    QString email = QStringLiteral("suporte@example.com");
};

// The kinds the application-wide handler tells apart, the first that fits deciding.
enum class TipoErro {
    Servidor,       // server error with status codes: the status-code table
    AcessoDados,    // error of a data set, field or model: the data-access rules
    Conversao,      // a text that is not a valid date or number
    ViolacaoAcesso, // shown only under a debugger
    Outro           // anything else: the general rules
};

struct ErroAplicacao {
    TipoErro tipo = TipoErro::Outro;
    QString mensagem;           // M, as the rules test it
    std::vector<long> codigos;  // server status codes, the main one first
};

// M upper-cased where only the letters a to z change (accented letters stay as they are).
QString maiusculasAscii(const QString& texto);

// The kind and the message the rules test for an error of our Firebird layer (see the table at
// the top of traducaoerros.cpp), and for any other exception (its text, kind Outro).
ErroAplicacao classifica(const fb::Erro& erro);
ErroAplicacao classifica(const std::exception& erro);

// The boxes of the application-wide handler: at most one. A lost link to the server always gets a
// box (its code's, else the connection-failure one) that asks to reopen the shared connection.
std::vector<Caixa> AppException(const ErroAplicacao& erro, bool sobDepurador,
                                const ContatoSuporte& suporte = {});

// The box of the status-code table for the first code it knows; nothing for unknown codes.
std::optional<Caixa> TrataErroServidor(const std::vector<long>& codigos, const QString& mensagem,
                                       const ContatoSuporte& suporte = {});

// Host data read through a private connection when a save fails. Each call opens its own
// connection, reads and closes it; any failure throws.
class LeitorHost {
public:
    struct Descontos {
        QString receitaDetalhe; // VALOR of CONTAS/RECEITA_DETALHE ("" without the row)
        QString ctaPagDesco;    // VALOR of CONTAS/CTA_PAG_DESCO
    };
    struct Bloqueio {
        QString bloqbanco; // "S" while locked for maintenance
        QString bloqnome;
        QString bloqmsg;
    };
    virtual ~LeitorHost() = default;
    virtual Descontos descontos() = 0;
    virtual Bloqueio bloqueio() = 0;
};

// The reader on the year's database, never the shared connection: Torv.ini through
// PastaConfiguracao, "TORV" + ano + ".FDB" in folder "B", the module's user and password.
class LeitorBancoPrivado : public LeitorHost {
public:
    explicit LeitorBancoPrivado(ConfiguracaoHost host) : host_(std::move(host)) {}
    Descontos descontos() override;
    Bloqueio bloqueio() override;

private:
    ConfiguracaoHost host_;
    fb::ParametrosConexao parametros() const;
};

struct ResultadoGravacao {
    std::vector<Caixa> caixas;
    bool geral = false; // only the general box: none of the checks knew the message
    bool tratada() const { return !caixas.empty(); }
    // A deadlock asks the application to end once every box has been shown.
    bool encerra() const;
};

// The boxes for a save the database refused, its nine checks in order.
ResultadoGravacao TrataErroGravacao(const QString& mensagem, LeitorHost& leitor);

} // namespace traducao
