#pragma once
// A read-only table model over the rows of a query, with the column titles the screen shows:
// amounts as 22.470,73 and dates dd/mm/yyyy (textoCelula), numbers to the right.

#include "app/firebird.h"

#include <QAbstractTableModel>
#include <QStringList>

class ModeloResultado : public QAbstractTableModel {
public:
    explicit ModeloResultado(QStringList titulos, QObject* pai = nullptr);

    void define(const fb::Resultado& linhas);
    const fb::Resultado& linhas() const { return linhas_; }

    int rowCount(const QModelIndex& pai = {}) const override;
    int columnCount(const QModelIndex& pai = {}) const override;
    QVariant data(const QModelIndex& indice, int papel = Qt::DisplayRole) const override;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;

private:
    QStringList titulos_;
    fb::Resultado linhas_;
};
