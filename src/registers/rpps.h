#pragma once
// The registers of the municipal pension regime (RPPS_*): committees and councils with their
// members, legislation, investments, allocation policy and instalment agreements, kept by hand for
// the .RPP files. Each register is a description (its table, fields, required fields and the rows
// its references must find) handed to one Cadastro; the window builds itself from the same fields.
//
// Committees and councils are numbered within their entity, and an instrument is its type and
// its number (a law and a decree may both be number 10): a reference names the whole key, and a
// row whose entity, committee, council, instrument or bank account does not exist is refused.

#include "app/cadastro.h"

#include <vector>

namespace rpps {

const std::vector<Opcao>& funcoes();          // RPPS_LEGISLACAO.FUNCAO
const std::vector<Opcao>& tiposInstrumento(); // RPPS_LEGISLACAO.TIPO
const std::vector<Opcao>& tiposConselho();    // RPPS_CONSELHO.TIPO_CONSELHO
const std::vector<Opcao>& representacoes();   // RPPS_CONSELHO_MEMBROS.TIPO_REPRES
const std::vector<Opcao>& segmentos();        // RPPS_INVESTIMENTO.ALOCACAO

inline const QString PerguntaExclusao = QStringLiteral("Deseja realmente Excluir o Registro?");
inline const QString CpfMembroInvalido = QStringLiteral("CPF do Membro Inválido!");

// The searches a field may open.
enum class Busca { Nenhuma, Entidade, Instrumento, Extincao, Gestor, Fundo, Comite, Conselho, Conta };

enum class Tipo { Inteiro, Texto, Data, Lista, Cpf, Cnpj, Valor };

struct Campo {
    QString coluna;
    QString rotulo;
    Tipo tipo;
    int tamanho = 0;                             // characters of a text
    const std::vector<Opcao>* opcoes = nullptr;  // a list's entries
    Busca busca = Busca::Nenhuma;
};

// A field that must be filled, with its warning; `quando` (a column) makes it required only when
// that column is filled.
struct Obrigatorio {
    QString coluna;
    QString mensagem;
    QString quando = {};
};

// Columns that must name an existing row: `consulta` takes one "?" per column, in order. Checked
// once every column is filled; a column filled alone is refused too.
struct Referencia {
    QStringList colunas;
    QString consulta;
    QString mensagem;
};

struct Definicao {
    QString codigo;  // "965"
    QString tela;    // TFrmRPPSComite
    QString titulo;  // the window's caption
    TabelaCadastro tabela;
    ConsultaLista lista;
    QStringList titulosLista;
    std::vector<Campo> campos;
    std::vector<Obrigatorio> obrigatorios;
    std::vector<Referencia> referencias;
    bool cpfMembro = false; // CPF is a member's and must have valid check digits
};

// The eight registers, in the order of their files (965 to 972).
const std::vector<Definicao>& definicoes();
const Definicao* definicao(const QString& tela);

// The search of a field: its title, its query and the columns it copies (the result's column to the
// record's column); and its lookup when the field is left: the query of the row's name by the
// record's columns `chave` (one "?" each, the field's own last) and the message when none is found.
struct DefinicaoBusca {
    QString titulo;
    QString consulta;
    std::vector<std::pair<QString, QString>> copia;
    QString consultaNome;
    QStringList chave;
    QString naoEncontrado;
};
DefinicaoBusca busca(Busca b);

} // namespace rpps

class CadastroRpps : public Cadastro {
public:
    CadastroRpps(Conexao& conexao, const rpps::Definicao& definicao);

    const rpps::Definicao& definicao() const { return definicao_; }
    // The list of every row.
    void abre();
    // The rows of a field's search.
    fb::Resultado busca(rpps::Busca b);
    // The name of the row a field's lookup finds for the record: "" while another column of its
    // key is blank (the save names it), nullopt when the values name no row.
    std::optional<QString> nome(rpps::Busca b, const Registro& r);

protected:
    Registro registroNovo() const override;
    // The required fields in order, whole numbers, amounts, the member's CPF, then the references.
    std::optional<CampoRecusado> valida(Registro& r) const override;

private:
    const rpps::Definicao& definicao_;
    Conexao& conexao_;
};
