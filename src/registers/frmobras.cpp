/*
 * Builds the public works register window: a top form with the work's own fields, a row for the
 * budget unit with a search button and a name label, and two tabs for the engineer and the
 * contracting company. Each control is bound to its column through CamposRegistro (texto, data,
 * valor, lista), and the JanelaRegistro base shows and reads records through those bindings. The
 * unit can be typed as a code, which a lookup registered with consulta checks against cadastro_,
 * or it can be picked with escolheOrgao, which acts only while a record is being edited. The
 * constructor adds the buttons, lays out the page, declares the lookup, and only then opens the
 * register and calls mostraTudo.
 */
#include "frmobras.h"

#include "widgets/modoedicao.h"
#include "widgets/mostramodal.h"
#include "widgets/pesquisas.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// One row of a tab's form. A tamanho of 0 makes the field a date instead of text.
struct Campo {
    const char16_t* rotulo;
    const char16_t* coluna;
    int tamanho; // characters typed; 0 for a date
};

// One form of labelled fields bound to their columns.
QFormLayout* formulario(QWidget* pai, CamposRegistro& c, std::initializer_list<Campo> campos)
{
    // Creating the QFormLayout with pai as its parent installs it as pai's layout, so the caller
    // only has to pass the tab page.
    auto* form = new QFormLayout(pai);
    for (const Campo& f : campos) {
        auto* edit = new QLineEdit(pai);
        const QString coluna = QString::fromUtf16(f.coluna);
        // The two kinds come out as follows: a date is bound with c.data and narrowed to 110 px
        // like the other date fields, and any other value is free text cut at tamanho characters
        // (40 for the engineer's name, 2 for UF).
        if (f.tamanho == 0) {
            c.data(coluna, edit);
            edit->setMaximumWidth(110);
        } else {
            c.texto(coluna, edit, f.tamanho);
        }
        form->addRow(QString::fromUtf16(f.rotulo), edit);
    }
    return form;
}

} // namespace

