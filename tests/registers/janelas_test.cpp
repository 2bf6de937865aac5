// The register windows on real widgets: modes, keyboard, the unit lookup and what the user is
// told when a save or an import goes wrong.

#include "apoiocadastro.h"
#include "registers/frmgestores.h"
#include "registers/frmresponsaveis.h"
#include "ui/apoioui.h"
#include "ui/telas.h"

#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QHeaderView>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets a gestores window on the fixture's connection, shown and active so focus moves
// and key presses behave as on screen. What the window tells the user is read back from mensagens.
class JanelaGestoresTeste : public BaseCadastro {
protected:
    JanelaGestoresTeste()
    {
        // processEvents lets the show and the activation settle before a test asks which widget
        // has the focus.
        janela.show();
        janela.activateWindow();
        QApplication::processEvents();
    }

    QWidget* controle(const char* coluna);
    // Answers nullptr when the control for that column is not a QLineEdit.
    QLineEdit* edit(const char* coluna) { return qobject_cast<QLineEdit*>(controle(coluna)); }

    // Sends a key press to the focused control; answers whether someone took it.
    bool tecla(Qt::Key k)
    {
        QKeyEvent e(QEvent::KeyPress, k, Qt::NoModifier);
        // Both the handler's answer and the event's accepted flag must be true; a key nobody
        // handled counts as not taken.
        return QApplication::sendEvent(QApplication::focusWidget(), &e) && e.isAccepted();
    }

    // Declared before janela, so it exists when the window is built and outlives it.
    MensageiroGravador mensagens;
    // Built after the base class and mensagens, from the base's connection.
    TfrmGestores janela{conexao};
};

// The controls are reached as the window binds them: by the label of their row.
QWidget* JanelaGestoresTeste::controle(const char* coluna)
{
    // Maps the columns the tests use to the label text of their row; a column not listed maps to
    // an empty text.
    const QHash<QString, QString> rotulos = {
        {"NOME", "Nome do Gestor:"}, {"CPF", "CPF do Gestor:"},
        {"TIPO", "Vincular ao Cargo:"}, {"INGRESSO", "Forma de Ingresso no Serviço Público Municipal:"},
        {"NOMEACAO", "Nomeação ou Posse:"},
    };
    const auto labels = janela.findChildren<QLabel*>();
    // The first label with the column's text and a buddy gives the control; the function answers
    // nullptr when none does.
    for (QLabel* l : labels) {
        if (l->text() != rotulos.value(QString::fromUtf8(coluna)))
            continue;
        if (QWidget* w = l->buddy())
            return w;
    }
    return nullptr;
}

TEST_F(JanelaGestoresTeste, LegendasDaJanela)
{
    EXPECT_EQ(janela.windowTitle(), u"Cadastro de Gestores / Ordenadores - Arquivo \"GE.BAS  - 101\"");
    EXPECT_EQ(janela.abas()->tabText(0), u" Cadastro ");
    EXPECT_EQ(janela.abas()->tabText(1), u" Visualizar ");
    EXPECT_EQ(janela.botaoFechar()->text(), u"&Voltar");
    EXPECT_EQ(janela.botaoAjuda()->toolTip(), u"Abrir Arquivo de Ajuda");
    QStringList titulos;
    // Reads the grid's column titles from the model's horizontal header, leading spaces included.
    for (int c = 0; c < janela.grade()->model()->columnCount(); ++c)
        titulos << janela.grade()->model()->headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(titulos, (QStringList{" CÓDIGO", " NOME", " DT INÍCIO", " DT FIM", " TP", "CODLO"}));
    EXPECT_EQ(janela.contador()->text(), u".: 0 Registros encontrados.");
    // The cargo list is taken as the last combo box in the window. Its items show code and title
    // but carry only the code as data.
    auto* cargo = janela.findChildren<QComboBox*>().last();
    EXPECT_EQ(cargo->itemText(0), u"00 - Prefeito");
    EXPECT_EQ(cargo->itemData(0).toString(), u"00");
    // The screen catalogue can build both register windows by class name.
    EXPECT_TRUE(CatalogoTelas::padrao().fabrica(QStringLiteral("TfrmGestores")));
    EXPECT_TRUE(CatalogoTelas::padrao().fabrica(QStringLiteral("TfrmResponsaveis")));
}

