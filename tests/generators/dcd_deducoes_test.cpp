// The deduction, reversal, liquidation and extra-budget files (.DCD 609 to 615) on a small month:
// every record written by hand from the files' layouts, every check's log row, the payroll totals
// a run leaves for the payroll files, and their reset in the next run.

#include "apoio/geracaoteste.h"

#include <gtest/gtest.h>
#include <tuple>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;
const QString Invalido = u"CAMPO COM TAMANHO INVÁLIDO"_s;
const QString Gestora = u"\"MARIA GESTORA\""_s;

// The log row of an extra-budget account without the court's code.
QStringList semCodigo(int campo, const QString& linha)
{
    return {QString::number(campo), u"BALCO: 218810199-SINDICATO DOS SERVIDORES"_s, u"A CONTA NÃO FOI PARAMETRIZADA."_s,
            u"PARAMETRIZE PELO MENU RELACIONAMENTOS > EXTRA ORÇAMENTARIA"_s, u"CAMPO VAZIO"_s, linha};
}

void contaCampos(const QStringList& linhas, int campos)
{
    ASSERT_FALSE(linhas.isEmpty());
    for (const QString& l : linhas)
        EXPECT_EQ(l.count(u',') + 1, campos) << l.toStdString();
}

struct Deducoes : ::testing::Test {
    Deducoes()
    {
        t.conexao().banco(); // the program creates RERED_GEST when it connects
        t.instalacao.executaArquivo(u"generators/fixtures/dcd_deducoes.sql"_s);
    }
    void executaMarco(const QStringList& desmarcados = {}) { t.executa(t.pedido(u"03"_s), {u"DCD"_s}, desmarcados); }
    std::vector<const RegistroOficio*> oficio(const QString& codigo)
    {
        std::vector<const RegistroOficio*> r;
        for (const RegistroOficio& o : t.geracao().oficio()) {
            if (o.CODIGO == codigo)
                r.push_back(&o);
        }
        return r;
    }
    GeracaoTeste t;
};

} // namespace

// Each deduction once, under the payment it was withheld from: the first payment of the commitment
// carries two, the second one, April's stays out; organ, unit and commitment date are those of
// the commitment, whatever units share the entity's court number; the court's code of the account
// register comes before the receipt account's; the union dues without any are written with the
// host's account, as every file of the delivery writes it, and logged.
TEST_F(Deducoes, DeducoesDasNotasDePagamento)
{
    executaMarco();
    const QString sindicato = uR"("609","057",202600,"03","01",20260105,"00000003","001","00000002",218810199,202603,100.00,"E")"_s;
    const QStringList linhas = t.linhas(u"DP202603.DCD"_s);
    EXPECT_EQ(linhas,
              (QStringList{
                  uR"("609","057",202600,"02","01",20260302,"00000012","001","00000001",100070000,202603,300.00,"E")"_s,
                  uR"("609","057",202600,"02","01",20260302,"00000012","001","00000001",100040000,202603,90.00,"E")"_s,
                  uR"("609","057",202600,"02","01",20260302,"00000012","002","00000001",100070000,202603,200.00,"E")"_s,
                  uR"("609","057",202600,"03","01",20260105,"00000003","001","00000002",218810101,202603,1100.00,"E")"_s,
                  uR"("609","057",202600,"03","01",20260105,"00000003","001","00000002",100040000,202603,750.00,"E")"_s,
                  sindicato,
              }));
    contaCampos(linhas, 13);
    EXPECT_EQ(t.errosDe(u"609 - DEDUÇÕES DE NOTAS DE PAGAMENTOS"_s), (std::vector<QStringList>{semCodigo(10, sindicato)}));
    ASSERT_EQ(oficio(u"609"_s).size(), 1u);
    EXPECT_TRUE(oficio(u"609"_s).front()->VALOR.zero());
}

// Every deduction names a payment note of NP.DCD by organ, unit, commitment, payment and note.
TEST_F(Deducoes, CadaDeducaoTemSuaNotaDePagamento)
{
    executaMarco();
    QStringList notas;
    for (const QString& l : t.linhas(u"NP202603.DCD"_s))
        notas << l.split(u',').mid(3, 6).join(u',');
    const QStringList deducoes = t.linhas(u"DP202603.DCD"_s);
    ASSERT_FALSE(deducoes.isEmpty());
    for (const QString& d : deducoes)
        EXPECT_TRUE(notas.contains(d.split(u',').mid(3, 6).join(u','))) << d.toStdString();
}

