// The basic information files (.BAS) on a small municipality: every record written by hand from the
// files' layouts, every check's log row, the files without rows and the fatal checks of 101.

#include "apoio/geracaoteste.h"

#include <QFile>
#include <algorithm>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Lines of a file whose query fixes no order.
QStringList ordenadas(QStringList linhas)
{
    linhas.sort();
    return linhas;
}

const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;

struct Basicos : ::testing::Test {
    Basicos()
    {
        t.conexao().banco(); // the program creates its own tables (RERED_GEST) when it connects
        t.instalacao.executaArquivo(u"generators/fixtures/bas.sql"_s);
    }
    GeracaoTeste t;
};

// Francisco, the mayor (authoriser), and Zeca, a procurement officer without appointment act, start
// date and a proper name.
const QString Francisco =
    uR"("101","057",202600,1,"02","01","12345678909","E","L","001/2025",20250101,202501,"FRANCISCO ANTONIO BEZERRA",0,"00",1)"_s;
const QString Zeca = uR"("101","057",202600,1,"02","01","98765432100","C","J","          ",0,00,"ZECA",0,"03",0)"_s;

} // namespace

TEST_F(Basicos, GestoresEOrdenadoresDoMes)
{
    EXPECT_EQ(t.executa(t.pedido(u"03"_s), {u"BAS"_s}).desfecho, Desfecho::ComErros);

    // The unit without court number has no manager; the second allocation of the managing unit
    // repeats no line.
    EXPECT_EQ(ordenadas(t.linhas(u"GE202603.BAS"_s)), ordenadas({Francisco, Zeca}));
    EXPECT_EQ(t.errosDe(u"101 - GESTORES"_s),
              (std::vector<QStringList>{
                  {u"10"_s, u"NOMEAÇÃO OU POSSE"_s,
                   u"O NUMERO DO EXPEDIENTE DE NOMEAÇÃO OU POSSE DO CPF 987.654.321-00 NÃO FOI INFORMADO"_s,
                   u"INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"_s, u"CAMPO VAZIO"_s, Zeca},
                  {u"13"_s, u"NOME DO GESTOR"_s, Minimo, QString(),
                   u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Zeca\" "_s, Zeca},
              }));

    EXPECT_EQ(t.linhas(u"OD202603.BAS"_s),
              QStringList{uR"("109","057",202600,1,"02","01",20250101,"12345678909","E","L","001/2025",20250101,202501,"FRANCISCO ANTONIO BEZERRA",0,"00")"_s});
    EXPECT_TRUE(t.errosDe(u"109 - ORDENADORES DE DESPESAS"_s).empty());

    EXPECT_EQ(t.linhas(u"UG202603.BAS"_s),
              QStringList{uR"("108","057",202600,1,"02","01",20260101,202601,"GABINETE DO PREFEITO",20260101,"012/1997")"_s});
    EXPECT_EQ(t.geracao().valores().CodigoUG, u"1"_s); // the unit of 108's last record
    EXPECT_EQ(t.statusDe(u"UG202603.BAS"_s)->imagem, ImagemStatus::Sucesso);

    ASSERT_EQ(t.geracao().oficio().size(), 5u);
    for (const RegistroOficio& o : t.geracao().oficio()) {
        EXPECT_EQ(o.ORDEM, 1);
        EXPECT_TRUE(o.VALOR.zero());
        EXPECT_TRUE(o.OBS.isEmpty());
    }
}

TEST_F(Basicos, ContasBancariasDeJaneiroEDoMes)
{
    // January: every account of the entity with an opening balance, outside the cash box. Tied
    // accounts (3121...) carry their sub-kind and description; the others kind 2 and two empty fields.
    t.executa(t.pedido(u"01"_s), {u"BAS"_s});
    const QString semOrgao =
        uR"("106","057",202600,"00","00","0004","000116","0000000088",202601,20260320,10.00,1,"00","CONVENIO")"_s;
    EXPECT_EQ(ordenadas(t.linhas(u"CB202601.BAS"_s)),
              ordenadas({
                  uR"("106","057",202600,"02","01","0001","006512","0000123456",202601,20260101,90000.50,2,"","")"_s,
                  uR"("106","057",202600,"02","01","0104","001043","0000077880",202601,20260101,1000.00,1,"12","FUNDEB  CONTA VINCULADA")"_s,
                  uR"("106","057",202600,"02","01","0001","006512","0000099111",202601,20260310,250.75,1,"10","SAUDE  BLOCO DE CUSTEIO")"_s,
                  uR"("106","057",202600,"02","01","0237","033668","0000000551",202601,20260101,300.00,1,"09","ASSISTENCIA SOCIAL")"_s,
                  semOrgao,
              }));
    const QString solucao = u"INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA"_s;
    EXPECT_EQ(t.errosDe(u"106 - CONTAS BANCÁRIAS DO MUNICÍPIO"_s),
              (std::vector<QStringList>{
                  {u"4"_s, u"CÓDIGO DO ORGÃO"_s, u"O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"_s, solucao,
                   u"CAMPO VAZIO"_s, semOrgao},
                  {u"5"_s, u"CÓDIGO DA UNIDADE ORÇAMENTÁRIA"_s,
                   u"O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"_s, solucao, u"CAMPO VAZIO"_s,
                   semOrgao},
              }));

    // March: only the accounts opened in the month.
    t.executa(t.pedido(u"03"_s), {u"BAS"_s});
    EXPECT_EQ(ordenadas(t.linhas(u"CB202603.BAS"_s)),
              ordenadas({
                  uR"("106","057",202600,"02","01","0001","006512","0000099111",202603,20260310,250.75,1,"10","SAUDE  BLOCO DE CUSTEIO")"_s,
                  uR"("106","057",202600,"00","00","0004","000116","0000000088",202603,20260320,10.00,1,"00","CONVENIO")"_s,
              }));
}

