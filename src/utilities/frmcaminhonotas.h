#pragma once
// The program that opens a generated file when the user double-clicks it in the status list
// (BLOCO_NOTAS of TCMCEPARAM.ini).

#include <QDialog>

class Conexao;
class QLineEdit;

class TfrmCaminhoNotas : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCaminhoNotas(Conexao& conexao, QWidget* pai = nullptr);

    QLineEdit* caminho() const { return caminho_; }
    void salvar();

private:
    QString pastaDados_, pastaPrograma_;
    QLineEdit* caminho_;
};
