// The generation screen on an embedded test database: opening, remembered parameters, the choice
// of files, a run on the worker thread with its status list and error tab, refusals, cancelling,
// opening a generated file, the line window, the print buttons and the search buttons.

#include "apoio/instalacaoteste.h"
#include "apoioui.h"
#include "app/arquivos.h"
#include "app/ini.h"
#include "engine/formatadores.h"
#include "engine/trabalho.h"
#include "ui/aguarde.h"
#include "ui/barragrupos.h"
#include "ui/geracao.h"
#include "ui/opendiretorio.h"
#include "ui/principal.h"
#include "plataforma/sinais.h"
#include "widgets/erros.h"
#include "widgets/mostramodal.h"
#include "widgets/pesquisaempresa.h"

#include <csignal>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <QtCore/qtestsupport_core.h>
#include <atomic>
#include <thread>

using namespace Qt::Literals::StringLiterals;

namespace {

// The client row gives the year 2026, and there are three entities. Entity 3, 'FMS', has a
// three-letter name, which is under generator 101's minimum of 5, so it logs the run's one content
// error. It is also the only entity with a CODMUNTCE, which the entity picker test reads back as
// municipality 5.
const char* const Fixture = R"(
INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, CGC, ENDERE) VALUES ('2026', 'PREFEITURA MUNICIPAL DE TESTE', 'Teste',
  'Fulano de Tal', '11.222.333/0001-81', 'Rua A, 1');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 1);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA MUNICIPAL DE TESTE', 2);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (3, 'FMS', 3, 5);
)";

// These are the file titles as the error grid's TIPO column and the cboArquivo filter show them:
// the code, a dash, then the description.
const QString Ge = u"101 - GESTORES"_s;
const QString Cb = u"106 - CONTAS BANCÁRIAS DO MUNICÍPIO"_s;
// This is the warning message a run ends with when any file logged an error.
const QString ComErro = u"Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"_s;

// 101: one record per entity of the run; a name shorter than five letters is an error.
Gerador listaEntidades(std::atomic<bool>* espera = nullptr)
{
    // ListaEntidades goes straight into the IN list. With CheckConsolidar ticked by preenche, the
    // SQL log check expects it to read 1,2,3.
    Gerador g{u"101"_s,
              [](const ValoresExecucao& x) {
                  return u"SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA IN (%1) ORDER BY EMPRESA"_s.arg(
                      x.ListaEntidades);
              },
              [espera](Arquivo& a, const fb::Linha& r) {
                  // A run held inside its first file until the test lets it go (at most 30 s).
                  for (int i = 0; espera && !*espera && i < 3000; ++i)
                      QThread::msleep(10);
                  // Each record starts with the file's common fields, which the expected file
                  // shows as "101","057",202600. Then come the entity code and the name passed
                  // through TCE_Texto with a size of 40, and the line is written.
                  a.escreve(a.comuns() << r[u"EMPRESA"].texto() << TCE_Texto(r[u"NOME"], 40));
                  // 'FMS' is shorter than 5, so this call logs the error row that the error tab
                  // tests read: field NOME DA ENTIDADE with the given solution text.
                  a.ValidaTamanhoMinimo(5, u"NOME DA ENTIDADE"_s, u"Informe o nome completo."_s, r[u"NOME"].texto());
              }};
    // The wait window is only put up for the held runs. It starts at position 2 of a maximum of 5,
    // which the cancel test reads back from the Tfrmaguarde child.
    if (espera) // long work shows the wait window
        g.preparo = [](Arquivo& a) { a.aguarde(u"Aguarde...\r Montando"_s, 2, 5); };
    return g;
}

// A file whose query finds nothing: mandatory when `solucao` is given.
Gerador semLinhas(const QString& codigo, const QString& solucao = {})
{
    // EMPRESA < 0 matches no row, so the record function never runs. With a solucao, the empty
    // file is reported as a missing mandatory file with one error line. Without one, its status
    // row shows "-" lines and the run can still succeed.
    return {codigo, [](const ValoresExecucao&) { return u"SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA < 0"_s; },
            [](Arquivo&, const fb::Linha&) {}, solucao};
}

// One embedded installation and connection serve the whole suite. Each test gets a fresh ini, an
// empty output folder and its own generator set, and a MensageiroGravador so that no message box
// blocks a test.
class TelaGeracao : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The Fixture rows are loaded before the connection is made, so every test sees the same
        // three entities.
        instalacao_ = new InstalacaoTeste;
        instalacao_->executa(QString::fromLatin1(Fixture));
        conexao_ = new Conexao(instalacao_->host());
    }
    static void TearDownTestSuite()
    {
        // The connection is deleted before the installation whose host it was opened on.
        delete conexao_;
        delete instalacao_;
    }
    void SetUp() override
    {
        // Deleting the ini means each screen opens without parameters remembered by an earlier
        // test.
        QFile::remove(ini());
        QDir(saida()).removeRecursively();
        QDir().mkpath(saida());
        // These two generators form the base run. A test that adds another generator with code 101
        // or 106 relies on it taking that code's place: the zip test only succeeds if the 106
        // without a solution replaces this one.
        geradores_.adiciona(listaEntidades());
        geradores_.adiciona(semLinhas(u"106"_s, u"Cadastre as contas bancárias."_s));
    }

    static QString ini() { return instalacao_->arquivos().pastaDados + u"TCMCEPARAM.ini"_s; }
    static QString saida() { return instalacao_->pasta() + u"saida/"_s; }
    // Generated files are expected in a P2026 subfolder of the output folder, as in GE202602.BAS.
    static QString gerado(const QString& nome) { return saida() + u"P2026/"_s + nome; }
    static QString trabalho(const QString& nome) { return instalacao_->pasta() + nome; }

    std::unique_ptr<TfrmGeraArquivoTXT> abre()
    {
        // The screen is built on its own, outside the main window, with the test's geradores_ and
        // the suite connection.
        auto t = std::make_unique<TfrmGeraArquivoTXT>(*conexao_, geradores_);
        t->resize(1200, 800);
        t->show();
        return t;
    }

    // The main window, its generation screen using the test's generators.
    std::unique_ptr<TFrmPrincipalRERED> janelaPrincipal()
    {
        auto principal = std::make_unique<TFrmPrincipalRERED>(*conexao_, u"maria"_s);
        // The screen is registered under its class name, so that abreFilha builds it with the
        // test's geradores_ and the same connection.
        principal->navegador().telas().registra(u"TfrmGeraArquivoTXT"_s, [this](const ContextoTela& ctx) {
            return new TfrmGeraArquivoTXT(ctx.conexao, geradores_);
        });
        return principal;
    }
    // Shows the main window and opens the generation screen in it, filled in (null when it did not open).
    TfrmGeraArquivoTXT* abreGeracao(TFrmPrincipalRERED& principal)
    {
        principal.show();
        principal.navegador().abreFilha(u"TfrmGeraArquivoTXT"_s);
        // The screen is found only if abreFilha created it under the main window. A null result
        // lets the callers stop with ASSERT_NE or ASSERT_TRUE.
        auto* t = principal.findChild<TfrmGeraArquivoTXT*>();
        if (t)
            preenche(*t);
        return t;
    }

    template <class T>
    static T* controle(const QWidget& t, const QString& nome)
    {
        // A missing control records a failure that names it, and null is still returned to the
        // caller.
        T* c = t.findChild<T*>(nome);
        EXPECT_NE(c, nullptr) << "sem o controle " << nome.toStdString();
        return c;
    }
    static QPushButton* botao(const QWidget& t, const QString& texto)
    {
        // Buttons are looked up by caption, and the first exact match wins. A missing caption
        // records a failure and gives null.
        const auto botoes = t.findChildren<QPushButton*>();
        for (QPushButton* b : botoes)
            if (b->text() == texto)
                return b;
        ADD_FAILURE() << "sem o botão " << texto.toStdString();
        return nullptr;
    }
    static QListWidgetItem* entrada(const QWidget& t, const QString& texto)
    {
        // This is an exact match on the entry's text in ListaArquivos. It gives null when there is
        // no such entry, which the first test uses for 305.
        const auto itens = controle<QListWidget>(t, u"ListaArquivos"_s)->findItems(texto, Qt::MatchExactly);
        return itens.isEmpty() ? nullptr : itens.first();
    }

    // Reference "02 - Fevereiro", PR consolidated, municipality 57, entity 1, unless changed after.
    static void preenche(const QWidget& t)
    {
        // Index 2 is the reference that the generated names show as 202602, for example
        // GE202602.BAS.
        controle<QComboBox>(t, u"cboMesSIM"_s)->setCurrentIndex(2);
        controle<QComboBox>(t, u"ComboResponsavel"_s)->setCurrentIndex(0);
        controle<QCheckBox>(t, u"CheckConsolidar"_s)->setChecked(true);
        // The output path is the test's own saida(), which is emptied in SetUp.
        controle<QLineEdit>(t, u"edCaminho"_s)->setText(saida());
        controle<QLineEdit>(t, u"edMunicipio"_s)->setText(u"57"_s);
        controle<QLineEdit>(t, u"edEmpresa"_s)->setText(u"1"_s);
    }
    // Presses "Gerar Arquivos" and waits for the worker; false when it did not end.
    static bool gera(TfrmGeraArquivoTXT& t)
    {
        botao(t, u"Gerar Arquivos"_s)->click();
        // qWaitFor keeps the event loop running while it waits. The worker needs this to post its
        // status rows and final message back. If emExecucao is still true after 60 s, the result
        // is false. A refused run never starts the worker, so this returns at once.
        return QTest::qWaitFor([&] { return !t.emExecucao(); }, 60000);
    }

    // These are shared by every test. They are set in SetUpTestSuite and freed in
    // TearDownTestSuite.
    static InstalacaoTeste* instalacao_;
    static Conexao* conexao_;
    MensageiroGravador mensagens_;
    Geradores geradores_;
};
InstalacaoTeste* TelaGeracao::instalacao_ = nullptr;
Conexao* TelaGeracao::conexao_ = nullptr;

} // namespace

