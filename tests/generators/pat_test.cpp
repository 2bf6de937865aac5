// The patrimony files (.PAT) and the control file RC.CTR on a small municipality, every record
// written by hand from the files' layouts.

#include "apoio/geracaoteste.h"
#include "generators/geradores.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;

struct Patrimonio : ::testing::Test {
    Patrimonio()
    {
        geradores::pat(registro);
        geradores::ctr(registro);
        t.conexao().banco(); // the program's own tables (RERED_GEST, RERED_RESP)
        t.instalacao.executaArquivo(u"generators/fixtures/pat.sql"_s);
    }
    Geradores registro;
    GeracaoTeste t{&registro};
};

// Fields that repeat in many records.
const QString Bem1001 = u"\"00000000000000001001\""_s;
const QString Bem1002 = u"\"00000000000000001002\""_s;
const QString Bem1003 = u"\"00000000000000001003\""_s;
const QString Bem1004 = u"\"00000000000000001004\""_s;
// The cabinet's unit and its manager (CPF and appointment act as digits).
const QString Gabinete = uR"("02","01","12345678909","E","L","0012025")"_s;
// The school's unit, which has no manager, and the store room, which has no unit.
const QString Escola = uR"("04","01",)"_s + campoEmBranco(11) + u",\" \",\" \","_s + campoEmBranco(10);
const QString SemUnidade = uR"("00","00",)"_s + campoEmBranco(11) + u",\" \",\" \","_s + campoEmBranco(10);
// Fields 20 to 27 of an asset without address, coordinates or registration: the labels of the
// address stay, commas dropped.
const QString SemLocal = QStringList{u"\" BA  CD/UF / CEP\""_s, campoEmBranco(150), campoEmBranco(6),
                                     campoEmBranco(6), campoEmBranco(20), campoEmBranco(2), campoEmBranco(30),
                                     campoEmBranco(10)}
                             .join(u',');

const QString SolucaoSetor =
    u"INFORME NO MÓDULO DE PATRIMÔNIO O SETOR ATUAL DO BEM E A DESTINAÇÃO (PODER, ÓRGÃO E UNIDADE) DESSE SETOR"_s;

QStringList erroSetor(const QString& campo, const QString& linha)
{
    return {campo, u"ÓRGÃO E UNIDADE ORÇAMENTÁRIA DO BEM"_s,
            u"O BEM 1003 NÃO ESTÁ EM UM SETOR COM DESTINAÇÃO: FALTAM O ÓRGÃO E A UNIDADE ORÇAMENTÁRIA"_s, SolucaoSetor,
            u"CAMPO VAZIO"_s, linha};
}

} // namespace

