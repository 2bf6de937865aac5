/*
 * Converts decimal values to and from text with dot-grouped thousands and comma decimals, and
 * digit strings to dates. DelegadoCelula, a line-edit delegate for editable grid cells, builds on
 * these conversions. valorDoEditor is its single check: setModelData writes only what it accepts,
 * and confirma warns and keeps the focus when it refuses. eventFilter calls confirma when Enter,
 * Tab or leaving the cell would carry a refused value out.
 */
#include "valores.h"

#include "mensageiro.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QRegularExpressionValidator>

QString formataValor(const Decimal& valor, int casas)
{
    const Decimal arredondado = valor.arredondado(casas);
    // Grouping works on the absolute value so the minus is never counted as a digit; it is put
    // back at the end.
    const QString absoluto = arredondado.abs().texto(casas);
    const qsizetype ponto = absoluto.indexOf(u'.');
    const QString inteira = ponto < 0 ? absoluto : absoluto.left(ponto);
    QString agrupada;
    for (qsizetype i = 0; i < inteira.size(); ++i) {
        // A dot goes before each digit whose distance from the end is a multiple of three: for
        // "1234567", i=1 leaves 6 and i=4 leaves 3, giving "1.234.567".
        if (i > 0 && (inteira.size() - i) % 3 == 0)
            agrupada += u'.';
        agrupada += inteira[i];
    }
    if (ponto >= 0)
        agrupada += u',' + absoluto.mid(ponto + 1);
    return arredondado.negativo() ? u'-' + agrupada : agrupada;
}

std::optional<Decimal> leValor(const QString& texto)
{
    QString t = texto.trimmed();
    // Three shapes are read: comma decimals with optional dot grouping ("1.234,5", "12,", ",5"),
    // dot-grouped thousands ("1.234.567") and a plain number with an optional dot decimal. So
    // "1.234" reads as 1234 while "1.23" falls to the third shape and reads as 1.23; empty text
    // matches none and is nullopt.
    static const QRegularExpression comVirgula(QStringLiteral("^-?[0-9.]*[0-9],[0-9]*$|^-?[0-9.]*,[0-9]+$"));
    static const QRegularExpression milhares(QStringLiteral("^-?[0-9]{1,3}(\\.[0-9]{3})+$"));
    static const QRegularExpression simples(QStringLiteral("^-?[0-9]+(\\.[0-9]+)?$"));
    if (comVirgula.match(t).hasMatch()) {
        t.remove(u'.');
        t.replace(u',', u'.');
        // "12," becomes "12." after the swap, and the chop leaves "12" for the parser.
        if (t.endsWith(u'.'))
            t.chop(1);
    } else if (milhares.match(t).hasMatch()) {
        t.remove(u'.');
    } else if (!simples.match(t).hasMatch()) {
        return std::nullopt;
    }
    return Decimal::analisa(t);
}

QString textoCelula(const fb::Valor& v)
{
    // Reals go through decimal() too, so they print with the same grouping and comma as decimals.
    if (v.ehDecimal() || v.ehReal())
        return formataValor(v.decimal());
    if (v.ehData())
        return v.data().toString(QStringLiteral("dd/MM/yyyy"));
    if (v.ehDataHora()) {
        const QDateTime d = v.dataHora();
        // A timestamp at exactly midnight prints as the date alone; any other time adds hh:mm.
        return d.time() == QTime(0, 0) ? d.date().toString(QStringLiteral("dd/MM/yyyy"))
                                       : d.toString(QStringLiteral("dd/MM/yyyy hh:mm"));
    }
    return v.texto();
}

bool alinhaADireita(const fb::Valor& v)
{
    return v.ehDecimal() || v.ehReal() || v.ehInteiro();
}

QValidator::State ValidadorValor::validate(QString& texto, int&) const
{
    // Accepts partial input while typing and never answers Intermediate: empty text or a lone "-"
    // counts as Acceptable here and is judged by leValor on commit.
    static const QRegularExpression parcial(QStringLiteral("^-?[0-9.]*(,[0-9]*)?$"));
    return parcial.match(texto).hasMatch() ? Acceptable : Invalid;
}

std::optional<QDate> leData(const QString& texto)
{
    QString digitos;
    for (const QChar c : texto)
        if (c.isDigit())
            digitos += c;
    // Text without digits, such as the date mask left empty, gives a null QDate, meaning a cleared
    // date, unlike nullopt for a bad one.
    if (digitos.isEmpty())
        return QDate();
    const QDate d = QDate::fromString(digitos, QStringLiteral("ddMMyyyy"));
    // Exactly eight digits in day-month-year order are needed, so "1/2/23" is refused, as is a day
    // 31 in a 30-day month.
    if (digitos.size() != 8 || !d.isValid())
        return std::nullopt;
    return d;
}

