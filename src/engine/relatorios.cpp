/*
 * Lays out the error report, the cover letter and the label page as Composicao pages, and hands
 * each finished document to documento::desenha. Rows are placed with linha, gaps with avanca and
 * rules with traco. A callback given to the Composicao constructor draws each page's heading, and
 * the one given to termina draws the closing rule and page number. Rows are regrouped with agrupa,
 * which keeps groups in the order their first item appears. The header callbacks read locals
 * (grupo, naTabela), so when these are set around page-breaking calls decides what each new page
 * repeats.
 */
#include "relatorios.h"

#include <QHash>
#include <algorithm>

namespace relatorios {

using documento::Alinhamento;
using documento::alturaLinha;
using documento::Celula;
using documento::Composicao;
using documento::Documento;
using documento::Fonte;

namespace {

const Fonte Titulo{12, true};
const Fonte Texto{9, false};
const Fonte TextoNegrito{9, true};
const Fonte Carta{10, false};
const Fonte CartaNegrito{10, true};
const Fonte Miudo{7.5, false};
const Fonte MiudoNegrito{7.5, true};

using Linhas = std::vector<std::vector<Celula>>;

// Sums Composicao::altura over the rows, the same measure reserva receives, so a group's room is
// asked for before any of its rows is placed.
double altura(const Linhas& linhas)
{
    double total = 0;
    for (const auto& l : linhas)
        total += Composicao::altura(l);
    return total;
}

// Rows that belong together: kept on one page when they fit on one.
void bloco(Composicao& c, const Linhas& linhas)
{
    c.reserva(altura(linhas));
    for (const auto& l : linhas)
        c.linha(l);
}

// A text across the page, wrapped.
void paragrafo(Composicao& c, const QString& texto, Fonte fonte, Alinhamento alinhamento = Alinhamento::Esquerda)
{
    c.linha({{0, c.largura(), texto, fonte, alinhamento}});
}

QString pagina(int numero) { return QStringLiteral("Página ") + QString::number(numero); }

// Returns pointers into itens in their order, so agrupa can regroup without copying records; they
// stay valid only while itens is neither changed nor destroyed.
template <typename T>
std::vector<const T*> enderecos(const std::vector<T>& itens)
{
    std::vector<const T*> r;
    r.reserve(itens.size());
    for (const T& i : itens)
        r.push_back(&i);
    return r;
}

// Groups by a key, each group where its first item stands, items in their given order.
template <typename T, typename Chave>
std::vector<std::vector<const T*>> agrupa(const std::vector<const T*>& itens, Chave chave)
{
    std::vector<std::vector<const T*>> grupos;
    // Maps each key to its group's index in grupos. For example, keys A, B, A give the groups
    // {1st, 3rd} and {2nd}, with A's group first.
    QHash<QString, size_t> indice;
    for (const T* item : itens) {
        const QString k = chave(*item);
        const auto i = indice.constFind(k);
        if (i != indice.cend()) {
            grupos[*i].push_back(item);
            continue;
        }
        indice.insert(k, grupos.size());
        grupos.push_back({item});
    }
    return grupos;
}

// ---- Error report -----------------------------------------------------------------------------

std::vector<Celula> cabecalhoGrupo(const RegistroErro& r, double largura)
{
    // Four cells on one line: the Tipo caption at 0, its value from 10 to 138, the ID caption at
    // 140, and the ID from 148 to the right edge.
    return {{0, 10, QStringLiteral("Tipo:"), TextoNegrito},
            {10, 128, r.TIPO, Texto},
            {140, 8, QStringLiteral("ID:"), TextoNegrito},
            {148, largura - 148, r.ID, Texto}};
}

// Builds three rows per log entry: message with field position, solution, and the value to
// correct. Captions are indented 6 and are 32 wide, and values start at 38. The message stops 2
// short of the Campo column at 222, whose number fills from 236 to the edge.
Linhas detalhe(const RegistroErro& r, double largura)
{
    // "Valor do Campo:", the longest caption, fits its column on one line
    constexpr double X = 6, Rotulo = 32, Valor = X + Rotulo, Campo = 222;
    const Fonte rotulo{8, true}, valor{8, false};
    return {{{X, Rotulo, QStringLiteral("Erro:"), rotulo},
             {Valor, Campo - Valor - 2, r.ERRO, valor},
             {Campo, 14, QStringLiteral("Campo:"), rotulo},
             {Campo + 14, largura - Campo - 14, QString::number(r.SEQ), valor}},
            {{X, Rotulo, QStringLiteral("Solução:"), rotulo}, {Valor, largura - Valor, r.SOLUCAO, valor}},
            {{X, Rotulo, QStringLiteral("Valor do Campo:"), rotulo}, {Valor, largura - Valor, r.CORRIGIR, valor}}};
}

// ---- Cover letter -----------------------------------------------------------------------------

struct Coluna {
    double x, largura;
};
// Letter columns with gaps of one or two units, ending at 190. ColValor and ColObs hold the totals
// that totalArquivo fills.
constexpr Coluna ColGrupo{0, 29}, ColLinhas{30, 11}, ColArquivo{42, 23}, ColDescricao{66, 62}, ColValor{129, 26},
    ColObs{157, 33};

Celula celula(Coluna col, const QString& texto, Fonte fonte = Miudo, Alinhamento al = Alinhamento::Esquerda)
{
    return {col.x, col.largura, texto, fonte, al};
}

// Called only from the header callback on page one, so there the letter opening comes before the
// page number and the column titles.
void cabecalhoCarta(Composicao& c, const DadosCliente& cliente, QDate data)
{
    paragrafo(c, QStringLiteral("1ª. VIA"), CartaNegrito, Alinhamento::Direita);
    c.avanca(4);
    paragrafo(c, linhaData(cliente.cidade, data), Carta, Alinhamento::Direita);
    c.avanca(6);
    paragrafo(c, QStringLiteral("Ofício nº. ______/ _____"), Carta);
    c.avanca(6);
    paragrafo(c, QStringLiteral("SENHOR PRESIDENTE,"), CartaNegrito);
    c.avanca(4);
    paragrafo(c,
              QStringLiteral("Envio ao T.C.M. o conteúdo da documentação do município de ") + cliente.cidade +
                  QStringLiteral(" através de arquivos digitais gravados em mídia eletrônica, em conformidade com "
                                 "o artigo 42 da Constituição Estadual. As mídias originais e as cópias de "
                                 "segurança, em igual quantidade, identificadas, respectativamente, por ORIGINAL "
                                 "e BACKUP, armazenam o seguinte conteúdo:"),
              Carta);
    c.avanca(alturaLinha(Carta)); // a blank line
    paragrafo(c, QStringLiteral("OBS.: Envio do tipo DOCUMENTAÇÃO MENSAL ( conforme manual do SIM 2011, item 4.7)"),
              Carta);
    c.avanca(4);
}

std::vector<Celula> titulosColunas()
{
    // The Somatório caption is right-aligned, like the totals under it.
    return {celula(ColGrupo, QStringLiteral("Arquivos por Grupo"), MiudoNegrito),
            celula(ColLinhas, QStringLiteral("Nº lin."), MiudoNegrito),
            celula(ColArquivo, QStringLiteral("Nome Arquivo"), MiudoNegrito),
            celula(ColDescricao, QStringLiteral("Descrição do Arquivo"), MiudoNegrito),
            celula(ColValor, QStringLiteral("Somatório"), MiudoNegrito, Alinhamento::Direita)};
}

std::vector<Celula> totalArquivo(const RegistroOficio& r)
{
    // A total on its own: the value formatted by valor in ColValor and its label in ColObs. On the
    // extra total lines the other columns stay empty.
    return {celula(ColValor, valor(r.VALOR), Miudo, Alinhamento::Direita), celula(ColObs, r.OBS)};
}

// One group of files (TIPO): a rule, then per file its first row and its further totals.
void grupoArquivos(Composicao& c, const std::vector<const RegistroOficio*>& grupo)
{
    // Each ARQUIVO subgroup is sorted by ORDEM, stably, so equal orders keep the run's order, and
    // its lowest order gives the file's main row. Only the group's first row shows TIPO.
    bool primeiro = true;
    for (auto arquivo : agrupa(grupo, [](const RegistroOficio& r) { return r.ARQUIVO; })) {
        std::stable_sort(arquivo.begin(), arquivo.end(),
                         [](const RegistroOficio* a, const RegistroOficio* b) { return a->ORDEM < b->ORDEM; });
        const RegistroOficio& r = *arquivo.front();
        // Line counts are zero-padded to six digits: 42 prints as 000042.
        std::vector<Celula> linha = {celula(ColGrupo, primeiro ? r.TIPO : QString(), MiudoNegrito),
                                     celula(ColLinhas, QString::number(r.LINHAS).rightJustified(6, u'0')),
                                     celula(ColArquivo, r.ARQUIVO), celula(ColDescricao, r.DESCRICAO)};
        // A negative total is still a total: only a zero one stays out (unless it is the first of
        // several totals, order 2).
        if (!r.VALOR.zero() || r.ORDEM == 2) {
            const auto total = totalArquivo(r);
            linha.insert(linha.end(), total.begin(), total.end());
        }
        if (primeiro) {
            // The rule with its two 1-unit gaps is reserved together with the first file row, so a
            // group never starts with a rule left alone at the foot of a page.
            c.reserva(2 + Composicao::altura(linha));
            c.avanca(1);
            c.traco(0, c.largura());
            c.avanca(1);
            primeiro = false;
        }
        c.linha(linha);
        // Skips the main row; only orders above 2 get a line of their own, holding just the total
        // and its label.
        for (auto i = arquivo.begin() + 1; i != arquivo.end(); ++i)
            if ((*i)->ORDEM > 2)
                c.linha(totalArquivo(**i));
    }
}

void encerramento(Composicao& c, const DadosCliente& cliente, const std::vector<RegistroEntidade>& entidades,
                  const ParametrosOficio& p)
{
    const double w = c.largura();
    c.avanca(6);
    paragrafo(c,
              QStringLiteral("Unidades Administrativas Munícipais Representadas na Documentação Descriminada "
                             "Anteriormente:"),
              CartaNegrito);
    c.avanca(1);
    // Entity names are indented 6, one per line, in the given order. An empty list prints only the
    // heading and an empty lote.
    for (const RegistroEntidade& e : entidades)
        c.linha({{6, w - 6, e.NOME, Carta}});
    c.avanca(1);
    // Every entity of a run carries the run's one batch number.
    const QString lote = entidades.empty() ? QString() : entidades.front().LOTE;
    c.linha({{0, 30, QStringLiteral("Valor do Lote:"), CartaNegrito}, {30, w - 30, lote, Carta}});
    c.avanca(6);
    paragrafo(c,
              QStringLiteral("Finalmente, atesto a legitimidade, veracidade e tempestividade das informações dos "
                             "arquivos digitais, constantes nos disquetes aqui relacionados."),
              Carta);
    // Signatures: room to sign above each line, the name (when known) and the caption below.
    constexpr double Espaco = 16;
    struct Assinaturas {
        std::vector<Coluna> colunas;
        Linhas linhas;
    };
    // Builds one signature block: cells centred in each column, a names row only when at least one
    // name is filled, and the captions always. nomes and legendas are indexed by column, so each
    // needs as many entries as colunas.
    const auto assinaturas = [](const std::vector<Coluna>& colunas, const QStringList& nomes,
                                const QStringList& legendas) {
        Assinaturas a{colunas, {}};
        std::vector<Celula> linhaNomes, linhaLegendas;
        for (size_t i = 0; i < colunas.size(); ++i) {
            linhaNomes.push_back({colunas[i].x, colunas[i].largura, nomes[i], Carta, Alinhamento::Centro});
            linhaLegendas.push_back({colunas[i].x, colunas[i].largura, legendas[i], Carta, Alinhamento::Centro});
        }
        if (std::any_of(nomes.begin(), nomes.end(), [](const QString& n) { return !n.isEmpty(); }))
            a.linhas.push_back(linhaNomes);
        a.linhas.push_back(linhaLegendas);
        return a;
    };
    // Two blocks: the advisers' lines are 80 wide and sit 5 from each side, then the mayor's line
    // is centred at (w - 80) / 2.
    const Assinaturas blocos[] = {
        assinaturas({{5, 80}, {w - 85, 80}}, {p.assessoriaContabil, p.assessoriaInformatica},
                    {QStringLiteral("Assessoria Contábil"), QStringLiteral("Assessoria de informática")}),
        assinaturas({{(w - 80) / 2, 80}}, {cliente.prefeito}, {QStringLiteral("Prefeito")})};
    Linhas destinatario;
    // Empty lines are dropped. Title and name are joined with a space and trimmed, so if both are
    // empty no line is left.
    for (const QString& l : {QStringLiteral("Exmo. Sr."), (p.tratamento + u' ' + p.presidente).trimmed(),
                             QStringLiteral("Tribunal de Contas dos Municípios do Estado do Ceará"),
                             p.enderecoTribunal, QStringLiteral("Fortaleza - CE")})
        if (!l.isEmpty())
            destinatario.push_back({{0, w, l, Carta}});
    // The closing, the signatures and the addressee go together: neither a signature nor the
    // addressee is ever alone on a page.
    constexpr double EspacoDestinatario = 10;
    // This sum must match what follows: the 4 before Cordialmente and its line, the gap and the
    // addressee lines, and per block Espaco above the rules, 1 below them, and its rows. Changing
    // an avanca below without changing this sum lets the closing split across pages.
    double alturaFecho = 4 + alturaLinha(Carta) + EspacoDestinatario + altura(destinatario);
    for (const Assinaturas& a : blocos)
        alturaFecho += Espaco + 1 + altura(a.linhas);
    c.reserva(alturaFecho);
    c.avanca(4);
    paragrafo(c, QStringLiteral("Cordialmente,"), Carta);
    for (const Assinaturas& a : blocos) {
        c.avanca(Espaco);
        for (const Coluna& col : a.colunas)
            c.traco(col.x, col.x + col.largura);
        c.avanca(1);
        bloco(c, a.linhas);
    }

    c.avanca(EspacoDestinatario);
    bloco(c, destinatario);
}

// ---- Labels -----------------------------------------------------------------------------------

// One label in a box whose lines are the cutting guide.
void rotulo(Composicao& c, const RegistroEtiqueta& e, const QString& disco)
{
    // The box sits at x 25 and is 140 wide. Text is inset 4 on each side, so lines start at 29 and
    // are 132 wide.
    constexpr double X = 25, Largura = 140, Margem = 4, XI = X + Margem, LI = Largura - 2 * Margem;
    // The top is taken before any row, because the sides need both ends and the base is known only
    // after the last row.
    const double topo = c.y();
    c.avanca(Margem);
    c.linha({{XI, LI, QStringLiteral("arquivos contidos no disco"), Miudo}});
    c.linha({{XI, LI, e.LISTA, TextoNegrito}});
    c.avanca(12); // room to sign
    // A 90-wide signature rule under the 12-unit gap left to sign.
    c.traco(XI, XI + 90);
    c.avanca(0.5);
    c.linha({{XI, LI, e.PREFEITO, Texto}});
    c.avanca(3);
    c.linha({{XI, LI, e.MUNICIPIO, TextoNegrito}});
    c.linha({{XI, LI, e.ENTIDADE, Texto}});
    c.linha({{XI, LI, disco, TextoNegrito}});
    c.avanca(Margem);
    const double base = c.y();
    c.traco(X, topo, X + Largura, topo);
    c.traco(X, base, X + Largura, base);
    c.traco(X, topo, X, base);
    c.traco(X + Largura, topo, X + Largura, base);
}

} // namespace

QString valor(const Decimal& v)
{
    // For example, for 1234567.891 texto(2) gives "1234567.89". The integer part "1234567" gets
    // dots inserted at 4, then at 1, giving "1.234.567", and the result is "1.234.567,89". The
    // sign is read from the value rounded to two places, the same precision the digits show.
    const QString absoluto = v.abs().texto(2); // "1234.56"
    QString inteira = absoluto.left(absoluto.size() - 3);
    for (qsizetype i = inteira.size() - 3; i > 0; i -= 3)
        inteira.insert(i, u'.');
    const bool negativo = v.arredondado(2).negativo();
    return (negativo ? QStringLiteral("-") : QString()) + inteira + u',' + absoluto.right(2);
}

QString linhaData(const QString& cidade, QDate data)
{
    // An invalid date gives the city alone, with no comma.
    if (!data.isValid())
        return cidade;
    static const char* const Meses[] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                        "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
    // The month name is taken from the table at month - 1, and the year is zero-padded to four
    // digits.
    return cidade + QStringLiteral(", %1 de %2 de %3")
                        .arg(data.day())
                        .arg(QString::fromUtf8(Meses[data.month() - 1]))
                        .arg(QString::number(data.year()).rightJustified(4, u'0'));
}

Documento erros(const DadosCliente& cliente, const std::vector<RegistroErro>& linhas)
{
    // A blank address prints as Não Informado.
    const QString endereco = cliente.endereco.trimmed().isEmpty() ? QStringLiteral("Não Informado") : cliente.endereco;
    const RegistroErro* grupo = nullptr; // the ID group a page break falls in: its header is repeated

    // The last argument matches the height the termina callback draws: 2 + 1 around its rule plus
    // one Miudo line. Change one and the other must change with it.
    Composicao c(
        QPageLayout::Landscape,
        [&](Composicao& c) {
            // texto does not move down, so the exercise year and the centred title share a line,
            // and the advance after them clears the taller title font.
            const double w = c.largura();
            c.texto(0, w, QStringLiteral("Exercício: ") + cliente.exercicio, Texto);
            c.texto(0, w, QStringLiteral("RELATORIO DE ERROS - EXPORTAÇÃO SIM"), Titulo, Alinhamento::Centro);
            c.avanca(alturaLinha(Titulo));
            paragrafo(c, cliente.nome, TextoNegrito, Alinhamento::Centro);
            paragrafo(c, QStringLiteral("Endereço: ") + endereco + QStringLiteral(" - CNPJ: ") + cliente.cnpj, Texto,
                      Alinhamento::Centro);
            c.avanca(1);
            c.traco(0, w);
            c.avanca(2);
            // After a page break inside an ID group, its Tipo/ID header is repeated under the page
            // heading.
            if (grupo)
                c.linha(cabecalhoGrupo(*grupo, w));
        },
        3 + alturaLinha(Miudo));

    const double w = c.largura();
    const auto porTipo = agrupa(enderecos(linhas), [](const RegistroErro& r) { return r.TIPO; });
    for (const auto& tipo : porTipo) {
        for (const auto& id : agrupa(tipo, [](const RegistroErro& r) { return r.ID; })) {
            // Cleared before the group's own header is placed. If reserva or avanca breaks the
            // page here, the new page must not print the previous group's header, nor this group's
            // header twice.
            grupo = nullptr;
            const auto cabecalho = cabecalhoGrupo(*id.front(), w);
            // Reserves the gap, the header and the first entry's rows, so a header never ends a
            // page without at least one entry under it.
            c.reserva(2 + Composicao::altura(cabecalho) + altura(detalhe(*id.front(), w)));
            c.avanca(2);
            c.linha(cabecalho);
            // Set only once the header is placed, so page breaks among this group's entries repeat
            // it.
            grupo = id.front();
            for (const RegistroErro* r : id) {
                // Each entry's three rows stay together, with 1.5 between entries.
                bloco(c, detalhe(*r, w));
                c.avanca(1.5);
            }
        }
    }
    return c.termina([](Composicao& c, int numero, int) {
        c.avanca(2);
        c.traco(0, c.largura());
        c.avanca(1);
        c.texto(0, c.largura(), pagina(numero), Miudo, Alinhamento::Direita);
    });
}

Documento oficio(const DadosCliente& cliente, const std::vector<RegistroOficio>& linhas,
                 const std::vector<RegistroEntidade>& entidades, const ParametrosOficio& parametros,
                 QDate dataImpressao)
{
    bool naTabela = true; // the column titles head every page the file list reaches
    Composicao c(QPageLayout::Portrait, [&](Composicao& c) {
        // Page one opens with the letter heading. Every page gets its number, and while naTabela
        // holds, the column titles as well.
        if (c.numeroPagina() == 1)
            cabecalhoCarta(c, cliente, dataImpressao);
        c.texto(0, c.largura(), pagina(c.numeroPagina()), Miudo, Alinhamento::Direita);
        c.avanca(alturaLinha(Miudo) + 1);
        if (naTabela)
            c.linha(titulosColunas());
    });
    for (const auto& grupo : agrupa(enderecos(linhas), [](const RegistroOficio& r) { return r.TIPO; }))
        grupoArquivos(c, grupo);
    // Cleared before the closing, so a page break inside it adds no column titles.
    naTabela = false;
    encerramento(c, cliente, entidades, parametros);
    return c.termina();
}

Documento etiquetas(const RegistroEtiqueta& etiqueta)
{
    // No page header: the title below is drawn once.
    Composicao c(QPageLayout::Portrait, {});
    paragrafo(c, QStringLiteral("ETIQUETAS A SEREM COLADAS NOS DISCOS"), Titulo, Alinhamento::Centro);
    c.avanca(3);
    for (const QString& instrucao : {QStringLiteral(" - responsável deve assinar nos locais indicados "),
                                     QStringLiteral(" - recortar as etiquetas abaixo, nas bordas das linhas"),
                                     QStringLiteral(" - colar nos discos gerados, se for o caso")}) {
        // The instructions are indented 25 on both sides. texto does not advance, hence the
        // explicit line step.
        c.texto(25, c.largura() - 25, instrucao, Texto);
        c.avanca(alturaLinha(Texto));
    }
    c.avanca(10);
    // The labels are drawn 10 below the instructions and 15 apart: the original's with DISCO
    // first, then the backup's with BACKUP.
    rotulo(c, etiqueta, etiqueta.DISCO);
    c.avanca(15);
    rotulo(c, etiqueta, etiqueta.BACKUP);
    return c.termina();
}

bool imprimeErros(QPagedPaintDevice& dispositivo, const DadosCliente& cliente, const std::vector<RegistroErro>& linhas)
{
    // Each print function builds the document fresh from its inputs and returns what
    // documento::desenha reports for the device.
    return documento::desenha(erros(cliente, linhas), dispositivo);
}

bool imprimeOficio(QPagedPaintDevice& dispositivo, const DadosCliente& cliente,
                   const std::vector<RegistroOficio>& linhas, const std::vector<RegistroEntidade>& entidades,
                   const ParametrosOficio& parametros, QDate dataImpressao)
{
    return documento::desenha(oficio(cliente, linhas, entidades, parametros, dataImpressao), dispositivo);
}

bool imprimeEtiquetas(QPagedPaintDevice& dispositivo, const RegistroEtiqueta& etiqueta)
{
    return documento::desenha(etiquetas(etiqueta), dispositivo);
}

} // namespace relatorios
