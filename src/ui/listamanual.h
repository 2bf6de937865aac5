#pragma once
// The pension-regime item list: one entry per manual SIM file of the RPPS; double-clicking an
// item opens its register.

#include <QWidget>

class Navegador;
class QTreeWidget;

class TFrmListaManual : public QWidget {
    Q_OBJECT
public:
    explicit TFrmListaManual(Navegador& navegador, QWidget* pai = nullptr);

    QTreeWidget* arvore() const { return arvore_; }
    // What a double click does with the selected item.
    void abreSelecionado();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    Navegador& navegador_;
    QTreeWidget* arvore_;
};
