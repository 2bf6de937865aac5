/*
 * Builds a pension regime register window entirely from an rpps::Definicao: its title, list
 * headings and fields. Each field becomes a combo list or a typed line edit bound to its column,
 * laid out in one form or, for long registers, split across two. A field with a Busca gets a "..."
 * button that calls pesquisa and a name label that a lookup through cadastro_.nome fills. pesquisa
 * reads every control into a record, overwrites the columns that the search copies and shows the
 * record again. criaRPPS turns a screen name into its window, or into nullptr when no definition
 * exists.
 */
#include "frmrpps.h"

#include "app/documentos.h"
#include "widgets/modoedicao.h"
#include "widgets/mostramodal.h"
#include "widgets/pesquisas.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>

using namespace Qt::Literals::StringLiterals;

TFrmRPPS::TFrmRPPS(Conexao& conexao, const rpps::Definicao& definicao, QWidget* pai)
    : JanelaRegistro(cadastro_,
                     {definicao.titulo, u"Fechar"_s, u"::/IDH_Topic1990.htm"_s, definicao.titulosLista,
                      rpps::PerguntaExclusao, true},
                     pai),
      cadastro_(conexao, definicao)
{
    adicionaBotao(u"Incluir"_s, [this] { inserir(); });
    adicionaBotao(u"Alterar"_s, [this] { alterar(); });
    adicionaBotao(u"Excluir"_s, [this] { excluir(); });

    // Long registers (the sixteen allocation shares) take two columns.
    QWidget* p = paginaCadastro();
    auto* colunas = new QHBoxLayout(p);
    // More than 12 fields are split into two halves, the first taking the extra one: 16 fields
    // give 8 per column, and 13 give 7 (fields 0–6, then 7–12). Twelve or fewer stay in one
    // column. With no fields, the loop never runs, so the modulo below is never taken by zero.
    const size_t porColuna = definicao.campos.size() > 12 ? (definicao.campos.size() + 1) / 2 : definicao.campos.size();
    if (porColuna < definicao.campos.size())
        resize(1240, height()); // two columns of long labels: the room of the screen, names found included
    QFormLayout* form = nullptr;
    CamposRegistro& c = campos();
    for (size_t i = 0; i < definicao.campos.size(); ++i) {
        // A new form starts at index 0 and at each multiple of porColuna, so form is always set
        // before the first addRow.
        if (i % porColuna == 0) {
            form = new QFormLayout;
            form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow); // the found names take the room
            colunas->addLayout(form, 1);
        }
        const rpps::Campo& f = definicao.campos[i];
        QWidget* controle = nullptr;
        // A list field dereferences f.opcoes, so its definition must supply the options.
        if (f.tipo == rpps::Tipo::Lista) {
            auto* lista = new QComboBox(p);
            c.lista(f.coluna, lista, *f.opcoes);
            controle = lista;
        } else {
            auto* edit = new QLineEdit(p);
            switch (f.tipo) {
            // Integers are typed as text of at most 9 characters.
            case rpps::Tipo::Inteiro:
                c.texto(f.coluna, edit, 9);
                edit->setMaximumWidth(110);
                break;
            case rpps::Tipo::Texto:
                c.texto(f.coluna, edit, f.tamanho);
                break;
            case rpps::Tipo::Data:
                c.data(f.coluna, edit);
                edit->setMaximumWidth(110);
                break;
            case rpps::Tipo::Cpf:
                c.documento(f.coluna, edit, CamposRegistro::Documento::Cpf);
                edit->setMaximumWidth(160);
                break;
            case rpps::Tipo::Cnpj:
                c.documento(f.coluna, edit, CamposRegistro::Documento::Cnpj);
                edit->setMaximumWidth(180);
                break;
            case rpps::Tipo::Valor:
                c.valor(f.coluna, edit);
                // room for an amount in millions, however long the labels beside it
                edit->setMinimumWidth(edit->fontMetrics().horizontalAdvance(u"0.000.000.000,00"_s) + 16);
                edit->setMaximumWidth(160);
                break;
            // List fields were handled above; the case is listed so that the switch names every
            // Tipo.
            case rpps::Tipo::Lista:
                break;
            }
            controle = edit;
        }
        // The first field of the definition, whatever its kind, is the one passed to
        // defineFocoEdicao.
        if (i == 0)
            defineFocoEdicao(controle);
        // A field without a search goes straight into the form as a label and its control.
        if (f.busca == rpps::Busca::Nenhuma) {
            form->addRow(f.rotulo, controle);
            continue;
        }
        auto* botao = new QToolButton(p);
        botao->setText(u"..."_s);
        botao->setAccessibleName(u"Pesquisar: "_s + f.rotulo);
        botao->setToolTip(botao->accessibleName());
        botao->setFocusPolicy(Qt::NoFocus);
        botao->setProperty("tag", modo::TagConsulta);
        // The lambda captures the Busca by value, so each button opens its own field's search.
        connect(botao, &QToolButton::clicked, this, [this, b = f.busca] { pesquisa(b); });
        // the name of the row the field names, found when the field is left
        auto* nome = new QLabel(p);
        nome->setAccessibleName(u"Nome: "_s + f.rotulo);
        // a long name takes the room there is (cut), never widening the window off the screen
        nome->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
        auto* linha = new QHBoxLayout;
        linha->addWidget(controle);
        linha->addWidget(botao);
        linha->addWidget(nome, 1);
        form->addRow(f.rotulo, linha);
        // addRow creates a QLabel for the row layout; making the control its buddy sends the
        // label's mnemonic to the control rather than to the layout.
        if (auto* rotulo = qobject_cast<QLabel*>(form->labelForField(linha)))
            rotulo->setBuddy(controle);
        // The name comes from cadastro_.nome for this search. When nothing is found, consulta
        // reports that search's naoEncontrado message and fills the name label.
        c.consulta({f.coluna, [this, b = f.busca](const Registro& r) { return cadastro_.nome(b, r); },
                    rpps::busca(f.busca).naoEncontrado, nome});
    }
    // a member's CPF is checked as soon as it is left
    if (definicao.cpfMembro)
        c.consulta({u"CPF"_s,
                    [](const Registro& r) -> std::optional<QString> {
                        // A valid CPF returns an empty name because there is no label to fill;
                        // nullopt makes consulta report rpps::CpfMembroInvalido.
                        if (documentos::cpfValido(r.value(u"CPF"_s).texto()))
                            return QString();
                        return std::nullopt;
                    },
                    rpps::CpfMembroInvalido});

    cadastro_.abre();
    mostraTudo();
}

