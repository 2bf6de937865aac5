/*
 * Two windows share one CadastroDiarias: a liquidation picker and the allowance register form. The
 * picker turns its four edits into a FiltroLiquidacao, runs liquidacoes, and either warns with the
 * refusal or shows the rows. The form binds each RERED_DIARIA column to an edit through campos()
 * and lays them out in groups. It reaches the picker through the mostraPesquisa hook, either from
 * the "..." button or when NUMSUB is left with an unknown liquidation. A chosen row passes through
 * CadastroDiarias::escolhe into the key, name and CPF edits.
 */
#include "frmdiarias.h"

#include "widgets/mensageiro.h"
#include "widgets/modoedicao.h"
#include "widgets/mostramodal.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// dd/mm/yyyy typed in a masked edit; a null date when incomplete or invalid.
QDate dataDigitada(const QLineEdit* e)
{
    // While the mask still shows '_' for an unfilled digit, the text does not parse. An impossible
    // date such as 31/02/2024 also gives a null date, which liquidacoes then ignores.
    return QDate::fromString(e->text(), QStringLiteral("dd/MM/yyyy"));
}

QLineEdit* campoData(QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    // The "_" after the semicolon is the blank shown for each digit not yet typed.
    e->setInputMask(QStringLiteral("99/99/9999;_"));
    e->setMaximumWidth(100);
    return e;
}

} // namespace

// ---- TFrmPesquisaLiquidacao --------------------------------------------------------------------

TFrmPesquisaLiquidacao::TFrmPesquisaLiquidacao(CadastroDiarias& cadastro, QWidget* pai)
    : JanelaPesquisa(QStringLiteral("Pesquisa"), QStringLiteral("Pesquisa de Liquidações"),
                     {QStringLiteral("EMPENHO"), QStringLiteral("DATA"), QStringLiteral(" LIQUIDAÇÃO"),
                      QStringLiteral(" PARCELA"), QStringLiteral("VALOR"), QStringLiteral("NOME"),
                      QStringLiteral("INSMF")},
                     pai),
      cadastro_(cadastro), empenho_(new QLineEdit(this)), nome_(new QLineEdit(this)), inicio_(campoData(this)),
      fim_(campoData(this))
{
    resize(760, 460);
    empenho_->setMaximumWidth(100);
    auto* botao = new QPushButton(QStringLiteral("Pesquisar"), this);
    // With Pesquisar as the default button and OK no longer auto-default, Enter runs the search
    // instead of choosing a row.
    botao->setDefault(true);
    botaoOk()->setAutoDefault(false);
    connect(botao, &QPushButton::clicked, this, &TFrmPesquisaLiquidacao::pesquisar);
    auto* linha = new QHBoxLayout;
    linha->addWidget(new QLabel(QStringLiteral("Empenho:"), this));
    linha->addWidget(empenho_);
    linha->addWidget(new QLabel(QStringLiteral("Nome:"), this));
    linha->addWidget(nome_, 1);
    linha->addWidget(new QLabel(QStringLiteral("Data:"), this));
    linha->addWidget(inicio_);
    linha->addWidget(new QLabel(QStringLiteral("até"), this));
    linha->addWidget(fim_);
    linha->addWidget(botao);
    topo()->addLayout(linha);
    // The edits are still empty at this point, so this first search adds no conditions and lists
    // every allowance liquidation.
    pesquisar();
}

void TFrmPesquisaLiquidacao::pesquisar()
{
    QString recusa;
    const fb::Resultado r =
        cadastro_.liquidacoes({empenho_->text(), nome_->text(), dataDigitada(inicio_), dataDigitada(fim_)}, &recusa);
    // On a refusal the rows already shown stay, because define is not called, and focus returns to
    // the commitment box.
    if (!recusa.isEmpty()) {
        mensagem::avisa(recusa);
        empenho_->setFocus();
        return;
    }
    define(r);
}

// ---- TFrmCadDiarias ----------------------------------------------------------------------------

