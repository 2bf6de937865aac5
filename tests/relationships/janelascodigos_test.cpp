// The court-code windows of powers, organs, units and bank accounts, and the revenue unit window,
// on real widgets: opened from the catalogue, coloured by what is filled, saved with the success
// message, a refusal shown with the typed values kept.

#include "apoio/instalacaoteste.h"
#include "registers/frmgestores.h"
#include "relationships/frmrelacionamento.h"
#include "relationships/frmunidadereceita.h"
#include "ui/apoioui.h"
#include "ui/telas.h"
#include "widgets/pesquisas.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTimer>
#include <QtTest/QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Light red, which the windows paint on a code cell while its row is incomplete; the tests compare
// the background exactly, so these components must match the window's.
const QColor Vermelho(255, 204, 204);
// Light green, painted once every code a row needs is filled in.
const QColor Verde(192, 220, 192);

// Each test gets a fresh installation with the fixture data, the program's connection to it and a
// recorder of what the windows tell the user.
struct JanelasCodigos : ::testing::Test {
    JanelasCodigos()
    {
        conexao.banco(); // the program creates its own tables (RERED_GEST) when it connects
        inst.executaArquivo(u"generators/fixtures/bas.sql"_s);
        // The single CADCLI row the revenue unit window saves into; umValor reads its TCECE_REC
        // with no filter, taking the first row.
        inst.executa(uR"(
INSERT INTO CADCLI (MEXER, CLNT1, CGC) VALUES ('2026', 'PREFEITURA MUNICIPAL DE TESTE', '11.222.333/0001-81');
)"_s);
        inst.fechaAdministrador();
    }
    // Answers the first column of the first row as text, so the tests check what reached the
    // database and not what the window's model holds.
    QString umValor(const QString& sql) { return conexao.banco().consulta(sql).valor(0, 0).texto(); }
    // Matches the exact text, mnemonic ampersand included; the first match wins, and a missing
    // button records a non-fatal failure and returns nullptr.
    static QPushButton* botao(QWidget& j, const QString& texto)
    {
        for (QPushButton* b : j.findChildren<QPushButton*>()) {
            if (b->text() == texto)
                return b;
        }
        ADD_FAILURE() << "sem o botão " << texto.toStdString();
        return nullptr;
    }

    InstalacaoTeste inst;
    // Declared after inst because members are built in declaration order and this one needs
    // inst.host().
    Conexao conexao{inst.host()};
    MensageiroGravador mensagens;
};

} // namespace

TEST_F(JanelasCodigos, TelasNoCatalogo)
{
    const CatalogoTelas c = CatalogoTelas::padrao();
    for (const char* tela : {"TfrmOrgaoSIM", "TFSIMPoder", "TFSIMUOrcamentaria", "TFSIMUnidade", "TFRMCCorrente", "TFrmUnidadeReceita"})
        EXPECT_TRUE(c.fabrica(QString::fromLatin1(tela))) << tela;
}

TEST_F(JanelasCodigos, ContaBancariaVerdeSoComOsDoisCodigosESalva)
{
    std::unique_ptr<FrmRelacionamento> j(criaContasBancarias(conexao, nullptr));
    EXPECT_EQ(j->windowTitle(), u"(TORV - SIM)");
    QAbstractItemModel* m = j->grade()->model();
    ASSERT_EQ(m->rowCount(), 8);
    const int convenio = 5; // account 6, without organ and unit
    EXPECT_EQ(m->index(convenio, 2).data().toString(), u"004");
    // amounts and dates as an accountant reads them
    EXPECT_EQ(m->index(1, 6).data().toString(), u"90.000,50");
    EXPECT_EQ(m->index(1, 5).data().toString(), u"01/01/2026");
    EXPECT_EQ(m->index(0, 0).data(Qt::BackgroundRole).value<QColor>(), Verde);
    EXPECT_EQ(m->index(0, 1).data(Qt::BackgroundRole).value<QColor>(), Verde);
    EXPECT_FALSE(m->flags(m->index(0, 2)) & Qt::ItemIsEditable);

    // the organ alone: both columns still light red
    ASSERT_TRUE(m->setData(m->index(convenio, 0), u"02"_s, Qt::EditRole));
    // The colour follows the pair: with only the organ filled, both cells stay red, not just the
    // empty unit.
    EXPECT_EQ(m->index(convenio, 0).data(Qt::BackgroundRole).value<QColor>(), Vermelho);
    EXPECT_EQ(m->index(convenio, 1).data(Qt::BackgroundRole).value<QColor>(), Vermelho);
    ASSERT_TRUE(m->setData(m->index(convenio, 1), u"01"_s, Qt::EditRole));
    EXPECT_EQ(m->index(convenio, 0).data(Qt::BackgroundRole).value<QColor>(), Verde);
    // setData changes only the model: ORGAOCC is still NULL, read back as "-".
    EXPECT_TRUE(umValor(u"SELECT COALESCE(ORGAOCC, '-') FROM DESCON WHERE CONTA = 6"_s) == u"-");

    j->botaoSalvar()->click();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Alteração Salva Com Sucesso!"_s});
    // The concatenation reads "02/01", so the one save wrote both columns.
    EXPECT_EQ(umValor(u"SELECT ORGAOCC || '/' || UNIDADECC FROM DESCON WHERE CONTA = 6"_s), u"02/01");
}

