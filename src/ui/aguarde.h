#pragma once
// The please-wait window: a borderless, slightly transparent "Aguarde..." panel centred on the
// screen, with a gauge shown only when its maximum is not 1.

#include <QWidget>

class QLabel;
class QProgressBar;

class Tfrmaguarde : public QWidget {
    Q_OBJECT
public:
    static constexpr int Opacidade = 220; // of 255

    explicit Tfrmaguarde(QWidget* pai = nullptr);

    // The label; a CR (as in "Aguarde...\r Processando ...") breaks the line.
    void setTexto(const QString& texto);
    QString texto() const { return texto_; }
    void setMaximo(int maximo);
    int maximo() const;
    void setPosicao(int posicao);
    int posicao() const;
    void avanca() { setPosicao(posicao() + 1); }
    bool medidorVisivel() const;

protected:
    void showEvent(QShowEvent* evento) override;

private:
    QLabel* rotulo_;
    QProgressBar* medidor_;
    QString texto_;
};
