// The commitment, invoice and item files (.DCD 601 to 603) on a small month: every record written by
// hand from the files' layouts, every check's log row and the cover-letter totals.

#include "apoio/geracaoteste.h"
#include "generators/gestores.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

// Expected text of the minimum-length check, shared by the three length rows logged for commitment
// 00014 (history, creditor name, full address).
const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;
// Remedy text shared by every creditor row (codes 31, 33, 35, 36 and 37) in the 601 log
// expectation.
const QString Fornecedor =
    u"INFORME NO MODULO \"CONTAS\" CADASTRO DE FORNECEDOR. CASO SEJA UM PAGAMENTO DE FOLHA OU DIÁRIA, INFORMAR O "
    u"CÓDIGO DA CATEG. ECONÔMICA EM - RELACIONAMENTOS > FOLHA DE PAGAMENTO"_s;

// Parses a literal and dereferences the result without checking it, so only well-formed decimal
// literals may be passed.
Decimal dec(const char* t) { return *Decimal::analisa(QString::fromLatin1(t)); }

// Each test gets a fresh GeracaoTeste with the fixture loaded and one run of period "03" with only
// the DCD group ticked; the tests then read that run's files, log and cover letter.
struct DocumentosDespesa : ::testing::Test {
    DocumentosDespesa()
    {
        t.conexao().banco(); // the program creates RERED_GEST and RERED_FOLHA when it connects
        // Loaded after the connection above, so the tables the program creates on connecting
        // already exist when the fixture script runs.
        t.instalacao.executaArquivo(u"generators/fixtures/dcd.sql"_s);
        // The outcome is kept in `resultado` so a test can check whether the run ended with
        // errors.
        resultado = t.executa(t.pedido(u"03"_s), {u"DCD"_s});
    }
    // Linear search of the cover-letter rows by CODIGO. It returns a reference into
    // t.geracao().oficio(), and throws when the code is absent so that the test fails rather than
    // reading a missing row.
    const RegistroOficio& oficio(const QString& codigo)
    {
        for (const RegistroOficio& o : t.geracao().oficio()) {
            if (o.CODIGO == codigo)
                return o;
        }
        throw std::runtime_error("sem ofício");
    }
    GeracaoTeste t;
    ResultadoGeracao resultado;
};

// Blank fields of widths 10 and 15. In records without a contract they take the places that
// Empresa fills with its contract number and its process number.
const QString B10 = campoEmBranco(10), B15 = campoEmBranco(15);

// 601: the payroll commitment (two patterns, one record, creditor 6), the company with CNPJ under a
// contract, process and work, the travel allowance (7) and the person with CPF (2), all authorised by
// the officer in office in March; then the commitment of unit 0202 with nothing filled in.
const QString Folha =
    uR"("601","057",202600,"02","01",20260302,"00000010",202603,"04","122","0001","2","001","2001","31901101","1","00","","E","FOLHA DE PAGAMENTO DE MARCO",350000.00,100000.00,250000.00,"12345678909",)"_s
    + B10 + u",0,"_s + B15
    + uR"(,0,"N","6","66666666666","SECRETARIA DE ADMINISTRACAO","RUA CORONEL JOSE BEZERRA 120","8835211111","63540000","IGUATU","CE",0,"O","0000","11144477735","0","","")"_s;
// The only record that fills the contract, the process and their dates. In every record the third
// value is the first minus the second, here 10000.00 − 1500.00 = 8500.00.
const QString Empresa =
    uR"("601","057",202600,"02","01",20260305,"00000012",202603,"04","122","0001","2","001","2001","33903900","1","00","","G","MANUTENCAO DE VEICULOS CONFORME CONTRATO",10000.00,1500.00,8500.00,"12345678909","0122026",20260210,"2026.01.15.1",20260115,"N","1","11222333000181","AUTO PECAS SERTAO LTDA","RUA DOM PEDRO II 300 CENTRO","8835214455","63540000","IGUATU","CE",20260201,"O","0007","11144477735","0","","")"_s;
