#include "erros.h"

#include "app/conexao.h"
#include "app/firebird.h"
#include "app/traducaoerros.h"
#include "mensageiro.h"

#include <QCoreApplication>

namespace {

Conexao* conexaoCompartilhada = nullptr;
bool encerrando = false;

// `podeReabrir` is false for the failure of a reopening itself, so that a server that stays
// unreachable gives one more box and no loop.
void mostra(const std::exception& e, bool podeReabrir)
{
    const std::vector<traducao::Caixa> caixas =
        traducao::AppException(traducao::classifica(e), /*sobDepurador=*/false);
    bool reabre = false, encerra = false;
    for (const traducao::Caixa& c : caixas) {
        mensagem::mostra(c);
        reabre = reabre || c.acao == traducao::Acao::ReabreConexao;
        encerra = encerra || c.acao == traducao::Acao::EncerraAplicacao;
    }
    if (reabre && podeReabrir && conexaoCompartilhada) {
        try {
            conexaoCompartilhada->reabre();
        } catch (const std::exception& falha) {
            mostra(falha, false);
        }
    }
    if (encerra)
        QCoreApplication::quit();
}

} // namespace

void InstalaAppException(Conexao* conexao)
{
    conexaoCompartilhada = conexao;
}

void mostraErro(const std::exception& e)
{
    mostra(e, true);
}

void mostraRecusa(Conexao& conexao, const fb::Erro& erro)
{
    traducao::LeitorBancoPrivado leitor(conexao.host());
    const traducao::ResultadoGravacao r = traducao::TrataErroGravacao(erro.mensagem(), leitor);
    std::vector<traducao::Caixa> caixas = r.caixas;
    if (r.geral) {
        const traducao::ErroAplicacao tipo = traducao::classifica(erro);
        // a value the column cannot take (a date, a number, a blank required field) is named
        // in Portuguese; anything else keeps the general box with the server's message
        if (tipo.tipo == traducao::TipoErro::Conversao || tipo.tipo == traducao::TipoErro::AcessoDados)
            caixas = traducao::AppException(tipo, false);
    }
    for (const traducao::Caixa& c : caixas) {
        QCoreApplication::processEvents();
        mensagem::mostra(c);
    }
    if (r.encerra())
        QCoreApplication::quit();
}

bool encerramentoPedido()
{
    return encerrando;
}

void pedeEncerramento(bool pedido)
{
    encerrando = pedido;
}