TEST_F(TelaGeracao, AbreComOsParametrosLembradosSemArquivosDeTrabalhoEComAsRegrasDaReferencia)
{
    // These ini values are read when the screen opens. The checks below tie each index to its
    // combo text; for example, RESPONSAVELENVIO 1 opens as "CA - Câmara Municipal" and TIPOENVIO 2
    // as "M - Mensal".
    ArquivoIni p(ini());
    p.gravaInteiro(u"RERED"_s, u"REFERENCIA"_s, 0);
    p.gravaInteiro(u"RERED"_s, u"RESPONSAVELENVIO"_s, 1);
    p.gravaInteiro(u"RERED"_s, u"TIPOENVIO"_s, 2);
    p.grava(u"RERED"_s, u"UNIDADE"_s, u"057"_s);
    p.grava(u"RERED"_s, u"NEMPRESA"_s, u"1 - PREFEITURA"_s);
    p.gravaBooleano(u"RERED"_s, u"CheckBAL"_s, true); // the budget reference unticks it all the same
    // Each work file is created empty before the screen opens, so the test can see that opening
    // deletes every one of them.
    for (const QString& a : trabalho::todos()) {
        QFile f(trabalho(a));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    const auto t = abre();
    EXPECT_EQ(t->windowTitle(), u"Gera Arquivo TXT");
    // The year in the title is the 2026 of the Fixture's client row.
    EXPECT_EQ(t->titulo()->text(), u"TCM - CE  [ S I M  -  2026 ]");
    for (const QString& a : trabalho::todos())
        EXPECT_FALSE(QFile::exists(trabalho(a))) << a.toStdString();

    EXPECT_EQ(controle<QComboBox>(*t, u"cboMesSIM"_s)->currentText(), u"00 - Gerar Orçamento");
    EXPECT_EQ(controle<QComboBox>(*t, u"ComboResponsavel"_s)->currentText(), u"CA - Câmara Municipal");
    EXPECT_EQ(controle<QComboBox>(*t, u"ComboTipoEnvio"_s)->currentText(), u"M - Mensal");
    EXPECT_EQ(controle<QLineEdit>(*t, u"edMunicipio"_s)->text(), u"057");
    EXPECT_EQ(controle<QLabel>(*t, u"lblNome"_s)->text(), u"1 - PREFEITURA");

    QTabWidget* abas = t->abas();
    // The error and SQL tabs stay hidden until a run logs errors or Ctrl+F10 asks for the SQL tab.
    EXPECT_EQ(abas->currentIndex(), TfrmGeraArquivoTXT::AbaGeracao);
    EXPECT_EQ(abas->tabText(TfrmGeraArquivoTXT::AbaArquivos), u"Escolha os Arquivos");
    EXPECT_FALSE(abas->isTabVisible(TfrmGeraArquivoTXT::AbaErros));
    EXPECT_FALSE(abas->isTabVisible(TfrmGeraArquivoTXT::AbaSql));
    EXPECT_TRUE(botao(*t, u"Gerar Arquivos"_s)->isEnabled());
    // Before any run, both print buttons are disabled and Imprimir Erros is hidden.
    EXPECT_FALSE(botao(*t, u"Imp. Etiqueta"_s)->isEnabled());
    EXPECT_FALSE(botao(*t, u"Imprimir Oficio"_s)->isEnabled());
    EXPECT_TRUE(botao(*t, u"Imprimir Erros"_s)->isHidden());

    // reference "00": the budget groups, ticked and enabled; the checklist follows its groups
    const auto grupo = [&](const QString& g) { return controle<QCheckBox>(*t, u"Check"_s + g); };
    // With reference 00, the budget groups ORC, BAS and CPF start ticked and enabled. BAL is
    // unticked and disabled even though the ini had ticked it.
    for (const QString& g : {u"ORC"_s, u"BAS"_s, u"CPF"_s}) {
        EXPECT_TRUE(grupo(g)->isChecked()) << g.toStdString();
        EXPECT_TRUE(grupo(g)->isEnabled()) << g.toStdString();
    }
    EXPECT_FALSE(grupo(u"BAL"_s)->isChecked());
    EXPECT_FALSE(grupo(u"BAL"_s)->isEnabled());
    EXPECT_EQ(grupo(u"BAS"_s)->text(), u"Inf. Básicas (.BAS)");
    // Checklist entries follow their group: an entry of ticked BAS is checked, and an entry of BAL
    // is unchecked and not enabled.
    EXPECT_EQ(entrada(*t, u"OR.BAS 103-ÓRGÃOS"_s)->checkState(), Qt::Checked);
    EXPECT_EQ(entrada(*t, u"BR.BAL 301-BALANCETES DE RECEITAS ORÇAMENTÁRIAS"_s)->checkState(), Qt::Unchecked);
    EXPECT_FALSE(entrada(*t, u"BR.BAL 301-BALANCETES DE RECEITAS ORÇAMENTÁRIAS"_s)->flags() & Qt::ItemIsEnabled);
    // Files 305 to 308 have no entry, so entrada returns null rather than an unchecked item.
    EXPECT_EQ(entrada(*t, u"BC.BAL 305-BALANCETE CONTÁBIL"_s), nullptr); // 305 to 308 have no entry

    // a monthly reference: every group but the budget's
    controle<QComboBox>(*t, u"cboMesSIM"_s)->setCurrentIndex(5);
    // After switching to index 5, a monthly reference, the groups swap over: ORC goes off and BAL
    // comes on, with their entries following.
    EXPECT_FALSE(grupo(u"ORC"_s)->isChecked());
    EXPECT_TRUE(grupo(u"BAL"_s)->isChecked());
    EXPECT_EQ(entrada(*t, u"BR.BAL 301-BALANCETES DE RECEITAS ORÇAMENTÁRIAS"_s)->checkState(), Qt::Checked);
    EXPECT_EQ(entrada(*t, u"DO.ORC 200-DADOS DO ORÇAMENTO"_s)->checkState(), Qt::Unchecked);
}

TEST_F(TelaGeracao, GruposMarcarTodosEChecklist)
{
    const auto t = abre();
    // This is a monthly reference, under which BAS starts ticked, so the first click below turns
    // it off.
    controle<QComboBox>(*t, u"cboMesSIM"_s)->setCurrentIndex(2);
    QCheckBox* bas = controle<QCheckBox>(*t, u"CheckBAS"_s);
    QListWidgetItem* ge = entrada(*t, u"GE.BAS 101-GESTORES"_s);

    bas->click(); // off: its entries follow, unticked and disabled
    EXPECT_EQ(ge->checkState(), Qt::Unchecked);
    EXPECT_FALSE(ge->flags() & Qt::ItemIsEnabled);
    bas->click();
    EXPECT_EQ(ge->checkState(), Qt::Checked);
    EXPECT_TRUE(ge->flags() & Qt::ItemIsEnabled);

    ge->setCheckState(Qt::Unchecked); // a single entry of a ticked group
    // CheckMarcarLista resets every entry to its group's state. That undoes the single untick made
    // just above.
    controle<QCheckBox>(*t, u"CheckMarcarLista"_s)->click(); // the entries take their group's state again
    EXPECT_EQ(ge->checkState(), Qt::Checked);

    controle<QCheckBox>(*t, u"CheckTOD"_s)->click(); // "Marcar Todos" off
    EXPECT_FALSE(bas->isChecked());
    EXPECT_FALSE(controle<QCheckBox>(*t, u"CheckOSE"_s)->isChecked());
    EXPECT_EQ(ge->checkState(), Qt::Unchecked);
    controle<QCheckBox>(*t, u"CheckTOD"_s)->click();
    EXPECT_TRUE(bas->isChecked());
    EXPECT_FALSE(controle<QCheckBox>(*t, u"CheckORC"_s)->isChecked()); // never with a monthly reference
}

TEST_F(TelaGeracao, ParametrosLembradosAoFecharEReabrir)
{
    {
        // The inner block destroys the screen, so the checks that follow see only what close()
        // wrote to the ini.
        const auto t = abre();
        preenche(*t);
        controle<QComboBox>(*t, u"cboMesSIM"_s)->setCurrentIndex(3);
        controle<QComboBox>(*t, u"ComboResponsavel"_s)->setCurrentIndex(2);
        controle<QComboBox>(*t, u"ComboTipoEnvio"_s)->setCurrentIndex(3);
        controle<QCheckBox>(*t, u"CheckConsolidar"_s)->setChecked(false);
        controle<QLineEdit>(*t, u"edEmpresa"_s)->setText(u"3"_s);
        // Clicking CheckDCR flips the state the reference gave it, so the saved value is false.
        controle<QCheckBox>(*t, u"CheckDCR"_s)->click();
        // CkZipar is ticked here only to show later that it is not among the remembered values.
        controle<QCheckBox>(*t, u"CkZipar"_s)->setChecked(true);
        EXPECT_TRUE(t->close());
    }
    ArquivoIni p(ini());
    EXPECT_EQ(p.leInteiro(u"RERED"_s, u"REFERENCIA"_s, -1), 3);
    EXPECT_EQ(p.leInteiro(u"RERED"_s, u"RESPONSAVELENVIO"_s, -1), 2);
    EXPECT_EQ(p.leInteiro(u"RERED"_s, u"TIPOENVIO"_s, -1), 3);
    EXPECT_FALSE(p.leBooleano(u"RERED"_s, u"CheckConsolidar"_s, true));
    EXPECT_FALSE(p.leBooleano(u"RERED"_s, u"CheckDCR"_s, true));
    // The path is saved exactly as typed, trailing slash included.
    EXPECT_EQ(p.le(u"RERED"_s, u"CAMINHO"_s), saida());

    const auto t = abre();
    EXPECT_EQ(controle<QComboBox>(*t, u"cboMesSIM"_s)->currentText(), u"03 - Março");
    EXPECT_EQ(controle<QComboBox>(*t, u"ComboResponsavel"_s)->currentText(), u"UG - Unidades Gestoras");
    EXPECT_EQ(controle<QComboBox>(*t, u"ComboTipoEnvio"_s)->currentText(), u"E - Motivos Especificos");
    EXPECT_FALSE(controle<QCheckBox>(*t, u"CheckConsolidar"_s)->isChecked());
    EXPECT_EQ(controle<QLineEdit>(*t, u"edCaminho"_s)->text(), saida());
    // The "57" typed by preenche comes back unpadded. The "057" in the first test was how the ini
    // stored it.
    EXPECT_EQ(controle<QLineEdit>(*t, u"edMunicipio"_s)->text(), u"57");
    EXPECT_EQ(controle<QLineEdit>(*t, u"edEmpresa"_s)->text(), u"3");
    EXPECT_FALSE(controle<QCheckBox>(*t, u"CkZipar"_s)->isChecked()); // not remembered
    EXPECT_TRUE(controle<QCheckBox>(*t, u"CheckDCR"_s)->isChecked()); // the remembered reference rules the groups
}

TEST_F(TelaGeracao, ExecucaoComErrosPreencheListaDeStatusEAbaDeErros)
{
    const auto t = abre();
    preenche(*t);
    ASSERT_TRUE(gera(*t));

    // The whole run produces exactly one message, a warning, because both files logged errors.
    ASSERT_EQ(mensagens_.mensagens.size(), 1u);
    EXPECT_EQ(mensagens_.mensagens[0].texto, ComErro);
    EXPECT_EQ(mensagens_.mensagens[0].titulo, u"Atenção");
    EXPECT_EQ(mensagens_.mensagens[0].icone, Mensageiro::Icone::Aviso);

    // status list: both files in error (the second is a missing mandatory file: one line)
    QTreeWidget* lista = t->listaStatus();
    QStringList titulos;
    for (int c = 0; c < lista->columnCount(); ++c)
        titulos << lista->headerItem()->text(c);
    EXPECT_EQ(titulos, (QStringList{u"Arquivo Gerado"_s, u"Descrição do Arquivo"_s, u"Linhas"_s, u"Data"_s,
                                    u"Tamanho"_s, u"Arquivo Salvo em..."_s}));
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    const QTreeWidgetItem* ge = lista->topLevelItem(0);
    // File names are built from the prefix, the year, the month and the group's extension: GE +
    // 2026 + 02 + .BAS.
    EXPECT_EQ(ge->text(0), u"GE202602.BAS");
    EXPECT_EQ(ge->text(1), u"101-GESTORES");
    // There are three lines, one for each entity of the consolidated run.
    EXPECT_EQ(ge->text(2), u"3");
    EXPECT_EQ(ge->text(3), QDate::currentDate().toString(u"dd/MM/yyyy"_s));
    EXPECT_TRUE(ge->text(4).endsWith(u" Kb"_s));
    // The paths are compared through QFileInfo, so different spellings of the same file still
    // match.
    EXPECT_EQ(QFileInfo(ge->text(5)), QFileInfo(gerado(u"GE202602.BAS"_s)));
    // UserRole holds the ImagemStatus. The icon must be the very pixmap that imagemStatus hands
    // out, compared by cache key.
    EXPECT_EQ(ge->data(0, Qt::UserRole).toInt(), int(ImagemStatus::Erro));
    EXPECT_EQ(ge->icon(0).cacheKey(), imagemStatus(ImagemStatus::Erro).cacheKey());
    // Colours are checked on particular cells only: pale yellow at column 0 of the first row and
    // pale green at column 5 of the second.
    EXPECT_EQ(ge->background(0).color(), QColor(255, 255, 236));
    const QTreeWidgetItem* cb = lista->topLevelItem(1);
    EXPECT_EQ(cb->text(0), u"CB202602.BAS");
    EXPECT_EQ(cb->text(1), u"106-CONTAS BANCÁRIAS DO MUNICÍPIO");
    // The missing mandatory file still counts one line, although its query found nothing.
    EXPECT_EQ(cb->text(2), u"1");
    EXPECT_EQ(cb->background(5).color(), QColor(210, 230, 210));

    // There are two errors: the short name of 'FMS' and the missing file 106.
    EXPECT_EQ(t->rotuloErros()->text(), u"2 Erros Encontrados.");
    EXPECT_EQ(t->rotuloArquivo()->text(), QString());
    // The total bar ends full.
    EXPECT_EQ(t->barraTotal()->value(), t->barraTotal()->maximum());
    // The SQL log keeps the query with ListaEntidades expanded to all three entities, because
    // CheckConsolidar is ticked.
    EXPECT_TRUE(t->logSql()->toPlainText().contains(
        u"SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA IN (1,2,3) ORDER BY EMPRESA"_s));

    // the buttons after a run that logged errors
    EXPECT_TRUE(botao(*t, u"Gerar Arquivos"_s)->isEnabled());
    // After a run with errors, both print buttons are enabled and Imprimir Erros is shown.
    EXPECT_TRUE(botao(*t, u"Imp. Etiqueta"_s)->isEnabled());
    EXPECT_TRUE(botao(*t, u"Imprimir Oficio"_s)->isEnabled());
    EXPECT_TRUE(botao(*t, u"Imprimir Erros"_s)->isVisible());
    EXPECT_TRUE(botao(*t, u"Imprimir Erros"_s)->isEnabled());

    // the error tab
    EXPECT_TRUE(t->abas()->isTabVisible(TfrmGeraArquivoTXT::AbaErros));
    // A run with errors shows the error tab and switches to it.
    EXPECT_EQ(t->abas()->currentIndex(), TfrmGeraArquivoTXT::AbaErros);
    const QAbstractItemModel* m = t->gradeErros()->model();
    ASSERT_EQ(m->rowCount(), 2);
    const auto celula = [&](int linha, int coluna) { return m->index(linha, coluna).data().toString(); };
    // Row 0 is the short-name error on entity 3's record. LINHA holds that whole record line.
    EXPECT_EQ(celula(0, ModeloErros::TIPO), Ge);
    EXPECT_EQ(celula(0, ModeloErros::SEQ), u"5");
    EXPECT_EQ(celula(0, ModeloErros::ID), u"NOME DA ENTIDADE");
    EXPECT_EQ(celula(0, ModeloErros::ERRO), u"CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER).");
    EXPECT_EQ(celula(0, ModeloErros::CORRIGIR), u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"FMS\" ");
    EXPECT_EQ(celula(0, ModeloErros::SOLUCAO), u"Informe o nome completo.");
    EXPECT_EQ(celula(0, ModeloErros::LINHA), u"\"101\",\"057\",202600,3,\"FMS\"");
    EXPECT_EQ(celula(1, ModeloErros::TIPO), Cb);
    EXPECT_EQ(celula(1, ModeloErros::ID), u"ARQUIVO OBRIGATÓRIO");
    // The missing-file error has sequence 0. The sort test relies on it being the smallest value,
    // against 5 in row 0.
    EXPECT_EQ(celula(1, ModeloErros::SEQ), u"0");
    // Widths allow 8 pixels per character of a column's longest value: the 19 characters of
    // "ARQUIVO OBRIGATÓRIO" give 152. SEQ allows 10 per character of its five-letter title
    // "CAMPO", which gives 50.
    EXPECT_EQ(t->gradeErros()->columnWidth(ModeloErros::ID), 8 * 19); // "ARQUIVO OBRIGATÓRIO"
    EXPECT_EQ(t->gradeErros()->columnWidth(ModeloErros::SEQ), 10 * 5); // the title "CAMPO"
    // the file's title: its longest value, less where the screen is short of room
    EXPECT_LE(t->gradeErros()->columnWidth(ModeloErros::TIPO), 8 * 35);

    // the note box shows the current cell in full
    t->gradeErros()->setCurrentIndex(m->index(0, ModeloErros::CORRIGIR));
    // Setting the current index is enough to refresh the note box, without any click. Moving to
    // row 1's SOLUCAO shows the solution given to semLinhas.
    EXPECT_EQ(t->notaErro()->toPlainText(), u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"FMS\" ");
    t->gradeErros()->setCurrentIndex(m->index(1, ModeloErros::SOLUCAO));
    EXPECT_EQ(t->notaErro()->toPlainText(), u"Cadastre as contas bancárias.");

    // the files and the work files
    QFile f(gerado(u"GE202602.BAS"_s));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Records end with CR LF and come in EMPRESA order. 'FMS' is written even though its record
    // logged an error.
    EXPECT_EQ(f.readAll(), QByteArray("\"101\",\"057\",202600,1,\"PREFEITURA MUNICIPAL DE TESTE\"\r\n"
                                      "\"101\",\"057\",202600,2,\"CAMARA MUNICIPAL DE TESTE\"\r\n"
                                      "\"101\",\"057\",202600,3,\"FMS\"\r\n"));
    // The error log is also kept as a work file and holds the same two errors.
    const auto log = trabalho::le(trabalho(trabalho::LogErros));
    ASSERT_TRUE(log);
    EXPECT_EQ(trabalho::erros(*log).size(), 2u);
}

TEST_F(TelaGeracao, FiltrosDaAbaDeErrosEOrdemPelosTitulos)
{
    const auto t = abre();
    preenche(*t);
    ASSERT_TRUE(gera(*t));
    QComboBox* status = controle<QComboBox>(*t, u"cboFiltro"_s);
    QComboBox* arquivo = controle<QComboBox>(*t, u"cboArquivo"_s);
    QStringList opcoes, arquivos;
    for (int i = 0; i < status->count(); ++i)
        opcoes << status->itemText(i);
    for (int i = 0; i < arquivo->count(); ++i)
        arquivos << arquivo->itemText(i);
    // The status filter offers three choices and a blank last item, and starts on "Erros e
    // Advertências".
    EXPECT_EQ(opcoes, (QStringList{u"Erros"_s, u"Advertências"_s, u"Erros e Advertências"_s, QString()}));
    EXPECT_EQ(status->currentText(), u"Erros e Advertências");
    EXPECT_EQ(arquivos, (QStringList{u"TODOS"_s, Ge, Cb})); // each file once, in the order of its first error

    const QAbstractItemModel* m = t->gradeErros()->model();
    // Picking a file narrows the grid to that file's rows, through a filter expression on TIPO.
    arquivo->setCurrentText(Cb);
    ASSERT_EQ(m->rowCount(), 1);
    EXPECT_EQ(m->index(0, ModeloErros::TIPO).data().toString(), Cb);
    EXPECT_EQ(t->modeloErros().expressaoFiltro(), u" (TIPO = '106 - CONTAS BANCÁRIAS DO MUNICÍPIO') ");
    status->setCurrentText(u"Advertências"_s);
    EXPECT_EQ(m->rowCount(), 0);
    status->setCurrentText(u"Erros"_s);
    arquivo->setCurrentText(u"TODOS"_s);
    EXPECT_EQ(m->rowCount(), 2);

    // a click on a title sorts by it, a second click reverses
    QHeaderView* titulos = t->gradeErros()->horizontalHeader();
    // A click is sent as a press and a release to the header's viewport, 5 pixels into the
    // column's section and half-way down.
    const auto clicaTitulo = [&](int coluna) {
        const QPoint p(titulos->sectionViewportPosition(coluna) + 5, titulos->height() / 2);
        QMouseEvent aperta(QEvent::MouseButtonPress, p, titulos->viewport()->mapToGlobal(p), Qt::LeftButton,
                           Qt::LeftButton, Qt::NoModifier);
        QMouseEvent solta(QEvent::MouseButtonRelease, p, titulos->viewport()->mapToGlobal(p), Qt::LeftButton,
                          Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(titulos->viewport(), &aperta);
        QApplication::sendEvent(titulos->viewport(), &solta);
    };
    // The first click sorts ascending, so the missing-file error with sequence 0 comes first. The
    // second click puts sequence 5 first, and the indicator reads descending.
    clicaTitulo(ModeloErros::SEQ);
    EXPECT_EQ(m->index(0, ModeloErros::SEQ).data().toString(), u"0");
    clicaTitulo(ModeloErros::SEQ);
    EXPECT_EQ(m->index(0, ModeloErros::SEQ).data().toString(), u"5");
    EXPECT_EQ(titulos->sortIndicatorOrder(), Qt::DescendingOrder);
}

TEST_F(TelaGeracao, ZipExistentePerguntaAntesDeSubstituir)
{
    // This 106 has no solution, so its empty query is no error, and the prefeitura-only run
    // succeeds.
    geradores_.adiciona(semLinhas(u"106"_s));
    // This is the archive name expected for municipality 057, reference 202602 and entity 1,
    // inside the P2026 folder.
    const QString zip = gerado(u"057202602P000001.zip"_s);
    const auto t = abre();
    preenche(*t);
    controle<QCheckBox>(*t, u"CheckConsolidar"_s)->setChecked(false); // the prefeitura alone: no error
    controle<QCheckBox>(*t, u"CkZipar"_s)->setChecked(true);
    ASSERT_TRUE(gera(*t));
    EXPECT_EQ(mensagens_.textos(), QStringList{u"Arquivos Gerados Com Sucesso!"_s});
    EXPECT_TRUE(mensagens_.perguntas.empty());
    EXPECT_TRUE(QFile::exists(zip));
    EXPECT_FALSE(QFile::exists(gerado(u"GE202602.BAS"_s))); // zipped, then deleted

    // the worker waits for the answer given on the interface thread
    mensagens_.mensagens.clear();
    // The second run finds the first run's archive. respostaConfirma is still false, so the
    // replacement is refused.
    ASSERT_TRUE(gera(*t));
    ASSERT_EQ(mensagens_.perguntas.size(), 1u);
    EXPECT_EQ(mensagens_.perguntas[0].texto, u"Substituir Arquivo Existente: "_s + zip + u'?'); // the platform's own path
    // no success: the last word says the archive was not made and that the one there is older
    EXPECT_EQ(mensagens_.textos(),
              QStringList{u"Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente\rMotivo: a "
                          u"substituição do arquivo existente não foi confirmada\rO arquivo "_s
                          + zip + u" é de uma geração anterior e não contém os arquivos desta."_s});
    EXPECT_EQ(mensagens_.mensagens[0].icone, Mensageiro::Icone::Aviso);
    EXPECT_TRUE(QFile::exists(gerado(u"GE202602.BAS"_s))); // no archive written: the files stay

    // With the answer now yes, the third run asks again, replaces the archive and deletes the
    // loose file.
    mensagens_.respostaConfirma = true;
    mensagens_.mensagens.clear();
    ASSERT_TRUE(gera(*t));
    EXPECT_EQ(mensagens_.perguntas.size(), 2u);
    EXPECT_EQ(mensagens_.textos(), QStringList{u"Arquivos Gerados Com Sucesso!"_s});
    EXPECT_FALSE(QFile::exists(gerado(u"GE202602.BAS"_s)));
}

TEST_F(TelaGeracao, RecusaMostraAMensagemEFocaOControle)
{
    // Each case breaks one field of a filled-in screen. The run is refused before any file is
    // made, with an information message and focus on the broken control. A municipality of "000"
    // counts as empty, index -1 leaves no reference chosen, and index 1 of ComboResponsavel
    // clashes with the CheckConsolidar ticked by preenche.
    const struct {
        const char* caso;
        std::function<void(const QWidget&)> altera;
        QString mensagem;
        QString foco;
    } casos[] = {
        {"município vazio", [](const QWidget& t) { controle<QLineEdit>(t, u"edMunicipio"_s)->clear(); },
         u"É Necessário escolher um Código de Municipio!"_s, u"edMunicipio"_s},
        {"município 000", [](const QWidget& t) { controle<QLineEdit>(t, u"edMunicipio"_s)->setText(u"000"_s); },
         u"É Necessário escolher um Código de Municipio!"_s, u"edMunicipio"_s},
        {"entidade 0", [](const QWidget& t) { controle<QLineEdit>(t, u"edEmpresa"_s)->setText(u"0"_s); },
         u"É Necessário escolher um Código de Entidade!"_s, u"edEmpresa"_s},
        {"diretório vazio", [](const QWidget& t) { controle<QLineEdit>(t, u"edCaminho"_s)->clear(); },
         u"Informe o Diretório onde os Arquivos serão Gravados!"_s, u"edCaminho"_s},
        {"sem referência", [](const QWidget& t) { controle<QComboBox>(t, u"cboMesSIM"_s)->setCurrentIndex(-1); },
         u"Escolha o Mês de Referência !"_s, u"cboMesSIM"_s},
        {"consolidar a câmara",
         [](const QWidget& t) { controle<QComboBox>(t, u"ComboResponsavel"_s)->setCurrentIndex(1); },
         u"Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!"_s, u"ComboResponsavel"_s},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        mensagens_.mensagens.clear();
        const auto t = abre();
        preenche(*t);
        c.altera(*t);
        // The screen is left on the files tab, so the test can see the refusal bring the
        // generation tab back.
        t->abas()->setCurrentIndex(TfrmGeraArquivoTXT::AbaArquivos);
        // gera returns at once here, because a refused run never starts the worker.
        ASSERT_TRUE(gera(*t));
        ASSERT_EQ(mensagens_.mensagens.size(), 1u);
        EXPECT_EQ(mensagens_.mensagens[0].texto, c.mensagem);
        EXPECT_EQ(mensagens_.mensagens[0].titulo, u"Atenção");
        EXPECT_EQ(mensagens_.mensagens[0].icone, Mensageiro::Icone::Informacao);
        EXPECT_EQ(t->abas()->currentIndex(), TfrmGeraArquivoTXT::AbaGeracao);
        ASSERT_NE(t->focusWidget(), nullptr);
        EXPECT_EQ(t->focusWidget()->objectName(), c.foco);
        // There are no status rows, because nothing ran. The inputs and "Gerar Arquivos" stay
        // enabled, ready for a corrected attempt.
        EXPECT_EQ(t->listaStatus()->topLevelItemCount(), 0);
        EXPECT_TRUE(botao(*t, u"Gerar Arquivos"_s)->isEnabled());
        EXPECT_FALSE(botao(*t, u"Imprimir Oficio"_s)->isEnabled());
        EXPECT_TRUE(controle<QLineEdit>(*t, u"edMunicipio"_s)->isEnabled());
    }
}

TEST_F(TelaGeracao, CancelarParaDepoisDoArquivoEmCursoComATelaRespondendo)
{
    // solto holds the worker inside its first record until the test sets it, for at most 30 s.
    std::atomic<bool> solto = false;
    // This 101 takes the base one's place and has a preparo, so the wait window appears.
    geradores_.adiciona(listaEntidades(&solto));
    const auto janela = janelaPrincipal();
    TFrmPrincipalRERED& principal = *janela;
    principal.resize(1200, 800);
    auto* t = abreGeracao(principal);
    ASSERT_NE(t, nullptr);

    botao(*t, u"Gerar Arquivos"_s)->click();
    // the worker sits inside file 101 while the interface thread goes on
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->listaStatus()->topLevelItemCount() == 1; }, 20000));
    // The first status row has appeared while the worker is held inside record one, and the screen
    // still answers the checks below.
    EXPECT_TRUE(t->emExecucao());
    EXPECT_EQ(t->rotuloArquivo()->text(), u"Gerando Arquivo: 101 - GESTORES");
    // The row's status is Preenchendo while the file is still being written.
    EXPECT_EQ(t->listaStatus()->topLevelItem(0)->data(0, Qt::UserRole).toInt(), int(ImagemStatus::Preenchendo));
    EXPECT_FALSE(botao(*t, u"Gerar Arquivos"_s)->isEnabled());
    EXPECT_FALSE(botao(*t, u"Imprimir Oficio"_s)->isEnabled());
    EXPECT_TRUE(botao(*t, u"Cancelar"_s)->isEnabled());
    EXPECT_FALSE(controle<QLineEdit>(*t, u"edMunicipio"_s)->isEnabled());
    // no other screen shares the connection meanwhile
    for (QAction* menu : principal.menuBar()->actions())
        EXPECT_FALSE(menu->isEnabled()) << menu->text().toStdString();
    EXPECT_FALSE(principal.barraLateral()->isEnabled());
    // The wait window is a child of the screen and shows what preparo gave it: the text, position
    // 2 and maximum 5.
    const Tfrmaguarde* aguarde = t->findChild<Tfrmaguarde*>();
    ASSERT_NE(aguarde, nullptr);
    EXPECT_TRUE(aguarde->isVisible());
    EXPECT_EQ(aguarde->texto(), u"Aguarde...\r Montando");
    EXPECT_EQ(aguarde->posicao(), 2);
    EXPECT_EQ(aguarde->maximo(), 5);

    // the record bar of a streamed file is busy and counts the records written so far
    EXPECT_TRUE(QTest::qWaitFor([&] { return t->barraParcial()->format() == u"0 registros"; }, 20000));
    // A maximum of 0 puts a QProgressBar into its busy mode, with no end known.
    EXPECT_EQ(t->barraParcial()->maximum(), 0);

    botao(*t, u"Cancelar"_s)->click();
    // heard at once, while the worker is still inside its record
    EXPECT_TRUE(t->emExecucao());
    EXPECT_FALSE(botao(*t, u"Cancelar"_s)->isEnabled());
    EXPECT_TRUE(t->rotuloArquivo()->text().startsWith(u"Cancelando..."_s));
    // Only now can the held record finish. The worker then sees the cancel before its next record.
    solto = true;
    ASSERT_TRUE(QTest::qWaitFor([&] { return !t->emExecucao(); }, 60000));

    EXPECT_EQ(mensagens_.textos(), QStringList{u"Operação Cancelada. Verifique os Erros ocorridos."_s});
    EXPECT_EQ(mensagens_.mensagens[0].icone, Mensageiro::Icone::Erro);
    ASSERT_EQ(t->listaStatus()->topLevelItemCount(), 1); // 106 never ran
    // the file under way stopped at its next record: removed, and its row says so
    EXPECT_EQ(t->listaStatus()->topLevelItem(0)->text(2), u"-");
    // Column 5 holds ArquivoCancelado in place of the saved path, and the status image is
    // Advertencia.
    EXPECT_EQ(t->listaStatus()->topLevelItem(0)->text(5), ArquivoCancelado);
    EXPECT_EQ(t->listaStatus()->topLevelItem(0)->data(0, Qt::UserRole).toInt(), int(ImagemStatus::Advertencia));
    EXPECT_FALSE(QFile::exists(gerado(u"GE202602.BAS"_s)));
    // Cancelar is enabled again once the run is over.
    EXPECT_TRUE(botao(*t, u"Cancelar"_s)->isEnabled());
    EXPECT_TRUE(t->abas()->isTabVisible(TfrmGeraArquivoTXT::AbaErros));
    EXPECT_TRUE(botao(*t, u"Imprimir Erros"_s)->isVisible());
    // After a cancelled run, Imprimir Oficio stays disabled, even though the error tab and
    // Imprimir Erros are shown.
    EXPECT_FALSE(botao(*t, u"Imprimir Oficio"_s)->isEnabled());
    EXPECT_TRUE(botao(*t, u"Gerar Arquivos"_s)->isEnabled());
    for (QAction* menu : principal.menuBar()->actions())
        EXPECT_TRUE(menu->isEnabled()) << menu->text().toStdString();
    EXPECT_TRUE(principal.barraLateral()->isEnabled());
    // The wait window was hidden when the run ended.
    EXPECT_FALSE(aguarde->isVisible());
    EXPECT_FALSE(QFile::exists(gerado(u"CB202602.BAS"_s)));
}