// The blank fields of widths 11 and 8 before the city are what draw the postal-code row 35 for
// commitment 00013 below.
const QString Diaria =
    uR"("601","057",202600,"02","01",20260310,"00000013",202603,"04","122","0001","2","001","2001","33901414","1","00","","O","DIARIAS PARA VIAGEM A FORTALEZA",2000.00,450.00,1550.00,"12345678909",)"_s
    + B10 + u",0,"_s + B15 + uR"(,0,"D","7","77777777777","MARIA DAS GRACAS LIMA","SITIO BOA VISTA S/N",)"_s
    + campoEmBranco(11) + u","_s + campoEmBranco(8) + uR"(,"IGUATU","CE",0,"O","0000","11144477735","0","","")"_s;
// Same creditor name and blank fields as Diaria, so both records share the semCep message; only
// the creditor's type and document differ.
const QString Pessoa =
    uR"("601","057",202600,"02","01",20260320,"00000015",202603,"04","122","0001","2","001","2001","33903600","1","00","","O","CONSULTORIA",1500.00,800.00,700.00,"12345678909",)"_s
    + B10 + u",0,"_s + B15 + uR"(,0,"I","2","52998224725","MARIA DAS GRACAS LIMA","SITIO BOA VISTA S/N",)"_s
    + campoEmBranco(11) + u","_s + campoEmBranco(8) + uR"(,"IGUATU","CE",0,"O","0000","11144477735","0","","")"_s;
// Unit 0202's record: the type, the history (width 510) and every creditor text field are blank,
// each padded to its own width, and the authorising CPF is all zeros. Each blank field produces
// its own row in the log expectation.
const QString SemCredor =
    uR"("601","057",202600,"02","02",20260315,"00000014",202603,"02","062","0003","2","005","2005","33903000","1","01","",)"_s
    + campoEmBranco(1) + u","_s + campoEmBranco(510) + uR"(,250.00,250.00,0.00,"12345678909",)"_s + B10 + u",0,"_s + B15
    + uR"(,0,"N","1",)"_s + campoEmBranco(25) + u","_s + campoEmBranco(60) + u","_s + campoEmBranco(255) + u","_s
    + campoEmBranco(11) + u","_s + campoEmBranco(8) + u","_s + campoEmBranco(30) + u","_s + campoEmBranco(2)
    + uR"(,0,"O","0000","00000000000","0","","")"_s;

} // namespace

