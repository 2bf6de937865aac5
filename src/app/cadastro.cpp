/*
 * Implements the editor every register shares: a list filled by a search, one record kept twice
 * (original_ as loaded, atual_ as shown), and one pending operation that grava() turns into an
 * INSERT, UPDATE or DELETE inside a single transaction. carrega() or insere() sets up the record.
 * posta() checks the values through valida() and marks them pending, and exclui() marks a
 * deletion. grava() applies the pending operation, reloads by key and reruns the last search,
 * while cancela() goes back to original_. The cadastro helpers build refusals and reduce CPF and
 * CNPJ fields to their digits.
 */
#include "cadastro.h"

#include "documentos.h"

#include <QRegularExpression>

namespace cadastro {
namespace {

// Blank stays null; anything else must pass `valido` and is kept as its digits.
std::optional<CampoRecusado> confere(Registro& r, const QString& coluna, const QString& mensagem,
                              bool (*valido)(const QString&))
{
    const fb::Valor& v = r.value(coluna);
    if (v.vazio()) {
        // The blank value is written back explicitly so the column is present in the record as
        // null, whether or not it was there before.
        r.insert(coluna, fb::Valor());
        return std::nullopt;
    }
    const QString texto = v.texto();
    // only digits and the usual punctuation may be typed around them
    static const QRegularExpression pontuacao(QStringLiteral("^[0-9./\\- ]*$"));
    // Letters or other symbols are refused before the check-digit function runs, so `valido` only
    // sees digits, dots, slashes, hyphens and spaces.
    if (!pontuacao.match(texto).hasMatch() || !valido(texto))
        return CampoRecusado{coluna, mensagem};
    r.insert(coluna, documentos::digitos(texto));
    return std::nullopt;
}

} // namespace

CampoRecusado obrigatorio(const QString& coluna, const QString& rotulo)
{
    // `coluna` tells the window which field to focus, while `rotulo` is the label the user reads
    // in the message.
    return {coluna, QStringLiteral("O Campo '%1' deve ser preenchido!!").arg(rotulo)};
}

std::optional<CampoRecusado> confereCpf(Registro& r, const QString& coluna, const QString& rotulo)
{
    // CPF and CNPJ share confere(); only the message and the check-digit function differ.
    return confere(r, coluna,
                   QStringLiteral("O CPF informado em \"%1\" é inválido. Verifique os dígitos!").arg(rotulo),
                   documentos::cpfValido);
}

std::optional<CampoRecusado> confereCnpj(Registro& r, const QString& coluna, const QString& rotulo)
{
    return confere(r, coluna,
                   QStringLiteral("O CNPJ informado em \"%1\" é inválido. Verifique os dígitos!").arg(rotulo),
                   documentos::cnpjValido);
}

} // namespace cadastro

Registro registroDaLinha(const fb::Resultado& r, size_t i)
{
    Registro reg;
    const QStringList& colunas = r.colunas();
    // Names are trimmed and upper-cased to match Registro's keys, so " nome" and "NOME" land on
    // the same key; a later column with the same normalised name replaces the earlier one.
    for (int c = 0; c < colunas.size(); ++c)
        reg.insert(colunas[c].trimmed().toUpper(), r.valor(i, c));
    return reg;
}

Cadastro::Cadastro(Conexao& conexao, TabelaCadastro tabela, ConsultaLista lista, QString consultaRegistro)
    : conexao_(conexao), tabela_(std::move(tabela)), consultaLista_(std::move(lista)),
      consultaRegistro_(std::move(consultaRegistro))
{
}

QString Cadastro::pesquisa(const Pesquisa& p)
{
    QString condicao;
    fb::Parametros parametros;
    if (p.por == Pesquisa::Por::Codigo) {
        // At most 18 digits keeps toLongLong within int64: 999999999999999999 is below
        // 9223372036854775807, which has 19 digits.
        static const QRegularExpression numero(QStringLiteral("^[0-9]{1,18}$"));
        const QString codigo = p.texto.trimmed();
        if (!numero.match(codigo).hasMatch())
            return cadastro::CodigoNaoNumerico;
        // Only the column name is spliced into the SQL, and it comes from ConsultaLista; the typed
        // value travels as a bound parameter.
        condicao = QStringLiteral(" WHERE %1 = CAST(? AS BIGINT)").arg(consultaLista_.colunaCodigo);
        parametros.push_back(fb::Valor(int64_t(codigo.toLongLong())));
    } else if (!p.texto.trimmed().isEmpty()) {
        // the pattern may be longer than the column: compared as a longer text
        condicao = QStringLiteral(" WHERE %1 LIKE CAST(? AS VARCHAR(1000))").arg(consultaLista_.colunaDescricao);
        // The untrimmed text is wrapped, so "ana" becomes "%ana%". A text that is blank after
        // trimming adds no condition, and every row is listed.
        parametros.push_back(u'%' + p.texto + u'%');
    }
    lista_ = banco().consulta(consultaLista_.selecao + condicao + u' ' + consultaLista_.ordem, parametros);
    // Stored only after the query returns, so a failing query leaves the previous search for
    // reabreLista().
    pesquisa_ = p;
    return {};
}

void Cadastro::reabreLista()
{
    // The returned message can be ignored here, because pesquisa_ only ever holds a search that
    // already passed the code check.
    pesquisa(pesquisa_);
}

Registro Cadastro::chaveDaLinha(size_t linha) const
{
    Registro chave;
    // Takes the key columns by name from the list row; the result is what carrega() expects.
    for (const QString& c : tabela_.chave)
        chave.insert(c, lista_.valor(linha, c));
    return chave;
}