void TFrmRPPS::pesquisa(rpps::Busca busca)
{
    // Outside edit mode the search does nothing, as with the other register windows.
    if (!editando())
        return;
    const rpps::DefinicaoBusca b = rpps::busca(busca);
    const fb::Resultado linhas = cadastro_.busca(busca);
    // The picker lists the rows from cadastro_.busca under the search's own title.
    TFrmPesquisar janela(b.titulo, linhas, this);
    MostraModal(&janela);
    const std::optional<Registro>& escolhida = janela.escolhida();
    if (!escolhida)
        return; // what was typed stays
    Registro r;
    // The current controls are read first, so whatever was typed in other fields survives the
    // mostra call below.
    campos().le(r);
    // Each pair copies a column of the chosen row (origem) into a column of the record (destino),
    // replacing what was typed there.
    for (const auto& [origem, destino] : b.copia)
        r.insert(destino, escolhida->value(origem));
    campos().mostra(r);
    // Focus moves to the last destination field, but only when it is enabled.
    if (QWidget* campo = campos().controle(b.copia.back().second); campo && campo->isEnabled())
        campo->setFocus();
}

TFrmRPPS* criaRPPS(const QString& tela, Conexao& conexao, QWidget* pai)
{
    const rpps::Definicao* d = rpps::definicao(tela);
    // An unknown screen name gives nullptr, so the caller has to check the result.
    return d ? new TFrmRPPS(conexao, *d, pai) : nullptr;
}
