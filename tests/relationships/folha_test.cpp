// The payroll and travel-allowance category configuration: its rules on the module's connection
// and its window on real widgets, with the two pickers.

#include "registers/apoiocadastro.h"
#include "relationships/frmfolha.h"
#include "ui/apoioui.h"
#include "ui/telas.h"
#include "widgets/pesquisas.h"

#include "ui/navegacao.h"

#include <QComboBox>
#include <QMainWindow>
#include <QMdiArea>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {

// Fixture for the payroll configuration tests, built on BaseCadastro, whose inst, conexao and le
// it uses. It seeds the economic categories that every test here searches or matches, and it owns
// the ConfiguracaoFolha under test.
class Folha : public BaseCadastro {
protected:
    Folha()
    {
        // Four codes have the full five-level shape and '3.3.90' has only three, so the unfiltered
        // search counts five while the blank-mask search lists four. The doubled quote is SQL
        // escaping, so the stored name is D'ÁGUA, which the quote test searches for.
        inst.executa(u"INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.01', 'VENCIMENTOS E SALÁRIOS');\n"
                     u"INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.1.90.11.02', 'ADICIONAL NOTURNO');\n"
                     u"INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.14.14', 'DIÁRIAS - CIVIL');\n"
                     u"INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90.39.00', 'OUTROS SERVIÇOS DE TERCEIROS D''ÁGUA');\n"
                     u"INSERT INTO TABCATEC (CATEC, NOME) VALUES ('3.3.90', 'OUTRAS DESPESAS CORRENTES');\n"_s);
    }
    // RERED_FOLHA as "CATEC TIPO TIPO_FOLHA" rows.
    QStringList tabela()
    {
        // Ordered by CATEC and then TIPO, so the expected lists do not depend on insertion order.
        // At the end of the first add test, for example, 3.1.90.11.01 comes before 3.1.90.11.__.
        const fb::Resultado r = le(u"SELECT CATEC, TIPO, TIPO_FOLHA FROM RERED_FOLHA ORDER BY CATEC, TIPO"_s);
        QStringList linhas;
        for (size_t i = 0; i < r.tamanho(); ++i)
            linhas << r.valor(i, 0).texto() + u' ' + r.valor(i, 1).texto() + u' ' + r.valor(i, 2).texto();
        return linhas;
    }
    // Keeps only column 0 and trims it, so the comparisons ignore any blanks around the codes the
    // searches return.
    QStringList codigos(const fb::Resultado& r)
    {
        QStringList c;
        for (size_t i = 0; i < r.tamanho(); ++i)
            c << r.valor(i, 0).texto().trimmed();
        return c;
    }
    // Declared in the derived class, so it is constructed after the base fixture, whose connection
    // it receives.
    ConfiguracaoFolha folha{conexao};
};

} // namespace

// padrao turns the mask's blanks into underscores and mascara reverses this. For example,
// "3.1.90.11.  " becomes "3.1.90.11.__" and converts back unchanged.
TEST(PadraoFolha, MascaraPadraoEForma)
{
    EXPECT_EQ(folha::padrao(u"3.1.90.11.  "_s), u"3.1.90.11.__"_s);
    EXPECT_EQ(folha::mascara(u"3.1.90.11.__"_s), u"3.1.90.11.  "_s);
    const struct {
        const char* padrao;
        bool valido;
    } formas[] = {{"3.1.90.11.__", true}, {"3.1.__.__.__", true}, {"_._.__.__.__", false}, {"3.1.90.11", false},
                  {"3.1.90.11.0x", false}, {"3.1.90.11.001", false}, {"3.1.90.11.00", true}};
    // The cases refuse an all-underscore pattern, a pattern missing the last level, a non-digit
    // such as 'x', and a level that is one digit too long.
    for (const auto& f : formas)
        EXPECT_EQ(folha::padraoValido(QString::fromLatin1(f.padrao)), f.valido) << f.padrao;
    const struct {
        const char *a, *b;
        bool sobrepoe;
    } pares[] = {
        {"3.1.90.11.__", "3.1.__.__.__", true}, {"3.1.90.11.__", "3.1.90.11.01", true},
        {"3.1.90.11.__", "3.1.90.13.__", false}, {"3.1.90.1_.__", "3.1.90._3.__", true},
        {"3.3.90.14.__", "3.1.__.__.__", false}, {"3.1.90.11.__", "3.1.90.11.__", true},
    };
    for (const auto& p : pares) {
        EXPECT_EQ(folha::sobrepoe(QString::fromLatin1(p.a), QString::fromLatin1(p.b)), p.sobrepoe) << p.a << " " << p.b;
        EXPECT_EQ(folha::sobrepoe(QString::fromLatin1(p.b), QString::fromLatin1(p.a)), p.sobrepoe) << p.b << " " << p.a;
    }
    // the payroll types the payroll files reconcile, 13th salary of pensioners included
    QStringList tipos;
    // Compared as an ordered list, so both the set of codes and their order are fixed.
    for (const Opcao& o : folha::tiposFolha())
        tipos << o.codigo;
    EXPECT_EQ(tipos, (QStringList{u"AN"_s, u"AC"_s, u"AD"_s, u"IN"_s, u"IC"_s, u"ID"_s, u"PN"_s, u"PC"_s, u"PD"_s}));
}

