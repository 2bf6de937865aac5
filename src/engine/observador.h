#pragma once
// How a generation run talks to its front end. The engine never shows a window: it reports rows,
// progress and messages here, and asks here when it needs an answer. The desktop marshals these
// calls to its interface thread; the command line prints them.

#include "registros.h"

#include <QString>

enum class Icone { Informacao, Advertencia, Erro, Pergunta };

// The screen control a refusal points at.
enum class Foco { Nenhum, Municipio, Entidade, Referencia, Responsavel, Caminho };

class Observador {
public:
    virtual ~Observador() = default;

    virtual void mensagem(Icone icone, const QString& titulo, const QString& texto, Foco foco = Foco::Nenhum)
    {
        (void)icone, (void)titulo, (void)texto, (void)foco;
    }
    // A yes/no question; false unless the front end answers yes.
    virtual bool confirma(const QString& titulo, const QString& texto)
    {
        (void)titulo, (void)texto;
        return false;
    }
    // Status row `indice` was added (indice == number of rows - 1) or changed.
    virtual void statusAlterado(int indice, const LinhaStatus& linha) { (void)indice, (void)linha; }
    virtual void statusLimpo() {}
    // An error row was logged; `contador` is the counter label ("2 Erros Encontrados.").
    virtual void erroRegistrado(const RegistroErro& erro, const QString& contador) { (void)erro, (void)contador; }
    virtual void progressoTotal(int posicao, int maximo) { (void)posicao, (void)maximo; }
    // maximo 0: busy, the number of records not known yet
    virtual void progressoParcial(int posicao, int maximo) { (void)posicao, (void)maximo; }
    // "Gerando Arquivo: " + this text; empty clears the label.
    virtual void arquivoAtual(const QString& legenda) { (void)legenda; }
    // The SQL log of the hidden tab.
    virtual void sql(const QString& texto) { (void)texto; }
    // The wait window: shown with a text and a gauge; `maximo` 0 hides it.
    virtual void aguarde(const QString& texto, int posicao, int maximo) { (void)texto, (void)posicao, (void)maximo; }
    // The run ended with errors to look at: show the error tab and "Imprimir Erros".
    virtual void mostraErros() {}
};
