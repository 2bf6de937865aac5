// The delivery's checks over a small delivery written by hand: untouched it agrees; each check,
// given one disagreement planted in one field, names both files, the key and both figures.

#include "checks/entregateste.h"
#include "checks/verificacoes.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Writes the hand-made delivery into a temporary folder and runs the delivery's checks on the
// month `anoMes` (March 2026 by default). The folder is removed when this returns, so both
// deliveries are read and checked inside the call. With `comAnterior` false, no previous delivery
// is passed, which the check reports as one continuity warning (see the test without the previous
// delivery).
std::vector<RegistroErro> confere(const EntregaTeste& e, const QString& anoMes = u"202603"_s, bool comAnterior = true)
{
    QTemporaryDir dir;
    e.grava(dir.path());
    const std::unique_ptr<Entrega> atual = entrega::emPasta(dir.path(), anoMes);
    const std::unique_ptr<Entrega> anterior = comAnterior ? entrega::anteriorNaPasta(dir.path(), anoMes, QString()) : nullptr;
    return verificacoes::confere(*atual, anterior.get());
}

// Dumps the rows as "STATUS | TIPO | ERRO", one per line, so a failing expectation shows
// everything the check produced.
QString texto(const std::vector<RegistroErro>& linhas)
{
    QString t;
    for (const RegistroErro& e : linhas)
        t += e.STATUS + u" | "_s + e.TIPO + u" | "_s + e.ERRO + u'\n';
    return t;
}

// The error row of a check (for a key, when given), or null.
const RegistroErro* erroDe(const std::vector<RegistroErro>& linhas, const QString& tipo, const QString& chave = {})
{
    // Returns the first matching row, as a pointer into `linhas`, so it is valid only while that
    // vector lives. An empty key matches any error of the type.
    for (const RegistroErro& e : linhas) {
        // The key must appear as " key:", the way the message names it (e.g. "DOTAÇÃO <A1>: NE.DCD
        // ..."), so a key that is a prefix of another does not match by accident.
        if (e.STATUS == u"ERRO" && e.TIPO == tipo && (chave.isEmpty() || e.ERRO.contains(u' ' + chave + u':')))
            return &e;
    }
    return nullptr;
}

TEST(ConferenciaDaEntrega, UmaEntregaQueConfereNaoTemNenhumaLinha)
{
    const std::vector<RegistroErro> linhas = confere(EntregaTeste());
    EXPECT_TRUE(linhas.empty()) << texto(linhas).toStdString();
}

// `linha` is the record's index in the file, counting from zero; `campo` is the field's number,
// counting from one, as the messages show it ("CAMPO 22"). Text fields carry their own quotes in
// `valor`. The figures are written as the message writes them, with a comma for decimals and a dot
// for thousands, or "1 REGISTRO" / "SEM REGISTRO" when only one side has the key.
struct Plantada {
    const char* arquivo;
    int linha, campo;
    const char* valor;
    const char* tipo;
    const char* chave;
    const char* primeira; // the figure of the first file named in TIPO
    const char* segunda;
};

// Two allocations of the sample data. The table refers to them as "A1" and "A2" to keep its
// entries short.
const QString A1 = u"02.01.04.122.0002.2.002.2002.31901100.1.00"_s;
const QString A2 = u"02.01.04.122.0002.2.002.2002.33903900.1.00"_s;