TEST_F(TelaGeracao, DestruirDuranteAExecucaoEsperaOArquivoEmCursoSemTravar)
{
    std::atomic<bool> solto = false;
    geradores_.adiciona(listaEntidades(&solto));
    // There is no main window here. The screen is destroyed while the worker is still held.
    auto t = abre();
    preenche(*t);
    botao(*t, u"Gerar Arquivos"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->listaStatus()->topLevelItemCount() == 1; }, 20000));
    // the run's last message finds nobody to answer it: it must not wait for one
    std::thread solta([&] {
        QThread::msleep(100);
        solto = true;
    });
    // reset() blocks in the screen's destructor while the worker is held. solto is therefore set
    // from a second thread 100 ms later, because the interface thread cannot set it while it is
    // blocked.
    t.reset();
    solta.join();
    // No message reached the recorder, because the screen was gone when the run ended.
    EXPECT_TRUE(mensagens_.mensagens.empty());
    EXPECT_FALSE(QFile::exists(gerado(u"CB202602.BAS"_s))); // cancelled inside the file under way,
    EXPECT_FALSE(QFile::exists(gerado(u"GE202602.BAS"_s))); // which is not left half-written
}

TEST_F(TelaGeracao, FecharDuranteAExecucaoCancelaEFechaAoTerminar)
{
    std::atomic<bool> solto = false;
    geradores_.adiciona(listaEntidades(&solto));
    const auto janela = janelaPrincipal();
    TFrmPrincipalRERED& principal = *janela;
    // QPointer turns null once the screen is deleted, and the wait loop below checks for that.
    QPointer<TfrmGeraArquivoTXT> t = abreGeracao(principal);
    ASSERT_TRUE(t);
    botao(*t, u"Gerar Arquivos"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->listaStatus()->topLevelItemCount() == 1; }, 20000));

    // "Sair" of the panel and the child window's own buttons stay usable during the run
    QAction* sair = nullptr;
    QWidget* botaoSair = nullptr;
    // Sair is found by its caption in any toolbar of the main window, and its button is found
    // through widgetForAction.
    for (QToolBar* painel : principal.findChildren<QToolBar*>())
        for (QAction* a : painel->actions())
            if (a->text() == u"Sair") {
                sair = a;
                botaoSair = painel->widgetForAction(a);
            }
    ASSERT_TRUE(sair && botaoSair);
    EXPECT_TRUE(botaoSair->isEnabled());
    // the maximized child window's buttons sit in the menu bar's corner
    EXPECT_TRUE(principal.menuBar()->isEnabled());
    // This is only checked when there is a top-right corner widget.
    if (QWidget* botoesFilha = principal.menuBar()->cornerWidget(Qt::TopRightCorner)) {
        EXPECT_TRUE(botoesFilha->isEnabled());
    }

    // closing the child window asks first; "Não" leaves the run alone
    sair->trigger();
    ASSERT_EQ(mensagens_.perguntas.size(), 1u);
    EXPECT_EQ(mensagens_.perguntas[0].titulo, u"Atenção");
    EXPECT_TRUE(mensagens_.perguntas[0].texto.startsWith(u"Há uma Geração de Arquivos em andamento."_s));
    EXPECT_TRUE(botao(*t, u"Cancelar"_s)->isEnabled());
    // processEvents lets any queued close take effect. The screen must still be up after the "no"
    // answer.
    QApplication::processEvents();
    EXPECT_TRUE(t && t->isVisible());

    // "Sim": the run is cancelled and the window stays until it has stopped
    mensagens_.respostaConfirma = true;
    sair->trigger();
    EXPECT_EQ(mensagens_.perguntas.size(), 2u);
    EXPECT_TRUE(t);
    EXPECT_FALSE(botao(*t, u"Cancelar"_s)->isEnabled());
    // The child window stays in the MDI area while the worker is held.
    EXPECT_EQ(principal.areaFilhas()->subWindowList().size(), 1);
    solto = true;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            // Pending deferred deletions are delivered on each check, so the QPointer clears as
            // soon as the screen's deletion is processed.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !t;
        },
        60000));
    // Both the screen and its MDI subwindow are gone. The run stopped before 106, so no CB file
    // exists.
    EXPECT_TRUE(principal.areaFilhas()->subWindowList().isEmpty());
    EXPECT_FALSE(QFile::exists(gerado(u"CB202602.BAS"_s)));
}

