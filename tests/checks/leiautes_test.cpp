// The layouts of the SIM files as data, and the check of any delivery's records against them.

#include "apoio/demoteste.h"
#include "app/arquivos.h"
#include "checks/leiautes.h"
#include "engine/catalogo.h"
#include "payroll/importacaofolha.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <tuple>

using namespace Qt::Literals::StringLiterals;
using leiautes::Campo;
using leiautes::Leiaute;
using leiautes::Problema;
using leiautes::Tipo;

namespace {

QString descreve(const std::vector<Problema>& problemas)
{
    QStringList r;
    for (const Problema& p : problemas)
        r << u"linha %1 campo %2 %3 [%4]: %5"_s.arg(p.linha).arg(p.seq).arg(p.rotulo, p.valor, p.mensagem);
    return r.join(u'\n');
}

} // namespace

// The number of fields of every file, counted on the field tables of the layouts.
TEST(Leiautes, UmLeiautePorArquivoDoCatalogoComSeusCampos)
{
    // Field counts keyed by layout code. at() throws for a code that has no entry, so a layout
    // added without a count here fails the test rather than being skipped.
    const std::map<QString, int> Campos = {
        {"101", 16}, {"103", 12}, {"104", 8},  {"106", 14}, {"107", 7},  {"108", 11}, {"109", 16}, {"200", 10},
        {"201", 10}, {"202", 8},  {"203", 15}, {"204", 15}, {"205", 5},  {"301", 15}, {"302", 43}, {"303", 12},
        {"304", 12}, {"305", 14}, {"306", 12}, {"307", 15}, {"308", 23}, {"401", 22}, {"402", 15}, {"403", 20},
        {"404", 13}, {"501", 25}, {"502", 9},  {"503", 10}, {"504", 13}, {"505", 13}, {"506", 13}, {"507", 18},
        {"511", 18}, {"513", 14}, {"531", 5},  {"532", 5},  {"533", 5},  {"534", 5},  {"535", 5},  {"536", 5},
        {"537", 5},  {"601", 44}, {"602", 29}, {"603", 17}, {"604", 16}, {"605", 17}, {"606", 15}, {"607", 16},
        {"609", 13}, {"610", 12}, {"611", 13}, {"612", 17}, {"613", 14}, {"614", 17}, {"615", 14}, {"701", 25},
        {"702", 18}, {"703", 20}, {"704", 18}, {"705", 21}, {"805", 21}, {"807", 17}, {"901", 32}, {"902", 21},
        {"903", 3},  {"951", 39}, {"952", 19}, {"953", 20}, {"954", 14}, {"955", 14}, {"956", 15}, {"957", 15},
        {"958", 17}, {"959", 17}, {"965", 12}, {"966", 17}, {"967", 16}, {"968", 13}, {"969", 14}, {"970", 12},
        {"971", 23}, {"972", 14}, {"973", 5},  {"974", 5},  {"980", 27}, {"981", 12}, {"982", 18}, {"983", 9},
        {"999", 13}, {"984", 3},
    };
    const std::vector<LinhaCatalogo>& catalogo = catalogo::linhas();
    const std::vector<Leiaute>& todos = leiautes::todos();
    // The sizes must match before the loop, because each layout is compared with the catalog row
    // at the same index. This also keeps catalogo[i] in range.
    ASSERT_EQ(todos.size(), catalogo.size());
    for (size_t i = 0; i < todos.size(); ++i) {
        const Leiaute& l = todos[i];
        EXPECT_EQ(l.codigo, catalogo[i].codigo);
        // The layout's padrao() must equal the one its catalog row holds, so the two tables cannot
        // drift apart.
        EXPECT_EQ(l.padrao(), catalogo[i].padrao) << l.codigo.toStdString();
        EXPECT_EQ(int(l.campos.size()), Campos.at(l.codigo)) << l.codigo.toStdString();
        // Every record begins with the code of its file, so the first field of each layout has to
        // be of that type.
        EXPECT_EQ(l.campos.front().tipo, Tipo::CodigoArquivo) << l.codigo.toStdString();
        for (const Campo& c : l.campos)
            EXPECT_FALSE(c.rotulo.isEmpty()) << l.codigo.toStdString();
        EXPECT_EQ(leiautes::porCodigo(l.codigo), &l);
    }
    // 102 has no layout, as the counts above also show, and an unknown code gives a null pointer.
    EXPECT_EQ(leiautes::porCodigo(u"102"), nullptr);
}