TFrmCadDiarias::TFrmCadDiarias(Conexao& conexao, QWidget* pai)
    : JanelaRegistro(cadastro_,
                     {QStringLiteral("Cadastro de Diárias - Arquivo \"DA.OUT - 805\""), QStringLiteral("&Voltar"),
                      QStringLiteral("::/IDH_Topic2150.htm"),
                      {QStringLiteral("EMPENHO"), QStringLiteral(" LIQUIDAÇÃO"), QStringLiteral(" PARCELA"),
                       QStringLiteral(" VALOR"), QStringLiteral(" AGENTE"), QStringLiteral("SAÍDA"),
                       QStringLiteral("CIDADE")},
                      diarias::ConfirmaExclusao},
                     pai),
      cadastro_(conexao)
{
    // By default, this shows the picker modally and answers with the row chosen, if any.
    mostraPesquisa = [](TFrmPesquisaLiquidacao& p) -> std::optional<Registro> {
        MostraModal(&p);
        return p.escolhida();
    };
    adicionaBotao(QStringLiteral("&Inserir"), [this] { inserir(); });
    adicionaBotao(QStringLiteral("&Alterar"), [this] { alterar(); });
    adicionaBotao(QStringLiteral("&Excluir"), [this] { excluir(); });

    QWidget* p = paginaCadastro();
    pkemp_ = new QLineEdit(p);
    numsub_ = new QLineEdit(p);
    busca_ = new QToolButton(p);
    busca_->setText(QStringLiteral("..."));
    busca_->setAccessibleName(QStringLiteral("Pesquisar Liquidação"));
    busca_->setToolTip(busca_->accessibleName());
    busca_->setFocusPolicy(Qt::NoFocus);
    busca_->setProperty("tag", modo::TagConsulta);
    connect(busca_, &QToolButton::clicked, this, &TFrmCadDiarias::pesquisaLiquidacao);
    auto* total = new QLineEdit(p);
    auto* portaria = new QLineEdit(p);
    auto* dtPortaria = new QLineEdit(p);
    auto* motivo = new QPlainTextEdit(p);
    auto* cidade = new QLineEdit(p);
    auto* uf = new QLineEdit(p);
    auto* saida = new QLineEdit(p);
    auto* chegada = new QLineEdit(p);
    auto* matricula = new QLineEdit(p);
    nome_ = new QLineEdit(p);
    cpf_ = new QLineEdit(p);
    auto* horaSaida = new QLineEdit(p);
    auto* horaChegada = new QLineEdit(p);
    auto* qtd = new QLineEdit(p);
    auto* unitario = new QLineEdit(p);
    auto* valorTotal = new QLineEdit(p);
    auto* emissao = new QLineEdit(p);

    CamposRegistro& c = campos();
    // The width of 9 matches the at most nine digits that existeLiquidacao and liquidacoes accept.
    c.texto(QStringLiteral("PKEMP"), pkemp_, 9);
    c.texto(QStringLiteral("NUMSUB"), numsub_, 9);
    c.texto(QStringLiteral("PORTARIA"), portaria, 10);
    c.data(QStringLiteral("DT_PORTARIA"), dtPortaria);
    c.textoLongo(QStringLiteral("MOTIVO"), motivo);
    c.texto(QStringLiteral("CIDADE"), cidade, 40);
    c.texto(QStringLiteral("UF"), uf, 2);
    c.data(QStringLiteral("DT_SAIDA"), saida);
    c.data(QStringLiteral("DT_CHEGADA"), chegada);
    c.texto(QStringLiteral("MATRICULA"), matricula, 20);
    c.texto(QStringLiteral("NOME"), nome_, 80);
    c.texto(QStringLiteral("CPF"), cpf_, 14); // 11 digits, with or without punctuation
    c.hora(QStringLiteral("HORA_SAIDA"), horaSaida);
    c.hora(QStringLiteral("HORA_CHEGADA"), horaChegada);
    c.valor(QStringLiteral("QTD"), qtd, 1); // days, with one decimal as DA.OUT carries them
    c.valor(QStringLiteral("VLR_UNI"), unitario);
    c.valor(QStringLiteral("VLR_TOTAL"), valorTotal);
    c.data(QStringLiteral("DT_EMISSAO"), emissao);
    c.exibe(QStringLiteral("VLR_TOTAL"), total); // the total again, beside the liquidation
    defineFocoEdicao(portaria);
    // leaving NUMSUB with a liquidation that does not exist opens the picker
    c.consulta({QStringLiteral("NUMSUB"),
                [this](const Registro& r) -> std::optional<QString> {
                    // A present but empty answer means the liquidation was found. There is nothing
                    // to display, because no display edit is given (nullptr). Absence gives the
                    // SemLiquidacao message and the callback that opens the picker.
                    if (cadastro_.existeLiquidacao(r.value(QStringLiteral("PKEMP")).texto(),
                                                   r.value(QStringLiteral("NUMSUB")).texto()))
                        return QString();
                    return std::nullopt;
                },
                diarias::SemLiquidacao, nullptr, [this] { pesquisaLiquidacao(); }});
    motivo->setFixedHeight(70);
    for (QLineEdit* e : {pkemp_, numsub_, total, uf, dtPortaria, saida, chegada, horaSaida, horaChegada, qtd, unitario,
                         valorTotal, emissao})
        e->setMaximumWidth(110);

    auto* liquidacao = new QGroupBox(QStringLiteral(" Selecione a Liquidação: "), p);
    auto* linhaLiq = new QHBoxLayout(liquidacao);
    linhaLiq->addWidget(new QLabel(QStringLiteral("Liquidação:"), p));
    linhaLiq->addWidget(pkemp_);
    linhaLiq->addWidget(new QLabel(QStringLiteral("Parcela:"), p));
    linhaLiq->addWidget(numsub_);
    linhaLiq->addWidget(busca_);
    linhaLiq->addWidget(new QLabel(QStringLiteral("Valor Total:"), p));
    linhaLiq->addWidget(total);
    linhaLiq->addStretch();

    auto* viagem = new QFormLayout;
    viagem->addRow(QStringLiteral("Portaria:"), portaria);
    viagem->addRow(QStringLiteral("Data da Portaria:"), dtPortaria);
    viagem->addRow(QStringLiteral("Motivo:"), motivo);
    auto* destino = new QHBoxLayout;
    destino->addWidget(cidade, 1);
    destino->addWidget(new QLabel(QStringLiteral("UF:"), p));
    destino->addWidget(uf);
    viagem->addRow(QStringLiteral("Cidade:"), destino);
    auto* datas = new QHBoxLayout;
    datas->addWidget(saida);
    datas->addWidget(new QLabel(QStringLiteral("Data da Chegada:"), p));
    datas->addWidget(chegada);
    datas->addStretch();
    viagem->addRow(QStringLiteral("Data da Saída:"), datas);

    auto* agente = new QGroupBox(QStringLiteral("   Dados do Agente Público   "), p);
    auto* formAgente = new QFormLayout(agente);
    formAgente->addRow(QStringLiteral("Matrícula:"), matricula);
    formAgente->addRow(QStringLiteral("Nome do Agente Público Municipal:"), nome_);
    formAgente->addRow(QStringLiteral("CPF do Agente:"), cpf_);

    auto* financeiros = new QGroupBox(QStringLiteral("   Dados Financeiros"), p);
    auto* grade = new QGridLayout(financeiros);
    const std::pair<const char16_t*, QWidget*> celulas[] = {
        {u"Hora da Saída:", horaSaida}, {u"Hora da Chegada:", horaChegada}, {u"Data da Emissão:", emissao},
        {u"Quantidade:", qtd},          {u"Valor Unitário:", unitario},     {u"Valor Total:", valorTotal}};
    // Six label-and-edit pairs fill two rows of three. Row i/3 and column (i%3)*2 place, for
    // example, i=4 (Valor Unitário) in row 1, with its label in column 2 and its edit in column 3.
    for (int i = 0; i < 6; ++i) {
        grade->addWidget(new QLabel(QString::fromUtf16(celulas[i].first), p), i / 3, (i % 3) * 2);
        grade->addWidget(celulas[i].second, i / 3, (i % 3) * 2 + 1);
    }

    auto* layout = new QVBoxLayout(p);
    layout->addWidget(liquidacao);
    layout->addLayout(viagem);
    layout->addWidget(agente);
    layout->addWidget(financeiros);
    layout->addStretch();

    // The list is loaded and shown only after every column has been bound to its edit above.
    cadastro_.abre();
    mostraTudo();
}

void TFrmCadDiarias::pesquisaLiquidacao()
{
    // Outside editing the button does nothing, so a displayed record cannot be altered through the
    // picker.
    if (!editando())
        return;
    // Constructing the picker already runs its first, unfiltered search.
    TFrmPesquisaLiquidacao picker(cadastro_, this);
    if (const std::optional<Registro> linha = mostraPesquisa(picker)) {
        const LiquidacaoEscolhida e = CadastroDiarias::escolhe(*linha);
        pkemp_->setText(e.pkemp.texto());
        numsub_->setText(e.numsub.texto());
        nome_->setText(e.nome.texto());
        // The CPF is overwritten only when the creditor's document has 11 digits, so a CNPJ leaves
        // the CPF already typed in place.
        if (e.cpf)
            cpf_->setText(*e.cpf);
    }
    // Focus returns to the liquidation number whether or not a row was chosen.
    pkemp_->setFocus();
}
