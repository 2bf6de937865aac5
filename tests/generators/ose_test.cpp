// The public works files (.OSE 901 to 903) on a small month: every record written by hand from the
// files' layouts, the checks' log rows, the commitments a measurement record may name and the status
// file that has no source yet.

#include "apoio/geracaoteste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;
const QString Invalido = u"CAMPO COM TAMANHO INVÁLIDO"_s;
const QString Cadastro12345 = u"INFORME NO MENU CADASTROS > OBRAS MUNICIPAIS/SERVIÇOS DE ENGENHARIA, OBRA 12345."_s;
QString b(int n) { return campoEmBranco(n); }

// Fields 27 to 32 of OS.OSE, never kept by the register.
const QString Fim901 = u","_s + b(20) + u","_s + b(20) + u","_s + b(12) + u","_s + b(6) + u","_s + b(8) + u","_s + b(12);

// The service of organ "02" alone (unit 00), code 12345, with only its description, kind of execution
// and city: it sorts before organ "0201".
const QString Servico = uR"("901","057",0,"S","1234",202600,"02","00","MURO",)"_s + b(9) + uR"(,"D",0,0.00,)"_s + b(25)
                        + u","_s + b(15) + u","_s + b(40) + u","_s + b(11) + u",0,"_s + b(25) + u","_s + b(60) + u","_s
                        + b(25) + u","_s + b(11) + u","_s + b(255) + u","_s + b(8) + uR"(,"CRATO",)"_s + b(2) + Fim901;
const QString Obra = uR"("901","057",20260115,"O","0012",202600,"02","01","PAVIMENTACAO DA RUA SAO JOSE",)"_s + b(9)
                     + uR"(,"I",20261220,250000.50,"CE20260001","0612345678","JOSE ARAUJO LIMA","11144477735",20260110,)"
                       uR"("11222333000181","CONSTRUTORA SERTAO LTDA","0612345","8835214455","RUA DOM PEDRO II 300 CENTRO",)"
                       uR"("63540000","IGUATU","CE")"_s
                     + Fim901;

// A measurement record of MO.OSE: the commitment's date and number, the work, empty measurement
// fields, the engineer and the reference month.
QString medicao(const QString& orgao, const QString& data, const QString& numero, const QString& obra,
                const QString& engenheiro)
{
    return uR"("902","057",202600,)"_s + orgao + u","_s + data + u",\""_s + numero + u"\","_s + obra + u","_s + b(2)
           + u",0.00,0,"_s + b(11) + u","_s + b(40) + u","_s + b(11) + u","_s + b(40) + u","_s + engenheiro + u","_s
           + b(12) + uR"(,"202603")"_s;
}
const QString Obra12 = uR"(20260115,"O","0012")"_s;
const QString Engenheiro12 = uR"("11144477735","JOSE ARAUJO LIMA")"_s;

struct ObrasPublicas : ::testing::Test {
    ObrasPublicas()
    {
        t.conexao().banco(); // the program creates RERED_OBRA when it connects
        t.instalacao.executaArquivo(u"generators/fixtures/ose.sql"_s);
    }
    ResultadoGeracao gera(const QString& responsabilidade = u"PR"_s, const QString& entidade = u"1"_s)
    {
        return t.executa(t.pedido(u"03"_s, responsabilidade, entidade), {u"OSE"_s});
    }
    GeracaoTeste t;
};

} // namespace

TEST_F(ObrasPublicas, ObrasDoMesComAsVerificacoes)
{
    EXPECT_EQ(gera().desfecho, Desfecho::ComErros);
    // The work reported in April's accounts is left out, whatever its commitments.
    const QStringList linhas = t.linhas(u"OS202603.OSE"_s);
    EXPECT_EQ(linhas, (QStringList{Servico, Obra}));
    for (const QString& l : linhas)
        EXPECT_EQ(l.count(u','), 31) << l.toStdString();
    EXPECT_EQ(t.statusDe(u"OS202603.OSE"_s)->imagem, ImagemStatus::Erro);
    EXPECT_EQ(t.errosDe(u"901 - OBRAS MUNICIPAIS OU SERVIÇOS DE ENGENHARIA"_s),
              (std::vector<QStringList>{
                  {u"9"_s, u"DESCRIÇÃO DA OBRA OU SERVIÇO DE ENGENHARIA"_s, Minimo, Cadastro12345,
                   Invalido + u". VALOR DO CAMPO: \"Muro\" "_s, Servico},
                  {u"16"_s, u"NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA"_s, Minimo, Cadastro12345, Invalido, Servico},
                  {u"20"_s, u"NOME DA EMPRESA DE ENGENHARIA"_s, Minimo, Cadastro12345, Invalido, Servico},
                  {u"23"_s, u"ENDEREÇO DA EMPRESA DE ENGENHARIA"_s, Minimo, Cadastro12345, Invalido, Servico},
              }));
}

TEST_F(ObrasPublicas, UmaMedicaoPorEmpenhoDoMes)
{
    gera();
    // Work 12: its two commitments of March, by their numbers, and not the February one, the
    // reversal, the extra-budget one or the câmara's; work 7 (April's accounts) its March commitment.
    const QStringList linhas = t.linhas(u"MO202603.OSE"_s);
    EXPECT_EQ(linhas, (QStringList{
                          medicao(uR"("02","01")"_s, u"20260305"_s, u"00000031"_s, Obra12, Engenheiro12),
                          medicao(uR"("02","01")"_s, u"20260320"_s, u"00000045"_s, Obra12, Engenheiro12),
                          medicao(uR"("03","01")"_s, u"20260318"_s, u"00000060"_s, uR"(20251103,"O","0007")"_s,
                                  uR"("5299822472","ANA BEATRIZ ROCHA")"_s),
                      }));
    for (const QString& l : linhas)
        EXPECT_EQ(l.count(u','), 20) << l.toStdString();
    EXPECT_EQ(t.statusDe(u"MO202603.OSE"_s)->imagem, ImagemStatus::Sucesso);
    EXPECT_TRUE(t.errosDe(u"902 - MEDIÇÕES DE OBRAS DO MUNICÍPIO"_s).empty());
}

TEST_F(ObrasPublicas, MedicoesDaCamaraSoComSeusEmpenhos)
{
    gera(u"CA"_s, u"2"_s);
    EXPECT_EQ(t.linhas(u"MO202603.OSE"_s),
              (QStringList{medicao(uR"("02","01")"_s, u"20260312"_s, u"00000002"_s, Obra12, Engenheiro12)}));
}

TEST_F(ObrasPublicas, StatusSemFonteNaoGeraArquivoEAdverte)
{
    gera();
    ASSERT_NE(t.statusDe(u"SO202603.OSE"_s), nullptr);
    EXPECT_EQ(t.statusDe(u"SO202603.OSE"_s)->imagem, ImagemStatus::SemInformacao);
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(u"SO202603.OSE"_s)));
    int advertencias = 0;
    for (const RegistroErro& e : t.geracao().log().linhas()) {
        if (e.TIPO.startsWith(u"903"_s)) {
            EXPECT_EQ(e.STATUS, u"ADVERTENCIA"_s);
            EXPECT_TRUE(e.LINHA.isEmpty());
            ++advertencias;
        }
    }
    EXPECT_EQ(advertencias, 1);
}
