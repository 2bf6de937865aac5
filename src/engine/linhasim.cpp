/*
 * Splits one line of a SIM text file into items at commas outside double quotes.
 * `ItensSim::divide` stores views into the line itself, except for quoted items with doubled
 * quotes: those are rebuilt as strings in a deque, whose elements stay in place as more are added,
 * so views into them remain valid. The first malformed item sets the error and ends the split, and
 * the items read up to that point are kept. `divideLinhaSim` copies each view into a QString of
 * its own.
 */
#include "linhasim.h"

#include <algorithm>

namespace {
inline bool branco(QChar c)
{
    const char16_t u = c.unicode();
    // Blank means space and the control characters, DEL, and non-ASCII Unicode spaces such as
    // U+00A0.
    return u <= 0x20 || u == 0x7f || (u >= 0x80 && c.isSpace());
}

inline QStringView aparado(QStringView s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && branco(s[i]))
        ++i;
    while (f > i && branco(s[f - 1]))
        --f;
    return s.sliced(i, f - i);
}
} // namespace

void ItensSim::divide(QStringView linha)
{
    itens_.clear();
    desfeitos_.clear();
    erro_.clear();
    // An empty or all-blank line gives no items and no error.
    if (std::all_of(linha.begin(), linha.end(), branco))
        return;
    const qsizetype n = linha.size();
    qsizetype i = 0;
    for (;;) {
        const qsizetype inicio = i;
        while (i < n && branco(linha[i]))
            ++i;
        if (i < n && linha[i] == u'"') {
            // The text between the quotes; a doubled quote inside makes it a text of its own.
            const qsizetype abre = ++i;
            // This stays null until the first doubled quote. From then on the item is built in
            // this string instead of viewed in the line.
            QString* desfeito = nullptr;
            bool fechado = false;
            while (i < n) {
                qsizetype aspa = i;
                while (aspa < n && linha[aspa] != u'"')
                    ++aspa;
                if (aspa == n)
                    aspa = -1;
                // With no closing quote left, the rest of the line joins the item and the loop
                // ends with the item still open.
                if (aspa < 0) {
                    if (desfeito)
                        *desfeito += linha.sliced(i);
                    i = n;
                    break;
                }
                // For "a""b" the first doubled quote copies "a" and adds one quote, then the scan
                // resumes after both quotes; the closing quote appends "b".
                if (aspa + 1 < n && linha[aspa + 1] == u'"') {
                    if (!desfeito)
                        desfeito = &desfeitos_.emplace_back(linha.sliced(abre, aspa - abre).toString());
                    else
                        *desfeito += linha.sliced(i, aspa - i);
                    *desfeito += u'"';
                    i = aspa + 2;
                    continue;
                }
                if (desfeito)
                    *desfeito += linha.sliced(i, aspa - i);
                itens_.push_back(desfeito ? QStringView(*desfeito) : linha.sliced(abre, aspa - abre));
                i = aspa + 1;
                fechado = true;
                break;
            }
            // The number counts from 1: a closed item is already in the list, and an open one is
            // not.
            const int numero = int(itens_.size()) + (fechado ? 0 : 1);
            if (!fechado) {
                erro_ = QStringLiteral("Item %1: aspas abertas e não fechadas.").arg(numero);
                // The open item is still kept, trimmed, beside the error.
                itens_.push_back(aparado(desfeito ? QStringView(*desfeito) : linha.sliced(abre)));
                return;
            }
            // Quoted text is trimmed as well, so " a " inside quotes gives "a".
            itens_.back() = aparado(itens_.back());
            while (i < n && branco(linha[i]))
                ++i;
            // Text between the closing quote and the next comma stops the split; the quoted item
            // is kept.
            if (i < n && linha[i] != u',') {
                erro_ = QStringLiteral("Item %1: texto depois das aspas de fechamento.").arg(numero);
                return;
            }
        } else {
            while (i < n && linha[i] != u',')
                ++i;
            // The item starts at `inicio`, leading blanks included, and trimming removes them.
            itens_.push_back(aparado(linha.sliced(inicio, i - inicio)));
        }
        if (i >= n)
            return;
        ++i; // the comma; one at the very end adds an empty item
        if (i >= n) {
            itens_.push_back(QStringView());
            return;
        }
    }
}

LinhaDividida divideLinhaSim(QStringView linha)
{
    const ItensSim itens(linha);
    LinhaDividida r;
    r.itens.reserve(itens.tamanho());
    for (qsizetype i = 0; i < itens.tamanho(); ++i)
        r.itens << itens.item(i).toString();
    r.erro = itens.erro();
    return r;
}
