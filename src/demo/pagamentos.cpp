// Payments as the bank sees them: every payment split by account and cheque (or transfer), the
// transfers between the bank accounts of each entity and the câmara's monthly share. Deliberate
// problems: a transfer without its reason, and cheque numbers that are no number.

#include "municipio.h"

namespace demo {

namespace {

// Every payment not yet split is one split of its own account, on its date: mostly by cheque,
// now and then by electronic transfer (no cheque). The splits made earlier get their date.
void rateios(Municipio& m)
{
    m.t.executa(QStringLiteral("MERGE INTO RATEIO_PAGAMENTO R USING DESSUB S ON S.PKEMP = R.PKEMP AND S.NUMSUB = "
                               "R.NUMSUB WHEN MATCHED THEN UPDATE SET DTLAN = S.DTPAG"));
    const fb::Resultado p = m.t.consulta(QStringLiteral(
        "SELECT S.PKEMP, S.NUMSUB, S.DTPAG, S.VADEM, S.CONTA, S.CHEQUE FROM DESSUB S LEFT JOIN RATEIO_PAGAMENTO R ON "
        "R.PKEMP = S.PKEMP AND R.NUMSUB = S.NUMSUB WHERE S.VADEM > 0 AND R.CODIGO IS NULL ORDER BY S.PKEMP, "
        "S.NUMSUB"));
    const fb::Resultado ultimo = m.t.consulta(QStringLiteral("SELECT COALESCE(MAX(CODIGO), 0) FROM RATEIO_PAGAMENTO"));
    int codigo = int(ultimo.valor(0, 0).inteiro());
    for (size_t i = 0; i < p.tamanho(); ++i) {
        const fb::Valor cheque = m.sorte.chance(30) ? fb::Valor() : p.valor(i, 5);
        m.insere(QStringLiteral("RATEIO_PAGAMENTO"), {"CODIGO", "PKEMP", "NUMSUB", "DTLAN", "VALOR", "CONTA", "CHEQUE"},
                 {++codigo, p.valor(i, 0), p.valor(i, 1), p.valor(i, 2), p.valor(i, 3), p.valor(i, 4), cheque});
    }
}

// The bank accounts of an entity, without the cash box.
std::vector<const ContaBancaria*> contasDoBanco(const Municipio& m, int empresa)
{
    std::vector<const ContaBancaria*> contas;
    for (const ContaBancaria& c : m.contas) {
        if (c.empresa == empresa && c.banco != u"000")
            contas.push_back(&c);
    }
    return contas;
}

// A few transfers a month between the accounts of each entity: money moved to the account that
// pays, and back; a bank fee reversed now and then.
void transferencias(Municipio& m)
{
    static const char* const Motivos[] = {"TRANSFERÊNCIA PARA PAGAMENTO DA FOLHA",
                                          "TRANSFERÊNCIA PARA PAGAMENTO DE FORNECEDORES",
                                          "DEVOLUÇÃO DE SALDO À CONTA DE MOVIMENTO",
                                          "ESTORNO DE TARIFA BANCÁRIA COBRADA INDEVIDAMENTE"};
    int numero = 0;
    for (const Entidade& e : m.entidades) {
        const std::vector<const ContaBancaria*> contas = contasDoBanco(m, e.empresa);
        if (contas.size() < 2)
            continue;
        for (int mes = 1; mes <= 12; ++mes) {
            const int quantas = int(m.sorte.entre(1, 3));
            for (int k = 0; k < quantas; ++k) {
                const size_t origem = size_t(m.sorte.entre(0, int64_t(contas.size()) - 1));
                const size_t destino = (origem + size_t(m.sorte.entre(1, int64_t(contas.size()) - 1))) % contas.size();
                const int motivo = int(m.sorte.entre(0, 3));
                const Decimal valor = motivo == 3 ? Decimal::deEscalado(m.sorte.entre(500, 9000), 2)
                                                  : Decimal::deEscalado(m.sorte.entre(100000, 5000000), 2);
                // by cheque or by electronic transfer; a cheque written as "S/N" by hand once a year
                const fb::Valor cheque = m.sorte.chance(50)   ? fb::Valor(QString::number(m.sorte.entre(100000, 999999)))
                                         : m.sorte.chance(10) ? fb::Valor(QStringLiteral("S/N"))
                                                              : fb::Valor();
                // a transfer of the entity's in June was entered without its reason
                const bool semMotivo = e.empresa == 1 && mes == 6 && k == 0;
                m.insere(QStringLiteral("TRANSFERENCIA"),
                         {"NTRANSF", "DTLAN", "CONTAORIGEM", "CONTADESTINO", "CHEQN", "VALOR", "NOME"},
                         {++numero, m.data(mes, int(m.sorte.entre(1, 28))), contas[origem]->conta,
                          contas[destino]->conta, cheque, valor,
                          semMotivo ? fb::Valor() : fb::Valor(QString::fromUtf8(Motivos[motivo]))});
            }
        }
    }
}

// The câmara's monthly share leaves the prefeitura's movement account for the câmara's on the 20th:
// a twelfth of the câmara's allocations.
void duodecimos(Municipio& m)
{
    const std::vector<const ContaBancaria*> prefeitura = contasDoBanco(m, 1);
    const std::vector<const ContaBancaria*> camara = contasDoBanco(m, 2);
    if (prefeitura.empty() || camara.empty())
        return;
    Decimal anual;
    for (const Dotacao& d : m.dotacoes) {
        if (d.empresa == 2)
            anual += d.dotac;
    }
    const Decimal mensal = Decimal::deEscalado(anual.escalado(2) / 12, 2);
    // the transfer register already has the câmara's kind of transfer (1); the movements follow it
    for (int mes = 1; mes <= 12; ++mes)
        m.insere(QStringLiteral("TRANSFENTIDADE"),
                 {"TRANSFENTIDADE", "EMPRESA_ORIGEM", "EMPRESA_DESTINO", "DESCRICAO", "DTLAN", "CONTAORIGEM",
                  "CONTADESTINO", "CHEQUE", "VALOR", "HISTO"},
                 {100 + mes, 1, 2, QStringLiteral("REPASSE DO DUODÉCIMO À CÂMARA MUNICIPAL"), m.data(mes, 20),
                  prefeitura.front()->conta, camara.front()->conta, fb::Valor(), mensal,
                  QStringLiteral("REPASSE DO DUODÉCIMO DE %1 À CÂMARA MUNICIPAL").arg(mes, 2, 10, QLatin1Char('0'))});
}

} // namespace

void populaPagamentos(Municipio& m)
{
    rateios(m);
    transferencias(m);
    duodecimos(m);
}

} // namespace demo
