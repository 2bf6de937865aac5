// The relationship windows, the court-code picker, the importer and the editor-path window on real
// widgets: what is written only on save, what the user is told when the database refuses, and the
// court's code chosen with F2.

#include "apoio/instalacaoteste.h"
#include "app/parametrosprograma.h"
#include "app/win1252.h"
#include "relationships/frmpesquisatce.h"
#include "relationships/frmrelacionamento.h"
#include "plataforma/processo.h"
#include "ui/apoioui.h"
#include "ui/telas.h"
#include "utilities/frmcaminhonotas.h"
#include "utilities/frmimportaxml.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

struct JanelasRelacionamento : ::testing::Test {
    JanelasRelacionamento()
    {
        // One account without a court code and one with 777, plus a trigger that refuses any
        // update setting the code to 999 so a save can be made to fail; the grant lets user
        // QRCTORV8 raise that exception.
        inst.executa(uR"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA', 1);
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) VALUES (10, 1, '218810101', NULL, 'INSS');
INSERT INTO EXTRA (EXTRA, EMPRESA, BALCO, BALCO_TCE, DESCRICAO) VALUES (11, 1, '218810102', '777', 'IRRF');
INSERT INTO FONGRUPO (FONGRUPO, NOME, FONTIPO, FONGRUPOTCE) VALUES ('1', 'EXERCÍCIO CORRENTE', '1', NULL);
CREATE EXCEPTION E_RECUSA 'Código recusado pelo teste';
SET TERM ^ ;
CREATE TRIGGER T_RECUSA FOR EXTRA ACTIVE BEFORE UPDATE POSITION 10 AS
BEGIN IF (NEW.BALCO_TCE = '999') THEN EXCEPTION E_RECUSA; END^
SET TERM ; ^
GRANT USAGE ON EXCEPTION E_RECUSA TO USER QRCTORV8;
)"_s);
        inst.fechaAdministrador();
    }
    QString dados() const { return inst.arquivos().pastaDados; }
    // Each EXTRA row's court code in account order, NULL read as "-", taken from the database
    // rather than the window.
    QStringList codigosExtra()
    {
        QStringList l;
        const fb::Resultado r = conexao.banco().consulta(u"SELECT COALESCE(BALCO_TCE, '-') FROM EXTRA ORDER BY EXTRA"_s);
        for (size_t i = 0; i < r.tamanho(); ++i)
            l << r.valor(i, 0).texto();
        return l;
    }
    // A refused edit fails the test, though the ASSERT returns only from this helper, not from the
    // test.
    static void digita(FrmRelacionamento& j, int linha, int coluna, const QString& texto)
    {
        QAbstractItemModel* m = j.grade()->model();
        ASSERT_TRUE(m->setData(m->index(linha, coluna), texto, Qt::EditRole));
    }

    InstalacaoTeste inst;
    Conexao conexao{inst.host()};
    MensageiroGravador mensagens;
};

constexpr int ColunaCodigoExtra = 2; // EMPRESA, EXTRA, CÓDIGO SIM...

} // namespace

TEST_F(JanelasRelacionamento, TelasNoCatalogo)
{
    const CatalogoTelas c = CatalogoTelas::padrao();
    for (const char* tela : {"TFrmRelacionaExtra", "TFrmRelacionaFonteRecurso", "TfrmCaminhoNotas"})
        EXPECT_TRUE(c.fabrica(QString::fromLatin1(tela))) << tela;
}

TEST_F(JanelasRelacionamento, ExtraSemTabelaCriaAVaziaEGravaSoAoSalvar)
{
    // The court table's XML is absent at first; opening the window creates it empty.
    ASSERT_FALSE(QFile::exists(dados() + u"RERED_EXTRA_ORC.XML"_s));
    std::unique_ptr<FrmRelacionamento> j(criaRelacionaExtra(conexao, nullptr));
    EXPECT_TRUE(QFile::exists(dados() + u"RERED_EXTRA_ORC.XML"_s));
    EXPECT_EQ(j->windowTitle(), u"Relacionamento Contas Extra-Orçamentária com a Tabelas do SIM");
    QAbstractItemModel* m = j->grade()->model();
    // One row per EXTRA account.
    ASSERT_EQ(m->rowCount(), 2);
    // blank: light red; a code the (empty) court table lacks: light yellow
    EXPECT_EQ(m->index(0, ColunaCodigoExtra).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 204, 204));
    EXPECT_EQ(m->index(1, ColunaCodigoExtra).data(Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 204));
    EXPECT_FALSE(m->flags(m->index(0, 3)) & Qt::ItemIsEditable) << "only the court code is typed";

    digita(*j, 0, ColunaCodigoExtra, u"218810101"_s);
    // Typing writes nothing: the database still holds NULL and 777.
    EXPECT_EQ(codigosExtra(), (QStringList{u"-"_s, u"777"_s}));
    j->botaoSalvar()->click();
    EXPECT_EQ(codigosExtra(), (QStringList{u"218810101"_s, u"777"_s}));
    EXPECT_EQ(mensagens.textos(), QStringList{u"Informações Salvas Com Sucesso!"_s});

    // With both codes filled, keeping only the rows with blank codes leaves none.
    j->somenteVazios()->setChecked(true);
    EXPECT_EQ(m->rowCount(), 0);
}

