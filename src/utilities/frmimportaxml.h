#pragma once
// The importer of a court-code table: the text file to read (proposed by the caller) and the table
// file it rewrites, with the progress of the lines read.

#include <QDialog>

class QLineEdit;
class QPlainTextEdit;
class QProgressBar;

class FrmImportaXML : public QDialog {
    Q_OBJECT
public:
    // PathTXT and PathXML.
    FrmImportaXML(const QString& caminhoTexto, const QString& caminhoTabela, QWidget* pai = nullptr);

    QLineEdit* caminho() const { return caminho_; }
    QProgressBar* progresso() const { return progresso_; }
    QPlainTextEdit* nota() const { return nota_; }

    // "&OK": imports and closes; a text file that is not there keeps the window open.
    void ok();

private:
    QString caminhoTabela_;
    QLineEdit* caminho_;
    QProgressBar* progresso_;
    QPlainTextEdit* nota_;
};
