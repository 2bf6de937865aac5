// The folder picker and its folder operations.

#include "apoioui.h"
#include "ui/opendiretorio.h"

#include <QDir>
#include <QFileSystemModel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest/QTest>

using namespace Qt::Literals::StringLiterals;

// A trailing slash or backslash is kept as it is on any platform. A path without one gets
// QDir::separator() added, and an empty path becomes just the separator.
TEST(Diretorio, LinhaDeStatusGanhaSeparadorQuandoNaoTem)
{
    const struct {
        QString pasta, status;
    } casos[] = {
        {u"/dados/ARQ2026"_s, u"/dados/ARQ2026/"_s},
        {u"/dados/ARQ2026/"_s, u"/dados/ARQ2026/"_s},
        {u"X:\\DADOS\\"_s, u"X:\\DADOS\\"_s},
        {QString(), QString(QDir::separator())},
    };
    for (const auto& c : casos)
        EXPECT_EQ(diretorio::linhaStatus(c.pasta), c.status) << c.pasta.toStdString();
}

TEST(Diretorio, CriaRemoveEConfere)
{
    QTemporaryDir tmp;
    const QString base = tmp.path() + u'/';

    // Success is an empty string, and parent folders that don't exist yet are created along the
    // way.
    EXPECT_EQ(diretorio::criaPasta(base, u"a/b"_s), QString()); // missing parents too
    EXPECT_TRUE(QFileInfo(base + u"a/b"_s).isDir());
    EXPECT_EQ(diretorio::criaPasta(base, u"a/b"_s), u"Diretório Já Existe!");
    // The root path counts as no folder chosen and gives Invalido.
    EXPECT_EQ(diretorio::criaPasta(u"/"_s, u"Nova Pasta"_s), diretorio::Invalido); // nothing chosen

    // A folder that still holds b is refused with this message and left in place.
    EXPECT_EQ(diretorio::removePasta(base + u"a/"_s), u"Diretório Selecionado Não Existe ou Caminho Inválido!");
    EXPECT_TRUE(QFileInfo(base + u"a"_s).isDir()); // not empty: kept
    EXPECT_EQ(diretorio::removePasta(base + u"a/b/"_s), QString());
    EXPECT_FALSE(QFileInfo::exists(base + u"a/b"_s));
    // Removing the same folder a second time gives Invalido, not the message above.
    EXPECT_EQ(diretorio::removePasta(base + u"a/b/"_s), diretorio::Invalido);

    // confereEscolha accepts an existing folder. A missing folder or the root gives Invalido.
    EXPECT_EQ(diretorio::confereEscolha(base + u"a/"_s), QString());
    EXPECT_EQ(diretorio::confereEscolha(base + u"z/"_s), diretorio::Invalido);
    EXPECT_EQ(diretorio::confereEscolha(u"/"_s), diretorio::Invalido);
}

namespace {
// Clicks the first push button whose text matches legenda exactly. When none matches, it records a
// test failure and the test goes on.
void clica(QWidget& janela, const QString& legenda)
{
    const auto botoes = janela.findChildren<QPushButton*>();
    for (QPushButton* b : botoes)
        if (b->text() == legenda)
            return b->click();
    ADD_FAILURE() << "sem o botão " << legenda.toStdString();
}
} // namespace

TEST(OpenDiretorio, NovaPastaDeletaPastaESelecionar)
{
    QTemporaryDir tmp;
    // Native separators are used because status() reports the path in native form with a trailing
    // separator.
    const QString base = QDir::toNativeSeparators(tmp.path()) + QDir::separator();
    MensageiroGravador mensagens;
    TfrmOpenDiretorio janela;
    EXPECT_EQ(janela.windowTitle(), u"Selecione o Diretório");
    janela.mostraPasta(tmp.path());
    EXPECT_EQ(janela.status(), base);

    // Queued answers for the three name prompts, in order: two give "Nova Pasta", and std::nullopt
    // stands for the user cancelling.
    mensagens.respostas = {u"Nova Pasta"_s, u"Nova Pasta"_s, std::nullopt};
    clica(janela, u"Nova Pasta"_s);
    ASSERT_EQ(mensagens.pedidos.size(), 1u);
    EXPECT_EQ(mensagens.pedidos[0].titulo, u"Nova Pasta");
    EXPECT_EQ(mensagens.pedidos[0].rotulo, u"Digite o Nome:");
    EXPECT_EQ(mensagens.pedidos[0].proposto, u"Nova Pasta");
    EXPECT_TRUE(QFileInfo(base + u"Nova Pasta"_s).isDir());
    // After creating the folder, the window moves to it, so the status now ends in the new folder
    // and a separator.
    EXPECT_EQ(janela.status(), base + u"Nova Pasta"_s + QDir::separator());

    janela.mostraPasta(tmp.path());
    clica(janela, u"Nova Pasta"_s); // same name again
    clica(janela, u"Nova Pasta"_s); // cancelled: nothing happens
    EXPECT_EQ(mensagens.textos(), QStringList{u"Diretório Já Existe!"_s});

    // The base still holds Nova Pasta, so deletion is refused and the window shows Invalido.
    clica(janela, u"Deletar Pasta"_s); // the base is not empty
    EXPECT_EQ(mensagens.textos().last(), diretorio::Invalido);
    janela.mostraPasta(base + u"Nova Pasta"_s);
    clica(janela, u"Deletar Pasta"_s);
    EXPECT_FALSE(QFileInfo::exists(base + u"Nova Pasta"_s));
    EXPECT_EQ(janela.status(), base);

    clica(janela, u"Selecionar"_s);
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    EXPECT_EQ(janela.DiretorioSelecionado(), base);
    // Only two messages so far: the duplicate name and the refused deletion. Selecting adds none.
    EXPECT_EQ(mensagens.mensagens.size(), 2u);

    // Sair rejects the dialog and clears the selected folder.
    clica(janela, u"Sair"_s);
    EXPECT_EQ(janela.result(), QDialog::Rejected);
    EXPECT_EQ(janela.DiretorioSelecionado(), QString());
}

// The picker opens on the folder it is given (the remembered one), selected and on screen however
// deep it lies, not on the top of the tree.
TEST(OpenDiretorio, AbreNaPastaDadaVisivelNaArvore)
{
    QTemporaryDir tmp;
    const QString funda = tmp.path() + u"/a/b/c/d/e"_s;
    ASSERT_TRUE(QDir().mkpath(funda));
    TfrmOpenDiretorio janela;
    // mostraPasta runs before show. The wait below polls because QFileSystemModel loads folders
    // asynchronously.
    janela.mostraPasta(funda); // before the window is shown, as the screens that open it do
    janela.show();
    auto* arvore = janela.findChild<QTreeView*>();
    ASSERT_NE(arvore, nullptr);
    const auto* modelo = static_cast<const QFileSystemModel*>(arvore->model());
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            // The target must be the current index and have a non-empty rect whose centre lies
            // inside the viewport. This only holds once its branch is expanded and scrolled into
            // view.
            const QRect r = arvore->visualRect(arvore->currentIndex());
            return QDir(modelo->filePath(arvore->currentIndex())) == QDir(funda) && !r.isEmpty()
                   && arvore->viewport()->rect().contains(r.center());
        },
        5000))
        << "current: " << modelo->filePath(arvore->currentIndex()).toStdString();
    EXPECT_EQ(janela.status(), QDir::toNativeSeparators(funda) + QDir::separator());
}
