// The payroll comparison window on real widgets: the liquidations of the remembered municipality,
// the file read into the lower grid, the verdict panel, and the copy screen with its destination
// and its question before replacing a file.

#include "apoio/instalacaoteste.h"
#include "app/parametrosprograma.h"
#include "ui/apoioui.h"
#include "ui/navegacao.h"
#include "ui/telas.h"
#include "utilities/frmcomparafolha.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QTableWidget>
#include <memory>

using namespace Qt::Literals::StringLiterals;

namespace {

// Each test gets its own installation, output and payroll folders, message recorder and window.
// Members are built in declaration order, so `inst` exists before `conexao` uses its host and
// `janela` is built last. The constructor body runs after the window already exists, and the
// window still sees what it writes: the last test forgets the parameters after construction and
// the window notices.
class JanelaComparaFolha : public ::testing::Test {
protected:
    JanelaComparaFolha()
    {
        conexao.banco();
        // The SQL file supplies the March liquidations that the search lists, three rows totalling
        // 1.950,75.
        inst.executaArquivo(u"payroll/comparacao.sql"_s);
        // These are the remembered generation parameters (unit 057 and the output folder). The
        // copy screen derives its destination from them, for example `saida/P2026/FP202603.CPF`.
        ParametrosGeracao p;
        p.unidade = u"057"_s;
        p.caminho = saida.path();
        ParametrosPrograma(conexao.host().CaminhoSistema(u"D"_s)).gravaGeracao(p);
    }
    // An FP file of March whose sheets total `total1` + `total2`.
    QString arquivo(const QString& total1, const QString& total2)
    {
        // Every call writes the same March file name. Truncate drops the old bytes, so a later
        // call replaces the content completely; the copy test relies on this to change the source
        // while the copied file stays as it was.
        const QString caminho = pastaFolha.filePath(u"FP202603.CPF"_s);
        QFile f(caminho);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        // There are two sheets, types AN and IN, with the value in item 10. With 1700.50 and
        // 250.25 they total 1.950,75, the same as the liquidations.
        f.write((u"\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",20260331,202603,%1,0.00\r\n"
                 u"\"958\",\"057\",2026,\"05\",\"02\",202603,\"IN\",20260331,202603,%2,0.00\r\n"_s)
                    .arg(total1, total2)
                    .toLatin1());
        return caminho;
    }
    // Missing cells read as empty strings, so a whole row can be compared with one list.
    QStringList linha(QTableWidget* g, int r)
    {
        QStringList l;
        for (int c = 0; c < g->columnCount(); ++c)
            l << (g->item(r, c) ? g->item(r, c)->text() : QString());
        return l;
    }
    // The verdict's colour is the panel palette's Window role: blue when the totals agree, red
    // when they differ.
    QColor corDoPainel() const { return janela.pnlResultado()->palette().color(QPalette::Window); }

    InstalacaoTeste inst;
    Conexao conexao{inst.host()};
    QTemporaryDir saida, pastaFolha;
    MensageiroGravador mensagens;
    TfrmComparaFolha janela{conexao};
};

} // namespace

