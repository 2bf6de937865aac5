#include "modeloresultado.h"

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
    if (papel != Qt::DisplayRole || !indice.isValid() || indice.column() >= linhas_.colunas().size())
        return {};
    return linhas_.valor(size_t(indice.row()), indice.column()).texto();
}

QVariant ModeloResultado::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (papel != Qt::DisplayRole)
        return {};
    if (orientacao == Qt::Horizontal)
        return titulos_.value(secao);
    return {};
}
