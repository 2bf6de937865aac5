// The court-code tables and their import from the fixed-column text file: columns counted in
// characters of Windows-1252 text, blank lines skipped, the former table kept when an import is
// interrupted, and the search of the code picker.

#include "app/win1252.h"
#include "utilities/tabelatribunal.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets a fresh temporary directory, so the table and text files of one test never reach
// another; the table file at xml does not exist until a test creates it.
struct TabelasTribunal : ::testing::Test {
    QString caminho(const QString& nome) const { return dir.filePath(nome); }
    // Always writes the same file name and truncates it, so a second call in one test replaces the
    // first content instead of appending; the text is stored in Windows-1252, one byte per
    // character, as the import reads it.
    QString texto(const QString& conteudo)
    {
        const QString c = caminho(u"RERED_EXTRA_ORC.TXT"_s);
        QFile f(c);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(win1252::codifica(conteudo));
        return c;
    }
    QByteArray bytes(const QString& c) const
    {
        QFile f(c);
        // A missing or unreadable file gives an empty array, so comparing the bytes of a file that
        // was never written does not stop the test.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QTemporaryDir dir;
    // dir is declared before xml and so is constructed first, which lets this initializer ask it
    // for a path.
    const QString xml = dir.filePath(u"RERED_EXTRA_ORC.XML"_s);
};

} // namespace

TEST_F(TabelasTribunal, ImportaColunasFixasEmCaracteres)
{
    // The import refuses to run without an existing table (see ArquivosQueFaltam), so the table is
    // created first.
    TabelaTribunal::abre(xml); // the empty table the picker creates
    // The expected description is 250 of these 260 characters, so a longer description is cut at
    // 250.
    const QString longa = QString(260, u'x');
    // Accented letters are one byte and one column each; a 25-character code gives its last five
    // characters to the description.
    const QString txt = texto(u"100002004           Restos a Pagar 2004\r\n"_s
                              u"\r\n"_s
                              u"   \r\n"_s
                              u"199999999           Repasse do Duodécimo da Câmara   \r\n"_s
                              u"1234567890123456789012345 Conta\r\n"_s
                              u"300000001           "_s + longa + u"\r\n"_s);
    std::vector<std::pair<int, int>> passos;
    const importacao::Resultado r =
        importacao::importa(txt, xml, [&](int lidas, int total) { passos.emplace_back(lidas, total); });
    EXPECT_TRUE(r.importada);
    EXPECT_EQ(r.mensagem, u"Importação Concluida!");
    // linhas counts every line read, the blank and space-only ones too, while codigos counts only
    // the four lines that gave an item.
    EXPECT_EQ(r.linhas, 6);
    EXPECT_EQ(r.codigos, 4);
    ASSERT_EQ(passos.size(), 7u) << "once before the first line and once per line, blank ones included";
    // The first report comes before any line is read and already carries the total, so the total
    // is known before reading starts.
    EXPECT_EQ(passos.front(), std::make_pair(0, 6));
    EXPECT_EQ(passos.back(), std::make_pair(6, 6));

    const TabelaTribunal t = TabelaTribunal::le(xml);
    // The items come back ordered by code as text, not in file order: "12345678901234567890" sits
    // between "100002004" and "199999999". The code is the first 20 characters, and trailing
    // spaces of a description are dropped.
    EXPECT_EQ(t.itens(), (std::vector<ItemTabela>{
                             {u"100002004"_s, u"Restos a Pagar 2004"_s},
                             {u"12345678901234567890"_s, u"12345 Conta"_s},
                             {u"199999999"_s, u"Repasse do Duodécimo da Câmara"_s},
                             {u"300000001"_s, QString(250, u'x')},
                         }));
}

TEST_F(TabelasTribunal, ImportacaoInterrompidaMantemATabelaAnterior)
{
    TabelaTribunal antiga;
    antiga.insere({u"218810101"_s, u"INSS"_s});
    // The table is written to disk before the import so that its exact bytes can be compared
    // afterwards.
    antiga.grava(xml);
    const QByteArray antes = bytes(xml);
    const QString txt = texto(u"100002004           Restos a Pagar 2004\r\n200000101           Duodécimo\r\n"_s);

    const importacao::Resultado r = importacao::importa(txt, xml, [](int lidas, int) {
        // Thrown from inside the import after the first line is read, so the failure strikes
        // midway through the file; its text ends the message.
        if (lidas == 1)
            throw std::runtime_error("leitura interrompida");
    });
    EXPECT_FALSE(r.importada);
    EXPECT_EQ(r.mensagem, u"Erro ao fazer a Importação. \rErro: leitura interrompida");
    EXPECT_EQ(bytes(xml), antes);
    // Only the text file and the table remain in the directory.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2) << "no temporary file is left behind";
}

