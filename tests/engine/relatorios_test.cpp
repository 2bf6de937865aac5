// The printed reports: the error report, the cover letter and the disk labels, read from their
// laid-out pages, and each one written as a PDF file.

#include "app/ini.h"
#include "app/parametrosprograma.h"
#include "engine/relatorios.h"

#include <QDir>
#include <QFile>
#include <QPrinter>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>

using documento::Documento;
using documento::Pagina;
using namespace Qt::StringLiterals;

namespace {

// A page read as lines: the items sharing a top, left to right, joined by " | "; a horizontal
// rule reads "---" (vertical rules are left out).
QStringList leitura(const Pagina& pagina)
{
    // Items are keyed by their top edge in hundredths, rounded, so tops that differ only by float
    // noise share one line; the std::map yields lines from top to bottom.
    std::map<qint64, std::vector<const documento::Item*>> porAltura;
    // Text always counts; a rule counts only when its box has zero height.
    for (const auto& item : pagina.itens)
        if (!item.traco || item.caixa.top() == item.caixa.bottom())
            porAltura[qRound64(item.caixa.top() * 100)].push_back(&item);
    QStringList linhas;
    for (auto& [y, itens] : porAltura) {
        // stable_sort keeps the layout order of items that start at the same left edge.
        std::stable_sort(itens.begin(), itens.end(),
                         [](auto a, auto b) { return a->caixa.left() < b->caixa.left(); });
        QStringList partes;
        for (auto item : itens)
            partes << (item->traco ? QStringLiteral("---") : item->texto);
        linhas << partes.join(QStringLiteral(" | "));
    }
    return linhas;
}

// Pages are concatenated with no marker between them, so tests that need page boundaries read each
// Pagina on its own.
QStringList leitura(const Documento& doc)
{
    QStringList linhas;
    for (const auto& p : doc.paginas)
        linhas << leitura(p);
    return linhas;
}

// Every text of the document in the order it was laid out, joined by blanks: wrapped texts
// read whole again.
QString corrido(const Documento& doc)
{
    QStringList textos;
    for (const auto& p : doc.paginas)
        for (const auto& item : p.itens)
            if (!item.traco)
                textos << item.texto;
    // Joining with single blanks undoes the line breaks of wrapped text, which lets a long passage
    // be compared as one string.
    return textos.join(u' ');
}

// The lines between the line `de` and the next line starting with `ate` (both left out).
QStringList entre(const QStringList& linhas, const QString& de, const QString& ate)
{
    // `de` must match a whole line, while `ate` is only a prefix. If `de` is absent the result is
    // empty; if no later line starts with `ate`, the rest of the list is returned.
    const qsizetype inicio = linhas.indexOf(de);
    if (inicio < 0)
        return {};
    QStringList r;
    for (qsizetype i = inicio + 1; i < linhas.size() && !linhas[i].startsWith(ate); ++i)
        r << linhas[i];
    return r;
}

// Passing a null or blank address lets a test reach the report's "Não Informado" fallback.
DadosCliente cliente(const QString& endereco = QStringLiteral("Rua Coronel Alexanzito, 1000"))
{
    return {QStringLiteral("2026"), QStringLiteral("PREFEITURA MUNICIPAL DE ARACATI"), QStringLiteral("Aracati"),
            QStringLiteral("José Ribamar Lopes"), QStringLiteral("07.000.001/0001-91"), endereco};
}

// Builds one row of the letter's file list from a name like "GE202603.BAS". The first two
// characters and the last three ("BAS", the group shown in the table) are cut from it. `valor` is
// a decimal with a dot, parsed and dereferenced without a check.
RegistroOficio arquivo(const QString& nome, const QString& descricao, int linhas, int ordem = 1,
                       const char* valor = "0", const QString& obs = {})
{
    const Decimal total = *Decimal::analisa(QString::fromLatin1(valor));
    return {nome.left(2), ordem, nome.right(3), nome, descricao, linhas, total, obs};
}

// An "ERRO" record; seq defaults to 3, and the report prints it after "Campo:". The seventh field
// is what appears after "Valor do Campo:".
RegistroErro erro(const QString& tipo, const QString& id, const QString& texto, int seq = 3,
                  const QString& solucao = QStringLiteral("Corrija o cadastro."))
{
    return {seq, u"ERRO"_s, tipo, id, texto, solucao, u"CAMPO VAZIO"_s, u"\"x\""_s};
}

// Label data in the order the record takes it: the file list, two identification lines, the disk
// line of the original and that of the backup, and the signature line.
RegistroEtiqueta etiqueta()
{
    return {QStringLiteral("GE.BAS   UG.BAS   BR.BAL"), QStringLiteral("Município de Aracati"),
            QStringLiteral("PREFEITURA MUNICIPAL DE ARACATI"), QStringLiteral("Fevereir/2026       Disco ORIGINAL 1/1"),
            QStringLiteral("Fevereir/2026       Disco BACKUP 1/1"), QStringLiteral("Ass.: José Ribamar Lopes")};
}

// The file table's header as leitura reads it; every continuation page of the letter repeats it
// right after the page marker.
const QString Cabecalho =
    QStringLiteral("Arquivos por Grupo | Nº lin. | Nome Arquivo | Descrição do Arquivo | Somatório");
const QString Entidades = QStringLiteral(
    "Unidades Administrativas Munícipais Representadas na Documentação Descriminada Anteriormente:");
// Only a prefix, used as the `ate` bound of entre so that the table stops before the closing list
// of entities.
const QString InicioEntidades = QStringLiteral("Unidades Administrativas");

// Pages of a PDF file (-1 when the file is missing or not a PDF).
qsizetype paginasPdf(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    // Latin-1 maps every byte to one character, so the binary streams of the file cannot break the
    // decoding.
    const QString conteudo = QString::fromLatin1(f.readAll());
    if (!conteudo.startsWith(u"%PDF"))
        return -1;
    // Counts page dictionaries; the negative lookahead skips "/Type /Pages", the node of the page
    // tree.
    return conteudo.count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)")));
}

} // namespace

