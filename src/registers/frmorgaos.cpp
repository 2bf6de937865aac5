/*
 * Builds the organ register window: a bold heading above a single form of the organ's fields, each
 * bound to its column through campos(). Only an "&Alterar" button is added here, and no deletion
 * question is passed to the base ({}). The register is opened before the page is built, and
 * mostraTudo runs last, after every control is bound.
 */
#include "frmorgaos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TfrmOrgaoSIM::TfrmOrgaoSIM(Conexao& conexao, QWidget* pai)
    : JanelaRegistro(cadastro_,
                     {QStringLiteral("Cadastro de Orgãos para o TCE - Arquivo \"OR.BAS - 103\""), QStringLiteral("&Voltar"),
                      QStringLiteral("::/IDH_Topic1980.htm"),
                      {QStringLiteral(" ENTIDADE"), QStringLiteral(" COD."), QStringLiteral(" ORGÃO "),
                       QStringLiteral(" TIPO"), QStringLiteral(" CNPJ ")},
                      {},
                      true},
                     pai),
      cadastro_(conexao)
{
    // The only button this window adds: changing the existing row.
    adicionaBotao(QStringLiteral("&Alterar"), [this] { alterar(); });
    cadastro_.abre();

    QWidget* p = paginaCadastro();
    auto* layout = new QVBoxLayout(p);
    auto* cabecalho = new QLabel(QStringLiteral("Cadastro de Orgão para Prestação de Contas SIM"), p);
    QFont fonte = cabecalho->font();
    fonte.setBold(true);
    cabecalho->setFont(fonte);
    layout->addWidget(cabecalho);
    auto* form = new QFormLayout;
    // Creates a line edit on the page, binds it as text of the given length and adds the labelled
    // row. It returns the edit so that callers can set a mask or keep a pointer.
    const auto texto = [&](const QString& rotulo, const QString& coluna, int tamanho) {
        auto* edit = new QLineEdit(p);
        campos().texto(coluna, edit, tamanho);
        form->addRow(rotulo, edit);
        return edit;
    };
    texto(QStringLiteral("Nome do Orgão:"), QStringLiteral("NOME"), 80);
    texto(QStringLiteral("Cod. Município:"), QStringLiteral("CODMUNTCE"), 3);
    auto* tipo = new QComboBox(p);
    campos().lista(QStringLiteral("TIPO_TCE"), tipo, orgaos::tipos());
    form->addRow(QStringLiteral("Tipo de Entidade:"), tipo);
    auto* cnpj = new QLineEdit(p);
    // The CNPJ is bound as a document instead of plain text, so CamposRegistro handles it as a
    // CNPJ.
    campos().documento(QStringLiteral("CGC"), cnpj, CamposRegistro::Documento::Cnpj);
    form->addRow(QStringLiteral("CNPJ do Orgão:"), cnpj);
    texto(QStringLiteral("Endereço do Orgão:"), QStringLiteral("ENDERECO"), 60);
    QLineEdit* bairro = texto(QStringLiteral("Bairro do Orgão:"), QStringLiteral("BAIRRO"), 60);
    texto(QStringLiteral("CEP do Orgão:"), QStringLiteral("CEP"), 9);
    // stored with the mask's characters: (85)3333-4444
    texto(QStringLiteral("Fone do Orgão:"), QStringLiteral("FONE"), 15)->setInputMask(QStringLiteral("\\(99\\)0000-0000;_"));
    // The fax uses the same mask as the phone. The masked text, such as "(85)3333-4444", is 13
    // characters long, inside the 15 allowed.
    texto(QStringLiteral("Fax do Orgão:"), QStringLiteral("FAX"), 15)->setInputMask(QStringLiteral("\\(99\\)0000-0000;_"));
    texto(QStringLiteral("Email do Orgão:"), QStringLiteral("EMAIL_EMPRESA"), 20);
    auto* poder = new QComboBox(p);
    // The power options come from cadastro_ rather than from a fixed list.
    campos().lista(QStringLiteral("PODER"), poder, cadastro_.poderes());
    form->addRow(QStringLiteral("Selecione o Poder Correspondente:"), poder);
    layout->addLayout(form);
    layout->addStretch();
    // The Bairro field is the one handed to defineFocoEdicao.
    defineFocoEdicao(bairro);

    mostraTudo();
}
