// The main window: caption, status bar, side bar, navigation and the pension-regime item list.

#include "apoio/instalacaoteste.h"
#include "apoioui.h"
#include "ui/barragrupos.h"
#include "ui/listamanual.h"
#include "ui/principal.h"
#include "widgets/mostramodal.h"
#include "widgets/programa.h"

#include <QDateTime>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QLabel>
#include <QToolButton>
#include <QTreeWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// One InstalacaoTeste and one Conexao serve the whole suite and are created once. Each test gets a
// fresh main window in SetUp, which is dropped with the fixture.
class Principal : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        instalacao_ = new InstalacaoTeste;
        // Seeds the client row whose two values appear in status panels 0 and 1.
        instalacao_->executa(QStringLiteral(
            "INSERT INTO CADCLI (MEXER, CLNT1) VALUES ('2026', 'PREFEITURA MUNICIPAL DE SÃO TESTE');"));
        conexao_ = new Conexao(instalacao_->host());
    }
    static void TearDownTestSuite()
    {
        // The connection is deleted before the installation whose host it was opened on.
        delete conexao_;
        delete instalacao_;
    }
    // The user name passed here is what status panel 3 shows.
    void SetUp() override { janela_ = std::make_unique<TFrmPrincipalRERED>(*conexao_, QStringLiteral("maria")); }

    QString pasta() const { return instalacao_->pasta(); }
    TFrmPrincipalRERED& janela() { return *janela_; }

    // Searches every QAction child by exact text. When none matches, it adds a test failure and
    // returns nullptr.
    QAction* acao(const QString& texto)
    {
        const auto acoes = janela_->findChildren<QAction*>();
        for (QAction* a : acoes)
            if (a->text() == texto)
                return a;
        ADD_FAILURE() << "sem a entrada " << texto.toStdString();
        return nullptr;
    }
    // Returns nullptr without a failure, so callers can check with ASSERT_NE and name the missing
    // button themselves.
    QToolButton* botao(const QString& texto)
    {
        const auto botoes = janela_->barraLateral()->findChildren<QToolButton*>();
        for (QToolButton* b : botoes)
            if (b->text() == texto)
                return b;
        return nullptr;
    }
    // The generation button is found by its tooltip, not by its text.
    QToolButton* botaoGerar()
    {
        const auto botoes = janela_->barraLateral()->findChildren<QToolButton*>();
        for (QToolButton* b : botoes)
            if (b->toolTip() == u"Impressão dos Anexos")
                return b;
        return nullptr;
    }
    // Returns the item texts of the first menu-bar entry with this title that has a menu, or an
    // empty list if there is none.
    QStringList menu(const QString& titulo)
    {
        const auto menus = janela_->menuBar()->actions();
        for (QAction* m : menus) {
            if (m->text() != titulo || !m->menu())
                continue;
            QStringList itens;
            const auto acoes = m->menu()->actions();
            for (QAction* a : acoes)
                itens << a->text();
            return itens;
        }
        return {};
    }
    QList<QMdiSubWindow*> filhas()
    {
        // Closed sub-windows are removed through deleteLater. Flushing DeferredDelete first keeps
        // them out of the count.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return janela_->areaFilhas()->subWindowList();
    }

    static InstalacaoTeste* instalacao_;
    static Conexao* conexao_;
    std::unique_ptr<TFrmPrincipalRERED> janela_;
};
InstalacaoTeste* Principal::instalacao_ = nullptr;
Conexao* Principal::conexao_ = nullptr;

// A child screen that marks itself with its class name.
FabricaTela filhaDeTeste(const QString& nome)
{
    // The factory ignores its context. The window title it sets is what the sub-window title
    // checks compare against.
    return [nome](const ContextoTela&) {
        auto* w = new QLabel(nome);
        w->setWindowTitle(nome);
        return w;
    };
}

} // namespace

TEST_F(Principal, LegendaSemRERED8FicaONomeDoTribunal)
{
    // No executable lies in the installation folder here, so the caption falls back to the court's
    // name.
    EXPECT_EQ(janela().windowTitle(), u"Tribunal de Contas dos Municípios do Estado do Ceará");
}

