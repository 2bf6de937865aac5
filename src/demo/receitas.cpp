// The documents of the revenue receipts: the contributors the receipts and commitments name (with
// a CPF, a CNPJ, or neither for the many small taxpayers entered together), the cheques some
// receipts were paid with, the commitments whose payments withheld the extra-budget receipts, and
// an extra-budget receipt reversed every month.

#include "app/documentos.h"
#include "municipio.h"

#include <algorithm>
#include <map>

namespace demo {
namespace {

const QStringList Nomes = {"Maria", "José", "Antônia", "Francisco", "Ana", "João", "Raimundo", "Luzia", "Carlos"};
const QStringList Sobrenomes = {"Silva", "Sousa", "Oliveira", "Lima", "Pereira", "Bezerra", "Holanda", "Cavalcante"};
const QStringList Ramos = {"Comercial", "Construtora", "Distribuidora", "Farmácia", "Posto", "Mercantil", "Transportes"};

// The contributors of the receipts: the movements name CODIF 1 to 250, which the commitments'
// creditors already took, so the receipts move to contributors of their own, 251 to 500.
constexpr int Contribuintes = 250;

void contribuintes(Municipio& m)
{
    m.t.executa(QStringLiteral("UPDATE RECEIT SET CODIF = CODIF + ? WHERE CODIF IS NOT NULL"), {Contribuintes});
    for (int codif = Contribuintes + 1; codif <= 2 * Contribuintes; ++codif) {
        const int64_t sorteio = m.sorte.entre(1, 100);
        QString insmf, nome;
        if (sorteio <= 45) {
            insmf = documentos::formataCpf(documentos::completaCpf(QString::number(m.sorte.entre(100000000, 999999999))));
            nome = m.sorte.escolhe(Nomes) + u' ' + m.sorte.escolhe(Sobrenomes) + u' ' + m.sorte.escolhe(Sobrenomes);
        } else if (sorteio <= 90) {
            const QString raiz = QString::number(m.sorte.entre(10000000, 99999999)) + QStringLiteral("0001");
            insmf = documentos::formataCnpj(documentos::completaCnpj(raiz));
            nome = m.sorte.escolhe(Ramos) + u' ' + m.sorte.escolhe(Sobrenomes) + QStringLiteral(" Ltda");
        } else if (sorteio <= 95) {
            nome = QStringLiteral("Contribuintes do Mercado Público"); // no document
        } // else neither document nor name: "DIVERSOS CONTRIBUINTES" in the files
        m.insere(QStringLiteral("DESFOR"), {"CODIF", "INSMF", "NOME"},
                 {codif, insmf.isEmpty() ? fb::Valor() : fb::Valor(insmf), nome.isEmpty() ? fb::Valor() : fb::Valor(nome)});
    }
}

// About one receipt in eight was paid by cheque; now and then the cheque typed is not a number.
void cheques(Municipio& m)
{
    const fb::Resultado r = m.t.consulta(QStringLiteral("SELECT NLANC FROM RECEIT WHERE VAREC > 0 ORDER BY NLANC"));
    for (size_t i = 0; i < r.tamanho(); ++i) {
        if (!m.sorte.chance(12))
            continue;
        const QString cheque = m.sorte.chance(5) ? QStringLiteral("S/N")
                                                 : QString::number(m.sorte.entre(1, 999999)).rightJustified(6, u'0');
        m.t.executa(QStringLiteral("UPDATE RECEIT SET CHEQUE = ? WHERE NLANC = ?"), {cheque, r.valor(i, 0).inteiro()});
    }
}

// Withholdings on the extra-budget accounts come from paying a commitment of the same entity: half
// of them name it, and its supplier is the contributor the files report.
void retencoes(Municipio& m)
{
    std::map<int64_t, std::vector<std::pair<QDate, int64_t>>> empenhos; // by entity, in date order
    const fb::Resultado e = m.t.consulta(QStringLiteral(
        "SELECT D.EMPRESA, P.DATAE, P.PKEMP FROM DESPES P INNER JOIN DESDIS D ON D.FICHA = P.FICHA "
        "WHERE D.EXTRA = 'N' AND P.VADEM > 0 ORDER BY P.DATAE, P.PKEMP"));
    for (size_t i = 0; i < e.tamanho(); ++i)
        empenhos[e.valor(i, 0).inteiro()].emplace_back(e.valor(i, 1).data(), e.valor(i, 2).inteiro());

    const fb::Resultado r = m.t.consulta(QStringLiteral(
        "SELECT A.NLANC, R.EMPRESA, A.DTLAN FROM RECEIT A INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
        "WHERE R.EXTRA = 'S' AND A.VAREC > 0 ORDER BY A.NLANC"));
    for (size_t i = 0; i < r.tamanho(); ++i) {
        const auto& daEntidade = empenhos[r.valor(i, 1).inteiro()];
        const QDate dia = r.valor(i, 2).data();
        const auto fim = std::upper_bound(daEntidade.begin(), daEntidade.end(), dia,
                                          [](const QDate& d, const auto& p) { return d < p.first; });
        if (fim == daEntidade.begin() || !m.sorte.chance(50))
            continue;
        const int64_t pkemp = daEntidade[size_t(m.sorte.entre(0, int64_t(fim - daEntidade.begin()) - 1))].second;
        m.t.executa(QStringLiteral("UPDATE RECEIT SET PKEMP = ? WHERE NLANC = ?"), {pkemp, r.valor(i, 0).inteiro()});
    }
}

// Every month one withholding was entered twice and reversed a few days later.
void estornos(Municipio& m)
{
    const fb::Resultado ultimo = m.t.consulta(QStringLiteral("SELECT MAX(NLANC) FROM RECEIT"));
    int64_t nlanc = ultimo.valor(0, 0).inteiro();
    for (int mes = 1; mes <= 12; ++mes) {
        const fb::Resultado r = m.t.consulta(
            QStringLiteral("SELECT FIRST 1 A.FICHA, A.DTLAN, A.VAREC, A.CONTA, A.CODIF FROM RECEIT A "
                           "INNER JOIN RECDIS R ON R.FICHA = A.FICHA "
                           "WHERE R.EXTRA = 'S' AND A.VAREC > 0 AND A.DTLAN BETWEEN ? AND ? ORDER BY A.NLANC"),
            {m.data(mes, 1), m.data(mes, 20)});
        if (r.vazio())
            continue;
        const fb::Linha l(r, 0);
        m.insere(QStringLiteral("RECEIT"), {"NLANC", "FICHA", "DTLAN", "VAREC", "DTREC", "CONTA", "HISTO", "CODIF"},
                 {++nlanc, l[u"FICHA"].inteiro(), l[u"DTLAN"].data().addDays(3), -l[u"VAREC"].decimal(),
                  l[u"DTLAN"].data().addDays(3), l[u"CONTA"].inteiro(),
                  QStringLiteral("ESTORNO DE RETENÇÃO LANÇADA EM DUPLICIDADE"), l[u"CODIF"].inteiro()});
    }
}

} // namespace

void populaDocumentosReceita(Municipio& m)
{
    contribuintes(m);
    cheques(m);
    retencoes(m);
    estornos(m);
}

} // namespace demo