TEST_F(Basicos, ContasExtraOrcamentariasDeTodasAsEntidades)
{
    t.executa(t.pedido(u"03"_s), {u"BAS"_s});
    // 3211... becomes the court's 10000; the account without receipt side is not listed; the one
    // without court code is written as the host's account, as every file of the delivery writes
    // it, and logged.
    const QString sindicato = uR"("107","057",202600,218810199,202603,"SINDICATO DOS SERVIDORES",0.00)"_s;
    EXPECT_EQ(ordenadas(t.linhas(u"XC202603.BAS"_s)),
              ordenadas({
                  uR"("107","057",202600,10000,202603,"RESTOS A PAGAR PROCESSADOS",1500.50)"_s,
                  sindicato,
                  uR"("107","057",202600,218810101,202603,"INSS  RETENCAO",10.00)"_s,
              }));
    EXPECT_EQ(t.errosDe(u"107 - CONTAS EXTRA-ORÇAMENTÁRIAS"_s),
              (std::vector<QStringList>{{u"8"_s, u"BALCO: 218810199-SINDICATO DOS SERVIDORES"_s,
                                         u"A CONTA NÃO FOI PARAMETRIZADA."_s,
                                         u"PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA"_s,
                                         u"CAMPO VAZIO"_s, sindicato}}));
}

TEST_F(Basicos, UnidadeSemCodigosParaAGeracaoDepoisDoGE)
{
    t.instalacao.executa(uR"(
DELETE FROM RERED_GEST WHERE CODLO = '0201';
INSERT INTO TABORGAO (PODER, ORGAO, NOME) VALUES ('01', '', 'SEM CODIGO');
INSERT INTO TABUNIDADE (PODER, ORGAO, UNIDADE, NOME, CODTCE, CODLO) VALUES ('01', '', '', 'UNIDADE SEM CODIGOS', NULL, '9999');
INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, PODER, ORGAO, UNIDADE, CODLO) VALUES (20, 1, 'N', '01', '', '', '9999');
INSERT INTO RERED_GEST (CODIGO, NOME, TIPO, CODLO, CPF, NUMEXP, CARGO) VALUES (0, 'ANTONIO CARLOS', '1', '9999', '222.333.444-05', '9/2026', '03');
)"_s);
    EXPECT_EQ(t.executa(t.pedido(u"03"_s), {u"BAS"_s}).desfecho, Desfecho::Cancelada);
    EXPECT_EQ(t.observador.textos().last(), u"Operação Cancelada. Verifique os Erros ocorridos."_s);

    const QString linha =
        uR"("101","057",202600,,"00","00","22233344405"," "," ","9/2026",0,00,"ANTONIO CARLOS",0,"03",1)"_s;
    EXPECT_EQ(t.linhas(u"GE202603.BAS"_s), QStringList{linha});
    EXPECT_EQ(t.errosDe(u"101 - GESTORES"_s),
              (std::vector<QStringList>{
                  {u"4"_s, u"CÓDIGO DA UNIDADE GESTORA"_s, u"O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO"_s,
                   u"INFORME NO MENU RELACIONAMENTOS > UNIDADE GESTORA "_s, u"CAMPO VAZIO"_s, linha},
                  {u"5"_s, u"CÓDIGO DO ORGÃO"_s, u"O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"_s,
                   u"INFORME NO MENU RELACIONAMENTOS > ORGÃOS "_s, u"CAMPO VAZIO"_s, linha},
                  {u"6"_s, u"CÓDIGO DA UNIDADE ORÇAMENTÁRIA"_s,
                   u"O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"_s,
                   u"INFORME NO MENU RELACIONAMENTOS > UNIDADE ORÇAMENTÁRIA "_s, u"CAMPO VAZIO"_s, linha},
              }));

    // 106 to 109 are not generated.
    ASSERT_EQ(t.geracao().status().size(), 1u);
    EXPECT_EQ(t.geracao().status()[0].arquivo, u"GE202603.BAS"_s);
    EXPECT_EQ(t.geracao().status()[0].imagem, ImagemStatus::Erro);
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(u"CB202603.BAS"_s)));
}

