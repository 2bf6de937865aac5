// The payroll import screen driven as a user would: the month asked for, the demo's files
// imported with their marks and counts, and the damaged copy refused with its faults listed.

#include "apoio/instalacaoteste.h"
#include "app/parametrosprograma.h"
#include "demo/municipio.h"
#include "ui/apoioui.h"
#include "utilities/frmimportafolha.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QtTest/QTest>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(TelaImportaFolha, ImportaODemoERecusaACopiaDanificada)
{
    InstalacaoTeste inst;
    demo::gravaFolha(inst.pasta(), 2026);
    Conexao conexao(inst.host());
    MensageiroGravador mensagens;
    TfrmImportaFolha tela(conexao);
    EXPECT_EQ(tela.windowTitle(), u"Importação dos Arquivos de Folha");
    EXPECT_EQ(tela.combomes()->currentIndex(), -1);
    EXPECT_TRUE(tela.CheckApaga()->isChecked());

    // typed as a user types it: the folder keeps its letter case (the file system tells them apart)
    const QString pasta = inst.pasta() + u"FOLHA/"_s;
    ASSERT_NE(pasta, pasta.toUpper());
    tela.edCaminho()->clear();
    QTest::keyClicks(tela.edCaminho(), pasta);
    EXPECT_EQ(tela.edCaminho()->text(), pasta);
    tela.BitImportarClick();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Selecione o Mês de Referência Antes de Continuar!"_s});
    // The folder is remembered even when the month is missing.
    EXPECT_EQ(ParametrosPrograma(conexao.host().CaminhoSistema(u"D"_s)).caminhoFolha(), inst.pasta() + u"FOLHA/"_s);

    tela.combomes()->setCurrentIndex(2);
    tela.BitImportarClick();
    EXPECT_EQ(mensagens.textos().last(), u"Fim da Importação do(s) Arquivo(s)!");
    const int registros[] = {3, 1, 1, 2, 1, 2, 1, 2, 4};
    EXPECT_EQ(TfrmImportaFolha(conexao).edCaminho()->text(), pasta) << "shown again as it was typed";
    for (int i = 0; i < 9; ++i) {
        EXPECT_FALSE(tela.V(i)->isHidden()) << i;
        EXPECT_TRUE(tela.X(i)->isHidden()) << i;
        EXPECT_EQ(tela.LabX(i)->text(), QString::number(registros[i]) + u" Registros"_s) << i;
    }
    EXPECT_EQ(tela.Progresso()->value(), tela.Progresso()->maximum());
    EXPECT_TRUE(tela.problemas()->toPlainText().isEmpty());

    tela.edCaminho()->setText(inst.pasta() + u"FOLHA/DANIFICADA/"_s);
    tela.BitImportarClick();
    EXPECT_EQ(mensagens.mensagens.back().icone, Mensageiro::Icone::Erro);
    for (int i : {0, 5, 6, 7})
        EXPECT_FALSE(tela.X(i)->isHidden()) << i;
    const QString problemas = tela.problemas()->toPlainText();
    EXPECT_TRUE(problemas.contains(u"SIM957 - SR202603.CPF, linha 1: A linha tem 13 itens"_s)) << problemas.toStdString();
    EXPECT_EQ(conexao.banco().consulta(u"SELECT COUNT(*) FROM SIM951"_s).valor(0, 0).inteiro(), 3);
}
