// A delivery compared with its month generated again: records matched by their key, whatever
// their line, each change named by the field's label with both values; and where a delivery's
// parameters come from.

#include "app/win1252.h"
#include "checks/comparacao.h"
#include "checks/leiautes.h"
#include "engine/catalogo.h"
#include "engine/compactacao.h"
#include "engine/documento.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using comparacao::ArquivoComparado;
using comparacao::Mudanca;

namespace {

// Files by their name on disk, each a list of records, written as the run writes them.
using Arquivos = QMap<QString, QStringList>;

void grava(const QString& pasta, const Arquivos& arquivos)
{
    QDir().mkpath(pasta);
    for (auto it = arquivos.cbegin(); it != arquivos.cend(); ++it) {
        QFile f(QDir(pasta).filePath(it.key()));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        for (const QString& l : it.value())
            f.write(win1252::codifica(l) + "\r\n");
    }
}

// BR.BAL of February 2026, municipality 057: organ, unit, heading, source; then the initial
// estimate, two constants, the month and the year to date.
const QString Receita1 = uR"("301","057",202600,"03","01","1112020000","1","00",202601,"C",5000.00,0.00,0.00,1000.00,3000.00)"_s;
const QString Receita2 = uR"("301","057",202600,"03","01","1721010200","1","00",202601,"C",8000.00,0.00,0.00,500.00,1500.00)"_s;
const QString Receita3 = uR"("301","057",202600,"03","01","1722010100","1","00",202601,"C",900.00,0.00,0.00,70.00,210.00)"_s;
// a heading with a negative month: its figures, then once more its estimate with zeros
const QString Negativa1 = uR"("301","057",202600,"03","01","1911010000","1","00",202601,"C",300.00,0.00,0.00,-20.00,40.00)"_s;
const QString Negativa2 = uR"("301","057",202600,"03","01","1911010000","1","00",202601,"C",300.00,0.00,0.00,0.00,0.00)"_s;
// LQ.DCD: organ, unit, commitment date and number, liquidation date, competence, manager, liquidation
// number, amount, then the payroll fields
const QString Liquidacao = uR"("612","057",202600,"02","01",20260205,"00000010",20260210,202602,"12345678909","JOANA SOUSA LIMA","001",300.00,0,"",0,0.00)"_s;

struct Comparacao : ::testing::Test {
    QTemporaryDir dir;
    QString entregue() const { return dir.filePath(u"entregue"_s); }
    QString hoje() const { return dir.filePath(u"hoje"_s); }

    // Each call starts from empty folders.
    std::vector<ArquivoComparado> compara(const Arquivos& antes, const Arquivos& depois)
    {
        QDir(entregue()).removeRecursively();
        QDir(hoje()).removeRecursively();
        grava(entregue(), antes);
        grava(hoje(), depois);
        const auto a = entrega::emPasta(entregue(), u"202602"_s);
        const auto b = entrega::emPasta(hoje(), u"202602"_s);
        return comparacao::compara(*a, *b);
    }
};

QString troca(QString linha, int campo, const QString& valor)
{
    QStringList itens = linha.split(u',');
    itens[campo - 1] = valor;
    return itens.join(u',');
}

} // namespace