// ---- DelegadoCelula ----------------------------------------------------------------------------

DelegadoCelula::DelegadoCelula(Tipo tipo, int tamanho, QObject* pai)
    : QStyledItemDelegate(pai), tipo_(tipo), tamanho_(tamanho)
{
}

QWidget* DelegadoCelula::createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const
{
    auto* e = new QLineEdit(pai);
    e->setFrame(false);
    switch (tipo_) {
    case Tipo::Texto:
        if (tamanho_ > 0)
            e->setMaxLength(tamanho_);
        break;
    case Tipo::Numero:
        // Number cells take only digits, at most tamanho_ of them or 18 when no size is given,
        // with no sign or separator.
        e->setValidator(new QRegularExpressionValidator(
            QRegularExpression(QStringLiteral("[0-9]{0,%1}").arg(tamanho_ > 0 ? tamanho_ : 18)), e));
        break;
    case Tipo::Data:
        e->setInputMask(QStringLiteral("99/99/9999;_"));
        break;
    case Tipo::Valor:
        e->setValidator(new ValidadorValor(e));
        e->setAlignment(Qt::AlignRight);
        break;
    }
    return e;
}

void DelegadoCelula::setEditorData(QWidget* editor, const QModelIndex& indice) const
{
    auto* e = static_cast<QLineEdit*>(editor);
    const QString texto = indice.data(Qt::EditRole).toString();
    // Value cells open on the same grouped comma text the cell shows, which leValor reads back.
    e->setText(tipo_ == Tipo::Valor ? displayText(texto, {}) : texto);
}

std::optional<QString> DelegadoCelula::valorDoEditor(const QWidget* editor) const
{
    const QString texto = static_cast<const QLineEdit*>(editor)->text().trimmed();
    switch (tipo_) {
    case Tipo::Data: {
        const std::optional<QDate> d = leData(texto);
        if (!d)
            return std::nullopt;
        return d->isNull() ? QString() : d->toString(QStringLiteral("dd/MM/yyyy"));
    }
    case Tipo::Valor: {
        if (texto.isEmpty())
            return QString();
        const std::optional<Decimal> v = leValor(texto);
        if (!v)
            return std::nullopt;
        // Values are stored as dot-decimal text with two places: "1.234,5" becomes "1234.50"; an
        // emptied value cell is stored as empty text.
        return v->texto(2);
    }
    case Tipo::Numero:
    case Tipo::Texto:
        break;
    }
    return texto;
}

void DelegadoCelula::setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const
{
    // A refused value is not written, so the model keeps what it had.
    if (const std::optional<QString> v = valorDoEditor(editor))
        modelo->setData(indice, *v, Qt::EditRole);
}

QString DelegadoCelula::displayText(const QVariant& valor, const QLocale& local) const
{
    if (tipo_ == Tipo::Valor) {
        const QString t = valor.toString();
        // Text leValor cannot read, empty text included, falls to the default display unchanged.
        if (const std::optional<Decimal> v = leValor(t); v && !t.isEmpty())
            return formataValor(*v);
    }
    return QStyledItemDelegate::displayText(valor, local);
}

bool DelegadoCelula::confirma(QWidget* editor)
{
    if (!valorDoEditor(editor)) {
        mensagem::avisa(tipo_ == Tipo::Data ? valores::DataInvalida : valores::NumeroInvalido);
        editor->setFocus();
        return false;
    }
    // commitData makes the view call setModelData, which writes the value into the model.
    emit commitData(editor);
    return true;
}

bool DelegadoCelula::eventFilter(QObject* objeto, QEvent* evento)
{
    auto* editor = qobject_cast<QWidget*>(objeto);
    bool sai = false;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        sai = tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Tab || tecla == Qt::Key_Backtab;
    } else if (evento->type() == QEvent::FocusOut) {
        // a message box or a menu over the cell is not leaving it
        const Qt::FocusReason motivo = static_cast<QFocusEvent*>(evento)->reason();
        sai = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
    }
    // Only a refused value is stopped: the event is consumed so the editor stays open under the
    // warning, while an accepted value passes to the base filter, which commits and closes as
    // usual.
    if (editor && sai && !valorDoEditor(editor)) {
        confirma(editor);
        return true;
    }
    return QStyledItemDelegate::eventFilter(objeto, evento);
}