TEST_F(TelaGeracao, FecharAJanelaPrincipalDuranteAExecucaoPerguntaEFechaDepoisDaGeracao)
{
    std::atomic<bool> solto = false;
    geradores_.adiciona(listaEntidades(&solto));
    const auto janela = janelaPrincipal();
    TFrmPrincipalRERED& principal = *janela;
    QPointer<TfrmGeraArquivoTXT> t = abreGeracao(principal);
    ASSERT_TRUE(t);
    botao(*t, u"Gerar Arquivos"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->listaStatus()->topLevelItemCount() == 1; }, 20000));

    // close() returns false because the confirm answer defaults to no. The main window stays and
    // the run goes on.
    EXPECT_FALSE(principal.close()); // "Não": everything stays
    ASSERT_EQ(mensagens_.perguntas.size(), 1u);
    EXPECT_TRUE(principal.isVisible());
    EXPECT_TRUE(t->emExecucao());

    mensagens_.respostaConfirma = true;
    // Even with yes, close() returns false. The main window waits for the run to stop and then
    // closes on its own.
    EXPECT_FALSE(principal.close()); // "Sim": the run stops first
    EXPECT_EQ(mensagens_.perguntas.size(), 2u);
    EXPECT_TRUE(principal.isVisible());
    solto = true;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return !principal.isVisible();
        },
        60000));
    // The screen went with the main window, and the held file was not left behind.
    EXPECT_FALSE(t);
    EXPECT_FALSE(QFile::exists(gerado(u"GE202602.BAS"_s)));
}