TEST_F(Comparacao, RegistroAlteradoIncluidoEExcluidoPelaChaveNaoPelaLinha)
{
    const QString mudado = troca(troca(Receita2, 14, u"650.00"_s), 15, u"1650.00"_s);
    const QString nova = uR"("301","057",202600,"03","01","1321010000","1","00",202601,"C",0.00,0.00,0.00,12.00,12.00)"_s;
    // today's file has its records in another order: only the changes count
    const auto r = compara({{u"BR202602.BAL"_s, {Receita1, Receita2, Receita3}}},
                           {{u"BR202602.BAL"_s, {nova, mudado, Receita1}}});
    ASSERT_EQ(r.size(), 1u);
    const ArquivoComparado& a = r[0];
    EXPECT_EQ(a.nomeEntregue, u"BR202602.BAL");
    EXPECT_EQ(a.codigo, u"301");
    EXPECT_EQ(a.titulo, catalogo::procura(u"301"_s)->titulo);
    EXPECT_EQ(a.rotulosChave, (QStringList{u"ÓRGÃO"_s, u"UNIDADE ORÇAMENTÁRIA"_s, u"RUBRICA DA RECEITA"_s,
                                           u"GRUPO DA FONTE"_s, u"ESPECIFICAÇÃO DA FONTE"_s}));
    EXPECT_EQ(a.registrosEntregues, 3);
    EXPECT_EQ(a.registrosHoje, 3);
    EXPECT_EQ(std::tuple(a.incluidos, a.excluidos, a.alterados), std::tuple(1, 1, 1));
    ASSERT_EQ(a.diferencas.size(), 3u);
    // in the order of their keys
    EXPECT_EQ(a.diferencas[0].mudanca, Mudanca::Incluido);
    EXPECT_EQ(a.diferencas[0].chave, u"03 / 01 / 1321010000 / 1 / 00");
    EXPECT_EQ(a.diferencas[0].hoje, nova);
    EXPECT_EQ(a.diferencas[1].mudanca, Mudanca::Alterado);
    EXPECT_EQ(a.diferencas[1].chave, u"03 / 01 / 1721010200 / 1 / 00");
    EXPECT_EQ(a.diferencas[1].entregue, Receita2);
    EXPECT_EQ(a.diferencas[1].hoje, mudado);
    ASSERT_EQ(a.diferencas[1].campos.size(), 2u);
    const comparacao::CampoAlterado& mes = a.diferencas[1].campos[0];
    EXPECT_EQ(std::tuple(mes.campo, mes.rotulo, mes.entregue, mes.hoje),
              std::tuple(14, u"ARRECADADO NO MÊS"_s, u"500.00"_s, u"650.00"_s));
    const comparacao::CampoAlterado& ano = a.diferencas[1].campos[1];
    EXPECT_EQ(std::tuple(ano.campo, ano.rotulo, ano.entregue, ano.hoje),
              std::tuple(15, u"ARRECADADO ATÉ O MÊS"_s, u"1500.00"_s, u"1650.00"_s));
    EXPECT_EQ(a.diferencas[2].mudanca, Mudanca::Excluido);
    EXPECT_EQ(a.diferencas[2].entregue, Receita3);
}

TEST_F(Comparacao, RegistrosDeUmaMesmaChaveCasamPrimeiroOsIguais)
{
    // The negative month's two records share their key: the second changed only, the first as it was.
    const QString segundaMudada = troca(Negativa2, 11, u"350.00"_s);
    const auto r = compara({{u"BR202602.BAL"_s, {Negativa1, Negativa2}}},
                           {{u"BR202602.BAL"_s, {segundaMudada, Negativa1}}});
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(std::tuple(r[0].incluidos, r[0].excluidos, r[0].alterados), std::tuple(0, 0, 1));
    ASSERT_EQ(r[0].diferencas.size(), 1u);
    EXPECT_EQ(r[0].diferencas[0].entregue, Negativa2);
    ASSERT_EQ(r[0].diferencas[0].campos.size(), 1u);
    EXPECT_EQ(r[0].diferencas[0].campos[0].rotulo, u"PREVISÃO INICIAL");

    // A third record of the key today is one more, not a change of the others.
    const auto mais = compara({{u"BR202602.BAL"_s, {Negativa1, Negativa2}}},
                              {{u"BR202602.BAL"_s, {Negativa1, Negativa2, Negativa2}}});
    EXPECT_EQ(std::tuple(mais[0].incluidos, mais[0].excluidos, mais[0].alterados), std::tuple(1, 0, 0));
}

