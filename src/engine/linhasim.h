#pragma once
// Reading one line of a SIM text file written by another system (the payroll files): items are
// separated by commas outside double quotes, as the SIM record writer produces them.

#include <QString>
#include <QStringList>
#include <QStringView>

struct LinhaDividida {
    QStringList itens;
    // Empty when the line is well formed; otherwise why it is not (in Portuguese).
    QString erro;
};

// Splits a line into its items:
// - a comma outside quotes ends an item; a comma as the last character adds one empty item;
// - an item that starts with a double quote runs to the matching quote, "" standing for one quote;
//   commas and blanks inside belong to the item and the quotes are removed;
// - blanks inside an unquoted item stay in it (they never split it);
// - every item is trimmed of blanks and control characters (CR, LF, tab) at both ends.
// A blank line gives no items. A quote left open, or text between a closing quote and the next
// comma, makes the line malformed (`erro` says which item).
LinhaDividida divideLinhaSim(QStringView linha);