TEST_F(JanelasRelacionamento, RecusaMostraOErroEMantemOQueFoiDigitado)
{
    std::unique_ptr<FrmRelacionamento> j(criaRelacionaExtra(conexao, nullptr));
    digita(*j, 0, ColunaCodigoExtra, u"218810101"_s);
    // 999 is the code the trigger refuses.
    digita(*j, 1, ColunaCodigoExtra, u"999"_s);
    j->botaoSalvar()->click();
    ASSERT_FALSE(mensagens.mensagens.empty()) << "the refusal is shown";
    EXPECT_FALSE(mensagens.textos().contains(u"Informações Salvas Com Sucesso!"_s));
    // Neither row is written, not even the valid first code: the save is all or nothing.
    EXPECT_EQ(codigosExtra(), (QStringList{u"-"_s, u"777"_s}));
    QAbstractItemModel* m = j->grade()->model();
    // Both typed codes survive the refusal, the refused one included, for another try.
    EXPECT_EQ(m->index(0, ColunaCodigoExtra).data().toString(), u"218810101");
    EXPECT_EQ(m->index(1, ColunaCodigoExtra).data().toString(), u"999");

    mensagens.mensagens.clear();
    // With the refused code replaced, a single save writes both.
    digita(*j, 1, ColunaCodigoExtra, u"218810102"_s);
    j->botaoSalvar()->click();
    EXPECT_EQ(codigosExtra(), (QStringList{u"218810101"_s, u"218810102"_s}));
    EXPECT_EQ(mensagens.textos(), QStringList{u"Informações Salvas Com Sucesso!"_s});
}

TEST_F(JanelasRelacionamento, F2EscolheOCodigoDaTabelaSemGravar)
{
    // Written before the window opens, so the court table it reads holds these two items.
    TabelaTribunal t;
    t.insere({u"218810101"_s, u"INSS - Retenções"_s});
    t.insere({u"100002004"_s, u"Restos a Pagar 2004"_s});
    t.grava(dados() + u"RERED_EXTRA_ORC.XML"_s);
    std::unique_ptr<FrmRelacionamento> j(criaRelacionaExtra(conexao, nullptr));
    j->show();
    j->grade()->setCurrentIndex(j->grade()->model()->index(0, ColunaCodigoExtra));

    LimiteModal limite;
    // picks in the picker once it is on screen
    QTimer escolhe;
    // Scans the top-level windows for the visible picker; stopping the timer first keeps it from
    // acting twice.
    QObject::connect(&escolhe, &QTimer::timeout, [&escolhe] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* p = qobject_cast<FrmPesquisaTCE*>(w);
            if (!p || !p->isVisible())
                continue;
            escolhe.stop();
            // Filtering by "restos" leaves only "Restos a Pagar 2004", so the match ignores letter
            // case.
            p->pesquisa()->setText(u"restos"_s);
            EXPECT_EQ(p->grade()->rowCount(), 1);
            p->selecionar();
        }
    });
    escolhe.start(20);
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    // Returns only after selecionar() has closed the picker.
    QApplication::sendEvent(j->grade(), &f2);

    EXPECT_EQ(j->grade()->model()->index(0, ColunaCodigoExtra).data().toString(), u"100002004");
    EXPECT_EQ(codigosExtra(), (QStringList{u"-"_s, u"777"_s})) << "nothing written before the save";
    // The court line shows 17 spaces, the code, two spaces and the description.
    EXPECT_EQ(j->linhaTribunal()->text(), QString(17, u' ') + u"100002004  Restos a Pagar 2004"_s);
}

TEST_F(JanelasRelacionamento, FonteDeRecursoComOk)
{
    std::unique_ptr<FrmRelacionamento> j(criaRelacionaFonteRecurso(conexao, nullptr));
    EXPECT_EQ(j->botaoSalvar()->text(), u"&OK");
    // Row 0, column 1 is FONGRUPOTCE of the only resource source.
    digita(*j, 0, 1, u"1"_s);
    j->botaoSalvar()->click();
    EXPECT_EQ(conexao.banco().consulta(u"SELECT FONGRUPOTCE FROM FONGRUPO"_s).valor(0, 0).texto(), u"1");
    EXPECT_EQ(mensagens.textos(), QStringList{u"Alteração Salva Com Sucesso!"_s});
}

