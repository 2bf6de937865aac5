// Modal screens over the dimmed backdrop, stacked up to five levels.

#include "ui/apoioui.h"
#include "widgets/mostramodal.h"

#include <QGuiApplication>
#include <QScreen>

namespace {
// Lists the backdrops that are top-level and visible at this moment, which is how the tests count
// the stacked levels.
QList<FundoModal*> fundosVisiveis()
{
    QList<FundoModal*> fundos;
    const auto janelas = QApplication::topLevelWidgets();
    for (QWidget* w : janelas)
        if (auto* f = qobject_cast<FundoModal*>(w); f && f->isVisible())
            fundos << f;
    return fundos;
}
} // namespace

TEST(MostraModal, JanelaAbertaDeDentroDeOutraEmpilhaDoisFundosEFecharAmbasVolta)
{
    LimiteModal limite;
    DialogoTeste externa, interna;
    int fundosNaExterna = -1, fundosNaInterna = -1, resultadoInterno = -1;
    // Runs once the inner dialog is shown: counts the backdrops under it and closes with 3.
    interna.aoMostrar = [&](DialogoTeste& d) {
        fundosNaInterna = int(fundosVisiveis().size());
        d.setProperty("tag", 42);
        d.done(3);
    };
    // The backdrop's look is checked only when exactly one is present; the inner dialog is opened
    // from here, so both are stacked while it runs.
    externa.aoMostrar = [&](DialogoTeste& d) {
        const QList<FundoModal*> fundos = fundosVisiveis();
        fundosNaExterna = int(fundos.size());
        if (fundos.size() == 1) {
            const FundoModal* f = fundos.first();
            EXPECT_EQ(f->palette().color(QPalette::Window), QColor(83, 83, 83));
            EXPECT_NEAR(f->windowOpacity(), 200 / 255.0, 0.01);
            EXPECT_TRUE(f->windowFlags() & Qt::FramelessWindowHint);
            EXPECT_EQ(f->geometry(), QGuiApplication::primaryScreen()->availableGeometry());
        }
        resultadoInterno = MostraModal(&interna);
        d.done(7);
    };

    // MostraModal answers the code the dialog was closed with, and once both are closed no
    // backdrop is left.
    EXPECT_EQ(MostraModal(&externa), 7);
    EXPECT_EQ(fundosNaExterna, 1);
    EXPECT_EQ(fundosNaInterna, 2);
    EXPECT_EQ(resultadoInterno, 3);
    EXPECT_TRUE(fundosVisiveis().isEmpty());
    EXPECT_FALSE(externa.isVisible());
}

TEST(MostraModal, FundoNaoFechaPorConta)
{
    LimiteModal limite;
    DialogoTeste janela;
    bool fundoSobreviveu = false;
    janela.aoMostrar = [&](DialogoTeste& d) {
        FundoModal* f = fundosVisiveis().value(0);
        if (f) {
            // Neither reject nor close hides the backdrop; only the end of the dialog above it
            // does.
            f->reject(); // Escape
            f->close();
            fundoSobreviveu = f->isVisible();
        }
        d.reject();
    };
    EXPECT_EQ(MostraModal(&janela), int(QDialog::Rejected));
    EXPECT_TRUE(fundoSobreviveu);
}

TEST(MostraModal, SextoNivelNaoMostraNadaEResponde0)
{
    LimiteModal limite;
    std::vector<std::unique_ptr<DialogoTeste>> niveis;
    DialogoTeste sexta;
    int resultadoSexta = -1, fundosNoQuinto = -1;
    for (int i = 0; i < FundoModal::Niveis; ++i)
        niveis.push_back(std::make_unique<DialogoTeste>());
    for (int i = 0; i < FundoModal::Niveis; ++i) {
        niveis[size_t(i)]->aoMostrar = [&, i](DialogoTeste& d) {
            if (i + 1 < FundoModal::Niveis) {
                // The fifth level closes with 1, so the answers climb to 2, 3 and 4, and the first
                // level gives 5.
                d.done(MostraModal(niveis[size_t(i) + 1].get()) + 1);
                return;
            }
            fundosNoQuinto = int(fundosVisiveis().size());
            // Already five levels deep: the sixth gets 0 and is never shown.
            resultadoSexta = MostraModal(&sexta);
            d.done(1);
        };
    }
    // each level answers the result of the one above plus one
    EXPECT_EQ(MostraModal(niveis.front().get()), FundoModal::Niveis);
    EXPECT_EQ(fundosNoQuinto, 5);
    EXPECT_EQ(resultadoSexta, 0);
    EXPECT_EQ(sexta.vezesMostrado, 0);
    // the levels are free again
    DialogoTeste depois;
    depois.aoMostrar = [](DialogoTeste& d) { d.done(9); };
    // After the chain unwinds, a new dialog opens normally, so the levels were released.
    EXPECT_EQ(MostraModal(&depois), 9);
}

TEST(FundoModalImagem, TelaEscurecidaComoOFundoTranslucidoAMostraria)
{
    QPixmap branca(4, 4);
    branca.fill(Qt::white);
    const QImage r = FundoModal::escurece(branca).toImage();
    // white under RGB(83, 83, 83) at 200/255: 255 * 55/255 + 83 * 200/255 = 120
    const QColor c = r.pixelColor(2, 2);
    EXPECT_NEAR(c.red(), 120, 1);
    EXPECT_EQ(c.red(), c.green());
    EXPECT_EQ(c.red(), c.blue());
    // A null pixmap gives a null result.
    EXPECT_TRUE(FundoModal::escurece(QPixmap()).isNull());
}