// The reversal of liquidation 3 with the date of the liquidation it reverses (the reversal of an
// extra-budget liquidation is none of this file's); the payment the bank returned, under its own
// number; both with the unit's first registered manager.
TEST_F(Deducoes, EstornosDeLiquidacaoEDePagamento)
{
    executaMarco();
    const QStringList el = t.linhas(u"EL202603.DCD"_s);
    EXPECT_EQ(el, (QStringList{uR"("610","057",202600,"02","01",20260302,"00000012",20260318,20260320,202603,)"_s
                               + Gestora + uR"(,"ESTORNO DE LIQUIDACAO")"_s}));
    contaCampos(el, 12);
    const QStringList eg = t.linhas(u"EG202603.DCD"_s);
    EXPECT_EQ(eg, (QStringList{uR"("611","057",202600,"02","01",20260302,"00000012","003","00000001",20260316,202603,)"_s
                               + Gestora + uR"(,"ESTORNO DO PAGAMENTO")"_s}));
    contaCampos(eg, 13);
    EXPECT_TRUE(t.errosDe(u"610 - ESTORNOS DE LIQUIDAÇÃO"_s).empty());
    EXPECT_TRUE(t.errosDe(u"611 - ESTORNOS DE PAGAMENTOS"_s).empty());
}

// One record per liquidation of the month: the ordinary ones with empty payroll fields, a record
// of each payroll type with its competence, type, date and value; the unit without expense
// authoriser logged once on every record (against its CPF, field 10); the file's total and the
// payroll total on the cover
// letter; the month's payroll by type kept for the payroll files.
TEST_F(Deducoes, Liquidacoes)
{
    executaMarco();
    const QString comum = uR"("612","057",202600,)"_s;
    const QString maria = uR"("11144477735","MARIA GESTORA")"_s;
    const QString ninguem = campoEmBranco(11) + u","_s + campoEmBranco(40);
    const auto folha = [&](const QString& numero, const QString& valor, const QString& tipo, const QString& dia) {
        return comum + u"\"03\",\"01\",20260105,\"00000003\",2026032"_s + dia + u",202603,"_s + ninguem + u",\""_s
               + numero + u"\","_s + valor + u",202603,\""_s + tipo + u"\",2026032"_s + dia + u","_s + valor;
    };
    const QString semTipo =
        comum + uR"("03","01",20260105,"00000003",20260327,202603,)"_s + ninguem + uR"(,"012",70.00,0,"",0,0.00)"_s;
    const QStringList esperadas = {
        comum + uR"("02","01",20260302,"00000012",20260305,202603,)"_s + maria + uR"(,"001",6000.00,0,"",0,0.00)"_s,
        comum + uR"("02","01",20260302,"00000012",20260306,202603,)"_s + maria + uR"(,"002",4000.00,0,"",0,0.00)"_s,
        comum + uR"("02","01",20260302,"00000012",20260318,202603,)"_s + maria + uR"(,"003",1000.00,0,"",0,0.00)"_s,
        folha(u"002"_s, u"10000.00"_s, u"AN"_s, u"5"_s),
        folha(u"003"_s, u"100.00"_s, u"AC"_s, u"5"_s),
        folha(u"004"_s, u"200.00"_s, u"AD"_s, u"5"_s),
        folha(u"005"_s, u"300.00"_s, u"IN"_s, u"5"_s),
        folha(u"006"_s, u"400.00"_s, u"IC"_s, u"5"_s),
        folha(u"007"_s, u"500.00"_s, u"ID"_s, u"5"_s),
        folha(u"008"_s, u"600.00"_s, u"PN"_s, u"5"_s),
        folha(u"009"_s, u"700.00"_s, u"PC"_s, u"5"_s),
        folha(u"010"_s, u"800.00"_s, u"PD"_s, u"5"_s),
        folha(u"011"_s, u"50.00"_s, u"XX"_s, u"6"_s),
        semTipo,
    };
    const QStringList linhas = t.linhas(u"LQ202603.DCD"_s);
    EXPECT_EQ(linhas, esperadas);
    contaCampos(linhas, 17);

    std::vector<QStringList> erros;
    for (qsizetype i = 3; i < esperadas.size(); ++i) {
        const QString dia = esperadas[i].split(u',').at(7).mid(6, 2);
        erros.push_back({u"10"_s, u"EMPENHO: 00003 - ENTIDADE: 1"_s,
                         u"NENHUM ORDENADOR DE DESPESA DA UNIDADE 0301 TEM MANDATO EM "_s + dia + u"/03/2026."_s,
                         u"INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"_s, u"CAMPO VAZIO"_s, esperadas[i]});
    }
    EXPECT_EQ(t.errosDe(u"612 - LIQUIDAÇÕES"_s), erros);

    const auto oficio612 = oficio(u"612"_s);
    ASSERT_EQ(oficio612.size(), 2u);
    EXPECT_EQ(oficio612[0]->ORDEM, 2);
    EXPECT_EQ(oficio612[0]->OBS, u"Total"_s);
    EXPECT_EQ(oficio612[0]->VALOR, *Decimal::analisa(u"24720.00"));
    EXPECT_EQ(oficio612[1]->ORDEM, 3);
    EXPECT_EQ(oficio612[1]->OBS, u"Folha"_s);
    EXPECT_EQ(oficio612[1]->VALOR, *Decimal::analisa(u"13650.00"));
}

