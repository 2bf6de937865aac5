/*
 * Holds the static navigation table, which the main window turns into menus, side-bar buttons and
 * panel actions, and the Navegador that carries out an entry. Each entry's Abertura picks the
 * path. Modal and Filha both build the screen through the catalog's factory for the entry's class
 * name; Modal runs it as a dialog destroyed on return, and Filha adds it as a tagged child of the
 * MDI area. Acao calls the entry's routine with the Navegador. executa wraps every path in
 * executaProtegido, so an exception from a screen or routine is shown.
 */
#include "navegacao.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "icones.h"
#include "widgets/erros.h"
#include "widgets/mensageiro.h"
#include "widgets/mostramodal.h"
#include "widgets/programa.h"

#include <QDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <memory>
#include <stdexcept>

namespace {

// The main window groups menu items by these titles, so entries of one menu must use the same
// string, leading spaces included. The group names are the same constants that gruposBarraLateral
// lists.
const QString Cadastros = QStringLiteral("   Cadastros");
const QString Relacionamento = QStringLiteral("Relacionamento");
const QString Utilitarios = QStringLiteral("   Utilitários");
const QString GrupoGerar = QStringLiteral("Gerar Arquivo SIM");
const QString GrupoCadastros = QStringLiteral("Cadastros");
const QString GrupoRelacionamentos = QStringLiteral("Relacionamentos");

// A Modal entry with a menu item and, when grupo is set, a side-bar button. It has no panel action
// and no tip.
EntradaNavegacao modal(const QString& menu, const QString& legendaMenu, const QString& grupo,
                       const QString& legendaBotao, const QString& tela, bool oculto = false)
{
    return {menu, legendaMenu, grupo, legendaBotao, {}, {}, oculto, Abertura::Modal, tela, nullptr};
}

// An Acao entry shown in a menu when menu is set and on the panel when legendaPainel is set. It
// never gets a side-bar button.
EntradaNavegacao acao(const QString& menu, const QString& legendaMenu, const QString& legendaPainel,
                      void (*rotina)(Navegador&))
{
    return {menu, legendaMenu, {}, {}, legendaPainel, {}, false, Abertura::Acao, {}, rotina};
}

} // namespace

const QStringList& gruposBarraLateral()
{
    static const QStringList grupos{GrupoGerar, GrupoCadastros, GrupoRelacionamentos};
    return grupos;
}

const std::vector<EntradaNavegacao>& tabelaNavegacao()
{
    using namespace Qt::Literals::StringLiterals;
    // Built once on first use and const afterwards, so references to its entries stay valid for
    // the whole run. The main window's handlers hold such references.
    static const std::vector<EntradaNavegacao> tabela{
        {{}, {}, GrupoGerar, {}, {}, u"Impressão dos Anexos"_s, false, Abertura::Filha,
         u"TfrmGeraArquivoTXT"_s, nullptr},

        modal(Cadastros, u"Orgãos (OR.BAS - 103)"_s, GrupoCadastros, u"Dados dos   Orgãos"_s, u"TfrmOrgaoSIM"_s),
        modal(Cadastros, u"Gestores/Ordenadores (GE.BAS  - 101)"_s, GrupoCadastros, u"Gestores e Ordenadores"_s,
              u"TfrmGestores"_s),
        modal(Cadastros, u"Responsáveis pela Geração e Envio (RC.CTR - 999)"_s, GrupoCadastros,
              u"Responsavel pelo Envio"_s, u"TfrmResponsaveis"_s),
        modal(Cadastros, u"Obras Municipais/Serviços de Engenharia (OS.OSE - 901)"_s, GrupoCadastros, u"Obras"_s,
              u"TFrmCadObras"_s),
        modal(Cadastros, u"Diárias (DA.OUT - 805)"_s, GrupoCadastros, u"Diárias"_s, u"TFrmCadDiarias"_s),
        {Cadastros, u"RPPS Manual"_s, GrupoCadastros, u"RPPS"_s, {}, {}, false, Abertura::Filha,
         u"TFrmListaManual"_s, nullptr},

        modal(Relacionamento, u"Contas Extra-Orçamentárias"_s, GrupoRelacionamentos, u"Extra Orçamentária"_s,
              u"TFrmRelacionaExtra"_s),
        {Relacionamento, u"Vinculos de Aplicação"_s, {}, {}, {}, {}, false, Abertura::Nenhuma, {}, nullptr},
        modal(Relacionamento, u"Fontes de Recurso"_s, GrupoRelacionamentos, u"Fonte de Recurso"_s,
              u"TFrmRelacionaFonteRecurso"_s),
        modal(Relacionamento, u"Contas Bancárias com Unidades Orçamentárias"_s, GrupoRelacionamentos,
              u"Conta Bancária"_s, u"TFRMCCorrente"_s, true),
        modal(Relacionamento, u"Definir Unidade Orçamentária padrão para as  Receitas"_s, GrupoRelacionamentos,
              u"Unid. Orçam. p/ Receitas"_s, u"TFrmUnidadeReceita"_s, true),
        modal(Relacionamento, u"Configuração dos Tipos de Folha de Pagamento / Diárias"_s, GrupoRelacionamentos,
              u"Folha de Pagamento"_s, u"TFrmFolha"_s),
        modal(Relacionamento, u"Códigos para Unidades Orçamentárias (UO.BAS - 104)"_s, GrupoRelacionamentos,
              u"Unidade Orçamentária"_s, u"TFSIMUOrcamentaria"_s),
        modal(Relacionamento, u"Códigos para Orgãos (OR.BAS - 103)"_s, GrupoRelacionamentos, u" Orgãos"_s,
              u"TFSIMPoder"_s, true),
        modal(Relacionamento, u"Códigos para Unidades Gestoras (UG.BAS - 108) "_s, GrupoRelacionamentos,
              u" Unidade Gestora"_s, u"TFSIMUnidade"_s),

        modal(Utilitarios, u"Importação dos Arquivos da Folha de Pagto (.CPF)"_s, {}, {}, u"TfrmImportaFolha"_s),
        modal(Utilitarios, u"Comparar Arquivo Externo da Folha de Pagamento"_s, {}, {}, u"TfrmComparaFolha"_s),
        modal(Utilitarios, u"Caminho do Editor de Texto (Bloco de Notas)"_s, {}, {}, u"TfrmCaminhoNotas"_s),
        modal(Utilitarios, u"Comparar uma Entrega com os Dados de Hoje"_s, {}, {}, u"TfrmComparaEntrega"_s),
        modal(Utilitarios, u"O Ano em Resumo"_s, {}, {}, u"TfrmAnoResumo"_s),
        acao(Utilitarios, u"Zozoze Raridodod Oveduvadev  (Fornecedores)"_s, {},
             [](Navegador& n) { n.executaCorrigeFornecedores(); }),

        acao({}, {}, u"Arquivo de Help"_s, [](Navegador& n) { n.abreAjuda(); }),
        acao({}, {}, u"Sair"_s, [](Navegador& n) { n.sair(); }),
    };
    return tabela;
}