TEST_F(DocumentosDespesa, NotasDeEmpenho)
{
    // The 601 checks log errors, so the whole run ends ComErros.
    EXPECT_EQ(resultado.desfecho, Desfecho::ComErros);
    const QStringList linhas = t.linhas(u"NE202603.DCD"_s);
    // The expected order puts every record of unit 01 before unit 02. SemCredor, dated 15 March,
    // therefore follows Pessoa of 20 March. Records that fail checks are still written.
    EXPECT_EQ(linhas, (QStringList{Folha, Empresa, Diaria, Pessoa, SemCredor}));
    // Each record has 44 fields, hence 43 commas; a comma inside a quoted text would raise the
    // count.
    for (const QString& l : linhas) // no text field carries a separator of its own
        EXPECT_EQ(l.count(u','), 43) << l.toStdString();

    // Identifies commitment 00014, the SemCredor record, in most rows below.
    const QString id = u"EMPENHO: 00014 - ENTID.: 1"_s;
    const QString vazio = u"CAMPO VAZIO"_s;
    // The creditor of the travel allowance and of the consultancy has a city but no postal code.
    const QString semCep = u"CEP DO FORNECEDOR NÃO INFORMADO. NOME FORN.:Maria das Graças Lima"_s;
    // Each row holds the check code, the document id, the error, the remedy, the value shown and
    // the record line. The postal-code rows of 00013 and 00015 come first, then 00014's rows in
    // check order. The type row shows "XX" rather than CAMPO VAZIO. The officer row names the
    // record's own date, 15/03/2026. The length rows for name and address carry an empty remedy.
    EXPECT_EQ(t.errosDe(u"601 - NOTAS DE EMPENHOS"_s),
              (std::vector<QStringList>{
                  {u"35"_s, u"EMPENHO: 00013 - ENTID.: 1"_s, semCep, Fornecedor, vazio, Diaria},
                  {u"35"_s, u"EMPENHO: 00015 - ENTID.: 1"_s, semCep, Fornecedor, vazio, Pessoa},
                  {u"31"_s, id, u"CNPJ/CPF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:"_s, Fornecedor, vazio, SemCredor},
                  {u"33"_s, id, u"ENDEREÇO DO FORNECEDOR NÃO INFORMADO. NOME FORN.:"_s, Fornecedor, vazio, SemCredor},
                  {u"35"_s, id, u"CEP DO FORNECEDOR NÃO INFORMADO. NOME FORN.:"_s, Fornecedor, vazio, SemCredor},
                  {u"36"_s, id, u"CIDADE DO FORNECEDOR NÃO INFORMADA. NOME FORN.:"_s, Fornecedor, vazio, SemCredor},
                  {u"37"_s, id, u"UF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:"_s, Fornecedor, vazio, SemCredor},
                  {u"20"_s, id, u"HISTÓRICO DO EMPENHO NÃO INFORMADO."_s,
                   u"INFORME NO MODULO \"CONTAS\" > DESPESAS > EMPENHO."_s, vazio, SemCredor},
                  {u"19"_s, id, u"O TIPO DO EMPENHO NÃO É ORDINÁRIO, GLOBAL OU ESTIMATIVO."_s,
                   u"INFORME NO MODULO \"CONTAS\" > DESPESAS > EMPENHO O TIPO OR, GL OU ES."_s, u"XX"_s, SemCredor},
                  {u"41"_s, id, u"NENHUM ORDENADOR DE DESPESA DA UNIDADE 0202 TEM MANDATO EM 15/03/2026."_s,
                   u"INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"_s, vazio, SemCredor},
                  {u"20"_s, u"HISTORICO DA NOTA DE EMPENHO - "_s + id, Minimo,
                   u"INFORME UM HISTORICO DESTE EMPENHO NO MODULO \"CONTAS\" > DESPESAS > EMPENHO."_s,
                   u"CAMPO COM TAMANHO INVÁLIDO"_s, SemCredor},
                  {u"32"_s, u"NOME OU RAZÃO SOCIAL DO CREDOR - "_s + id, Minimo, QString(), u"CAMPO COM TAMANHO INVÁLIDO"_s,
                   SemCredor},
                  {u"33"_s, u"ENDEREÇO COMPLETO DO CREDOR - "_s + id, Minimo, QString(), u"CAMPO COM TAMANHO INVÁLIDO"_s,
                   SemCredor},
              }));
    // The file's status image turns to Erro because its checks logged errors.
    EXPECT_EQ(t.statusDe(u"NE202603.DCD"_s)->imagem, ImagemStatus::Erro);
    // Sum of the second value field over all five records: 100000.00 + 1500.00 + 450.00 + 800.00 +
    // 250.00 = 103000.00.
    EXPECT_EQ(oficio(u"601"_s).VALOR, dec("103000.00"));
    // Counts every record written, including the one that failed its checks.
    EXPECT_EQ(oficio(u"601"_s).LINHAS, 5);
}

