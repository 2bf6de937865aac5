// The message boxes themselves (no recorder installed): a yes/no question answers "Não" to Enter.

#include "ui/apoioui.h"
#include "widgets/mensageiro.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest/QTest>

TEST(Mensageiro, PerguntaTemNaoComoRespostaPadrao)
{
    LimiteModal limite;
    bool padraoNao = false;
    QTimer::singleShot(0, [&] {
        auto* caixa = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(caixa, nullptr);
        padraoNao = caixa->defaultButton() && caixa->defaultButton() == caixa->button(QMessageBox::No);
        QTest::keyClick(caixa, Qt::Key_Return);
    });
    EXPECT_FALSE(mensagem::confirma(QStringLiteral("Deseja realmente Excluir o Registro?")));
    EXPECT_TRUE(padraoNao);
}
