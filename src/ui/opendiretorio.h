#pragma once
// The folder picker: a folder tree, a status line with the chosen folder, and buttons to create,
// delete and choose a folder. The folder operations live in `diretorio` so that they can be used
// and tested without the window.

#include <QDialog>

class QFileSystemModel;
class QLabel;
class QTreeView;

namespace diretorio {
inline const QString JaExiste = QStringLiteral("Diretório Já Existe!");
inline const QString Invalido = QStringLiteral("Diretório Selecionado Não Existe ou Caminho Inválido!");

// The status line of a folder: the folder with a separator added when it ends in neither a
// backslash nor "/" (nothing chosen gives a lone separator).
QString linhaStatus(const QString& pasta);

// Each operation answers the message to show, empty when it succeeded. A lone separator is no
// folder for any of them.
// Creates status + nome with every missing parent.
QString criaPasta(const QString& status, const QString& nome);
// Removes the status folder when it exists and is empty.
QString removePasta(const QString& status);
// Whether the status folder can be chosen (it exists).
QString confereEscolha(const QString& status);
} // namespace diretorio

class TfrmOpenDiretorio : public QDialog {
    Q_OBJECT
public:
    explicit TfrmOpenDiretorio(QWidget* pai = nullptr);

    // The chosen folder, ending with a separator; empty when the user left without choosing.
    const QString& DiretorioSelecionado() const { return selecionado_; }
    QString status() const;
    // Selects `pasta` in the tree (the status line follows).
    void mostraPasta(const QString& pasta);

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void novaPasta();
    void deletaPasta();
    void selecionar();
    void sair();
    // Goes down the path of the folder mostraPasta asked for, as far as the tree has read it.
    void vaiParaProcurada();

    QFileSystemModel* modelo_;
    QTreeView* arvore_;
    QLabel* status_;
    QString selecionado_;
    QString procurada_; // the folder mostraPasta asked for, until the tree has found it
    bool acompanha_ = false; // the selection is kept in view while the tree is read
};