TEST_F(JanelaComparaFolha, PesquisaProcessaEConfere)
{
    EXPECT_EQ(janela.windowTitle(), u"Comparando Liquidações da Folha de Pagamento");
    EXPECT_EQ(janela.cboMesSIM()->count(), 12);
    EXPECT_EQ(janela.cboMesSIM()->itemText(0), u"01 - Janeiro");

    // With no month chosen, the search only warns and leaves the grid empty.
    janela.pesquisar();
    EXPECT_EQ(mensagens.textos(), QStringList{u"Selecione o Mês de Referência Antes de Continuar!"_s});
    EXPECT_EQ(janela.gradeLiquidacoes()->rowCount(), 0);

    // Index 2 is March, because the items start at "01 - Janeiro".
    janela.cboMesSIM()->setCurrentIndex(2); // March
    janela.pesquisar();
    QTableWidget* liq = janela.gradeLiquidacoes();
    ASSERT_EQ(liq->rowCount(), 3);
    EXPECT_EQ(linha(liq, 0), (QStringList{u"3.1.90.11.01"_s, u"AN"_s, u"1"_s, u"1"_s, u"02/01/2026"_s, u"00010"_s,
                                          u"000"_s, u"01/03/2026"_s, u"2026"_s, u"3"_s, u"1.500,50"_s}));
    EXPECT_EQ(linha(liq, 2).last(), u"250,25");
    // The middle row must be 200,00: 1.950,75 − 1.500,50 − 250,25.
    EXPECT_EQ(janela.totalLiquidacoes()->text(), u"1.950,75");
    EXPECT_TRUE(janela.pnlResultado()->text().isEmpty()) << "no file yet";

    janela.EditArq()->setText(arquivo(u"1700.50"_s, u"250.25"_s));
    janela.processar();
    EXPECT_EQ(mensagens.textos().last(), u"Arquivo Processado Com Sucesso!");
    QTableWidget* arq = janela.gradeArquivo();
    ASSERT_EQ(arq->rowCount(), 2);
    EXPECT_EQ(linha(arq, 0), (QStringList{u"958"_s, u"057"_s, u"02"_s, u"01"_s, u"03/2026"_s, u"31/03/2026"_s,
                                          u"AN"_s, u"1.700,50"_s}));
    EXPECT_EQ(janela.totalArquivo()->text(), u"1.950,75");
    EXPECT_EQ(janela.pnlResultado()->text(), u"Os Valores Conferem");
    EXPECT_EQ(corDoPainel(), QColor(Qt::blue));

    // Moving 250.25 to 250.35 raises the file's total by 0,10, to 1.950,85, so the totals no
    // longer agree.
    janela.EditArq()->setText(arquivo(u"1700.50"_s, u"250.35"_s));
    janela.processar();
    EXPECT_EQ(janela.totalArquivo()->text(), u"1.950,85");
    EXPECT_EQ(janela.pnlResultado()->text(),
              u"Valores não Conferem - Analise com Atenção para Localizar as Diferênças");
    EXPECT_EQ(corDoPainel(), QColor(Qt::red));

    // The same grid pointers are checked again afterwards, so clearing empties the existing grids
    // rather than replacing them.
    janela.limpar();
    EXPECT_EQ(liq->rowCount(), 0);
    EXPECT_EQ(arq->rowCount(), 0);
    EXPECT_TRUE(janela.pnlResultado()->text().isEmpty());
}

TEST_F(JanelaComparaFolha, ArquivoIlegivelNaoEComparado)
{
    janela.cboMesSIM()->setCurrentIndex(2);
    janela.pesquisar();
    const QString caminho = pastaFolha.filePath(u"FP202603.CPF"_s);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("\"958\",\"057\",2026,\"02\",\"01\",202603,\"AN\",20260331,202603,\"1.950,75\"\r\n");
    f.close();
    janela.EditArq()->setText(caminho);
    janela.processar();
    EXPECT_EQ(mensagens.textos(),
              QStringList{u"Linha 1 do arquivo da folha: valor inválido (item 10): \"1.950,75\"."_s});
    EXPECT_EQ(janela.gradeArquivo()->rowCount(), 0);
    EXPECT_TRUE(janela.pnlResultado()->text().isEmpty());
}