// One disagreement per check, planted in one field of one record.
const Plantada Plantadas[] = {
    {"NE202603.DCD", 0, 22, "510.00", "NE.DCD × BD.BAL - EMPENHOS DO MÊS", "A1", "510,00", "500,00"},
    {"AE202603.DCD", 0, 14, "-65.00", "AE.DCD × BD.BAL - ANULAÇÕES DE EMPENHO DO MÊS", "02.01", "65,00", "60,00"},
    {"LQ202603.DCD", 0, 13, "310.00", "LQ.DCD × BD.BAL - LIQUIDAÇÕES DO MÊS", "02.01", "460,00", "450,00"},
    {"BD202603.BAL", 1, 34, "0.00", "EL.DCD × BD.BAL - ESTORNOS DE LIQUIDAÇÃO DO MÊS", "02.01", "1 REGISTRO",
     "SEM REGISTRO"},
    {"NP202603.DCD", 1, 13, "120.00", "NP.DCD × BD.BAL - PAGAMENTOS DO MÊS", "02.01", "420,00", "400,00"},
    {"NP202603.DCD", 2, 13, "-35.00", "NP.DCD × BD.BAL - ESTORNOS DE PAGAMENTO DO MÊS", "02.01", "35,00", "30,00"},
    {"EG202603.DCD", 0, 8, "\"003\"", "EG.DCD × NP.DCD - ESTORNOS DE PAGAMENTO", "02.01.20260306.00000011.003.00000011",
     "1 REGISTRO", "SEM REGISTRO"},
    {"CP202603.DCD", 1, 16, "90.00", "CP.DCD × NP.DCD - CHEQUES DAS NOTAS DE PAGAMENTO",
     "02.01.20260305.00000010.001.00000010", "290,00", "300,00"},
    {"DP202603.DCD", 0, 9, "\"00000015\"", "DP.DCD × NP.DCD - DEDUÇÕES DAS NOTAS DE PAGAMENTO",
     "02.01.20260305.00000010.001.00000015", "30,00", "SEM REGISTRO"},
    {"PF202603.DCD", 0, 14, "280.00", "PF.DCD × NP.DCD - NOTAS DE PAGAMENTO DAS FOLHAS",
     "02.01.20260305.00000010.001.00000010", "280,00", "300,00"},
    {"NF202603.DCD", 0, 8, "20260311", "NF.DCD × LQ.DCD - LIQUIDAÇÕES DAS NOTAS FISCAIS",
     "02.01.20260306.00000011.20260311", "1 REGISTRO", "SEM REGISTRO"},
    {"IF202603.DCD", 1, 16, "95.00", "IF.DCD × NF.DCD - ITENS DAS NOTAS FISCAIS",
     "02.01.20260306.00000011.20260310.V.000044841", "155,00", "150,00"},
    {"MO202603.OSE", 0, 7, "\"00000013\"", "MO.OSE × NE.DCD - EMPENHOS DAS MEDIÇÕES DE OBRAS", "20260305.00000013",
     "1 REGISTRO", "SEM REGISTRO"},
    {"XD202603.DCD", 0, 14, "70.00", "XD.DCD × DX.BAL - DESPESAS EXTRA-ORÇAMENTÁRIAS DO MÊS", "02.01.218810101", "70,00",
     "75,00"},
    {"DA202603.OUT", 0, 17, "120.00", "DA.OUT × NP.DCD - DIÁRIAS PAGAS", "02.01.20260306.00000011.001", "120,00",
     "100,00"},
    {"FP202603.CPF", 0, 10, "310.00", "FP.CPF × LQ.DCD - FOLHA DE PAGAMENTO DO MÊS", "AN", "310,00", "300,00"},
    {"CA202603.CRD", 0, 23, "110.00", "CA.CRD + MF.CRD × BD.BAL - SUPLEMENTAÇÕES DO MÊS", "TOTAL", "130,00", "120,00"},
    {"FA202603.CRD", 0, 17, "35.00", "FA.CRD + MF.CRD × BD.BAL - ANULAÇÕES DE DOTAÇÃO DO MÊS", "A1", "55,00", "50,00"},
    {"RT202603.CRD", 0, 20, "-45.00", "RT.CRD × BD.BAL - REMANEJAMENTOS RETIRADOS NO MÊS", "A1", "45,00", "40,00"},
    {"DT202603.CRD", 0, 18, "41.00", "DT.CRD × BD.BAL - REMANEJAMENTOS RECEBIDOS NO MÊS", "A2", "41,00", "40,00"},
    {"TR202603.DCR", 0, 12, "610.00", "TR.DCR × BR.BAL - RECEITA DO MÊS", "03.01.111202000000000.1.00", "1.010,00",
     "1.000,00"},
    {"BE202603.BAL", 3, 13, "1060.00", "BR.BAL × BE.BAL - RECEITA REALIZADA NO MÊS", "111202000000000.1.00", "1.000,00",
     "1.010,00"},
    {"AT202603.DCR", 0, 14, "55.00", "AT.DCR × BE.BAL - ANULAÇÕES DE RECEITA DO MÊS", "111202000000000.1.00", "55,00",
     "50,00"},
    {"TF202603.OUT", 0, 17, "450.00", "TF.OUT × TR.DCR - TRANSFERÊNCIAS RECEBIDAS NO MÊS", "172101020000000", "450,00",
     "500,00"},
    {"BA202603.BAL", 1, 21, "505.00", "BA.BAL × BD.BAL - CRÉDITO EMPENHADO A LIQUIDAR - CRÉDITOS DO MÊS", "A1",
     "505,00", "500,00"},
    {"BA202603.BAL", 1, 20, "365.00", "BA.BAL × BD.BAL - CRÉDITO EMPENHADO A LIQUIDAR - DÉBITOS DO MÊS", "A1",
     "365,00", "360,00"},
    {"BA202603.BAL", 2, 21, "302.00", "BA.BAL × BD.BAL - CRÉDITO EMPENHADO LIQUIDADO A PAGAR - CRÉDITOS DO MÊS", "A1",
     "302,00", "300,00"},
    {"BA202603.BAL", 2, 20, "301.00", "BA.BAL × BD.BAL - CRÉDITO EMPENHADO LIQUIDADO A PAGAR - DÉBITOS DO MÊS", "A1",
     "301,00", "300,00"},
    {"BA202603.BAL", 3, 21, "303.00", "BA.BAL × BD.BAL - CRÉDITO EMPENHADO LIQUIDADO PAGO - CRÉDITOS DO MÊS", "A1",
     "303,00", "300,00"},
    {"BA202603.BAL", 7, 20, "31.00", "BA.BAL × BD.BAL - CRÉDITO EMPENHADO LIQUIDADO PAGO - DÉBITOS DO MÊS", "A2",
     "31,00", "30,00"},
    {"BA202603.BAL", 4, 20, "104.00", "BA.BAL × BD.BAL - CRÉDITOS ADICIONAIS - DÉBITOS DO MÊS", "A1", "104,00",
     "100,00"},
    {"BA202603.BAL", 4, 21, "95.00", "BA.BAL × BD.BAL - CRÉDITOS ADICIONAIS - CRÉDITOS DO MÊS", "A1", "95,00", "90,00"},
    // the month before, which March continues
    {"BR202602.BAL", 0, 15, "1990.00", "BR.BAL DE 02/2026 × BR.BAL DE 03/2026 - RECEITA ATÉ O MÊS",
     "03.01.111202000000000.1.00", "1.990,00", "2.000,00"},
    {"RX202602.BAL", 0, 12, "150.00",
     "RX.BAL DE 02/2026 × RX.BAL DE 03/2026 - RECEITAS EXTRA-ORÇAMENTÁRIAS ATÉ O MÊS", "02.01.218810101", "150,00",
     "160,00"},
    {"DX202602.BAL", 0, 12, "130.00",
     "DX.BAL DE 02/2026 × DX.BAL DE 03/2026 - DESPESAS EXTRA-ORÇAMENTÁRIAS ATÉ O MÊS", "02.01.218810101", "130,00",
     "125,00"},
    {"BC202602.BAL", 0, 14, "1001.00", "BC.BAL DE 02/2026 × BC.BAL DE 03/2026 - SALDO DE ABERTURA DO MÊS",
     "111110100000000", "1.001,00", "1.000,00"},
    {"BB202602.BAL", 0, 12, "1002.00", "BB.BAL DE 02/2026 × BB.BAL DE 03/2026 - SALDO DE ABERTURA DO MÊS",
     "111110100000000", "1.002,00", "1.000,00"},
    {"BE202602.BAL", 1, 15, "2001.00", "BE.BAL DE 02/2026 × BE.BAL DE 03/2026 - SALDO DE ABERTURA DO MÊS",
     "00.621200000000000.111202000000000.1.00", "2.001,00", "2.000,00"},
    {"BA202602.BAL", 0, 23, "101.00", "BA.BAL DE 02/2026 × BA.BAL DE 03/2026 - SALDO DE ABERTURA DO MÊS",
     "00.622130100000000.02.01.04.122.0002.2.002.2002.31901100.1.00", "101,00", "100,00"},
};

