// The pension regime files (.RPP 965 to 974) on one month of a regime kept by the prefeitura, beside
// a câmara that numbers its committee and council the same way, with a law and a decree of the same
// number: every record written by hand from the files' layouts, the send types that carry the files
// and the two files that have no source.

#include "apoio/geracaoteste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

QString b(int n) { return campoEmBranco(n); }

// Send types of the generation screen: "X - Padrão" (every file), "M - Mensal" and "E - Motivos
// Especificos".
constexpr int Padrao = 0;
constexpr int Mensal = 2;
constexpr int Especifico = 3;

// The fixture's installation, run with the .RPP group only.
struct Regime {
    Regime()
    {
        t.conexao().banco(); // the program creates its RPPS tables when it connects
        t.instalacao.executaArquivo(u"generators/fixtures/rpp.sql"_s);
    }
    ResultadoGeracao gera(int tipoEnvio, const QString& referencia = u"03"_s)
    {
        PedidoGeracao p = t.pedido(referencia);
        p.tipoEnvio = tipoEnvio;
        return t.executa(p, {u"RPP"_s});
    }
    // The lines of a file, each checked against the field count of its layout.
    QStringList linhas(const QString& arquivo, int campos)
    {
        const QStringList l = t.linhas(arquivo);
        for (const QString& linha : l)
            EXPECT_EQ(linha.count(u',') + 1, campos) << linha.toStdString();
        return l;
    }
    GeracaoTeste t;
};

struct Previdencia : ::testing::Test, Regime {};

} // namespace

TEST_F(Previdencia, ComiteEConselhoPelaEntidadeEPeloTipoDoInstrumento)
{
    gera(Especifico);
    // Committee 7 was created by the decree 10 (published in January), not by the law 10; the
    // câmara's committee 7 stays out. Committee 123 is cut to two characters.
    EXPECT_EQ(linhas(u"CI202603.RPP"_s, 12),
              (QStringList{
                  uR"("965","057","11144477735",20260201,"07","10",20260120,"D",0,)"_s + b(15) + u",0,202603"_s,
                  uR"("965","057","11144477735",20250401,"12","10",20260310,"L",20260331,"3",20250502,202603)"_s,
              }));
    EXPECT_EQ(linhas(u"CN202603.RPP"_s, 13),
              (QStringList{uR"("968","057","11144477735",20260302,"02","10",20260310,"L","F",0,)"_s + b(15)
                           + u",0,202603"_s}));
    EXPECT_EQ(t.statusDe(u"CI202603.RPP"_s)->imagem, ImagemStatus::Sucesso);
}

TEST_F(Previdencia, MembrosUmaVezCadaMesmoComNumeroRepetido)
{
    gera(Especifico);
    // The two March members of the prefeitura's committee 7, each once although the câmara also
    // has a committee 7; the member reported in April and the câmara's member stay out.
    EXPECT_EQ(linhas(u"MI202603.RPP"_s, 17),
              (QStringList{
                  uR"("966","057","11144477735",20260201,"07","52998224725","MARIA DA CONCEICAO",)"
                  uR"("RUA MAJOR FACUNDO 45","MARIA@RPPS.CE.GOV.BR","8835211234",20260210,0,"3",20250502,"P",0,202603)"_s,
                  uR"("966","057","11144477735",20260201,"07","11144477735","JOAO PEREIRA",)"_s + b(255) + u","_s
                      + b(100) + u","_s + b(11) + u",20260210,20260320,"_s + b(15) + u",0,"_s + b(1)
                      + u",20260321,202603"_s,
              }));
    EXPECT_EQ(linhas(u"ME202603.RPP"_s, 14),
              (QStringList{uR"("969","057","11144477735",20260302,"02","52998224725","3","FRANCISCA SOUZA",)"_s
                           + b(255) + uR"(,"FRAN@GMAIL.COM","88999990000",20260302,0,202603)"_s}));
}