TEST_F(JanelasRelacionamento, ImportadorMostraOProgressoEOsAvisos)
{
    const QString xml = dados() + u"RERED_FONTE_RECURSO.XML"_s;
    TabelaTribunal().grava(xml);
    FrmImportaXML semTexto(dados() + u"NAO_HA.TXT"_s, xml);
    // The TXT named here does not exist, so ok() only warns.
    semTexto.ok();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Arquivo TXT não foi encontrado na pasta Escolhida. Verifique!"_s});

    mensagens.mensagens.clear();
    const QString txt = dados() + u"RERED_FONTE_RECURSO.TXT"_s;
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // Each line puts the code in a 20-character field before the description, ends in CRLF and is
    // encoded in Windows-1252; the blank middle line yields no item.
    f.write(win1252::codifica(u"1                   Exercício Corrente\r\n\r\n2                   Anteriores\r\n"_s));
    f.close();
    FrmImportaXML importador(txt, xml);
    EXPECT_EQ(importador.caminho()->text(), txt) << "the path keeps its letter case";
    importador.ok();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Importação Concluida!"_s});
    // The progress counts all three lines, the blank one included, while only two items reach the
    // table.
    EXPECT_EQ(importador.progresso()->maximum(), 3);
    EXPECT_EQ(importador.progresso()->value(), 3);
    EXPECT_EQ(TabelaTribunal::le(xml).itens().size(), 2u);
}

TEST_F(JanelasRelacionamento, CaminhoDoEditorGravaOParametro)
{
    TfrmCaminhoNotas j(conexao);
    // nothing stored yet: the desktop's opener of text files is proposed (nothing where there is none)
    EXPECT_EQ(j.caminho()->text(), plataforma::editorTextoPadrao());
    j.caminho()->setText(u"/usr/bin/gedit"_s);
    // Stores the path as a program parameter, read back through ParametrosPrograma from the "D"
    // folder and by a new window.
    j.salvar();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Parâmetro Salvo Com Sucesso!"_s});
    EXPECT_EQ(ParametrosPrograma(conexao.host().CaminhoSistema(u"D"_s)).blocoNotas(), u"/usr/bin/gedit");
    TfrmCaminhoNotas outra(conexao);
    EXPECT_EQ(outra.caminho()->text(), u"/usr/bin/gedit");
}

TEST_F(JanelasRelacionamento, PesquisaInsereGravaEGeraTexto)
{
    const QString xml = dados() + u"RERED_EXTRA_ORC.XML"_s;
    // Building the picker creates the empty table file when none exists.
    FrmPesquisaTCE p(conexao, tabelas::extraOrcamentaria(), u"Relação"_s, u"218810101 - INSS"_s);
    EXPECT_TRUE(QFile::exists(xml)) << "created empty when absent";
    // Save is enabled only while there are unsaved changes: off at first, on after inserir(), off
    // again after a successful salvar().
    EXPECT_FALSE(p.botaoSalvar()->isEnabled());
    p.inserir();
    EXPECT_TRUE(p.botaoSalvar()->isEnabled());
    p.grade()->item(0, 0)->setText(u"200000101"_s);
    p.grade()->item(0, 1)->setText(u"Duodécimo da Câmara"_s);
    ASSERT_TRUE(p.salvar());
    EXPECT_EQ(mensagens.textos(), QStringList{u"Dados Gravados com Sucesso!"_s});
    EXPECT_FALSE(p.botaoSalvar()->isEnabled());
    // The XML now holds only the inserted item.
    EXPECT_EQ(TabelaTribunal::le(xml).itens(), (std::vector<ItemTabela>{{u"200000101"_s, u"Duodécimo da Câmara"_s}}));

    // Ctrl+F10 shows "Gerar TXT": the table's codes, then the host's codes the table lacks.
    QKeyEvent ctrlF10(QEvent::KeyPress, Qt::Key_F10, Qt::ControlModifier);
    QApplication::sendEvent(&p, &ctrlF10);
    EXPECT_FALSE(p.botaoGerarTxt()->isHidden());
    // The TXT takes the XML's name and folder; of the host's codes only 777 is added, since
    // account 10 has none stored.
    p.gerarTxt();
    QFile f(dados() + u"RERED_EXTRA_ORC.TXT"_s);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), win1252::codifica(u"200000101           Duodécimo da Câmara\r\n"
                                             u"777                 IRRF\r\n"_s));
}
