// The run's entities: the client of the database, and the entities one run covers with the code of
// its managing unit.

#include "geracao.h"

#include "app/conexao.h"
#include "formatadores.h"

// Reads the client record and resolves which entities a run covers, filling the run values and the
// entity list that later steps read. `cliente` queries CADCLI once and caches its first row in
// `cliente_`; `exercicio` queries the same table on every call. `resolveEntidades` empties and
// refills `ListaEntidades` and appends to `entidades_` through `registraEntidade`, either with
// every company when a PR run consolidates or with one checked entity. `resolveCodigoUG` puts
// `ListaEntidades` into its IN clause, so it reads whatever the last `resolveEntidades` left
// there.
QString Geracao::exercicio()
{
    const fb::Resultado r = conexao_.banco().consulta(QStringLiteral("select * from cadcli"));
    return r.vazio() ? QString() : r.valor(0, u"MEXER").texto().trimmed();
}

DadosCliente Geracao::cliente()
{
    // Once set, the cached record is returned without a query, even when it is the blank record of
    // an empty table.
    if (cliente_)
        return *cliente_;
    const fb::Resultado r = conexao_.banco().consulta(QStringLiteral("SELECT * FROM CADCLI"));
    // An empty table caches a default record, so later calls do not query again.
    if (r.vazio())
        return *(cliente_ = DadosCliente{});
    const fb::Linha c(r, 0);
    return *(cliente_ = DadosCliente{c[u"MEXER"].texto().trimmed(), c[u"CLNT1"].texto().trimmed(),
                                     c[u"CID"].texto().trimmed(), c[u"PRE"].texto().trimmed(),
                                     c[u"CGC"].texto().trimmed(), c[u"ENDERE"].texto().trimmed()});
}

std::optional<Recusa> Geracao::resolveEntidades(const PedidoGeracao& pedido)
{
    ValoresExecucao& x = *valores_;
    fb::Banco& banco = conexao_.banco();
    // Cleared before any check, so a refused request leaves the list empty.
    x.ListaEntidades.clear();
    // Consolidating under PR registers the client first as "AA", then each company the filter lets
    // through.
    if (x.responsabilidade == u"PR" && pedido.consolidar) {
        registraEntidade(QStringLiteral("AA"), cliente().nome);
        // Reference "00" leaves out companies of TIPO 2 and 99; any other reference appends a
        // single blank, which keeps every company.
        x.FiltroAdicional = x.referencia == u"00" ? QStringLiteral(" WHERE TIPO NOT IN (2,99)") : QStringLiteral(" ");
        const fb::Resultado r = banco.consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ") + x.FiltroAdicional);
        QStringList codigos;
        for (size_t i = 0; i < r.tamanho(); ++i) {
            const QString empresa = r.valor(i, u"EMPRESA").texto();
            // The list keeps the codes as stored (for example "1,3,12"), while each registered
            // code is passed through ZerosEsquerda with width 2.
            codigos << empresa;
            registraEntidade(ZerosEsquerda(empresa, 2), r.valor(i, u"NOME").texto());
        }
        x.ListaEntidades = codigos.join(u',');
        // This path never refuses, even when no company is found.
        return std::nullopt;
    }

    // The typed code was checked to be digits: it goes into the entity lists as a number.
    const qlonglong codigo = x.CodigoEntidade.toLongLong();
    fb::Resultado r;
    QString tipo;
    if (x.responsabilidade == u"UG") {
        r = banco.consulta(QStringLiteral("SELECT TIPO, EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"),
                           {int64_t(codigo)});
        tipo = QStringLiteral("UNIDADES GESTORAS");
        // A managing unit must be neither TIPO 1 nor TIPO 2, the two types the other branch
        // selects.
        if (r.vazio() || r.valor(0, u"TIPO").texto() == u"1" || r.valor(0, u"TIPO").texto() == u"2")
            r = {};
    } else {
        // PR without consolidation looks for TIPO 1; every other responsibility looks for TIPO 2.
        // Only the first row is checked, so a typed "01" is refused against a stored "1".
        const bool prefeitura = x.responsabilidade == u"PR";
        r = banco.consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = ")
                           + (prefeitura ? QStringLiteral("1") : QStringLiteral("2")));
        tipo = prefeitura ? QStringLiteral("PREFEITURA") : QStringLiteral("CÂMARA");
        // Entity codes are compared as text, as typed.
        if (!r.vazio() && r.valor(0, u"EMPRESA").texto() != x.CodigoEntidade)
            r = {};
    }
    // The refusal names the type the request expected, with a warning icon and no field to focus.
    if (r.vazio())
        return Recusa{QStringLiteral("A Entidade Selecionada não é do Tipo \"") + tipo
                          + QStringLiteral("\" como especificado.\r\nCorrija antes de Continuar!"),
                      Icone::Advertencia, Foco::Nenhum};
    // The list takes the numeric form of the typed code, so "007" becomes "7".
    x.ListaEntidades = QString::number(codigo);
    registraEntidade(ZerosEsquerda(r.valor(0, u"EMPRESA").texto(), 2), r.valor(0, u"NOME").texto());
    return std::nullopt;
}

QString Geracao::resolveCodigoUG()
{
    const ValoresExecucao& x = *valores_;
    // CA returns "99" without a query.
    if (x.responsabilidade == u"CA")
        return QStringLiteral("99");
    // The court numbers of the units that spend in the run's entities, in UG.BAS's order: the last
    // one is the unit its last record names.
    const fb::Resultado r = conexao_.banco().consulta(
        QStringLiteral("SELECT DISTINCT T.CODTCE FROM TABUNIDADE T "
                       "INNER JOIN DESDIS D ON D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE "
                       "WHERE D.EXTRA = 'N' AND D.EMPRESA IN (")
        + x.ListaEntidades + QStringLiteral(") AND T.CODTCE IS NOT NULL AND T.CODTCE <> '' ORDER BY 1"));
    // No unit gives an empty code, and NumeroUnidadeGestora is not called.
    return r.vazio() ? QString() : NumeroUnidadeGestora(r.valor(r.tamanho() - 1, 0).texto());
}

void Geracao::registraEntidade(const QString& codigo, const QString& nome)
{
    // Only the name is trimmed. Each entry takes the batch number current when it is registered,
    // and duplicates are not checked.
    entidades_.push_back({codigo, nome.trimmed(), valores_->NumeroLote});
}