// Round trip: the name a layout writes for 202603 must lead back to that same layout and yield
// that year-month.
TEST(Leiautes, NomeDoArquivoLevaAoSeuLeiaute)
{
    for (const Leiaute& l : leiautes::todos()) {
        const leiautes::NomeSim n = leiautes::porNomeArquivo(l.nomeArquivo(u"202603"_s));
        EXPECT_EQ(n.leiaute, &l) << l.codigo.toStdString();
        EXPECT_EQ(n.anoMes, u"202603");
    }
    // DS is the prefix of a partnership file and of a personnel file: the extension tells them apart
    EXPECT_EQ(leiautes::porNomeArquivo(u"DS202603.OSC").leiaute->codigo, u"536");
    // Lower case is accepted, so the match does not depend on the case of the name.
    EXPECT_EQ(leiautes::porNomeArquivo(u"ds202603.cpf").leiaute->codigo, u"952");
    // Full paths with either separator are accepted; only the last component decides the layout.
    EXPECT_EQ(leiautes::porNomeArquivo(u"/saida/P2026/NE202612.DCD").leiaute->codigo, u"601");
    EXPECT_EQ(leiautes::porNomeArquivo(uR"(C:\SIM\P2026\GE202601.BAS)").leiaute->codigo, u"101");
    // Each of these is refused: month 13, month 00, a name without a month, an unknown prefix, a
    // known prefix with another group's extension, a trailing .zip, an unrelated name and the
    // empty string.
    for (const char16_t* estranho : {u"GE202613.BAS", u"GE202600.BAS", u"GE2026.BAS", u"XX202603.BAS",
                                     u"GE202603.DCD", u"GE202603.BAS.zip", u"LOG_ERROS.XML", u""})
        EXPECT_EQ(leiautes::porNomeArquivo(estranho).leiaute, nullptr) << QStringView(estranho).toString().toStdString();
}

