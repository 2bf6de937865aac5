// The demo's February and March deliveries agree with each other: the accounting trial balance of a
// month opens where the month before closed, the extra-budget receipts of the year to date add up
// month by month, and the travel allowances add up to what the payment notes paid for them.

#include "apoio/demoteste.h"

#include <QHash>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct DemoContinuidade : ::testing::Test {
    static void SetUpTestSuite()
    {
        demo = new DemoTeste;
        fevereiro = gera(2, {u"BAL"_s});
        marco = gera(3, {u"BAL"_s, u"DCD"_s, u"OUT"_s});
    }
    static void TearDownTestSuite()
    {
        delete demo;
        demo = nullptr;
    }

    // The files of a run, by name, read before the next run reuses the output folder.
    using Arquivos = QHash<QString, QList<QStringList>>;
    static Arquivos gera(int mes, const QStringList& grupos)
    {
        demo->executa(mes, grupos, 0, false, u"saida%1"_s.arg(mes));
        Arquivos a;
        const QString m = u"%1"_s.arg(mes, 2, 10, QLatin1Char('0'));
        for (const QString& nome : {u"BC.BAL"_s, u"RX.BAL"_s, u"NP.DCD"_s, u"DA.OUT"_s}) {
            const QString prefixo = nome.left(2);
            for (const QString& l : demo->linhas(prefixo + u"2026"_s + m + nome.mid(2)))
                a[prefixo] << l.split(u',');
        }
        return a;
    }
    static Decimal valor(const QString& texto) { return *Decimal::analisa(texto); }

    static DemoTeste* demo;
    static Arquivos fevereiro, marco;
};

DemoTeste* DemoContinuidade::demo = nullptr;
DemoContinuidade::Arquivos DemoContinuidade::fevereiro, DemoContinuidade::marco;

// A balance of BC.BAL with its nature: "D" positive, "C" negative.
Decimal saldo(const QString& letra, const QString& texto)
{
    const Decimal v = *Decimal::analisa(texto);
    return letra == u"\"D\"" ? v : -v;
}

} // namespace

TEST_F(DemoContinuidade, BalanceteContabilAbreComOSaldoFinalDoMesAnterior)
{
    QHash<QString, Decimal> finalFevereiro;
    for (const QStringList& f : fevereiro[u"BC"_s])
        finalFevereiro[f[4]] = saldo(f[12], f[13]);
    ASSERT_FALSE(marco[u"BC"_s].isEmpty());
    for (const QStringList& m : marco[u"BC"_s]) {
        EXPECT_EQ(m[5], u"202603") << m[4].toStdString();
        EXPECT_EQ(saldo(m[8], m[9]), finalFevereiro.value(m[4])) << m[4].toStdString();
    }
}

TEST_F(DemoContinuidade, ReceitasExtraOrcamentariasAcumulamMesAMes)
{
    QHash<QString, Decimal> ateFevereiro;
    for (const QStringList& f : fevereiro[u"RX"_s])
        ateFevereiro[f.mid(3, 3).join(u',')] = valor(f[11]);
    ASSERT_FALSE(marco[u"RX"_s].isEmpty());
    Decimal mes;
    for (const QStringList& m : marco[u"RX"_s]) {
        const QString chave = m.mid(3, 3).join(u',');
        EXPECT_EQ(ateFevereiro.value(chave) + valor(m[10]), valor(m[11])) << chave.toStdString();
        mes += valor(m[10]);
    }
    EXPECT_GT(mes, Decimal());
}

TEST_F(DemoContinuidade, DiariasSomamOQueAsNotasDePagamentoPagaram)
{
    QHash<QString, Decimal> pago; // by commitment and payment number
    for (const QStringList& n : marco[u"NP"_s])
        pago[n[6] + n[7]] += valor(n[12]);
    ASSERT_FALSE(marco[u"DA"_s].isEmpty());
    for (const QStringList& d : marco[u"DA"_s])
        EXPECT_EQ(valor(d[16]), pago.value(d[18] + d[19])) << (d[18] + d[19]).toStdString();
}