// adiciona returns nullopt on success. On refusal it returns the column to focus and the message
// to show. It accepts the blank-mask form and stores the underscore form.
TEST_F(Folha, AdicionaAtualizaPelaChaveERecusaSobreposicaoDoOutroTipo)
{
    EXPECT_EQ(folha.adiciona(u"3.1.90.11.  "_s, u"F"_s, u"AN"_s), std::nullopt);
    EXPECT_EQ(tabela(), QStringList{u"3.1.90.11.__ F AN"_s});

    // the same pattern and kind: its payroll type changes, no second row
    EXPECT_EQ(folha.adiciona(u"3.1.90.11.  "_s, u"F"_s, u"PD"_s), std::nullopt);
    EXPECT_EQ(tabela(), QStringList{u"3.1.90.11.__ F PD"_s});
    // Repeating an identical add still succeeds and leaves a single row.
    EXPECT_EQ(folha.adiciona(u"3.1.90.11.  "_s, u"F"_s, u"PD"_s), std::nullopt);
    EXPECT_EQ(tabela(), QStringList{u"3.1.90.11.__ F PD"_s});

    // a travel-allowance pattern that would mark the same categories is refused
    const auto recusa = folha.adiciona(u"3.1.  .  .  "_s, u"D"_s, u"AN"_s);
    // ASSERT stops the test here, so the dereferences below never touch an empty optional.
    ASSERT_TRUE(recusa.has_value());
    EXPECT_EQ(recusa->coluna, u"CATEC"_s);
    // The new pattern is named first and the existing one second, both in underscore form, and the
    // two sentences are joined by \r\n.
    EXPECT_EQ(recusa->mensagem, u"A Categoria Econômica 3.1.__.__.__ coincide com 3.1.90.11.__, já configurada como "
                                u"FOLHA DE PAGAMENTO.\r\nExclua aquele item antes de incluir este!"_s);
    // one of the other kind elsewhere, and a second payroll pattern inside the first, are fine
    EXPECT_EQ(folha.adiciona(u"3.3.90.14.  "_s, u"D"_s, u"AN"_s), std::nullopt);
    // This pattern lies inside the existing F pattern but is accepted, because the overlap refusal
    // only concerns a pattern of the other kind.
    EXPECT_EQ(folha.adiciona(u"3.1.90.11.01"_s, u"F"_s, u"AC"_s), std::nullopt);
    EXPECT_EQ(tabela(), (QStringList{u"3.1.90.11.01 F AC"_s, u"3.1.90.11.__ F PD"_s, u"3.3.90.14.__ D AN"_s}));
    // No reabreLista call comes before this, so the three rows show that adiciona reopens the list
    // itself.
    EXPECT_EQ(folha.lista().tamanho(), 3u); // the list is reopened
}

// Each case breaks one rule and expects the column that receives the focus. An unknown payroll
// type such as XX is treated as a missing one, and an all-blank mask as a missing category.
TEST_F(Folha, AdicionaPedeOsDoisTiposEUmaCategoria)
{
    const struct {
        const char *mascara, *tipo, *tipoFolha, *coluna;
        QString mensagem;
    } casos[] = {
        {"3.1.90.11.  ", "", "AN", "TIPO", folha::SelecioneTipo},
        {"3.3.90.14.  ", "D", "", "TIPO_FOLHA", folha::SelecioneTipoFolha},
        {"3.3.90.14.  ", "D", "XX", "TIPO_FOLHA", folha::SelecioneTipoFolha},
        {" . .  .  .  ", "F", "AN", "CATEC", folha::InformeCategoria},
    };
    for (const auto& c : casos) {
        const auto r = folha.adiciona(QString::fromLatin1(c.mascara), QString::fromLatin1(c.tipo),
                                      QString::fromLatin1(c.tipoFolha));
        ASSERT_TRUE(r.has_value()) << c.mascara;
        EXPECT_EQ(r->coluna, QString::fromLatin1(c.coluna));
        EXPECT_EQ(r->mensagem, c.mensagem);
    }
    // None of the refused calls writes a row.
    EXPECT_TRUE(tabela().isEmpty());
}