TEST_F(Principal, LegendaComRERED8TrazADataDoArquivoEAVersao)
{
    // Lowercase name with an uppercase extension, so tituloPrincipal has to find the file
    // regardless of letter case.
    const QString exe = pasta() + QStringLiteral("rered8.EXE"); // found without letter case
    QFile f(exe);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The file is created empty and reopened, because setFileTime needs an open file. The time set
    // is what the caption must show.
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9)), QFileDevice::FileModificationTime));
    f.close();
    // The title is read before the file is removed, so the other tests still see no executable.
    const QString titulo = tituloPrincipal(pasta());
    QFile::remove(exe);
    EXPECT_EQ(titulo, QStringLiteral("TORV 8.0 - MODULO TCM-CE - Atualizado dia 05/03/2024 14:07:09   Versão : ")
                          + VersaoPrograma());
}

TEST_F(Principal, BarraDeStatusERotulosDoExercicio)
{
    EXPECT_EQ(janela().painelStatus(0), u"2026"); // ano of Torv.ini
    EXPECT_EQ(janela().painelStatus(1), u"PREFEITURA MUNICIPAL DE SÃO TESTE");
    EXPECT_EQ(janela().painelStatus(2), QStringLiteral("Versão : ") + VersaoPrograma());
    EXPECT_EQ(janela().painelStatus(3), u"Usuário: maria");
    EXPECT_EQ(janela().exercicio(), u"2026");
    int rotulos = 0;
    const auto labels = janela().findChildren<QLabel*>();
    for (const QLabel* l : labels)
        rotulos += l->text() == u"- 2026 ";
    // Exactly two labels read "- 2026 ", both built from the year of the exercise.
    EXPECT_EQ(rotulos, 2);
}

TEST_F(Principal, MenusComAsLegendasDoSistema)
{
    // The leading spaces are part of the expected menu titles.
    const QStringList titulos{u"   Cadastros"_s, u"Relacionamento"_s, u"   Utilitários"_s};
    QStringList vistos;
    const auto menus = janela().menuBar()->actions();
    for (QAction* m : menus)
        if (m->menu())
            vistos << m->text();
    EXPECT_EQ(vistos, titulos);
    EXPECT_EQ(menu(titulos[0]), (QStringList{
                                    u"Orgãos (OR.BAS - 103)"_s,
                                    u"Gestores/Ordenadores (GE.BAS  - 101)"_s,
                                    u"Responsáveis pela Geração e Envio (RC.CTR - 999)"_s,
                                    u"Obras Municipais/Serviços de Engenharia (OS.OSE - 901)"_s,
                                    u"Diárias (DA.OUT - 805)"_s,
                                    u"RPPS Manual"_s,
                                }));
    EXPECT_EQ(menu(titulos[1]), (QStringList{
                                    u"Contas Extra-Orçamentárias"_s,
                                    u"Vinculos de Aplicação"_s,
                                    u"Fontes de Recurso"_s,
                                    u"Contas Bancárias com Unidades Orçamentárias"_s,
                                    u"Definir Unidade Orçamentária padrão para as  Receitas"_s,
                                    u"Configuração dos Tipos de Folha de Pagamento / Diárias"_s,
                                    u"Códigos para Unidades Orçamentárias (UO.BAS - 104)"_s,
                                    u"Códigos para Orgãos (OR.BAS - 103)"_s,
                                    u"Códigos para Unidades Gestoras (UG.BAS - 108) "_s,
                                }));
    EXPECT_EQ(menu(titulos[2]), (QStringList{
                                    u"Importação dos Arquivos da Folha de Pagto (.CPF)"_s,
                                    u"Comparar Arquivo Externo da Folha de Pagamento"_s,
                                    u"Caminho do Editor de Texto (Bloco de Notas)"_s,
                                    u"Comparar uma Entrega com os Dados de Hoje"_s,
                                    u"O Ano em Resumo"_s,
                                    u"Zozoze Raridodod Oveduvadev  (Fornecedores)"_s,
                                }));
}

