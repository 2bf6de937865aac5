// A delivery of the demo municipality compared with today's data: untouched, it is what the data
// generates; a February entry changed after February's delivery is named, record and field, with
// both values. rered-cli comparar says which by its exit status.

#include "apoio/clienteteste.h"
#include "app/decimal.h"
#include "app/firebird.h"
#include "demo/instalacao.h"
#include "engine/compactacao.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Every file of the folder, with its time of change: what must stay as it was. The database file
// is left out: the engine stamps its header whenever it opens it.
QMap<QString, QDateTime> retrato(const QString& pasta)
{
    QMap<QString, QDateTime> r;
    for (const QFileInfo& f : QDir(pasta).entryInfoList(QDir::Files)) {
        if (f.suffix() != u"FDB")
            r.insert(f.fileName(), f.lastModified());
    }
    return r;
}

} // namespace

TEST(ComparacaoNoDemo, EntregaIntactaNadaMudaLancamentoAlteradoNomeiaRegistroECampo)
{
    QTemporaryDir dir;
    const QString instalacao = dir.path(), base = dir.filePath(u"saida"_s);
    QDir().mkpath(base);
    SaidaCli s = rodaCli({u"demo"_s, u"--pasta"_s, instalacao});
    ASSERT_EQ(s.status, 0) << s.err.toStdString();
    s = rodaCli({u"gerar"_s, u"--pasta"_s, instalacao, u"--referencia"_s, u"02"_s, u"--responsabilidade"_s, u"PR"_s,
              u"--municipio"_s, u"57"_s, u"--entidade"_s, u"1"_s, u"--saida"_s, base});
    ASSERT_LE(s.status, 1) << s.err.toStdString();
    // February's delivery zipped, as the run zips one without errors; its summary stays beside it.
    const QString pasta = base + u"/P2026"_s;
    const QString lote = u"057202602P000001"_s;
    ASSERT_TRUE(QFileInfo::exists(QDir(pasta).filePath(lote + u".json"_s)));
    QStringList arquivosDoMes;
    for (const QString& n : QDir(pasta).entryList({u"??202602.*"_s}, QDir::Files))
        arquivosDoMes << QDir(pasta).filePath(n);
    const QString zip = QDir(pasta).filePath(lote + u".zip"_s);
    QString erro;
    ASSERT_TRUE(compactacao::compacta(zip, arquivosDoMes, &erro)) << erro.toStdString();
    for (const QString& a : arquivosDoMes)
        QFile::remove(a);

    const QMap<QString, QDateTime> saida = retrato(pasta), programa = retrato(instalacao),
                                   dados = retrato(instalacao + u"/dados/ARQ2026"_s);
    s = rodaCli({u"comparar"_s, u"--pasta"_s, instalacao, u"--entrega"_s, zip});
    EXPECT_EQ(s.status, 0) << s.out.toStdString() << s.err.toStdString();
    EXPECT_TRUE(s.out.contains(u"Parâmetros: do resumo "));
    EXPECT_TRUE(s.out.contains(u"Nenhuma diferença: os dados de hoje geram a entrega de 02/2026 como ela foi enviada."))
        << s.out.toStdString();
    // nothing written in the output folder, the program folder (work files) or the settings
    EXPECT_EQ(retrato(pasta), saida);
    EXPECT_EQ(retrato(instalacao), programa);
    EXPECT_EQ(retrato(instalacao + u"/dados/ARQ2026"_s), dados);

    // February's first entry of credit committed to liquidate, 100.00 more, after its delivery.
    fb::Banco admin;
    admin.conecta(instalacao::administrador(QDir(instalacao).filePath(u"dados/ARQ2026/TORV2026.FDB"_s)));
    const fb::Resultado lancamento = admin.consulta(
        u"SELECT FIRST 1 CODIGO, CREDI FROM CONDIA_TCE WHERE BALCO = '622130100' AND CREDI > 0 "
        "AND FICHA_DES IS NOT NULL AND DATAE BETWEEN '2026-02-01' AND '2026-02-28' ORDER BY CODIGO"_s);
    ASSERT_FALSE(lancamento.vazio());
    admin.executa(u"UPDATE CONDIA_TCE SET CREDI = CREDI + 100 WHERE CODIGO = ?"_s, {lancamento.valor(0, 0)});
    admin.desconecta();

    const QString json = instalacao + u"/comparacao.json"_s, pdf = instalacao + u"/comparacao.pdf"_s;
    s = rodaCli({u"comparar"_s, u"--pasta"_s, instalacao, u"--entrega"_s, zip, u"--resumo-json"_s, json, u"--pdf"_s, pdf});
    EXPECT_EQ(s.status, 1) << s.out.toStdString() << s.err.toStdString();
    EXPECT_TRUE(QFileInfo(pdf).size() > 0);
    EXPECT_TRUE(s.out.contains(u"É preciso reenviá-la")) << s.out.toStdString();
    // The one record the entry reaches: the expense account's balance of its allocation in
    // February, its month's credits and closing balance 100.00 above what was delivered.
    QFile f(json);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QJsonObject c = QJsonDocument::fromJson(f.readAll()).object();
    EXPECT_EQ(c[u"alterados"_s].toInt(), 1);
    EXPECT_EQ(c[u"incluidos"_s].toInt() + c[u"excluidos"_s].toInt(), 0);
    QJsonObject mudado;
    for (const QJsonValue& a : c[u"arquivos"_s].toArray()) {
        if (a[u"alterados"_s].toInt() > 0)
            mudado = a.toObject();
    }
    EXPECT_EQ(mudado[u"arquivo"_s].toString(), u"BA202602.BAL");
    const QJsonObject d = mudado[u"diferencas"_s][0].toObject();
    EXPECT_TRUE(d[u"chave"_s].toString().contains(u" / 622130100000000 / ")) << d[u"chave"_s].toString().toStdString();
    EXPECT_TRUE(d[u"chave"_s].toString().endsWith(u" / 202602"));
    const QJsonArray campos = d[u"campos"_s].toArray();
    ASSERT_EQ(campos.size(), 2);
    EXPECT_EQ(campos[0][u"rotulo"_s].toString(), u"CRÉDITOS");
    const auto valor = [](const QJsonValue& v) { return *Decimal::analisa(v.toString()); };
    EXPECT_EQ(valor(campos[0][u"hoje"_s]) - valor(campos[0][u"entregue"_s]), *Decimal::analisa(u"100.00"));
    EXPECT_EQ(campos[1][u"rotulo"_s].toString(), u"SALDO FINAL");
    const QString linhaCampo = u"CRÉDITOS (campo 21): \"%1\" -> \"%2\""_s.arg(campos[0][u"entregue"_s].toString(),
                                                                          campos[0][u"hoje"_s].toString());
    EXPECT_TRUE(s.out.contains(linhaCampo)) << s.out.toStdString();

    // A delivery of another year than the database's is refused.
    const QString outroAno = QDir(pasta).filePath(u"057202502P000001.zip"_s);
    QFile::copy(zip, outroAno);
    s = rodaCli({u"comparar"_s, u"--pasta"_s, instalacao, u"--entrega"_s, outroAno});
    EXPECT_EQ(s.status, 2);
    EXPECT_TRUE(s.err.contains(u"A entrega é do exercício 2025; o banco aberto é o de 2026.")) << s.err.toStdString();
}
