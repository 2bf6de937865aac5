// The error log as the grid shows it, and the column rule and colours of the status list.

#include "ui/geracaomodelos.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Builds one log entry with ERRO fixed to "CAMPO VAZIO" and LINHA left empty unless given. Tests
// that need other fields, such as SOLUCAO, CORRIGIR or a longer ERRO, set them on the returned
// copy before loading it.
RegistroErro erro(int seq, const QString& status, const QString& tipo, const QString& id, const QString& linha = {})
{
    RegistroErro e;
    e.SEQ = seq;
    e.STATUS = status;
    e.TIPO = tipo;
    e.ID = id;
    e.ERRO = u"CAMPO VAZIO"_s;
    e.LINHA = linha;
    return e;
}

// Reads column c of every row the model exposes right now, as DisplayRole text. After filtra or
// ordena it therefore returns only the rows on show, in their current order.
QStringList coluna(const ModeloErros& m, int c)
{
    QStringList r;
    for (int i = 0; i < m.rowCount(); ++i)
        r << m.data(m.index(i, c), Qt::DisplayRole).toString();
    return r;
}

const QString Ge = u"101 - GESTORES"_s;
// Cb is the longer of the two file kinds, at 35 characters. The width test expects its TIPO width
// of 8 × 35 to come from this value.
const QString Cb = u"106 - CONTAS BANCÁRIAS DO MUNICÍPIO"_s;

} // namespace

// The column indexed by SEQ carries the title CAMPO, so the enum names don't match the titles one
// to one. The third title shows the entry's SEQ.
TEST(ModeloErros, ColunasNaOrdemDaGradeComSeusTitulos)
{
    ModeloErros m;
    // The LINHA value holds quotes and commas, and the cell must return it unchanged.
    m.carrega({erro(3, u"ERRO"_s, Ge, u"CPF"_s, u"\"101\",\"57\""_s)});
    QStringList titulos;
    for (int c = 0; c < m.columnCount(); ++c)
        titulos << m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    EXPECT_EQ(titulos, (QStringList{u"STATUS"_s, u"TIPO"_s, u"CAMPO"_s, u"ID"_s, u"ERRO"_s, u"VALOR DO CAMPO ATUAL"_s,
                                    u"SOLUÇÃO A SER APLICADA"_s,
                                    u"LINHA (Duplo Clique para Abrir detalhes da Linha)"_s}));
    EXPECT_EQ(coluna(m, ModeloErros::TIPO), QStringList{Ge});
    EXPECT_EQ(coluna(m, ModeloErros::SEQ), QStringList{u"3"_s});
    EXPECT_EQ(coluna(m, ModeloErros::LINHA), QStringList{u"\"101\",\"57\""_s});
}

TEST(ModeloErros, StatusMostraAImagemDoErroOuADaAdvertencia)
{
    ModeloErros m;
    m.carrega({erro(1, u"ERRO"_s, Ge, u"A"_s), erro(2, u"ADVERTENCIA"_s, Ge, u"B"_s)});
    // Compares icon cache keys rather than pixels, so each row must return the very icon that
    // imagemStatus gives for that status.
    const auto imagem = [&](int linha) {
        return m.data(m.index(linha, ModeloErros::STATUS), Qt::DecorationRole).value<QIcon>().cacheKey();
    };
    EXPECT_EQ(m.data(m.index(0, ModeloErros::STATUS), Qt::DisplayRole).toString(), QString()); // no text
    EXPECT_EQ(imagem(0), imagemStatus(ImagemStatus::Erro).cacheKey());
    EXPECT_EQ(imagem(1), imagemStatus(ImagemStatus::Advertencia).cacheKey());
    EXPECT_NE(imagem(0), imagem(1));
}

TEST(ModeloErros, LinhaCortadaEm600CaracteresNaCelulaMasInteiraNoTextoCompleto)
{
    const QString longa = QString(600, u'a') + u"FIM"_s;
    ModeloErros m;
    m.carrega({erro(1, u"ERRO"_s, Ge, u"A"_s, longa)});
    const QModelIndex celula = m.index(0, ModeloErros::LINHA);
    // The cell keeps only the first 600 of the 603 characters, while textoCompleto returns all of
    // them.
    EXPECT_EQ(m.data(celula, Qt::DisplayRole).toString(), QString(600, u'a'));
    EXPECT_EQ(m.textoCompleto(celula), longa);
    // The STATUS cell draws no text, yet textoCompleto still returns the stored status.
    EXPECT_EQ(m.textoCompleto(m.index(0, ModeloErros::STATUS)), u"ERRO");
}

