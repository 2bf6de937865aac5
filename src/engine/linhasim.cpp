#include "linhasim.h"

namespace {
bool branco(QChar c)
{
    return c.isSpace() || c.unicode() < 0x20 || c.unicode() == 0x7f;
}

QString aparado(QStringView s)
{
    qsizetype i = 0, f = s.size();
    while (i < f && branco(s[i]))
        ++i;
    while (f > i && branco(s[f - 1]))
        --f;
    return s.sliced(i, f - i).toString();
}
} // namespace

LinhaDividida divideLinhaSim(QStringView linha)
{
    LinhaDividida r;
    if (aparado(linha).isEmpty())
        return r;
    const qsizetype n = linha.size();
    qsizetype i = 0;
    for (;;) {
        const qsizetype inicio = i;
        while (i < n && branco(linha[i]))
            ++i;
        if (i < n && linha[i] == u'"') {
            QString item;
            ++i;
            bool fechado = false;
            while (i < n) {
                if (linha[i] == u'"') {
                    if (i + 1 < n && linha[i + 1] == u'"') {
                        item += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    fechado = true;
                    break;
                }
                item += linha[i++];
            }
            const int numero = int(r.itens.size()) + 1;
            if (!fechado) {
                r.erro = QStringLiteral("Item %1: aspas abertas e não fechadas.").arg(numero);
                r.itens << aparado(item);
                return r;
            }
            while (i < n && branco(linha[i]))
                ++i;
            if (i < n && linha[i] != u',') {
                r.erro = QStringLiteral("Item %1: texto depois das aspas de fechamento.").arg(numero);
                r.itens << aparado(item);
                return r;
            }
            r.itens << aparado(item);
        } else {
            while (i < n && linha[i] != u',')
                ++i;
            r.itens << aparado(linha.sliced(inicio, i - inicio));
        }
        if (i >= n)
            return r;
        ++i; // the comma; one at the very end adds an empty item
        if (i >= n) {
            r.itens << QString();
            return r;
        }
    }
}
