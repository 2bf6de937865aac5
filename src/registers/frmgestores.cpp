/*
 * A form for managers and authorising officers, with a picker for managing units. The picker shows
 * a result it is given and turns the chosen row into a UnidadeGestora. The form binds each column
 * to an edit or list through campos(). It checks a typed unit code through localizaUnidade and
 * shows the unit's name beside it. It also imports a file through the escolheArquivo hook and
 * CadastroGestores::importa, and fills or clears the unit from the picker.
 */
#include "frmgestores.h"

#include "widgets/dialogoarquivo.h"
#include "widgets/mensageiro.h"
#include "widgets/modeloresultado.h"
#include "widgets/modoedicao.h"
#include "widgets/mostramodal.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

// ---- TFrmPesquisaUnidade ---------------------------------------------------------------------

TFrmPesquisaUnidade::TFrmPesquisaUnidade(const fb::Resultado& unidades, QWidget* pai)
    : JanelaPesquisa(QStringLiteral("Pesquisa"), QStringLiteral("UNIDADES GESTORAS"),
                     {QStringLiteral("OR"), QStringLiteral("UO"), QStringLiteral("UG"), QStringLiteral("NOME"),
                      QStringLiteral("CODLO")},
                     pai)
{
    resize(620, 420);
    // There is no separate search button here, so Enter goes to OK and chooses the current row.
    botaoOk()->setDefault(true);
    define(unidades);
    comFiltro();
}

// Gives nothing when no row was chosen. The brace order must follow the member order of
// UnidadeGestora, because aggregate initialisation assigns by position.
std::optional<UnidadeGestora> TFrmPesquisaUnidade::unidade() const
{
    if (!escolhida())
        return std::nullopt;
    const Registro& l = *escolhida();
    const auto t = [&](const char* coluna) { return l.value(QString::fromLatin1(coluna)).texto(); };
    return UnidadeGestora{t("PODER"), t("ORGAO"), t("UNIDADE"), t("NOME"), t("CODLO")};
}

// ---- TfrmGestores ----------------------------------------------------------------------------

namespace {

QComboBox* novaLista(QWidget* pai)
{
    auto* c = new QComboBox(pai);
    // The width is kept for at least 30 characters, whichever entries the list holds.
    c->setMinimumContentsLength(30);
    return c;
}

} // namespace

