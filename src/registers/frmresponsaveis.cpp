/*
 * Builds the senders register window from a table of three groups. Each group becomes a titled box
 * with its own form, and each field becomes a combo list, a document field or a text field bound
 * to its column. The kind of control is chosen from the field's table entry: tamanho 0 gives the
 * office list, and otherwise the column's suffix picks CPF or CNPJ handling before plain text.
 * Only "&Alterar" is added; the register is opened once every control exists, and then mostraTudo
 * runs.
 */
#include "frmresponsaveis.h"

#include "gestores.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

// One field of a group: its label, its bound column and its length.
struct Campo {
    const char16_t* rotulo;
    const char16_t* coluna;
    int tamanho; // characters typed; 0 for the office list
};

} // namespace

TfrmResponsaveis::TfrmResponsaveis(Conexao& conexao, QWidget* pai)
    : JanelaRegistro(cadastro_,
                     {QStringLiteral("Cadastro de Responsáveis pela Geração e Envio - Arquivo \"RC.CTR - 999\""),
                      QStringLiteral("Sai&r"), QStringLiteral("::/IDH_Topic2000.htm"),
                      {QStringLiteral(" CÓDIGO"), QStringLiteral(" NOME DO GESTOR"), QStringLiteral(" CARGO")}},
                     pai),
      cadastro_(conexao)
{
    adicionaBotao(QStringLiteral("&Alterar"), [this] { alterar(); });

    // CPFs take 11 digits and CNPJs 14, with or without punctuation.
    const std::pair<const char16_t*, std::vector<Campo>> grupos[] = {
        {u" Dados do Gestor Responsável pela Geração dos Arquivos ",
         {{u"CPF do Gestor:", u"GESTOR_CPF", 14}, {u"Nome do Gestor:", u"GESTOR_NOME", 40},
          {u"Tipo de Cargo:", u"GESTOR_CARGO", 0}}},
        {u" Dados dos Responsáveis pelos Registros Contábeis Remetidos ",
         {{u"CPF do Responsável:", u"CONT_CPF", 14}, {u"Nome do Responsável:", u"CONT_NOME", 40},
          {u"CRC do Responsável:", u"CONT_CRC", 11}, {u"CNPJ da Empresa:", u"EMP_CNPJ", 18},
          {u"Nome da Empresa:", u"EMP_NOME", 60}}},
        {u" Dados do Assessor de Informática Responsável pela Geração dos Arquivos ",
         {{u"CPF do Assessor:", u"INF_CPF", 14}, {u"Nome do Assessor:", u"INF_NOME", 40},
          {u"CNPJ da Empresa:", u"INF_CNPJ", 18}, {u"Nome da Empresa:", u"INF_EMPRESA", 60}}},
    };
    QWidget* p = paginaCadastro();
    auto* layout = new QVBoxLayout(p);
    // The structured binding named campos hides the member function campos(), which is why the
    // body calls this->campos().
    for (const auto& [titulo, campos] : grupos) {
        auto* grupo = new QGroupBox(QString::fromUtf16(titulo), p);
        auto* form = new QFormLayout(grupo);
        for (const Campo& c : campos) {
            const QString coluna = QString::fromUtf16(c.coluna);
            QWidget* controle;
            // Only GESTOR_CARGO has tamanho 0; it becomes a combo list filled with
            // gestores::cargos().
            if (c.tamanho == 0) {
                auto* lista = new QComboBox(grupo);
                this->campos().lista(coluna, lista, gestores::cargos());
                controle = lista;
            } else {
                auto* edit = new QLineEdit(grupo);
                // The suffix decides the binding: GESTOR_CPF, CONT_CPF and INF_CPF go through the
                // CPF document binding, and EMP_CNPJ and INF_CNPJ through the CNPJ one, so their
                // tamanho of 14 or 18 is not used. Every other field, such as CONT_CRC with 11, is
                // plain text of its tamanho.
                if (coluna.endsWith(u"_CPF"))
                    this->campos().documento(coluna, edit, CamposRegistro::Documento::Cpf);
                else if (coluna.endsWith(u"_CNPJ"))
                    this->campos().documento(coluna, edit, CamposRegistro::Documento::Cnpj);
                else
                    this->campos().texto(coluna, edit, c.tamanho);
                controle = edit;
            }
            form->addRow(QString::fromUtf16(c.rotulo), controle);
        }
        layout->addWidget(grupo);
    }
    layout->addStretch();
    // The control is looked up by column, so this must come after GESTOR_CPF has been bound in the
    // loop above.
    defineFocoEdicao(this->campos().controle(QStringLiteral("GESTOR_CPF")));

    cadastro_.abre();
    mostraTudo();
}