TEST(RelatoriosFormatos, ValorComMilharesEDuasCasas)
{
    // Dots group thousands and a comma marks the decimals, rounded to two places. 999.999 carries
    // into a new group as 1.000,00, and -0.004 rounds to zero and prints with no sign.
    const std::pair<const char*, const char*> casos[] = {
        {"0", "0,00"},           {"100", "100,00"},         {"1234.56", "1.234,56"}, {"-1234.5", "-1.234,50"},
        {"999.999", "1.000,00"}, {"-0.004", "0,00"},        {"-100000", "-100.000,00"},
        {"1234567.891", "1.234.567,89"},
    };
    for (const auto& [entrada, esperado] : casos)
        EXPECT_EQ(relatorios::valor(*Decimal::analisa(QString::fromLatin1(entrada))), QString::fromUtf8(esperado))
            << entrada;
}

TEST(RelatoriosFormatos, DataPorExtenso)
{
    // The day has no leading zero and the month is spelled in lowercase.
    EXPECT_EQ(relatorios::linhaData(u"Aracati"_s, QDate(2026, 3, 5)), u"Aracati, 5 de março de 2026");
    EXPECT_EQ(relatorios::linhaData(u"Crato"_s, QDate(2025, 1, 1)), u"Crato, 1 de janeiro de 2025");
    EXPECT_EQ(relatorios::linhaData(u"Sobral"_s, QDate(2024, 12, 31)), u"Sobral, 31 de dezembro de 2024");
}