// Each figure in its place: the first file's after the first file's name, the second's after the
// second's, in the message and in the values shown; and the key.
void confirma(const std::vector<RegistroErro>& linhas, const QString& tipo, QString chave, const QString& primeira,
              const QString& segunda)
{
    // Turns the shorthand "A1"/"A2" into the full allocation key before searching.
    if (chave == u"A1")
        chave = A1;
    if (chave == u"A2")
        chave = A2;
    const RegistroErro* e = erroDe(linhas, tipo, chave);
    ASSERT_NE(e, nullptr) << tipo.toStdString() << " " << chave.toStdString() << "\n" << texto(linhas).toStdString();
    // Checks against February's delivery are told apart only by " DE 02/2026" in their type; they
    // carry ID CONTINUIDADE, and every other check carries CONFERÊNCIA.
    EXPECT_EQ(e->ID, tipo.contains(u" DE 02/2026") ? u"CONTINUIDADE"_s : u"CONFERÊNCIA"_s);
    // The second figure is searched for only after the first, so their order in the message is
    // tested. In the NE.DCD example, "510,00" (NE.DCD) must come before "500,00" (BD.BAL). `a > 0`
    // holds because the message starts with the check's name.
    const qsizetype a = e->ERRO.indexOf(primeira), b = e->ERRO.indexOf(segunda, a + 1);
    EXPECT_TRUE(a > 0 && b > a) << e->ERRO.toStdString();
    EXPECT_TRUE(e->CORRIGIR.contains(primeira) && e->CORRIGIR.contains(segunda)) << e->CORRIGIR.toStdString();
    EXPECT_FALSE(e->SOLUCAO.isEmpty());
}

