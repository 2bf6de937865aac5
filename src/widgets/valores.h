#pragma once
// How the windows show and take amounts, numbers and dates: amounts as 22.470,73 (dots between
// thousands, comma before the cents), typed the same way; dates dd/mm/yyyy. One formatter for
// every field and every grid, and one delegate for the cells a grid lets the user type in.

#include "app/decimal.h"
#include "app/firebird.h"

#include <QStyledItemDelegate>
#include <QValidator>
#include <optional>

// 22470.73 -> "22.470,73"; `casas` decimal places, rounded.
QString formataValor(const Decimal& valor, int casas = 2);
// "22.470,73", "22470,73" or "22470.73" (a dot followed by other than three digits is the
// decimal point), with an optional minus sign; nullopt when the text is no number.
std::optional<Decimal> leValor(const QString& texto);
// The text a grid shows for a value of the database: amounts formatted, dates dd/mm/yyyy (with
// the time only when it has one), anything else as it is.
QString textoCelula(const fb::Valor& valor);
// Whether a grid aligns the value to the right (numbers).
bool alinhaADireita(const fb::Valor& valor);

namespace valores {
inline const QString DataInvalida = QStringLiteral("Data inválida, favor redigitá-la.");
inline const QString NumeroInvalido = QStringLiteral("Número inválido favor redigitá-lo!");
} // namespace valores

// Lets through only what can become an amount: digits, dots, one comma, a leading minus.
class ValidadorValor : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& texto, int& posicao) const override;
};

// A dd/mm/yyyy date; the text that is no date (31/02/2026) is refused when the cell or field is
// left. "" when blank, nullopt when it is no date.
std::optional<QDate> leData(const QString& texto);

// The editor of a grid cell of one kind: a text of some length, a whole number (digits only), a
// date (typed in its mask, checked when the cell is left) or an amount. A value that is not one
// stays in the editor with a message, and nothing reaches the model.
class DelegadoCelula : public QStyledItemDelegate {
    Q_OBJECT
public:
    enum class Tipo { Texto, Numero, Data, Valor };
    DelegadoCelula(Tipo tipo, int tamanho, QObject* pai);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
    QString displayText(const QVariant& valor, const QLocale& local) const override;
    // The cell being typed, taken before a save: false (after the message, the editor keeping the
    // focus) when it holds no value of the kind.
    bool confirma(QWidget* editor);

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The text of the editor as the model takes it; nullopt when it is not a value of the kind.
    std::optional<QString> valorDoEditor(const QWidget* editor) const;

    Tipo tipo_;
    int tamanho_;
};