TEST_F(Comparacao, ArquivoQueSoUmLadoTemEIgualdade)
{
    // LQ.DCD had no records when delivered; BR.BAL was delivered and today has none; NE-less.
    const auto r = compara({{u"BR202602.BAL"_s, {Receita1}}, {u"TR202602.DCR"_s, {}}},
                           {{u"LQ202602.DCD"_s, {Liquidacao}}});
    ASSERT_EQ(r.size(), 3u); // catalogue order: 301, 401, 612
    EXPECT_EQ(r[0].arquivo, u"BR.BAL");
    EXPECT_EQ(std::tuple(r[0].incluidos, r[0].excluidos, r[0].alterados), std::tuple(0, 1, 0));
    EXPECT_EQ(r[1].arquivo, u"TR.DCR");
    EXPECT_FALSE(r[1].mudou());
    EXPECT_EQ(r[2].arquivo, u"LQ.DCD");
    EXPECT_EQ(std::tuple(r[2].incluidos, r[2].excluidos, r[2].alterados), std::tuple(1, 0, 0));
    EXPECT_EQ(r[2].diferencas[0].chave, u"02 / 01 / 20260205 / 00000010 / 20260210 / 001");

    const auto iguais = compara({{u"LQ202602.DCD"_s, {Liquidacao}}}, {{u"LQ202602.DCD"_s, {Liquidacao}}});
    ASSERT_EQ(iguais.size(), 1u);
    EXPECT_FALSE(iguais[0].mudou());
    EXPECT_EQ(iguais[0].registrosEntregues, 1);
}

TEST_F(Comparacao, ConclusaoJsonERelatorio)
{
    comparacao::Comparacao c;
    c.origem = u"/sim/P2026/057202602P000001.zip"_s;
    c.cliente = u"PREFEITURA MUNICIPAL DE TESTE"_s;
    c.parametros.referencia = u"02"_s;
    c.parametros.exercicio = u"2026"_s;
    c.arquivos = compara({{u"BR202602.BAL"_s, {Receita1, Receita2}}},
                         {{u"BR202602.BAL"_s, {Receita1, troca(Receita2, 14, u"650.00"_s)}}});
    EXPECT_TRUE(c.reenvioNecessario());
    EXPECT_TRUE(c.conclusao().startsWith(u"A entrega de 02/2026 não é mais o que os dados de hoje geram (1 registro(s) "
                                         "alterado(s), 0 incluído(s), 0 excluído(s), em BR202602.BAL). É preciso reenviá-la"))
        << c.conclusao().toStdString();

    const QJsonObject j = QJsonDocument::fromJson(comparacao::json(c)).object();
    EXPECT_TRUE(j[u"reenvio_necessario"_s].toBool());
    const QJsonObject campo = j[u"arquivos"_s][0][u"diferencas"_s][0][u"campos"_s][0].toObject();
    EXPECT_EQ(campo[u"rotulo"_s].toString(), u"ARRECADADO NO MÊS");
    EXPECT_EQ(campo[u"entregue"_s].toString(), u"500.00");
    EXPECT_EQ(campo[u"hoje"_s].toString(), u"650.00");

    QStringList textos;
    for (const documento::Pagina& p : comparacao::relatorio(c).paginas)
        for (const documento::Item& i : p.itens)
            textos << i.texto;
    const QString tudo = textos.join(u'\n');
    EXPECT_TRUE(tudo.contains(u"ARRECADADO NO MÊS (campo 14)")) << tudo.toStdString();
    EXPECT_TRUE(tudo.contains(u"entregue: 500.00"));
    EXPECT_TRUE(tudo.contains(u"hoje: 650.00"));
    EXPECT_TRUE(tudo.contains(u"03 / 01 / 1721010200 / 1 / 00"));

    c.arquivos = compara({{u"BR202602.BAL"_s, {Receita1}}}, {{u"BR202602.BAL"_s, {Receita1}}});
    EXPECT_FALSE(c.reenvioNecessario());
    EXPECT_TRUE(c.conclusao().startsWith(u"Nenhuma diferença")) << c.conclusao().toStdString();
}

// Every file has a key, inside its layout, made of fields that name a record rather than of amounts.
TEST(ChavesDosLeiautes, CadaArquivoTemUmaChaveDeCamposQueNaoSaoValores)
{
    for (const leiautes::Leiaute& l : leiautes::todos()) {
        ASSERT_FALSE(l.chave.empty()) << l.codigo.toStdString();
        for (const int c : l.chave) {
            ASSERT_TRUE(c >= 1 && c <= int(l.campos.size())) << l.codigo.toStdString() << " " << c;
            EXPECT_NE(l.campos[size_t(c - 1)].tipo, leiautes::Tipo::Valor) << l.codigo.toStdString() << " " << c;
        }
    }
    // a commitment by its organ, unit, date and number
    EXPECT_EQ(leiautes::porCodigo(u"601")->chave, (std::vector<int>{4, 5, 6, 7}));
}

