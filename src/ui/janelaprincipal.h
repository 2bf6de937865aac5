#pragma once
// The main window of the program.

#include <QMainWindow>

class Conexao;
class QLabel;

class JanelaPrincipal : public QMainWindow {
    Q_OBJECT
public:
    JanelaPrincipal(Conexao& conexao, const QString& usuario, QWidget* parent = nullptr);

private:
    Conexao& conexao_;
    QLabel* cliente_;
};