// Each kind of field, alone in a layout of its own: what it accepts and what it refuses, with a
// piece of the message (nothing when the value is right).
TEST(Leiautes, CadaTipoDeCampo)
{
    // One field checked alone. casas and opcional have defaults, so most rows give four values;
    // Valor rows add casas, and one Numero row sets opcional.
    struct Caso {
        Tipo tipo;
        int largura;
        const char* valor;
        const char* problema;
        int casas = 0;
        bool opcional = false;
    };
    // A null problem means the value must pass. Otherwise it is a piece the single message must
    // contain, so the wording can change around it.
    const Caso casos[] = {
        {Tipo::CodigoArquivo, 3, "999", nullptr},
        {Tipo::CodigoArquivo, 3, "998", "código do arquivo, 999"},
        {Tipo::Texto, 5, "A-B/C", nullptr},
        {Tipo::Texto, 5, "", nullptr},
        {Tipo::Texto, 5, "ABCDEF", "6 caracteres; o máximo é 5"},
        {Tipo::Texto, 5, "Abc", "\"b\" não pertence"},
        {Tipo::Texto, 9, "SILVA,JO", "\",\" não pertence"},
        {Tipo::Texto, 9, "AÇÃO", "\"Ç\" não pertence"},
        {Tipo::Texto, 10, "HORA 13:00", "\":\" não pertence"},
        {Tipo::Texto, 0, "", nullptr},
        {Tipo::Texto, 0, "X", "deve vir vazio"},
        {Tipo::Codigo, 2, "07", nullptr},
        {Tipo::Codigo, 2, "7", "2 algarismos, completado com zeros"},
        {Tipo::Codigo, 2, "007", "2 algarismos"},
        {Tipo::Codigo, 2, "", "2 algarismos"},
        {Tipo::Codigo, 2, "0A", "só algarismos"},
        {Tipo::CodigoAlfa, 2, "AA", nullptr},
        {Tipo::CodigoAlfa, 2, "A", "2 caracteres"},
        {Tipo::CodigoAlfa, 2, "a1", "\"a\" não pertence"},
        {Tipo::Numero, 0, "1234567890123", nullptr},
        {Tipo::Numero, 0, "", "deve ter um número"},
        {Tipo::Numero, 0, "", nullptr, 0, true},
        {Tipo::Numero, 0, "12A", "só algarismos"},
        {Tipo::Numero, 0, "-1", "só algarismos"},
        {Tipo::Numero, 3, "1234", "4 algarismos; o máximo é 3"},
        {Tipo::Valor, 0, "1234.50", nullptr, 2},
        {Tipo::Valor, 0, "-0.46", nullptr, 2},
        {Tipo::Valor, 0, "0.00", nullptr, 2},
        {Tipo::Valor, 0, "1234.5", "2 casas decimais", 2},
        {Tipo::Valor, 0, "1,234.50", "2 casas decimais", 2},
        {Tipo::Valor, 0, "1234,50", "2 casas decimais", 2},
        {Tipo::Valor, 0, "1234", "2 casas decimais", 2},
        {Tipo::Valor, 0, ".50", "2 casas decimais", 2},
        {Tipo::Valor, 0, "+1.00", "2 casas decimais", 2},
        {Tipo::Valor, 0, "", "2 casas decimais", 2},
        {Tipo::Valor, 0, "12.345678", nullptr, 6},
        {Tipo::Valor, 0, "2.5", nullptr, 1},
        {Tipo::Valor, 0, "2.50", "1 casas decimais", 1},
        {Tipo::Data, 8, "20260228", nullptr},
        {Tipo::Data, 8, "20240229", nullptr},
        {Tipo::Data, 8, "0", nullptr},
        {Tipo::Data, 8, "20260229", "Data impossível"},
        {Tipo::Data, 8, "20261301", "Data impossível"},
        {Tipo::Data, 8, "2026031", "Data impossível"},
        {Tipo::Data, 8, "00000000", "Data impossível"},
        {Tipo::Data, 8, "", "Data impossível"},
        {Tipo::Data, 8, "01/03/2026", "Data impossível"},
        {Tipo::AnoMes, 6, "202603", nullptr},
        {Tipo::AnoMes, 6, "0", nullptr},
        {Tipo::AnoMes, 6, "202613", "Ano e mês impossíveis"},
        {Tipo::AnoMes, 6, "00", "Ano e mês impossíveis"},
        {Tipo::AnoMes, 6, "20263", "Ano e mês impossíveis"},
        {Tipo::Exercicio, 6, "202600", nullptr},
        {Tipo::Exercicio, 6, "202601", "seguido de 00"},
        {Tipo::Exercicio, 6, "2026", "seguido de 00"},
        {Tipo::Cpf, 11, "52998224725", nullptr},
        {Tipo::Cpf, 11, "", nullptr},
        {Tipo::Cpf, 11, "52998224724", "dígitos verificadores"},
        {Tipo::Cpf, 11, "5299822472", "11 algarismos"},
        {Tipo::Cpf, 11, "529.982.247", "11 algarismos"},
        {Tipo::Cpf, 11, "11111111111", "todos os algarismos iguais"},
        {Tipo::Cpf, 11, "00000000000", "todos os algarismos iguais"},
        {Tipo::Cnpj, 14, "11222333000181", nullptr},
        {Tipo::Cnpj, 14, "11222333000180", "dígitos verificadores"},
        {Tipo::Cnpj, 14, "1122233300018", "14 algarismos"},
        {Tipo::CpfCnpj, 25, "52998224725", nullptr},
        {Tipo::CpfCnpj, 25, "11444777000161", nullptr},
        {Tipo::CpfCnpj, 25, "", nullptr},
        {Tipo::CpfCnpj, 25, "11444777000162", "CNPJ inválido"},
        {Tipo::CpfCnpj, 25, "123456789012", "CPF (11 algarismos) ou um CNPJ"},
        {Tipo::CpfCnpj, 25, "5299822472X", "CPF (11 algarismos) ou um CNPJ"},
        {Tipo::Documento, 25, "LANCMENTO 12", nullptr},
        {Tipo::Documento, 25, "77777777777", nullptr},
        {Tipo::Documento, 25, "66666666666", nullptr},
        {Tipo::Documento, 25, "123456789", nullptr},
        {Tipo::Documento, 25, "52998224724", "CPF inválido"},
        {Tipo::Documento, 25, "11222333000180", "CNPJ inválido"},
        {Tipo::Documento, 25, "lancamento 12", "não pertence"},
        {Tipo::ComoGravado, 0, "RUA A, 10 - Centro", nullptr},
        {Tipo::ComoGravado, 0, "A\tB", "controle"},
    };
    for (const Caso& c : casos) {
        // The fields go in the order label, type, width, decimal places, optional. The layout's
        // code is "999", which is why "998" is refused for CodigoArquivo with a message naming
        // 999.
        const Leiaute l{u"999"_s, u"ZZ"_s, u"TST"_s, {{u"CAMPO"_s, c.tipo, c.largura, c.casas, c.opcional}}};
        const QString valor = QString::fromUtf8(c.valor);
        // confereRegistro takes fields already split, so no quoting or comma handling takes part
        // here; the list has exactly one value.
        const std::vector<Problema> p = leiautes::confereRegistro(l, {valor});
        const std::string caso = c.valor;
        // An accepted value must produce no problem at all, not merely none for its own field.
        if (!c.problema) {
            EXPECT_TRUE(p.empty()) << caso << "\n" << descreve(p).toStdString();
            continue;
        }
        // A refused value must give exactly one problem. The ASSERT returns from the whole test,
        // so the rows after a failing one go unchecked.
        ASSERT_EQ(p.size(), 1u) << caso << "\n" << descreve(p).toStdString();
        // Field positions count from 1, and the problem echoes the raw value it refused.
        EXPECT_EQ(p[0].seq, 1);
        EXPECT_EQ(p[0].rotulo, u"CAMPO");
        EXPECT_EQ(p[0].valor, valor);
        EXPECT_TRUE(p[0].mensagem.contains(QString::fromUtf8(c.problema))) << caso << ": " << p[0].mensagem.toStdString();
    }
}

