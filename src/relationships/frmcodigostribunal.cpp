// The windows where the user types the court's numbers beside the host's powers, organs, units and
// bank accounts: relationships with no court-code table, every code column coloured as filled or
// blank.

#include "frmrelacionamento.h"

#include "registers/frmgestores.h"
#include "widgets/mostramodal.h"

namespace {

// Builds the description shared by the four court-code windows. The caller gives the title,
// header, guidance and the ordered pairs of table column and caption. The OK caption, the success
// message and `verde` are set here, so every window saves and confirms the same way.
DefinicaoJanelaRelacionamento janelaCodigos(const QString& titulo, const QString& cabecalho, const QString& orientacao,
                                            QList<std::pair<QString, QString>> colunas)
{
    DefinicaoJanelaRelacionamento d;
    d.titulo = titulo;
    d.cabecalho = cabecalho;
    d.orientacao = orientacao;
    // The pairs are taken by value and moved in, so a braced list from the caller is not copied a
    // second time.
    d.colunas = std::move(colunas);
    d.legendaSalvar = QStringLiteral("&OK");
    d.salvo = QStringLiteral("Alteração Salva Com Sucesso!");
    d.verde = true;
    return d;
}

} // namespace

FrmRelacionamento* criaSIMPoder(Conexao& conexao, QWidget* pai)
{
    // Organs show PODER under "OR" beside CODTCE, whose caption "OR  TCM" is the column the
    // guidance asks the user to fill.
    const auto d = janelaCodigos(QStringLiteral("Códigos para Orgãos - Arquivo \"OR.BAS - 103\""), QStringLiteral("  ORGÃOS"),
                                 QStringLiteral("[Unidade Orçamentária - SIM] >  Preencha a Coluna \"OR TCM\""),
                                 {{QStringLiteral("PODER"), QStringLiteral("OR")},
                                  {QStringLiteral("CODTCE"), QStringLiteral("OR  TCM")},
                                  {QStringLiteral("NOME"), QStringLiteral("NOME")}});
    return new FrmRelacionamento(conexao, relacionamentos::poderes(), d, pai);
}

FrmRelacionamento* criaSIMUOrcamentaria(Conexao& conexao, QWidget* pai)
{
    // Budget units key on PODERTCE and ORGAO, shown as "OR" and "UO". The guidance points to
    // CODTCE's caption "UO  TCM".
    const auto d = janelaCodigos(
        QStringLiteral("Relacionamento de Códigos para Unidades Orçamentárias - Arquivo \"UO.BAS - 104\""),
        QStringLiteral("  UNIDADES ORÇAMENTÁRIAS"),
        QStringLiteral("[Unidade Orçamentária - SIM] >  Preencha a Coluna \"UO TCM\" "),
        {{QStringLiteral("PODERTCE"), QStringLiteral("OR")},
         {QStringLiteral("ORGAO"), QStringLiteral("UO")},
         {QStringLiteral("CODTCE"), QStringLiteral("UO  TCM")},
         {QStringLiteral("NOME"), QStringLiteral("NOME")}});
    return new FrmRelacionamento(conexao, relacionamentos::orgaos(), d, pai);
}

FrmRelacionamento* criaSIMUnidade(Conexao& conexao, QWidget* pai)
{
    // Managing units add the law's number and date after the name, so these columns appear beside
    // the TCM code.
    const auto d = janelaCodigos(QStringLiteral("Relacionamento de Códigos para Unidades Gestoras - Arquivo \"UG.BAS - 108\""),
                                 QStringLiteral("  UNIDADES GESTORAS"),
                                 QStringLiteral("[Unidade Gestora - SIM] >  Preencha a Coluna \"UG TCM\""),
                                 {{QStringLiteral("ORGAO"), QStringLiteral("OR")},
                                  {QStringLiteral("UNIDADE"), QStringLiteral("UO")},
                                  {QStringLiteral("CODTCE"), QStringLiteral("UG TCM")},
                                  {QStringLiteral("NOME"), QStringLiteral("NOME")},
                                  {QStringLiteral("LEI_NUMERO"), QStringLiteral(" Nº LEI")},
                                  {QStringLiteral("DT_LEI"), QStringLiteral(" DATA LEI")}});
    return new FrmRelacionamento(conexao, relacionamentos::unidades(), d, pai);
}

FrmRelacionamento* criaContasBancarias(Conexao& conexao, QWidget* pai)
{
    // This description is not const, unlike the other three, because `codigos` and the F2 picker
    // are set after the shared builder returns.
    auto d = janelaCodigos(QStringLiteral("(TORV - SIM)"),
                           QStringLiteral("  Relacionamento das Contas Bancárias com Unidades Orçamentárias para o S I M"),
                           QStringLiteral("[Código do TCE] > Preencher com:\nCódigo da Unidade Orçamentária Correspondente\n\"F2\" para Selecionar"),
                           {{QStringLiteral("ORGAOCC"), QStringLiteral("OR")},
                            {QStringLiteral("UNIDADECC"), QStringLiteral("UO")},
                            {QStringLiteral("BANCO"), QStringLiteral("BANCO")},
                            {QStringLiteral("AGENCIA"), QStringLiteral("AGENCIA")},
                            {QStringLiteral("CONTAC"), QStringLiteral("CONTA")},
                            {QStringLiteral("DTLAN"), QStringLiteral("DTLAN")},
                            {QStringLiteral("SALDOINICIAL"), QStringLiteral("SALDOINICIAL")},
                            {QStringLiteral("BALCO"), QStringLiteral("BALCO")},
                            {QStringLiteral("DESCRICAO"), QStringLiteral("DESCRICAO")},
                            {QStringLiteral("EMPRESA"), QStringLiteral("EMP")},
                            {QStringLiteral("NOME"), QStringLiteral("ENTIDADE")}});
    // ORGAOCC and UNIDADECC are listed in the same order as the organ and unit the picker below
    // returns.
    d.codigos = {QStringLiteral("ORGAOCC"), QStringLiteral("UNIDADECC")};
    // F2: the managing unit whose organ and unit the account takes
    d.escolhe = [](Conexao& c, QWidget* pai) -> std::optional<QStringList> {
        // The managers register is created only for this pick. Its `unidades()` fill the search
        // window, which runs modally before the choice is read.
        CadastroGestores gestores(c);
        TFrmPesquisaUnidade picker(gestores.unidades(), pai);
        MostraModal(&picker);
        const std::optional<UnidadeGestora> u = picker.unidade();
        // When the picker closes without a unit, nullopt is returned instead of a list. Otherwise
        // the result is the two-element list of organ then unit.
        if (!u)
            return std::nullopt;
        return QStringList{u->orgao, u->unidade};
    };
    // The contas bancárias relationship is paired with this description, which alone carries
    // `codigos` and `escolhe`.
    return new FrmRelacionamento(conexao, relacionamentos::contasBancarias(), d, pai);
}
