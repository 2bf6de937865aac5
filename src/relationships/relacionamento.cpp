/*
 * Holds the list definitions of each relationship and the Relacionamento engine that runs them.
 * Each definition names the host table, its key columns, the court-code column and its width, and
 * the list query split into selection, blank-only condition and ordering, plus any further columns
 * the user fills. Relacionamento runs the query into lista_ and keeps user edits in edicoes_,
 * keyed by the joined text of the row's key columns, showing an edit over the stored value. grava
 * writes all edits as UPDATEs in one transaction, then clears them and reopens the list. Because
 * edits are keyed by the record and not by the row index, they survive reopening and filtering.
 */
#include "relacionamento.h"

#include "app/arquivos.h"

namespace relacionamentos {

const DefinicaoRelacionamento& contasExtra()
{
    // The payment and receipt sides are summed up per account before the join, so that an account
    // is listed once whether it has both sides, one of them or none.
    static const DefinicaoRelacionamento d{
        QStringLiteral("EXTRA"),
        QStringLiteral("EXTRA"),
        QStringLiteral("BALCO_TCE"),
        15,
        QStringLiteral(
            "SELECT E.EMPRESA, E.EXTRA, E.BALCO_TCE, E.DESCRICAO, E.BALCO, D.CODLO, R.CODRE FROM EXTRA E "
            "LEFT JOIN (SELECT FICHA_EXTRA, EMPRESA, MIN(CODLO) AS CODLO FROM DESDIS WHERE EXTRA = 'S' "
            "GROUP BY FICHA_EXTRA, EMPRESA) D ON D.FICHA_EXTRA = E.EXTRA AND D.EMPRESA = E.EMPRESA "
            "LEFT JOIN (SELECT FICHA_EXTRA, EMPRESA, MIN(CODRE) AS CODRE FROM RECDIS WHERE EXTRA = 'S' "
            "GROUP BY FICHA_EXTRA, EMPRESA) R ON R.FICHA_EXTRA = E.EXTRA AND R.EMPRESA = E.EMPRESA"),
        QStringLiteral("(E.BALCO_TCE = '' OR E.BALCO_TCE IS NULL)"),
        QStringLiteral("ORDER BY E.BALCO, E.EMPRESA, E.EXTRA"),
    };
    return d;
}

const DefinicaoRelacionamento& fontesRecurso()
{
    static const DefinicaoRelacionamento d{
        QStringLiteral("FONGRUPO"),
        QStringLiteral("FONGRUPO"),
        QStringLiteral("FONGRUPOTCE"),
        2,
        QStringLiteral("SELECT F.FONGRUPO, F.FONGRUPOTCE, F.NOME AS FONGRUPODESC, F.FONTIPO FROM FONGRUPO F"),
        QStringLiteral("(F.FONGRUPOTCE = '' OR F.FONGRUPOTCE IS NULL)"),
        QStringLiteral("ORDER BY F.FONGRUPO"),
    };
    return d;
}

// The host's levels are listed once each even when many allocations name them.
const DefinicaoRelacionamento& poderes()
{
    // The inner join with DESDIS limited to EXTRA = 'N' leaves out powers with no budget
    // allocation; ORDER BY 1, 3 sorts by PODER, then NOME.
    static const DefinicaoRelacionamento d{
        QStringLiteral("TABPODER"),
        QStringLiteral("PODER"),
        QStringLiteral("CODTCE"),
        2,
        QStringLiteral("SELECT DISTINCT P.PODER, P.CODTCE, P.NOME FROM TABPODER P "
                       "INNER JOIN DESDIS D ON D.PODER = P.PODER WHERE D.EXTRA = 'N'"),
        {},
        QStringLiteral("ORDER BY 1, 3"),
    };
    return d;
}

const DefinicaoRelacionamento& orgaos()
{
    // The key is PODER plus ORGAO, so each UPDATE matches both columns; the power's court code
    // comes along as PODERTCE.
    static const DefinicaoRelacionamento d{
        QStringLiteral("TABORGAO"),
        QStringLiteral("PODER"),
        QStringLiteral("CODTCE"),
        2,
        QStringLiteral("SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O "
                       "INNER JOIN TABPODER P ON P.PODER = O.PODER "
                       "INNER JOIN DESDIS D ON D.PODER = O.PODER AND D.ORGAO = O.ORGAO WHERE D.EXTRA = 'N'"),
        {},
        QStringLiteral("ORDER BY 1, 2"),
        {QStringLiteral("ORGAO")},
    };
    return d;
}

const DefinicaoRelacionamento& unidades()
{
    // The key is PODER, ORGAO and UNIDADE. LEI_NUMERO is a further column of up to 10 characters,
    // digits only, and DT_LEI is a date column (size 0).
    static const DefinicaoRelacionamento d{
        QStringLiteral("TABUNIDADE"),
        QStringLiteral("PODER"),
        QStringLiteral("CODTCE"),
        6,
        QStringLiteral("SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODTCE, P.CODTCE AS PODERTCE, "
                       "O.CODTCE AS ORGAOTCE, U.LEI_NUMERO, U.DT_LEI FROM TABUNIDADE U "
                       "INNER JOIN TABPODER P ON P.PODER = U.PODER "
                       "INNER JOIN TABORGAO O ON O.PODER = U.PODER AND O.ORGAO = U.ORGAO "
                       "INNER JOIN DESDIS D ON D.PODER = U.PODER AND D.ORGAO = U.ORGAO AND D.UNIDADE = U.UNIDADE "
                       "WHERE D.EXTRA = 'N'"),
        {},
        QStringLiteral("ORDER BY 1, 2, 3"),
        {QStringLiteral("ORGAO"), QStringLiteral("UNIDADE")},
        {{QStringLiteral("LEI_NUMERO"), 10, false, true}, {QStringLiteral("DT_LEI"), 0, true}},
    };
    return d;
}

const DefinicaoRelacionamento& contasBancarias()
{
    // The key is CONTA alone. ORGAOCC is the code column, 3 characters wide, and UNIDADECC is a
    // further column of 2 characters.
    static const DefinicaoRelacionamento d{
        QStringLiteral("DESCON"),
        QStringLiteral("CONTA"),
        QStringLiteral("ORGAOCC"),
        3,
        QStringLiteral("SELECT C.CONTA, C.ORGAOCC, C.UNIDADECC, C.BANCO, C.AGENCIA, C.CONTAC, C.DTLAN, "
                       "C.SALDOINICIAL, C.TIPO, C.BALCO, C.RECUR AS DESCRICAO, C.EMPRESA, E.NOME FROM DESCON C "
                       "INNER JOIN TABEMPRESA E ON E.EMPRESA = C.EMPRESA"),
        {},
        QStringLiteral("ORDER BY C.EMPRESA, C.CONTA"),
        {},
        {{QStringLiteral("UNIDADECC"), 2}},
    };
    return d;
}

std::vector<ItemTabela> codigosExtraDoHost(Conexao& conexao)
{
    // TRIM is used in both the filter and the grouping, so codes that differ only in padding make
    // one item. MIN picks one description when several accounts share a code, and the items are
    // ordered by the smallest BALCO, then by code.
    const fb::Resultado r = conexao.banco().consulta(QStringLiteral(
        "SELECT TRIM(E.BALCO_TCE) AS CODIGO, MIN(E.DESCRICAO) AS DESCRICAO, MIN(E.BALCO) AS BALCO FROM EXTRA E "
        "WHERE E.BALCO_TCE IS NOT NULL AND TRIM(E.BALCO_TCE) <> '' GROUP BY 1 ORDER BY 3, 1"));
    std::vector<ItemTabela> itens;
    for (size_t i = 0; i < r.tamanho(); ++i)
        itens.push_back({r.valor(i, u"CODIGO").texto(), r.valor(i, u"DESCRICAO").texto()});
    return itens;
}

} // namespace relacionamentos

