// The year at a glance and the comparison of a delivery, on real widgets over a small output folder
// written by hand: the months delivered with their totals from the trial balances and their counts
// from the runs' summaries, a month's error list, and a delivery compared with today's data.

#include "apoio/instalacaoteste.h"
#include "app/win1252.h"
#include "checks/ano.h"
#include "engine/documento.h"
#include "engine/resumo.h"
#include "ui/apoioui.h"
#include "utilities/frmanoresumo.h"
#include "utilities/frmcomparaentrega.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

void grava(const QString& caminho, const QStringList& linhas)
{
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QString& l : linhas)
        f.write(win1252::codifica(l) + "\r\n");
}

// BR.BAL and BD.BAL of a month of 2026: the month's revenue (14) and the month's commitments (27),
// liquidations (32) and payments (36) of one allocation.
void mes(const QString& pasta, const QString& mm, const QString& receita, const QString& empenhado,
         const QString& liquidado, const QString& pago)
{
    grava(pasta + u"/BR2026"_s + mm + u".BAL"_s,
          {uR"("301","057",202600,"03","01","1112020000","1","00",202601,"C",5000.00,0.00,0.00,%1,%1)"_s.arg(receita)});
    QStringList bd = {u"\"302\""_s, u"\"057\""_s, u"202600"_s, u"\"02\""_s, u"\"01\""_s, u"\"04\""_s, u"\"122\""_s,
                      u"\"0002\""_s, u"\"2\""_s, u"\"002\""_s, u"\"2002\""_s, u"\"31901100\""_s, u"\"1\""_s, u"\"00\""_s,
                      u"2026"_s + mm, u"\"C\""_s};
    for (int campo = 17; campo <= 43; ++campo)
        bd << (campo == 27 ? empenhado : campo == 32 ? liquidado : campo == 36 ? pago : u"0.00"_s);
    grava(pasta + u"/BD2026"_s + mm + u".BAL"_s, {bd.join(u',')});
}

} // namespace

TEST(JanelaAnoResumo, MesesEntreguesComTotaisContagensEListaDeErros)
{
    InstalacaoTeste inst;
    inst.executa(u"INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA MUNICIPAL DE TESTE');"_s);
    Conexao conexao{inst.host()};
    conexao.banco();
    QTemporaryDir saida;
    const QString pasta = saida.filePath(u"P2026"_s);
    QDir().mkpath(pasta);
    mes(pasta, u"01"_s, u"1000.00"_s, u"800.00"_s, u"700.00"_s, u"600.00"_s);
    mes(pasta, u"02"_s, u"1100.50"_s, u"900.00"_s, u"850.00"_s, u"820.00"_s);
    // February's run logged one error of a field and one disagreement between files
    resumo::Resumo r;
    r.desfecho = u"com_erros"_s;
    r.exercicio = u"2026"_s;
    r.referencia = u"02"_s;
    RegistroErro campo, divergencia, aviso;
    campo.STATUS = divergencia.STATUS = u"ERRO"_s;
    aviso.STATUS = u"ADVERTENCIA"_s;
    campo.ID = u"CPF DO GESTOR"_s;
    divergencia.ID = aviso.ID = u"CONFERÊNCIA"_s;
    divergencia.ERRO = u"EMPENHOS DO MÊS. DOTAÇÃO 02.01: ..."_s;
    r.erros = {campo, divergencia, aviso};
    ASSERT_TRUE(resumo::grava(pasta + u"/057202602P000001.json"_s, r));

    MensageiroGravador mensagens;
    TfrmAnoResumo janela(conexao);
    janela.pasta()->setText(saida.path());
    janela.entidade()->clear();
    janela.atualiza();
    QTableWidget* t = janela.tabela();
    ASSERT_EQ(t->rowCount(), 2);
    const auto linha = [&](int l) {
        QStringList r;
        for (int c = 0; c < 7; ++c)
            r << t->item(l, c)->text();
        return r;
    };
    // January has no summary beside it: its counts are unknown
    EXPECT_EQ(linha(0), (QStringList{u"Janeiro"_s, u"1.000,00"_s, u"800,00"_s, u"700,00"_s, u"600,00"_s, u"—"_s, u"—"_s}));
    EXPECT_EQ(linha(1), (QStringList{u"Fevereiro"_s, u"1.100,50"_s, u"900,00"_s, u"850,00"_s, u"820,00"_s, u"2"_s, u"1"_s}));

    // A month clicked: its error list, from its summary.
    std::unique_ptr<QDialog> erros(janela.abreErros(1));
    auto* lista = erros->findChild<QTableWidget*>();
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->rowCount(), 3);
    EXPECT_EQ(lista->item(1, 4)->text(), divergencia.ERRO);
    const QString legenda = erros->findChild<QLabel*>()->text();
    EXPECT_TRUE(legenda.startsWith(u"Fevereiro/2026: gerada em ")) << legenda.toStdString();
    EXPECT_TRUE(legenda.contains(u", com erros; 2 erro(s), dos quais 1 divergência(s)")) << legenda.toStdString();
    std::unique_ptr<QDialog> semResumo(janela.abreErros(0));
    EXPECT_EQ(semResumo->findChild<QTableWidget*>()->rowCount(), 0);
    EXPECT_TRUE(semResumo->findChild<QLabel*>()->text().contains(u"não tem ao lado o resumo da sua geração"));

    // The printed page: the months and their figures.
    QStringList textos;
    for (const documento::Pagina& p : ano::pagina(janela.ano(), u"PREFEITURA"_s).paginas)
        for (const documento::Item& i : p.itens)
            textos << i.texto;
    EXPECT_TRUE(textos.contains(u"O ANO EM RESUMO - EXERCÍCIO 2026"));
    EXPECT_TRUE(textos.contains(u"1.100,50"));
    EXPECT_TRUE(textos.contains(u"Fev"));
}

TEST(JanelaComparaEntrega, EntregaQueNaoPodeSerLocalizadaDizPorque)
{
    InstalacaoTeste inst;
    inst.executa(u"INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA MUNICIPAL DE TESTE');"_s);
    Conexao conexao{inst.host()};
    conexao.banco();
    QTemporaryDir pasta;
    mes(pasta.path(), u"03"_s, u"1.00"_s, u"1.00"_s, u"1.00"_s, u"1.00"_s);
    MensageiroGravador mensagens;
    TfrmComparaEntrega janela(conexao);
    janela.entrega()->setText(pasta.path());
    EXPECT_FALSE(janela.compara());
    ASSERT_EQ(mensagens.textos().size(), 1);
    EXPECT_TRUE(mensagens.textos()[0].contains(u"informe o zip da entrega")) << mensagens.textos()[0].toStdString();
    EXPECT_EQ(janela.arvore()->topLevelItemCount(), 0);
}
