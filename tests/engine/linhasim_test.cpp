// Splitting the lines of SIM files written by other systems.

#include "engine/linhasim.h"

#include <gtest/gtest.h>

namespace {
// One table row: the raw line as UTF-8 bytes and the exact items divideLinhaSim must return for
// it.
struct Caso {
    const char* linha;
    QStringList itens;
};
} // namespace

TEST(LinhaSim, DivideRespeitandoAspas)
{
    // The cases cover commas inside quotes and doubled quotes read as one quote. They also cover
    // unquoted text, and blanks and a trailing carriage return trimmed around items. Empty items
    // before, between and after commas come back as empty strings, and a tab is kept inside an
    // item.
    const Caso casos[] = {
        {R"("958","057",1)", {"958", "057", "1"}},
        {R"("SILVA, JOSE",2)", {"SILVA, JOSE", "2"}},
        {R"("RUA A, 1, CENTRO",x)", {"RUA A, 1, CENTRO", "x"}},
        {R"("ELE DISSE ""OI""",3)", {"ELE DISSE \"OI\"", "3"}},
        {R"(MARIA DA SILVA,4)", {"MARIA DA SILVA", "4"}},
        {"  a  ,  \" b \" ,c\r", {"a", "b", "c"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {",", {"", ""}},
        {"a\tb,c", {"a\tb", "c"}},
        {"\"\",1", {"", "1"}},
    };
    for (const Caso& c : casos) {
        const LinhaDividida d = divideLinhaSim(QString::fromUtf8(c.linha));
        EXPECT_TRUE(d.erro.isEmpty()) << c.linha << ": " << d.erro.toStdString();
        // Items are joined with '|' in the failure message so that empty items stay visible.
        EXPECT_EQ(d.itens, c.itens) << c.linha << " -> " << d.itens.join(u'|').toStdString();
    }
}

TEST(LinhaSim, LinhaEmBrancoNaoTemItens)
{
    EXPECT_TRUE(divideLinhaSim(u"").itens.isEmpty());
    // A line holding only blanks and a carriage return counts as blank and gives no items at all,
    // not one empty item.
    EXPECT_TRUE(divideLinhaSim(u"  \r").itens.isEmpty());
    EXPECT_TRUE(divideLinhaSim(u"").erro.isEmpty());
}

TEST(LinhaSim, AspasMalFormadasSaoRecusadas)
{
    // An unclosed quote is reported against the item where it opened, counted from 1: here the
    // quote opens item 2.
    const LinhaDividida aberta = divideLinhaSim(u"1,\"SILVA, JOSE,2");
    EXPECT_EQ(aberta.erro, u"Item 2: aspas abertas e não fechadas.");
    // Text right after a closing quote is refused as well; "A"B is the third item, so the message
    // names item 3.
    const LinhaDividida depois = divideLinhaSim(u"1,2,\"A\"B,3");
    EXPECT_EQ(depois.erro, u"Item 3: texto depois das aspas de fechamento.");
}
