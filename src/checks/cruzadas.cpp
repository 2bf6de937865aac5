// The checks across the files of one delivery. Each entry: what it compares, the two files and
// their figures, the key, and what usually causes a disagreement. Where a file leaves out by rule
// what the other holds, the same is left out of the other side, and the entry says why.

#include "verificacoes.h"
#include "visoes.h"

using namespace visoes;

namespace verificacoes {

namespace {

// A field of the records the filter takes, added up per key.
Parcela soma(const QString& arquivo, int campo, Chave chave, std::function<bool(const RegistroSim&)> filtro = {})
{
    // Builds the parcel by aggregate order, so the figure keeps the defaults of `Parcela`: month
    // checked, summed rather than counted, no balance ordering; the label reads as "CAMPO 22" for
    // field 22.
    return {arquivo, QStringLiteral("CAMPO ") + QString::number(campo), chave,
            [campo, filtro = std::move(filtro)](const RegistroSim& r) -> std::optional<Decimal> {
                // An empty filter takes every record; a record the filter rejects gives nullopt,
                // which leaves it out of the figure rather than adding zero to its key.
                if (filtro && !filtro(r))
                    return std::nullopt;
                return r.valor(campo);
            }};
}

// The same figure with its sign turned (annulments written as negative amounts).
Parcela simetrico(const QString& arquivo, int campo, Chave chave,
                  std::function<bool(const RegistroSim&)> filtro = {})
{
    // Reuses `soma` so the filter, key and file stay the same; only the label and the value
    // function change afterwards.
    Parcela p = soma(arquivo, campo, chave, std::move(filtro));
    p.figura = QStringLiteral("CAMPO ") + QString::number(campo) + QStringLiteral(" COM SINAL TROCADO");
    // The init-capture copies the old `p.valor` before the assignment replaces it; capturing `p`
    // or its member by reference would make the new function call itself or a dead object.
    p.valor = [v = p.valor](const RegistroSim& r) -> std::optional<Decimal> {
        const std::optional<Decimal> x = v(r);
        // A record left out by the filter stays out instead of becoming a negated zero. Example:
        // an annulment written as -150,00 enters the figure as 150,00, to match a positive column
        // of BD.BAL.
        return x ? std::optional(-*x) : std::nullopt;
    };
    return p;
}

// Several fields of a record added up.
Parcela campos(const QString& arquivo, const std::vector<int>& lista, Chave chave,
               std::function<bool(const RegistroSim&)> filtro = {})
{
    // Builds the label from the field list. Example: {22, 23, 24, 25} gives "CAMPOS 22 + 23 + 24 +
    // 25".
    QStringList nomes;
    for (const int c : lista)
        nomes << QString::number(c);
    // `lista` is captured by copy, so a braced list passed by a caller can go away once the call
    // returns without affecting the parcel.
    return {arquivo, QStringLiteral("CAMPOS ") + nomes.join(QStringLiteral(" + ")), chave,
            [lista, filtro = std::move(filtro)](const RegistroSim& r) -> std::optional<Decimal> {
                if (filtro && !filtro(r))
                    return std::nullopt;
                // Starts from a default `Decimal`, the same value the other parcels use as zero,
                // and adds each listed field of the record.
                Decimal total;
                for (const int c : lista)
                    total += r.valor(c);
                return total;
            }};
}

// The records of a file, counted.
Parcela registros(const QString& arquivo, Chave chave,
                  std::function<bool(const RegistroSim&)> filtro = {})
{
    // `Mes::Atual` is written out only because positional initialization must pass it to reach
    // `contagem`; with `contagem` true the runner counts the records taken instead of adding their
    // values.
    return {arquivo, QStringLiteral("REGISTROS"), chave,
            [filtro = std::move(filtro)](const RegistroSim& r) -> std::optional<Decimal> {
                if (filtro && !filtro(r))
                    return std::nullopt;
                // The value is the same for every record taken; only whether a record passes the
                // filter matters.
                return Decimal::deInteiro(1);
            },
            Mes::Atual, true};
}

// A field that is not zero.
std::function<bool(const RegistroSim&)> diferenteDeZero(int campo)
{
    // Used where a file keeps a row even when the movement is zero, so that such a row does not
    // count as the key having records under a mutual check.
    return [campo](const RegistroSim& r) { return !r.valor(campo).zero(); };
}

// NP and CP.DCD leave out the payments of organ 99, which the court does not receive; the files
// compared with them leave them out too.
bool foraDoOrgao99(const RegistroSim& r)
{
    // Keeps every record whose field 4 differs from "99"; a record with an empty field 4 is kept.
    return r.texto(4) != u"99";
}

// NP and CP.DCD also hold the payments of commitments of earlier years (restos a pagar, on
// extra-budget allocations), dated in their own year; BD.BAL holds the year's budget only.
bool doExercicio(const RegistroSim& r)
{
    // Compares the first four characters of the payment date with those of field 3; a record whose
    // two prefixes differ is left out. Applied only to the NP side of the payment checks.
    return r.texto(np::Data).left(4) == r.texto(3).left(4);
}

// Every check of this file is a `CONFERÊNCIA`; most are plain equalities over every key, so
// relation and universe default to `Iguais` and none.
Verificacao conferencia(const QString& titulo, const QString& chave, Lado a, Lado b, int campo,
                        const QString& solucao, Relacao relacao = Relacao::Iguais,
                        std::optional<Lado> universo = std::nullopt)
{
    // The braced list follows the field order of `Verificacao`: type, title, key name, the two
    // sides, relation, universe, SEQ field, solution.
    return {conferencia::Conferencia, titulo, chave, std::move(a), std::move(b), relacao, std::move(universo),
            campo, solucao};
}

// Key names as the messages write them; each describes the key function paired with it in the
// checks below.
const QString Dotacao = QStringLiteral("DOTAÇÃO");
const QString OrgaoUnidade = QStringLiteral("ÓRGÃO/UNIDADE");
const QString Pagamento = QStringLiteral("PAGAMENTO (ÓRGÃO.UNIDADE.DATA E Nº DO EMPENHO.Nº DO PAGAMENTO.NOTA)");
// Used by the daily-allowance check, whose NP key is built by `junta(4, 8)` instead of the
// `pagamento` function.
const QString PagamentoSemNota = QStringLiteral("PAGAMENTO (ÓRGÃO.UNIDADE.DATA E Nº DO EMPENHO.Nº DO PAGAMENTO)");
const QString Rubrica = QStringLiteral("RUBRICA.FONTE");

// A captureless lambda converts to the plain function pointer `Chave`; every key in this file is
// written captureless for this reason, and captured state goes only into value functions or
// filters.
const auto porOrgaoUnidade = [](const RegistroSim& r) { return orgaoUnidade(r); };

// The month's rows of a budget account in BE.BAL or BA.BAL.
std::function<bool(const RegistroSim&)> movimentoDaConta(const Diario& d, const QString& conta, const QString& anoMes)
{
    // `d` is captured by reference, so the `Diario` passed must outlive the filter; the callers
    // pass the objects `BE` and `BA`. Account and month are copied.
    return [&d, conta, anoMes](const RegistroSim& r) {
        // A prefix match: the month's rows of the account and of every account whose code starts
        // with it.
        return r.texto(d.mes) == anoMes && d.conta(r).startsWith(conta);
    };
}

// Each entry compares one document file of the delivery with BD.BAL or with another document file.
std::vector<Verificacao> documentosDaDespesa()
{
    // BD.BAL is summed by organ/unit here to meet files keyed that way; the filter takes the same
    // rows out of BD.BAL that the document file leaves out.
    const auto bdPorOrgao = [](int campo, std::function<bool(const RegistroSim&)> filtro = {}) {
        return soma(bd::Arquivo, campo, porOrgaoUnidade, std::move(filtro));
    };
    // Where one side has no amount, SEQ is 0. A check given a universe reports only keys with
    // records in that universe: the cheques check, for example, reports only payments with a
    // cheque in CP.DCD, so payments without one are not reported.
    return {
        conferencia(QStringLiteral("EMPENHOS DO MÊS"), Dotacao, {soma(ne::Arquivo, ne::Valor, ne::dotacao)},
                    {soma(bd::Arquivo, bd::Empenhado, bd::dotacao)}, ne::Valor,
                    QStringLiteral("UM EMPENHO DO MÊS FOI ALTERADO ENTRE A GERAÇÃO DOS DOIS ARQUIVOS OU ESTÁ EM DOTAÇÃO "
                                   "SEM CADASTRO (ELEMENTO, PROJETO/ATIVIDADE). CONFIRA OS EMPENHOS DA DOTAÇÃO NO "
                                   "MÓDULO \"CONTAS\" > DESPESAS > EMPENHO E GERE OS DOIS ARQUIVOS NOVAMENTE.")),
        conferencia(QStringLiteral("ANULAÇÕES DE EMPENHO DO MÊS"), OrgaoUnidade,
                    {simetrico(ae::Arquivo, ae::Valor, porOrgaoUnidade)}, {bdPorOrgao(bd::AnulacaoEmpenho)}, ae::Valor,
                    QStringLiteral("UMA ANULAÇÃO SEM O EMPENHO ANULADO (AE.DCD SÓ LISTA ANULAÇÕES QUE APONTAM O EMPENHO) "
                                   "OU ALTERADA ENTRE AS GERAÇÕES. CONFIRA AS ANULAÇÕES DO MÊS NO MÓDULO \"CONTAS\" > "
                                   "DESPESAS > ANULAÇÃO DE EMPENHO.")),
        conferencia(QStringLiteral("LIQUIDAÇÕES DO MÊS"), OrgaoUnidade, {soma(lq::Arquivo, lq::Valor, porOrgaoUnidade)},
                    {bdPorOrgao(bd::Liquidado)}, lq::Valor,
                    QStringLiteral("UMA LIQUIDAÇÃO DE EMPENHO SEM CREDOR CADASTRADO OU DE DOTAÇÃO SEM CADASTRO, OU "
                                   "ALTERADA ENTRE AS GERAÇÕES. CONFIRA AS LIQUIDAÇÕES DO MÊS NO MÓDULO \"CONTAS\" > "
                                   "DESPESAS > LIQUIDAÇÃO.")),
        // EL.DCD carries no amount: a unit has reversals in both files or in neither.
        conferencia(QStringLiteral("ESTORNOS DE LIQUIDAÇÃO DO MÊS"), OrgaoUnidade,
                    {registros(el::Arquivo, porOrgaoUnidade)},
                    {bdPorOrgao(bd::EstornoLiquidacao, diferenteDeZero(bd::EstornoLiquidacao))}, 0,
                    QStringLiteral("UM ESTORNO DE LIQUIDAÇÃO EXTRA-ORÇAMENTÁRIA (QUE BD.BAL NÃO CONTA) OU UM ESTORNO SEM "
                                   "A LIQUIDAÇÃO ESTORNADA. CONFIRA OS ESTORNOS DO MÊS NO MÓDULO \"CONTAS\" > DESPESAS > "
                                   "LIQUIDAÇÃO."),
                    Relacao::Mutua),
        conferencia(QStringLiteral("PAGAMENTOS DO MÊS"), OrgaoUnidade,
                    {soma(np::Arquivo, np::Valor, porOrgaoUnidade,
                          [](const RegistroSim& r) { return doExercicio(r) && r.valor(np::Valor) > Decimal(); })},
                    {bdPorOrgao(bd::Pago, foraDoOrgao99)}, np::Valor,
                    QStringLiteral("UM PAGAMENTO DE EMPENHO SEM CREDOR CADASTRADO, DE DOTAÇÃO SEM CADASTRO OU ALTERADO "
                                   "ENTRE AS GERAÇÕES. CONFIRA OS PAGAMENTOS DO MÊS NO MÓDULO \"CONTAS\" > CONTA "
                                   "CORRENTE > ORDEM DE PAGAMENTO.")),
        conferencia(QStringLiteral("ESTORNOS DE PAGAMENTO DO MÊS"), OrgaoUnidade,
                    {simetrico(np::Arquivo, np::Valor, porOrgaoUnidade,
                               [](const RegistroSim& r) { return doExercicio(r) && r.valor(np::Valor).negativo(); })},
                    {bdPorOrgao(bd::EstornoPagamento, foraDoOrgao99)}, np::Valor,
                    QStringLiteral("UM ESTORNO DE PAGAMENTO LANÇADO EM DATA OU EMPENHO DIFERENTE DO PAGAMENTO. CONFIRA "
                                   "OS ESTORNOS DO MÊS NO MÓDULO \"CONTAS\" > CONTA CORRENTE > ORDEM DE PAGAMENTO.")),
        conferencia(QStringLiteral("ESTORNOS DE PAGAMENTO"), Pagamento, {registros(eg::Arquivo, pagamento)},
                    {registros(np::Arquivo, pagamento, [](const RegistroSim& r) { return r.valor(np::Valor).negativo(); })},
                    0,
                    QStringLiteral("CADA ESTORNO DE EG.DCD É UM PAGAMENTO NEGATIVO DE NP.DCD. CONFIRA O ESTORNO NO MÓDULO "
                                   "\"CONTAS\" > CONTA CORRENTE > ORDEM DE PAGAMENTO."),
                    Relacao::Mutua),
        // Payments from accounts without a bank (the cash box) have no cheque: only the cheques
        // are compared with their notes.
        conferencia(QStringLiteral("CHEQUES DAS NOTAS DE PAGAMENTO"), Pagamento, {soma(cp::Arquivo, cp::Valor, pagamento)},
                    {soma(np::Arquivo, np::Valor, pagamento)}, cp::Valor,
                    QStringLiteral("O RATEIO DOS CHEQUES NÃO SOMA O VALOR DO PAGAMENTO, OU FOI FEITO EM OUTRO MÊS. REFAÇA "
                                   "O RATEIO EM \"CONTAS\" > CONTA CORRENTE > 6-ORDEM DE PAGAMENTO > 8-EFETUAR RATEIO DOS "
                                   "CHEQUES."),
                    Relacao::Iguais, Lado{registros(cp::Arquivo, pagamento)}),
        conferencia(QStringLiteral("DEDUÇÕES DAS NOTAS DE PAGAMENTO"), Pagamento,
                    {soma(dp::Arquivo, dp::Valor, pagamento, foraDoOrgao99)}, {registros(np::Arquivo, pagamento)}, 0,
                    QStringLiteral("UMA DEDUÇÃO RETIDA DE PAGAMENTO QUE NP.DCD NÃO LISTA (EMPENHO EXTRA-ORÇAMENTÁRIO OU "
                                   "ANULADO). CONFIRA A RETENÇÃO NO MÓDULO \"CONTAS\" > CONTA CORRENTE > ORDEM DE "
                                   "PAGAMENTO."),
                    Relacao::EmB),
        conferencia(QStringLiteral("NOTAS DE PAGAMENTO DAS FOLHAS"), Pagamento,
                    {soma(pf::Arquivo, pf::Valor, pagamento, foraDoOrgao99)}, {soma(np::Arquivo, np::Valor, pagamento)},
                    pf::Valor,
                    QStringLiteral("O PAGAMENTO DA FOLHA TEM VALOR DIFERENTE EM NP.DCD OU NÃO ESTÁ NELE. CONFIRA O "
                                   "PAGAMENTO NO MÓDULO \"CONTAS\" > CONTA CORRENTE > ORDEM DE PAGAMENTO."),
                    Relacao::Iguais, Lado{registros(pf::Arquivo, pagamento, foraDoOrgao99)}),
        conferencia(QStringLiteral("LIQUIDAÇÕES DAS NOTAS FISCAIS"),
                    QStringLiteral("LIQUIDAÇÃO (ÓRGÃO.UNIDADE.DATA E Nº DO EMPENHO.DATA DA LIQUIDAÇÃO)"),
                    {registros(nf::Arquivo, nf::liquidacao)}, {registros(lq::Arquivo, lq::liquidacao)}, nf::Liquidacao,
                    QStringLiteral("A NOTA FISCAL TEM DATA DIFERENTE DA SUA LIQUIDAÇÃO, OU A LIQUIDAÇÃO FOI ESTORNADA. "
                                   "CONFIRA A NOTA NO MÓDULO \"CONTAS\" > LIQUIDAÇÃO."),
                    Relacao::EmB),
        conferencia(QStringLiteral("ITENS DAS NOTAS FISCAIS"),
                    QStringLiteral("NOTA (ÓRGÃO.UNIDADE.DATA E Nº DO EMPENHO.LIQUIDAÇÃO.TIPO.NÚMERO)"),
                    {soma(itens::Arquivo, itens::Total, itens::nota)}, {soma(nf::Arquivo, nf::Bruto, nf::nota)},
                    itens::Total,
                    QStringLiteral("OS ITENS NÃO SOMAM O VALOR BRUTO DA NOTA. CONFIRA OS ITENS DA NOTA NO MÓDULO "
                                   "\"CONTAS\" > LIQUIDAÇÃO."),
                    Relacao::Iguais, Lado{registros(itens::Arquivo, itens::nota)}),
        conferencia(QStringLiteral("EMPENHOS DAS MEDIÇÕES DE OBRAS"), QStringLiteral("EMPENHO (DATA.NÚMERO)"),
                    {registros(mo::Arquivo, [](const RegistroSim& r) { return r.junta({mo::Empenho, mo::Empenho + 1}); })},
                    {registros(ne::Arquivo, [](const RegistroSim& r) { return r.junta({ne::Data, ne::Numero}); })}, 0,
                    QStringLiteral("O EMPENHO DA OBRA NÃO ESTÁ ENTRE OS EMPENHOS DO MÊS (ENTIDADE FORA DA GERAÇÃO, "
                                   "DOTAÇÃO EXTRA-ORÇAMENTÁRIA). CONFIRA A OBRA DO EMPENHO EM CADASTROS > OBRAS."),
                    Relacao::EmB),
        conferencia(QStringLiteral("DESPESAS EXTRA-ORÇAMENTÁRIAS DO MÊS"), QStringLiteral("ÓRGÃO.UNIDADE.CONTA"),
                    {soma(xd::Arquivo, xd::Valor, extra::conta)}, {soma(extra::DX, extra::Mes, extra::conta)},
                    xd::Valor,
                    QStringLiteral("A CONTA EXTRA-ORÇAMENTÁRIA ESTÁ SEM CÓDIGO DO TRIBUNAL NUM DOS ARQUIVOS, OU HOUVE "
                                   "ESTORNO DE PAGAMENTO (DX.BAL CONTA O MÊS LÍQUIDO). CONFIRA EM RELACIONAMENTOS > "
                                   "CONTAS EXTRA-ORÇAMENTÁRIAS E OS PAGAMENTOS DA CONTA.")),
        conferencia(QStringLiteral("DIÁRIAS PAGAS"), PagamentoSemNota,
                    {soma(da::Arquivo, da::Total, da::pagamento, foraDoOrgao99)},
                    {soma(np::Arquivo, np::Valor, [](const RegistroSim& r) { return r.junta(4, 8); })}, da::Total,
                    QStringLiteral("A DIÁRIA FOI PAGA EM PARCELAS E O REGISTRO NÃO TRAZ O VALOR DA SUA PARCELA, OU O "
                                   "PAGAMENTO É DE OUTRO MÊS. CONFIRA EM CADASTROS > DIÁRIAS E O PAGAMENTO DA LIQUIDAÇÃO."),
                    Relacao::Iguais, Lado{registros(da::Arquivo, da::pagamento, foraDoOrgao99)}),
        conferencia(QStringLiteral("FOLHA DE PAGAMENTO DO MÊS"), QStringLiteral("TIPO DE FOLHA"),
                    {soma(fp::Arquivo, fp::Proventos, [](const RegistroSim& r) { return r.texto(fp::Tipo).toString(); })},
                    {soma(lq::Arquivo, lq::ValorFolha, [](const RegistroSim& r) { return r.texto(lq::TipoFolha).toString(); },
                          [](const RegistroSim& r) { return !r.texto(lq::TipoFolha).isEmpty(); })},
                    fp::Proventos,
                    QStringLiteral("VERIFIQUE OS LANÇAMENTOS EMPENHADOS/LIQUIDADOS DE FOLHA DE PAGAMENTO (TIPO DE FOLHA DA "
                                   "LIQUIDAÇÃO) OU REFAÇA A INTEGRAÇÃO COM A FOLHA EM UTILITÁRIOS.")),
    };
}

// The four checks compare the additional-credit files against the allocation movement columns of
// BD.BAL and share one solution text.
std::vector<Verificacao> creditosAdicionais()
{
    const auto dotacaoCRD = [](const RegistroSim& r) { return dotacao(r, crd::Dotacao); };
    const auto dotacaoMF = [](const RegistroSim& r) { return dotacao(r, crd::DotacaoMF); };
    // Every record gets the same key, so the whole file becomes a single figure; this check's key
    // name is an empty string.
    const auto total = [](const RegistroSim&) { return QStringLiteral("TOTAL"); };
    const QString solucao = QStringLiteral("UMA ALTERAÇÃO DE DOTAÇÃO SEM DECRETO CADASTRADO OU SEM TIPO (IE), QUE BD.BAL "
                                           "OU OS ARQUIVOS .CRD DEIXAM DE FORA. CONFIRA AS ALTERAÇÕES DO MÊS NO MÓDULO "
                                           "\"CONTAS\" > DESPESAS > ALTERAÇÃO DE DOTAÇÃO.");
    // The MF.CRD movement enters twice: in the supplementation total and in the annulments by its
    // `crd::DotacaoMF` allocation.
    return {
        // A movement between sources (MF.CRD) adds to the allocations that receive it, which no
        // file names: the supplementations are compared in total.
        conferencia(QStringLiteral("SUPLEMENTAÇÕES DO MÊS"), QString(),
                    {campos(crd::CA, {22, 23, 24, 25}, total), soma(crd::MF, crd::MovidoMF, total)},
                    {soma(bd::Arquivo, bd::Suplementado, total)}, crd::Superavit, solucao),
        conferencia(QStringLiteral("ANULAÇÕES DE DOTAÇÃO DO MÊS"), Dotacao,
                    {soma(crd::FA, crd::AnuladoFA, dotacaoCRD), soma(crd::MF, crd::MovidoMF, dotacaoMF)},
                    {soma(bd::Arquivo, bd::AnulacaoDotacao, bd::dotacao)}, crd::AnuladoFA, solucao),
        conferencia(QStringLiteral("REMANEJAMENTOS RETIRADOS NO MÊS"), Dotacao,
                    {simetrico(crd::RT, crd::RetiradoRT, dotacaoCRD)}, {soma(bd::Arquivo, bd::Subtraido, bd::dotacao)},
                    crd::RetiradoRT, solucao),
        conferencia(QStringLiteral("REMANEJAMENTOS RECEBIDOS NO MÊS"), Dotacao,
                    {soma(crd::DT, crd::DestinadoDT, dotacaoCRD)}, {soma(bd::Arquivo, bd::Acrescimo, bd::dotacao)},
                    crd::DestinadoDT, solucao),
    };
}

// `anoMes` only selects the month's rows of BE.BAL; the BR, TR, AT and TF sides take every record
// of their files.
std::vector<Verificacao> receitas(const QString& anoMes)
{
    // `receitaBR` keys by unit and revenue heading; `rubricaBR` and `rubricaBE` key by heading
    // alone, so the BE.BAL side, which has no unit in its key, can be matched.
    const auto receitaBR = [](const RegistroSim& r) { return receitaDaUnidade(r, br::Rubrica); };
    const auto rubricaBR = [](const RegistroSim& r) { return receita(r, br::Rubrica); };
    const auto rubricaBE = [](const RegistroSim& r) { return receita(r, 6); };
    // Built once here and shared by the realized-revenue and revenue-annulment checks, so both
    // read the same rows of BE.BAL.
    const auto realizada = movimentoDaConta(BE, ReceitaRealizada, anoMes);
    // BE.BAL covers every entity of the database, BR.BAL the run's: the revenue headings of BR.BAL
    // are the ones compared.
    const Lado doBR{registros(br::Arquivo, rubricaBR)};
    // Matches revenue headings by prefix only: "1721" and "1722" at the start of the TR.DCR
    // heading field.
    const auto transferencia = [](const RegistroSim& r) {
        const QStringView rubrica = r.texto(tr::Rubrica);
        return rubrica.startsWith(u"1721") || rubrica.startsWith(u"1722");
    };
    // Both BE.BAL checks use `doBR` as universe, so a heading present only in BE.BAL is not
    // reported.
    return {
        conferencia(QStringLiteral("RECEITA DO MÊS"), QStringLiteral("ÓRGÃO.UNIDADE.RUBRICA.FONTE"),
                    {soma(tr::Arquivo, tr::Valor, [](const RegistroSim& r) { return receitaDaUnidade(r, tr::Rubrica); })},
                    {soma(br::Arquivo, br::Mes, receitaBR)}, tr::Valor,
                    QStringLiteral("UMA RECEITA LANÇADA EM CONTA BANCÁRIA SEM CADASTRO, OU ALTERADA ENTRE AS GERAÇÕES. "
                                   "CONFIRA OS LANÇAMENTOS DA RUBRICA NO MÓDULO \"CONTAS\" > RECEITAS.")),
        conferencia(QStringLiteral("RECEITA REALIZADA NO MÊS"), Rubrica, {soma(br::Arquivo, br::Mes, rubricaBR)},
                    {Parcela{BE.arquivo, QStringLiteral("CRÉDITOS - DÉBITOS DA CONTA 6212 NO MÊS"), rubricaBE,
                             [realizada](const RegistroSim& r) -> std::optional<Decimal> {
                                 // Rows outside the month or outside the realized-revenue account
                                 // are left out, not added as zero.
                                 if (!realizada(r))
                                     return std::nullopt;
                                 // Net movement of the row. Example: credits 1.000,00 and debits
                                 // 200,00 give 800,00 for its heading.
                                 return r.valor(BE.credito()) - r.valor(BE.debito());
                             }}},
                    br::Mes,
                    QStringLiteral("A CONTABILIZAÇÃO DA RECEITA (CONTA 6.2.1.2 RECEITA REALIZADA) NÃO ACOMPANHA OS "
                                   "LANÇAMENTOS DA RUBRICA: REPROCESSE A CONTABILIDADE DO MÊS NO MÓDULO \"CONTAS\"."),
                    Relacao::Iguais, doBR),
        conferencia(QStringLiteral("ANULAÇÕES DE RECEITA DO MÊS"), Rubrica,
                    {soma(at::Arquivo, at::Valor, [](const RegistroSim& r) { return receita(r, at::Rubrica); })},
                    {soma(BE.arquivo, BE.debito(), rubricaBE, realizada)}, at::Valor,
                    QStringLiteral("UMA ANULAÇÃO DE RECEITA NÃO CONTABILIZADA A DÉBITO DA RECEITA REALIZADA (CONTA "
                                   "6.2.1.2): REPROCESSE A CONTABILIDADE DO MÊS NO MÓDULO \"CONTAS\"."),
                    Relacao::Iguais, doBR),
        // TF.OUT leaves out receipts into an account without a bank ("0000" in TR.DCR).
        conferencia(QStringLiteral("TRANSFERÊNCIAS RECEBIDAS NO MÊS"), QStringLiteral("RUBRICA"),
                    {soma(tf::Arquivo, tf::Recebido, [](const RegistroSim& r) { return rubrica(r.texto(tf::Rubrica)); })},
                    {soma(tr::Arquivo, tr::Valor, [](const RegistroSim& r) { return rubrica(r.texto(tr::Rubrica)); },
                          [transferencia](const RegistroSim& r) {
                              // Takes a TR.DCR record only when its heading is a transfer, its
                              // amount is above zero and its bank field is not "0000", mirroring
                              // what TF.OUT leaves out.
                              return transferencia(r) && r.valor(tr::Valor) > Decimal() && r.texto(tr::Banco) != u"0000";
                          })},
                    tf::Recebido,
                    QStringLiteral("UM RECEBIMENTO DE TRANSFERÊNCIA FEDERAL OU ESTADUAL FORA DE TF.OUT (CONTA BANCÁRIA "
                                   "SEM BANCO) OU ALTERADO ENTRE AS GERAÇÕES. CONFIRA OS LANÇAMENTOS DA RUBRICA NO "
                                   "MÓDULO \"CONTAS\" > RECEITAS.")),
    };
}

// The month movements of the budget execution accounts in BA.BAL against the document totals of
// BD.BAL, allocation by allocation. BA.BAL covers every entity of the database, BD.BAL the run's:
// the allocations of BD.BAL are the ones compared.
std::vector<Verificacao> contabilidadeDaDespesa(const QString& anoMes)
{
    // BA.BAL rows carry their allocation starting at field 6, keyed the same way as `bd::dotacao`
    // so the two sides meet.
    const auto dotacaoBA = [](const RegistroSim& r) { return dotacao(r, 6); };
    std::vector<Verificacao> r;
    // One check per account and side of `paresDaDespesa`, in the order the list gives them.
    for (const ParContabil& p : paresDaDespesa()) {
        const bool debitos = p.lado == u'D';
        // The debit or credit column of BA.BAL, chosen by the pair's side; it also becomes the
        // check's SEQ.
        const int campo = debitos ? BA.debito() : BA.credito();
        // Takes only the month's rows of the pair's account (prefix match) and then relabels the
        // figure to name the account instead of the field.
        Parcela ba = soma(BA.arquivo, campo, dotacaoBA, movimentoDaConta(BA, p.conta, anoMes));
        ba.figura = (debitos ? QStringLiteral("DÉBITOS DA CONTA ") : QStringLiteral("CRÉDITOS DA CONTA ")) + p.conta
                    + QStringLiteral(" NO MÊS");
        // Example: the pair 6221301 'C' checks the month's credits of that account against BD.BAL
        // Empenhado + EstornoLiquidacao for each allocation.
        r.push_back(conferencia(p.nome + (debitos ? QStringLiteral(" - DÉBITOS DO MÊS") : QStringLiteral(" - CRÉDITOS DO MÊS")),
                                Dotacao, {ba}, {campos(bd::Arquivo, p.colunas, bd::dotacao)}, campo,
                                QStringLiteral("A CONTABILIZAÇÃO DA EXECUÇÃO (CONTA ") + p.conta
                                    + QStringLiteral(") NÃO ACOMPANHA OS DOCUMENTOS DA DOTAÇÃO: UM LANÇAMENTO CONTÁBIL "
                                                     "FEITO À MÃO OU UM DOCUMENTO ALTERADO SEM REPROCESSAR A CONTABILIDADE. "
                                                     "REPROCESSE A CONTABILIDADE DO MÊS NO MÓDULO \"CONTAS\"."),
                                Relacao::Iguais, Lado{registros(bd::Arquivo, bd::dotacao)}));
    }
    return r;
}

} // namespace

// Built once, on first call, as a function-local static; the returned reference stays valid for
// the rest of the program. Each of the four accounts appears once per side, so eight checks
// result.
const std::vector<ParContabil>& paresDaDespesa()
{
    using namespace bd;
    // A document column can appear on two accounts: Liquidado is a debit of 6221301 and a credit
    // of 6221303; Pago a debit of 6221303 and a credit of 6221304.
    static const std::vector<ParContabil> pares = {
        {QStringLiteral("6221301"), u'C', QStringLiteral("CRÉDITO EMPENHADO A LIQUIDAR"), {Empenhado, EstornoLiquidacao}},
        {QStringLiteral("6221301"), u'D', QStringLiteral("CRÉDITO EMPENHADO A LIQUIDAR"), {Liquidado, AnulacaoEmpenho}},
        {QStringLiteral("6221303"), u'C', QStringLiteral("CRÉDITO EMPENHADO LIQUIDADO A PAGAR"), {Liquidado, EstornoPagamento}},
        {QStringLiteral("6221303"), u'D', QStringLiteral("CRÉDITO EMPENHADO LIQUIDADO A PAGAR"), {Pago, EstornoLiquidacao}},
        {QStringLiteral("6221304"), u'C', QStringLiteral("CRÉDITO EMPENHADO LIQUIDADO PAGO"), {Pago}},
        {QStringLiteral("6221304"), u'D', QStringLiteral("CRÉDITO EMPENHADO LIQUIDADO PAGO"), {EstornoPagamento}},
        {QStringLiteral("52212"), u'D', QStringLiteral("CRÉDITOS ADICIONAIS"), {Suplementado, Acrescimo}},
        {QStringLiteral("52212"), u'C', QStringLiteral("CRÉDITOS ADICIONAIS"), {AnulacaoDotacao, Subtraido}},
    };
    return pares;
}

// The returned list keeps this order: expense documents, additional credits, revenues, then
// expense accounting.
std::vector<Verificacao> daEntrega(const QString& anoMes)
{
    std::vector<Verificacao> r = documentosDaDespesa();
    // The three groups are all built first; each `g` is a copy of an element of the braced list,
    // whose elements cannot be moved from, and the copy is then moved onto the end of `r`.
    for (std::vector<Verificacao> g : {creditosAdicionais(), receitas(anoMes), contabilidadeDaDespesa(anoMes)})
        r.insert(r.end(), std::make_move_iterator(g.begin()), std::make_move_iterator(g.end()));
    return r;
}

} // namespace verificacoes