TEST_F(Patrimonio, BensIncorporadosNoMes)
{
    EXPECT_EQ(t.executa(t.pedido(u"03"_s), {u"PAT"_s}).desfecho, Desfecho::ComErros);

    // The building: street and number with a blank between them, coordinates with their sign, the
    // depreciation of March only (April's comes after the run's last day), the registry office's
    // city. The vehicle of last year and the câmara's chair are not in the prefeitura's March.
    const QString predio =
        u"\"980\",\"057\","_s + Bem1001 + u",202603,20260310,\"PREDIO DO CENTRO ADMINISTRATIVO BLOCO A\",2,1,202600,"_s
        + Gabinete
        + uR"(,350000.00,50000.00,1000.00,"50","RUA CORONEL JOSE BEZERRA 120 BA CENTRO CD/UF SAO BENTO DO JAGUARIBE/CE CEP","CENTRO","-5.512","-38.27","MAT4471","  ","SAO BENTO DO JAGUARIBE","1250.5")"_s;
    const QString mesa = u"\"980\",\"057\","_s + Bem1003 + u",202603,20260320,\"MESA\",1,1,202600,"_s + SemUnidade
                         + u",450.00,0.00,0.00,\"00\","_s + SemLocal;
    // taken in twice: two records
    const QString computador = u"\"980\",\"057\","_s + Bem1004 + u",202603,20260305,\"COMPUTADOR DESKTOP\",1,1,202600,"_s
                               + Escola + u",3500.00,350.00,0.00,\"05\","_s + SemLocal;
    const QString memoria = u"\"980\",\"057\","_s + Bem1004 + u",202603,20260318,\"COMPUTADOR DESKTOP\",1,1,202600,"_s
                            + Escola + u",200.00,350.00,0.00,\"05\","_s + SemLocal;
    EXPECT_EQ(t.linhas(u"BP202603.PAT"_s), (QStringList{predio, mesa, computador, memoria}));
    EXPECT_EQ(t.errosDe(u"980 - BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO"_s),
              (std::vector<QStringList>{
                  {u"6"_s, u"DESCRIÇÃO DO BEM"_s, Minimo, QString(),
                   u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Mesa\" "_s, mesa},
                  erroSetor(u"10"_s, mesa),
              }));

    // By budget unit and by commitment; the commitment number as the commitment file writes it.
    EXPECT_EQ(t.linhas(u"BO202603.PAT"_s),
              (QStringList{
                  u"\"981\",\"057\","_s + Bem1001 + u",20260310,202603,202600,"_s + Gabinete,
                  u"\"981\",\"057\","_s + Bem1003 + u",20260320,202603,202600,"_s + SemUnidade,
                  u"\"981\",\"057\","_s + Bem1004 + u",20260305,202603,202600,"_s + Escola,
                  u"\"981\",\"057\","_s + Bem1004 + u",20260318,202603,202600,"_s + Escola,
              }));
    const QString mesaBn = u"\"983\",\"057\","_s + Bem1003 + u",202600,\"00\",\"00\",20260320,"_s + campoEmBranco(8)
                           + u",202603"_s;
    EXPECT_EQ(t.linhas(u"BN202603.PAT"_s),
              (QStringList{
                  mesaBn,
                  u"\"983\",\"057\","_s + Bem1001 + u",202600,\"02\",\"01\",20260310,\"00000012\",202603"_s,
                  u"\"983\",\"057\","_s + Bem1004 + u",202600,\"04\",\"01\",20260305,\"00000045\",202603"_s,
                  u"\"983\",\"057\","_s + Bem1004 + u",202600,\"04\",\"01\",20260318,\"00000045\",202603"_s,
              }));
    EXPECT_EQ(t.errosDe(u"983 - CONTROLE DE BENS POR NOTAS DE EMPENHOS"_s),
              (std::vector<QStringList>{erroSetor(u"5"_s, mesaBn)}));

    // Reducing accounts: each asset of the month once.
    EXPECT_EQ(t.linhas(u"RP202603.PAT"_s), (QStringList{u"\"984\",\"057\","_s + Bem1001, u"\"984\",\"057\","_s + Bem1003,
                                                         u"\"984\",\"057\","_s + Bem1004}));
    EXPECT_EQ(t.statusDe(u"RP202603.PAT"_s)->imagem, ImagemStatus::Sucesso);
    EXPECT_EQ(t.statusDe(u"BP202603.PAT"_s)->imagem, ImagemStatus::Erro);

    ASSERT_EQ(t.geracao().oficio().size(), 5u);
    for (const RegistroOficio& o : t.geracao().oficio()) {
        EXPECT_EQ(o.ORDEM, 1);
        EXPECT_TRUE(o.VALOR.zero());
        EXPECT_TRUE(o.OBS.isEmpty());
    }
    EXPECT_EQ(t.geracao().oficio()[0].LINHAS, 4);
    EXPECT_EQ(t.geracao().oficio()[4].LINHAS, 3);
}

TEST_F(Patrimonio, ReavaliacoesEBaixasDoMes)
{
    t.executa(t.pedido(u"03"_s), {u"PAT"_s});
    // The building's depreciation (a revaluation, kind 1) with the total up to March; the vehicle's
    // revaluation by appraisal, its depreciation total being January's; the table's write-off (kind 2)
    // with a one-word reason.
    const QString depreciacao = u"\"982\",\"057\","_s + Bem1001 + u",20260331,202603,202600,"_s + Gabinete
                                + u",1,1000.00,\"DEPRECIACAO DE MARCO\",50000.00,1000.00,\"50\""_s;
    const QString reavaliacao = u"\"982\",\"057\","_s + Bem1002 + u",20260315,202603,202600,"_s + Gabinete
                                + u",1,5000.00,\"REAVALIACAO POR LAUDO TECNICO\",20000.00,800.00,\"10\""_s;
    const QString baixa = u"\"982\",\"057\","_s + Bem1003 + u",20260325,202603,202600,"_s + SemUnidade
                          + u",2,450.00,\"BEM\",0.00,0.00,\"00\""_s;
    EXPECT_EQ(t.linhas(u"RB202603.PAT"_s), (QStringList{depreciacao, reavaliacao, baixa}));
    EXPECT_EQ(t.errosDe(u"982 - REAVALIAÇÕES E BAIXAS DE BENS DO MUNICÍPIO"_s),
              (std::vector<QStringList>{
                  {u"15"_s, u"DESCRIÇÃO DO MOTIVO DA REAVALIAÇÃO OU BAIXA DO BEM"_s, Minimo, QString(),
                   u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Bem\" "_s, baixa},
                  erroSetor(u"7"_s, baixa),
              }));
}