TEST_F(TabelasTribunal, ArquivosQueFaltam)
{
    importacao::Resultado r = importacao::importa(caminho(u"NAO_EXISTE.TXT"_s), xml);
    EXPECT_EQ(r.mensagem, u"Arquivo TXT não foi encontrado na pasta Escolhida. Verifique!");
    // focaCaminho is true here, where the text file itself is missing, so the caller can send the
    // user back to the path field.
    EXPECT_TRUE(r.focaCaminho);

    // The text file now exists, but no table was created in this test, which gives the second
    // message naming the table path.
    r = importacao::importa(texto(u"1 x\r\n"_s), xml);
    EXPECT_FALSE(r.importada);
    EXPECT_FALSE(r.focaCaminho);
    EXPECT_EQ(r.mensagem, u"Arquivo "_s + xml + u" não foi encontrado na pasta Padrão do Banco de Dados. Verifique!"_s);
    EXPECT_FALSE(QFile::exists(xml)) << "the import does not create the table";
}

TEST_F(TabelasTribunal, PesquisaProcuraEGeraTexto)
{
    TabelaTribunal t = TabelaTribunal::abre(xml);
    EXPECT_TRUE(t.itens().empty());
    t.insere({u"200000101"_s, u"Repasse do Duodécimo"_s});
    // The code is given with surrounding spaces; the later checks expect it stored as "100002004".
    t.insere({u" 100002004 "_s, u"Restos a Pagar 2004"_s});
    t.insere({u"100002005"_s, u"RESTOS A PAGAR 2005"_s});
    t.grava(xml);
    const TabelaTribunal lida = TabelaTribunal::le(xml);
    EXPECT_EQ(lida.itens(), t.itens());

    // The search ignores letter case: "restos" finds both "Restos" and "RESTOS".
    const auto restos = lida.filtra(u"restos"_s);
    ASSERT_EQ(restos.size(), 2u);
    EXPECT_EQ(restos[0].codigo, u"100002004");
    // A filter made only of spaces keeps every item.
    EXPECT_EQ(lida.filtra(u"  "_s).size(), 3u);
    EXPECT_EQ(lida.filtra(u"50%"_s).size(), 0u) << "the text is searched as it is, without wildcards";
    // procura trims the code it is given but matches it whole, so a prefix such as "2000001" finds
    // nothing.
    EXPECT_EQ(lida.procura(u"200000101 "_s)->descricao, u"Repasse do Duodécimo");
    EXPECT_FALSE(lida.procura(u"2000001"_s));

    const QString txt = caminho(u"SAIDA.TXT"_s);
    // Each line is the code padded to 20 columns, then the description, ending in CR LF, in code
    // order.
    gravaTexto(txt, lida.itens());
    EXPECT_EQ(bytes(txt), win1252::codifica(u"100002004           Restos a Pagar 2004\r\n"_s
                                            u"100002005           RESTOS A PAGAR 2005\r\n"_s
                                            u"200000101           Repasse do Duodécimo\r\n"_s));
}

TEST_F(TabelasTribunal, TextoDaTabelaComOsCodigosDoHostQueFaltam)
{
    TabelaTribunal t;
    t.insere({u"218810101"_s, u"INSS"_s});
    const std::vector<ItemTabela> host = {{u"321100000"_s, u"RESTOS"_s},
                                          {u"218810101"_s, u"INSS DA PREFEITURA"_s},
                                          {u"321100000"_s, u"RESTOS DE NOVO"_s},
                                          {u" "_s, u"SEM CODIGO"_s}};
    // The table's own item keeps its description over the host's, the host code 321100000 is added
    // once with its first description, and the host item with a blank code is left out.
    EXPECT_EQ(itensParaTexto(t, host),
              (std::vector<ItemTabela>{{u"218810101"_s, u"INSS"_s}, {u"321100000"_s, u"RESTOS"_s}}));
}