TEST(ConferenciaDaEntrega, CadaVerificacaoNomeiaOsDoisArquivosAChaveEOsDoisValores)
{
    // Each entry gets a fresh delivery, so exactly one disagreement is planted and no other check
    // can fire because of an earlier entry.
    for (const Plantada& p : Plantadas) {
        SCOPED_TRACE(p.tipo);
        EntregaTeste e;
        // File names are plain ASCII; types, keys and figures hold accented letters and are UTF-8
        // in the source.
        e.planta(QString::fromLatin1(p.arquivo), p.linha, p.campo, QString::fromUtf8(p.valor));
        confirma(confere(e), QString::fromUtf8(p.tipo), QString::fromUtf8(p.chave), QString::fromUtf8(p.primeira),
                 QString::fromUtf8(p.segunda));
    }
}

TEST(ConferenciaDaEntrega, CadaColunaAcumuladaDoBalanceteDaDespesaContinuaOMesAnterior)
{
    // Each to-date column of February one cent over what March carried before its month.
    const std::pair<int, const char*> colunas[] = {
        {19, "SUPLEMENTAÇÕES"}, {21, "ANULAÇÕES DE DOTAÇÃO"}, {23, "REMANEJAMENTOS RETIRADOS"},
        {25, "REMANEJAMENTOS RECEBIDOS"}, {28, "EMPENHOS"}, {30, "ANULAÇÕES DE EMPENHO"}, {33, "LIQUIDAÇÕES"},
        {35, "ESTORNOS DE LIQUIDAÇÃO"}, {37, "PAGAMENTOS"}, {39, "ESTORNOS DE PAGAMENTO"},
    };
    // `coluna` is a field number, counting from one, hence `coluna - 1` for the split list.
    // Example: if February's first BD.BAL record holds 100.00 in that column, 100.01 is planted,
    // and the expected figures are that value and the old one in the message's format. `SEQ` must
    // be the column itself.
    for (const auto& [coluna, nome] : colunas) {
        SCOPED_TRACE(nome);
        EntregaTeste e;
        const QString antes = e.arquivos[u"BD202602.BAL"_s][0].split(u',')[coluna - 1];
        const Decimal valor = *Decimal::analisa(antes) + *Decimal::analisa(u"0.01");
        e.planta(u"BD202602.BAL"_s, 0, coluna, valor.texto(2));
        const std::vector<RegistroErro> linhas = confere(e);
        confirma(linhas, u"BD.BAL DE 02/2026 × BD.BAL DE 03/2026 - "_s + QString::fromUtf8(nome) + u" ATÉ O MÊS"_s,
                 A1, conferencia::valor(valor), conferencia::valor(*Decimal::analisa(antes)));
        EXPECT_EQ(erroDe(linhas, u"BD.BAL DE 02/2026 × BD.BAL DE 03/2026 - "_s + QString::fromUtf8(nome)
                                     + u" ATÉ O MÊS"_s)->SEQ,
                  coluna);
    }
}