TEST_F(JanelaComparaFolha, CopiaParaAPastaDaGeracaoPerguntandoAntesDeSubstituir)
{
    const QString origem = arquivo(u"1700.50"_s, u"250.25"_s);
    // With no file chosen, no copy screen is made; the user is warned instead.
    EXPECT_EQ(janela.criaCopia(), nullptr);
    EXPECT_EQ(mensagens.textos(), QStringList{u"Selecione o Arquivo da Folha de Pagamento para Comparação!"_s});

    janela.EditArq()->setText(origem);
    std::unique_ptr<TfrmCopiaArquivo> copia(janela.criaCopia());
    ASSERT_NE(copia, nullptr);
    EXPECT_EQ(copia->windowTitle(), u"Copiar Arquivo para Diretório de Exportação");
    const QString destino = saida.path() + u"/P2026/FP202603.CPF"_s;
    EXPECT_EQ(copia->edOrigem()->text(), origem);
    EXPECT_EQ(copia->edDestino()->text(), destino);

    copia->copiar();
    EXPECT_EQ(mensagens.textos().last(), u"Arquivo Copiado Com Sucesso!");
    EXPECT_TRUE(mensagens.perguntas.empty());
    QFile copiado(destino);
    ASSERT_TRUE(copiado.open(QIODevice::ReadOnly));
    const QByteArray primeiro = copiado.readAll();
    copiado.close();

    // a second copy asks; "No" keeps the file there
    arquivo(u"1.00"_s, u"2.00"_s);
    // The count of plain messages is kept so the test can show that answering "No" adds no success
    // message.
    const size_t mostradas = mensagens.mensagens.size();
    copia->copiar();
    ASSERT_EQ(mensagens.perguntas.size(), 1u);
    EXPECT_EQ(mensagens.perguntas[0].texto, u"Substituir Arquivo Existente: "_s + destino + u'?');
    EXPECT_EQ(mensagens.mensagens.size(), mostradas);
    ASSERT_TRUE(copiado.open(QIODevice::ReadOnly));
    EXPECT_EQ(copiado.readAll(), primeiro);
    copiado.close();

    // From here on the recorder answers yes to the replace question.
    mensagens.respostaConfirma = true;
    copia->copiar();
    EXPECT_EQ(mensagens.textos().last(), u"Arquivo Copiado Com Sucesso!");
    ASSERT_TRUE(copiado.open(QIODevice::ReadOnly));
    // "1.00,0.00" comes only from the second file's first line.
    EXPECT_TRUE(copiado.readAll().contains("1.00,0.00")) << "the new file replaced the old one";
}

TEST_F(JanelaComparaFolha, SemMunicipioOuPastaLembrados)
{
    // Empty parameters forget both the municipality and the folder. The search and the copy then
    // each show one message, in that order, and the search lists nothing.
    ParametrosPrograma(conexao.host().CaminhoSistema(u"D"_s)).gravaGeracao({});
    janela.cboMesSIM()->setCurrentIndex(2);
    janela.pesquisar();
    janela.EditArq()->setText(arquivo(u"1.00"_s, u"2.00"_s));
    EXPECT_EQ(janela.criaCopia(), nullptr);
    EXPECT_EQ(mensagens.textos(),
              (QStringList{u"Informe o Código do Município na tela de Geração dos Arquivos antes de Pesquisar!"_s,
                           u"Informe o Diretório dos Arquivos na tela de Geração dos Arquivos antes de Copiar!"_s}));
    EXPECT_EQ(janela.gradeLiquidacoes()->rowCount(), 0);
}

TEST_F(JanelaComparaFolha, AbreDoCatalogoECabeEmTela)
{
    QMainWindow principal;
    QMdiArea area;
    Navegador navegador(conexao, principal, area);
    // The window is made the way the program opens screens, through the catalogue by class name.
    const FabricaTela fabrica = CatalogoTelas::padrao().fabrica(u"TfrmComparaFolha"_s);
    ASSERT_TRUE(fabrica);
    std::unique_ptr<QWidget> tela(fabrica(ContextoTela{conexao, navegador, nullptr}));
    ASSERT_NE(qobject_cast<TfrmComparaFolha*>(tela.get()), nullptr);
    EXPECT_LE(tela->width(), 1366);
    EXPECT_LE(tela->height(), 768);
}