// Records of real files, written by hand from their field tables, and the same records spoiled:
// every problem with the field's position in the record, its label and the value.
TEST(Leiautes, RegistrosComDefeito)
{
    // One expected problem: the field's position, its label, the value as read, and a piece of the
    // message.
    struct Esperado {
        int seq;
        const char* rotulo;
        const char* valor;
        const char* trecho;
    };
    // A layout code, a raw line as written in a file, and the problems in the order the check
    // reports them, which is increasing field position in these rows.
    struct Caso {
        const char* codigo;
        const char* linha;
        std::vector<Esperado> problemas;
    };
    // The first group has no problems and proves the sound records pass; each later row spoils one
    // or more fields of those records.
    const Caso casos[] = {
        // sound records of a manager, a liquidation, a travel allowance, a revenue receipt, the
        // persons responsible
        {"101", R"("101","057",202600,7,"02","01","52998224725","1","2","012/2025",20250102,202501,"MARIA DA SILVA",0,"01",1)", {}},
        {"612", R"("612","057",202600,"02","01",20260302,"00000232",20260310,202603,"52998224725","JOANA SILVA BEZERRA","001",1500.00,202603,"AN",20260310,1500.00)", {}},
        {"612", R"("612","057",202600,"02","01",20260302,"00000232",20260310,202603,"","","001",1500.00,0,"",0,0.00)", {}},
        {"805", R"("805","057",202600,"02","01","11144477735","012/2026",20260301,202603,"REUNIAO NA CAPITAL","FORTALEZA","CE",20260305,20260307,2.5,180.00,450.00,20260302,"00000045","001","12")", {}},
        {"401", R"("401","057",202600,"01","01","111250010000","1","00","00000123",20260305,202601,1500.00,"IPTU EXERCICIO 2026","7","LANCMENTO 123","DIVERSOS CONTRIBUINTES","9999","","0000000000","00000000000000000123",20260305,9)", {}},
        {"999", R"("999","52998224725","JOANA SILVA BEZERRA","01","11144477735","00000012345","RITA DE CASSIA SALES","11222333000181","CONTABIL SERTAO LTDA","85351346893","BRUNO TELES DE SOUSA","11444777000161","SISTEMAS DO SERTAO LTDA")", {}},

        // one field wrong at a time
        {"101", R"("102","057",202600,7,"02","01","52998224725","1","2","012/2025",20250102,202501,"MARIA DA SILVA",0,"01",1)",
         {{1, "CÓDIGO DO ARQUIVO", "102", "código do arquivo, 101"}}},
        {"101", R"("101","057",202601,7,"02","01","52998224725","1","2","012/2025",20250102,202501,"MARIA DA SILVA",0,"01",1)",
         {{3, "EXERCÍCIO", "202601", "aaaa00"}}},
        {"101", R"("101","057",202600,,"02","01","52998224725","1","2","012/2025",20250102,202501,"MARIA DA SILVA",0,"01",1)",
         {{4, "UNIDADE GESTORA", "", "deve ter um número"}}},
        {"101", R"("101","057",202600,7,"2","01","52998224725","1","2","012/2025",20250102,202501,"MARIA DA SILVA",0,"01",1)",
         {{5, "ÓRGÃO", "2", "zeros à esquerda"}}},
        {"101", R"("101","057",202600,7,"02","01","52998224752","1","2","012/2025",20250102,202501,"MARIA DA SILVA",0,"01",1)",
         {{7, "CPF DO GESTOR", "52998224752", "dígitos verificadores"}}},
        {"101", R"("101","057",202600,7,"02","01","52998224725","1","2","012/2025",20250231,00,"Maria da Silva",0,"01",1)",
         {{11, "DATA DE INÍCIO", "20250231", "Data impossível"},
          {12, "ANO E MÊS DE INÍCIO", "00", "Ano e mês impossíveis"},
          {13, "NOME DO GESTOR", "Maria da Silva", "\"a\" não pertence"}}},
        {"101", R"("101","057",202600,7,"02","01","52998224725","1","2","012/2025",20250102,202501,"MARIA DA SILVA SOUSA DE ALBUQUERQUE MARANHAO",0,"01",1)",
         {{13, "NOME DO GESTOR", "MARIA DA SILVA SOUSA DE ALBUQUERQUE MARANHAO", "44 caracteres; o máximo é 40"}}},
        {"612", R"("612","057",202600,"02","01",20260302,"00000232",20260310,202603,"52998224725","JOANA SILVA BEZERRA","1",1500,202603,"AN",20260310,"1.500,00")",
         {{12, "NÚMERO DA LIQUIDAÇÃO", "1", "3 algarismos"},
          {13, "VALOR LIQUIDADO", "1500", "2 casas decimais"},
          {17, "VALOR DA FOLHA", "1.500,00", "2 casas decimais"}}},
        {"805", R"("805","057",202600,"02","01","11144477735","012/2026",20260301,202603,"REUNIAO NA CAPITAL","FORTALEZA","CE",20260305,20260307,2.50,180.00,450.00,20260302,"00000045","001","12")",
         {{15, "QUANTIDADE DE DIÁRIAS", "2.50", "1 casas decimais"}}},
        {"401", R"("401","057",202600,"01","01","111250010000","1","00","00000123",20260305,202601,1500.00,"IPTU EXERCICIO 2026","2","11144477736","ANA LUCIA FREITAS","0001","1234","0000123456","00000000000000001231",20260305,2)",
         {{15, "DOCUMENTO DO CONTRIBUINTE", "11144477736", "CPF inválido"}}},
        {"999", R"("999","52998224725","JOANA SILVA BEZERRA","01","11144477735","00000012345","RITA DE CASSIA SALES","1122233300018","CONTABIL SERTAO LTDA","85351346893","BRUNO TELES DE SOUSA","11444777000160","SISTEMAS DO SERTAO LTDA")",
         {{8, "CNPJ DA EMPRESA DE CONTABILIDADE", "1122233300018", "14 algarismos"},
          {12, "CNPJ DA EMPRESA DE INFORMÁTICA", "11444777000160", "dígitos verificadores"}}},

        // the record itself: fields missing or in excess (a comma out of quotes), a quote left open
        {"101", R"("101","057",202600,7,"02","01","52998224725","1","2","012/2025",20250102,202501,"MARIA DA SILVA",0,"01")",
         {{16, "ORDENADOR DE DESPESA", "", "15 campos; o leiaute do 101 (GE.BAS) tem 16"}}},
        {"101", R"("101","057",202600,7,"02","01","52998224725","1","2","012/2025",20250102,202501,MARIA DA SILVA, SOUSA,0,"01",1)",
         {{17, "", "1", "17 campos; o leiaute do 101 (GE.BAS) tem 16"}}},
        {"999", R"("999","52998224725","JOANA SILVA BEZERRA","01","11144477735","00000012345","RITA DE CASSIA SALES,"11222333000181")",
         {{7, "NOME DO CONTADOR", "RITA DE CASSIA SALES,", "aspas"}}},
    };
    // Each row names its layout by code, so the check runs against the real field table, not a
    // made-up one.
    for (const Caso& c : casos) {
        const Leiaute& l = *leiautes::porCodigo(QString::fromLatin1(c.codigo));
        // confereLinha splits the raw line itself: quoted text, bare numbers and empty fields. The
        // last rows show what happens at that step: a record one field short reports field 16 with
        // its label and an empty value. A comma outside quotes makes 17 fields, and the extra one
        // has no label. An unclosed quote surfaces at field 7 with the rest of the line in its
        // value.
        const std::vector<Problema> p = leiautes::confereLinha(l, QString::fromUtf8(c.linha));
        // The count must match exactly, and each problem is compared by index, so order matters as
        // well as content.
        ASSERT_EQ(p.size(), c.problemas.size()) << c.linha << "\n" << descreve(p).toStdString();
        for (size_t i = 0; i < p.size(); ++i) {
            const Esperado& e = c.problemas[i];
            EXPECT_EQ(p[i].seq, e.seq) << c.linha;
            EXPECT_EQ(p[i].rotulo, QString::fromUtf8(e.rotulo)) << c.linha;
            EXPECT_EQ(p[i].valor, QString::fromUtf8(e.valor)) << c.linha;
            EXPECT_TRUE(p[i].mensagem.contains(QString::fromUtf8(e.trecho))) << p[i].mensagem.toStdString();
            EXPECT_EQ(p[i].linha, 0);
        }
    }
}

