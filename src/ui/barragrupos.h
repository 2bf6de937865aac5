#pragma once
// The main window's side bar: groups of buttons under headers that collapse and expand.

#include <QHash>
#include <QIcon>
#include <QWidget>

class QToolButton;
class QVBoxLayout;

class BarraGrupos : public QWidget {
    Q_OBJECT
public:
    explicit BarraGrupos(QWidget* pai = nullptr);

    // Groups appear in the order they are added, collapsed.
    void adicionaGrupo(const QString& titulo);
    QToolButton* adicionaBotao(const QString& grupo, const QString& legenda, const QString& dica, const QIcon& icone);
    void expande(const QString& grupo, bool expandido);
    bool expandido(const QString& grupo) const;
    QToolButton* cabecalho(const QString& grupo) const { return grupos_.value(grupo).cabecalho; }

private:
    struct Grupo {
        QToolButton* cabecalho = nullptr;
        QWidget* conteudo = nullptr;
    };
    QHash<QString, Grupo> grupos_;
    QVBoxLayout* layout_;
};