TEST(RelatorioOficio, LinhasDosArquivosPorGrupo)
{
    // Rows as a run adds them, one BAS file arriving after the trial balance began.
    const std::vector<RegistroOficio> linhas = {
        arquivo(u"GE202603.BAS"_s, u"GESTORES"_s, 12),
        arquivo(u"BR202603.BAL"_s, u"BALANCETE DA RECEITA"_s, 40, 2, "1000.5", u"Orçado"_s),
        arquivo(u"UG202603.BAS"_s, u"UNIDADES GESTORAS"_s, 123456),
        arquivo(u"BR202603.BAL"_s, u"BALANCETE DA RECEITA"_s, 40, 3, "2000", u"Arrecadado no Mês"_s),
        arquivo(u"BR202603.BAL"_s, u"BALANCETE DA RECEITA"_s, 40, 4, "0", u"Arrecadado até o Mês"_s),
        arquivo(u"BR202603.BAL"_s, u"BALANCETE DA RECEITA"_s, 40, 5, "-30", u"Deduções"_s),
        arquivo(u"BR202603.BAL"_s, u"BALANCETE DA RECEITA"_s, 40, 6, "1234567.891", u"Saldo"_s),
        arquivo(u"EM202603.DCD"_s, u"EMPENHOS"_s, 7, 1, "-1234.5", u"Empenhado"_s),
        arquivo(u"LQ202603.DCD"_s, u"LIQUIDAÇÕES"_s, 250, 1, "10", u"Liquidado"_s),
    };
    // Default parameters and no entities; the table alone is under test here.
    const Documento doc = relatorios::oficio(cliente(), linhas, {}, {}, QDate(2026, 4, 2));
    ASSERT_EQ(doc.paginas.size(), 1u);
    // Rows are grouped by extension in order of first appearance, so the late UG row is printed in
    // the BAS group. The group and a rule appear once per group, and the line count is padded to
    // six digits. Consecutive rows of one file print the count, name and description only on the
    // first row. The GE and UG rows have no observation and show no sum, while the zero of order 4
    // is printed as 0,00.
    const QStringList esperado = {
        u"---"_s,
        u"BAS | 000012 | GE202603.BAS | GESTORES"_s,
        u"123456 | UG202603.BAS | UNIDADES GESTORAS"_s,
        u"---"_s,
        u"BAL | 000040 | BR202603.BAL | BALANCETE DA RECEITA | 1.000,50 | Orçado"_s,
        u"2.000,00 | Arrecadado no Mês"_s,
        u"0,00 | Arrecadado até o Mês"_s,
        u"-30,00 | Deduções"_s,
        u"1.234.567,89 | Saldo"_s,
        u"---"_s,
        u"DCD | 000007 | EM202603.DCD | EMPENHOS | -1.234,50 | Empenhado"_s,
        u"000250 | LQ202603.DCD | LIQUIDAÇÕES | 10,00 | Liquidado"_s,
    };
    // Only the table body is compared, from the header down to the entities heading.
    EXPECT_EQ(entre(leitura(doc), Cabecalho, InicioEntidades), esperado);
}