// The bytes of a whole file: Windows-1252 text, every line ended by CR LF, nothing before the first
// record.
TEST(Leiautes, FormaDoArquivo)
{
    // Whole-file bytes and the expected problems. Line numbers count from 1, and 0 stands for the
    // file as a whole, as with the empty and the UTF-8 cases.
    struct Caso {
        QByteArray conteudo;
        std::vector<std::pair<int, const char*>> problemas; // line, piece of the message
    };
    const Caso casos[] = {
        {"\"A\",1\r\n\"B\",2\r\n", {}},
        {"\"S\xC3O JO\xC3O\",1\r\n", {}}, // accented letters in Windows-1252 are bytes of the code page
        {"", {{0, "vazio"}}},
        {"\xEF\xBB\xBF\"A\",1\r\n", {{1, "BOM"}}},
        {"\"A\",1\n\"B\",2\n\"C\",3\n", {{1, "CR LF (3 ocorrências; a primeira nesta linha)"}}},
        {"\"A\",1\r\n\"B\",2\n", {{2, "só por LF"}}},
        {"\"A\",1\r\"B\",2\r\n", {{1, "CR sem LF"}}},
        {"\"A\",1\r\n\r\n\"B\",2\r\n", {{2, "Linha em branco"}}},
        {"\"A\",1\r\n\"B\",2", {{2, "não termina em CR LF"}}},
        {"\"A\tB\",1\r\n\"C\0\",2\r\n"_ba, {{1, "controle dentro da linha (2 ocorrências"}}},
        {"\"A\x81\",1\r\n", {{1, "não é caractere do Windows-1252"}}},
        {"\"S\xC3\x83O JO\xC3\x83O\",1\r\n", {{0, "UTF-8"}}},
    };
    // confereForma looks only at bytes, so its problems are never tied to a field and carry seq 0.
    for (const Caso& c : casos) {
        const std::vector<Problema> p = leiautes::confereForma(c.conteudo);
        ASSERT_EQ(p.size(), c.problemas.size()) << c.conteudo.toStdString() << "\n" << descreve(p).toStdString();
        for (size_t i = 0; i < p.size(); ++i) {
            EXPECT_EQ(p[i].linha, c.problemas[i].first) << c.conteudo.toStdString();
            EXPECT_EQ(p[i].seq, 0);
            EXPECT_TRUE(p[i].mensagem.contains(QString::fromUtf8(c.problemas[i].second))) << p[i].mensagem.toStdString();
        }
    }
}

