#pragma once
// The window of a relationship: a grid of host records where the user types the court's code into
// one column, a box that keeps only the records still without a code, and the save. The extra-budget
// window also offers the court-code table (F2) and shows the description of the current code.

#include "relacionamento.h"
#include "utilities/tabelatribunal.h"

#include <QDialog>
#include <functional>
#include <optional>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class ModeloRelacionamento;

namespace fb {
class Erro;
}

struct DefinicaoJanelaRelacionamento {
    QString titulo;
    QString cabecalho;
    QList<std::pair<QString, QString>> colunas; // list column, grid title
    QString legendaSalvar;                      // "&Salvar", "&OK"
    QString salvo;                              // the message of a save that went through
    const TipoTabela* tabela = nullptr;         // the court-code table offered with F2
    QString tituloPesquisa;                     // the picker's heading
    std::pair<QString, QString> situacao;       // the columns of the picker's status line
    QString dica;                               // the grid's hint
    QString orientacao;                         // the guidance line above the buttons
    // The code columns coloured together (default: the court-code column): light red while any of
    // them is blank; money-green when all are filled and `verde`.
    QStringList codigos;
    bool verde = false;
    // F2 without a court-code table: a picker over the window that answers the values of `codigos`
    // for the current row, in their order (nullopt: nothing chosen).
    std::function<std::optional<QStringList>(Conexao&, QWidget*)> escolhe;
};

class FrmRelacionamento : public QDialog {
    Q_OBJECT
public:
    FrmRelacionamento(Conexao& conexao, const DefinicaoRelacionamento& relacao,
                      const DefinicaoJanelaRelacionamento& janela, QWidget* pai = nullptr);
    ~FrmRelacionamento() override;

    Relacionamento& relacionamento() { return relacao_; }
    QTableView* grade() const { return grade_; }
    QCheckBox* somenteVazios() const { return vazios_; }
    QPushButton* botaoSalvar() const { return salvar_; }
    QLabel* linhaTribunal() const { return tribunal_; }

    void salvar();
    // F2: the court-code table over the window; a code chosen goes into the current row (held).
    void escolheCodigo();
    // The current row's code with its description from the court table (the bottom line).
    void atualizaLinhaTribunal();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void recarregaTabela();

    Relacionamento relacao_;
    DefinicaoJanelaRelacionamento def_;
    QString caminhoTabela_;
    std::optional<TabelaTribunal> tabela_;
    ModeloRelacionamento* modelo_;
    QTableView* grade_;
    QCheckBox* vazios_;
    QPushButton* salvar_;
    QLabel* tribunal_;
};

// The two windows of the "Relacionamentos" menu.
FrmRelacionamento* criaRelacionaExtra(Conexao& conexao, QWidget* pai);
FrmRelacionamento* criaRelacionaFonteRecurso(Conexao& conexao, QWidget* pai);
// The court's numbers of powers, organs, units and bank accounts.
FrmRelacionamento* criaSIMPoder(Conexao& conexao, QWidget* pai);
FrmRelacionamento* criaSIMUOrcamentaria(Conexao& conexao, QWidget* pai);
FrmRelacionamento* criaSIMUnidade(Conexao& conexao, QWidget* pai);
FrmRelacionamento* criaContasBancarias(Conexao& conexao, QWidget* pai);
