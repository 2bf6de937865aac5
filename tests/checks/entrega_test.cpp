// Finding and reading a delivery: text files in a folder or inside the delivery's zip, the month
// before beside it, and the lines as they were written whatever the size of a read.

#include "checks/entregateste.h"
#include "checks/verificacoes.h"
#include "engine/compactacao.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The files of a month of the fixture zipped as the run names its archive; the text files go.
QString zipa(const QString& pasta, const QString& lote)
{
    const QString anoMes = lote.mid(3, 6);
    QStringList arquivos;
    for (const QString& n : QDir(pasta).entryList({u"??"_s + anoMes + u".*"_s}, QDir::Files))
        arquivos << QDir(pasta).filePath(n);
    const QString zip = QDir(pasta).filePath(lote + u".zip"_s);
    QString erro;
    EXPECT_TRUE(compactacao::compacta(zip, arquivos, &erro)) << erro.toStdString();
    for (const QString& a : arquivos)
        QFile::remove(a);
    return zip;
}

std::vector<RegistroErro> confereLocalizada(const QString& caminho, QString* origem = nullptr)
{
    QString erro;
    const std::optional<entrega::Localizada> l = entrega::localiza(caminho, u"03"_s, QString(), QString(), &erro);
    EXPECT_TRUE(l) << erro.toStdString();
    if (!l)
        return {};
    const std::unique_ptr<Entrega> anterior = entrega::anteriorNaPasta(l->pasta, l->entrega->anoMes(), l->lote);
    EXPECT_TRUE(anterior);
    if (origem)
        *origem = anterior ? anterior->origem() : QString();
    return verificacoes::confere(*l->entrega, anterior.get());
}

bool temErro(const std::vector<RegistroErro>& linhas, const QString& tipo)
{
    return std::any_of(linhas.begin(), linhas.end(),
                       [&](const RegistroErro& r) { return r.STATUS == u"ERRO" && r.TIPO == tipo; });
}

TEST(EntregaEmDisco, AsEntregasZipadasSaoConferidasComoOsArquivos)
{
    QTemporaryDir dir;
    EntregaTeste e;
    e.planta(u"NE202603.DCD"_s, 0, 22, u"510.00"_s);
    e.planta(u"BR202602.BAL"_s, 0, 15, u"1990.00"_s);
    e.grava(dir.path());
    zipa(dir.path(), u"057202603P000001"_s);
    const QString fevereiro = zipa(dir.path(), u"057202602P000001"_s);

    // The zip of March is found by its month, February's beside it.
    QString origem;
    const std::vector<RegistroErro> linhas = confereLocalizada(dir.path(), &origem);
    EXPECT_EQ(origem, QDir::toNativeSeparators(fevereiro));
    EXPECT_TRUE(temErro(linhas, u"NE.DCD × BD.BAL - EMPENHOS DO MÊS"_s));
    EXPECT_TRUE(temErro(linhas, u"BR.BAL DE 02/2026 × BR.BAL DE 03/2026 - RECEITA ATÉ O MÊS"_s));
    EXPECT_EQ(linhas.size(), 2u);
}

TEST(EntregaEmDisco, AEntregaAnteriorEhOZipDoMesmoLoteAntesDosArquivosDeTexto)
{
    QTemporaryDir dir;
    EntregaTeste alterada;
    alterada.planta(u"BR202602.BAL"_s, 0, 15, u"1990.00"_s);
    alterada.grava(dir.path(), u"202602"_s);
    zipa(dir.path(), u"057202602P000001"_s);
    // February's text files of another entity's run, which agree with March.
    EntregaTeste().grava(dir.path());

    const std::unique_ptr<Entrega> atual = entrega::emPasta(dir.path(), u"202603"_s);
    std::unique_ptr<Entrega> anterior = entrega::anteriorNaPasta(dir.path(), u"202603"_s, u"057202603P000001"_s);
    ASSERT_TRUE(anterior);
    EXPECT_TRUE(anterior->origem().endsWith(u"057202602P000001.zip"));
    EXPECT_EQ(verificacoes::confere(*atual, anterior.get()).size(), 1u);

    // Another entity's zip name: the text files, which agree.
    anterior = entrega::anteriorNaPasta(dir.path(), u"202603"_s, u"057202603P000002"_s);
    ASSERT_TRUE(anterior);
    EXPECT_TRUE(verificacoes::confere(*atual, anterior.get()).empty());

    // January continues nothing.
    EXPECT_FALSE(entrega::anteriorNaPasta(dir.path(), u"202601"_s, QString()));
}