// A whole file: its form and its records, each problem with its line.
TEST(Leiautes, ArquivoInteiroComAsLinhasDosProblemas)
{
    const QByteArray conteudo = "\"205\",\"057\",202600,\"0001\",\"ADMINISTRACAO GERAL\"\r\n"
                                "\"205\",\"057\",202600,\"12\",\"EDUCA\xC7\xC3O B\xC1SICA\"\r"
                                "\"205\",\"057\",202600,\"0003\"\r\n";
    // confereArquivo checks the form first, then each record with its line number, so problems
    // come out in that order.
    const std::vector<Problema> p = leiautes::confereArquivo(*leiautes::porCodigo(u"205"), conteudo);
    ASSERT_EQ(p.size(), 4u) << descreve(p).toStdString();
    EXPECT_EQ(p[0].linha, 2); // the form first: the CR alone still ends the line
    EXPECT_TRUE(p[0].mensagem.contains(u"CR sem LF"_s));
    EXPECT_EQ(std::tuple(p[1].linha, p[1].seq, p[1].valor), std::tuple(2, 4, u"12"_s));
    // The accented letters decode correctly and are then refused, because this text field does not
    // accept them.
    EXPECT_EQ(std::tuple(p[2].linha, p[2].seq, p[2].valor), std::tuple(2, 5, u"EDUCAÇÃO BÁSICA"_s));
    // The missing fifth field is reported with its label, and, as in the single-line check, it is
    // one problem for the record.
    EXPECT_EQ(std::tuple(p[3].linha, p[3].seq, p[3].rotulo), std::tuple(3, 5, u"NOME DO PROGRAMA"_s));
}

