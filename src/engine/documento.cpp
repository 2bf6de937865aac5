/*
 * Lays reports out into the page model and paints that model on a device. Composicao fills pages
 * from top to bottom: abrePagina runs the header, reserva opens a page when a block would pass
 * limite_, and linha wraps each cell with quebra and places its lines through texto. termina then
 * goes back over every page to draw the footers once the page count is known. desenha scales the
 * stored millimetres to device pixels, and gravaPdf runs desenha through a PDF writer on an
 * ArquivoSaida, calling conclui only after drawing succeeded.
 */
#include "documento.h"

#include "app/arquivosaida.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <algorithm>
#include <limits>

namespace documento {

namespace {
constexpr double Margem = 10;        // mm on every side
constexpr double Unidade = 10;       // drawing and measuring unit: 0.1 mm, so fonts get whole pixel sizes
constexpr double EspessuraTraco = 2; // 0.2 mm

QFont fonteQt(const Fonte& fonte)
{
    QFont f(QStringLiteral("Arial"));
    f.setStyleHint(QFont::SansSerif);
    // Points become millimetres (×25.4/72) and then tenths of a millimetre: 8 pt gives 2.822 mm,
    // 28.2, so 28 pixels.
    f.setPixelSize(qRound(fonte.pontos * 25.4 / 72 * Unidade));
    f.setBold(fonte.negrito);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}
} // namespace

// 1.3 times the font size in millimetres: 8 pt gives 2.822 × 1.3 ≈ 3.67 mm.
double alturaLinha(const Fonte& fonte) { return fonte.pontos * 25.4 / 72 * 1.3; }

QStringList quebra(const QString& texto, const Fonte& fonte, double largura)
{
    const QFontMetricsF metricas(fonteQt(fonte));
    // The metrics are in the font's pixel units, which are tenths of a millimetre, so the width in
    // millimetres is scaled by Unidade to match.
    const auto cabe = [&](const QString& t) { return metricas.horizontalAdvance(t) <= largura * Unidade; };

    QStringList linhas;
    static const QRegularExpression FimDeLinha(QStringLiteral("\r\n|\r|\n"));
    for (const QString& paragrafo : texto.split(FimDeLinha)) {
        // A paragraph that fits is kept verbatim, repeated blanks included; an empty paragraph
        // gives one empty line.
        if (cabe(paragrafo)) {
            linhas << paragrafo;
            continue;
        }
        QString linha;
        // Empty parts are skipped, so runs of blanks in a wrapped paragraph shrink to one.
        for (QString palavra : paragrafo.split(u' ', Qt::SkipEmptyParts)) {
            const QString junto = linha.isEmpty() ? palavra : linha + u' ' + palavra;
            if (cabe(junto)) {
                linha = junto;
                continue;
            }
            if (!linha.isEmpty())
                linhas << linha;
            // Each piece is the longest prefix that fits, but never less than one character, so
            // the loop always ends; a single character too wide is left whole.
            while (palavra.size() > 1 && !cabe(palavra)) {
                qsizetype n = 1;
                while (n + 1 < palavra.size() && cabe(palavra.left(n + 1)))
                    ++n;
                linhas << palavra.left(n);
                palavra = palavra.mid(n);
            }
            // The rest of a cut word, or a word that did not fit beside the line, starts the next
            // line.
            linha = palavra;
        }
        // The last line of the paragraph; it is empty for a paragraph of blanks only.
        linhas << linha;
    }
    // Only trailing blank lines go, so an empty text gives no line while blank lines between
    // paragraphs stay.
    while (!linhas.isEmpty() && linhas.last().trimmed().isEmpty())
        linhas.removeLast();
    return linhas;
}

QPageLayout Documento::layout() const
{
    return QPageLayout(QPageSize(QPageSize::A4), orientacao, QMarginsF(Margem, Margem, Margem, Margem),
                       QPageLayout::Millimeter);
}

QSizeF Documento::area() const { return layout().paintRect(QPageLayout::Millimeter).size(); }

Composicao::Composicao(QPageLayout::Orientation orientacao, Cabecalho cabecalho, double alturaRodape)
    : cabecalho_(std::move(cabecalho))
{
    doc_.orientacao = orientacao;
    area_ = doc_.area();
    // The body stops above the space kept for the footer.
    limite_ = area_.height() - alturaRodape;
    abrePagina();
}

void Composicao::abrePagina()
{
    doc_.paginas.emplace_back();
    atual_ = doc_.paginas.size() - 1;
    y_ = 0;
    // With an infinite body start, reserva called from the header always returns false, so the
    // header can never call abrePagina again.
    inicioCorpo_ = std::numeric_limits<double>::infinity(); // the header never breaks a page
    if (cabecalho_)
        cabecalho_(*this);
    // The body starts where the header left y; reserva never breaks a page while y is still at
    // this point.
    inicioCorpo_ = y_;
}

bool Composicao::reserva(double altura)
{
    // A block taller than a whole page goes on as it is rather than opening pages forever.
    if (y_ + altura <= limite_ || y_ <= inicioCorpo_)
        return false;
    abrePagina();
    return true;
}

void Composicao::texto(double x, double largura, const QString& texto, Fonte fonte, Alinhamento alinhamento)
{
    if (texto.isEmpty())
        return;
    const QRectF caixa(x, y_, largura, alturaLinha(fonte));
    // The box is one line high; y stays where it is.
    doc_.paginas[atual_].itens.push_back({false, caixa, texto, fonte, alinhamento});
}

void Composicao::traco(double x1, double y1, double x2, double y2)
{
    // A rule is stored as the box from its first point to its second and drawn corner to corner.
    doc_.paginas[atual_].itens.push_back({true, QRectF(QPointF(x1, y1), QPointF(x2, y2)), {}, {}, {}});
}

double Composicao::altura(const std::vector<Celula>& celulas)
{
    double altura = 0;
    for (const Celula& c : celulas) {
        // An empty text still counts one line, so every row has a height.
        const auto linhas = std::max<qsizetype>(1, quebra(c.texto, c.fonte, c.largura).size());
        altura = std::max(altura, double(linhas) * alturaLinha(c.fonte));
    }
    return altura;
}

void Composicao::linha(const std::vector<Celula>& celulas)
{
    const double altura = Composicao::altura(celulas);
    // reserva may open a page and reset y, so the row's top is read only after it.
    reserva(altura);
    const double topo = y_;
    for (const Celula& c : celulas) {
        for (const QString& l : quebra(c.texto, c.fonte, c.largura)) {
            texto(c.x, c.largura, l, c.fonte, c.alinhamento);
            y_ += alturaLinha(c.fonte);
        }
        // Every cell starts again at the row's top; columns wrap independently.
        y_ = topo;
    }
    // y moves down by the tallest cell.
    y_ = topo + altura;
}

Documento Composicao::termina(const Rodape& rodape)
{
    if (rodape) {
        const int total = int(doc_.paginas.size());
        for (int i = 0; i < total; ++i) {
            // atual_ is pointed at page i so texto and traco land there, with y at the body's
            // bottom.
            atual_ = size_t(i);
            y_ = limite_;
            rodape(*this, i + 1, total);
        }
    }
    // The pages are moved out; the Composicao holds no document afterwards.
    return std::move(doc_);
}

bool desenha(const Documento& documento, QPagedPaintDevice& dispositivo)
{
    dispositivo.setPageLayout(documento.layout()); // a printer may keep wider margins of its own
    QPainter pintor;
    if (!pintor.begin(&dispositivo))
        return false;
    // Device pixels per tenth of a millimetre are dpi / 254: at 1200 dpi, about 4.72.
    const QTransform escala = QTransform::fromScale(dispositivo.logicalDpiX() / (25.4 * Unidade),
                                                    dispositivo.logicalDpiY() / (25.4 * Unidade));
    QPen caneta(Qt::black, EspessuraTraco);
    caneta.setCapStyle(Qt::SquareCap); // boxes close at their corners

    bool ok = true;
    for (size_t i = 0; ok && i < documento.paginas.size(); ++i) {
        // Every page but the first needs a new device page; a failure stops drawing.
        if (i > 0 && !dispositivo.newPage()) {
            ok = false;
            break;
        }
        pintor.setTransform(escala);
        for (const Item& item : documento.paginas[i].itens) {
            // Millimetres become tenths, the unit of the font pixel sizes and the pen.
            const QRectF caixa(item.caixa.topLeft() * Unidade, item.caixa.size() * Unidade);
            if (item.traco) {
                pintor.setPen(caneta);
                pintor.drawLine(caixa.topLeft(), caixa.bottomRight());
                continue;
            }
            const int horizontal = item.alinhamento == Alinhamento::Centro  ? Qt::AlignHCenter
                                   : item.alinhamento == Alinhamento::Direita ? Qt::AlignRight
                                                                              : Qt::AlignLeft;
            pintor.setPen(Qt::black);
            pintor.setFont(fonteQt(item.fonte));
            // TextDontClip lets a text wider than its box show whole rather than cut.
            pintor.drawText(caixa, horizontal | Qt::AlignVCenter | Qt::TextDontClip | Qt::TextSingleLine, item.texto);
        }
    }
    // end is called even after a failed page, so the painter is always closed.
    return pintor.end() && ok;
}

bool gravaPdf(const QString& caminho, const Documento& documento, QString* erro)
{
    ArquivoSaida arquivo(caminho);
    const auto falha = [&](const QString& motivo) {
        if (erro)
            *erro = motivo;
        return false;
    };
    if (!arquivo.abre())
        return falha(arquivo.erro());
    bool ok;
    {
        QPdfWriter pdf(&arquivo.dispositivo());
        pdf.setCreator(QStringLiteral("rered"));
        ok = desenha(documento, pdf);
    }
    if (!ok)
        return falha(QStringLiteral("o documento não pôde ser desenhado"));
    return arquivo.conclui() || falha(arquivo.erro());
}

} // namespace documento