TEST_F(JanelasCodigos, UnidadeGestoraRecusadaMostraOErroEMantemOQueFoiDigitado)
{
    std::unique_ptr<FrmRelacionamento> j(criaSIMUnidade(conexao, nullptr));
    QAbstractItemModel* m = j->grade()->model();
    ASSERT_EQ(m->rowCount(), 4);
    EXPECT_EQ(m->index(1, 2).data(Qt::BackgroundRole).value<QColor>(), Vermelho); // the procuradoria has no UG
    ASSERT_TRUE(m->setData(m->index(0, 2), u"4"_s, Qt::EditRole));
    // February has no 31st, so this date makes the save refuse; setData itself accepts the raw
    // text.
    ASSERT_TRUE(m->setData(m->index(0, 5), u"31/02/2001"_s, Qt::EditRole));
    j->botaoSalvar()->click();
    // Some message appears but never the success text, and CODTCE keeps 1: the valid code 4 is not
    // written on its own.
    ASSERT_FALSE(mensagens.mensagens.empty()) << "the refusal is shown";
    EXPECT_FALSE(mensagens.textos().contains(u"Alteração Salva Com Sucesso!"_s));
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABUNIDADE WHERE CODLO = '0201'"_s), u"1");
    // Both typed values stay in the model, so only the date needs correcting.
    EXPECT_EQ(m->index(0, 2).data().toString(), u"4");
    EXPECT_EQ(m->index(0, 5).data().toString(), u"31/02/2001");

    mensagens.mensagens.clear();
    ASSERT_TRUE(m->setData(m->index(0, 5), u"28/02/2001"_s, Qt::EditRole));
    j->botaoSalvar()->click();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Alteração Salva Com Sucesso!"_s});
    // DT_LEI comes back in ISO form when concatenated, so 28/02/2001 reads "2001-02-28".
    EXPECT_EQ(umValor(u"SELECT CODTCE || ' ' || DT_LEI FROM TABUNIDADE WHERE CODLO = '0201'"_s), u"4 2001-02-28");
}