void Cadastro::carrega(const Registro& chave)
{
    // Key values are bound in tabela_.chave order, matching the "?" marks of consultaRegistro_.
    const fb::Resultado r = banco().consulta(consultaRegistro_, parametrosChave(chave));
    // A key with no row gives an empty record, so carregado() turns false.
    original_ = r.vazio() ? Registro() : registroDaLinha(r, 0);
    atual_ = original_;
    novo_ = false;
    pendente_ = Operacao::Nenhuma;
}

void Cadastro::insere()
{
    // Clearing original_ means a later cancela() leaves nothing loaded rather than restoring a
    // previous record.
    original_.clear();
    atual_ = registroNovo();
    novo_ = true;
    pendente_ = Operacao::Nenhuma;
}

std::optional<CampoRecusado> Cadastro::posta(const Registro& valores)
{
    Registro r = atual_;
    for (auto it = valores.begin(); it != valores.end(); ++it)
        r.insert(it.key(), it.value().vazio() ? fb::Valor() : it.value());
    // valida() may normalise `r` in place (for example through confereCpf), and only the
    // normalised copy is kept.
    if (auto recusa = valida(r))
        return recusa;
    atual_ = r;
    // Repeated posta() calls keep the same kind of operation: a new record stays an insertion
    // until it is saved.
    pendente_ = novo_ ? Operacao::Insercao : Operacao::Atualizacao;
    return std::nullopt;
}

void Cadastro::exclui()
{
    if (novo_) {
        // A new record exists only on screen, so dropping it is enough; cancela() returns to the
        // empty original_ that insere() left.
        cancela();
        return;
    }
    // With nothing loaded there is nothing to delete, and no operation is marked.
    if (carregado())
        pendente_ = Operacao::Exclusao;
}

void Cadastro::grava()
{
    if (!pendente())
        return;
    fb::Transacao t = banco().inicia();
    Registro chave;
    try {
        switch (pendente_) {
        case Operacao::Insercao:
            // The key comes from the INSERT's RETURNING clause, so values the database generates
            // for the key are used for the reload.
            chave = insereLinha(t, atual_);
            break;
        case Operacao::Atualizacao:
            atualiza(t);
            // Updates never change key columns, so the key as loaded still finds the row;
            // carrega() picks just the key columns out of original_.
            chave = original_;
            break;
        case Operacao::Exclusao:
            apaga(t);
            // `chave` stays empty, which sends the flow to the branch that clears the record.
            break;
        case Operacao::Nenhuma:
            break;
        }
        t.confirma();
    } catch (const fb::Erro&) {
        // Insertions and updates stay pending so the user can correct the values and call grava()
        // again; a failed deletion is dropped.
        t.desfaz();
        if (pendente_ == Operacao::Exclusao)
            pendente_ = Operacao::Nenhuma;
        throw;
    }
    if (chave.isEmpty()) {
        original_.clear();
        atual_.clear();
        novo_ = false;
        pendente_ = Operacao::Nenhuma;
    } else {
        carrega(chave);
    }
    // Runs after the commit so the list shows the inserted, changed or removed row.
    reabreLista();
}

void Cadastro::cancela()
{
    atual_ = original_;
    novo_ = false;
    pendente_ = Operacao::Nenhuma;
}

Registro Cadastro::insereLinha(fb::Transacao& t, const Registro& r)
{
    fb::Parametros valores;
    for (const QString& c : tabela_.colunas)
        valores.push_back(r.value(c));
    // For colunas {ID, NOME} and chave {ID} this gives "INSERT INTO T (ID, NOME) VALUES (?, ?)
    // RETURNING ID".
    const QString sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) RETURNING %4")
                            .arg(tabela_.nome, tabela_.colunas.join(QStringLiteral(", ")),
                                 QStringList(tabela_.colunas.size(), QStringLiteral("?")).join(QStringLiteral(", ")),
                                 tabela_.chave.join(QStringLiteral(", ")));
    return registroDaLinha(t.consulta(sql, valores), 0);
}

void Cadastro::atualiza(fb::Transacao& t)
{
    QStringList atribuicoes;
    fb::Parametros valores;
    for (const QString& c : tabela_.colunas) {
        if (tabela_.chave.contains(c))
            continue; // updates go by the key as loaded
        atribuicoes << c + QStringLiteral(" = ?");
        valores.push_back(atual_.value(c));
    }
    const fb::Parametros chave = parametrosChave(original_);
    // Key values come after the SET values, matching the order of the "?" marks. For colunas {ID,
    // NOME, CPF} and chave {ID}: "UPDATE T SET NOME = ?, CPF = ? WHERE ID = ?" bound with NOME,
    // CPF, ID.
    valores.insert(valores.end(), chave.begin(), chave.end());
    t.executa(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(tabela_.nome, atribuicoes.join(QStringLiteral(", ")), condicaoChave()),
              valores);
}

void Cadastro::apaga(fb::Transacao& t)
{
    // Deletes by the key as loaded, never by values edited on screen.
    t.executa(QStringLiteral("DELETE FROM %1 WHERE %2").arg(tabela_.nome, condicaoChave()),
              parametrosChave(original_));
}

fb::Parametros Cadastro::parametrosChave(const Registro& r) const
{
    fb::Parametros p;
    for (const QString& c : tabela_.chave)
        p.push_back(r.value(c));
    return p;
}

QString Cadastro::condicaoChave() const
{
    QStringList partes;
    for (const QString& c : tabela_.chave)
        partes << c + QStringLiteral(" = ?");
    // chave {A, B} gives "A = ? AND B = ?", in the same order parametrosChave() binds.
    return partes.join(QStringLiteral(" AND "));
}
