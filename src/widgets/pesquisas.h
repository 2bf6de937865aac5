#pragma once
// The pickers of the relationship windows: a list to choose one row from, with "&Ok" (or a double
// click) and "&Voltar". The category picker adds its search bar above the list.

#include "payroll/categorias.h"

#include <QDialog>
#include <optional>

class QLineEdit;
class QPushButton;
class QTableView;
class QVBoxLayout;
class ModeloResultado;

class JanelaPesquisa : public QDialog {
    Q_OBJECT
public:
    JanelaPesquisa(const QString& titulo, const QString& cabecalho, const QStringList& titulosColunas,
                   QWidget* pai = nullptr);

    void define(const fb::Resultado& linhas);
    QTableView* grade() const { return grade_; }
    QPushButton* botaoOk() const { return ok_; }
    // The row chosen with "&Ok" or a double click; nothing after "&Voltar".
    const std::optional<Registro>& escolhida() const { return escolhida_; }
    void escolhe(int linha);

protected:
    // Where a search bar goes, above the list.
    QVBoxLayout* topo() const { return topo_; }

private:
    QVBoxLayout* topo_;
    QTableView* grade_;
    ModeloResultado* modelo_;
    QPushButton* ok_;
    std::optional<Registro> escolhida_;
};

// An economic category of TABCATEC, searched by the start of its code and a part of its name.
class TFrmPesCATEC : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesCATEC(Conexao& conexao, QWidget* pai = nullptr);

    QLineEdit* codigo() const { return codigo_; }
    QLineEdit* nome() const { return nome_; }
    void pesquisar();

private:
    Conexao& conexao_;
    QLineEdit* codigo_;
    QLineEdit* nome_;
};

// A budget unit (power and organ with their court codes) that has a budget allocation.
class TFrmPesquisaUnidadeOrcamentaria : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaUnidadeOrcamentaria(Conexao& conexao, QWidget* pai = nullptr);
};

// The category mask: 9.9.99.99.99, open positions shown as blanks.
void defineMascaraCategoria(QLineEdit* campo);