// The payroll payments of the month with the type of the liquidation each pays (February's payroll
// paid in March included); the service commitment's payments stay out.
TEST_F(Deducoes, NotasDePagamentoDasFolhas)
{
    executaMarco();
    const QStringList linhas = t.linhas(u"PF202603.DCD"_s);
    EXPECT_EQ(linhas,
              (QStringList{
                  uR"("613","057",202600,"03","01",20260105,"00000003","001","00000002",202603,"AN",20260302,202603,10000.00)"_s,
                  uR"("613","057",202600,"03","01",20260105,"00000003","002","00000002",202603,"AN",20260328,202603,10000.00)"_s,
                  uR"("613","057",202600,"03","01",20260105,"00000003","003","00000002",202603,"PD",20260328,202603,800.00)"_s,
              }));
    contaCampos(linhas, 14);
}

// Each payment split of the month once: a numeric cheque with its check digit (kind 1), a transfer
// by the split's number (kind 2), the cash box (kind 9, the all-zero cheque is no cheque); both
// discounts of the payment summed on its first split only; a payable of 2025 in the court's
// coding; the account without court code written as the host's and logged, the expense without
// creditor logged; April's split,
// the discount splits and the reversals are not expenses of the month.
TEST_F(Deducoes, DespesasExtraOrcamentarias)
{
    executaMarco();
    const QString sindicato =
        uR"("614","057",202600,"02","01",218810199,"0001","012345","0000123456","00000000000000000006",202603,"6",20260314,100.00,0.00,2,)"_s
        + campoEmBranco(60);
    const QStringList linhas = t.linhas(u"XD202603.DCD"_s);
    EXPECT_EQ(linhas,
              (QStringList{
                  uR"("614","057",202600,"02","01",100070000,"0001","012345","0000123456","00000000000000012343",202603,"1",20260310,300.00,7.50,1,"TESOURARIA MUNICIPAL")"_s,
                  uR"("614","057",202600,"02","01",100070000,"0104","000567","0000009871","00000000000000000002",202603,"2",20260310,200.00,0.00,2,"TESOURARIA MUNICIPAL")"_s,
                  uR"("614","057",202600,"02","01",100002025,"9999","999999","9999999999","00000000000000000005",202511,"5",20260312,2000.00,0.00,9,"GRAFICA SERTAO LTDA")"_s,
                  sindicato,
              }));
    contaCampos(linhas, 17);
    EXPECT_EQ(t.errosDe(u"614 - DESPESAS EXTRA-ORÇAMENTÁRIAS"_s),
              (std::vector<QStringList>{semCodigo(6, sindicato),
                                        {u"17"_s, u"NOME DO CREDOR"_s, Minimo, QString(), Invalido, sindicato}}));
    const auto oficio614 = oficio(u"614"_s);
    ASSERT_EQ(oficio614.size(), 1u);
    EXPECT_EQ(oficio614.front()->VALOR, *Decimal::analisa(u"2600.00"));
}

