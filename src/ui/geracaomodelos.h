#pragma once
// What the generation screen shows besides its controls: the pictures of the file states, the
// column rule of the status list, and the error log as the error tab's grid sees it (filtered,
// sorted, cut, with its column widths).

#include "engine/logerros.h"
#include "engine/registros.h"

#include <QAbstractTableModel>
#include <QIcon>
#include <optional>
#include <vector>

// The five state images of the status list, drawn here (error, success, being filled, no
// information, warning), and their legend texts.
QIcon imagemStatus(ImagemStatus imagem);
QString legendaStatus(ImagemStatus imagem);
inline constexpr ImagemStatus ImagensStatus[] = {ImagemStatus::Erro, ImagemStatus::Sucesso, ImagemStatus::Preenchendo,
                                                 ImagemStatus::SemInformacao, ImagemStatus::Advertencia};

namespace listaStatus {
// "Arquivo Gerado", "Descrição do Arquivo", "Linhas", "Data", "Tamanho", "Arquivo Salvo em...".
const QStringList& titulos();
// The width of columns 2 and 6 for a list of that width: ((width - 360) / 2, rounded) - 10.
int larguraElastica(int larguraLista);
// Row backgrounds alternate: RGB(255, 255, 236) on even rows (from 0), RGB(210, 230, 210) on odd.
QColor corLinha(int linha);
} // namespace listaStatus

// The error log in the grid: the rows the two filters keep, in the order of the column title last
// clicked (ascending, then descending on a second click of the same title).
class ModeloErros : public QAbstractTableModel {
public:
    enum Coluna { STATUS, TIPO, SEQ, ID, ERRO, CORRIGIR, SOLUCAO, LINHA, Colunas };
    // A LINHA cell shows at most this many characters (the note box and the line window show all).
    static constexpr int MaximoLinha = 600;

    using QAbstractTableModel::QAbstractTableModel;

    // A new log: no filter, no order.
    void carrega(std::vector<RegistroErro> linhas);
    // The "Filtrar por: " and "Arquivo:" choices; an empty choice keeps every row.
    void filtra(const QString& status, const QString& arquivo);
    // The filter expression in force (empty: every row).
    const QString& expressaoFiltro() const { return expressao_; }
    // A click on a column title.
    void ordena(int coluna);
    std::optional<int> colunaOrdenada() const { return coluna_; }
    Qt::SortOrder ordem() const { return ordem_; }

    // The rows on show, in order: what "Imprimir Erros" prints.
    const std::vector<RegistroErro>& visiveis() const { return visiveis_; }
    // The whole text of a cell, for the note box and the line window.
    QString textoCompleto(const QModelIndex& indice) const;
    // Each column: 8 pixels per character of its longest value, or 10 per character of its title
    // when the title is longer; measured over the whole log. Within `visivel` pixels the text that
    // tells the user what to do comes first: TIPO, ID and the field's value take at most a seventh
    // each, and ERRO and SOLUÇÃO share what is left (a longer text is cut with "…" and shown whole
    // in its tooltip and the note box); LINHA follows them.
    std::vector<int> larguras(int visivel) const;

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override;

private:
    static QString texto(const RegistroErro& e, int coluna);
    void atualiza();

    std::vector<RegistroErro> todas_;
    std::vector<RegistroErro> visiveis_;
    QString status_, arquivo_, expressao_;
    std::optional<int> coluna_;
    Qt::SortOrder ordem_ = Qt::AscendingOrder;
};