TEST_F(Principal, BarraLateralComecaRecolhidaEBotoesOcultosFicamOcultos)
{
    BarraGrupos* barra = janela().barraLateral();
    // Each group must start collapsed. It is then expanded, so that its buttons can be visible
    // once the window is shown.
    for (const QString& g : {u"Gerar Arquivo SIM"_s, u"Cadastros"_s, u"Relacionamentos"_s}) {
        EXPECT_FALSE(barra->expandido(g)) << g.toStdString();
        barra->expande(g, true);
    }
    janela().show();
    ASSERT_NE(botaoGerar(), nullptr);
    EXPECT_TRUE(botaoGerar()->isVisible());
    const QStringList visiveis{u"Dados dos   Orgãos"_s, u"Gestores e Ordenadores"_s, u"Responsavel pelo Envio"_s,
                               u"Obras"_s, u"Diárias"_s, u"RPPS"_s, u"Extra Orçamentária"_s,
                               u"Fonte de Recurso"_s, u"Folha de Pagamento"_s, u"Unidade Orçamentária"_s,
                               u" Unidade Gestora"_s};
    for (const QString& b : visiveis) {
        ASSERT_NE(botao(b), nullptr) << b.toStdString();
        EXPECT_TRUE(botao(b)->isVisible()) << b.toStdString();
    }
    // These three buttons exist but stay hidden even with every group expanded.
    for (const QString& b : {u"Conta Bancária"_s, u"Unid. Orçam. p/ Receitas"_s, u" Orgãos"_s}) {
        ASSERT_NE(botao(b), nullptr) << b.toStdString();
        EXPECT_FALSE(botao(b)->isVisible()) << b.toStdString();
    }
}

TEST_F(Principal, SairFechaSoATelaDeGeracaoEDepoisOPrograma)
{
    // Registering under TfrmGeraArquivoTXT puts the test label in place of the real screen.
    janela().navegador().telas().registra(u"TfrmGeraArquivoTXT"_s, filhaDeTeste(u"geração"_s));
    janela().show();
    botaoGerar()->click();
    ASSERT_EQ(filhas().size(), 1);
    EXPECT_TRUE(filhas().first()->isMaximized());

    // With a child open, the first Sair closes only the child. The second one closes the main
    // window.
    acao(u"Sair"_s)->trigger();
    EXPECT_TRUE(filhas().isEmpty());
    EXPECT_TRUE(janela().isVisible());

    acao(u"Sair"_s)->trigger();
    EXPECT_FALSE(janela().isVisible());
}

TEST_F(Principal, FilhaAtivaFechaAntesDaOutraEGeracaoNaoDuplica)
{
    janela().navegador().telas().registra(u"TfrmGeraArquivoTXT"_s, filhaDeTeste(u"geração"_s));
    janela().show();
    botaoGerar()->click();
    // Opening RPPS Manual while the generation screen is active closes that screen first, so one
    // child remains.
    acao(u"RPPS Manual"_s)->trigger();
    ASSERT_EQ(filhas().size(), 1);
    EXPECT_NE(qobject_cast<TFrmListaManual*>(filhas().first()->widget()), nullptr);

    botaoGerar()->click();
    // Each click closes the active child and opens the generation screen again, so its title is
    // the one left.
    botaoGerar()->click(); // the active one is closed and opened again: still one
    ASSERT_EQ(filhas().size(), 1);
    EXPECT_EQ(filhas().first()->windowTitle(), u"geração");
}

TEST_F(Principal, TelaSemFabricaAvisaQueEstaEmDesenvolvimento)
{
    MensageiroGravador mensagens;
    // With an empty catalogue, a menu entry and a side-bar button both fall back to the same
    // information message and open no child.
    janela().navegador().telas() = CatalogoTelas();
    acao(u"Orgãos (OR.BAS - 103)"_s)->trigger();
    botaoGerar()->click();
    ASSERT_EQ(mensagens.mensagens.size(), 2u);
    for (const auto& m : mensagens.mensagens) {
        EXPECT_EQ(m.texto, u"Em Desenvolvimento. Aguarde nova versão!");
        EXPECT_EQ(m.titulo, u"Atenção");
        EXPECT_EQ(m.icone, Mensageiro::Icone::Informacao);
    }
    EXPECT_TRUE(filhas().isEmpty());
    // This entry is bound to nothing, so no third message appears.
    acao(u"Vinculos de Aplicação"_s)->trigger(); // no action at all
    EXPECT_EQ(mensagens.mensagens.size(), 2u);
}