TfrmGestores::TfrmGestores(Conexao& conexao, QWidget* pai)
    : JanelaRegistro(cadastro_,
                     {QStringLiteral("Cadastro de Gestores / Ordenadores - Arquivo \"GE.BAS  - 101\""),
                      QStringLiteral("&Voltar"), QStringLiteral("::/IDH_Topic1990.htm"),
                      {QStringLiteral(" CÓDIGO"), QStringLiteral(" NOME"), QStringLiteral(" DT INÍCIO"),
                       QStringLiteral(" DT FIM"), QStringLiteral(" TP"), QStringLiteral("CODLO")}},
                     pai),
      cadastro_(conexao)
{
    escolheArquivo = [](QWidget* pai) {
        // The :: prefix calls the free dialog function rather than this member of the same name.
        // The filter offers only GE*.BAS files.
        return ::escolheArquivo(pai, QStringLiteral("Importar de Arquivo"), QString(),
                                QStringLiteral("Arquivo BAS (Gestores) (GE*.BAS)"));
    };
    inserir_ = adicionaBotao(QStringLiteral("&Inserir"), [this] { inserir(); });
    adicionaBotao(QStringLiteral("&Alterar"), [this] { alterar(); });
    adicionaBotao(QStringLiteral("&Excluir"), [this] { excluir(); });
    adicionaBotao(QStringLiteral("Importar de Arquivo"), [this] { importar(); });

    QWidget* p = paginaCadastro();
    auto* codigo = new QLineEdit(p);
    codlo_ = new QLineEdit(p);
    buscaUnidade_ = new QToolButton(p);
    buscaUnidade_->setText(QStringLiteral("..."));
    buscaUnidade_->setAccessibleName(QStringLiteral("Pesquisar Unidade Gestora"));
    buscaUnidade_->setToolTip(buscaUnidade_->accessibleName());
    buscaUnidade_->setFocusPolicy(Qt::NoFocus);
    buscaUnidade_->setProperty("tag", modo::TagConsulta);
    connect(buscaUnidade_, &QToolButton::clicked, this, &TfrmGestores::pesquisaUnidade);
    unidade_ = new QLineEdit(p);
    unidade_->setAccessibleName(QStringLiteral("Nome da Unidade Gestora"));
    unidade_->setProperty("tag", modo::TagFixo);
    auto* nome = new QLineEdit(p);
    auto* cpf = new QLineEdit(p);
    auto* tipo = novaLista(p);
    auto* ingresso = novaLista(p);
    auto* vinculo = novaLista(p);
    auto* nomeacao = new QLineEdit(p);
    auto* inicio = new QLineEdit(p);
    auto* fim = new QLineEdit(p);
    auto* cargo = novaLista(p);
    auto* numexp = new QLineEdit(p);

    CamposRegistro& c = campos();
    // The code is only displayed, not edited.
    c.exibe(QStringLiteral("CODIGO"), codigo);
    c.texto(QStringLiteral("CODLO"), codlo_, 8);
    c.texto(QStringLiteral("UNIDADE"), unidade_, 60);
    c.texto(QStringLiteral("NOME"), nome, 40);
    c.documento(QStringLiteral("CPF"), cpf, CamposRegistro::Documento::Cpf);
    c.lista(QStringLiteral("TIPO"), tipo, gestores::tipos());
    c.lista(QStringLiteral("INGRESSO"), ingresso, gestores::ingressos());
    c.lista(QStringLiteral("VINCULO"), vinculo, gestores::vinculos());
    c.texto(QStringLiteral("NOMEACAO"), nomeacao, 10);
    c.data(QStringLiteral("DT_INICIO"), inicio);
    c.data(QStringLiteral("DT_FIM"), fim);
    c.lista(QStringLiteral("CARGO"), cargo, gestores::cargos());
    c.texto(QStringLiteral("NUMEXP"), numexp, 10);
    // a unit code typed by hand names a managing unit with an allocation, or is refused
    c.consulta({QStringLiteral("CODLO"),
                [this](const Registro& r) -> std::optional<QString> {
                    // A found unit answers with its name, which the consulta shows in unidade_. No
                    // unit gives the NaoLocalizado refusal.
                    const std::optional<UnidadeGestora> u = cadastro_.localizaUnidade(r.value(QStringLiteral("CODLO")).texto());
                    return u ? std::optional<QString>(u->nome) : std::nullopt;
                },
                gestores::NaoLocalizado, unidade_});
    defineFocoEdicao(codlo_);

    codigo->setMaximumWidth(90);
    codlo_->setMaximumWidth(90);
    auto* linhaUnidade = new QHBoxLayout;
    linhaUnidade->addWidget(codlo_);
    linhaUnidade->addWidget(buscaUnidade_);
    linhaUnidade->addWidget(unidade_, 1);
    auto* datas = new QHBoxLayout;
    datas->addWidget(inicio);
    datas->addWidget(new QLabel(QStringLiteral("Data Fim:"), p));
    datas->addWidget(fim);
    datas->addStretch();
    auto* form = new QFormLayout(p);
    form->addRow(QStringLiteral("Código:"), codigo);
    form->addRow(QStringLiteral("Unidade Gestora:"), linhaUnidade);
    form->addRow(QStringLiteral("Nome do Gestor:"), nome);
    form->addRow(QStringLiteral("CPF do Gestor:"), cpf);
    form->addRow(QStringLiteral("Vincular ao Cargo:"), tipo);
    form->addRow(QStringLiteral("Forma de Ingresso no Serviço Público Municipal:"), ingresso);
    form->addRow(QStringLiteral("Vinculo com o Orgão Público:"), vinculo);
    form->addRow(QStringLiteral("Nomeação ou Posse:"), nomeacao);
    form->addRow(QStringLiteral("Data Início:"), datas);
    form->addRow(QStringLiteral("Tipo de Cargo:"), cargo);
    form->addRow(QStringLiteral("Número do Expediente:"), numexp);

    cadastro_.abre();
    mostraTudo();
}

void TfrmGestores::importar()
{
    // Without a hook, an empty path is passed on, just as when nothing is chosen.
    const QString caminho = escolheArquivo ? escolheArquivo(this) : QString();
    CadastroGestores::Importacao resultado;
    try {
        resultado = cadastro_.importa(caminho);
    } catch (const fb::Erro& e) {
        mostraRecusa(e);
        mostraTudo();
        return;
    }
    // SemArquivo returns without refreshing or showing a message.
    if (resultado == CadastroGestores::Importacao::SemArquivo)
        return;
    // The screen is refreshed before the message, so the rows are already current behind the
    // notice.
    mostraTudo();
    if (resultado == CadastroGestores::Importacao::ArquivoInvalido)
        mensagem::avisa(gestores::ErroImportacao);
    else
        mensagem::informa(gestores::Importado);
}

void TfrmGestores::pesquisaUnidade()
{
    // Outside editing the button does nothing.
    if (!editando())
        return;
    TFrmPesquisaUnidade picker(cadastro_.unidades(), this);
    MostraModal(&picker);
    if (const std::optional<UnidadeGestora> u = picker.unidade()) {
        codlo_->setText(u->codlo);
        unidade_->setText(u->nome);
    } else {
        codlo_->clear();
        unidade_->clear();
    }
    codlo_->setFocus();
}