// The law's number takes digits only and its date is checked as it is typed: what is neither never
// reaches the database as a raw conversion error.
TEST_F(JanelasCodigos, NumeroEDataDaLeiConferidosAoDigitar)
{
    std::unique_ptr<FrmRelacionamento> j(criaSIMUnidade(conexao, nullptr));
    j->show();
    QApplication::setActiveWindow(j.get());
    QTableView* g = j->grade();
    QAbstractItemModel* m = g->model();
    // Opens the editor of row 0 in the given column and types key by key, so the column's input
    // rules apply as they would for a user; answers the editor, or nullptr with a recorded
    // failure.
    const auto digita = [&](int coluna, const QString& texto) {
        g->setCurrentIndex(m->index(0, coluna)); // the grid edits the current cell
        // Lets the grid open its editor and hand it focus before focusWidget is asked.
        QApplication::processEvents();
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        if (!editor) {
            ADD_FAILURE() << "sem editor na coluna " << coluna;
            return static_cast<QLineEdit*>(nullptr);
        }
        editor->clear();
        // Clears the old text and moves the cursor to the start without selecting, so the keys are
        // not appended after leftovers.
        editor->home(false);
        QTest::keyClicks(editor, texto);
        return editor;
    };
    // Column 4 is the law's number: letters are dropped as they are typed, so "abc12x3" leaves
    // "123".
    QLineEdit* lei = digita(4, u"abc12x3"_s);
    ASSERT_TRUE(lei);
    EXPECT_EQ(lei->text(), u"123");
    QTest::keyClick(lei, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(m->index(0, 4).data().toString(), u"123");

    QLineEdit* data = digita(5, u"31022026"_s);
    ASSERT_TRUE(data);
    // Saved with the date editor still open: the check sees its text, and the refusal also keeps
    // the committed number 123 from being written, LEI_NUMERO staying 12.
    j->botaoSalvar()->click();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Data inválida, favor redigitá-la."_s});
    EXPECT_EQ(umValor(u"SELECT COALESCE(LEI_NUMERO, '-') FROM TABUNIDADE WHERE CODLO = '0201'"_s), u"12")
        << "nothing saved while the cell holds no date";
    data->clear();
    data->home(false);
    QTest::keyClicks(data, u"28022026"_s);
    j->botaoSalvar()->click();
    EXPECT_EQ(mensagens.textos().last(), u"Alteração Salva Com Sucesso!");
    EXPECT_EQ(umValor(u"SELECT LEI_NUMERO || ' ' || DT_LEI FROM TABUNIDADE WHERE CODLO = '0201'"_s), u"123 2026-02-28");
}

TEST_F(JanelasCodigos, PoderesEUnidadesOrcamentariasAbremESalvam)
{
    std::unique_ptr<FrmRelacionamento> p(criaSIMPoder(conexao, nullptr));
    EXPECT_EQ(p->windowTitle(), u"Códigos para Orgãos - Arquivo \"OR.BAS - 103\"");
    ASSERT_TRUE(p->grade()->model()->setData(p->grade()->model()->index(1, 1), u"3"_s, Qt::EditRole));
    p->botaoSalvar()->click();
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABPODER WHERE PODER = '02'"_s), u"3");

    // Opened only after the powers were saved, so its list is read with the new code.
    std::unique_ptr<FrmRelacionamento> o(criaSIMUOrcamentaria(conexao, nullptr));
    QAbstractItemModel* m = o->grade()->model();
    EXPECT_EQ(m->index(2, 0).data().toString(), u"3"); // the power's court code just saved
    ASSERT_TRUE(m->setData(m->index(2, 2), u"09"_s, Qt::EditRole));
    o->botaoSalvar()->click();
    EXPECT_EQ(umValor(u"SELECT CODTCE FROM TABORGAO WHERE PODER = '02' AND ORGAO = '01'"_s), u"09");
    EXPECT_EQ(mensagens.textos(), (QStringList{u"Alteração Salva Com Sucesso!"_s, u"Alteração Salva Com Sucesso!"_s}));
}

TEST_F(JanelasCodigos, UnidadeDeReceitaEscolhidaNaPesquisa)
{
    TFrmUnidadeReceita j(conexao);
    j.show();
    EXPECT_TRUE(j.codigo()->isReadOnly());
    j.alterar();
    EXPECT_FALSE(j.codigo()->isReadOnly());

    LimiteModal limite;
    // pesquisar() blocks in a modal dialog, so this timer, firing every 20 ms inside that dialog's
    // event loop, is what drives the picker.
    QTimer escolhe;
    int linha = 1; // 01/05, the health secretariat; -1: "&Voltar"
    QObject::connect(&escolhe, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TFrmPesquisaUnidadeOrcamentaria*>(QApplication::activeModalWidget());
        if (!d)
            return;
        // Read on every tick, so changing linha later switches the same timer from choosing to
        // rejecting.
        if (linha < 0) {
            d->reject();
            return;
        }
        d->grade()->setCurrentIndex(d->grade()->model()->index(linha, 2));
        d->botaoOk()->click();
    });
    escolhe.start(20);
    j.pesquisar();
    EXPECT_EQ(j.codigo()->text(), u"0105");
    EXPECT_EQ(j.nome()->text(), u"SECRETARIA DE SAÚDE");
    botao(j, u"&Ok"_s)->click();
    EXPECT_EQ(umValor(u"SELECT TCECE_REC FROM CADCLI"_s), u"0105");
    EXPECT_TRUE(j.codigo()->isReadOnly());

    // "&Voltar" in the picker clears the unit; "&Cancelar" brings back the stored one
    j.alterar();
    linha = -1;
    j.pesquisar();
    escolhe.stop();
    EXPECT_EQ(j.codigo()->text(), QString());
    EXPECT_EQ(j.nome()->text(), QString());
    botao(j, u"&Cancelar"_s)->click();
    EXPECT_EQ(j.codigo()->text(), u"0105");
    EXPECT_EQ(j.nome()->text(), u"SECRETARIA DE SAÚDE");
    EXPECT_TRUE(mensagens.mensagens.empty());
}

TEST_F(JanelasCodigos, F2NaContaBancariaTrazOrgaoEUnidadeDaUnidadeGestoraSemGravar)
{
    std::unique_ptr<FrmRelacionamento> j(criaContasBancarias(conexao, nullptr));
    j->show();
    QAbstractItemModel* m = j->grade()->model();
    const int convenio = 5;
    j->grade()->setCurrentIndex(m->index(convenio, 0));

    LimiteModal limite;
    QTimer escolhe;
    QObject::connect(&escolhe, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<TFrmPesquisaUnidade*>(QApplication::activeModalWidget()))
            d->escolhe(2); // 01/05/01, the FMS
    });
    escolhe.start(20);
    // sendEvent is synchronous: it returns only after the picker opened by F2 has been closed from
    // the timer.
    QKeyEvent f2(QEvent::KeyPress, Qt::Key_F2, Qt::NoModifier);
    QApplication::sendEvent(j->grade(), &f2);
    escolhe.stop();
    // Picking unit 01/05/01 fills the row's organ with 05 and its unit with 01.
    EXPECT_EQ(m->index(convenio, 0).data().toString(), u"05");
    EXPECT_EQ(m->index(convenio, 1).data().toString(), u"01");
    // The pick changes only the model; ORGAOCC stays NULL until the save below.
    EXPECT_EQ(umValor(u"SELECT COALESCE(ORGAOCC, '-') FROM DESCON WHERE CONTA = 6"_s), u"-");
    j->botaoSalvar()->click();
    EXPECT_EQ(umValor(u"SELECT ORGAOCC || '/' || UNIDADECC FROM DESCON WHERE CONTA = 6"_s), u"05/01");
}