// The demo's budget, March and December deliveries with every group, checked line by line against
// the layouts: the only problems are the demo's deliberate data faults listed here.
TEST(LeiautesDemo, RemessasDoDemoSeguemOsLeiautes)
{
    // A problem the demo is allowed to have, matched by file name and field position. seq 0
    // matches a problem of the whole file, such as an empty one.
    struct Permitido {
        QString arquivo; // the file's name
        int seq;
        const char* razao;
    };
    // The union dues account 218810199, not yet related to a court code, is written with the
    // host's account in every file (and logged by the generation), so its records keep the layout.
    const std::vector<Permitido> permitidos = {
        // the payroll system delivered the files of March only: December's mandatory payroll files
        // stay on disk, empty, reported as missing
        {u"FP202612.CPF"_s, 0, "folha de dezembro não importada"},
        {u"AF202612.CPF"_s, 0, "folha de dezembro não importada"},
    };

    // DemoTeste supplies the database, the demo folder and the generation used below.
    DemoTeste demo;
    // March's payroll is imported before any generation, so March's payroll files have records.
    // Without it the unexpected list would fill with payroll problems.
    const folha::ResultadoImportacao folha =
        folha::importa(demo.conexao().banco(), {demo.pasta() + u"/FOLHA"_s, u"2026"_s, u"03"_s, false});
    ASSERT_TRUE(folha.completa()) << folha.relatorio().join(u'\n').toStdString();

    // conferidos holds the layout codes seen; usados holds each allowance that was actually met,
    // keyed as name plus seq, for example "FP202612.CPF0".
    std::set<QString> conferidos, usados;
    int registros = 0;
    QStringList inesperados;
    // Each run writes to its own folder, saida0, saida3 and saida12, so one month's files never
    // mix with another's.
    for (int mes : {0, 3, 12}) {
        const ResultadoGeracao r = demo.executa(mes, catalogo::grupos(), 0, false, u"saida%1"_s.arg(mes));
        // ComErros is accepted: a run that logs errors still writes files, and those files must
        // still follow the layouts.
        ASSERT_TRUE(r.desfecho == Desfecho::Sucesso || r.desfecho == Desfecho::ComErros) << r.erro.toStdString();
        // The folder is read back from the generation's values, so the test checks where the run
        // really wrote.
        const QDir pasta(arquivos::caminhoNativo(demo.geracao().valores().PastaSaida));
        const QStringList nomes = pasta.entryList(QDir::Files);
        // An empty folder would let the loop pass with nothing checked.
        ASSERT_FALSE(nomes.isEmpty());
        for (const QString& nome : nomes) {
            // Every file in the output must be named after some layout; any other name stops the
            // test.
            const leiautes::NomeSim sim = leiautes::porNomeArquivo(nome);
            ASSERT_NE(sim.leiaute, nullptr) << nome.toStdString();
            QFile f(pasta.filePath(nome));
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            const QByteArray conteudo = f.readAll();
            // Records are counted as CR LF pairs, so a last line without one is not counted.
            registros += int(conteudo.count("\r\n"));
            conferidos.insert(sim.leiaute->codigo);
            // Every problem is either matched to an allowance, which is then recorded as used, or
            // collected with its file name for the one report below.
            for (const Problema& p : leiautes::confereArquivo(*sim.leiaute, conteudo)) {
                const auto permitido = std::find_if(permitidos.begin(), permitidos.end(), [&](const Permitido& a) {
                    return a.arquivo == nome && a.seq == p.seq;
                });
                if (permitido == permitidos.end())
                    inesperados << nome + u' ' + descreve({p});
                else
                    usados.insert(permitido->arquivo + QString::number(permitido->seq));
            }
        }
    }
    // All unexpected problems are printed together, rather than stopping at the first.
    EXPECT_TRUE(inesperados.isEmpty()) << inesperados.join(u'\n').toStdString();
    // every deliberate fault is still there to be seen
    for (const Permitido& a : permitidos)
        EXPECT_TRUE(usados.contains(a.arquivo + QString::number(a.seq))) << a.arquivo.toStdString() << " " << a.razao;
    // the three deliveries exercise most layouts, with thousands of records
    EXPECT_GE(conferidos.size(), 74u);
    // With at least 74 layouts seen, this guards against deliveries that pass only because they
    // are nearly empty.
    EXPECT_GT(registros, 1000);
}
