// The procurement and contract files (.LCO 501 to 513) on a small month: every record written by
// hand from the files' layouts, and the checks' log rows.

#include "apoio/geracaoteste.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;
const QString Invalido = u"CAMPO COM TAMANHO INVÁLIDO"_s;
QString b(int n) { return campoEmBranco(n); }
// Fields 20 to 25 of LI.LCO: always zero and blank.
const QString Fim501 = u",0.00,"_s + b(510) + u","_s + b(510) + u","_s + b(255) + u","_s + b(255) + u",202603"_s;

// 001/2026: the procurement officer in office on the homologation date gives fields 8, 9, 13 and
// 14; the commission's president, not its first member, field 10; the opening time loses its colon
// as any text field would.
const QString Processo1 =
    uR"("501","057",20260303,"001/2026","1","AQUISICAO DE MATERIAL DE EXPEDIENTE",15000.00,"12345678909",)"
    uR"("CARLA MENEZES PINTO","52998224725",20260102,"01","12345678909","CARLA MENEZES PINTO",20260320,"0930",)"
    uR"(20260302,"6","1")"_s
    + Fim501;
// 002/2026: no commission, no items (so no unit and no officer), an unknown judging criterion.
const QString Processo2 = uR"("501","057",0,"002/2026","1","REFORMA",800.50,"00000000000",)"_s + b(40)
                          + uR"(,"00000000000",0,"00","00000000000",)"_s + b(40) + u",20260302,"_s + b(5)
                          + uR"(,20260115,"1",)"_s + b(1) + Fim501;

const QString Comercial = uR"("1","22333444000105","COMERCIAL SERTAO LTDA","AV. DOM PEDRO II 45","8835110000",)"
                          uR"("63540000","CRATO","CE",202603)"_s;
const QString JoseLima = uR"("2","52998224725","JOSE LIMA",)"_s + b(255) + u","_s + b(11) + u","_s + b(8)
                         + uR"(,"IGUATU","CE",202603)"_s;
const QString Papelaria = uR"("1","11222333000181","PAPELARIA CENTRAL LTDA","RUA MAJOR FACUNDO 100","8835211234",)"
                          uR"("63500000","IGUATU","CE",202603)"_s;

struct Licitacoes : ::testing::Test {
    Licitacoes()
    {
        t.conexao().banco(); // the program creates RERED_GEST when it connects
        t.instalacao.executaArquivo(u"generators/fixtures/lco.sql"_s);
    }
    ResultadoGeracao gera(const QString& referencia = u"03"_s)
    {
        return t.executa(t.pedido(referencia), {u"LCO"_s});
    }
    // The lines of a file, each with the field count of its layout.
    QStringList linhas(const QString& nome, int campos)
    {
        const QStringList l = t.linhas(nome);
        for (const QString& linha : l)
            EXPECT_EQ(linha.count(u',') + 1, campos) << linha.toStdString();
        return l;
    }
    GeracaoTeste t;
};

} // namespace

TEST_F(Licitacoes, UmProcessoPorRegistroComOResponsavelEOPresidente)
{
    EXPECT_EQ(gera().desfecho, Desfecho::ComErros);
    EXPECT_EQ(linhas(u"LI202603.LCO"_s, 25), (QStringList{Processo1, Processo2}));
    EXPECT_EQ(t.errosDe(u"501 - PROCESSOS ADMINISTRATIVOS PARA AQUISIÇÕES DE BENS E SERVIÇOS"_s),
              (std::vector<QStringList>{
                  {u"8"_s, u"PROCESSO: 002/2026"_s,
                   u"PROCESSO SEM ITEM COM DOTAÇÃO: NÃO HÁ UNIDADE PARA O RESPONSÁVEL PELA LICITAÇÃO."_s,
                   u"INFORME A DOTAÇÃO DOS ITENS DO PROCESSO."_s, u"CAMPO VAZIO"_s, Processo2},
                  {u"9"_s, u"Nome do Responsável pelo Parecer Jurídico"_s, Minimo, QString(), Invalido, Processo2},
                  {u"14"_s, u"Nome do Responsável pela Homol. Ratif."_s, Minimo, QString(), Invalido, Processo2},
                  {u"19"_s, u"PROCESSO: 002/2026"_s,
                   u"CRITÉRIO DE JULGAMENTO SEM CORRESPONDÊNCIA NA TABELA DO TRIBUNAL."_s,
                   u"CORRIJA NO CADASTRO DO PROCESSO DE LICITAÇÃO."_s, u"Maior Desconto"_s, Processo2},
              }));
}