TEST_F(TelaGeracao, SigtermDuranteAExecucaoParaNoProximoRegistroSemPerguntarEEncerra)
{
    std::atomic<bool> solto = false;
    geradores_.adiciona(listaEntidades(&solto));
    const auto janela = janelaPrincipal();
    TFrmPrincipalRERED& principal = *janela;
    // PedidosDoSistema listens for Encerramento requests, and its recebido signal is connected to
    // the main window's encerra.
    plataforma::PedidosDoSistema pedidos({plataforma::Pedido::Encerramento});
    QObject::connect(&pedidos, &plataforma::PedidosDoSistema::recebido, &principal, &TFrmPrincipalRERED::encerra);
    bool encerrado = false;
    // encerrado records that the main window has reported its shutdown.
    QObject::connect(&principal, &TFrmPrincipalRERED::encerrado, [&] { encerrado = true; });
    QPointer<TfrmGeraArquivoTXT> t = abreGeracao(principal);
    ASSERT_TRUE(t);
    botao(*t, u"Gerar Arquivos"_s)->click();
    ASSERT_TRUE(QTest::qWaitFor([&] { return t->listaStatus()->topLevelItemCount() == 1; }, 20000));

    // raise sends SIGTERM to this process, and 0 means it was sent.
    ASSERT_EQ(::raise(SIGTERM), 0);
    // encerramentoPedido becomes true once the signal has been taken as a shutdown request.
    EXPECT_TRUE(QTest::qWaitFor([&] { return encerramentoPedido(); }, 20000));
    EXPECT_FALSE(encerrado); // not before the run has stopped
    solto = true;
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            return encerrado;
        },
        60000));
    // This resets the shutdown request the signal set, so the tests after this one start without
    // it.
    pedeEncerramento(false);
    EXPECT_FALSE(principal.isVisible());
    EXPECT_FALSE(t);
    EXPECT_TRUE(mensagens_.perguntas.empty()); // nobody is asked at a logout
    EXPECT_TRUE(mensagens_.mensagens.empty());
    EXPECT_FALSE(QFile::exists(gerado(u"GE202602.BAS"_s)));
    // what the program does next: the connection closes, and a later one opens again
    conexao_->fecha();
    EXPECT_NO_THROW(conexao_->banco().consulta(u"SELECT MEXER FROM CADCLI"_s));
}