TEST_F(Previdencia, LegislacaoPublicadaOuRevogadaNoMes)
{
    gera(Especifico);
    // The decree (January) for its revocation in March, then the law published in March; the
    // ordinance of 2025 is not reported. Organ and unit are the revenue unit's "03" and "07".
    EXPECT_EQ(linhas(u"LR202603.RPP"_s, 12),
              (QStringList{
                  uR"("970","057",202600,"03","07","10",20260120,"2","REGULAMENTA O COMITE DE INVESTIMENTOS","D","15",20260325)"_s,
                  uR"("970","057",202600,"03","07","10",20260310,"1","CRIA O REGIME PROPRIO DE PREVIDENCIA","L",)"_s
                      + b(10) + u",0"_s,
              }));
    gera(Especifico, u"02"_s);
    EXPECT_TRUE(t.linhas(u"LR202602.RPP"_s).isEmpty());
    EXPECT_EQ(t.statusDe(u"LR202602.RPP"_s)->imagem, ImagemStatus::SemInformacao);
}

TEST_F(Previdencia, AlocacaoEParcelamento)
{
    gera(Especifico);
    EXPECT_EQ(linhas(u"AR202603.RPP"_s, 23),
              (QStringList{uR"("971","057",202600,"03","07",20251215,40.00,35.50,0.00,0.00,20.00,0.00,0.00,0.00,)"
                           uR"(0.00,0.00,0.00,4.25,0.00,0.00,0.00,0.25,202603)"_s}));
    // The câmara's instalment stays out.
    EXPECT_EQ(linhas(u"PR202603.RPP"_s, 14),
              (QStringList{uR"("972","057",202600,"03","07","1.234/2025",20250610,"12/2025",20250701,)"
                           uR"("COMPETENCIAS 01/2024 A 12/2024",4500.75,)"_s
                           + b(10) + u",0,202603"_s}));
}

TEST_F(Previdencia, InvestimentosComAContaDoHost)
{
    gera(Mensal);
    // Bank 1 and agency 234 zero-filled; an account missing from the host gives zeros and blanks.
    EXPECT_EQ(linhas(u"IN202603.RPP"_s, 16),
              (QStringList{
                  uR"("967","057",202600,"03","07","0001","000234","123456","11222333000181",202603,"FUNDO IMAB 5",)"
                  uR"("102",150000.00,20000.50,1234.56,131234.06)"_s,
                  uR"("967","057",202600,"03","07","0000","000000",)"_s + b(10)
                      + uR"(,"11222333000181",202603,"POUPANCA","106",100.00,0.00,0.00,0.00)"_s,
              }));
}

TEST(PrevidenciaTiposDeEnvio, CadaArquivoNoSeuTipoDeEnvio)
{
    struct Caso {
        int tipoEnvio;
        QStringList gerados, ausentes;
    };
    const QStringList especificos = {u"CI202603.RPP"_s, u"MI202603.RPP"_s, u"CN202603.RPP"_s, u"ME202603.RPP"_s,
                                     u"LR202603.RPP"_s, u"AR202603.RPP"_s, u"PR202603.RPP"_s};
    const std::vector<Caso> casos = {
        {Mensal, {u"IN202603.RPP"_s}, especificos},
        {Especifico, especificos, {u"IN202603.RPP"_s}},
        {Padrao, especificos + QStringList{u"IN202603.RPP"_s}, {}},
    };
    for (const Caso& c : casos) {
        Regime p; // a fresh installation and output folder for each send type
        p.gera(c.tipoEnvio);
        for (const QString& a : c.gerados)
            EXPECT_TRUE(QFile::exists(p.t.caminhoGerado(a))) << c.tipoEnvio << " " << a.toStdString();
        for (const QString& a : c.ausentes)
            EXPECT_FALSE(QFile::exists(p.t.caminhoGerado(a))) << c.tipoEnvio << " " << a.toStdString();
    }
}

TEST_F(Previdencia, BeneficiosEPensionistasSemFonteNaoGeramEAdvertem)
{
    gera(Especifico);
    for (const QString& arquivo : {u"BS202603.RPP"_s, u"PN202603.RPP"_s}) {
        ASSERT_NE(t.statusDe(arquivo), nullptr) << arquivo.toStdString();
        EXPECT_EQ(t.statusDe(arquivo)->imagem, ImagemStatus::SemInformacao);
        EXPECT_FALSE(QFile::exists(t.caminhoGerado(arquivo)));
    }
    QStringList tipos;
    for (const RegistroErro& e : t.geracao().log().linhas()) {
        if (e.STATUS == u"ADVERTENCIA"_s && e.LINHA.isEmpty())
            tipos << e.TIPO.left(3);
    }
    EXPECT_EQ(tipos, (QStringList{u"973"_s, u"974"_s}));
}
