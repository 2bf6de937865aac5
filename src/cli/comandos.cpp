// The list of subcommands.

#include "comando.h"

std::unique_ptr<Comando> comandoDemo();
std::unique_ptr<Comando> comandoInfo();
std::unique_ptr<Comando> comandoGerar();
std::unique_ptr<Comando> comandoImportarFolha();
std::unique_ptr<Comando> comandoConferir();

// The push order is the order the help lists the commands in. Each factory builds a new object, so
// every call returns an independent list that the caller owns.
std::vector<std::unique_ptr<Comando>> comandos()
{
    std::vector<std::unique_ptr<Comando>> lista;
    lista.push_back(comandoDemo());
    lista.push_back(comandoGerar());
    lista.push_back(comandoConferir());
    lista.push_back(comandoImportarFolha());
    lista.push_back(comandoInfo());
    return lista;
}
