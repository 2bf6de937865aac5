#pragma once
// A box for the path of a folder or a file, with its "..." button beside it. What is typed or
// chosen stays exactly as it is: the file systems the program runs on tell letter cases apart.

#include <QWidget>
#include <functional>

class QLineEdit;
class QToolButton;

class CaixaCaminho : public QWidget {
    Q_OBJECT
public:
    enum class Tipo { Pasta, Arquivo };
    // `rotulo`: the label the box answers to (its accessible name and the button's); `filtro`: the
    // file dialog's filter of an Arquivo box.
    CaixaCaminho(Tipo tipo, const QString& rotulo, const QString& filtro = {}, QWidget* pai = nullptr);

    QLineEdit* texto() const { return texto_; }
    QToolButton* botao() const { return botao_; }
    QString caminho() const;
    void defineCaminho(const QString& caminho);

    // How "..." chooses, given the path in the box (empty answer: nothing chosen). An Arquivo box
    // opens a file dialog in the folder of that path; a Pasta box needs the window's folder picker.
    std::function<QString(const QString& atual)> escolhe;

signals:
    void escolhido(const QString& caminho);

private:
    void procura();

    QLineEdit* texto_;
    QToolButton* botao_;
};
