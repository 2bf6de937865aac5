// Qt's own texts in Portuguese: the standard buttons of the message boxes and the editing menu of
// the text fields come from the Brazilian Portuguese translation the program loads at start-up.

#include "app/traducaoqt.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

TEST(TraducaoQt, BotoesPadraoEMenuDeEdicaoEmPortugues)
{
    std::unique_ptr<QTranslator> traducao(instalaTraducaoQt());
    ASSERT_NE(traducao, nullptr) << "qtbase_pt_BR.qm não encontrado na pasta de traduções do Qt";

    QMessageBox caixa;
    caixa.setStandardButtons(QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
    EXPECT_EQ(caixa.button(QMessageBox::Yes)->text().remove(u'&'), QStringLiteral("Sim"));
    EXPECT_EQ(caixa.button(QMessageBox::No)->text().remove(u'&'), QStringLiteral("Não"));
    EXPECT_EQ(caixa.button(QMessageBox::Cancel)->text().remove(u'&'), QStringLiteral("Cancelar"));

    QLineEdit campo(QStringLiteral("texto"));
    const std::unique_ptr<QMenu> menu(campo.createStandardContextMenu());
    QStringList itens;
    const auto acoes = menu->actions();
    for (QAction* a : acoes)
        if (!a->isSeparator())
            itens << a->text().section(u'\t', 0, 0).remove(u'&');
    EXPECT_TRUE(itens.contains(QStringLiteral("Desfazer"))) << itens.join(u", ").toStdString();
    EXPECT_TRUE(itens.contains(QStringLiteral("Colar"))) << itens.join(u", ").toStdString();

    // the file dialogs' type column, which Qt's translation lacks
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Pasta"));

    // the translator deleted (with the texts it completes), the rest of the tests see Qt's texts
    // as they were
    traducao.reset();
    EXPECT_EQ(QMessageBox(QMessageBox::NoIcon, {}, {}, QMessageBox::Yes).button(QMessageBox::Yes)->text().remove(u'&'),
              QStringLiteral("Yes"));
    EXPECT_EQ(QCoreApplication::translate("QAbstractFileIconProvider", "Folder"), QStringLiteral("Folder"));
}