// The base gets the window title, the exit button label, the help topic, the five list headings
// and the deletion question.
TFrmCadObras::TFrmCadObras(Conexao& conexao, QWidget* pai)
    : JanelaRegistro(cadastro_,
                     {QStringLiteral("Cadastro de Obras Municipais ou Serviços de Engenharia - Arquivo \"OS.OSE - 901\""),
                      QStringLiteral("&Voltar"),
                      QStringLiteral("::/IDH_Topic2150.htm"),
                      {QStringLiteral(" COD."), QStringLiteral(" INICIO"), QStringLiteral(" DESCRIÇÃO"),
                       QStringLiteral(" VALOR"), QStringLiteral(" ENGENHEIRO")},
                      obras::PerguntaExclusao,
                      true},
                     pai),
      cadastro_(conexao)
{
    // Each button forwards to the base's insert, change and delete actions.
    adicionaBotao(QStringLiteral("&Inserir"), [this] { inserir(); });
    adicionaBotao(QStringLiteral("&Alterar"), [this] { alterar(); });
    adicionaBotao(QStringLiteral("&Excluir"), [this] { excluir(); });

    // Every control is created on the registration page and bound to its column before any layout
    // is built.
    QWidget* p = paginaCadastro();
    CamposRegistro& c = campos();
    auto* codigo = new QLineEdit(p);
    codigo->setMaximumWidth(110);
    c.texto(QStringLiteral("CODIGO_OBR"), codigo, 9);
    auto* inicio = new QLineEdit(p);
    inicio->setMaximumWidth(110);
    c.data(QStringLiteral("DATA_INI_OBR"), inicio);
    auto* tipo = new QComboBox(p);
    // The work type and the execution type are combo lists filled from the fixed option lists in
    // obras.
    c.lista(QStringLiteral("TIPO_OBR"), tipo, obras::tipos());
    auto* descricao = new QLineEdit(p);
    c.texto(QStringLiteral("DESCRICAO_OBR"), descricao, 2000);
    auto* execucao = new QComboBox(p);
    c.lista(QStringLiteral("TIPO_EXEC_OBR"), execucao, obras::execucoes());
    auto* termino = new QLineEdit(p);
    termino->setMaximumWidth(110);
    c.data(QStringLiteral("DATA_TERMINO_OBR"), termino);
    auto* valor = new QLineEdit(p);
    valor->setMaximumWidth(160);
    c.valor(QStringLiteral("VALOR_OBR"), valor);
    auto* registro = new QLineEdit(p);
    c.texto(QStringLiteral("REGISTRO_OBR"), registro, 25);
    // orgao_ is kept as a member because escolheOrgao writes into it. It holds 4 characters, the
    // code that obras::codigoOrgao builds from a picked unit.
    orgao_ = new QLineEdit(p);
    orgao_->setMaximumWidth(70);
    c.texto(QStringLiteral("ORGAO_OBR"), orgao_, 4);
    btnEntidade_ = new QToolButton(p);
    btnEntidade_->setText(QStringLiteral("..."));
    btnEntidade_->setAccessibleName(QStringLiteral("Pesquisar Unidade Orçamentária"));
    btnEntidade_->setToolTip(btnEntidade_->accessibleName());
    // NoFocus keeps the button out of the tab order, so tabbing goes from the organ field straight
    // to the next field.
    btnEntidade_->setFocusPolicy(Qt::NoFocus);
    btnEntidade_->setProperty("tag", modo::TagConsulta);
    // A click runs escolheOrgao, which returns at once unless a record is being edited.
    connect(btnEntidade_, &QToolButton::clicked, this, &TFrmCadObras::escolheOrgao);
    // The label shows the unit's name, filled either by the lookup declared below or by
    // escolheOrgao.
    nomeOrgao_ = new QLabel(p);
    auto* prestacao = new QLineEdit(p);
    prestacao->setMaximumWidth(110);
    c.data(QStringLiteral("DATA_PRESTACAO_OBR"), prestacao);

    // In the organ row the code field and the button keep their size, and the name label takes the
    // remaining width (stretch 1).
    auto* linhaOrgao = new QHBoxLayout;
    linhaOrgao->addWidget(orgao_);
    linhaOrgao->addWidget(btnEntidade_);
    linhaOrgao->addWidget(nomeOrgao_, 1);
    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Código:"), codigo);
    form->addRow(QStringLiteral("Data Início Obra:"), inicio);
    form->addRow(QStringLiteral(" Tipo: "), tipo);
    form->addRow(QStringLiteral("Descrição da Obra:"), descricao);
    form->addRow(QStringLiteral("Tipo de Execução:"), execucao);
    form->addRow(QStringLiteral("Previsão de Término:"), termino);
    form->addRow(QStringLiteral("Valor da Obra/Serv.:"), valor);
    form->addRow(QStringLiteral("Reg. Obra/Serv. no CREA:"), registro);
    form->addRow(QStringLiteral("Unidade Orçamentária TCM pertencente à Obra: "), linhaOrgao);
    form->addRow(QStringLiteral("Data p/ Prestação de Contas:"), prestacao);

    auto* paginas = new QTabWidget(p);
    // The tab pages are created without a parent; addTab reparents them into paginas.
    auto* engenheiro = new QWidget;
    formulario(engenheiro, c,
               {{u"Reg. Engenheiro. no CREA:", u"REG_ENGENHEIRO_OBR", 15},
                {u"Nome do Engenheiro:", u"NOME_ENGENHEIRO_OBR", 40},
                {u"CPF do Engenheiro:", u"CPF_ENGENHEIRO_OBR", 14}, // 11 digits, with or without punctuation
                {u"Data Início de Sua Responsábilidade na Empresa:", u"DATA_INI_ENGENHEIRO_OBR", 0}});
    auto* empresa = new QWidget;
    formulario(empresa, c,
               {{u"CNPJ da Empresa:", u"CNPJ_EMP_ENGENHEIRO_OBR", 18},
                {u"Nome da Empresa:", u"NOME_EMP_ENGENHEIRO_OBR", 60},
                {u"Reg. no CREA:", u"REG_EMP_OBR", 25},
                {u"Telefone da Empresa:", u"FONE_EMP_OBR", 11},
                {u"Endereço da Empresa:", u"ENDERECO_EMP_OBR", 255},
                {u"CEP:", u"CEP_EMP_OBR", 8},
                {u"Cidade:", u"CIDADE_EMP_OBR", 30},
                {u"UF:", u"UF_EMP_OBR", 2}});
    paginas->addTab(engenheiro, QStringLiteral("   Dados do Engenheiro   "));
    paginas->addTab(empresa, QStringLiteral("   Dados da Empresa   "));

    auto* layout = new QVBoxLayout(p);
    layout->addLayout(form);
    layout->addWidget(paginas);
    layout->addStretch();
    defineFocoEdicao(codigo);
    // the organ and unit typed by hand name a budget unit with an allocation, or are refused
    c.consulta({QStringLiteral("ORGAO_OBR"),
                [this](const Registro& r) -> std::optional<QString> {
                    // The lookup reads the typed code from the record and asks
                    // cadastro_.localizaOrgao for it. A found unit's name goes into nomeOrgao_;
                    // nullopt makes consulta report obras::OrgaoNaoEncontrado.
                    const std::optional<OrgaoObra> o = cadastro_.localizaOrgao(r.value(QStringLiteral("ORGAO_OBR")).texto());
                    return o ? std::optional<QString>(o->nome) : std::nullopt;
                },
                obras::OrgaoNaoEncontrado, nomeOrgao_});

    // The register is opened only after every column is bound, so the first record shown fills all
    // the controls.
    cadastro_.abre();
    mostraTudo();
}

// Fills the organ field and its name from the unit picker.
void TFrmCadObras::escolheOrgao()
{
    // Outside edit mode the button does nothing, so a record that is only being browsed is never
    // changed from here.
    if (!editando())
        return;
    // The picker runs modally over this window; escolhida stays empty when it is closed without a
    // choice.
    TFrmPesquisaUnidadeOrcamentaria picker(cadastro_.conexao(), this);
    MostraModal(&picker);
    if (const auto& escolhida = picker.escolhida()) {
        const QString poder = escolhida->value(QStringLiteral("PODERTCE")).texto();
        const QString orgao = escolhida->value(QStringLiteral("CODTCE")).texto();
        // The stored code is built from the chosen row's PODERTCE and CODTCE. The name is trimmed
        // because the NOME column may be padded.
        orgao_->setText(obras::codigoOrgao(poder, orgao));
        nomeOrgao_->setText(escolhida->value(QStringLiteral("NOME")).texto().trimmed());
    } else {
        // Closing without a choice clears both the code and the name, so no earlier unit is left
        // beside an empty choice.
        orgao_->clear();
        nomeOrgao_->clear();
    }
    // Focus goes back to the organ field in both cases.
    orgao_->setFocus();
}