// The row records the first file's field (22) in SEQ. The difference is the second figure minus
// the first: 500,00 − 510,00 = −10,00. BD.BAL's figure sits in its field 27.
TEST(ConferenciaDaEntrega, ARegistraOCampoDoPrimeiroArquivoEADiferencaDoSegundoMenosOPrimeiro)
{
    EntregaTeste e;
    e.planta(u"NE202603.DCD"_s, 0, 22, u"510.00"_s);
    const std::vector<RegistroErro> linhas = confere(e);
    const RegistroErro* r = erroDe(linhas, u"NE.DCD × BD.BAL - EMPENHOS DO MÊS"_s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->SEQ, 22);
    EXPECT_EQ(r->CORRIGIR, u"VALOR NE.DCD: \"510,00\" - VALOR BD.BAL: \"500,00\" = Diferença: \"-10,00\""_s);
    EXPECT_EQ(r->ERRO, u"EMPENHOS DO MÊS. DOTAÇÃO "_s + A1
                           + u": NE.DCD (CAMPO 22) 510,00; BD.BAL (CAMPO 27) 500,00; DIFERENÇA -10,00."_s);
}

// The copied payment keeps every field but organ and unit, which become "99"/"99". The deduction
// copy is changed the same way, so both sides hold a record that NP.DCD leaves out by rule.
TEST(ConferenciaDaEntrega, OQueUmArquivoDeixaDeForaPorRegraFicaForaDoOutroLado)
{
    EntregaTeste e;
    // A payment of organ 99 (NP.DCD leaves that organ out) in BD.BAL, and a deduction on it.
    QString orgao99 = e.arquivos[u"BD202603.BAL"_s][0];
    orgao99.replace(u"\"302\",\"057\",202600,\"02\",\"01\""_s, u"\"302\",\"057\",202600,\"99\",\"99\""_s);
    e.arquivos[u"BD202603.BAL"_s] << orgao99;
    QString deducao = e.arquivos[u"DP202603.DCD"_s][0];
    // `replace` changes `deducao` in place and returns it, so the altered copy is what is
    // appended.
    e.arquivos[u"DP202603.DCD"_s] << deducao.replace(u"\"02\",\"01\""_s, u"\"99\",\"99\""_s);
    // BA.BAL covers other entities; so does BE.BAL (already in the delivery); TF.OUT leaves out
    // the receipt into an account without a bank (already in TR.DCR). Only the new allocation of
    // organ 99 may disagree: with its liquidations, commitments... but not with NP.DCD.
    for (const RegistroErro& r : confere(e)) {
        // A disagreement with NP.DCD or DP.DCD here would mean the check did not leave organ 99
        // out of BD.BAL's side too.
        EXPECT_FALSE(r.TIPO.startsWith(u"NP.DCD") || r.TIPO.startsWith(u"DP.DCD")) << r.ERRO.toStdString();
        EXPECT_FALSE(r.TIPO.startsWith(u"TF.OUT") || r.TIPO.contains(u"BE.BAL")) << r.ERRO.toStdString();
    }
}

