#pragma once
// The court-code tables kept beside the year's database: one file per kind of code (the
// extra-budget accounts and the resource sources), each a list of codes with their descriptions
// kept in code order, and the fixed-column text file the tables are imported from and exported to
// (Windows-1252, one code a line: characters 1 to 20 the code, 21 to 270 the description).

#include <QString>
#include <functional>
#include <optional>
#include <vector>

struct ItemTabela {
    QString codigo;    // up to 20 characters
    QString descricao; // up to 250 characters
    bool operator==(const ItemTabela&) const = default;
};

// A kind of court-code table: its file and its text companion in the data folder.
struct TipoTabela {
    QString lista;   // "EXTRA_ORC", "FONTE_RECURSO"
    QString arquivo; // "RERED_EXTRA_ORC.XML"
    QString texto;   // "RERED_EXTRA_ORC.TXT"
};

namespace tabelas {
const TipoTabela& extraOrcamentaria();
const TipoTabela& fonteRecurso();
constexpr int TamanhoCodigo = 20;
constexpr int TamanhoDescricao = 250;
} // namespace tabelas

class TabelaTribunal {
public:
    // Reads a table file; a missing or unreadable file throws ErroTabela.
    static TabelaTribunal le(const QString& caminho);
    // The table of `caminho`, created empty on disk first when there is none.
    static TabelaTribunal abre(const QString& caminho);
    // Writes the whole table to a temporary file beside `caminho` that then replaces it: a failure
    // leaves the former file as it was. Throws ErroTabela.
    void grava(const QString& caminho) const;

    const std::vector<ItemTabela>& itens() const { return itens_; }
    // Adds a code in its place in the code order (cut to the field sizes).
    void insere(ItemTabela item);
    // The item of a code (blanks at both ends ignored).
    std::optional<ItemTabela> procura(const QString& codigo) const;
    // The items whose description contains `texto`, in any letter case; a blank text gives all.
    std::vector<ItemTabela> filtra(const QString& texto) const;

private:
    std::vector<ItemTabela> itens_;
};

struct ErroTabela {
    QString mensagem;
};

// What "Gerar TXT" writes: every item of the table, then the `outros` codes the table lacks (each
// once, in their order).
std::vector<ItemTabela> itensParaTexto(const TabelaTribunal& tabela, const std::vector<ItemTabela>& outros);

// One line of the text layout, with its CR LF.
QString linhaTexto(const ItemTabela& item);
// Writes the text file of `itens` (Windows-1252, CR LF), replacing an older one. Throws ErroTabela.
void gravaTexto(const QString& caminho, const std::vector<ItemTabela>& itens);

// The import of a text file into a table file.
namespace importacao {
inline const QString TxtNaoEncontrado = QStringLiteral("Arquivo TXT não foi encontrado na pasta Escolhida. Verifique!");
inline const QString Concluida = QStringLiteral("Importação Concluida!");
QString tabelaNaoEncontrada(const QString& caminhoTabela);
QString falha(const QString& erro);

struct Resultado {
    bool importada = false;
    QString mensagem;
    bool focaCaminho = false; // the text file was not found: the path box gets the focus
    int linhas = 0;           // lines read (blank ones included)
    int codigos = 0;          // codes imported
};

// Called once before the first line with (0, total) and after every line with (lines read,
// total); an exception it throws interrupts the import, which then keeps the former table.
using Progresso = std::function<void(int lidas, int total)>;

// Replaces the content of the existing table file `caminhoTabela` with the codes of the text file
// `caminhoTexto`: blank lines are skipped, code and description lose their blanks at both ends.
Resultado importa(const QString& caminhoTexto, const QString& caminhoTabela, const Progresso& progresso = {});
} // namespace importacao