TEST(ModeloErros, TituloOrdenaCrescenteEDepoisAlternaParaDecrescente)
{
    ModeloErros m;
    m.carrega({erro(10, u"ERRO"_s, Ge, u"B"_s), erro(2, u"ERRO"_s, Cb, u"C"_s), erro(7, u"ERRO"_s, Ge, u"A"_s)});

    // SEQ is compared as a number; compared as text, "10" would sort before "2".
    m.ordena(ModeloErros::SEQ); // numbers, not texts: 2 before 10
    EXPECT_EQ(coluna(m, ModeloErros::SEQ), (QStringList{u"2"_s, u"7"_s, u"10"_s}));
    EXPECT_EQ(m.ordem(), Qt::AscendingOrder);
    m.ordena(ModeloErros::SEQ);
    EXPECT_EQ(coluna(m, ModeloErros::SEQ), (QStringList{u"10"_s, u"7"_s, u"2"_s}));
    m.ordena(ModeloErros::SEQ);
    EXPECT_EQ(coluna(m, ModeloErros::SEQ), (QStringList{u"2"_s, u"7"_s, u"10"_s}));

    // Choosing a different column resets the direction to ascending, whatever the previous column
    // was left at.
    m.ordena(ModeloErros::ID); // another title starts ascending again
    EXPECT_EQ(coluna(m, ModeloErros::ID), (QStringList{u"A"_s, u"B"_s, u"C"_s}));
    EXPECT_EQ(m.colunaOrdenada(), ModeloErros::ID);

    // the order holds through a filter, and the filtered rows are what gets printed
    m.filtra(u"Erros e Advertências"_s, Ge);
    // The filter on Ge drops C (the Cb row) and keeps A and B in the ID order chosen before
    // filtering. visiveis returns those same rows in that order.
    EXPECT_EQ(coluna(m, ModeloErros::ID), (QStringList{u"A"_s, u"B"_s}));
    ASSERT_EQ(m.visiveis().size(), 2u);
    EXPECT_EQ(m.visiveis()[0].ID, u"A");
}

TEST(ModeloErros, FiltrosPorStatusEPorArquivo)
{
    ModeloErros m;
    m.carrega({erro(1, u"ERRO"_s, Ge, u"A"_s), erro(2, u"ADVERTENCIA"_s, Ge, u"B"_s), erro(3, u"ERRO"_s, Cb, u"C"_s)});
    const struct {
        QString status, arquivo;
        QStringList ids;
        QString expressao;
    } casos[] = {
        {u"Erros e Advertências"_s, u"TODOS"_s, {u"A"_s, u"B"_s, u"C"_s}, QString()},
        {QString(), u"TODOS"_s, {u"A"_s, u"B"_s, u"C"_s}, QString()},
        {u"Erros"_s, u"TODOS"_s, {u"A"_s, u"C"_s}, u"(STATUS = 'ERRO') "_s},
        {u"Advertências"_s, u"TODOS"_s, {u"B"_s}, u"(STATUS = 'ADVERTENCIA') "_s},
        {u"Erros"_s, Ge, {u"A"_s}, u"(STATUS = 'ERRO')  and  (TIPO = '101 - GESTORES') "_s},
        {QString(), Cb, {u"C"_s}, u" (TIPO = '106 - CONTAS BANCÁRIAS DO MUNICÍPIO') "_s},
    };
    for (const auto& c : casos) {
        m.filtra(c.status, c.arquivo);
        EXPECT_EQ(coluna(m, ModeloErros::ID), c.ids) << c.status.toStdString() << " / " << c.arquivo.toStdString();
        EXPECT_EQ(m.expressaoFiltro(), c.expressao);
    }
}