QString fornecedores::executavel()
{
#ifdef Q_OS_WIN
    return QStringLiteral("CorrigeFornecedores.exe");
#else
    return QStringLiteral("CorrigeFornecedores");
#endif
}

// telas_ is taken from the default catalog when the Navegador is built. main installs that catalog
// before creating the main window that builds this object.
Navegador::Navegador(Conexao& conexao, QMainWindow& principal, QMdiArea& area)
    : conexao_(conexao), principal_(principal), area_(area), telas_(CatalogoTelas::padrao())
{
}

QString Navegador::pastaPrograma() const
{
    return conexao_.host().ambiente().pastaPrograma;
}

void Navegador::executa(const EntradaNavegacao& entrada)
{
    executaProtegido([&] {
        switch (entrada.abertura) {
        // Nenhuma entries, such as "Vinculos de Aplicação", do nothing.
        case Abertura::Nenhuma:
            break;
        case Abertura::Modal:
            abreModal(entrada.tela);
            break;
        case Abertura::Filha:
            abreFilha(entrada.tela);
            break;
        case Abertura::Acao:
            entrada.acao(*this);
            break;
        }
    });
}

// A class with no factory in the catalog shows EmDesenvolvimento and gives nullptr. Both callers
// take that as nothing to open.
QWidget* Navegador::cria(const QString& tela)
{
    const FabricaTela fabrica = telas_.fabrica(tela);
    if (!fabrica) {
        mensagem::informa(EmDesenvolvimento);
        return nullptr;
    }
    return fabrica(ContextoTela{conexao_, *this, &principal_});
}

// The unique_ptr owns the screen, so it is deleted when MostraModal returns and also when the
// check below throws.
void Navegador::abreModal(const QString& tela)
{
    std::unique_ptr<QWidget> janela(cria(tela));
    if (!janela)
        return;
    auto* dialogo = qobject_cast<QDialog*>(janela.get());
    if (!dialogo)
        throw std::logic_error("A tela " + tela.toStdString() + " não é uma janela modal.");
    dialogo->setWindowIcon(iconeDaTela(tela));
    MostraModal(dialogo);
}

void Navegador::abreFilha(const QString& tela)
{
    // The visible active child is asked to close before another opens. If it refuses, it stays
    // open, and when it shows the same screen the search below brings it forward rather than
    // creating a second one.
    if (QMdiSubWindow* ativa = area_.currentSubWindow(); ativa && ativa->isVisible())
        ativa->close();
    const auto abertas = area_.subWindowList();
    for (QMdiSubWindow* sub : abertas) {
        // Children are matched by the "tela" property set when they are created below.
        if (sub->property("tela").toString() == tela) {
            area_.setActiveSubWindow(sub);
            sub->showMaximized();
            return;
        }
    }
    QWidget* janela = cria(tela);
    if (!janela)
        return;
    janela->setWindowIcon(iconeDaTela(tela));
    QMdiSubWindow* sub = area_.addSubWindow(janela);
    // Closing a child destroys it, so it is not found again by the search above. The main window's
    // closeEvent waits for that destruction.
    sub->setAttribute(Qt::WA_DeleteOnClose);
    sub->setProperty("tela", tela);
    sub->showMaximized();
}

// The first "Sair" leaves the visible active child. Only a use with no visible active child closes
// the main window.
void Navegador::sair()
{
    if (QMdiSubWindow* ativa = area_.currentSubWindow(); ativa && ativa->isVisible())
        ativa->close();
    else
        principal_.close();
}

void Navegador::abreAjuda()
{
    AbreAjuda(TopicoAjudaPrincipal, pastaPrograma());
}

void Navegador::executaCorrigeFornecedores()
{
    // The tool is looked for in the program folder, and a missing file is reported with its full
    // path.
    const QString programa = arquivos::localiza(pastaPrograma(), fornecedores::executavel());
    if (!QFileInfo(programa).isFile()) {
        mensagem::informa(QStringLiteral("O arquivo necessário para executar o programa não foi encontrado:\r\n")
                          + programa);
        return;
    }
    // ExecutaPrograma gets the path wrapped in double quotes; a false result shows FalhaAoIniciar.
    if (!ExecutaPrograma(u'"' + programa + u'"'))
        mensagem::informa(fornecedores::FalhaAoIniciar);
}