// One record per invoice whatever its payment splits; the commitment's date ties it to 601; the
// invoices without number or value stay out.
TEST_F(DocumentosDespesa, NotasFiscais)
{
    // A valid electronic invoice: type "V" and an access key of 44 digits, so it logs nothing.
    const QString nfe =
        uR"("602","057",202600,"02","01",20260305,"00000012",20260312,"V",000123,202603,"","","","000123",20260312,061234567,"CE",20260312,1000.00,50.00,1050.00,0.00,1050.00,1,123456789,23260311222333000181550010000001231000001234,"","11222333000181")"_s;
    // Wrong type "Z" and an access key of 43 digits. This one record draws both error rows, 9 and
    // 27.
    const QString tipoZ =
        uR"("602","057",202600,"02","01",20260305,"00000012",20260325,"Z",456,202603,"","","","456",20260325,061234567,"CE",20260325,300.00,0.00,300.00,15.00,300.00,1,0,2326031122233300018155001000000456100000456,"","11222333000181")"_s;
    // Two invoices of commitment 00000015 give two records. The field that carries a number in the
    // other records is left empty here.
    const QString servico1 =
        uR"("602","057",202600,"02","01",20260320,"00000015",20260321,"S",0000789,202603,"","","","0000789",20260321,,"CE",20260321,800.00,0.00,800.00,40.00,800.00,2,0,0,"","52998224725")"_s;
    const QString servico2 =
        uR"("602","057",202600,"02","01",20260320,"00000015",20260328,"S",790,202603,"","","","790",20260328,,"CE",20260328,200.00,0.00,200.00,0.00,200.00,2,0,0,"","52998224725")"_s;
    EXPECT_EQ(t.linhas(u"NF202603.DCD"_s), (QStringList{nfe, tipoZ, servico1, servico2}));

    // The 602 id spells out ENTIDADE, unlike the ENTID. of the 601 rows.
    const QString id = u"EMPENHO: 00012 - ENTIDADE: 1"_s;
    EXPECT_EQ(t.errosDe(u"602 - NOTAS FISCAIS"_s),
              (std::vector<QStringList>{
                  {u"9"_s, id, u"O TIPO DA NF ESTA INCORRETA."_s,
                   u"INFORME NO MODULO \"CONTAS\" > LIQUIDAÇÃO O TIPO CERTO PARA A NF DESTE EMPENHO."_s, u"Z"_s, tipoZ},
                  {u"27"_s, id,
                   u"O NUMERO DA CHAVE DE ACESSO DA NFE ESTA INCORRETA. ESTE CAMPO DEVE CONTER 44 DIGITOS."_s,
                   u"INFORME NO MODULO \"CONTAS\" A CHAVE DE ACESSO CERTA PARA A NF DESTE EMPENHO."_s,
                   u"2326031122233300018155001000000456100000456"_s, tipoZ},
              }));
    // Sum of the first value field: 1000.00 + 300.00 + 800.00 + 200.00 = 2300.00. The 1050.00
    // total of nfe is not what is added.
    EXPECT_EQ(oficio(u"602"_s).VALOR, dec("2300.00"));
}

// Each item once, under the invoice of its own liquidation; an item kept on the commitment goes
// under the commitment's first invoice only; items not delivered stay out.
TEST_F(DocumentosDespesa, ItensDasNotasFiscais)
{
    // In each item, quantity times unit price gives its total, e.g. 4.00 × 150.000000 = 600.00.
    // Items 001 to 003 of commitment 00000012 are split between its two invoices. The service item
    // leaves the last field blank at width 8.
    EXPECT_EQ(t.linhas(u"IF202603.DCD"_s),
              (QStringList{
                  uR"("603","057",202600,"02","01",20260305,"00000012",20260312,"V","000123","001","PASTILHA DE FREIO","JG",4.00,150.000000,600.00,"87083090")"_s,
                  uR"("603","057",202600,"02","01",20260305,"00000012",20260312,"V","000123","002","OLEO LUBRIFICANTE 20W50","L",20.00,20.000000,400.00,"27101932")"_s,
                  uR"("603","057",202600,"02","01",20260305,"00000012",20260325,"Z","456","003","FILTRO DE AR","UN",2.00,150.000000,300.00,"84213100")"_s,
                  uR"("603","057",202600,"02","01",20260320,"00000015",20260321,"S","0000789","001","SERVICO DE CONSULTORIA CONTABIL","SV",1.00,800.000000,800.00,)"_s
                      + campoEmBranco(8),
              }));
    EXPECT_TRUE(t.errosDe(u"603 - ITENS DAS NOTAS FISCAIS"_s).empty());
    // The cover letter carries no value for 603, only its row.
    EXPECT_TRUE(oficio(u"603"_s).VALOR.zero());
    // No 603 errors, so the file's image is Sucesso.
    EXPECT_EQ(t.statusDe(u"IF202603.DCD"_s)->imagem, ImagemStatus::Sucesso);
}

