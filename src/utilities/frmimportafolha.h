#pragma once
// The payroll import screen: the folder of the month's .CPF files, the month, whether a month
// already imported is replaced, and one line per file with its mark and record count. The import
// itself is folha::importa.

#include <QDialog>
#include <array>

class CaixaCaminho;
class Conexao;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;

class TfrmImportaFolha : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportaFolha(Conexao& conexao, QWidget* pai = nullptr);

    QLineEdit* edCaminho() const;
    CaixaCaminho* caixaCaminho() const { return caminho_; }
    QComboBox* combomes() const { return combomes_; }
    QCheckBox* CheckApaga() const { return checkApaga_; }
    QProgressBar* Progresso() const { return progresso_; }
    QPlainTextEdit* problemas() const { return problemas_; }
    // The file's success (V) and failure (X) marks and its counter (LabX), n from 0.
    QLabel* V(int n) const { return v_[size_t(n)]; }
    QLabel* X(int n) const { return x_[size_t(n)]; }
    QLabel* LabX(int n) const { return contador_[size_t(n)]; }

    // "Importar Arquivos".
    void BitImportarClick();

private:
    void habilita(bool sim);

    Conexao& conexao_;
    QString pastaDados_, Mexer_;
    CaixaCaminho* caminho_;
    QComboBox* combomes_;
    QCheckBox* checkApaga_;
    std::array<QLabel*, 9> v_{}, x_{}, contador_{};
    QProgressBar* progresso_;
    QPlainTextEdit* problemas_;
    QPushButton* bitImportar_;
};