Relacionamento::Relacionamento(Conexao& conexao, DefinicaoRelacionamento definicao)
    : conexao_(conexao), def_(std::move(definicao))
{
}

void Relacionamento::abre()
{
    // The filter becomes the query's only WHERE. Only contasExtra and fontesRecurso carry a
    // condition, and their selections have no WHERE of their own.
    const QString condicao = somenteVazios_ ? QStringLiteral(" WHERE ") + def_.somenteVazios : QString();
    // lista_ is replaced while edicoes_ is left as it is, so held edits show again over the
    // reloaded rows.
    lista_ = conexao_.banco().consulta(def_.selecao + condicao + u' ' + def_.ordem);
}

void Relacionamento::somenteVazios(bool somente)
{
    somenteVazios_ = somente;
    abre();
}

QString Relacionamento::chaveDaLinha(size_t linha) const
{
    // The key columns are joined with the unit separator U+001F, so PODER 1 with ORGAO 23 and
    // PODER 12 with ORGAO 3 give different texts.
    QString chave = lista_.valor(linha, def_.chave).texto();
    for (const QString& c : def_.outrasChaves)
        chave += u'\x1f' + lista_.valor(linha, c).texto();
    return chave;
}

const ColunaRelacionamento* Relacionamento::coluna(const QString& nome) const
{
    // The search is linear, and the pointer returned points into def_.outrasColunas, so it stays
    // valid as long as this object does.
    for (const ColunaRelacionamento& c : def_.outrasColunas) {
        if (c.nome == nome)
            return &c;
    }
    return nullptr;
}

bool Relacionamento::editavel(const QString& coluna) const
{
    // The court-code column is always editable; any other column is editable only when it is
    // listed in outrasColunas.
    return coluna == def_.colunaCodigo || this->coluna(coluna);
}