TEST_F(JanelaGestoresTeste, AjudaAbreOTopicoDoCadastro)
{
    // An empty TORV9.chm is created in the installation folder; the window passes its path on to
    // the viewer.
    QFile chm(inst.pasta() + QStringLiteral("TORV9.chm"));
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    const QString saida = inst.pasta() + QStringLiteral("argumentos.txt");
    // RERED_VISOR_AJUDA points the window at a script that writes its arguments to saida. The
    // variable is unset right after the click so no later test launches the script.
    qputenv("RERED_VISOR_AJUDA", scriptQueAnotaArgumentos(inst.pasta(), QStringLiteral("visor"), saida).toUtf8());
    janela.botaoAjuda()->click();
    qunsetenv("RERED_VISOR_AJUDA");
    // The viewer gets one argument, the chm path followed by ::/IDH_Topic1990.htm, and no message
    // is shown.
    EXPECT_EQ(esperaLinhas(saida), QStringList{chm.fileName() + QStringLiteral("::/IDH_Topic1990.htm")});
    EXPECT_TRUE(mensagens.mensagens.empty());
}

TEST_F(JanelaGestoresTeste, OkECancelarSoEditandoInserirSoConsultando)
{
    // Checks each control against the mode. Editing enables Ok, Cancelar and the unit code;
    // browsing enables insert, close, search and grid; the unit name stays closed in both.
    const auto confere = [&](bool editando) {
        EXPECT_EQ(janela.editando(), editando);
        EXPECT_EQ(janela.botaoOk()->isEnabled(), editando);
        EXPECT_EQ(janela.botaoCancelar()->isEnabled(), editando);
        EXPECT_EQ(janela.botaoInserir()->isEnabled(), !editando);
        EXPECT_EQ(janela.botaoFechar()->isEnabled(), !editando);
        EXPECT_EQ(janela.textoPesquisa()->isEnabled(), !editando);
        EXPECT_EQ(janela.porCodigo()->isEnabled(), !editando);
        EXPECT_EQ(janela.grade()->isEnabled(), !editando);
        EXPECT_EQ(janela.campoUnidade()->isEnabled(), editando);
        EXPECT_FALSE(janela.nomeUnidade()->isEnabled());
    };
    confere(false);
    // Starting from the Visualizar tab shows that inserting switches back to the Cadastro tab and
    // puts the focus on the unit code.
    janela.abas()->setCurrentIndex(1);
    janela.botaoInserir()->click();
    confere(true);
    EXPECT_EQ(janela.abas()->currentIndex(), 0);
    EXPECT_EQ(QApplication::focusWidget(), janela.campoUnidade());
    // reject, which Escape triggers, does not close the window while a record is being edited.
    janela.reject(); // Escape does not leave a record half-edited
    EXPECT_TRUE(janela.isVisible());
    janela.botaoCancelar()->click();
    confere(false);
    // Cancelling the insert writes nothing.
    EXPECT_TRUE(gestores().vazio());
}

// Enter does what Space does on the focused button, and runs the search from the search box.
TEST_F(JanelaGestoresTeste, EnterApertaOBotaoEPesquisaNaCaixaDePesquisa)
{
    inst.executa(u"INSERT INTO RERED_GEST (CODIGO, NOME, CPF) VALUES (1, 'ANA', '52998224725');"
                 u"INSERT INTO RERED_GEST (CODIGO, NOME, CPF) VALUES (2, 'BRUNO', '52998224725');"_s);
    // Loads both rows written directly into the table, so the search that follows has something to
    // narrow.
    janela.pesquisar();
    ASSERT_EQ(janela.grade()->model()->rowCount(), 2);
    janela.abas()->setCurrentIndex(1);
    janela.textoPesquisa()->setFocus();
    janela.textoPesquisa()->setText(u"BRU"_s);
    // Return in the search box runs the search, narrowing the list to BRUNO, and the focus stays
    // in the box.
    EXPECT_TRUE(tecla(Qt::Key_Return));
    EXPECT_EQ(janela.grade()->model()->rowCount(), 1);
    EXPECT_EQ(QApplication::focusWidget(), janela.textoPesquisa());

    janela.botaoInserir()->setFocus();
    // On a focused button Return acts as a press. The test waits up to two seconds for editing to
    // start instead of checking at once.
    EXPECT_TRUE(tecla(Qt::Key_Return));
    EXPECT_TRUE(QTest::qWaitFor([&] { return janela.editando(); }, 2000)) << "Enter pressed \"&Inserir\"";
    janela.botaoCancelar()->setFocus();
    // Key_Enter, the keypad key, does the same on Cancelar.
    EXPECT_TRUE(tecla(Qt::Key_Enter));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !janela.editando(); }, 2000));
}