TEST_F(Licitacoes, PublicacoesNumeradasEmCadaProcesso)
{
    gera();
    EXPECT_EQ(linhas(u"PE202603.LCO"_s, 9),
              (QStringList{
                  uR"("502","057",20260302,"001/2026","01","3","DIARIO OFICIAL DO MUNICIPIO DE TESTE",20260304,202603)"_s,
                  uR"("502","057",20260115,"002/2026","01","3","GAZETA DO CENTROSUL",20260120,202603)"_s,
              }));
    EXPECT_TRUE(t.errosDe(u"502 - PUBLICAÇÕES DE PROCS. ADMIN. PARA AQUISIÇÕES DE BENS E SERVIÇOS"_s).empty());
}

TEST_F(Licitacoes, ComissoesEMembrosEmQualquerMes)
{
    const QString cl1 = uR"(20260102,"01","010/2026","1",20261231,"010/2026",202603)"_s;
    const QStringList comissoes = {
        uR"("503","057","11144477735",)"_s + cl1,
        uR"("503","057","39053344705",)"_s + cl1,
        uR"("503","057","52998224725",)"_s + cl1,
        uR"("503","057","85351346893",20250601,"02","055/2025","2",0,"055/2025",202603)"_s,
    };
    const QString bruno = uR"("504","057","39053344705",20260102,"01","39053344705","BRUNO TELES","RUA 3",)"_s + b(11)
                          + uR"(,"3",20260102,20261231,202603)"_s;
    const QString rita = uR"("504","057","85351346893",20250601,"02","85351346893","RITA SALES","RUA DO ROSARIO 70",)"_s
                         + b(11) + u","_s + b(1) + u",20250601,0,202603"_s;
    const QStringList membros = {
        uR"("504","057","11144477735",20260102,"01","11144477735","ANA LUCIA FREITAS","RUA DAS FLORES 12",)"
        uR"("88996123456","2",20260102,20261231,202603)"_s,
        bruno,
        uR"("504","057","52998224725",20260102,"01","52998224725","MARCOS VINICIUS ALENCAR","AV. CENTRAL 900",)"
        uR"("8835210000","1",20260102,20261231,202603)"_s,
        rita,
    };
    gera();
    EXPECT_EQ(linhas(u"CL202603.LCO"_s, 10), comissoes);
    EXPECT_EQ(linhas(u"MC202603.LCO"_s, 13), membros);
    EXPECT_EQ(t.errosDe(u"504 - MEMBROS DAS COMISSÕES DE LICITAÇÃO"_s),
              (std::vector<QStringList>{
                  {u"8"_s, u"ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO"_s, Minimo, QString(),
                   Invalido + u". VALOR DO CAMPO: \"Rua 3\" "_s, bruno},
                  {u"10"_s, u"COMISSÃO: 2 - MEMBRO: Rita Sales"_s, u"CARGO DO MEMBRO DA COMISSÃO NÃO IDENTIFICADO."_s,
                   u"INFORME NO CARGO DO MEMBRO PRESIDENTE, MEMBRO OU SUPLENTE."_s, u"Secretária"_s, rita},
              }));

    // May has no process, but the commissions are the same
    gera(u"05"_s);
    QStringList maio;
    for (const QString& l : comissoes)
        maio << l.chopped(6) + u"202605"_s;
    EXPECT_EQ(t.linhas(u"CL202605.LCO"_s), maio);
    EXPECT_EQ(t.linhas(u"MC202605.LCO"_s).size(), 4);
    EXPECT_EQ(t.statusDe(u"LI202605.LCO"_s)->imagem, ImagemStatus::SemInformacao);
}

