// Additional credits: the decrees behind the year's allocation changes with the laws that authorise
// them, a movement between resource sources every month, and the court-code tables the
// relationship windows import.

#include "app/win1252.h"
#include "municipio.h"

#include <QFile>
#include <algorithm>

namespace demo {
namespace {

// The next codes of the changes, the decrees and the daily entries, after those of the execution.
struct Numeracao {
    int alteracao, decreto, lancamento;
};

Numeracao numeracao(Municipio& m)
{
    const fb::Resultado r = m.t.consulta(QStringLiteral(
        "SELECT (SELECT MAX(CODIGO) FROM DESALD) AS ALTERACAO, (SELECT MAX(CAST(DECRETO AS INTEGER)) FROM DESALD) "
        "AS DECRETO, (SELECT MAX(CODIGO) FROM CONDIA_TCE) AS LANCAMENTO FROM RDB$DATABASE"));
    return {int(r.valor(0, u"ALTERACAO").inteiro()) + 1, int(r.valor(0, u"DECRETO").inteiro()) + 1,
            int(r.valor(0, u"LANCAMENTO").inteiro()) + 1};
}

// A change of an allocation under decree `n.decreto`, posted as the execution posts it: debit
// 522120000 and credit 622110000, the other way round when it takes from the allocation, in the
// daily entries, the month's movement and the balances from that month on.
void altera(Municipio& m, Numeracao& n, const Dotacao& d, const QDate& data, const Decimal& valor, int ie,
            const QString& historico)
{
    m.insere(QStringLiteral("DESALD"), {"CODIGO", "FICHA", "DTLAN", "VALOR", "IE", "DECRETO", "HISTO"},
             {n.alteracao++, d.ficha, data, valor, ie, QString::number(n.decreto), historico});
    const bool tira = valor.negativo();
    const Decimal v = valor.abs();
    const QString credito = QStringLiteral("522120000"), disponivel = QStringLiteral("622110000");
    for (const QString& balco : {credito, disponivel}) {
        const bool debito = (balco == credito) != tira;
        const Decimal deb = debito ? v : Decimal(), cred = debito ? Decimal() : v;
        m.insere(QStringLiteral("CONDIA_TCE"), {"CODIGO", "BALCO", "DATAE", "DEBIT", "CREDI", "FICHA_DES"},
                 {n.lancamento++, balco, data, deb, cred, d.ficha});
        const int mes = data.month();
        const Decimal saldo = deb - cred;
        m.t.executa(QStringLiteral("UPDATE CONPLA_TCE_MES SET DEBIT = DEBIT + ?, CREDI = CREDI + ? "
                                   "WHERE BALCO = ? AND MES = ?"),
                    {deb, cred, balco, mes});
        m.t.executa(QStringLiteral("UPDATE CONPLA_TCE_MES SET SALDO_FINAL = SALDO_FINAL + ? WHERE BALCO = ? AND MES >= ?"),
                    {saldo, balco, mes});
        m.t.executa(QStringLiteral("UPDATE CONPLA_TCE_MES SET SALDO_INICIAL = SALDO_INICIAL + ? WHERE BALCO = ? AND MES > ?"),
                    {saldo, balco, mes});
    }
}

Decimal parte(Municipio& m, const Decimal& dotacao, int minimoPorMil, int maximoPorMil)
{
    return (dotacao * Decimal::deEscalado(m.sorte.entre(minimoPorMil, maximoPorMil), 3)).arredondado(2);
}

// Every month the prefeitura moves part of an allocation's resource source to an allocation of
// another source, by decree.
void movimentaFontes(Municipio& m, Numeracao& n, const std::vector<const Dotacao*>& prefeitura)
{
    for (int mes = 1; mes <= 12; ++mes) {
        const Dotacao& da = *prefeitura[size_t(m.sorte.entre(0, int64_t(prefeitura.size()) - 1))];
        const Dotacao* para = nullptr;
        for (const Dotacao* d : prefeitura) {
            if (d->foncodigo != da.foncodigo && (!para || m.sorte.chance(20)))
                para = d;
        }
        if (!para)
            continue;
        const QDate data = m.data(mes, int(m.sorte.entre(1, 28)));
        const Decimal valor = parte(m, da.dotac, 10, 80);
        const QString historico = QStringLiteral("MOVIMENTAÇÃO ENTRE FONTES DE RECURSO");
        altera(m, n, da, data, -valor, 7, historico);
        altera(m, n, *para, data, valor, 7, historico);
        ++n.decreto;
    }
}

// March's decrees of the prefeitura change its allocations in every way: credits by excess of
// revenue, credit operation and surplus (kinds 3 and 5) on the 10th, a credit funded by an
// annulment on the 16th, a relocation and a transfer on the 23rd.
void alteracoesDeMarco(Municipio& m, Numeracao& n, const std::vector<const Dotacao*>& prefeitura)
{
    // eleven distinct allocations spread over the prefeitura's units
    const size_t passo = std::max<size_t>(1, prefeitura.size() / 11);
    auto dotacao = [&](size_t i) -> const Dotacao& { return *prefeitura[(i * passo) % prefeitura.size()]; };
    const QDate dia10 = m.data(3, 10), dia16 = m.data(3, 16), dia23 = m.data(3, 23);
    const struct {
        int ie;
        const char* historico;
    } creditos[] = {{2, "CRÉDITO SUPLEMENTAR POR EXCESSO DE ARRECADAÇÃO"},
                    {4, "CRÉDITO SUPLEMENTAR POR OPERAÇÃO DE CRÉDITO"},
                    {3, "CRÉDITO SUPLEMENTAR POR SUPERÁVIT FINANCEIRO"},
                    {5, "CRÉDITO SUPLEMENTAR POR SUPERÁVIT FINANCEIRO"}};
    size_t i = 0;
    for (const auto& c : creditos) {
        const Dotacao& d = dotacao(i++);
        altera(m, n, d, dia10, parte(m, d.dotac, 20, 100), c.ie, QString::fromUtf8(c.historico));
    }
    ++n.decreto;
    const Dotacao& anulada = dotacao(i++);
    const Decimal anulado = parte(m, anulada.dotac, 20, 100);
    altera(m, n, dotacao(i++), dia16, anulado, 1, QStringLiteral("CRÉDITO SUPLEMENTAR POR ANULAÇÃO DE DOTAÇÃO"));
    altera(m, n, anulada, dia16, -anulado, 1, QStringLiteral("ANULAÇÃO PARA CRÉDITO SUPLEMENTAR"));
    ++n.decreto;
    for (const int ie : {8, 9}) {
        const Dotacao& de = dotacao(i++);
        const Decimal v = parte(m, de.dotac, 20, 100);
        const QString historico = ie == 8 ? QStringLiteral("REMANEJAMENTO ENTRE DOTAÇÕES")
                                          : QStringLiteral("TRANSFERÊNCIA ENTRE DOTAÇÕES");
        altera(m, n, de, dia23, -v, ie, historico);
        altera(m, n, dotacao(i++), dia23, v, ie, historico);
    }
    ++n.decreto;
}

// The budget law authorises the supplementary credits; every fourth decree rests on a law of its
// own, passed a few days before it.
void cadastraDecretos(Municipio& m)
{
    const fb::Resultado orcamento = m.t.consulta(QStringLiteral("SELECT FIRST 1 LEI, DTLEI FROM PARAMORC ORDER BY CODIGO"));
    const QString leiOrcamento = orcamento.vazio() ? QStringLiteral("1") : orcamento.valor(0, u"LEI").texto().section(u'/', 0, 0);
    const QDate dataOrcamento = orcamento.vazio() ? QDate(m.ano - 1, 12, 1) : orcamento.valor(0, u"DTLEI").data();
    const fb::Resultado decretos = m.t.consulta(QStringLiteral(
        "SELECT DECRETO, MIN(DTLAN) AS DATA FROM DESALD WHERE DECRETO IS NOT NULL GROUP BY DECRETO ORDER BY 2, 1"));
    int leiPropria = 1;
    for (size_t i = 0; i < decretos.tamanho(); ++i) {
        const QDate data = decretos.valor(i, u"DATA").data();
        const bool propria = i % 4 == 3;
        m.insere(QStringLiteral("CADDECRETO"), {"DECRETO", "DTDECRETO", "LEI", "DTLEI"},
                 {decretos.valor(i, u"DECRETO").texto(), data,
                  propria ? QString::number(leiPropria++ + 100 * (m.ano % 100)) : leiOrcamento,
                  propria ? data.addDays(-int(m.sorte.entre(2, 10))) : dataOrcamento});
    }
}

// One line of a court-code table text: the code in 20 columns, then the description.
QString linhaTabela(const char* codigo, const char* descricao)
{
    return QString::fromUtf8(codigo).leftJustified(20) + QString::fromUtf8(descricao) + QStringLiteral("\r\n");
}

} // namespace

void populaCreditos(Municipio& m)
{
    std::vector<const Dotacao*> prefeitura;
    for (const Dotacao& d : m.dotacoes) {
        if (d.empresa == 1)
            prefeitura.push_back(&d);
    }
    if (prefeitura.size() > 1) {
        Numeracao n = numeracao(m);
        alteracoesDeMarco(m, n, prefeitura);
        movimentaFontes(m, n, prefeitura);
    }
    cadastraDecretos(m);
}

void gravaTabelasTribunal(const QString& pastaDados)
{
    struct Tabela {
        const char* arquivo;
        QList<std::pair<const char*, const char*>> codigos;
    };
    const Tabela tabelas[] = {
        {"RERED_EXTRA_ORC.TXT",
         {{"100002004", "Restos a Pagar 2004"},
          {"113810800", "Depósitos Judiciais"},
          {"199999999", "Repasse do Duodécimo da Câmara"},
          {"218810101", "INSS - Retenções sobre Folha de Pagamento"},
          {"218810102", "Imposto de Renda Retido na Fonte"},
          {"218810104", "ISS Retido na Fonte"},
          {"218810108", "Consignações Bancárias - Empréstimos"},
          {"218810111", "Pensão Alimentícia"},
          {"218810199", "Outras Consignações - Sindicatos e Associações"},
          {"321100000", "Restos a Pagar Processados"}}},
        {"RERED_FONTE_RECURSO.TXT",
         {{"1", "Recursos do Exercício Corrente"}, {"2", "Recursos de Exercícios Anteriores"}}},
    };
    for (const Tabela& t : tabelas) {
        QString texto;
        for (const auto& [codigo, descricao] : t.codigos)
            texto += linhaTabela(codigo, descricao);
        QFile f(pastaDados + QString::fromLatin1(t.arquivo));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(win1252::codifica(texto)) < 0)
            throw ErroInstalacao(QStringLiteral("Não é possível gravar ") + f.fileName());
    }
}

} // namespace demo
