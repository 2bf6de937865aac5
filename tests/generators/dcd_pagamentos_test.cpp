// The payment, cheque, annulment and transfer files (.DCD 604 to 607) on a small month: every
// record written by hand from the files' layouts, every check's log row, and the pairing of each
// cheque with its payment note.

#include "apoio/geracaoteste.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString Minimo = u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."_s;

// Fields 4 to 9 of a payment note or cheque record: organ, unit, commitment date and number,
// liquidation and payment note number.
QString chavePagamento(const QString& linha) { return linha.split(u',').mid(3, 6).join(u','); }

struct Pagamentos : ::testing::Test {
    Pagamentos()
    {
        t.conexao().banco(); // the program creates RERED_GEST when it connects
        t.instalacao.executaArquivo(u"generators/fixtures/dcd604.sql"_s);
        t.executa(t.pedido(u"03"_s), {u"DCD"_s});
    }
    const RegistroOficio* oficio(const QString& codigo)
    {
        for (const RegistroOficio& o : t.geracao().oficio()) {
            if (o.CODIGO == codigo)
                return &o;
        }
        return nullptr;
    }
    GeracaoTeste t;
};

const QString Folha =
    uR"("604","057",202600,"02","01",20260302,"00000010","001","00000002",202603,"00000002",20260330,100000.00,0.00,"11144477735","NOVO ORDENADOR")"_s;
const QString Cheque =
    uR"("604","057",202600,"02","01",20260305,"00000012","001","00000001",202603,"00000001",20260312,600.00,400.00,"98765432100","ANTIGO ORDENADOR")"_s;
const QString Transferencia =
    uR"("604","057",202600,"02","01",20260305,"00000012","002","00000001",202603,"00000001",20260320,400.00,400.00,"11144477735","NOVO ORDENADOR")"_s;
const QString Extra = uR"("604","057",202600,"02","01",20260304,"00000030","001","00000004",202603,"00000004",20260316,50.00,0.00,)"_s
                      + campoEmBranco(11) + u","_s + campoEmBranco(40);

} // namespace

// One note per payment; the commitment's balance at the end of the month once per payment (the
// commitment paid in two parts shows the same 400.00 on both); the extra-budget 3211 payment in,
// though its creditor is missing from the register (no field of these files names it); organ 99
// and other extra-budget accounts out; the authoriser in office on the payment's date.
TEST_F(Pagamentos, NotasDePagamento)
{
    const QStringList linhas = t.linhas(u"NP202603.DCD"_s);
    EXPECT_EQ(linhas, (QStringList{Folha, Cheque, Transferencia, Extra}));
    for (const QString& l : linhas)
        EXPECT_EQ(l.count(u','), 15) << l.toStdString();
    EXPECT_EQ(t.errosDe(u"604 - NOTAS DE PAGAMENTOS"_s),
              (std::vector<QStringList>{{u"15"_s, u"EMPENHO: 00030 - ENTIDADE: 1"_s,
                                         u"NENHUM ORDENADOR DE DESPESA DA UNIDADE 0201 TEM MANDATO EM 16/03/2026."_s,
                                         u"INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"_s, u"CAMPO VAZIO"_s,
                                         Extra}}));
    ASSERT_TRUE(oficio(u"604"_s));
    EXPECT_EQ(oficio(u"604"_s)->LINHAS, 4); // the organ-99 payment is not counted
    EXPECT_TRUE(oficio(u"604"_s)->VALOR.zero());
}

// One record per account and cheque of each payment; an account without bank data is written and
// logged field by field.
TEST_F(Pagamentos, ChequesDasNotasDePagamento)
{
    const QString semBanco =
        uR"("605","057",202600,"02","01",20260304,"00000030","001","00000004","0000","000000","0000000000","00000004",202603,20260316,50.00,2)"_s;
    const QStringList linhas = t.linhas(u"CP202603.DCD"_s);
    EXPECT_EQ(linhas,
              (QStringList{
                  uR"("605","057",202600,"02","01",20260302,"00000010","001","00000002","0001","012345","0000123456","00000002",202603,20260330,60000.00,2)"_s,
                  uR"("605","057",202600,"02","01",20260302,"00000010","001","00000002","0104","000567","0000009871","00000002",202603,20260330,40000.00,2)"_s,
                  uR"("605","057",202600,"02","01",20260305,"00000012","001","00000001","0001","012345","0000123456","00000001",202603,20260312,600.00,2)"_s,
                  uR"("605","057",202600,"02","01",20260305,"00000012","002","00000001","0104","000567","0000009871","00000001",202603,20260320,400.00,2)"_s,
                  semBanco,
              }));
    for (const QString& l : linhas)
        EXPECT_EQ(l.count(u','), 16) << l.toStdString();
    const QString id = u"EMPENHO: 00030 - ENTIDADE: 1"_s;
    const auto conta = [](const QString& oQue) {
        return u"INFORME "_s + oQue + u" DESTE EMPENHO NO MODULO \"CONTAS\" > CONTA CORRENTE > 1-MANUTENÇÃO."_s;
    };
    EXPECT_EQ(t.errosDe(u"605 - CHEQUES DAS NOTAS DE PAGAMENTOS"_s),
              (std::vector<QStringList>{
                  {u"10"_s, id, u"O NUMERO DO BANCO NÃO INFORMADO"_s, conta(u"O BANCO"_s), QString(), semBanco},
                  {u"11"_s, id, u"O NUMERO DA AGENCIA NÃO INFORMADO"_s, conta(u"A AGENCIA"_s), u"CAMPO VAZIO"_s, semBanco},
                  {u"12"_s, id, u"O NUMERO DA CONTA CORRENTE NÃO INFORMADO"_s, conta(u"O NUMERO DA CONTA"_s),
                   u"CAMPO VAZIO"_s, semBanco},
              }));
    EXPECT_EQ(t.statusDe(u"CP202603.DCD"_s)->imagem, ImagemStatus::Erro);
}