// The reversals of the month with the split that returned the money: a numeric cheque written as
// it is (no check digit), otherwise the split's number; the reversal without justification logged,
// and the account without court code written as the host's and logged.
TEST_F(Deducoes, EstornosDeDespesasExtraOrcamentarias)
{
    executaMarco();
    const QString semJustificativa =
        uR"("615","057",202600,"02","01",218810199,"0104","000567","0000009871","000123",20260324,202603,)"_s + Gestora
        + u","_s + campoEmBranco(255);
    const QStringList linhas = t.linhas(u"XE202603.DCD"_s);
    EXPECT_EQ(linhas,
              (QStringList{
                  uR"("615","057",202600,"02","01",100070000,"0001","012345","0000123456","8",20260322,202603,)"_s + Gestora
                      + uR"(,"DEVOLUCAO DE ISS RECOLHIDO A MAIOR")"_s,
                  semJustificativa,
              }));
    contaCampos(linhas, 14);
    EXPECT_EQ(t.errosDe(u"615 - ESTORNOS DE DESPESAS EXTRA-ORÇAMENTÁRIAS"_s),
              (std::vector<QStringList>{semCodigo(6, semJustificativa),
                                        {u"14"_s, u"JUSTIFICATIVA PARA O ESTORNO DA DESPESA EXTRA"_s, Minimo, QString(),
                                         Invalido, semJustificativa}}));
}

// One account, one code in every file of the delivery: the union dues, whose account has no court
// code, are written with the host's account in the payments trial balance, the deductions, the
// extra-budget expenses and their reversals, and logged in each.
TEST_F(Deducoes, ContaSemCodigoDoTribunalIgualEmTodosOsArquivos)
{
    t.executa(t.pedido(u"03"_s), {u"BAL"_s, u"DCD"_s});
    const QString dx = uR"("304","057",202600,"02","01",218810199,202601,"C",0.00,0.00,100.00,100.00)"_s;
    EXPECT_EQ(t.linhas(u"DX202603.BAL"_s), QStringList{dx});
    EXPECT_EQ(t.errosDe(u"304 - BALANCETES DE DESPESAS EXTRA-ORÇAMENTÁRIAS"_s), (std::vector<QStringList>{semCodigo(6, dx)}));
    const std::vector<std::tuple<const char*, const char*, int>> arquivos = {
        {"DP202603.DCD", "609 - DEDUÇÕES DE NOTAS DE PAGAMENTOS", 10},
        {"XD202603.DCD", "614 - DESPESAS EXTRA-ORÇAMENTÁRIAS", 6},
        {"XE202603.DCD", "615 - ESTORNOS DE DESPESAS EXTRA-ORÇAMENTÁRIAS", 6}};
    for (const auto& [arquivo, tipo, campo] : arquivos) {
        QStringList doSindicato;
        for (const QString& l : t.linhas(QString::fromLatin1(arquivo))) {
            if (l.split(u',').at(campo - 1) == u"218810199")
                doSindicato << l;
        }
        ASSERT_EQ(doSindicato.size(), 1) << arquivo;
        std::vector<QStringList> erros;
        for (const QStringList& e : t.errosDe(QString::fromUtf8(tipo))) {
            if (e[1].startsWith(u"BALCO:"))
                erros.push_back(e);
        }
        EXPECT_EQ(erros, (std::vector<QStringList>{semCodigo(campo, doSindicato.front())})) << arquivo;
    }
}