TEST_F(TelaGeracao, BotoesDeBaixoNaoMudamDeLugarQuandoImprimirErrosAparece)
{
    const auto janela = janelaPrincipal();
    TFrmPrincipalRERED& principal = *janela;
    principal.resize(1366, 700);
    auto* t = abreGeracao(principal);
    ASSERT_NE(t, nullptr);
    // These are the buttons whose places are compared. Each is mapped into the main window's
    // coordinates and kept with its size.
    const QStringList legendas = {u"Gerar Arquivos"_s, u"Cancelar"_s, u"Imp. Etiqueta"_s, u"Imprimir Oficio"_s};
    const auto posicoes = [&] {
        // processEvents lets pending layout run before the positions are read.
        QApplication::processEvents();
        QList<QRect> r;
        for (const QString& l : legendas)
            r << QRect(botao(*t, l)->mapTo(&principal, QPoint(0, 0)), botao(*t, l)->size());
        return r;
    };
    const QList<QRect> antes = posicoes();
    EXPECT_FALSE(botao(*t, u"Imprimir Erros"_s)->isVisible());
    ASSERT_TRUE(gera(*t)); // 'FMS' is too short a name: the run ends with errors
    EXPECT_TRUE(botao(*t, u"Imprimir Erros"_s)->isVisible());
    // Showing Imprimir Erros moves none of the other four buttons.
    EXPECT_EQ(posicoes(), antes);
}