TEST(RelatorioOficio, CartaDoComecoAoFim)
{
    const QString paragrafo = QStringLiteral(
        "Envio ao T.C.M. o conteúdo da documentação do município de Aracati através de arquivos digitais gravados "
        "em mídia eletrônica, em conformidade com o artigo 42 da Constituição Estadual. As mídias originais e as "
        "cópias de segurança, em igual quantidade, identificadas, respectativamente, por ORIGINAL e BACKUP, "
        "armazenam o seguinte conteúdo:");
    const std::vector<RegistroEntidade> entidades = {{u"01"_s, u"PREFEITURA MUNICIPAL DE ARACATI"_s, u"482113"_s},
                                                     {u"02"_s, u"CÂMARA MUNICIPAL DE ARACATI"_s, u"482113"_s}};
    ParametrosOficio p;
    p.presidente = QStringLiteral("Fulano de Tal");
    p.enderecoTribunal = QStringLiteral("Rua Sena Madureira, 1047 - Centro");
    p.assessoriaContabil = QStringLiteral("Maria Contadora");

    const Documento doc = relatorios::oficio(cliente(), {arquivo(u"GE202603.BAS"_s, u"GESTORES"_s, 12)},
                                             entidades, p, QDate(2026, 3, 5));
    ASSERT_EQ(doc.paginas.size(), 1u);
    const QStringList l = leitura(doc);
    // Twelve lines cover the opening, the paragraph, the OBS line, the page marker and the header.
    ASSERT_GE(l.size(), 12);
    EXPECT_EQ(l.mid(0, 4), QStringList({u"1ª. VIA"_s, u"Aracati, 5 de março de 2026"_s,
                                        u"Ofício nº. ______/ _____"_s, u"SENHOR PRESIDENTE,"_s}));
    // The paragraph may wrap over several lines; joining them with blanks restores the text.
    EXPECT_EQ(entre(l, u"SENHOR PRESIDENTE,"_s, u"OBS.:"_s).join(u' '), paragrafo);
    const qsizetype obs =
        l.indexOf(u"OBS.: Envio do tipo DOCUMENTAÇÃO MENSAL ( conforme manual do SIM 2011, item 4.7)"_s);
    ASSERT_GT(obs, 4);
    // The table starts on the first page, right after the OBS line, with its own page marker and
    // header.
    EXPECT_EQ(l.mid(obs + 1, 2), QStringList({u"Página 1"_s, Cabecalho}));

    // The end, read as running text because its long lines may wrap.
    const QString texto = corrido(doc);
    // Everything from the entities heading to the end: each entity name, the lot value, the
    // closing text, the signatures with their captions, and the addressee block.
    const QString fim = texto.mid(texto.indexOf(Entidades));
    EXPECT_EQ(fim, Entidades + QStringLiteral(
        " PREFEITURA MUNICIPAL DE ARACATI CÂMARA MUNICIPAL DE ARACATI Valor do Lote: 482113"
        " Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos arquivos digitais,"
        " constantes nos disquetes aqui relacionados. Cordialmente,"
        " Maria Contadora Assessoria Contábil Assessoria de informática José Ribamar Lopes Prefeito"
        " Exmo. Sr. Conselheiro Presidente Fulano de Tal Tribunal de Contas dos Municípios do Estado do Ceará"
        " Rua Sena Madureira, 1047 - Centro Fortaleza - CE"));
    // Two signature lines side by side, the one name under its own line.
    EXPECT_TRUE(l.contains(u"--- | ---"_s));
    // The contábil name sits on a line of its own under its signature rule; the informática name
    // is unset in this case.
    EXPECT_TRUE(l.contains(u"Maria Contadora"_s));

    // Unset names leave the captions and the fixed lines only.
    const QStringList semNomes = leitura(relatorios::oficio(cliente(), {}, entidades, {}, QDate(2026, 3, 5)));
    EXPECT_EQ(semNomes.mid(semNomes.size() - 4),
              QStringList({u"Exmo. Sr."_s, u"Conselheiro Presidente"_s,
                           u"Tribunal de Contas dos Municípios do Estado do Ceará"_s, u"Fortaleza - CE"_s}));
    // Both signature captions stay side by side even without names above them.
    EXPECT_TRUE(semNomes.contains(u"Assessoria Contábil | Assessoria de informática"_s));
}

TEST(RelatorioOficio, ListaLongaContinuaComTitulosNaPaginaSeguinte)
{
    std::vector<RegistroOficio> linhas;
    for (int i = 0; i < 90; ++i)
        linhas.push_back(arquivo(QStringLiteral("A%1202603.BAS").arg(i, 1, 36).toUpper(), u"ARQUIVO"_s, i));
    const Documento doc = relatorios::oficio(cliente(), linhas, {}, {}, QDate(2026, 3, 5));
    ASSERT_GE(doc.paginas.size(), 2u);
    const QStringList segunda = leitura(doc.paginas[1]);
    ASSERT_GE(segunda.size(), 2);
    // A continuation page opens with its own page number and the repeated header; the letter's
    // greeting is not repeated.
    EXPECT_EQ(segunda.mid(0, 2), QStringList({u"Página 2"_s, Cabecalho}));
    EXPECT_FALSE(segunda.contains(u"SENHOR PRESIDENTE,"_s));
    // Every row is printed once across the page break: none lost, none duplicated.
    EXPECT_EQ(leitura(doc).filter(u"| ARQUIVO"_s).size(), 90);
}

