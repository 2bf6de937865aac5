#pragma once
// Printed reports as plain data: pages of single lines of text and rules placed in millimetres
// from the top left corner of the printable area. The reports are laid out into this model by
// pure functions, which tests read; one painter draws a model on any paged device (printer,
// print preview, PDF file).

#include <QPageLayout>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

class QPagedPaintDevice;

namespace documento {

struct Fonte {
    double pontos = 8;
    bool negrito = false;
};

// The height of a line of text, fixed by the font size alone so that page breaks do not depend
// on which typeface the machine substitutes.
double alturaLinha(const Fonte& fonte);
// The text broken at blanks into lines no wider than `largura` millimetres (a word wider than
// that is cut). A text that fits comes back whole, blanks and all; an empty text gives no line.
QStringList quebra(const QString& texto, const Fonte& fonte, double largura);

enum class Alinhamento { Esquerda, Centro, Direita };

struct Item {
    bool traco = false; // a rule from caixa.topLeft() to caixa.bottomRight()
    QRectF caixa;       // a text: the box of its one line
    QString texto;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

struct Pagina {
    std::vector<Item> itens;
};

struct Documento {
    QPageLayout::Orientation orientacao = QPageLayout::Portrait;
    std::vector<Pagina> paginas;

    // A4 with the report's orientation and margins; a printer dialog may start from it.
    QPageLayout layout() const;
    // The printable area, in millimetres.
    QSizeF area() const;
};

// One cell of a row: a text wrapped inside its column.
struct Celula {
    double x = 0;
    double largura = 0;
    QString texto;
    Fonte fonte;
    Alinhamento alinhamento = Alinhamento::Esquerda;
};

// Lays a report out from top to bottom, opening a page when the next block does not fit.
class Composicao {
public:
    // Draws the top of every page (it calls texto(), linha()... and so moves y).
    using Cabecalho = std::function<void(Composicao&)>;
    // Draws the bottom of each page once the page count is known, from y at the body's bottom.
    using Rodape = std::function<void(Composicao&, int numero, int total)>;

    Composicao(QPageLayout::Orientation orientacao, Cabecalho cabecalho, double alturaRodape = 0);

    double y() const { return y_; }
    double largura() const { return area_.width(); }
    int numeroPagina() const { return int(doc_.paginas.size()); }

    // Opens a new page when `altura` millimetres do not fit below y on a page that already holds
    // a block; true when it did.
    bool reserva(double altura);
    void avanca(double altura) { y_ += altura; }

    // One line of text at y, without moving y.
    void texto(double x, double largura, const QString& texto, Fonte fonte,
               Alinhamento alinhamento = Alinhamento::Esquerda);
    // A horizontal rule at y, without moving y.
    void traco(double x1, double x2) { traco(x1, y_, x2, y_); }
    void traco(double x1, double y1, double x2, double y2);

    // The height of a row of cells, each wrapped in its column (at least one line).
    static double altura(const std::vector<Celula>& celulas);
    // Places a row of cells at y (on a new page when it does not fit) and moves y below it.
    void linha(const std::vector<Celula>& celulas);

    Documento termina(const Rodape& rodape = {});

private:
    void abrePagina();

    Documento doc_;
    size_t atual_ = 0; // the page being drawn
    QSizeF area_;
    Cabecalho cabecalho_;
    double limite_; // bottom of the body, above the footer
    double y_ = 0;
    double inicioCorpo_ = 0;
};

// Draws the document on a printer, a preview or a PDF writer, setting the device's page layout.
bool desenha(const Documento& documento, QPagedPaintDevice& dispositivo);
// Writes the document as a PDF file; on failure (unwritable path) false, and no file is left.
bool gravaPdf(const QString& caminho, const Documento& documento, QString* erro = nullptr);

} // namespace documento