TEST_F(TelaGeracao, ErroDoBancoTerminaAExecucaoComAMensagemTraduzida)
{
    // This 101 queries a table the database does not have, so the run fails inside the database
    // call.
    geradores_.adiciona({u"101"_s, [](const ValoresExecucao&) { return u"SELECT X FROM TABELA_AUSENTE"_s; },
                         [](Arquivo&, const fb::Linha&) {}});
    const auto t = abre();
    preenche(*t);
    ASSERT_TRUE(gera(*t));
    ASSERT_EQ(mensagens_.mensagens.size(), 1u);
    // The database error reaches the user as a structure error that names the missing table.
    EXPECT_EQ(mensagens_.mensagens[0].titulo, u"ERRO DE ESTRUTURA");
    EXPECT_TRUE(mensagens_.mensagens[0].texto.startsWith(
        u"A Tabela \"TABELA_AUSENTE\" não foi encontrada no banco de dados !! \rAtualize a estrutura dos arquivos!!!"_s))
        << mensagens_.mensagens[0].texto.toStdString();
    EXPECT_TRUE(botao(*t, u"Gerar Arquivos"_s)->isEnabled());
    // After the failed run there is nothing to print, and the connection is still open.
    EXPECT_FALSE(botao(*t, u"Imp. Etiqueta"_s)->isEnabled());
    EXPECT_TRUE(conexao_->conectada());
}

TEST_F(TelaGeracao, DuploCliqueAbreOArquivoNoEditorConfigurado)
{
    geradores_.adiciona(semLinhas(u"106"_s)); // no information: no file to open
    const QString anotado = instalacao_->pasta() + u"argumentos.txt"_s;
    QFile::remove(anotado);
    // The script's name contains spaces, so the test also shows that the path reaches the editor
    // as a single argument.
    const QString editor = scriptQueAnotaArgumentos(instalacao_->pasta(), u"editor com espaco.sh"_s, anotado);
    // itemDoubleClicked is emitted directly, without locating the row on screen.
    const auto abreLinha = [](TfrmGeraArquivoTXT& t, int linha) {
        QTreeWidget* lista = t.listaStatus();
        emit lista->itemDoubleClicked(lista->topLevelItem(linha), 0);
    };

    {
        const auto t = abre(); // no editor configured
        preenche(*t);
        ASSERT_TRUE(gera(*t));
        mensagens_.mensagens.clear();
        abreLinha(*t, 0);
        EXPECT_EQ(mensagens_.textos(),
                  QStringList{u"Aplicativo para abrir o Arquivo ainda não foi definido.\r\rObs.: Para Defini-lo entre "
                              u"no menu \"Utilitários\" e escolha a opção \r\"Caminho do Editor de Textos\"."_s});
        EXPECT_EQ(mensagens_.mensagens[0].titulo, u"Atenção");
        t->close();
    }
    // The editor path is stored under BLOCO_NOTAS before the next screen opens and reads it.
    ArquivoIni(ini()).grava(u"RERED"_s, u"BLOCO_NOTAS"_s, editor);
    const auto t = abre();
    // This screen is not passed through preenche. The parameters remembered when the first screen
    // closed fill it in.
    ASSERT_TRUE(gera(*t));
    mensagens_.mensagens.clear();
    ASSERT_EQ(t->listaStatus()->topLevelItem(1)->text(2), u"-");
    abreLinha(*t, 1); // "Nenhuma Informação": nothing happens
    abreLinha(*t, 0);
    EXPECT_TRUE(mensagens_.mensagens.empty());
    // The editor received exactly one argument: the full path shown in column 5 of the first row.
    EXPECT_EQ(esperaLinhas(anotado), QStringList{t->listaStatus()->topLevelItem(0)->text(5)});
}

TEST_F(TelaGeracao, LarguraDaListaDeStatusEAbaSqlComCtrlF10)
{
    const auto t = abre();
    QTreeWidget* lista = t->listaStatus();
    // At a width of 1000, the description and path columns each take 310.
    lista->resize(1000, 300);
    EXPECT_EQ(lista->columnWidth(1), 310);
    EXPECT_EQ(lista->columnWidth(5), 310);

    // The screen is made the active window before the key presses are sent.
    QApplication::setActiveWindow(t.get());
    const auto ctrlF10 = [&] {
        QKeyEvent tecla(QEvent::KeyPress, Qt::Key_F10, Qt::ControlModifier);
        QApplication::sendEvent(lista, &tecla);
    };
    // Ctrl+F10 shows the SQL tab and switches to it, and a second press hides it again.
    ctrlF10();
    EXPECT_TRUE(t->abas()->isTabVisible(TfrmGeraArquivoTXT::AbaSql));
    EXPECT_EQ(t->abas()->currentIndex(), TfrmGeraArquivoTXT::AbaSql);
    EXPECT_EQ(t->abas()->tabText(TfrmGeraArquivoTXT::AbaSql), u"SQL do Arquivo");
    EXPECT_TRUE(t->logSql()->isReadOnly());
    t->logSql()->setPlainText(u"SELECT 1\nFROM X"_s);
    QKeyEvent ctrlA(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    QApplication::sendEvent(t->logSql(), &ctrlA);
    // Ctrl+A selects everything. QTextCursor reports the line break as U+2029, the paragraph
    // separator.
    EXPECT_EQ(t->logSql()->textCursor().selectedText(), u"SELECT 1\u2029FROM X");
    ctrlF10();
    EXPECT_FALSE(t->abas()->isTabVisible(TfrmGeraArquivoTXT::AbaSql));
}

TEST_F(TelaGeracao, DuploCliqueNaLinhaAbreJanelaDe700Por300SobreOFundo)
{
    // LimiteModal fails the test and closes any open dialog if the line window is never rejected.
    LimiteModal limite;
    const auto t = abre();
    preenche(*t);
    ASSERT_TRUE(gera(*t));
    QTableView* grade = t->gradeErros();
    const QModelIndex linha = grade->model()->index(0, ModeloErros::LINHA);

    QSize tamanho;
    QString texto;
    bool somenteLeitura = false, quebra = false, sobreFundo = false;
    // The line window is modal, so the checks run from a timer inside its event loop. The timer
    // reads the window's size, text, read-only state and wrapping, and then rejects it.
    QTimer procura;
    QObject::connect(&procura, &QTimer::timeout, [&] {
        const auto janelas = QApplication::topLevelWidgets();
        for (QWidget* w : janelas) {
            auto* d = qobject_cast<QDialog*>(w);
            if (!d || d->objectName() != u"JanelaLinha" || !d->isVisible())
                continue;
            tamanho = d->size();
            auto* caixa = d->findChild<QPlainTextEdit*>();
            texto = caixa->toPlainText();
            somenteLeitura = caixa->isReadOnly();
            quebra = caixa->lineWrapMode() == QPlainTextEdit::WidgetWidth;
            // sobreFundo is set when a visible FundoModal is among the top-level windows while the
            // line window is up.
            for (QWidget* f : janelas)
                sobreFundo = sobreFundo || (qobject_cast<FundoModal*>(f) && f->isVisible());
            d->reject();
        }
    });
    procura.start(20);
    // The LINHA cell is scrolled into view, clicked and then double-clicked at its centre, the
    // order in which a real double click arrives.
    grade->scrollTo(linha);
    const QPoint p = grade->visualRect(linha).center();
    QMouseEvent aperta(QEvent::MouseButtonPress, p, grade->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton,
                       Qt::NoModifier);
    QMouseEvent solta(QEvent::MouseButtonRelease, p, grade->viewport()->mapToGlobal(p), Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(grade->viewport(), &aperta);
    QApplication::sendEvent(grade->viewport(), &solta);
    duploClique(grade->viewport(), p);

    // These values are read only after the double click returns, by which time the timer has
    // closed the modal window.
    EXPECT_EQ(tamanho, QSize(700, 300));
    EXPECT_EQ(texto, u"\"101\",\"057\",202600,3,\"FMS\"");
    EXPECT_TRUE(somenteLeitura);
    EXPECT_TRUE(quebra);
    EXPECT_TRUE(sobreFundo);
}

TEST_F(TelaGeracao, BotoesDeImpressao)
{
    LimiteModal limite;
    int paginas = -1;
    // Each print preview is read and rejected by this timer, which records its page count. paginas
    // stays -1 when no preview opened.
    QTimer previa;
    QObject::connect(&previa, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<QPrintPreviewDialog*>(QApplication::activeModalWidget())) {
            if (auto* w = d->findChild<QPrintPreviewWidget*>())
                paginas = w->pageCount();
            d->reject();
        }
    });
    previa.start(20);

    // a run without data: no label record
    Geradores nada;
    // This set has only an empty 101. The run reports nothing to export, and the label button then
    // warns instead of opening a preview.
    nada.adiciona(semLinhas(u"101"_s));
    TfrmGeraArquivoTXT vazia(*conexao_, nada);
    preenche(vazia);
    ASSERT_TRUE(gera(vazia));
    EXPECT_EQ(mensagens_.textos(), QStringList{u"Nenhum Arquivo para Ser Exportado....!"_s});
    ASSERT_TRUE(botao(vazia, u"Imp. Etiqueta"_s)->isEnabled());
    botao(vazia, u"Imp. Etiqueta"_s)->click();
    EXPECT_EQ(mensagens_.textos().last(), u"Nenhuma Informação encontrada para Impressão da Etiqueta.");
    EXPECT_EQ(mensagens_.mensagens.back().icone, Mensageiro::Icone::Aviso);
    EXPECT_EQ(paginas, -1);

    // a run with data: each report opens in the preview with its pages
    const auto t = abre();
    preenche(*t);
    ASSERT_TRUE(gera(*t));
    // With data, each of the three print buttons opens a one-page preview.
    for (const QString& b : {u"Imp. Etiqueta"_s, u"Imprimir Oficio"_s, u"Imprimir Erros"_s}) {
        paginas = -1;
        botao(*t, b)->click();
        EXPECT_EQ(paginas, 1) << b.toStdString();
    }
}