TEST(RelatorioErros, AgrupaPorTipoEIdNaOrdemEmQueAparecem)
{
    const QString gestores = QStringLiteral("101 - GESTORES"), unidades = QStringLiteral("102 - UNIDADES GESTORAS");
    // Errors of one type and id are gathered even when other records fall between them. Types come
    // in order of first appearance, and ids within a type do the same.
    const std::vector<RegistroErro> linhas = {
        erro(gestores, u"CPF"_s, u"CPF INVÁLIDO"_s, 5), erro(unidades, u"NOME"_s, u"CAMPO VAZIO"_s, 4),
        erro(gestores, u"NOME DO GESTOR"_s, u"NOME CURTO"_s, 2), erro(gestores, u"CPF"_s, u"CPF REPETIDO"_s, 5)};
    const Documento doc = relatorios::erros(cliente(), linhas);
    ASSERT_EQ(doc.paginas.size(), 1u);
    // The error report is laid out in landscape.
    EXPECT_EQ(doc.orientacao, QPageLayout::Landscape);

    // Each error takes three lines: the text with its sequence, the solution, and the field value.
    const auto bloco = [](const QString& texto, int seq) {
        return QStringList({u"Erro: | "_s + texto + u" | Campo: | "_s + QString::number(seq),
                            u"Solução: | Corrija o cadastro."_s, u"Valor do Campo: | CAMPO VAZIO"_s});
    };
    // Three header lines and a rule come first, then each type/id heading with its blocks. A rule
    // and the page number close the page.
    const QStringList esperado = QStringList({u"Exercício: 2026 | RELATORIO DE ERROS - EXPORTAÇÃO SIM"_s,
                                              u"PREFEITURA MUNICIPAL DE ARACATI"_s,
                                              u"Endereço: Rua Coronel Alexanzito, 1000 - CNPJ: 07.000.001/0001-91"_s,
                                              u"---"_s, u"Tipo: | 101 - GESTORES | ID: | CPF"_s})
                                 + bloco(u"CPF INVÁLIDO"_s, 5) + bloco(u"CPF REPETIDO"_s, 5)
                                 + QStringList(u"Tipo: | 101 - GESTORES | ID: | NOME DO GESTOR"_s)
                                 + bloco(u"NOME CURTO"_s, 2)
                                 + QStringList(u"Tipo: | 102 - UNIDADES GESTORAS | ID: | NOME"_s)
                                 + bloco(u"CAMPO VAZIO"_s, 4) + QStringList({u"---"_s, u"Página 1"_s});
    EXPECT_EQ(leitura(doc), esperado);
}

TEST(RelatorioErros, EnderecoEmBrancoESolucaoLongaQuebrada)
{
    // A null address and an all-blank address are both treated as missing.
    for (const QString& branco : {QString(), QStringLiteral("   ")}) {
        const QStringList l = leitura(relatorios::erros(cliente(branco), {}));
        EXPECT_TRUE(l.contains(u"Endereço: Não Informado - CNPJ: 07.000.001/0001-91"_s))
            << l.join(u'\n').toStdString();
    }

    // Four copies make the solution long enough to wrap; trimmed drops the final blank so that the
    // rejoined text can match exactly.
    const QString solucao = QStringLiteral("Informe o CPF do gestor no cadastro de gestores e ordenadores de "
                                           "despesa, conferindo os dígitos verificadores. ")
                                .repeated(4)
                                .trimmed();
    const QStringList l =
        leitura(relatorios::erros(cliente(), {erro(u"101 - GESTORES"_s, u"CPF"_s, u"X"_s, 5, solucao)}));
    const qsizetype i = l.indexOf(QRegularExpression(QStringLiteral("^Solução: \\| .*")));
    ASSERT_GE(i, 0);
    // The lines that carry on the solution run until the "Valor do Campo:" line of the same block.
    const QStringList continuacao = entre(l, l[i], u"Valor do Campo:"_s);
    ASSERT_GE(continuacao.size(), 1);
    // The caption is cut from the first line and all pieces are joined with blanks. Equality shows
    // that wrapping breaks only at blanks and drops no words.
    EXPECT_EQ((QStringList(l[i].mid(QStringLiteral("Solução: | ").size())) + continuacao).join(u' '), solucao);
}