TEST(DocumentosDespesaSemMovimento, MesSemDocumentosNaoGeraArquivos)
{
    // A plain TEST, so it builds its own GeracaoTeste with the fixture's steps but runs period
    // "06".
    GeracaoTeste t;
    t.conexao().banco();
    t.instalacao.executaArquivo(u"generators/fixtures/dcd.sql"_s);
    t.executa(t.pedido(u"06"_s), {u"DCD"_s});
    // With no documents in June, each of the three files gets SemInformacao and stays empty rather
    // than being written with no records.
    for (const char* nome : {"NE202606.DCD", "NF202606.DCD", "IF202606.DCD"}) {
        EXPECT_EQ(t.statusDe(QString::fromLatin1(nome))->imagem, ImagemStatus::SemInformacao) << nome;
        EXPECT_TRUE(t.arquivo(QString::fromLatin1(nome)).isEmpty()) << nome;
    }
}

// The officer in office: right unit, right role, a term that covers the date; the latest start wins
// when terms overlap, the lower code when they start together.
TEST(QuadroGestores, OficialEmExercicio)
{
    // An empty date string gives an invalid QDate. The cases treat a missing start or end as open:
    // officers 5 and 6 have neither and cover any date.
    const auto oficial = [](int codigo, const char* codlo, Funcao f, const char* inicio, const char* fim,
                            const char* cpf) {
        return Oficial{codigo, QString::fromLatin1(codlo), f, QDate::fromString(QString::fromLatin1(inicio), Qt::ISODate),
                       QDate::fromString(QString::fromLatin1(fim), Qt::ISODate), Gestor{QString::fromLatin1(cpf)}};
    };
    // Officers 2 and 4 overlap in June; 5 and 6 share an open term in unit 0301.
    const QuadroGestores q({
        oficial(1, "0201", Funcao::OrdenadorDespesa, "2025-01-01", "2026-02-28", "A"),
        oficial(2, "0201", Funcao::OrdenadorDespesa, "2026-03-01", "", "B"),
        oficial(3, "0201", Funcao::Licitacao, "2026-03-10", "", "C"),
        oficial(4, "0201", Funcao::OrdenadorDespesa, "2026-06-01", "2026-06-30", "D"),
        oficial(6, "0301", Funcao::OrdenadorDespesa, "", "", "F"),
        oficial(5, "0301", Funcao::OrdenadorDespesa, "", "", "E"),
    });
    // Each case: unit, role and date asked for, and the CPF expected.
    const struct {
        const char* codlo;
        Funcao funcao;
        const char* data;
        const char* cpf; // "" for nobody
    } casos[] = {
        {"0201", Funcao::OrdenadorDespesa, "2026-02-28", "A"}, {"0201", Funcao::OrdenadorDespesa, "2026-03-01", "B"},
        {"0201", Funcao::OrdenadorDespesa, "2026-06-15", "D"}, {"0201", Funcao::OrdenadorDespesa, "2026-07-01", "B"},
        {"0201", Funcao::Licitacao, "2026-03-09", ""},         {"0201", Funcao::Licitacao, "2026-03-10", "C"},
        {"0201", Funcao::Qualquer, "2026-03-20", "C"},         {"0201", Funcao::Patrimonio, "2026-03-20", ""},
        {"0202", Funcao::OrdenadorDespesa, "2026-03-20", ""},  {"0301", Funcao::OrdenadorDespesa, "2026-03-20", "E"},
        {"0201", Funcao::OrdenadorDespesa, "2024-12-31", ""},
    };
    // Worked cases: 2026-02-28 gives A, since the end date counts. 2026-06-15 gives D over B
    // because D started later. Qualquer on 2026-03-20 gives C, the latest start of any role. In
    // 0301, E wins because code 5 is lower than 6.
    for (const auto& c : casos) {
        const std::optional<Gestor> g =
            q.vigente(QString::fromLatin1(c.codlo), QDate::fromString(QString::fromLatin1(c.data), Qt::ISODate), c.funcao);
        // An empty CPF in the table stands for no officer found.
        EXPECT_EQ(g ? g->CPF : QString(), QString::fromLatin1(c.cpf)) << c.codlo << " " << c.data;
    }
}

