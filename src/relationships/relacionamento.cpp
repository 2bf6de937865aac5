#include "relacionamento.h"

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

std::vector<ItemTabela> codigosExtraDoHost(Conexao& conexao)
{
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
    const QString condicao = somenteVazios_ ? QStringLiteral(" WHERE ") + def_.somenteVazios : QString();
    lista_ = conexao_.banco().consulta(def_.selecao + condicao + u' ' + def_.ordem);
}

void Relacionamento::somenteVazios(bool somente)
{
    somenteVazios_ = somente;
    abre();
}

QString Relacionamento::chaveDaLinha(size_t linha) const
{
    return lista_.valor(linha, def_.chave).texto();
}

QString Relacionamento::codigo(size_t linha) const
{
    const auto it = edicoes_.constFind(chaveDaLinha(linha));
    return it != edicoes_.cend() ? it->codigo : lista_.valor(linha, def_.colunaCodigo).texto().trimmed();
}

bool Relacionamento::alterado(size_t linha) const
{
    return edicoes_.contains(chaveDaLinha(linha));
}

void Relacionamento::altera(size_t linha, const QString& codigo)
{
    const QString novo = codigo.trimmed();
    const QString chave = chaveDaLinha(linha);
    if (novo == lista_.valor(linha, def_.colunaCodigo).texto().trimmed())
        edicoes_.remove(chave); // back to what is stored
    else
        edicoes_.insert(chave, {lista_.valor(linha, def_.chave), novo});
}

void Relacionamento::grava()
{
    if (edicoes_.isEmpty())
        return;
    const QString sql = QStringLiteral("UPDATE %1 SET %2 = ? WHERE %3 = ?").arg(def_.tabela, def_.colunaCodigo, def_.chave);
    fb::Transacao t = conexao_.banco().inicia();
    try {
        for (const Edicao& e : std::as_const(edicoes_))
            t.executa(sql, {e.codigo.isEmpty() ? fb::Valor() : fb::Valor(e.codigo), e.chave});
        t.confirma();
    } catch (const fb::Erro&) {
        t.desfaz();
        throw;
    }
    edicoes_.clear();
    abre();
}
