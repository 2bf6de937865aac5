#include "frmgestores.h"

#include "widgets/mensageiro.h"
#include "widgets/modeloresultado.h"
#include "widgets/modoedicao.h"
#include "widgets/mostramodal.h"

#include <QComboBox>
#include <QFileDialog>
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
    : QDialog(pai), grade_(new QTableView(this)),
      modelo_(new ModeloResultado({QStringLiteral("OR"), QStringLiteral("UO"), QStringLiteral("UG"),
                                   QStringLiteral("NOME"), QStringLiteral("CODLO")},
                                  this))
{
    setWindowTitle(QStringLiteral("Pesquisa"));
    resize(620, 420);
    auto* titulo = new QLabel(QStringLiteral("UNIDADES GESTORAS"), this);
    QFont fonte = titulo->font();
    fonte.setBold(true);
    titulo->setFont(fonte);

    modelo_->define(unidades);
    grade_->setModel(modelo_);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->verticalHeader()->hide();
    grade_->setWordWrap(false);
    ajustaColunas(*grade_);
    if (modelo_->rowCount() > 0)
        grade_->setCurrentIndex(modelo_->index(0, 0));
    connect(grade_, &QTableView::doubleClicked, this, [this](const QModelIndex& i) { escolhe(i.row()); });

    auto* ok = new QPushButton(QStringLiteral("&Ok"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    connect(ok, &QPushButton::clicked, this, [this] { escolhe(grade_->currentIndex().row()); });
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    botoes->addWidget(ok);
    botoes->addWidget(voltar);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(titulo);
    layout->addWidget(grade_, 1);
    layout->addLayout(botoes);
}

void TFrmPesquisaUnidade::escolhe(int linha)
{
    const fb::Resultado& r = modelo_->linhas();
    if (linha < 0 || size_t(linha) >= r.tamanho()) {
        reject();
        return;
    }
    const fb::Linha l(r, size_t(linha));
    escolhida_ = UnidadeGestora{l[u"PODER"].texto(), l[u"ORGAO"].texto(), l[u"UNIDADE"].texto(),
                                l[u"NOME"].texto(), l[u"CODLO"].texto()};
    accept();
}

// ---- TfrmGestores ----------------------------------------------------------------------------

namespace {

QComboBox* novaLista(QWidget* pai)
{
    auto* c = new QComboBox(pai);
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
        return QFileDialog::getOpenFileName(pai, QStringLiteral("Importar de Arquivo"), QString(),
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
    buscaUnidade_->setFocusPolicy(Qt::NoFocus);
    buscaUnidade_->setProperty("tag", modo::TagConsulta);
    connect(buscaUnidade_, &QToolButton::clicked, this, &TfrmGestores::pesquisaUnidade);
    unidade_ = new QLineEdit(p);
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
    const QString caminho = escolheArquivo ? escolheArquivo(this) : QString();
    CadastroGestores::Importacao resultado;
    try {
        resultado = cadastro_.importa(caminho);
    } catch (const fb::Erro& e) {
        mostraRecusa(e);
        mostraTudo();
        return;
    }
    if (resultado == CadastroGestores::Importacao::SemArquivo)
        return;
    mostraTudo();
    if (resultado == CadastroGestores::Importacao::ArquivoInvalido)
        mensagem::avisa(gestores::ErroImportacao);
    else
        mensagem::informa(gestores::Importado);
}

void TfrmGestores::pesquisaUnidade()
{
    if (!editando())
        return;
    TFrmPesquisaUnidade picker(cadastro_.unidades(), this);
    MostraModal(&picker);
    if (const auto& u = picker.escolhida()) {
        codlo_->setText(u->codlo);
        unidade_->setText(u->nome);
    } else {
        codlo_->clear();
        unidade_->clear();
    }
    codlo_->setFocus();
}