TEST_F(Principal, TelaModalAbreSobreOFundoEEDestruidaAoFechar)
{
    LimiteModal limite;
    QPointer<DialogoTeste> criada;
    int fundos = -1;
    // The factory checks that the screen's parent is the main window. While the dialog is shown,
    // it counts visible FundoModal top-level windows, then accepts.
    janela().navegador().telas().registra(u"TFrmFolha"_s, [&](const ContextoTela& ctx) {
        EXPECT_EQ(ctx.pai, &janela());
        auto* d = new DialogoTeste(ctx.pai);
        d->aoMostrar = [&](DialogoTeste& dd) {
            fundos = 0;
            for (QWidget* w : QApplication::topLevelWidgets())
                fundos += qobject_cast<FundoModal*>(w) && w->isVisible() ? 1 : 0;
            dd.accept();
        };
        criada = d;
        return d;
    });
    botao(u"Folha de Pagamento"_s)->click();
    EXPECT_EQ(fundos, 1);
    // The guarded pointer is null after the dialog closes, so the dialog was destroyed rather than
    // kept hidden.
    EXPECT_TRUE(criada.isNull());
}

TEST_F(Principal, ErroDeUmaTelaViraMensagemSemDerrubarOPrograma)
{
    MensageiroGravador mensagens;
    janela().navegador().telas().registra(u"TFrmFolha"_s, [](const ContextoTela&) -> QWidget* {
        // The factory throws instead of returning a screen. The main window must turn this into
        // one message and stay up.
        throw fb::Erro(QStringLiteral("tabela trancada"), -901, {335544345});
    });
    acao(u"Configuração dos Tipos de Folha de Pagamento / Diárias"_s)->trigger();
    ASSERT_EQ(mensagens.mensagens.size(), 1u);
    EXPECT_EQ(mensagens.mensagens[0].icone, Mensageiro::Icone::Informacao); // the handler's translation
    // The message joins a fixed heading and the error text with a carriage return.
    EXPECT_EQ(mensagens.mensagens[0].texto, u"O seguinte erro ocorreu...\rErro:tabela trancada");
}

TEST_F(Principal, AjudaSemOArquivoAvisa)
{
    MensageiroGravador mensagens;
    // The installation folder has no help file, so the entry only warns.
    acao(u"Arquivo de Help"_s)->trigger();
    ASSERT_EQ(mensagens.mensagens.size(), 1u);
    EXPECT_EQ(mensagens.mensagens[0].icone, Mensageiro::Icone::Aviso);
    EXPECT_EQ(mensagens.mensagens[0].titulo, u"Arquivo de Ajuda");
    EXPECT_EQ(mensagens.mensagens[0].texto,
              u"O Arquivo de Ajuda do TORV 8.0 (TORV9.chm), \r\nNão foi Encontrado, Faça uma Atualização do "
              u"Item \"Arquivo de Ajuda do TORV 8.0\".");
}

TEST_F(Principal, FerramentaDeFornecedores)
{
    MensageiroGravador mensagens;
    QAction* entrada = acao(u"Zozoze Raridodod Oveduvadev  (Fornecedores)"_s);
    // The path that both the missing-file message and the later checks use.
    const QString exe = pasta() + fornecedores::executavel();

    entrada->trigger(); // missing
    ASSERT_EQ(mensagens.mensagens.size(), 1u);
    EXPECT_EQ(mensagens.mensagens[0].titulo, u"Atenção");
    EXPECT_TRUE(mensagens.mensagens[0].texto.contains(exe)) << mensagens.mensagens[0].texto.toStdString();

    QFile f(exe); // present but cannot run
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The file exists but lacks execute permission, so starting it fails with the fixed problem
    // text.
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    entrada->trigger();
    ASSERT_EQ(mensagens.mensagens.size(), 2u);
    EXPECT_EQ(mensagens.mensagens[1].texto, u"Houve Algum Problema Com o \"Zozoze Raridodod Oveduvadev\" !\r\n\r\n"
                                            u"               Favor Verificar !!!               ");
    QFile::remove(exe);

    const QString saida = pasta() + u"fornecedores.txt"_s;
    // With a runnable script in place of the executable, the entry starts it with no arguments.
    // The output file exists but holds no lines, and no message is added.
    scriptQueAnotaArgumentos(pasta(), fornecedores::executavel(), saida);
    entrada->trigger();
    EXPECT_EQ(esperaLinhas(saida), QStringList{});
    EXPECT_TRUE(QFile::exists(saida));
    EXPECT_EQ(mensagens.mensagens.size(), 2u);
    QFile::remove(exe);
    QFile::remove(saida);
}