TEST(RelatorioErros, PaginasNumeradasCabecalhosRepetidosEBlocosInteiros)
{
    std::vector<RegistroErro> linhas;
    for (int i = 0; i < 40; ++i)
        linhas.push_back(erro(u"101 - GESTORES"_s, u"CPF"_s, QStringLiteral("ERRO %1").arg(i)));
    const Documento doc = relatorios::erros(cliente(), linhas);
    ASSERT_GE(doc.paginas.size(), 2u);

    QStringList erros;
    for (size_t p = 0; p < doc.paginas.size(); ++p) {
        const QStringList l = leitura(doc.paginas[p]);
        // Eight lines hold the three header lines, the rule, the type heading and at least one
        // whole three-line block.
        ASSERT_GE(l.size(), 8);
        EXPECT_EQ(l.first(), u"Exercício: 2026 | RELATORIO DE ERROS - EXPORTAÇÃO SIM"_s);
        // The type/id heading is repeated on every page, right after the header and its rule.
        EXPECT_EQ(l[4], u"Tipo: | 101 - GESTORES | ID: | CPF"_s) << "página " << p + 1;
        EXPECT_EQ(l.last(), QStringLiteral("Página %1").arg(p + 1));
        // On each page the first line of a block and its last line come in equal numbers, so no
        // block is split across a page break.
        EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^Erro:"))).size(),
                  l.filter(QRegularExpression(QStringLiteral("^Valor do Campo:"))).size());
        erros << l.filter(QRegularExpression(QStringLiteral("^Erro:")));
        // Nothing is drawn below the printable area; 1e-6 absorbs float rounding.
        for (const auto& item : doc.paginas[p].itens)
            EXPECT_LE(item.caixa.bottom(), doc.area().height() + 1e-6) << item.texto.toStdString();
    }
    // All 40 errors appear once, in input order, across the pages.
    ASSERT_EQ(erros.size(), 40);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(erros[i], QStringLiteral("Erro: | ERRO %1 | Campo: | 3").arg(i));
}

TEST(RelatorioEtiquetas, DuasEtiquetasNumaPagina)
{
    const Documento doc = relatorios::etiquetas(etiqueta());
    ASSERT_EQ(doc.paginas.size(), 1u);
    // Each label is enclosed by rules. It holds a caption, the file list, a rule, the signature
    // line, the two identification lines and its own disk line.
    const auto rotulo = [](const QString& disco) {
        return QStringList({u"---"_s, u"arquivos contidos no disco"_s, u"GE.BAS   UG.BAS   BR.BAL"_s, u"---"_s,
                            u"Ass.: José Ribamar Lopes"_s, u"Município de Aracati"_s,
                            u"PREFEITURA MUNICIPAL DE ARACATI"_s, disco, u"---"_s});
    };
    // The instructions come first, then the original's label, then the backup's.
    EXPECT_EQ(leitura(doc), QStringList({u"ETIQUETAS A SEREM COLADAS NOS DISCOS"_s,
                                         u" - responsável deve assinar nos locais indicados "_s,
                                         u" - recortar as etiquetas abaixo, nas bordas das linhas"_s,
                                         u" - colar nos discos gerados, se for o caso"_s})
                                + rotulo(u"Fevereir/2026       Disco ORIGINAL 1/1"_s)
                                + rotulo(u"Fevereir/2026       Disco BACKUP 1/1"_s));
}

