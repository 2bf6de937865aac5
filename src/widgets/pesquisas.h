#pragma once
// The pickers and search dialogs: a list to choose one row from, with "&Ok" (or a double click) and
// "&Voltar". A picker may add the filter box over the list (the column of the focused cell keeps
// the rows that contain what is typed; a column of whole numbers, those equal to it), or a search
// bar of its own (the category picker).

#include "payroll/categorias.h"

#include <QDialog>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QSortFilterProxyModel;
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
    // The filter box over the list ("Digite abaixo para Filtrar...") and its "Pesquisando por "
    // line; null until comFiltro().
    QLineEdit* filtro() const { return filtro_; }
    QLabel* campoFiltro() const { return campoFiltro_; }
    // The row chosen with "&Ok" or a double click; nothing after "&Voltar".
    const std::optional<Registro>& escolhida() const { return escolhida_; }
    // Chooses the row `linha` of the list as shown (filtered).
    void escolhe(int linha);

protected:
    // Where a search bar goes, above the list.
    QVBoxLayout* topo() const { return topo_; }
    // Adds the filter box over the list.
    void comFiltro();

private:
    void filtra();

    QVBoxLayout* topo_;
    QTableView* grade_;
    ModeloResultado* modelo_;
    QSortFilterProxyModel* filtrado_;
    QPushButton* ok_;
    QLineEdit* filtro_ = nullptr;
    QLabel* campoFiltro_ = nullptr;
    std::optional<Registro> escolhida_;
};

// A search window of the registers ("TCM - CE"): the heading, every column of `linhas` and the
// filter box.
class TFrmPesquisar : public JanelaPesquisa {
    Q_OBJECT
public:
    TFrmPesquisar(const QString& titulo, const fb::Resultado& linhas, QWidget* pai = nullptr);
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

// A budget unit (power and organ with their court codes) that has a budget allocation, with the
// filter box.
class TFrmPesquisaUnidadeOrcamentaria : public JanelaPesquisa {
    Q_OBJECT
public:
    explicit TFrmPesquisaUnidadeOrcamentaria(Conexao& conexao, QWidget* pai = nullptr);
};

// The category mask: 9.9.99.99.99, open positions shown as blanks.
void defineMascaraCategoria(QLineEdit* campo);
