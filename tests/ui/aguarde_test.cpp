// The please-wait window.

#include "ui/aguarde.h"

#include <QLabel>
#include <gtest/gtest.h>

TEST(Aguarde, PainelSemBordaComMedidorSoQuandoOMaximoNaoE1)
{
    Tfrmaguarde espera;
    EXPECT_EQ(espera.windowTitle(), u"Aguarde...");
    EXPECT_TRUE(espera.windowFlags() & Qt::FramelessWindowHint);
    // Opacity is compared as a fraction of 255 within 0.01, so a value of 220 out of 255 passes.
    EXPECT_NEAR(espera.windowOpacity(), 220 / 255.0, 0.01);

    // A maximum of 1 hides the progress gauge, and a larger maximum such as 40 shows it.
    espera.setMaximo(1);
    EXPECT_FALSE(espera.medidorVisivel());
    espera.setMaximo(40);
    EXPECT_TRUE(espera.medidorVisivel());
    espera.avanca();
    espera.avanca();
    EXPECT_EQ(espera.posicao(), 2);

    // The carriage return in the text becomes a line break in the label.
    espera.setTexto(QStringLiteral("Aguarde...\r Processando o Balancete da Despesa"));
    EXPECT_EQ(espera.findChild<QLabel*>()->text(), u"Aguarde...\n Processando o Balancete da Despesa");
}