TEST_F(Folha, ExcluiALinhaDaLista)
{
    folha.adiciona(u"3.1.90.11.  "_s, u"F"_s, u"AN"_s);
    folha.adiciona(u"3.3.90.14.  "_s, u"D"_s, u"AN"_s);
    // The list is reopened first, so the indexes passed to excluiLinha refer to both rows.
    folha.reabreLista();
    // Row 0 is the F pattern, as the remaining row shows.
    folha.excluiLinha(0);
    EXPECT_EQ(tabela(), QStringList{u"3.3.90.14.__ D AN"_s});
    // An index past the end is ignored: nothing is deleted and nothing throws.
    folha.excluiLinha(5); // no such row
    EXPECT_EQ(tabela(), QStringList{u"3.3.90.14.__ D AN"_s});
}

TEST_F(Folha, PesquisasDosSeletores)
{
    EXPECT_EQ(codigos(pesquisa::categorias(conexao)).size(), 5);
    // a blank mask lists the categories of the mask's shape
    EXPECT_EQ(codigos(pesquisa::categorias(conexao, u" . .  .  .  "_s, QString())),
              (QStringList{u"3.1.90.11.01"_s, u"3.1.90.11.02"_s, u"3.3.90.14.14"_s, u"3.3.90.39.00"_s}));
    // Both filters apply together: the 3.1 prefix and a name containing NOTURNO leave only
    // ADICIONAL NOTURNO.
    EXPECT_EQ(codigos(pesquisa::categorias(conexao, u"3.1.  .  .  "_s, u"NOTURNO"_s)), QStringList{u"3.1.90.11.02"_s});
    // a quote in the name is an ordinary character
    EXPECT_EQ(codigos(pesquisa::categorias(conexao, u" . .  .  .  "_s, u"D'ÁGUA"_s)), QStringList{u"3.3.90.39.00"_s});

    // The organ rows come from the base fixture. Each row is shown as court power/court code plus
    // the name.
    const fb::Resultado u = pesquisa::unidadesOrcamentarias(conexao);
    QStringList orgaos;
    for (size_t i = 0; i < u.tamanho(); ++i)
        orgaos << u.valor(i, u"PODERTCE").texto() + u'/' + u.valor(i, u"CODTCE").texto() + u' '
                      + u.valor(i, u"NOME").texto();
    EXPECT_EQ(orgaos, (QStringList{u"1/02 GABINETE"_s, u"1/05 SAÚDE"_s, u"2/01 CÂMARA"_s}));
}

// ---- The window ---------------------------------------------------------------------------------

namespace {
// Adds the real window to the configuration fixture. The message recorder is declared before the
// window, so it is constructed before the window and destroyed after it.
class JanelaFolha : public Folha {
protected:
    JanelaFolha()
    {
        // Shown and with events processed, so the focus and size checks act on a visible window.
        janela.show();
        QApplication::processEvents();
    }
    // Matches the caption exactly, '&' mnemonic included. It returns null when no button matches,
    // and the callers dereference the result without a check.
    QPushButton* botao(const QString& legenda)
    {
        for (QPushButton* b : janela.findChildren<QPushButton*>())
            if (b->text() == legenda)
                return b;
        return nullptr;
    }
    // findData returns -1 for an absent code, which leaves the combo with no selection.
    void escolhe(QComboBox* c, const QString& codigo) { c->setCurrentIndex(c->findData(codigo)); }

    MensageiroGravador mensagens;
    TFrmFolha janela{conexao};
};
} // namespace

// Builds the window through the catalog factory by its class name, with a navigator over a main
// window and an MDI area.
TEST_F(JanelaFolha, AbreDoCatalogoECabeEmTela)
{
    inst.executa(u"INSERT INTO RERED_FOLHA (CATEC, TIPO, TIPO_FOLHA) VALUES ('3.1.90.11.__', 'F', 'AN');"_s);
    LimiteModal limite;
    QMainWindow principal;
    QMdiArea area;
    Navegador navegador(conexao, principal, area);
    std::unique_ptr<QWidget> tela(
        CatalogoTelas::padrao().fabrica(u"TFrmFolha"_s)(ContextoTela{conexao, navegador, nullptr}));
    auto* f = qobject_cast<TFrmFolha*>(tela.get());
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), u"Identificação dos Tipos da Folha de Pagamento"_s);
    EXPECT_EQ(f->grade()->model()->rowCount(), 1); // the rows kept in the table
    // The window must fit a 1366x768 screen.
    EXPECT_LE(f->width(), 1366);
    EXPECT_LE(f->height(), 768);
}