TEST(EntregaEmDisco, LocalizaAEntregaPedidaOuDizPorQueNao)
{
    QTemporaryDir dir;
    const QString p2026 = dir.filePath(u"P2026"_s);
    EntregaTeste().grava(p2026);
    QString erro;

    // the output base folder: its P2026
    std::optional<entrega::Localizada> l = entrega::localiza(dir.path(), u"03"_s, QString(), QString(), &erro);
    ASSERT_TRUE(l) << erro.toStdString();
    EXPECT_EQ(l->entrega->anoMes(), u"202603");
    EXPECT_EQ(QDir(l->pasta), QDir(p2026));

    EXPECT_FALSE(entrega::localiza(dir.path(), u"04"_s, QString(), QString(), &erro));
    EXPECT_EQ(erro, u"Nenhum arquivo nem zip da referência 04 em "_s + QDir::toNativeSeparators(dir.path()) + u'.');
    EXPECT_FALSE(entrega::localiza(dir.filePath(u"nada"_s), u"03"_s, QString(), QString(), &erro));
    EXPECT_TRUE(erro.endsWith(u" não existe."));

    // two years: the exercise chooses
    QDir().mkpath(dir.filePath(u"P2025"_s));
    QFile antigo(dir.filePath(u"P2025/NE202503.DCD"_s));
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.close();
    EXPECT_FALSE(entrega::localiza(dir.path(), u"03"_s, QString(), QString(), &erro));
    EXPECT_TRUE(erro.endsWith(u"informe --exercicio.")) << erro.toStdString();
    l = entrega::localiza(dir.path(), u"03"_s, u"2026"_s, QString(), &erro);
    ASSERT_TRUE(l) << erro.toStdString();
    EXPECT_EQ(l->entrega->anoMes(), u"202603");

    // two entities' zips and no text files: the entity chooses
    zipa(p2026, u"057202603P000001"_s);
    EntregaTeste().grava(p2026, u"202603"_s);
    zipa(p2026, u"057202603I000003"_s);
    EXPECT_FALSE(entrega::localiza(p2026, u"03"_s, QString(), QString(), &erro));
    EXPECT_TRUE(erro.contains(u"057202603I000003.zip") && erro.endsWith(u"informe --entidade.")) << erro.toStdString();
    l = entrega::localiza(p2026, u"03"_s, QString(), u"3"_s, &erro);
    ASSERT_TRUE(l) << erro.toStdString();
    EXPECT_EQ(l->lote, u"057202603I000003");

    // a zip named directly, of another month
    EXPECT_FALSE(entrega::localiza(QDir(p2026).filePath(u"057202603P000001.zip"_s), u"02"_s, QString(), QString(), &erro));
    EXPECT_TRUE(erro.contains(u"é a entrega de 03/2026")) << erro.toStdString();
}

TEST(EntregaEmDisco, AsLinhasSaemComoForamGravadasQualquerQueSejaOBlocoLido)
{
    QTemporaryDir dir;
    const QString longa = QString(100000, u'x');
    QFile f(dir.filePath(u"NE202603.DCD"_s));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"601\",\"S\xc3O PAULO\"\r\n"); // Windows-1252: Ã
    f.write(longa.toLatin1() + "\r\n");
    f.write("sem CR\n\r\n");
    f.write("sem fim de linha");
    f.close();
    const QStringList esperadas = {u"\"601\",\"SÃO PAULO\""_s, longa, u"sem CR"_s, QString(), u"sem fim de linha"_s};

    const auto le = [](const Entrega& e) {
        QStringList linhas;
        e.percorre(u"NE.DCD"_s, [&](const QString& l) { linhas << l; });
        return linhas;
    };
    EXPECT_EQ(le(*entrega::emPasta(dir.path(), u"202603"_s)), esperadas);
    const QString zip = zipa(dir.path(), u"057202603P000001"_s);
    EXPECT_EQ(le(*entrega::emZip(zip, u"202603"_s)), esperadas);

    // what a delivery holds: a file, a file its group says had nothing, a group that is not there
    const std::unique_ptr<Entrega> e = entrega::emZip(zip, u"202603"_s);
    EXPECT_EQ(e->arquivos(), QStringList{u"NE.DCD"_s});
    EXPECT_EQ(e->conteudo(u"NE.DCD"_s).size(), 19 + 100002 + 7 + 2 + 16);
    EXPECT_EQ(e->situacao(u"NE.DCD"_s), Entrega::Situacao::ComRegistros);
    EXPECT_EQ(e->situacao(u"AE.DCD"_s), Entrega::Situacao::SemRegistros);
    EXPECT_EQ(e->situacao(u"BD.BAL"_s), Entrega::Situacao::Ausente);
    try {
        entrega::emZip(dir.filePath(u"nenhum.zip"_s), u"202603"_s);
        ADD_FAILURE() << "an archive that is not there was opened";
    } catch (const ErroLeitura& erro) {
        EXPECT_TRUE(erro.mensagem.startsWith(u"Não foi possível abrir ")) << erro.mensagem.toStdString();
    }
}

} // namespace
