/*
 * Draws the five state icons in code, gives their legend texts and the status list's column rule,
 * and implements ModeloErros. The model keeps the whole log in todas_. carrega, filtra and ordena
 * each end in atualiza, which rebuilds visiveis_ through filtroErros and an optional stable sort
 * and resets the model so views re-read everything. data serves visiveis_, while larguras measures
 * over todas_.
 */
#include "geracaomodelos.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

namespace {

QPixmap desenhaImagem(ImagemStatus imagem)
{
    constexpr int Lado = 16;
    QPixmap p(Lado, Lado);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    // The disc is inset by one pixel on each side so its antialiased edge stays inside the
    // 16-pixel square.
    const QRectF circulo(1, 1, Lado - 2, Lado - 2);
    QPen traco(Qt::white, 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (imagem) {
    case ImagemStatus::Erro: // a red disc with a cross
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(200, 30, 30));
        pintor.drawEllipse(circulo);
        pintor.setPen(traco);
        pintor.drawLine(QPointF(5, 5), QPointF(11, 11));
        pintor.drawLine(QPointF(11, 5), QPointF(5, 11));
        break;
    case ImagemStatus::Sucesso: // a green disc with a tick
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(40, 150, 40));
        pintor.drawEllipse(circulo);
        pintor.setPen(traco);
        pintor.drawPolyline(QPolygonF{QPointF(4.5, 8.5), QPointF(7, 11), QPointF(11.5, 5)});
        break;
    case ImagemStatus::Preenchendo: // a blue disc with three dots: still being written
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(40, 90, 200));
        pintor.drawEllipse(circulo);
        pintor.setBrush(Qt::white);
        for (double x : {4.5, 8.0, 11.5})
            pintor.drawEllipse(QPointF(x, 8), 1.3, 1.3);
        break;
    case ImagemStatus::SemInformacao: // a grey disc with a dash
        pintor.setPen(Qt::NoPen);
        pintor.setBrush(QColor(150, 150, 150));
        pintor.drawEllipse(circulo);
        pintor.setPen(traco);
        pintor.drawLine(QPointF(4.5, 8), QPointF(11.5, 8));
        break;
    case ImagemStatus::Advertencia: { // a yellow triangle with an exclamation mark
        QPainterPath triangulo;
        // The triangle has its apex at (8, 1) and its base at y 14.5, with the exclamation mark's
        // bar from y 5.5 to 9.5 and its dot at y 12.
        triangulo.moveTo(8, 1);
        triangulo.lineTo(15, 14.5);
        triangulo.lineTo(1, 14.5);
        triangulo.closeSubpath();
        pintor.setPen(QPen(QColor(150, 110, 0), 1));
        pintor.setBrush(QColor(250, 200, 30));
        pintor.drawPath(triangulo);
        pintor.setPen(QPen(Qt::black, 1.6, Qt::SolidLine, Qt::RoundCap));
        pintor.drawLine(QPointF(8, 5.5), QPointF(8, 9.5));
        pintor.drawPoint(QPointF(8, 12));
        break;
    }
    }
    return p;
}

} // namespace

QIcon imagemStatus(ImagemStatus imagem)
{
    // Drawn once and never released: a pixmap must not be freed after the application object.
    static const auto* imagens = [] {
        auto* v = new std::vector<QIcon>;
        for (ImagemStatus i : ImagensStatus)
            v->push_back(QIcon(desenhaImagem(i)));
        return v;
    }();
    return imagens->at(size_t(imagem));
}

QString legendaStatus(ImagemStatus imagem)
{
    switch (imagem) {
    case ImagemStatus::Erro: return QStringLiteral("Dados incorretos");
    case ImagemStatus::Sucesso: return QStringLiteral("Com Sucesso");
    case ImagemStatus::Preenchendo: return QStringLiteral("Sendo Preenchido");
    case ImagemStatus::SemInformacao: return QStringLiteral("Nenhuma Informação");
    case ImagemStatus::Advertencia: return QStringLiteral("Advertência ou Não Gerado por este Módulo");
    }
    // A value outside the five enumerators gets an empty legend.
    return {};
}

namespace listaStatus {

const QStringList& titulos()
{
    static const QStringList t = {QStringLiteral("Arquivo Gerado"), QStringLiteral("Descrição do Arquivo"),
                                  QStringLiteral("Linhas"),         QStringLiteral("Data"),
                                  QStringLiteral("Tamanho"),        QStringLiteral("Arquivo Salvo em...")};
    return t;
}

int larguraElastica(int larguraLista)
{
    // For example, a 1000-pixel list gives (640 / 2) - 10 = 310, and a 1001-pixel list gives
    // round(320.5) - 10 = 311.
    return int(std::lround((larguraLista - 360) / 2.0)) - 10;
}

QColor corLinha(int linha)
{
    return linha % 2 == 0 ? QColor(255, 255, 236) : QColor(210, 230, 210);
}

} // namespace listaStatus

// ---- ModeloErros ---------------------------------------------------------------------------

namespace {
// The titles follow the Coluna order, so SEQ is titled "CAMPO" and CORRIGIR is titled "VALOR DO
// CAMPO ATUAL".
const QString Titulos[ModeloErros::Colunas] = {
    QStringLiteral("STATUS"),
    QStringLiteral("TIPO"),
    QStringLiteral("CAMPO"),
    QStringLiteral("ID"),
    QStringLiteral("ERRO"),
    QStringLiteral("VALOR DO CAMPO ATUAL"),
    QStringLiteral("SOLUÇÃO A SER APLICADA"),
    QStringLiteral("LINHA (Duplo Clique para Abrir detalhes da Linha)"),
};
} // namespace

