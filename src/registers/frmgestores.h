#pragma once
// The managers register window and its managing-unit picker.

#include "gestores.h"
#include "widgets/janelaregistro.h"
#include "widgets/pesquisas.h"

#include <QDialog>
#include <functional>
#include <optional>

class QToolButton;

// The managing units with a budget allocation, to choose one (with the filter box).
class TFrmPesquisaUnidade : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaUnidade(const fb::Resultado& unidades, QWidget* pai = nullptr);

    // The unit chosen with "&Ok" (or a double click); nothing after "&Voltar".
    std::optional<UnidadeGestora> unidade() const;
};

class TfrmGestores : public JanelaRegistro {
    Q_OBJECT
public:
    explicit TfrmGestores(Conexao& conexao, QWidget* pai = nullptr);

    CadastroGestores& cadastro() { return cadastro_; }
    QLineEdit* campoUnidade() const { return codlo_; }
    QLineEdit* nomeUnidade() const { return unidade_; }
    QPushButton* botaoInserir() const { return inserir_; }

    // "Importar de Arquivo": asks for the file (a file dialog unless replaced) and imports it.
    std::function<QString(QWidget*)> escolheArquivo;
    void importar();
    // The search button beside the unit code: the picker fills the unit, "&Voltar" clears it.
    void pesquisaUnidade();

private:
    CadastroGestores cadastro_;
    QLineEdit* codlo_;
    QLineEdit* unidade_;
    QToolButton* buscaUnidade_;
    QPushButton* inserir_;
};
