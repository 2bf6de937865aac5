// The desktop on the screen most municipal offices have, 1366 x 768: every window whole inside
// the room a maximized window gets there, and the bottom buttons of the generation screen staying
// where they are when one of them appears.

#include "apoio/instalacaoteste.h"
#include "apoioui.h"
#include "registers/frmgestores.h"
#include "registers/frmresponsaveis.h"
#include "ui/geracao.h"
#include "ui/principal.h"

#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::Literals::StringLiterals;

namespace {

// 1366 x 768 less a task bar and the frame's title bar.
const QSize Area{1366, 700};

// The visible widgets of `janela` that do not lie whole inside it (their names, for the message),
// looking at every tab of every tab widget in turn.
QStringList foraDaJanela(QWidget& janela)
{
    QStringList fora;
    const auto verifica = [&] {
        QApplication::processEvents();
        const QRect dentro = janela.rect();
        const auto filhos = janela.findChildren<QWidget*>();
        for (QWidget* w : filhos) {
            if (!w->isVisible() || w->isWindow())
                continue;
            // what scrolls inside a list or a scroll area is reached by scrolling (the child-window
            // area does not count: a maximized screen must fit it)
            bool rolavel = false;
            for (QWidget* p = w->parentWidget(); p && p != &janela && !rolavel; p = p->parentWidget())
                if (auto* area = qobject_cast<QAbstractScrollArea*>(p); area && !qobject_cast<QMdiArea*>(area))
                    rolavel = area->viewport()->isAncestorOf(w);
            if (rolavel)
                continue;
            const QRect r(w->mapTo(&janela, QPoint(0, 0)), w->size());
            if (!dentro.contains(r)) {
                const QString nome = w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                                               : w->objectName();
                const QString texto = w->property("text").toString();
                const QString item = nome + (texto.isEmpty() ? QString() : u" \""_s + texto + u'"') + u' '
                                     + QStringLiteral("(%1,%2 %3x%4)").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
                if (!fora.contains(item))
                    fora << item;
            }
        }
    };
    verifica();
    const auto abas = janela.findChildren<QTabWidget*>();
    for (QTabWidget* a : abas) {
        const int atual = a->currentIndex();
        for (int i = 0; i < a->count(); ++i) {
            if (!a->isTabVisible(i))
                continue;
            a->setCurrentIndex(i);
            verifica();
        }
        a->setCurrentIndex(atual);
    }
    return fora;
}

const char* const Fixture = R"(
INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, CGC, ENDERE) VALUES ('2026', 'PREFEITURA MUNICIPAL DE SÃO BENTO DO JAGUARIBE', 'São Bento do Jaguaribe',
  'Fulano de Tal', '11.222.333/0001-81', 'Rua A, 1');
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA MUNICIPAL DE SÃO BENTO DO JAGUARIBE', 1);
)";

class Tela1366 : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        instalacao_ = new InstalacaoTeste;
        instalacao_->executa(QString::fromUtf8(Fixture));
        conexao_ = new Conexao(instalacao_->host());
    }
    static void TearDownTestSuite()
    {
        delete conexao_;
        delete instalacao_;
    }

    static InstalacaoTeste* instalacao_;
    static Conexao* conexao_;
    MensageiroGravador mensagens_;
};
InstalacaoTeste* Tela1366::instalacao_ = nullptr;
Conexao* Tela1366::conexao_ = nullptr;

} // namespace

TEST_F(Tela1366, JanelaPrincipalComATelaDeGeracaoCabeInteira)
{
    TFrmPrincipalRERED principal(*conexao_, u"maria"_s);
    principal.resize(Area);
    principal.show();
    principal.navegador().abreFilha(u"TfrmGeraArquivoTXT"_s);
    auto* t = principal.findChild<TfrmGeraArquivoTXT*>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(principal.size(), Area) << "a janela cresceu além da tela";
    // every tab, the error and SQL tabs included, and every bottom button
    for (int i = 0; i < t->abas()->count(); ++i)
        t->abas()->setTabVisible(i, true);
    const auto botoes = t->findChildren<QPushButton*>();
    for (QPushButton* b : botoes)
        b->setVisible(true);
    EXPECT_EQ(foraDaJanela(principal), QStringList{});
    EXPECT_EQ(principal.size(), Area);
}

TEST_F(Tela1366, CadastrosCabemInteiros)
{
    TfrmGestores gestores(*conexao_);
    TfrmResponsaveis responsaveis(*conexao_);
    for (QWidget* janela : {static_cast<QWidget*>(&gestores), static_cast<QWidget*>(&responsaveis)}) {
        janela->show();
        QApplication::processEvents();
        EXPECT_LE(janela->width(), Area.width()) << janela->windowTitle().toStdString();
        EXPECT_LE(janela->height(), Area.height()) << janela->windowTitle().toStdString();
        EXPECT_EQ(foraDaJanela(*janela), QStringList{}) << janela->windowTitle().toStdString();
    }
}