TEST_F(JanelaFolha, AdicionarCopiarEExcluir)
{
    // nothing chosen: the warning and the focus on the kind
    botao(u"Adicionar Item"_s)->click();
    EXPECT_EQ(mensagens.textos(), QStringList{folha::SelecioneTipo});
    EXPECT_EQ(QApplication::focusWidget(), janela.tipo());

    // The mask places the digits into its slots, so "319011" is stored as 3.1.90.11.__, as the
    // next check shows.
    janela.categoria()->setText(u"319011"_s);
    escolhe(janela.tipo(), u"F"_s);
    escolhe(janela.tipoFolha(), u"PD"_s);
    botao(u"Adicionar Item"_s)->click();
    EXPECT_EQ(tabela(), QStringList{u"3.1.90.11.__ F PD"_s});
    EXPECT_EQ(janela.grade()->model()->rowCount(), 1);
    // cleared for the next one
    EXPECT_EQ(janela.tipo()->currentIndex(), -1);
    EXPECT_EQ(janela.tipoFolha()->currentIndex(), -1);
    // After a successful add the mask is blank, so its pattern form is all underscores.
    EXPECT_EQ(folha::padrao(janela.categoria()->displayText()), u"_._.__.__.__"_s);

    // an overlapping travel allowance is refused with the focus on the category
    janela.categoria()->setText(u"31"_s);
    escolhe(janela.tipo(), u"D"_s);
    escolhe(janela.tipoFolha(), u"AN"_s);
    botao(u"Adicionar Item"_s)->click();
    // Two messages: the earlier missing-kind warning and this refusal.
    EXPECT_EQ(mensagens.mensagens.size(), 2u);
    EXPECT_EQ(QApplication::focusWidget(), janela.categoria());
    EXPECT_EQ(tabela(), QStringList{u"3.1.90.11.__ F PD"_s});

    // a double click brings the row back
    janela.copiaLinha(0);
    EXPECT_EQ(janela.categoria()->displayText(), u"3.1.90.11.  "_s);
    EXPECT_EQ(janela.tipo()->currentData().toString(), u"F"_s);
    // The payroll combo shows the code followed by its description.
    EXPECT_EQ(janela.tipoFolha()->currentText(), u"PD - Pensionista 13º Salário"_s);

    // Deletion acts on the grid's current row, so that row is set first.
    janela.grade()->setCurrentIndex(janela.grade()->model()->index(0, 0));
    botao(u"&Excluir Item"_s)->click();
    EXPECT_TRUE(tabela().isEmpty());
    EXPECT_EQ(janela.grade()->model()->rowCount(), 0);
}

// The check after pesquisaCategoria depends on the choice made inside the timer callback. The
// timer polls every 20 ms until a visible category picker appears.
TEST_F(JanelaFolha, SeletorDeCategoriaPreencheAMascara)
{
    LimiteModal limite;
    // answers the picker once it is on screen
    QTimer vigia;
    QObject::connect(&vigia, &QTimer::timeout, [&vigia] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            if (auto* p = qobject_cast<TFrmPesCATEC*>(w); p && p->isVisible()) {
                // Stopped before acting, so a later tick cannot handle the same picker again.
                vigia.stop();
                // Unfiltered, the picker lists all five seeded categories; the NOTURNO name filter
                // narrows it to one.
                EXPECT_EQ(p->grade()->model()->rowCount(), 5);
                p->nome()->setText(u"NOTURNO"_s);
                p->pesquisar();
                EXPECT_EQ(p->grade()->model()->rowCount(), 1);
                p->escolhe(0);
            }
        }
    });
    vigia.start(20);
    janela.pesquisaCategoria();
    EXPECT_EQ(janela.categoria()->displayText(), u"3.1.90.11.02"_s);
}

TEST_F(JanelaFolha, SeletorDeUnidadeOrcamentaria)
{
    // The first column is hidden. With the fixture's three organs, row 1 is SAÚDE, the same order
    // the search test expects.
    TFrmPesquisaUnidadeOrcamentaria p(conexao);
    EXPECT_TRUE(p.grade()->isColumnHidden(0));
    EXPECT_EQ(p.grade()->model()->rowCount(), 3);
    p.escolhe(1);
    ASSERT_TRUE(p.escolhida().has_value());
    EXPECT_EQ(p.escolhida()->value(u"NOME"_s).texto(), u"SAÚDE"_s);
    TFrmPesquisaUnidadeOrcamentaria vazio(conexao);
    // A negative row leaves escolhida empty.
    vazio.escolhe(-1); // "&Voltar" or no row: nothing chosen
    EXPECT_FALSE(vazio.escolhida().has_value());
}