TEST(ConferenciaDaEntrega, SemAEntregaAnteriorUmAvisoEJaneiroNaoContinuaNada)
{
    // Without the previous delivery, the otherwise agreeing delivery yields exactly one row: the
    // warning that February's delivery was not found.
    std::vector<RegistroErro> linhas = confere(EntregaTeste(), u"202603"_s, false);
    ASSERT_EQ(linhas.size(), 1u) << texto(linhas).toStdString();
    EXPECT_EQ(linhas[0].STATUS, u"ADVERTENCIA");
    EXPECT_EQ(linhas[0].ID, u"CONTINUIDADE");
    EXPECT_TRUE(linhas[0].ERRO.contains(u"A ENTREGA DE 02/2026 NÃO FOI ENCONTRADA")) << linhas[0].ERRO.toStdString();

    // January: the same delivery as if it were January's continues nothing, says nothing of it.
    EntregaTeste janeiro;
    QMap<QString, QStringList> arquivos;
    // File names are two letters, then the year and month, then the extension. "NE202603.DCD"
    // becomes "NE202601.DCD". February's files do not have 202603 in that position, so they are
    // dropped.
    for (auto it = janeiro.arquivos.cbegin(); it != janeiro.arquivos.cend(); ++it) {
        if (it.key().mid(2, 6) == u"202603")
            arquivos[it.key().left(2) + u"202601"_s + it.key().mid(8)] = it.value();
    }
    janeiro.arquivos = arquivos;
    // The previous delivery is looked for here (comAnterior stays true), yet January must produce
    // no continuity row at all.
    for (const RegistroErro& r : confere(janeiro, u"202601"_s))
        EXPECT_NE(r.ID, u"CONTINUIDADE") << r.ERRO.toStdString();
}

TEST(ConferenciaDaEntrega, UmArquivoAusenteDaEntregaDizQueNaoConferiuUmaVez)
{
    EntregaTeste e;
    // Removes the whole .CRD group, so the checks that read any of these files cannot run.
    for (const char* crd : {"CA202603.CRD", "FA202603.CRD", "RT202603.CRD", "DT202603.CRD", "MF202603.CRD"})
        e.arquivos.remove(QString::fromLatin1(crd));
    const std::vector<RegistroErro> linhas = confere(e);
    int avisos = 0;
    for (const RegistroErro& r : linhas) {
        EXPECT_EQ(r.STATUS, u"ADVERTENCIA") << r.ERRO.toStdString();
        // The bool adds 0 or 1. Every row must be a warning, and each must name a missing .CRD
        // file.
        avisos += r.ERRO.startsWith(u"NÃO CONFERIDO: O ARQUIVO ") && r.ERRO.contains(u".CRD NÃO ESTÁ NA ENTREGA DE 03/2026");
    }
    // Four checks use the group: supplements, dotation cancellations, and remanejamentos withdrawn
    // and received. Each warns once, not once per missing file.
    EXPECT_EQ(avisos, 4) << texto(linhas).toStdString(); // one per check of the group
    EXPECT_EQ(linhas.size(), 4u);
}