TEST_F(Licitacoes, LicitantesEItensVencedores)
{
    // A fourth item of the March process, won by the first winner (no allocation of its own).
    t.instalacao.executa(u"INSERT INTO CADPRO (NUMLIC, ITEM, CODIF, CADPRO, QUAN1, VAUN1, VATO1, SUBEM, FICHA) "
                         "VALUES ('001/2026', 4, 10, 'P004', 5, 6, 30, 1, NULL);"_s);
    gera();
    const QString inicio = uR"("505","057",20260302,"001/2026",)"_s;
    const QString jose = inicio + JoseLima;
    EXPECT_EQ(linhas(u"LT202603.LCO"_s, 13),
              (QStringList{inicio + Comercial, jose, inicio + Papelaria,
                           uR"("505","057",20260115,"002/2026",)"_s + Comercial}));
    EXPECT_EQ(t.errosDe(u"505 - LICITANTES E FORNECEDORES DE BENS E SERVIÇOS"_s),
              (std::vector<QStringList>{
                  {u"8"_s, u"ENDEREÇO DO LICITANTE OU FORNECEDOR"_s, Minimo, QString(), Invalido, jose}}));

    // only the winning proposals, the product's description and unit, quantity × unit price; by
    // process, then winner's document, then item
    EXPECT_EQ(linhas(u"TL202603.LCO"_s, 13),
              (QStringList{
                  uR"("506","057",20260302,"001/2026",1,"PAPEL A4 75G","RESMA",100.00,25.500000,2550.00,"1",)"
                  uR"("11222333000181",202603)"_s,
                  uR"("506","057",20260302,"001/2026",2,"CANETA ESFEROGRAFICA AZUL","CAIXA",10.00,12.345678,123.46,)"
                  uR"("1","11222333000181",202603)"_s,
                  uR"("506","057",20260302,"001/2026",4,"ARROZ","KG",5.00,6.000000,30.00,"1",)"
                  uR"("11222333000181",202603)"_s,
                  uR"("506","057",20260302,"001/2026",3,"GRAMPEADOR","UNIDADE",2.00,35.000000,70.00,"1",)"
                  uR"("22333444000105",202603)"_s,
              }));
}

TEST_F(Licitacoes, DotacoesDosVencedoresDoMunicipio)
{
    gera();
    // opened in March (003/2026 is homologated in April); the winning proposals summed by allocation;
    // the allocation of the other municipality's entity left out
    const QString dotacao1 = uR"(202600,"02","01","04","122","0004","2","005","0012","339030","1","00",)"_s;
    EXPECT_EQ(linhas(u"DL202603.LCO"_s, 18),
              (QStringList{
                  uR"("507","057",20260302,"001/2026",)"_s + dotacao1 + u"2620.00,202603"_s,
                  uR"("507","057",20260325,"003/2026",)"_s + dotacao1 + u"500.00,202603"_s,
                  uR"("507","057",20260302,"001/2026",202600,"03","01","12","361","0010","2","031","0040",)"
                  uR"("339030","1","01",123.46,202603)"_s,
              }));
}

TEST_F(Licitacoes, UmRegistroPorContratoDoMes)
{
    gera();
    // 001/2026 is referred to by two commitments, 002/2026 by none: both once, with the expense
    // authoriser of the unit (the entity's managing unit for the contract without commitments)
    EXPECT_EQ(linhas(u"CO202603.LCO"_s, 18),
              (QStringList{
                  uR"("511","057","45678912345","0012026",20260321,"E","OR","0012026",20260321,20260321,20261231,)"
                  uR"("FORNECIMENTO DE MATERIAL DE EXPEDIENTE",2673.46,0,"O","0000",0,202603)"_s,
                  uR"("511","057","45678912345","0022026",20260318,"O","OR","0022026",20260318,20260318,20260930,)"
                  uR"("REFORMA DA ESCOLA",50000.00,20260401,"O","0007",20260318,202603)"_s,
              }));
    EXPECT_TRUE(t.errosDe(u"511 - CONTRATOS"_s).empty());

    const QString contratado2 = uR"("513","057","45678912345","0022026",20260318,)"_s + JoseLima;
    EXPECT_EQ(linhas(u"CT202603.LCO"_s, 14),
              (QStringList{uR"("513","057","45678912345","0012026",20260321,)"_s + Papelaria, contratado2}));
    EXPECT_EQ(t.errosDe(u"513 - CONTRATADOS"_s),
              (std::vector<QStringList>{{u"9"_s, u"ENDEREÇO DO CONTRATADO"_s, Minimo, QString(), Invalido, contratado2}}));
}