TEST_F(JanelaGestoresTeste, EnterESetasPassamDeCampoEmCampo)
{
    janela.inserir();
    int enterNoNome = 0;
    // Counts returnPressed on the name field, to show that the window takes the Enter before the
    // line edit sees it.
    QObject::connect(edit("NOME"), &QLineEdit::returnPressed, [&] { ++enterNoNome; });

    ASSERT_EQ(QApplication::focusWidget(), janela.campoUnidade());
    // From the unit code, Return moves to the name, skipping the closed unit name field.
    EXPECT_TRUE(tecla(Qt::Key_Return));
    EXPECT_EQ(QApplication::focusWidget(), controle("NOME")) << "the unit name is closed and skipped";
    EXPECT_TRUE(tecla(Qt::Key_Enter));
    EXPECT_EQ(enterNoNome, 0) << "the Enter key press goes no further";
    EXPECT_EQ(QApplication::focusWidget(), controle("CPF"));
    // Down moves on from CPF to the TIPO combo box.
    EXPECT_TRUE(tecla(Qt::Key_Down));
    auto* tipo = qobject_cast<QComboBox*>(controle("TIPO"));
    ASSERT_EQ(QApplication::focusWidget(), tipo);
    const int escolhido = tipo->currentIndex();
    // A second Down leaves the combo's selection as it was and moves to INGRESSO; Up then goes
    // back.
    EXPECT_TRUE(tecla(Qt::Key_Down));
    EXPECT_EQ(QApplication::focusWidget(), controle("INGRESSO"));
    EXPECT_EQ(tipo->currentIndex(), escolhido) << "the arrow moved the focus, not the list";
    EXPECT_TRUE(tecla(Qt::Key_Up));
    EXPECT_EQ(QApplication::focusWidget(), tipo);
    EXPECT_TRUE(mensagens.mensagens.empty());
}

TEST_F(JanelaGestoresTeste, SairDoCodigoDaUnidadeProcuraAUnidade)
{
    janela.inserir();
    const struct {
        const char* digitado;
        const char* codigo;
        const char* nome;
        bool avisa;
    } casos[] = {
        {"0100501", "0100501", "FUNDO MUNICIPAL DE SAÚDE", false},
        {"0100502", "0100502", "", true}, // no budget allocation: refused, kept for correction
        {"", "", "", false},
    };
    // A known code fills its name. 0100502 keeps the typed code for correction, shows no name,
    // warns once and takes the focus back. An empty code warns of nothing.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.digitado);
        mensagens.mensagens.clear();
        // A stale name is put in first so the test sees whether the lookup replaces it.
        janela.nomeUnidade()->setText(QStringLiteral("ANTERIOR"));
        // Entering with TabFocusReason, typing, and leaving for NOME is what triggers the lookup.
        janela.campoUnidade()->setFocus(Qt::TabFocusReason);
        janela.campoUnidade()->setText(QString::fromUtf8(c.digitado));
        controle("NOME")->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(janela.campoUnidade()->text(), QString::fromUtf8(c.codigo));
        // An empty code looks nothing up, so the name is not checked.
        if (*c.digitado) {
            EXPECT_EQ(janela.nomeUnidade()->text(), QString::fromUtf8(c.nome));
        }
        EXPECT_EQ(mensagens.textos(), c.avisa ? QStringList{"Código Não Localizado..."} : QStringList());
        EXPECT_EQ(QApplication::focusWidget(), c.avisa ? janela.campoUnidade() : controle("NOME"))
            << "an unknown code gets the focus back";
    }
}

// The code picked, then changed by hand and never left: "&Ok" looks it up too, and an unknown one
// is neither saved nor shown under the unit picked before.
TEST_F(JanelaGestoresTeste, CodigoAlteradoAMaoEOkSemSairNaoGravaUnidadeDesconhecida)
{
    janela.inserir();
    janela.campoUnidade()->setText(u"0100501"_s);
    controle("NOME")->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(janela.nomeUnidade()->text(), u"FUNDO MUNICIPAL DE SAÚDE");
    edit("NOME")->setText(u"JOSÉ DA SILVA"_s);
    edit("CPF")->setText(u"529.982.247-25"_s);
    janela.campoUnidade()->setFocus(Qt::TabFocusReason);
    // The code is changed while its field still has the focus, so no lookup has run on the new
    // text.
    janela.campoUnidade()->setText(u"0100501X"_s);
    // ok looks the code up before saving. The unknown code warns, clears the unit name, keeps
    // editing, returns the focus, and nothing is saved.
    janela.ok();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Código Não Localizado..."_s});
    EXPECT_TRUE(janela.editando());
    EXPECT_TRUE(janela.nomeUnidade()->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), janela.campoUnidade());
    EXPECT_TRUE(gestores().vazio());

    // With a known code ok saves it and shows that unit's name.
    janela.campoUnidade()->setText(u"0100201"_s);
    janela.ok();
    ASSERT_FALSE(janela.editando());
    ASSERT_EQ(gestores().tamanho(), 1u);
    EXPECT_EQ(gestores().valor(0, u"CODLO").texto(), u"0100201");
    EXPECT_EQ(janela.nomeUnidade()->text(), u"GABINETE DO PREFEITO");
}