TEST(RelatoriosPdf, GravaUmArquivoPorRelatorioComSuasPaginas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    std::vector<RegistroErro> erros;
    for (int i = 0; i < 40; ++i)
        erros.push_back(erro(u"101 - GESTORES"_s, u"CPF"_s, u"CPF INVÁLIDO"_s));
    const std::pair<const char*, Documento> casos[] = {
        {"erros.pdf", relatorios::erros(cliente(), erros)},
        {"oficio.pdf", relatorios::oficio(cliente(), {arquivo(u"GE202603.BAS"_s, u"GESTORES"_s, 12)}, {}, {},
                                          QDate(2026, 3, 5))},
        {"etiquetas.pdf", relatorios::etiquetas(etiqueta())},
    };
    // The error report must span several pages so that a multi-page PDF is written.
    ASSERT_GT(casos[0].second.paginas.size(), 1u);
    for (const auto& [nome, doc] : casos) {
        const QString caminho = pasta.filePath(QString::fromLatin1(nome));
        ASSERT_TRUE(documento::gravaPdf(caminho, doc)) << nome;
        // The written file holds as many pages as the document laid out.
        EXPECT_EQ(paginasPdf(caminho), qsizetype(doc.paginas.size())) << nome;
    }
}

TEST(RelatoriosPdf, ImpressoraRecebeOrientacaoEPaginas)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    std::vector<RegistroErro> erros(40, erro(u"101 - GESTORES"_s, u"CPF"_s, u"CPF INVÁLIDO"_s));
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setOutputFormat(QPrinter::PdfFormat);
    impressora.setOutputFileName(pasta.filePath(u"erros.pdf"_s));
    // imprimeErros sets the landscape orientation on the printer itself, and it prints as many
    // pages as relatorios::erros lays out for the same data.
    ASSERT_TRUE(relatorios::imprimeErros(impressora, cliente(), erros));
    EXPECT_EQ(impressora.pageLayout().orientation(), QPageLayout::Landscape);
    const auto paginas = relatorios::erros(cliente(), erros).paginas.size();
    EXPECT_EQ(paginasPdf(pasta.filePath(u"erros.pdf"_s)), qsizetype(paginas));
}

TEST(RelatoriosPdf, CaminhoInvalidoNaoDeixaArquivo)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const Documento doc = relatorios::etiquetas(etiqueta());
    // A path whose parent folder does not exist fails.
    EXPECT_FALSE(documento::gravaPdf(pasta.filePath(u"nao/existe/etiquetas.pdf"_s), doc));
    ASSERT_TRUE(QDir(pasta.path()).mkdir(u"ocupado"_s));
    // A path naming an existing directory fails as well.
    EXPECT_FALSE(documento::gravaPdf(pasta.filePath(u"ocupado"_s), doc));
    // After both failures the folder holds only that directory; Hidden is included so that a
    // hidden leftover file would also show.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList(u"ocupado"_s));
}