class ListaManual : public Principal {
protected:
    void SetUp() override
    {
        // Each test starts with the window shown and RPPS Manual opened as its only child. SetUp
        // asserts that the child is a TFrmListaManual.
        Principal::SetUp();
        janela().show();
        acao(u"RPPS Manual"_s)->trigger();
        lista_ = qobject_cast<TFrmListaManual*>(filhas().value(0) ? filhas().value(0)->widget() : nullptr);
        ASSERT_NE(lista_, nullptr);
    }
    // Double-clicks the item whose caption starts with `codigo` (none: the empty area).
    void duploCliqueEm(const QString& codigo)
    {
        // The selection is cleared so that an earlier item can't count as chosen.
        QTreeWidget* arvore = lista_->arvore();
        arvore->clearSelection();
        // The default point, near the bottom left of the viewport, is treated as empty space.
        // Every item whose caption starts with codigo becomes current, and its centre becomes the
        // point, so the last such item wins.
        QPoint ponto(5, arvore->viewport()->height() - 2);
        for (int i = 0; i < arvore->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = arvore->topLevelItem(i);
            if (!codigo.isEmpty() && item->text(0).startsWith(codigo)) {
                arvore->setCurrentItem(item);
                ponto = arvore->visualItemRect(item).center();
            }
        }
        duploClique(arvore->viewport(), ponto);
    }
    TFrmListaManual* lista_ = nullptr;
};

TEST_F(ListaManual, TemOsDezItens)
{
    QStringList itens;
    for (int i = 0; i < lista_->arvore()->topLevelItemCount(); ++i)
        itens << lista_->arvore()->topLevelItem(i)->text(0);
    // The ten items, in this exact order.
    EXPECT_EQ(itens, (QStringList{u"965 - Comitê de Investimentos"_s, u"966 - Membros do Comitê de Investimentos"_s,
                                  u"967 - Investimentos"_s, u"968 - Conselho"_s, u"969 - Membros do Conselho"_s,
                                  u"970 - Legislação"_s, u"971 - Alocação de Recursos"_s,
                                  u"972 - Parcelamentos"_s, u"973 - Beneficios Segurado"_s,
                                  u"974 - Pensionistas"_s}));
}

TEST_F(ListaManual, DuploCliqueSemItemEEmItensSemTela)
{
    MensageiroGravador mensagens;
    // With an empty catalogue, 973, 974 and 970 give the development notice. A click on empty
    // space asks for a double-click on an item.
    janela().navegador().telas() = CatalogoTelas();
    duploCliqueEm(u"973"_s);
    duploCliqueEm(u"974"_s);
    duploCliqueEm({});
    duploCliqueEm(u"970"_s); // its register is not in this version yet
    EXPECT_EQ(mensagens.textos(), (QStringList{u"Em Desenvolvimento. Aguarde nova versão!"_s,
                                               u"Em Desenvolvimento. Aguarde nova versão!"_s,
                                               u"Clique duas vezes para abrir o item escolhido!"_s,
                                               u"Em Desenvolvimento. Aguarde nova versão!"_s}));
    for (const auto& m : mensagens.mensagens)
        EXPECT_EQ(m.titulo, u"Atenção");
}

TEST_F(ListaManual, ItemComTelaAbreARegistroModalPeloCatalogo)
{
    LimiteModal limite;
    MensageiroGravador mensagens;
    int mostradas = 0;
    // Only TFrmRPPSComite is registered. Double-clicking 965 opens it through the catalogue as a
    // modal dialog, which rejects itself.
    janela().navegador().telas().registra(u"TFrmRPPSComite"_s, [&](const ContextoTela& ctx) {
        auto* d = new DialogoTeste(ctx.pai);
        d->aoMostrar = [&](DialogoTeste& dd) {
            ++mostradas;
            dd.reject();
        };
        return d;
    });
    duploCliqueEm(u"965"_s);
    EXPECT_EQ(mostradas, 1);
    // Opening a registered screen adds no message.
    EXPECT_TRUE(mensagens.mensagens.empty());
}
