/*
 * Reads, writes and edits the court-code tables as XML: a TABELA root holds one empty ROW element
 * per item, with the code and description as attributes. Also writes the fixed-column Windows-1252
 * text export and imports such a text file back. TabelaTribunal keeps its items sorted by code: le
 * sorts what it reads, insere places each new item, and procura's binary search depends on that
 * order. importa builds a fresh table from the text lines and writes it over the table file only
 * after every line has been read.
 */
#include "tabelatribunal.h"

#include "app/arquivosaida.h"
#include "app/win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>
#include <algorithm>

namespace tabelas {
const TipoTabela& extraOrcamentaria()
{
    static const TipoTabela t{QStringLiteral("EXTRA_ORC"), QStringLiteral("RERED_EXTRA_ORC.XML"),
                              QStringLiteral("RERED_EXTRA_ORC.TXT")};
    return t;
}

const TipoTabela& fonteRecurso()
{
    static const TipoTabela t{QStringLiteral("FONTE_RECURSO"), QStringLiteral("RERED_FONTE_RECURSO.XML"),
                              QStringLiteral("RERED_FONTE_RECURSO.TXT")};
    return t;
}
} // namespace tabelas

namespace {

const QString Raiz = QStringLiteral("TABELA");
const QString Linha = QStringLiteral("ROW");
const QString Codigo = QStringLiteral("CODIGO");
const QString Descricao = QStringLiteral("DESCRICAO");

// Plain QString ordering, character by character, so codes sort as text: "1", "10", "2".
bool antes(const ItemTabela& a, const ItemTabela& b)
{
    return a.codigo < b.codigo;
}

// Writes `conteudo` to a temporary file beside `caminho` that then takes its place.
void substitui(const QString& caminho, const QByteArray& conteudo)
{
    QString erro;
    if (!ArquivoSaida::grava(caminho, conteudo, &erro))
        throw ErroTabela{erro};
}

} // namespace

TabelaTribunal TabelaTribunal::le(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        throw ErroTabela{f.errorString()};
    TabelaTribunal t;
    QXmlStreamReader xml(&f);
    if (!xml.readNextStartElement() || xml.name() != Raiz)
        throw ErroTabela{QStringLiteral("Tabela inválida: ") + caminho};
    // Elements other than ROW are skipped with their content; a ROW lacking an attribute gets an
    // empty code or description.
    while (xml.readNextStartElement()) {
        if (xml.name() == Linha) {
            const QXmlStreamAttributes a = xml.attributes();
            t.itens_.push_back({a.value(Codigo).toString(), a.value(Descricao).toString()});
        }
        xml.skipCurrentElement();
    }
    if (xml.hasError())
        throw ErroTabela{xml.errorString()};
    // Stable, so items sharing a code keep their file order; the sorted order is what insere and
    // procura depend on.
    std::stable_sort(t.itens_.begin(), t.itens_.end(), antes);
    return t;
}

TabelaTribunal TabelaTribunal::abre(const QString& caminho)
{
    // A missing file is first written as an empty TABELA, so the table returned has a file behind
    // it.
    if (!QFileInfo(caminho).isFile())
        TabelaTribunal().grava(caminho);
    return le(caminho);
}

void TabelaTribunal::grava(const QString& caminho) const
{
    QByteArray conteudo;
    QXmlStreamWriter xml(&conteudo);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement(Raiz);
    for (const ItemTabela& i : itens_) {
        xml.writeEmptyElement(Linha);
        xml.writeAttribute(Codigo, i.codigo);
        xml.writeAttribute(Descricao, i.descricao);
    }
    xml.writeEndElement();
    xml.writeEndDocument();
    substitui(caminho, conteudo);
}

void TabelaTribunal::insere(ItemTabela item)
{
    item.codigo = item.codigo.trimmed().left(tabelas::TamanhoCodigo);
    item.descricao = item.descricao.trimmed().left(tabelas::TamanhoDescricao);
    // upper_bound puts the item after any with the same code, so duplicate codes are kept in
    // insertion order.
    itens_.insert(std::upper_bound(itens_.begin(), itens_.end(), item, antes), std::move(item));
}

std::optional<ItemTabela> TabelaTribunal::procura(const QString& codigo) const
{
    const QString c = codigo.trimmed();
    // lower_bound lands on the first item with that code: with items "1", "10", "2", a search for
    // " 10 " trims to "10" and finds the second item.
    const auto it = std::lower_bound(itens_.begin(), itens_.end(), ItemTabela{c, {}}, antes);
    if (it == itens_.end() || it->codigo != c)
        return std::nullopt;
    return *it;
}

