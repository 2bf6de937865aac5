#pragma once
// The entity picker of the generation screen: every accounting entity (TABEMPRESA) by its code,
// whether or not it has a budget allocation.

#include "pesquisas.h"

// The row the entity search window returns (TABEMPRESA).
struct EntidadePesquisada {
    QString empresa;   // EMPRESA
    QString nome;      // NOME
    QString codmuntce; // CODMUNTCE
};

class TFrmPesquisaEmpresa : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaEmpresa(Conexao& conexao, QWidget* pai = nullptr);
};

// The entity of a picked row (EMPRESA, NOME, CODMUNTCE).
EntidadePesquisada entidadeDe(const Registro& linha);
// Opens the picker over `pai`; nullopt after "&Voltar".
std::optional<EntidadePesquisada> pesquisaEmpresa(Conexao& conexao, QWidget* pai);
