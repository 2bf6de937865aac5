#pragma once
// The court-code table over a relationship window: lists, searches and extends the court's codes
// of one kind, imports them from their text file and lets the user pick one.

#include "app/conexao.h"
#include "utilities/tabelatribunal.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class FrmPesquisaTCE : public QDialog {
    Q_OBJECT
public:
    FrmPesquisaTCE(Conexao& conexao, const TipoTabela& tipo, const QString& titulo, const QString& situacao,
                   QWidget* pai = nullptr);

    // The row chosen with "Selecionar" (or a double click).
    std::optional<ItemTabela> selecionado() const;

    QLineEdit* pesquisa() const { return pesquisa_; }
    QTableWidget* grade() const { return grade_; }
    QPushButton* botaoSalvar() const { return salvar_; }
    QPushButton* botaoGerarTxt() const { return gerarTxt_; }
    const TabelaTribunal& tabela() const { return tabela_; }

    void pesquisar();
    void inserir();
    bool salvar(); // false when the file could not be written
    void selecionar();
    void importar();
    void gerarTxt();
    void reject() override; // "&Voltar": drops a pending edit

protected:
    void keyPressEvent(QKeyEvent* evento) override;

private:
    void carrega();
    void mostra();
    bool editando() const { return editando_; }

    Conexao& conexao_;
    const TipoTabela& tipo_;
    QString caminho_, caminhoTexto_;
    TabelaTribunal tabela_;
    bool editando_ = false;
    QLineEdit* pesquisa_;
    QTableWidget* grade_;
    QLabel* orientacao_;
    QPushButton* salvar_;
    QPushButton* gerarTxt_;
};