TEST_F(Patrimonio, JaneiroLevaOInventarioAteOFimDoMes)
{
    t.executa(t.pedido(u"01"_s), {u"PAT"_s});
    // The vehicle of last year is in January's inventory, with its reference month of acquisition.
    const QString veiculo = u"\"980\",\"057\","_s + Bem1002 + u",202506,20250601,\"VEICULO UTILITARIO PICKUP\",1,1,202600,"_s
                            + Gabinete + u",98000.00,20000.00,800.00,\"10\","_s + SemLocal;
    EXPECT_EQ(t.linhas(u"BP202601.PAT"_s), QStringList{veiculo});
    EXPECT_EQ(t.linhas(u"RP202601.PAT"_s), QStringList{u"\"984\",\"057\","_s + Bem1002});
    EXPECT_EQ(t.linhas(u"RB202601.PAT"_s),
              QStringList{u"\"982\",\"057\","_s + Bem1002 + u",20260131,202601,202600,"_s + Gabinete
                          + u",1,800.00,\"DEPRECIACAO DE JANEIRO\",20000.00,800.00,\"10\""_s});
    EXPECT_TRUE(t.errosDe(u"980 - BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO"_s).empty());

    // February moved nothing: no file.
    EXPECT_EQ(t.executa(t.pedido(u"02"_s), {u"PAT"_s}).desfecho, Desfecho::NadaExportado);
    for (const LinhaStatus& s : t.geracao().status())
        EXPECT_EQ(s.imagem, ImagemStatus::SemInformacao) << s.arquivo.toStdString();
}

TEST_F(Patrimonio, SoOsDaEntidadeDaGeracao)
{
    // The câmara's run sees its own chair only.
    t.executa(t.pedido(u"03"_s, u"CA"_s, u"2"_s), {u"PAT"_s});
    EXPECT_EQ(t.linhas(u"BO202603.PAT"_s),
              QStringList{u"\"981\",\"057\",\"00000000000000001005\",20260302,202603,202600,\"01\",\"01\","_s
                          + campoEmBranco(11) + u",\" \",\" \","_s + campoEmBranco(10)});
}

TEST_F(Patrimonio, ResponsaveisPelaRemessa)
{
    EXPECT_EQ(t.executa(t.pedido(u"03"_s), {u"CTR"_s}).desfecho, Desfecho::ComErros);
    const QString primeiro =
        uR"("999","12345678909","FRANCISCO ANTONIO BEZERRA","00","11122233396","0CE012345 O","MARIA DAS DORES LIMA","12345678000195","CONTABIL SERTAO ASSESSORIA LTDA","22233344405","JOAO BATISTA NOGUEIRA","98765432000110","JAGUARIBE SISTEMAS E INFORMATICA LTDA")"_s;
    const QString segundo =
        uR"("999","98765432100","ANA","03","11122233396","00000012345","MARIA DAS DORES LIMA","12345678000195","CONTABIL SERTAO ASSESSORIA LTDA","22233344405","JOAO BATISTA NOGUEIRA","98765432000110",)"_s
        + campoEmBranco(60);
    EXPECT_EQ(t.linhas(u"RC202603.CTR"_s), (QStringList{primeiro, segundo}));
    EXPECT_EQ(t.errosDe(u"999 - RESPONSÁVEIS PELA GERAÇÃO E ENVIO DE CONTAS MENSAIS"_s),
              (std::vector<QStringList>{
                  {u"3"_s, u"NOME DO GERSTOR RESPONSÁVEL PELA REMESSA"_s, Minimo, QString(),
                   u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Ana\" "_s, segundo},
                  {u"13"_s,
                   u"NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS REGISTROS CONTÁBEIS REMETIDOS"_s,
                   Minimo, QString(), u"CAMPO COM TAMANHO INVÁLIDO"_s, segundo},
              }));
    ASSERT_EQ(t.geracao().oficio().size(), 1u);
    EXPECT_EQ(t.geracao().oficio()[0].LINHAS, 2);

    // An empty register: no file.
    t.instalacao.executa(u"DELETE FROM RERED_RESP;"_s);
    EXPECT_EQ(t.executa(t.pedido(u"03"_s), {u"CTR"_s}).desfecho, Desfecho::NadaExportado);
    EXPECT_EQ(t.statusDe(u"RC202603.CTR"_s)->imagem, ImagemStatus::SemInformacao);
}