// A budget unit without officers answers to its entity's only managing unit; never to a managing
// unit of another entity, nor to one of several.
TEST(QuadroGestores, UnidadeQueRespondePeloDocumento)
{
    // The second list maps each entity to its managing units: entity 1 has 0201; entity 3 has 0501
    // and 0502.
    const QuadroGestores q({Oficial{1, u"0201"_s, Funcao::OrdenadorDespesa, QDate(2026, 1, 1), {}, Gestor{u"A"_s}},
                            Oficial{2, u"0205"_s, Funcao::OrdenadorDespesa, QDate(2026, 1, 1), {}, Gestor{u"P"_s}},
                            Oficial{3, u"0501"_s, Funcao::OrdenadorDespesa, QDate(2026, 1, 1), {}, Gestor{u"S"_s}}},
                           {{1, {u"0201"_s}}, {3, {u"0501"_s, u"0502"_s}}});
    EXPECT_EQ(q.unidadeResponsavel(u"0202"_s, 1), u"0201"_s); // budget unit of the prefeitura
    EXPECT_EQ(q.unidadeResponsavel(u"0205"_s, 1), u"0205"_s); // has an officer of its own
    EXPECT_EQ(q.unidadeResponsavel(u"0502"_s, 3), u"0502"_s); // a managing unit itself
    EXPECT_EQ(q.unidadeResponsavel(u"0503"_s, 3), u"0503"_s); // two managing units: none chosen
    EXPECT_EQ(q.unidadeResponsavel(u"0901"_s, 9), u"0901"_s); // an entity without managing unit

    // the entity's own CPF comes first; the message names the role, the unit looked at and the date
    const QDate marco(2026, 3, 1);
    // A CPF given for the entity is used even though unit 0503 resolves to no officer.
    EXPECT_EQ(responsavel(q, u"123"_s, u"0503"_s, 3, marco, Funcao::OrdenadorDespesa).cpf, u"123"_s);
    // With no entity CPF, 0202 resolves through entity 1 to 0201, whose officer is A.
    EXPECT_EQ(responsavel(q, QString(), u"0202"_s, 1, marco, Funcao::OrdenadorDespesa).cpf, u"A"_s);
    // A CPF of blanks counts as none. The message then names unit 0503 itself and the date as
    // dd/MM/yyyy.
    const Responsavel nenhum = responsavel(q, u"  "_s, u"0503"_s, 3, marco, Funcao::OrdenadorDespesa);
    EXPECT_TRUE(nenhum.cpf.isEmpty());
    EXPECT_EQ(nenhum.falta, u"NENHUM ORDENADOR DE DESPESA DA UNIDADE 0503 TEM MANDATO EM 01/03/2026."_s);
    // The message names the role asked for; 0502 is a managing unit but has no officer of that
    // role.
    EXPECT_EQ(responsavel(q, QString(), u"0502"_s, 3, marco, Funcao::Licitacao).falta,
              u"NENHUM RESPONSÁVEL LICITAÇÃO DA UNIDADE 0502 TEM MANDATO EM 01/03/2026."_s);
}