QString ModeloErros::texto(const RegistroErro& e, int coluna)
{
    switch (coluna) {
    case STATUS: return e.STATUS;
    case TIPO: return e.TIPO;
    // SEQ is the one numeric field, so it is formatted here for display and for measuring.
    case SEQ: return QString::number(e.SEQ);
    case ID: return e.ID;
    case ERRO: return e.ERRO;
    case CORRIGIR: return e.CORRIGIR;
    case SOLUCAO: return e.SOLUCAO;
    case LINHA: return e.LINHA;
    }
    return {};
}

// A new log drops the filters and the sort, so it first shows every row in its given order.
void ModeloErros::carrega(std::vector<RegistroErro> linhas)
{
    todas_ = std::move(linhas);
    status_.clear();
    arquivo_.clear();
    coluna_.reset();
    ordem_ = Qt::AscendingOrder;
    atualiza();
}

void ModeloErros::filtra(const QString& status, const QString& arquivo)
{
    status_ = status;
    arquivo_ = arquivo;
    atualiza();
}

void ModeloErros::ordena(int coluna)
{
    // Only a second click on the column already sorted ascending gives descending. A new column,
    // or a third click, gives ascending again.
    ordem_ = coluna_ == coluna && ordem_ == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    coluna_ = coluna;
    atualiza();
}

void ModeloErros::atualiza()
{
    beginResetModel();
    expressao_ = filtroErros::expressao(status_, arquivo_);
    visiveis_ = filtroErros::aplica(todas_, status_, arquivo_);
    if (coluna_) {
        const int c = *coluna_;
        const bool crescente = ordem_ == Qt::AscendingOrder;
        // The stable sort keeps the filter's order among equal keys.
        std::stable_sort(visiveis_.begin(), visiveis_.end(), [c, crescente](const RegistroErro& a, const RegistroErro& b) {
            // SEQ compares as numbers, so 9 sorts before 10; as text "10" would come first. (a >
            // b) - (a < b) yields -1, 0 or 1 with no subtraction overflow.
            const int comparacao = c == SEQ ? (a.SEQ > b.SEQ) - (a.SEQ < b.SEQ) : texto(a, c).compare(texto(b, c));
            return crescente ? comparacao < 0 : comparacao > 0;
        });
    }
    endResetModel();
}

QString ModeloErros::textoCompleto(const QModelIndex& indice) const
{
    // Unlike data, this returns LINHA uncut. An invalid or out-of-range index gives an empty text.
    if (!indice.isValid() || size_t(indice.row()) >= visiveis_.size())
        return {};
    return texto(visiveis_[size_t(indice.row())], indice.column());
}

std::vector<int> ModeloErros::larguras(int visivel) const
{
    std::vector<int> r;
    for (int c = 0; c < Colunas; ++c) {
        qsizetype maior = 0;
        for (const RegistroErro& e : todas_)
            maior = std::max(maior, texto(e, c).left(MaximoLinha).size());
        const qsizetype titulo = Titulos[c].size();
        // The title is used only when strictly longer. For example, ID with a 2-character title
        // and a longest value of 5 gives 8 × 5 = 40, while an empty column gives 20.
        r.push_back(int(titulo > maior ? 10 * titulo : 8 * maior));
    }
    for (int c : {TIPO, ID, CORRIGIR})
        r[size_t(c)] = std::min(r[size_t(c)], visivel / 7);
    const int resto = visivel - r[STATUS] - r[TIPO] - r[SEQ] - r[ID] - r[CORRIGIR];
    for (int c : {ERRO, SOLUCAO})
        r[size_t(c)] = std::max(int(10 * Titulos[c].size()) / 2, std::min(r[size_t(c)], resto / 2));
    return r;
}

int ModeloErros::rowCount(const QModelIndex& pai) const
{
    // The table is flat: any valid parent has no rows.
    return pai.isValid() ? 0 : int(visiveis_.size());
}

int ModeloErros::columnCount(const QModelIndex& pai) const
{
    return pai.isValid() ? 0 : Colunas;
}

QVariant ModeloErros::data(const QModelIndex& indice, int papel) const
{
    if (!indice.isValid() || size_t(indice.row()) >= visiveis_.size())
        return {};
    const RegistroErro& e = visiveis_[size_t(indice.row())];
    const int c = indice.column();
    if (papel == Qt::DecorationRole && c == STATUS)
        return imagemStatus(e.STATUS == u"ERRO" ? ImagemStatus::Erro : ImagemStatus::Advertencia);
    if (papel == Qt::ToolTipRole) // the whole text of a cell the column cuts
        return c == LINHA ? e.LINHA.left(MaximoLinha) : texto(e, c);
    if (papel == Qt::DisplayRole && c != STATUS)
        return c == LINHA ? e.LINHA.left(MaximoLinha) : texto(e, c);
    return {};
}

QVariant ModeloErros::headerData(int secao, Qt::Orientation orientacao, int papel) const
{
    if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole && secao >= 0 && secao < Colunas)
        return Titulos[secao];
    // Vertical headers and other roles fall back to the base class.
    return QAbstractTableModel::headerData(secao, orientacao, papel);
}