TEST_F(TelaGeracao, BotoesDaPastaEDaEntidade)
{
    LimiteModal limite;
    const auto t = abre();
    QLineEdit* municipio = controle<QLineEdit>(*t, u"edMunicipio"_s);

    // the entity picker lists every entity by its code; "&Voltar" changes nothing, "&Ok" fills the
    // municipality (three digits), the entity and its name
    QStringList listadas;
    bool escolher = false;
    QTimer picker;
    // The picker's rows are read as column 0 and column 2 joined by a space. Only entity 3 has a
    // value in column 2, the 5 from the Fixture.
    QObject::connect(&picker, &QTimer::timeout, [&] {
        auto* d = qobject_cast<TFrmPesquisaEmpresa*>(QApplication::activeModalWidget());
        if (!d)
            return;
        listadas.clear();
        for (int i = 0; i < d->grade()->model()->rowCount(); ++i)
            listadas << d->grade()->model()->index(i, 0).data().toString() + u' '
                            + d->grade()->model()->index(i, 2).data().toString();
        // Row 2 is entity 3, whose municipality 5 comes back padded to "005", with its name in
        // lblNome.
        if (escolher) {
            d->grade()->setCurrentIndex(d->grade()->model()->index(2, 0));
            d->botaoOk()->click();
        } else {
            d->reject();
        }
    });
    picker.start(20);
    municipio->setText(u"057"_s);
    controle<QToolButton>(*t, u"btnPesquisaEntidade"_s)->click();
    // Voltar changes nothing, and focus still goes to the municipality field.
    EXPECT_EQ(listadas, (QStringList{u"1 "_s, u"2 "_s, u"3 5"_s}));
    EXPECT_EQ(municipio->text(), u"057");
    EXPECT_EQ(t->focusWidget(), municipio);
    escolher = true;
    controle<QToolButton>(*t, u"btnPesquisaEntidade"_s)->click();
    // The timer is stopped once both picker runs are done.
    picker.stop();
    EXPECT_EQ(municipio->text(), u"005");
    EXPECT_EQ(controle<QLabel>(*t, u"lblNome"_s)->text(), u"3 - FMS");
    EXPECT_EQ(controle<QLineEdit>(*t, u"edEmpresa"_s)->text(), u"3");
    EXPECT_EQ(t->focusWidget(), municipio);
    EXPECT_TRUE(mensagens_.textos().isEmpty());

    // setPesquisaEntidade swaps the dialog for a function that returns a fixed entity. The fields
    // fill the same way, with "5" padded to "005".
    t->setPesquisaEntidade([](QWidget*) { return EntidadePesquisada{u"5"_s, u"FUNDO MUNICIPAL"_s, u"5"_s}; });
    // Focus starts in another field, to show that the button moves it to the municipality field.
    controle<QLineEdit>(*t, u"edCaminho"_s)->setFocus();
    controle<QToolButton>(*t, u"btnPesquisaEntidade"_s)->click();
    EXPECT_EQ(municipio->text(), u"005");
    EXPECT_EQ(controle<QLabel>(*t, u"lblNome"_s)->text(), u"5 - FUNDO MUNICIPAL");
    EXPECT_EQ(controle<QLineEdit>(*t, u"edEmpresa"_s)->text(), u"5");
    EXPECT_EQ(t->focusWidget(), municipio);

    // the folder picker puts the chosen folder into edCaminho
    QTimer escolhe;
    // The folder dialog is driven by showing saida() in it and clicking Selecionar.
    QObject::connect(&escolhe, &QTimer::timeout, [&] {
        if (auto* d = qobject_cast<TfrmOpenDiretorio*>(QApplication::activeModalWidget())) {
            d->mostraPasta(saida());
            const auto botoes = d->findChildren<QPushButton*>();
            for (QPushButton* b : botoes)
                if (b->text() == u"Selecionar")
                    b->click();
        }
    });
    escolhe.start(20);
    controle<QToolButton>(*t, u"btnDiretorio"_s)->click();
    // The paths are compared as QDir, so a trailing slash does not matter.
    EXPECT_EQ(QDir(controle<QLineEdit>(*t, u"edCaminho"_s)->text()), QDir(saida()));
}

// After a run with errors, on the 1366 x 768 screen: the columns that say what is wrong and how to
// solve it are on screen without scrolling (a long text cut, whole in its tooltip), and the record
// bar of the last file no longer reads as the run's count.
TEST_F(TelaGeracao, AbaDeErrosEm1366MostraErroESolucao)
{
    const auto janela = janelaPrincipal();
    TFrmPrincipalRERED& principal = *janela;
    // The main window is 1366 wide, the screen width this test is about.
    principal.resize(1366, 700);
    TfrmGeraArquivoTXT* t = abreGeracao(principal);
    ASSERT_NE(t, nullptr);
    ASSERT_TRUE(gera(*t));
    ASSERT_TRUE(t->abas()->isTabVisible(TfrmGeraArquivoTXT::AbaErros));
    QApplication::processEvents();
    QTableView* g = t->gradeErros();
    // ERRO and SOLUCAO must start and end inside the viewport's width, each at least 150 wide.
    const int visivel = g->viewport()->width();
    for (int c : {ModeloErros::ERRO, ModeloErros::SOLUCAO}) {
        const int inicio = g->columnViewportPosition(c);
        EXPECT_GE(inicio, 0) << c;
        EXPECT_LE(inicio + g->columnWidth(c), visivel) << c;
        EXPECT_GE(g->columnWidth(c), 150) << c;
    }
    const QModelIndex erro = g->model()->index(0, ModeloErros::ERRO);
    // A cut cell's tooltip holds the whole text that textoCompleto gives for it.
    EXPECT_EQ(erro.data(Qt::ToolTipRole).toString(), t->modeloErros().textoCompleto(erro));
    // The record bar shows no text after the run.
    EXPECT_TRUE(t->barraParcial()->text().isEmpty()) << t->barraParcial()->text().toStdString();
}
