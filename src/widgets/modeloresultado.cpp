/*
 * A read-only table model over a copy of a query's rows. define() swaps in the rows inside a model
 * reset so attached views reload. The cells are formatted by textoCelula and alinhaADireita.
 */
#include "modeloresultado.h"

#include "valores.h"

ModeloResultado::ModeloResultado(QStringList titulos, QObject* pai)
    : QAbstractTableModel(pai), titulos_(std::move(titulos))
{
}

void ModeloResultado::define(const fb::Resultado& linhas)
{
    beginResetModel();
    linhas_ = linhas;
    endResetModel();
}

int ModeloResultado::rowCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(linhas_.tamanho());
}

int ModeloResultado::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : int(titulos_.size());
}

QVariant ModeloResultado::data(const QModelIndex& indice, int papel) const
{
    // The column count comes from the titles, but cells are read only within the result's columns:
    // a title with no matching column shows empty cells.
    if (!indice.isValid() || indice.column() >= linhas_.colunas().size())
        return {};
    const fb::Valor& v = linhas_.valor(size_t(indice.row()), indice.column());
    if (papel == Qt::DisplayRole)
        return textoCelula(v);
    if (papel == Qt::TextAlignmentRole && alinhaADireita(v))
        return int(Qt::AlignRight | Qt::AlignVCenter);
    return {};
}

QVariant ModeloResultado::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole)
        return {};
    if (orientacao == Qt::Horizontal)
        return titulos_.value(secao);
    return {};
}
