/*
 * Builds a vertical bar of collapsible groups, each a checkable header button above a hidden
 * content widget that holds its buttons. Groups are kept in a hash by title. Toggling a header
 * shows or hides its content and turns the arrow. expande and expandido work through that checked
 * state. adicionaGrupo must run before adicionaBotao names the group.
 */
#include "barragrupos.h"

#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

BarraGrupos::BarraGrupos(QWidget* pai) : QWidget(pai), layout_(new QVBoxLayout(this))
{
    layout_->setContentsMargins(2, 2, 2, 2);
    layout_->setSpacing(2);
    // The trailing stretch keeps the groups packed at the top, so new widgets are always inserted
    // before it, at count() - 1.
    layout_->addStretch(1);
}

void BarraGrupos::adicionaGrupo(const QString& titulo)
{
    Grupo g;
    g.cabecalho = new QToolButton(this);
    g.cabecalho->setText(titulo);
    g.cabecalho->setCheckable(true);
    g.cabecalho->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    g.cabecalho->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    g.cabecalho->setArrowType(Qt::RightArrow);
    g.conteudo = new QWidget(this);
    auto* botoes = new QVBoxLayout(g.conteudo);
    botoes->setContentsMargins(4, 0, 4, 4);
    g.conteudo->setVisible(false);
    // The Grupo is captured by value, so the connection holds the two pointers and does not depend
    // on the hash entry.
    connect(g.cabecalho, &QToolButton::toggled, g.conteudo, [g](bool aberto) {
        g.conteudo->setVisible(aberto);
        g.cabecalho->setArrowType(aberto ? Qt::DownArrow : Qt::RightArrow);
    });
    // before the final stretch
    layout_->insertWidget(layout_->count() - 1, g.cabecalho);
    layout_->insertWidget(layout_->count() - 1, g.conteudo);
    // A duplicate title overwrites the hash entry, and the earlier header and content stay in the
    // layout with no name to reach them.
    grupos_.insert(titulo, g);
}

QToolButton* BarraGrupos::adicionaBotao(const QString& grupo, const QString& legenda, const QString& dica,
                                        const QIcon& icone)
{
    // For an unknown group, value() yields a default Grupo whose conteudo is null, which the
    // assert stops in debug builds.
    QWidget* conteudo = grupos_.value(grupo).conteudo;
    Q_ASSERT(conteudo);
    auto* botao = new QToolButton(conteudo);
    botao->setText(legenda);
    botao->setToolTip(dica);
    // An icon-only button (empty legend) takes its accessible name from the tooltip.
    botao->setAccessibleName(legenda.isEmpty() ? dica : legenda.simplified());
    botao->setAutoRaise(true);
    botao->setIconSize(QSize(32, 32));
    botao->setIcon(icone);
    botao->setToolButtonStyle(legenda.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
    botao->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    conteudo->layout()->addWidget(botao);
    return botao;
}

void BarraGrupos::expande(const QString& grupo, bool aberto)
{
    if (QToolButton* c = cabecalho(grupo))
        c->setChecked(aberto);
}

bool BarraGrupos::expandido(const QString& grupo) const
{
    const QToolButton* c = cabecalho(grupo);
    return c && c->isChecked();
}