// Acts on the unit picker once MostraModal has put it on screen.
void quandoAbrirPesquisa(std::function<void(TFrmPesquisaUnidade&)> acao)
{
    // The timer is on the heap because the picker runs in the modal loop that pesquisaUnidade
    // enters. Every 20 ms it scans the top-level windows for a visible picker, then stops and
    // schedules its own deletion before acting, so acao runs once.
    auto* espera = new QTimer;
    espera->setInterval(20);
    QObject::connect(espera, &QTimer::timeout, [espera, acao] {
        const auto janelas = QApplication::topLevelWidgets();
        for (QWidget* w : janelas) {
            if (auto* p = qobject_cast<TFrmPesquisaUnidade*>(w); p && p->isVisible()) {
                espera->stop();
                espera->deleteLater();
                acao(*p);
                return;
            }
        }
    });
    espera->start();
}

TEST_F(JanelaGestoresTeste, PesquisaDeUnidadesPreencheOuLimpa)
{
    LimiteModal limite;
    janela.inserir();
    QStringList titulos;
    // The picker lists the three units of unidades. Emitting doubleClicked on row 1 picks the
    // second unit, 0100501.
    quandoAbrirPesquisa([&](TFrmPesquisaUnidade& p) {
        EXPECT_EQ(p.windowTitle(), u"Pesquisa");
        for (int c = 0; c < p.grade()->model()->columnCount(); ++c)
            titulos << p.grade()->model()->headerData(c, Qt::Horizontal).toString();
        EXPECT_EQ(p.grade()->model()->rowCount(), 3);
        p.grade()->doubleClicked(p.grade()->model()->index(1, 0));
    });
    // Returns once the picker is closed; the code and name are then filled and the focus is back
    // on the code.
    janela.pesquisaUnidade();
    EXPECT_EQ(titulos, (QStringList{"OR", "UO", "UG", "NOME", "CODLO"}));
    EXPECT_EQ(janela.campoUnidade()->text(), u"0100501");
    EXPECT_EQ(janela.nomeUnidade()->text(), u"FUNDO MUNICIPAL DE SAÚDE");
    EXPECT_EQ(janela.focusWidget(), janela.campoUnidade());

    // Closing the picker without a choice clears both unit fields and says nothing.
    quandoAbrirPesquisa([](TFrmPesquisaUnidade& p) { p.reject(); }); // "&Voltar"
    janela.pesquisaUnidade();
    EXPECT_TRUE(janela.campoUnidade()->text().isEmpty());
    EXPECT_TRUE(janela.nomeUnidade()->text().isEmpty());
    EXPECT_TRUE(mensagens.mensagens.empty());
}

TEST_F(JanelaGestoresTeste, CpfInvalidoFicaEmEdicaoComFocoNoCampo)
{
    janela.inserir();
    edit("NOME")->setText(QStringLiteral("GESTOR"));
    // The masked CPF has wrong check digits. The message quotes the field label, editing continues
    // with the focus on CPF, and nothing is saved.
    edit("CPF")->setText(QStringLiteral("123.456.789-00"));
    janela.botaoOk()->click();
    EXPECT_EQ(mensagens.textos(),
              QStringList{"O CPF informado em \"CPF do Gestor\" é inválido. Verifique os dígitos!"});
    EXPECT_TRUE(janela.editando());
    EXPECT_EQ(QApplication::focusWidget(), controle("CPF"));
    EXPECT_TRUE(gestores().vazio());

    // Once the CPF is corrected, Ok saves and the counter shows the new row.
    edit("CPF")->setText(QStringLiteral("52998224725"));
    janela.botaoOk()->click();
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(gestores().tamanho(), 1u);
    EXPECT_EQ(janela.contador()->text(), u".: 1 Registros encontrados.");
}