// A managing unit's court code that is not a number is never written as one: the field stays empty
// and the unit is named in the log; in GE.BAS it stops the run like a missing code.
TEST_F(Basicos, CodigoDaUnidadeGestoraNaoNumerico)
{
    t.instalacao.executa(u"UPDATE TABUNIDADE SET CODTCE = '1A' WHERE CODLO = '0201';"_s);
    EXPECT_EQ(t.executa(t.pedido(u"03"_s), {u"BAS"_s}).desfecho, Desfecho::Cancelada);
    const QString francisco =
        uR"("101","057",202600,,"02","01","12345678909","E","L","001/2025",20250101,202501,"FRANCISCO ANTONIO BEZERRA",0,"00",1)"_s;
    ASSERT_TRUE(t.linhas(u"GE202603.BAS"_s).contains(francisco));
    const auto erros = t.errosDe(u"101 - GESTORES"_s);
    const std::vector<QStringList> esperado = {
        {u"4"_s, u"CÓDIGO DA UNIDADE GESTORA"_s, u"O CÓDIGO DA UNIDADE GESTORA \"1A\" DA UNIDADE 02.01 NÃO É NUMÉRICO"_s,
         u"INFORME NO MENU RELACIONAMENTOS > UNIDADE GESTORA "_s, u"CAMPO INVÁLIDO"_s, francisco}};
    EXPECT_TRUE(std::find(erros.begin(), erros.end(), esperado[0]) != erros.end());
    EXPECT_EQ(t.geracao().valores().CodigoUG, QString()); // nothing that looks valid for .BAL either
}

TEST_F(Basicos, CamaraSemGestoresEUnidadeGestora99)
{
    // The câmara registered no manager: 101 and 109 are mandatory; it has no bank account (106 has
    // no information); in 108 it is always unit 99.
    EXPECT_EQ(t.executa(t.pedido(u"03"_s, u"CA"_s, u"2"_s), {u"BAS"_s}, {u"107"_s}).desfecho, Desfecho::ComErros);

    const auto obrigatorio = [](const QString& solucao) {
        return std::vector<QStringList>{{u"0"_s, u"ARQUIVO OBRIGATÓRIO"_s,
                                         u"ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO."_s, solucao,
                                         u"SEM REGISTRO"_s, QString()}};
    };
    EXPECT_EQ(t.errosDe(u"101 - GESTORES"_s),
              obrigatorio(u"VERIFIQUE O CADASTRO DOS GESTORES PARA ESTA ENTIDADE NO MENU \"CADASTRO > GESTORES E "
                          u"ORDENADORES\" DESTE SISTEMA."_s));
    EXPECT_EQ(t.errosDe(u"109 - ORDENADORES DE DESPESAS"_s),
              obrigatorio(u"VERIFIQUE O CADASTRO DOS ORDENADORES PARA ESTA ENTIDADE NO MENU \"CADASTRO > GESTORES E "
                          u"ORDENADORES\" DESTE SISTEMA."_s));
    for (const QString& arquivo : {u"GE202603.BAS"_s, u"OD202603.BAS"_s}) {
        SCOPED_TRACE(arquivo.toStdString());
        // a missing mandatory file stays on disk, empty, and counts one line
        EXPECT_TRUE(QFile::exists(t.caminhoGerado(arquivo)));
        EXPECT_TRUE(t.arquivo(arquivo).isEmpty());
        EXPECT_EQ(t.statusDe(arquivo)->imagem, ImagemStatus::Erro);
        EXPECT_EQ(t.statusDe(arquivo)->linhas, u"1"_s);
    }
    EXPECT_EQ(t.statusDe(u"CB202603.BAS"_s)->imagem, ImagemStatus::SemInformacao);
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(u"CB202603.BAS"_s)));

    EXPECT_EQ(t.linhas(u"UG202603.BAS"_s),
              QStringList{uR"("108","057",202600,99,"01","01",20260101,202601,"CAMARA MUNICIPAL DE TESTE",20260101,"000/0000")"_s});
    EXPECT_EQ(t.geracao().valores().CodigoUG, u"99"_s);
}

