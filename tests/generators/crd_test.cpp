// The additional credit files (.CRD) on a month with one change of every kind: every record written
// by hand from the files' layouts, the sequence within a date, the cover-letter totals, the
// receiving source of a movement and the send types that carry the files.

#include "apoio/geracaoteste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// The classification block (fields 6 to 16) of the three allocations of the prefeitura.
const QString Ficha1 = uR"("02","01","04","122","0002","2","001","2001","33903000","1","00")"_s;
const QString Ficha2 = uR"("03","01","12","361","0003","1","002","1002","44905200","1","01")"_s;
const QString Ficha3 = uR"("02","02","10","301","0004","2","002","2002","33903900","2","14")"_s;

// Fields 1 to 5 of a record of file `codigo`.
QString inicio(const char* codigo, const char* data, int sequencia)
{
    return u"\"%1\",\"057\",202600,%2,%3,"_s.arg(QLatin1StringView(codigo), QLatin1StringView(data)).arg(sequencia);
}

struct Creditos : ::testing::Test {
    Creditos() { t.instalacao.executaArquivo(u"generators/fixtures/crd.sql"_s); }
    ResultadoGeracao gera(const QString& referencia = u"03"_s, int tipoEnvio = 0)
    {
        PedidoGeracao p = t.pedido(referencia);
        p.tipoEnvio = tipoEnvio;
        return t.executa(p, {u"CRD"_s});
    }
    // The cover-letter rows of one file as order, observation and value.
    std::vector<QStringList> oficio(const QString& codigo)
    {
        std::vector<QStringList> r;
        for (const RegistroOficio& o : t.geracao().oficio()) {
            if (o.CODIGO == codigo)
                r.push_back({QString::number(o.ORDEM), o.OBS, o.VALOR.texto(2)});
        }
        return r;
    }
    GeracaoTeste t;
};

} // namespace

TEST_F(Creditos, AberturaDeCreditosSoDosTiposQueAbremCredito)
{
    EXPECT_EQ(gera().desfecho, Desfecho::Sucesso);
    // Three credits on the 10th and two on the 15th: 1, 2, 3, 1, 2. Ficha 2 has no initial
    // allocation (special, E), ficha 3 is extraordinary (X) whatever its amount. The annulled
    // allocations, the relocations and the source movements are not credits opened.
    EXPECT_EQ(t.linhas(u"CA202603.CRD"_s),
              (QStringList{
                  inicio("701", "20260310", 1) + Ficha1 + uR"(,202603,"123/17","10/26","S","E",0.00,100.00,0.00,0.00)"_s,
                  inicio("701", "20260310", 2) + Ficha3 + uR"(,202603,"123/17","10/26","X","O",0.00,0.00,20.00,0.00)"_s,
                  inicio("701", "20260310", 3) + Ficha2 + uR"(,202603,"123/17","10/26","E","S",50.00,0.00,0.00,0.00)"_s,
                  inicio("701", "20260315", 1) + Ficha1 + uR"(,202603,"45/25","11/26","S","A",0.00,0.00,0.00,30.00)"_s,
                  inicio("701", "20260315", 2) + Ficha2 + uR"(,202603,"45/25","11/26","E","S",5.00,0.00,0.00,0.00)"_s,
              }));
    // Every credit written; then the excess of revenue and the annulments.
    EXPECT_EQ(oficio(u"701"_s), (std::vector<QStringList>{{u"2"_s, u"Crédito total"_s, u"205.00"_s},
                                                          {u"3"_s, u"Suplementar"_s, u"100.00"_s},
                                                          {u"4"_s, u"Por anulação"_s, u"30.00"_s}}));
}

TEST_F(Creditos, AnulacoesComSequenciaUmETotalPositivo)
{
    gera();
    // By organ and unit, sequence 1 in every record, the amounts positive.
    EXPECT_EQ(t.linhas(u"FA202603.CRD"_s), (QStringList{
                                                inicio("702", "20260315", 1) + Ficha3 + u",20.00,202603"_s,
                                                inicio("702", "20260315", 1) + Ficha2 + u",10.00,202603"_s,
                                            }));
    EXPECT_EQ(oficio(u"702"_s), (std::vector<QStringList>{{u"1"_s, QString(), u"30.00"_s}}));
}