int Relacionamento::tamanho(const QString& coluna) const
{
    const ColunaRelacionamento* c = this->coluna(coluna);
    // Any column not in outrasColunas, the code column included, takes tamanhoCodigo.
    return c ? c->tamanho : def_.tamanhoCodigo;
}

bool Relacionamento::ehData(const QString& coluna) const
{
    const ColunaRelacionamento* c = this->coluna(coluna);
    return c && c->data;
}

bool Relacionamento::ehNumero(const QString& coluna) const
{
    const ColunaRelacionamento* c = this->coluna(coluna);
    return c && c->numero;
}

QString Relacionamento::valor(size_t linha, const QString& coluna) const
{
    // A row's edit wins only for the columns it holds; every other column comes from the list,
    // trimmed.
    const auto it = edicoes_.constFind(chaveDaLinha(linha));
    if (it != edicoes_.cend() && it->valores.contains(coluna))
        return it->valores.value(coluna);
    return lista_.valor(linha, coluna).texto().trimmed();
}

// A typed date goes as a date; anything else goes as typed, for the server to refuse.
fb::Valor Relacionamento::parametro(const QString& coluna, const QString& texto) const
{
    // An empty text binds as a default fb::Valor, the same value used for a cleared code.
    if (texto.isEmpty())
        return {};
    const ColunaRelacionamento* c = this->coluna(coluna);
    if (c && c->data) {
        // A text that does not parse as dd/MM/yyyy falls through and is sent as it was typed.
        const QDate d = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
        if (d.isValid())
            return d;
    }
    return texto;
}

bool Relacionamento::alterado(size_t linha) const
{
    return edicoes_.contains(chaveDaLinha(linha));
}

void Relacionamento::altera(size_t linha, const QString& coluna, const QString& texto)
{
    if (!editavel(coluna))
        return;
    const QString novo = texto.trimmed();
    const QString chave = chaveDaLinha(linha);
    auto it = edicoes_.find(chave);
    // Typing back the stored value drops that column from the edit, and drops the whole edit when
    // no column is left, so alterado and pendente turn false again.
    if (novo == lista_.valor(linha, coluna).texto().trimmed()) {
        // back to what is stored
        if (it != edicoes_.end()) {
            it->valores.remove(coluna);
            if (it->valores.isEmpty())
                edicoes_.erase(it);
        }
        return;
    }
    if (it == edicoes_.end()) {
        // The key values are kept as fb::Valor from the list at the first edit, so the UPDATE
        // binds them as they are stored, not as trimmed text.
        Edicao e;
        e.chave.push_back(lista_.valor(linha, def_.chave));
        for (const QString& c : def_.outrasChaves)
            e.chave.push_back(lista_.valor(linha, c));
        it = edicoes_.insert(chave, e);
    }
    it->valores.insert(coluna, novo);
}

void Relacionamento::grava()
{
    // With nothing held, no transaction is started and the list is not reopened.
    if (edicoes_.isEmpty())
        return;
    // The WHERE is built once for every edit; for unidades it reads PODER = ? AND ORGAO = ? AND
    // UNIDADE = ?.
    QStringList condicao{def_.chave + QStringLiteral(" = ?")};
    for (const QString& c : def_.outrasChaves)
        condicao << c + QStringLiteral(" = ?");
    fb::Transacao t = conexao_.banco().inicia();
    try {
        // Only the columns the user changed are written.
        for (const Edicao& e : std::as_const(edicoes_)) {
            QStringList colunas;
            std::vector<fb::Valor> parametros;
            for (auto v = e.valores.cbegin(); v != e.valores.cend(); ++v) {
                colunas << v.key() + QStringLiteral(" = ?");
                parametros.push_back(parametro(v.key(), v.value()));
            }
            // The SET values come first, in the QMap's column order, and the key values follow in
            // the order of the WHERE. For a unit whose CODTCE and DT_LEI were edited this gives
            // SET CODTCE = ?, DT_LEI = ? WHERE PODER = ? AND ORGAO = ? AND UNIDADE = ?.
            parametros.insert(parametros.end(), e.chave.begin(), e.chave.end());
            t.executa(QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                          .arg(def_.tabela, colunas.join(QStringLiteral(", ")), condicao.join(QStringLiteral(" AND "))),
                      parametros);
        }
        t.confirma();
    } catch (const fb::Erro&) {
        // The rethrow comes before the clear, so every edit stays held after a rollback.
        t.desfaz();
        throw;
    }
    // The edits are cleared only after the commit, and abre then shows the stored values.
    edicoes_.clear();
    abre();
}

QString caminhoTabelaTribunal(const Conexao& conexao, const TipoTabela& tipo)
{
    // arquivos::localiza looks for tipo.arquivo under the host's "D" system path, converted to its
    // native form.
    return arquivos::localiza(arquivos::caminhoNativo(conexao.host().CaminhoSistema(QStringLiteral("D"))), tipo.arquivo);
}
