#pragma once
// Modal screens open over a dimmed backdrop that covers the desktop work area. A modal screen may
// open another (a register opens a search dialog): up to five backdrops stack.

#include <QDialog>
#include <QPixmap>

// The dimmed, borderless backdrop of one level.
class FundoModal : public QDialog {
    Q_OBJECT
public:
    static constexpr int Niveis = 5;
    static constexpr int Opacidade = 200; // of 255
    static QColor cor();                  // RGB(83, 83, 83)

    explicit FundoModal(int nivel);
    // `tela` with the backdrop's colour laid over it at the backdrop's opacity: what a translucent
    // backdrop shows, drawn without needing a compositing window manager.
    static QPixmap escurece(const QPixmap& tela);
    int nivel() const { return nivel_; }
    // Only the screen on top of it ends the backdrop (never Escape or a close request).
    void reject() override {}

protected:
    void paintEvent(QPaintEvent* evento) override;

private:
    int nivel_;
    QPixmap imagem_; // the dimmed screen under an X server; null where translucency is used
};

// Shows `janela` modally over a backdrop of the first free level and answers its result (its
// "tag" property passes to the backdrop). 0 without showing anything when all five levels are in
// use. The caller keeps ownership: a screen created for the call is destroyed by the caller once
// it has read what it needs (or set Qt::WA_DeleteOnClose).
int MostraModal(QDialog* janela);