TEST(ModeloErros, LargurasPeloMaiorValorOuPeloTituloQuandoMaisLongo)
{
    RegistroErro e = erro(12, u"ERRO"_s, Ge, u"ARQUIVO OBRIGATÓRIO"_s, QString(700, u'x'));
    e.SOLUCAO = u"ok"_s;
    ModeloErros m;
    m.carrega({e, erro(5, u"ERRO"_s, Cb, u"ID"_s)});
    // The filter hides the Cb row, yet the expected TIPO width of 8 × 35 comes from that hidden
    // row.
    m.filtra(u"Erros"_s, Ge); // measured over the whole log, not the rows on show
    const std::vector<int> l = m.larguras(100000); // room for every column
    ASSERT_EQ(l.size(), size_t(ModeloErros::Colunas));
    // The expectations work out as 8 pixels per character of the longest value or 10 per character
    // of the title, whichever is larger. For STATUS, 6 × 10 = 60 beats 4 × 8 = 32.
    EXPECT_EQ(l[ModeloErros::STATUS], 60);   // "STATUS" (6) is longer than "ERRO" (4)
    EXPECT_EQ(l[ModeloErros::TIPO], 8 * 35); // "106 - CONTAS BANCÁRIAS DO MUNICÍPIO"
    EXPECT_EQ(l[ModeloErros::SEQ], 50);      // "CAMPO" against "12"
    EXPECT_EQ(l[ModeloErros::ID], 8 * 19);
    EXPECT_EQ(l[ModeloErros::ERRO], 8 * 11); // "CAMPO VAZIO" against "ERRO"
    EXPECT_EQ(l[ModeloErros::SOLUCAO], 10 * 22);
    // The 700-character line is measured as the 600 characters its cell shows.
    EXPECT_EQ(l[ModeloErros::LINHA], 8 * 600); // the line as its cell shows it
}

// On a screen of 1366 pixels the grid has about 1060: what the error is and how to solve it come
// before the value and the line, whatever their lengths.
TEST(ModeloErros, ErroESolucaoCabemNaLarguraVisivel)
{
    RegistroErro e = erro(12, u"ERRO"_s, u"612 - LIQUIDAÇÕES DE EMPENHOS DA DESPESA ORÇAMENTÁRIA"_s,
                          u"CPF DO CREDOR: 123.456.789-09 - FULANO DE TAL DA SILVA"_s, QString(700, u'x'));
    e.ERRO = QString(120, u'E');
    e.CORRIGIR = QString(90, u'C');
    e.SOLUCAO = QString(150, u'S');
    ModeloErros m;
    m.carrega({e});
    // Tried at two visible widths: at 1060, ERRO must get at least 212 pixels, and at 900 at least
    // 180.
    for (int visivel : {1060, 900}) {
        const std::vector<int> l = m.larguras(visivel);
        int ateSolucao = 0;
        // Sums every column from STATUS through SOLUCAO. That total must fit the visible width,
        // even though the ID and TIPO values here are long.
        for (int c = ModeloErros::STATUS; c <= ModeloErros::SOLUCAO; ++c)
            ateSolucao += l[size_t(c)];
        EXPECT_LE(ateSolucao, visivel) << visivel;
        EXPECT_GE(l[ModeloErros::ERRO], visivel / 5) << visivel;
        EXPECT_EQ(l[ModeloErros::SOLUCAO], l[ModeloErros::ERRO]) << visivel;
    }
}

TEST(ListaStatus, ColunasElasticasECoresAlternadas)
{
    // The three expectations fit (width − 380) / 2: 1000 gives 310, and 360 gives −10, which is
    // not raised to zero.
    EXPECT_EQ(listaStatus::larguraElastica(1000), 310);
    EXPECT_EQ(listaStatus::larguraElastica(801), 211); // 220.5 rounds up
    EXPECT_EQ(listaStatus::larguraElastica(360), -10);
    // Row colours alternate with a period of two, so row 4 gets the same colour as row 0.
    EXPECT_EQ(listaStatus::corLinha(0), QColor(255, 255, 236));
    EXPECT_EQ(listaStatus::corLinha(1), QColor(210, 230, 210));
    EXPECT_EQ(listaStatus::corLinha(4), QColor(255, 255, 236));
}

TEST(ListaStatus, CincoImagensDistintasComSuasLegendas)
{
    QStringList legendas;
    std::vector<QImage> imagens;
    // Goes through every ImagemStatus in ImagensStatus. It collects the captions in that order and
    // renders each icon at 16 × 16 for the comparisons below.
    for (ImagemStatus i : ImagensStatus) {
        legendas << legendaStatus(i);
        imagens.push_back(imagemStatus(i).pixmap(16, 16).toImage());
    }
    EXPECT_EQ(legendas, (QStringList{u"Dados incorretos"_s, u"Com Sucesso"_s, u"Sendo Preenchido"_s,
                                     u"Nenhuma Informação"_s, u"Advertência ou Não Gerado por este Módulo"_s}));
    for (size_t i = 0; i < imagens.size(); ++i) {
        EXPECT_FALSE(imagens[i].isNull());
        for (size_t j = i + 1; j < imagens.size(); ++j)
            EXPECT_NE(imagens[i], imagens[j]) << i << " e " << j;
    }
}