TEST_F(JanelaGestoresTeste, NomeECpfObrigatoriosCpfComMascaraEBuscaDesligadaNaConsulta)
{
    // The only tool button in the window is the unit lookup.
    QToolButton* busca = janela.findChild<QToolButton*>();
    ASSERT_NE(busca, nullptr);
    EXPECT_FALSE(busca->isEnabled()) << "the unit lookup does nothing while browsing";
    // a closed field is read in the open text's colour
    const QPalette p = edit("NOME")->palette();
    EXPECT_EQ(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Active, QPalette::Text));

    janela.inserir();
    EXPECT_TRUE(busca->isEnabled());
    // Ok with everything blank reports the name first and puts the focus there; the CPF is
    // reported only once a name is given.
    janela.ok();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Informe o Nome do Gestor!"_s});
    EXPECT_EQ(QApplication::focusWidget(), controle("NOME"));
    EXPECT_TRUE(janela.editando());

    edit("NOME")->setText(u"GESTOR"_s);
    janela.ok();
    EXPECT_EQ(mensagens.textos().last(), u"Informe o CPF do Gestor!");
    EXPECT_EQ(QApplication::focusWidget(), controle("CPF"));
    EXPECT_TRUE(gestores().vazio());

    edit("CPF")->setText(u"52998224725"_s);
    janela.ok();
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(gestores().valor(0, u"CPF").texto(), u"52998224725"); // kept as digits
    EXPECT_EQ(edit("CPF")->text(), u"529.982.247-25");              // shown with the mask
    // a short column gets a field no wider than what it keeps
    EXPECT_LT(edit("NOMEACAO")->maximumWidth(), edit("NOME")->width());

    // the list: no title cut, the name the widest column, whole on one line
    janela.inserir();
    // A long name is saved so that the name column has the widest content.
    edit("NOME")->setText(u"MARIA DE FÁTIMA CAVALCANTE NOGUEIRA"_s);
    edit("CPF")->setText(u"111.444.777-35"_s);
    janela.ok();
    janela.abas()->setCurrentIndex(1);
    QApplication::processEvents();
    QHeaderView* cabecalho = janela.grade()->horizontalHeader();
    // Each column is at least as wide as its title and its widest cell, and the name column, 1, is
    // wider than every other.
    for (int c = 0; c < cabecalho->count(); ++c) {
        EXPECT_GE(cabecalho->sectionSize(c), cabecalho->sectionSizeHint(c)) << c;
        EXPECT_GE(cabecalho->sectionSize(c), static_cast<QAbstractItemView*>(janela.grade())->sizeHintForColumn(c))
            << c;
        if (c != 1) {
            EXPECT_GT(cabecalho->sectionSize(1), cabecalho->sectionSize(c)) << c;
        }
    }
}

TEST_F(JanelaGestoresTeste, RecusaDoBancoMostraATraducaoEMantemORegistro)
{
    // With inserts refused, the RECUSADO record fails, while the ACEITO one saved later through
    // alterar goes in.
    recusa(QStringLiteral("RERED_GEST"), QStringLiteral("INSERT"));
    janela.inserir();
    edit("NOME")->setText(QStringLiteral("RECUSADO"));
    edit("CPF")->setText(QStringLiteral("52998224725"));
    janela.botaoOk()->click();
    ASSERT_EQ(mensagens.mensagens.size(), 1u);
    // The error's title is Erro; its text starts with Ocorreram Problemas... and a carriage
    // return, and contains E_RECUSA_INSERT.
    EXPECT_EQ(mensagens.mensagens[0].titulo, u"Erro");
    EXPECT_TRUE(mensagens.mensagens[0].texto.startsWith(u"Ocorreram Problemas...\r"))
        << mensagens.mensagens[0].texto.toStdString();
    EXPECT_TRUE(mensagens.mensagens[0].texto.contains(u"E_RECUSA_INSERT"));
    // The window leaves editing but keeps the typed values, so alterar reopens them for
    // correction.
    EXPECT_FALSE(janela.editando());
    EXPECT_EQ(edit("NOME")->text(), u"RECUSADO") << "the change stays for correction";
    EXPECT_TRUE(gestores().vazio());

    janela.alterar();
    edit("NOME")->setText(QStringLiteral("ACEITO"));
    janela.botaoOk()->click();
    EXPECT_EQ(gestores().tamanho(), 1u);
}