TEST(RelatoriosParametros, NomesDoOficioVemDoTcmceparam)
{
    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    // With no parameter file in the empty folder, leOficio returns "Conselheiro Presidente" as the
    // title and every name empty.
    const ParametrosOficio padrao = ParametrosPrograma(pasta.path()).leOficio();
    EXPECT_EQ(padrao.tratamento, u"Conselheiro Presidente");
    EXPECT_TRUE(padrao.presidente.isEmpty() && padrao.enderecoTribunal.isEmpty() &&
                padrao.assessoriaContabil.isEmpty() && padrao.assessoriaInformatica.isEmpty());

    // Keys are written to the section named by ParametrosPrograma::Secao, in the file that
    // ParametrosPrograma reads from that folder.
    ArquivoIni ini(pasta.filePath(QString::fromLatin1(ParametrosPrograma::NomeArquivo)));
    const QString s = QString::fromLatin1(ParametrosPrograma::Secao);
    ASSERT_TRUE(ini.grava(s, u"OFICIO_TRATAMENTO"_s, u"Conselheiro"_s));
    ASSERT_TRUE(ini.grava(s, u"OFICIO_PRESIDENTE"_s, u"José Valdomiro Távora"_s));
    ASSERT_TRUE(ini.grava(s, u"OFICIO_ENDERECO_TCM"_s, u"Rua Sena Madureira, 1047"_s));
    ASSERT_TRUE(ini.grava(s, u"OFICIO_ASSESSORIA_CONTABIL"_s, u"Ana Célia"_s));
    ASSERT_TRUE(ini.grava(s, u"OFICIO_ASSESSORIA_INFORMATICA"_s, u"Luís"_s));
    // A fresh ParametrosPrograma reads every key back, and the stored title replaces the default.
    const ParametrosOficio lido = ParametrosPrograma(pasta.path()).leOficio();
    EXPECT_EQ(lido.tratamento, u"Conselheiro");
    EXPECT_EQ(lido.presidente, u"José Valdomiro Távora");
    EXPECT_EQ(lido.enderecoTribunal, u"Rua Sena Madureira, 1047");
    EXPECT_EQ(lido.assessoriaContabil, u"Ana Célia");
    EXPECT_EQ(lido.assessoriaInformatica, u"Luís");
}

TEST(RelatorioOficio, FechoEAssinaturasNuncaSeparadosEmPaginas)
{
    // However long the list of files, "Cordialmente," every signature and the addressee share one
    // page.
    ParametrosOficio p;
    p.assessoriaContabil = QStringLiteral("Maria Contadora");
    // Lists from zero to 80 rows end at many different heights on the page, including the case of
    // no table rows at all.
    for (int n = 0; n <= 80; ++n) {
        std::vector<RegistroOficio> linhas;
        for (int i = 0; i < n; ++i)
            linhas.push_back(arquivo(QStringLiteral("A%1202603.BAS").arg(i, 1, 36).toUpper(), u"ARQUIVO"_s, i));
        const Documento doc = relatorios::oficio(cliente(), linhas, {}, p, QDate(2026, 3, 5));
        // Returns the index of the first page with a line containing `texto`, or -1; filter
        // matches substrings.
        const auto pagina = [&](const QString& texto) {
            for (size_t i = 0; i < doc.paginas.size(); ++i)
                if (leitura(doc.paginas[i]).filter(texto).size() > 0)
                    return int(i);
            return -1;
        };
        const int fecho = pagina(u"Cordialmente,"_s);
        ASSERT_GE(fecho, 0) << n;
        EXPECT_EQ(pagina(u"Maria Contadora"_s), fecho) << n;
        EXPECT_EQ(pagina(u"Assessoria Contábil"_s), fecho) << n;
        // "Prefeito" is the caption under the client's signature.
        EXPECT_EQ(pagina(u"Prefeito"_s), fecho) << n;
        EXPECT_EQ(pagina(u"Fortaleza - CE"_s), fecho) << n;
    }
}

TEST(RelatorioErros, ValorDoCampoNumaLinhaSo)
{
    const QStringList l = leitura(relatorios::erros(
        cliente(), {erro(u"101 - GESTORES"_s, u"CPF"_s, u"CPF INVÁLIDO"_s, 5, u"Corrija o CPF."_s)}));
    // The field value, caption included, reads as a single line.
    EXPECT_EQ(l.filter(QRegularExpression(QStringLiteral("^Valor do Campo:"))).size(), 1) << l.join(u'\n').toStdString();
    // A line can start with "Campo:" only if the caption wraps; on the "Erro:" line that word sits
    // mid-line and does not match.
    EXPECT_TRUE(l.filter(QRegularExpression(QStringLiteral("^Campo:"))).isEmpty()) << "the caption is not broken";
}
