#pragma once
// Reading one line of a SIM text file, whoever wrote it (the payroll system's files, a delivery's
// own files): items are separated by commas outside double quotes, as the SIM record writer
// produces them.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>
#include <deque>

// The rules of a line:
// - a comma outside quotes ends an item; a comma as the last character adds one empty item;
// - an item that starts with a double quote runs to the matching quote, "" standing for one quote;
//   commas and blanks inside belong to the item and the quotes are removed;
// - blanks inside an unquoted item stay in it (they never split it);
// - every item is trimmed of blanks and control characters (CR, LF, tab) at both ends.
// A blank line gives no items. A quote left open, or text between a closing quote and the next
// comma, makes the line malformed (`erro` says which item).

// The items of a line where they stand in it, for a reader that only looks at them: nothing is
// copied but the rare item whose doubled quotes had to be undone. The line must outlive the items;
// `divide` takes the next line and reuses the room of the last.
class ItensSim {
public:
    ItensSim() = default;
    explicit ItensSim(QStringView linha) { divide(linha); }
    ItensSim(const ItensSim&) = delete;
    ItensSim& operator=(const ItensSim&) = delete;

    void divide(QStringView linha);
    qsizetype tamanho() const { return itens_.size(); }
    QStringView item(qsizetype i) const { return itens_[i]; }
    // Empty when the line is well formed; otherwise why it is not (in Portuguese).
    const QString& erro() const { return erro_; }

private:
    QVarLengthArray<QStringView, 64> itens_;
    std::deque<QString> desfeitos_; // the items whose doubled quotes were undone
    QString erro_;
};

struct LinhaDividida {
    QStringList itens;
    // Empty when the line is well formed; otherwise why it is not (in Portuguese).
    QString erro;
};

// The items of a line as texts of their own.
LinhaDividida divideLinhaSim(QStringView linha);