TEST_F(JanelaGestoresTeste, ExcluirNaoPedeConfirmacaoEPesquisaPorCodigoPedeNumero)
{
    janela.inserir();
    edit("NOME")->setText(QStringLiteral("GESTOR"));
    edit("CPF")->setText(QStringLiteral("52998224725"));
    janela.ok();
    janela.abas()->setCurrentIndex(1);
    // Double-clicking a row loads it and switches to the Cadastro tab.
    janela.grade()->doubleClicked(janela.grade()->model()->index(0, 1));
    EXPECT_EQ(janela.abas()->currentIndex(), 0);
    EXPECT_EQ(edit("NOME")->text(), u"GESTOR");

    // excluir deletes at once without asking, and the counter drops to 0.
    janela.excluir();
    EXPECT_TRUE(mensagens.mensagens.empty());
    EXPECT_TRUE(gestores().vazio());
    EXPECT_EQ(janela.contador()->text(), u".: 0 Registros encontrados.");

    // With search by code, the text 1' is refused with a message.
    janela.porCodigo()->setChecked(true);
    janela.textoPesquisa()->setText(QStringLiteral("1'"));
    janela.pesquisar();
    EXPECT_EQ(mensagens.textos(), QStringList{"Informe um código numérico para pesquisar."});
}

TEST_F(JanelaGestoresTeste, ImportarAvisaOResultado)
{
    QTemporaryDir pasta;
    const auto arquivo = [&](const QByteArray& conteudo) {
        const QString caminho = pasta.filePath(QStringLiteral("GE202603.BAS"));
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(conteudo);
        return caminho;
    };
    QString escolhido;
    // escolheArquivo is replaced so that no file dialog opens; the test sets which path it
    // answers.
    janela.escolheArquivo = [&](QWidget*) { return escolhido; };

    // An empty path gives no message.
    janela.importar(); // no file chosen
    EXPECT_TRUE(mensagens.mensagens.empty());

    // A line with only six fields fails the whole import with a single error message.
    escolhido = arquivo("\"101\",\"057\",202600,101,\"01\",\"02\"\r\n");
    janela.importar();
    EXPECT_EQ(mensagens.textos(), QStringList{"Erro ao importar arquivo."});

    mensagens.mensagens.clear();
    // A complete line imports; the success message is shown and the counter is refreshed.
    escolhido = arquivo("\"101\",\"057\",202600,101,\"01\",\"02\",\"52998224725\",\"E\",\"L\",\"P1\",20250101,"
                        "202501,\"GESTOR\",0,\"00\",1\r\n");
    janela.importar();
    EXPECT_EQ(mensagens.textos(), QStringList{"O Arquivo foi Importado com Sucesso!"});
    EXPECT_EQ(janela.contador()->text(), u".: 1 Registros encontrados.");
}

using JanelaResponsaveisTeste = BaseCadastro;

TEST_F(JanelaResponsaveisTeste, AbreALinhaUmEAlteraPeloCpfDoGestor)
{
    MensageiroGravador mensagens;
    TfrmResponsaveis janela(conexao);
    janela.show();
    janela.activateWindow();
    QApplication::processEvents();
    EXPECT_EQ(janela.windowTitle(), u"Cadastro de Responsáveis pela Geração e Envio - Arquivo \"RC.CTR - 999\"");
    EXPECT_EQ(janela.botaoFechar()->text(), u"Sai&r");
    // Opening the window leaves exactly one row in RERED_RESP.
    EXPECT_EQ(le(QStringLiteral("SELECT CODIGO FROM RERED_RESP")).tamanho(), 1u);
    EXPECT_EQ(janela.contador()->text(), u".: 1 Registros encontrados.");

    // Of the three edit buttons, only Alterar is offered.
    QStringList topo;
    for (QPushButton* b : janela.findChildren<QPushButton*>())
        if (b->text() == u"&Inserir" || b->text() == u"&Excluir" || b->text() == u"&Alterar")
            topo << b->text();
    EXPECT_EQ(topo, QStringList{"&Alterar"});

    janela.alterar();
    // alterar puts the focus on a line edit, taken here as the CPF field, whose value is saved as
    // GESTOR_CPF.
    auto* cpf = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_TRUE(cpf);
    cpf->setText(QStringLiteral("52998224725"));
    janela.ok();
    EXPECT_EQ(le(QStringLiteral("SELECT GESTOR_CPF FROM RERED_RESP")).valor(0, 0).texto(), u"52998224725");
    EXPECT_TRUE(mensagens.mensagens.empty());
}

} // namespace