std::vector<ItemTabela> TabelaTribunal::filtra(const QString& texto) const
{
    const QString t = texto.trimmed();
    std::vector<ItemTabela> r;
    std::copy_if(itens_.begin(), itens_.end(), std::back_inserter(r), [&](const ItemTabela& i) {
        // A text that is empty after trimming passes every item, so the result is a copy of the
        // whole table in code order.
        return t.isEmpty() || i.descricao.contains(t, Qt::CaseInsensitive);
    });
    return r;
}

std::vector<ItemTabela> itensParaTexto(const TabelaTribunal& tabela, const std::vector<ItemTabela>& outros)
{
    std::vector<ItemTabela> r = tabela.itens();
    QSet<QString> vistos;
    for (const ItemTabela& i : r)
        vistos.insert(i.codigo);
    for (const ItemTabela& i : outros) {
        const QString c = i.codigo.trimmed();
        if (!c.isEmpty() && !vistos.contains(c)) {
            vistos.insert(c);
            r.push_back({c, i.descricao.trimmed()});
        }
    }
    return r;
}

QString linhaTexto(const ItemTabela& item)
{
    // The code is cut and padded with spaces to 20 characters, the description only cut: item
    // {"1", "Recursos"} gives "1", then 19 spaces, "Recursos" and CR LF.
    return item.codigo.left(tabelas::TamanhoCodigo).leftJustified(tabelas::TamanhoCodigo)
           + item.descricao.left(tabelas::TamanhoDescricao) + QStringLiteral("\r\n");
}

void gravaTexto(const QString& caminho, const std::vector<ItemTabela>& itens)
{
    QString texto;
    for (const ItemTabela& i : itens)
        texto += linhaTexto(i);
    substitui(caminho, win1252::codifica(texto));
}

namespace importacao {

QString tabelaNaoEncontrada(const QString& caminhoTabela)
{
    return QStringLiteral("Arquivo ") + caminhoTabela
           + QStringLiteral(" não foi encontrado na pasta Padrão do Banco de Dados. Verifique!");
}

QString falha(const QString& erro)
{
    return QStringLiteral("Erro ao fazer a Importação. \rErro: ") + erro;
}

Resultado importa(const QString& caminhoTexto, const QString& caminhoTabela, const Progresso& progresso)
{
    Resultado r;
    if (!QFileInfo(caminhoTexto).isFile()) {
        r.mensagem = TxtNaoEncontrado;
        r.focaCaminho = true;
        return r;
    }
    // Unlike TabelaTribunal::abre, this never creates the table file: it must already exist, and
    // its absence leaves focaCaminho false.
    if (!QFileInfo(caminhoTabela).isFile()) {
        r.mensagem = tabelaNaoEncontrada(caminhoTabela);
        return r;
    }
    try {
        QFile f(caminhoTexto);
        if (!f.open(QIODevice::ReadOnly))
            throw ErroTabela{f.errorString()};
        // Columns count characters: the bytes are decoded before the line is cut.
        QString texto = win1252::decodifica(f.readAll());
        texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        QStringList linhas = texto.split(u'\n');
        // A file ending in a newline leaves an empty last piece. An empty file gives one empty
        // piece, ends with total 0 and writes an empty table.
        if (!linhas.isEmpty() && linhas.last().isEmpty())
            linhas.removeLast(); // the end of the last line
        const int total = int(linhas.size());
        if (progresso)
            progresso(0, total);
        TabelaTribunal tabela;
        for (const QString& linha : std::as_const(linhas)) {
            if (!linha.trimmed().isEmpty()) {
                // A line shorter than 21 characters gets an empty description, since mid past the
                // end is empty; insere then trims both fields.
                tabela.insere({linha.left(tabelas::TamanhoCodigo),
                               linha.mid(tabelas::TamanhoCodigo, tabelas::TamanhoDescricao)});
                ++r.codigos;
            }
            ++r.linhas;
            if (progresso)
                progresso(r.linhas, total);
        }
        // Written only after the loop, so a failure or a throwing progress callback before this
        // point leaves the table file as it was.
        tabela.grava(caminhoTabela);
    } catch (const ErroTabela& e) {
        r.mensagem = falha(e.mensagem);
        return r;
    } catch (const std::exception& e) {
        r.mensagem = falha(QString::fromLocal8Bit(e.what()));
        return r;
    }
    r.importada = true;
    r.mensagem = Concluida;
    return r;
}

} // namespace importacao