TEST_F(Basicos, EnderecoDoOrgaoSemBairro)
{
    t.instalacao.executa(u"UPDATE TABEMPRESA SET BAIRRO = NULL WHERE EMPRESA = 1;"_s);
    EXPECT_EQ(t.executa(t.pedido(u"00"_s), {u"BAS"_s}).desfecho, Desfecho::Sucesso);
    EXPECT_EQ(t.linhas(u"OR202601.BAS"_s),
              QStringList{uR"("103","057",202600,"02","01","PREFEITURA MUNICIPAL DE TESTE","11222333000181","RUA CORONEL JOSE BEZERRA 120","63540000","08835211111","00000000000","GABINETE@TESTE.CE.GOV.BR")"_s});
    EXPECT_TRUE(t.errosDe(u"103 - ÓRGÃOS"_s).empty());
}

TEST_F(Basicos, OrgaosEUnidadesDoOrcamento)
{
    // The prefeitura alone: its organ and units, and the client as unit AA.
    const QString gabinete = uR"("104","057",202600,"02","01","01","GABINETE DO PREFEITO","D")"_s;
    const QString procuradoria = uR"("104","057",202600,"02","02","01","PROCURADORIA GERAL","D")"_s;
    const QString cliente = uR"("104","057",202600,"AA","AA","00","PREFEITURA MUNICIPAL DE TESTE","D")"_s;
    const QString prefeitura =
        uR"("103","057",202600,"02","01","PREFEITURA MUNICIPAL DE TESTE","11222333000181","RUA CORONEL JOSE BEZERRA 120 CENTRO","63540000","08835211111","00000000000","GABINETE@TESTE.CE.GOV.BR")"_s;
    EXPECT_EQ(t.executa(t.pedido(u"00"_s), {u"BAS"_s}).desfecho, Desfecho::Sucesso);
    EXPECT_EQ(t.linhas(u"OR202601.BAS"_s), QStringList{prefeitura});
    EXPECT_EQ(t.linhas(u"UO202601.BAS"_s), (QStringList{gabinete, procuradoria, cliente}));

    // Consolidated: the fund too (the câmara never takes part in the budget), with every gap of
    // its register reported.
    PedidoGeracao consolidado = t.pedido(u"00"_s);
    consolidado.consolidar = true;
    EXPECT_EQ(t.executa(consolidado, {u"BAS"_s}).desfecho, Desfecho::ComErros);
    const QString fundo = uR"("103","057",202600,"05","04","FMS",)"_s + campoEmBranco(14) + u',' + campoEmBranco(255) + u','
                          + campoEmBranco(8) + uR"(,"00035212222","08835213333",)"_s + campoEmBranco(50);
    EXPECT_EQ(t.linhas(u"OR202601.BAS"_s), (QStringList{prefeitura, fundo}));
    const QString solucao = u"INFORME NO MENU CADASTROS > DADOS DOS ORGÃOS (OR.BAS - 103)"_s;
    EXPECT_EQ(t.errosDe(u"103 - ÓRGÃOS"_s),
              (std::vector<QStringList>{
                  {u"7"_s, u"NUMERO CNPJ DO ORGÃO"_s, u"O CNPJ DO ORGÃO \"05-FMS\" PRECISA SER INFORMADO"_s, solucao,
                   u"CAMPO VAZIO"_s, fundo},
                  {u"8"_s, u"ENDEREÇO DO ORGÃO"_s, u"O ENDEREÇO DO ORGÃO \"05-FMS\" PRECISA SER INFORMADO"_s, solucao,
                   u"CAMPO VAZIO"_s, fundo},
                  {u"9"_s, u"CEP DO ORGÃO"_s, u"O CEP DO ORGÃO \"05-FMS\" PRECISA SER INFORMADO"_s, solucao,
                   u"CAMPO VAZIO"_s, fundo},
                  {u"6"_s, u"NOME DO ORGÃO"_s, Minimo, QString(), u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"FMS\" "_s,
                   fundo},
                  {u"8"_s, u"ENDERECO DO ORGÃO"_s, Minimo, QString(), u"CAMPO COM TAMANHO INVÁLIDO"_s, fundo},
              }));

    const QString unidadeFundo = uR"("104","057",202600,"05","01","04","FMS","I")"_s;
    EXPECT_EQ(t.linhas(u"UO202601.BAS"_s), (QStringList{gabinete, procuradoria, unidadeFundo, cliente}));
    EXPECT_EQ(t.errosDe(u"104 - UNIDADES ORÇAMENTÁRIAS"_s),
              (std::vector<QStringList>{{u"7"_s, u"NOME DA UNIDADE ORÇAMENTÁRIA"_s, Minimo, QString(),
                                         u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"FMS\" "_s, unidadeFundo}}));
}