TEST(LocalizaEntrega, ParametrosDoNomeDoZipEDoResumoAoLado)
{
    QTemporaryDir dir;
    const QString pasta = dir.filePath(u"P2026"_s);
    grava(pasta, {{u"BR202602.BAL"_s, {Receita1}}, {u"LQ202602.DCD"_s, {Liquidacao}}});
    const QString zip = QDir(pasta).filePath(u"057202602C000002.zip"_s);
    QString erro;
    ASSERT_TRUE(compactacao::compacta(zip, {QDir(pasta).filePath(u"BR202602.BAL"_s), QDir(pasta).filePath(u"LQ202602.DCD"_s)},
                                      &erro))
        << erro.toStdString();
    QFile::remove(QDir(pasta).filePath(u"BR202602.BAL"_s));
    QFile::remove(QDir(pasta).filePath(u"LQ202602.DCD"_s));

    // From the names alone: the zip's municipality, year, month, responsibility, entity; the groups
    // of its files.
    comparacao::EntregaLocalizada l = comparacao::localiza(zip, {}, {});
    EXPECT_EQ(l.parametros.municipio, u"057");
    EXPECT_EQ(l.parametros.exercicio, u"2026");
    EXPECT_EQ(l.parametros.referencia, u"02");
    EXPECT_EQ(l.parametros.responsabilidade, u"CA");
    EXPECT_EQ(l.parametros.entidade, u"2");
    EXPECT_EQ(l.parametros.grupos, (QStringList{u"BAL"_s, u"DCD"_s}));
    EXPECT_EQ(l.parametros.tipoEnvio, u'X');
    EXPECT_TRUE(l.parametros.resumo.isEmpty());

    // The run's summary beside it knows the rest.
    resumo::Resumo r;
    r.desfecho = u"sucesso"_s;
    r.exercicio = u"2026"_s;
    r.referencia = u"02"_s;
    r.responsabilidade = u"CA"_s;
    r.municipio = u"057"_s;
    r.entidade = u"2"_s;
    r.tipoEnvio = u'M';
    r.grupos = QStringList{u"BAL"_s, u"DCD"_s, u"CRD"_s};
    r.desmarcados = QStringList{u"605"_s};
    ASSERT_TRUE(resumo::grava(QDir(pasta).filePath(u"057202602C000002.json"_s), r));
    // the base folder finds it too, through its PAAAA folder
    l = comparacao::localiza(dir.path(), {}, {});
    EXPECT_EQ(l.entrega->origem(), QDir::toNativeSeparators(zip));
    EXPECT_EQ(l.parametros.tipoEnvio, u'M');
    EXPECT_EQ(l.parametros.grupos, (QStringList{u"BAL"_s, u"DCD"_s, u"CRD"_s}));
    EXPECT_EQ(l.parametros.desmarcados, QStringList{u"605"_s});
    EXPECT_FALSE(l.parametros.resumo.isEmpty());

    // Refusals, each with its cause.
    const auto recusa = [](const QString& caminho, const QString& referencia) {
        try {
            comparacao::localiza(caminho, referencia, {});
        } catch (const ErroLeitura& e) {
            return e.mensagem;
        }
        return QString();
    };
    EXPECT_TRUE(recusa(zip, u"03"_s).contains(u"é a entrega da referência 02, não da 03")) << recusa(zip, u"03"_s).toStdString();
    EXPECT_TRUE(recusa(dir.filePath(u"nada"_s), {}).endsWith(u"não existe."));
    // text files of a month without a summary do not say whose they are
    const QString texto = dir.filePath(u"texto"_s);
    grava(texto, {{u"BR202603.BAL"_s, {Receita1}}});
    EXPECT_TRUE(recusa(texto, {}).contains(u"informe o zip da entrega")) << recusa(texto, {}).toStdString();
    grava(texto, {{u"BR202604.BAL"_s, {Receita1}}});
    EXPECT_TRUE(recusa(texto, {}).contains(u"mais de um mês")) << recusa(texto, {}).toStdString();
}
