#pragma once
// The one place where errors that no screen handled end up, and the end of the session as every
// screen sees it.

#include <exception>
#include <stdexcept>

class Conexao;
namespace fb {
class Erro;
}

// The shared connection that the handler reopens after a network failure (none: nothing is
// reopened). The program registers it at start-up.
void InstalaAppException(Conexao* conexao);

// Shows an error that reached the shell through the database-error translation, one box at a
// time, then carries out the boxes' follow-up: reopen the shared connection, or end the program.
void mostraErro(const std::exception& e);

// A change the database refused, as every window shows it: the save-failure translation, and
// when none of its checks knows the message but it is a value the column cannot take (an invalid
// date or number, a blank required field), the application's translation of it in place of the
// general box. A deadlock ends the program once control is back in the event loop.
void mostraRecusa(Conexao& conexao, const fb::Erro& erro);

// Runs `acao`; an exception ends the action and is shown by mostraErro. False when one did.
template <class Acao>
bool executaProtegido(Acao&& acao)
{
    try {
        acao();
        return true;
    } catch (const std::exception& e) {
        mostraErro(e);
    } catch (...) {
        mostraErro(std::runtime_error("Erro desconhecido."));
    }
    return false;
}

// The program is ending because the session ends (SIGTERM): screens close without asking, a run
// stops after the file being written.
bool encerramentoPedido();
void pedeEncerramento(bool pedido = true);
// Dynamic property of a screen that refused to close now and closes once its work ends.
inline constexpr char FechamentoPendente[] = "fechamentoPendente";