TEST_F(Creditos, RemanejamentosEmSequenciaPorData)
{
    gera();
    // Organ 02 on the 20th and the 22nd, organ 03 on the 20th: the 20th keeps counting across
    // organs, the 22nd starts again.
    EXPECT_EQ(t.linhas(u"RT202603.CRD"_s), (QStringList{
                                                inicio("703", "20260320", 1) + Ficha1 + uR"(,202603,"7/26","R",-40.00)"_s,
                                                inicio("703", "20260320", 2) + Ficha2 + uR"(,202603,"7/26","R",-15.00)"_s,
                                                inicio("703", "20260322", 1) + Ficha1 + uR"(,202603,"7/26","R",-5.00)"_s,
                                            }));
    EXPECT_EQ(t.linhas(u"DT202603.CRD"_s), (QStringList{
                                                inicio("704", "20260320", 1) + Ficha1 + u",202603,15.00"_s,
                                                inicio("704", "20260320", 2) + Ficha3 + u",202603,40.00"_s,
                                                inicio("704", "20260322", 1) + Ficha3 + u",202603,5.00"_s,
                                            }));
    for (const char* codigo : {"703", "704", "705"})
        EXPECT_EQ(oficio(QString::fromLatin1(codigo)), (std::vector<QStringList>{{u"1"_s, QString(), u"0.00"_s}}))
            << codigo;
}

TEST_F(Creditos, MovimentacaoDeFonteComAFonteQueRecebe)
{
    gera();
    // Decree 13: the first source that receives is ficha 3's group 2 (earlier years, court code 2);
    // the credit the decree opened in February receives no source. Decree 14 has no receiving entry.
    EXPECT_EQ(t.linhas(u"MF202603.CRD"_s),
              (QStringList{
                  inicio("705", "20260325", 1) + u"\"1\","_s + Ficha1 + uR"(,"2","02",70.00,202603)"_s,
                  inicio("705", "20260325", 2) + u"\"1\","_s + Ficha2 + uR"(,"0","00",5.00,202603)"_s,
              }));
}

TEST_F(Creditos, CadaRegistroComOsCamposDoSeuLeiaute)
{
    gera();
    const std::pair<const char*, int> campos[] = {
        {"CA202603.CRD", 25}, {"FA202603.CRD", 18}, {"RT202603.CRD", 20}, {"DT202603.CRD", 18}, {"MF202603.CRD", 21}};
    for (const auto& [arquivo, n] : campos) {
        const QStringList linhas = t.linhas(QString::fromLatin1(arquivo));
        ASSERT_FALSE(linhas.isEmpty()) << arquivo;
        for (const QString& l : linhas)
            EXPECT_EQ(l.count(u',') + 1, n) << arquivo;
    }
}

TEST_F(Creditos, OutraExecucaoRecomecaASequencia)
{
    // The date kept for the sequence belongs to one file: MF.CRD has only the 25th, and a second
    // run starts again from 1.
    gera();
    gera();
    const QStringList linhas = t.linhas(u"MF202603.CRD"_s);
    ASSERT_EQ(linhas.size(), 2);
    EXPECT_TRUE(linhas[0].startsWith(inicio("705", "20260325", 1)));
    EXPECT_TRUE(linhas[1].startsWith(inicio("705", "20260325", 2)));
}

TEST_F(Creditos, SoNosEnviosPadraoEPorMotivosEspecificos)
{
    const QStringList arquivos = {u"CA202603.CRD"_s, u"FA202603.CRD"_s, u"RT202603.CRD"_s, u"DT202603.CRD"_s,
                                  u"MF202603.CRD"_s};
    const struct {
        int tipoEnvio;
        bool gera;
    } casos[] = {{0, true}, {1, false}, {2, false}, {3, true}, {4, false}}; // X O M E A
    for (const auto& c : casos) {
        for (const QString& a : arquivos)
            QFile::remove(t.caminhoGerado(a));
        gera(u"03"_s, c.tipoEnvio);
        for (const QString& a : arquivos)
            EXPECT_EQ(!t.linhas(a).isEmpty(), c.gera) << c.tipoEnvio << " " << a.toStdString();
    }
}

TEST_F(Creditos, MesSemAlteracoesNaoGeraArquivoNemOficio)
{
    EXPECT_EQ(gera(u"04"_s).desfecho, Desfecho::NadaExportado);
    for (const char* arquivo : {"CA202604.CRD", "FA202604.CRD", "RT202604.CRD", "DT202604.CRD", "MF202604.CRD"}) {
        EXPECT_TRUE(t.arquivo(QString::fromLatin1(arquivo)).isNull()) << arquivo;
        ASSERT_NE(t.statusDe(QString::fromLatin1(arquivo)), nullptr);
        EXPECT_EQ(t.statusDe(QString::fromLatin1(arquivo))->imagem, ImagemStatus::SemInformacao);
    }
    EXPECT_TRUE(t.geracao().oficio().empty());
}