// Every payment, liquidation and reversal names the expense authoriser in office on its own date,
// not the unit's first registered officer: the first one's term ends on the 15th, the next begins
// on the 18th (registered without CPF), the licitação officer is never named; nobody covers the
// 16th and 17th, which is logged.
TEST_F(Deducoes, OrdenadorEmExercicioNaDataDeCadaDocumento)
{
    t.instalacao.executa(u"UPDATE RERED_GEST SET DT_FIM = '2026-03-15' WHERE CODIGO = 1;"
                         "INSERT INTO RERED_GEST (CODIGO, NOME, TIPO, CODLO, CPF, DT_INICIO) "
                         "VALUES (3, 'Novo Ordenador', '1', '0201', NULL, '2026-03-18');"_s);
    executaMarco();
    const QString maria = u"\"11144477735\",\"MARIA GESTORA\""_s;
    const QString novo = campoEmBranco(11) + u",\"NOVO ORDENADOR\""_s;
    const QString ninguem = campoEmBranco(11) + u","_s + campoEmBranco(40);
    const QString solucao = u"INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"_s;
    const QString id = u"EMPENHO: 00012 - ENTIDADE: 1"_s;
    const auto semOrdenador = [&](int campo, const QString& dia, const QString& linha) {
        return QStringList{QString::number(campo), id,
                           u"NENHUM ORDENADOR DE DESPESA DA UNIDADE 0201 TEM MANDATO EM "_s + dia + u"/03/2026."_s,
                           solucao, u"CAMPO VAZIO"_s, linha};
    };
    const auto semCpf = [&](int campo, const QString& linha) {
        return QStringList{QString::number(campo), id, u"O CPF DE NOVO ORDENADOR NÃO FOI INFORMADO NO CADASTRO."_s,
                           solucao, u"CAMPO VAZIO"_s, linha};
    };
    // The log rows of this commitment (the payroll's unit has no authoriser at all).
    const auto erros = [&](const QString& tipo) {
        std::vector<QStringList> r;
        for (const QStringList& e : t.errosDe(tipo)) {
            if (e[1] == id)
                r.push_back(e);
        }
        return r;
    };

    // Payment notes of the 10th and 15th, the return of the 16th and the payment of the 17th
    // (fields 12 to 16).
    const QStringList np = t.linhas(u"NP202603.DCD"_s).filter(u"\"00000012\""_s);
    ASSERT_EQ(np.size(), 4);
    EXPECT_TRUE(np[0].endsWith(u",20260310,6000.00,0.00,"_s + maria)) << np[0].toStdString();
    EXPECT_TRUE(np[1].endsWith(u",20260315,4000.00,0.00,"_s + maria)) << np[1].toStdString();
    EXPECT_TRUE(np[2].endsWith(u",20260316,-4000.00,0.00,"_s + ninguem)) << np[2].toStdString();
    EXPECT_TRUE(np[3].endsWith(u",20260317,4000.00,0.00,"_s + ninguem)) << np[3].toStdString();
    EXPECT_EQ(erros(u"604 - NOTAS DE PAGAMENTOS"_s),
              (std::vector<QStringList>{semOrdenador(15, u"16"_s, np[2]), semOrdenador(15, u"17"_s, np[3])}));

    // Liquidations of the 5th, 6th and 18th (fields 10 and 11).
    const QStringList lq = t.linhas(u"LQ202603.DCD"_s).mid(0, 3);
    const QString comum = uR"("612","057",202600,"02","01",20260302,"00000012",)"_s;
    EXPECT_EQ(lq, (QStringList{comum + u"20260305,202603,"_s + maria + uR"(,"001",6000.00,0,"",0,0.00)"_s,
                               comum + u"20260306,202603,"_s + maria + uR"(,"002",4000.00,0,"",0,0.00)"_s,
                               comum + u"20260318,202603,"_s + novo + uR"(,"003",1000.00,0,"",0,0.00)"_s}));
    EXPECT_EQ(erros(u"612 - LIQUIDAÇÕES"_s), (std::vector<QStringList>{semCpf(10, lq[2])}));

    // The liquidation reversed on the 20th; the payment returned on the 16th.
    const QString el = uR"("610","057",202600,"02","01",20260302,"00000012",20260318,20260320,202603,"NOVO ORDENADOR","ESTORNO DE LIQUIDACAO")"_s;
    EXPECT_EQ(t.linhas(u"EL202603.DCD"_s), QStringList{el});
    EXPECT_TRUE(t.errosDe(u"610 - ESTORNOS DE LIQUIDAÇÃO"_s).empty());
    const QString eg = uR"("611","057",202600,"02","01",20260302,"00000012","003","00000001",20260316,202603,)"_s
                       + campoEmBranco(40) + uR"(,"ESTORNO DO PAGAMENTO")"_s;
    EXPECT_EQ(t.linhas(u"EG202603.DCD"_s), QStringList{eg});
    EXPECT_EQ(t.errosDe(u"611 - ESTORNOS DE PAGAMENTOS"_s), (std::vector<QStringList>{semOrdenador(12, u"16"_s, eg)}));
}

// A month without any of these movements writes none of the seven files.
TEST_F(Deducoes, MesSemMovimentosNaoGeraArquivos)
{
    t.executa(t.pedido(u"05"_s), {u"DCD"_s});
    for (const char* prefixo : {"DP", "EL", "EG", "LQ", "PF", "XD", "XE"}) {
        const QString nome = QString::fromLatin1(prefixo) + u"202605.DCD"_s;
        ASSERT_NE(t.statusDe(nome), nullptr) << prefixo;
        EXPECT_EQ(t.statusDe(nome)->imagem, ImagemStatus::SemInformacao) << prefixo;
        EXPECT_TRUE(t.arquivo(nome).isEmpty()) << prefixo;
    }
}