TEST(ConferenciaDaEntrega, UmArquivoQueFaltaNumGrupoPresenteEhUmArquivoSemRegistros)
{
    // A run removes the files without information: no EL.DCD among the .DCD files means no
    // reversal, which BD.BAL contradicts.
    EntregaTeste e;
    // The .DCD group is still present, so the missing EL.DCD counts as a file with no records
    // rather than as an unchecked file.
    e.arquivos.remove(u"EL202603.DCD"_s);
    const std::vector<RegistroErro> linhas = confere(e);
    const RegistroErro* r = erroDe(linhas, u"EL.DCD × BD.BAL - ESTORNOS DE LIQUIDAÇÃO DO MÊS"_s);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->ERRO, u"ESTORNOS DE LIQUIDAÇÃO DO MÊS. ÓRGÃO/UNIDADE 02.01: EL.DCD SEM REGISTRO; BD.BAL (CAMPO 34) 25,00."_s);
}

TEST(ConferenciaDaEntrega, LinhasIlegiveisFicamForaEUmAvisoConta)
{
    EntregaTeste e;
    // A record cut inside a quoted field. The rest of NE.DCD stays readable, so the NE.DCD check
    // must still agree.
    e.arquivos[u"NE202603.DCD"_s] << u"\"601\",\"057\",202600,\"02"_s; // an open quote
    // Replaces AE.DCD's only amount with an unreadable one. That record drops out, and AE.DCD then
    // disagrees with BD.BAL, which the expectation on the AE.DCD check relies on.
    e.planta(u"AE202603.DCD"_s, 0, 14, u"-6O.00"_s);                  // a letter O in an amount
    const std::vector<RegistroErro> linhas = confere(e);
    // Matches the warning's whole text, so the count ("1 LINHA") and the file name are both
    // tested.
    const auto aviso = [&](const QString& texto) {
        return std::any_of(linhas.begin(), linhas.end(),
                           [&](const RegistroErro& r) { return r.STATUS == u"ADVERTENCIA" && r.ERRO == texto; });
    };
    EXPECT_TRUE(aviso(u"1 LINHA DE NE202603.DCD NÃO PÔDE SER LIDA E FICOU FORA DA CONFERÊNCIA."_s)) << texto(linhas).toStdString();
    EXPECT_TRUE(aviso(u"1 LINHA DE AE202603.DCD NÃO PÔDE SER LIDA E FICOU FORA DA CONFERÊNCIA."_s)) << texto(linhas).toStdString();
    EXPECT_NE(erroDe(linhas, u"AE.DCD × BD.BAL - ANULAÇÕES DE EMPENHO DO MÊS"_s), nullptr);
    EXPECT_EQ(erroDe(linhas, u"NE.DCD × BD.BAL - EMPENHOS DO MÊS"_s), nullptr);
}

} // namespace

namespace {
TEST(ConferenciaDaEntrega, OsValoresConferemAoCentavo)
{
    // The payroll files keep the amounts as the payroll system wrote them, with more decimals.
    EntregaTeste e;
    // Compared to the cent: 300.004 comes to 300,00, equal to LQ.DCD's 300,00, so no row results.
    e.planta(u"FP202603.CPF"_s, 0, 10, u"300.004"_s);
    EXPECT_TRUE(confere(e).empty());
    // Planting again replaces the same field. 300.006 comes to 300,01, and the difference, second
    // minus first, is 300,00 − 300,01 = −0,01.
    e.planta(u"FP202603.CPF"_s, 0, 10, u"300.006"_s);
    const std::vector<RegistroErro> linhas = confere(e);
    ASSERT_EQ(linhas.size(), 1u) << texto(linhas).toStdString();
    EXPECT_EQ(linhas[0].CORRIGIR, u"VALOR FP.CPF: \"300,01\" - VALOR LQ.DCD: \"300,00\" = Diferença: \"-0,01\""_s);
}
} // namespace
