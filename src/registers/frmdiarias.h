#pragma once
// The travel allowance register window and its liquidation picker.

#include "diarias.h"
#include "widgets/janelaregistro.h"
#include "widgets/pesquisas.h"

class QDateEdit;
class QToolButton;

// The liquidations of allowance commitments, searched by commitment number, creditor name and date.
class TFrmPesquisaLiquidacao : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaLiquidacao(CadastroDiarias& cadastro, QWidget* pai = nullptr);

    QLineEdit* empenho() const { return empenho_; }
    QLineEdit* nome() const { return nome_; }
    QLineEdit* inicio() const { return inicio_; }
    QLineEdit* fim() const { return fim_; }
    void pesquisar();

private:
    CadastroDiarias& cadastro_;
    QLineEdit* empenho_;
    QLineEdit* nome_;
    QLineEdit* inicio_;
    QLineEdit* fim_;
};

class TFrmCadDiarias : public JanelaRegistro {
    Q_OBJECT
public:
    explicit TFrmCadDiarias(Conexao& conexao, QWidget* pai = nullptr);

    CadastroDiarias& cadastro() { return cadastro_; }
    QLineEdit* campoPkemp() const { return pkemp_; }
    QLineEdit* campoNumsub() const { return numsub_; }
    QLineEdit* campoNome() const { return nome_; }
    QLineEdit* campoCpf() const { return cpf_; }

    // Shows the picker; replaced in tests by one that answers at once.
    std::function<std::optional<Registro>(TFrmPesquisaLiquidacao&)> mostraPesquisa;
    // The search button beside the liquidation: the chosen one fills the record; "&Voltar" leaves
    // the typed values.
    void pesquisaLiquidacao();

private:
    CadastroDiarias cadastro_;
    QLineEdit* pkemp_;
    QLineEdit* numsub_;
    QLineEdit* nome_;
    QLineEdit* cpf_;
    QToolButton* busca_;
};