// Every cheque or transfer names a payment note of 604 by the same organ, unit, commitment,
// liquidation and note number.
TEST_F(Pagamentos, CadaChequeTemSuaNotaDePagamento)
{
    QStringList notas;
    for (const QString& l : t.linhas(u"NP202603.DCD"_s))
        notas << chavePagamento(l);
    const QStringList cheques = t.linhas(u"CP202603.DCD"_s);
    ASSERT_FALSE(cheques.isEmpty());
    for (const QString& c : cheques)
        EXPECT_TRUE(notas.contains(chavePagamento(c))) << c.toStdString();
}

// A partial annulment ("P") and a whole one ("T"), each under the commitment it annuls.
TEST_F(Pagamentos, AnulacoesDeEmpenho)
{
    const QString total =
        uR"("606","057",202600,"02","01",20260306,"00000018","00000019",202603,20260326,"T","ANUL",8300.00,-200.00,8500.00)"_s;
    EXPECT_EQ(t.linhas(u"AE202603.DCD"_s),
              (QStringList{
                  uR"("606","057",202600,"02","01",20260305,"00000012","00000017",202603,20260325,"P","ANULACAO PARCIAL",8500.00,-100.00,8600.00)"_s,
                  total,
              }));
    EXPECT_EQ(t.errosDe(u"606 - NOTAS DE ANULAÇÕES DE EMPENHOS"_s),
              (std::vector<QStringList>{{u"12"_s, u"HISTORICO DA ANULAÇÃO DA NOTA DE EMPENHO"_s, Minimo, QString(),
                                         u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"Anul\" "_s, total}}));
}

// Sequences 1 to 4 on the 10th (transfers within the entity by number, then the one to the câmara)
// and 1 again on the 11th; a cheque of digits with its check digit (kind 1), otherwise the transfer's
// number (kind 2); nothing from the cash account.
TEST_F(Pagamentos, EstornosETransferencias)
{
    const QString semMotivo =
        uR"("607","057",20260310,3,"T","0001","012345","0000123456","00000000000000000012","0104","000567","0000009871",200.00,)"_s
        + campoEmBranco(255) + u",2,202603"_s;
    const QStringList linhas = t.linhas(u"EF202603.DCD"_s);
    EXPECT_EQ(linhas,
              (QStringList{
                  uR"("607","057",20260310,1,"T","0001","012345","0000123456","00000000000000001236","0104","000567","0000009871",5000.00,"TRANSFERENCIA PARA PAGAMENTO DA FOLHA",1,202603)"_s,
                  uR"("607","057",20260310,2,"T","0104","000567","0000009871","00000000000000000011","0001","012345","0000123456",1000.00,"DEVOLUCAO DE SALDO",2,202603)"_s,
                  semMotivo,
                  uR"("607","057",20260310,4,"T","0001","012345","0000123456","00000000000000045675","0237","000890","0000555551",7000.00,"REPASSE DO DUODECIMO A CAMARA",1,202603)"_s,
                  uR"("607","057",20260311,1,"T","0001","012345","0000123456","00000000000000000013","0104","000567","0000009871",300.00,"ESTORNO DE TARIFA BANCARIA",2,202603)"_s,
              }));
    for (const QString& l : linhas)
        EXPECT_EQ(l.count(u','), 15) << l.toStdString();
    EXPECT_EQ(t.errosDe(u"607 - ESTORNOS E TRANSFERÊNCIAS FINANCEIRAS"_s),
              (std::vector<QStringList>{
                  {u"14"_s, u"DESCRIÇÃO DO MOTIVO P/ O ESTORNO OU TRANSFERENCIA FINANCEIRA"_s, Minimo, QString(),
                   u"CAMPO COM TAMANHO INVÁLIDO"_s, semMotivo}}));
}

// In April the only payment is of organ 99: no payment note file and no cover-letter row; the
// cheque file, which a month with payments must have, is reported as missing.
TEST(PagamentosDoOrgao99, MesSoComOrgao99NaoGeraNotas)
{
    GeracaoTeste t;
    t.conexao().banco();
    t.instalacao.executaArquivo(u"generators/fixtures/dcd604.sql"_s);
    t.executa(t.pedido(u"04"_s), {u"DCD"_s});
    for (const char* nome : {"NP202604.DCD", "AE202604.DCD", "EF202604.DCD"}) {
        EXPECT_EQ(t.statusDe(QString::fromLatin1(nome))->imagem, ImagemStatus::SemInformacao) << nome;
        EXPECT_TRUE(t.arquivo(QString::fromLatin1(nome)).isEmpty()) << nome;
    }
    EXPECT_EQ(t.statusDe(u"CP202604.DCD"_s)->imagem, ImagemStatus::Erro);
    EXPECT_TRUE(t.linhas(u"CP202604.DCD"_s).isEmpty());
    for (const RegistroOficio& o : t.geracao().oficio())
        EXPECT_TRUE(o.CODIGO != u"604"_s && o.CODIGO != u"605"_s) << o.CODIGO.toStdString();
}
