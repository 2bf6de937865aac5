// The expense document files (.DCD): commitments (601), invoices (602) and invoice items (603).

#include "dcd.h"
#include "engine/formatadores.h"
#include "geradores.h"
#include "gestores.h"
#include "parametrizacao.h"

#include <memory>

namespace {

// ---- Shared by the family ----------------------------------------------------------------------

const QString Vazio = QStringLiteral("\"\"");

// ---- Invoices --------------------------------------------------------------------------------
// 602 and 603 describe the same invoices: those with a value and a number that is more than zeros
// and blanks, their kind written the same way in both files.

QString notaComNumero(const QString& alias)
{
    // The inner TRIM strips blanks and the outer one strips leading zeros, so a NOTA of " 000 "
    // becomes '' and is excluded, while "0012" becomes "12" and is kept. A null VALOR or NOTA
    // makes the comparison unknown, so that row is dropped too. The trailing space lets callers
    // append the next clause directly.
    return QStringLiteral("(") + alias + QStringLiteral(".VALOR > 0)   AND (TRIM(LEADING '0' FROM TRIM(") + alias
           + QStringLiteral(".NOTA)) <> '') ");
}

// These are the kinds 602 accepts. Any other first character is still written, but it is reported
// against field 9.
const QStringList TiposNota = {QStringLiteral("S"), QStringLiteral("M"), QStringLiteral("A"), QStringLiteral("P"),
                               QStringLiteral("X"), QStringLiteral("V")};

// The first character of CONTROLE; a blank one is an ordinary invoice, "V".
QString tipoNota(const fb::Linha& r)
{
    // Trimming comes before left(1), so leading blanks do not hide the kind: "  M12" gives "M".
    const QString controle = r[u"CONTROLE"].texto().trimmed().left(1);
    return controle.isEmpty() ? QStringLiteral("V") : controle;
}

// ---- 601 NE.DCD: commitment notes ----------------------------------------------------------------

// Which payroll or travel-allowance pattern of RERED_FOLHA marks each commitment of the month: one
// at most, a payroll pattern before a travel-allowance one and the most specific (fewest "_") first.
// Read once per file into a table by commitment: joined to every row, the ranking would run again
// for each of them.
using PadroesFolha = QHash<int64_t, QString>;

// Within each commitment, IIF puts pattern type 'F' first. Then comes the number of CATEC
// characters other than "_", descending, so "3319011_" (7) outranks "331901__" (6). CATEC breaks
// any remaining tie. Keeping ORDEM = 1 leaves one row per PKEMP, and commitments that match no
// pattern are absent from the table.
PadroesFolha padroesFolha(Arquivo& a)
{
    const fb::Resultado r = a.consulta(
        QStringLiteral("SELECT F.PKEMP, F.TIPO FROM (SELECT E.PKEMP, P.TIPO, ROW_NUMBER() OVER (PARTITION BY E.PKEMP "
                       "ORDER BY IIF(P.TIPO = 'F', 0, 1), CHAR_LENGTH(REPLACE(P.CATEC, '_', '')) DESC, P.CATEC) AS ORDEM "
                       "FROM DESPES E INNER JOIN RERED_FOLHA P ON E.CATEC LIKE P.CATEC WHERE (E.DATAE >= ")
        + a.x.DataInicial + QStringLiteral(") AND (E.DATAE <= ") + a.x.DataFinal + QStringLiteral(")) F WHERE F.ORDEM = 1"));
    PadroesFolha padroes;
    // Column 0 is PKEMP and column 1 is the pattern's TIPO, trimmed so that comparisons against
    // "F" and "D" match.
    for (size_t i = 0; i < r.tamanho(); ++i)
        padroes.insert(r.valor(i, 0).inteiro(), r.valor(i, 1).texto().trimmed());
    return padroes;
}

// Compared after trimming and upper-casing, so " gl" gives "G". Every other value gives an empty
// string, which 601 writes as it is and reports against field 19.
QString tipoEmpenho(const QString& tpem)
{
    const QString t = tpem.trimmed().toUpper();
    if (t == u"OR")
        return QStringLiteral("O");
    if (t == u"GL")
        return QStringLiteral("G");
    if (t == u"ES")
        return QStringLiteral("E");
    return QString();
}

// Only the first character is looked at, untrimmed. "D" and "I" are kept, and anything else,
// including an empty text or a leading blank, becomes "N".
QString modalidade(const QString& licit)
{
    const QChar c = licit.isEmpty() ? QChar() : licit.at(0);
    return c == u'D' || c == u'I' ? QString(c) : QStringLiteral("N");
}

// The creditor's kind and document, or the court's stand-ins for payroll ("6") and travel
// allowances ("7").
std::pair<QString, QString> credor(const fb::Linha& r, const QString& tipoEmp)
{
    // tipoEmp is the pattern type found by padroesFolha, or empty when the commitment matched
    // none.
    if (tipoEmp == u"F")
        return {QStringLiteral("6"), QStringLiteral("66666666666")};
    if (tipoEmp == u"D")
        return {QStringLiteral("7"), QStringLiteral("77777777777")};
    const QString documento = SoNumeros(r[u"INSMF"]);
    const QString tipo = SoNumeros(r[u"TIPO_EMPRESA"]);
    // A TIPO_EMPRESA holding any digit is used as it is, whatever the document's length.
    if (!tipo.isEmpty())
        return {tipo, documento};
    // Otherwise the kind follows the digit count. "123.456.789-01" has 11 digits and gives "2",
    // while a 14-digit CNPJ, or an empty document, gives "1".
    return {documento.size() == 11 ? QStringLiteral("2") : QStringLiteral("1"), documento};
}

// A CPF field: digits, cut or zero-filled to 11, quoted.
QString campoCpf(const QString& cpf) { return TextoCodigo(11, SoNumeros(cpf)); }

// Both tables live in shared_ptrs captured by registro and preparo, so preparo must fill them
// before the first record. Until then the lookups see an empty quadro and an empty pattern table.
Gerador Gera601()
{
    // The unit's officers, read once per file.
    auto gestores = std::make_shared<QuadroGestores>();
    // Commitment key to pattern type, refilled by preparo for each file.
    auto folha = std::make_shared<PadroesFolha>();
    return {
        .codigo = QStringLiteral("601"),
        .consulta =
            [](const ValoresExecucao& x) {
                // Only commitments with a positive VADEM that are not extra-budgetary are read.
                // They are ordered by ORGAO, UNIDADE and ESPECFONTE (column 11), then by date,
                // number and key, so equal rows keep a fixed order.
                return QStringLiteral(
                           "SELECT   B.ORGAO,   B.UNIDADE,   B.FUNCAO,   B.SUBFUNCAO,   B.PROGRAMA,   "
                           "SUBSTRING(B.PROJATIV FROM 1 FOR 1) AS PROJTIP,   SUBSTRING(B.PROJATIV FROM 2 FOR 3) AS "
                           "PROJATIV,   B.ACAO,   A.CATEC,   B.FONGRUPO AS GRUPOFONTE,   B.FONCODIGO AS ESPECFONTE,   "
                           "A.PKEMP,   A.DATAE,   A.NEMPG,   A.TPEM,   A.PRODU,   A.VADEM,   A.SATUA,   "
                           "Z.CPF_AUTORID,   A.CONTRATO,   T.DTASSI,   A.NUMLIC,   L.DATAE AS DTLICITACAO,   A.LICIT,   "
                           "C.TIPO_EMPRESA,   C.INSMF,   C.NOME,   C.ENDER,   C.TELEF,   C.CEP,   C.CEPCI,   C.UF,   "
                           "C.CODIF,   A.CODOBRA,   O.DATAINI,   Z.CPF_ORDENA,   Z.EMPRESA,   U.CODLO FROM   DESPES A  "
                           " INNER JOIN DESDIS B ON B.FICHA = A.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = "
                           "B.EMPRESA   LEFT JOIN DESFOR C ON C.CODIF = A.CODIF   LEFT JOIN TABUNIDADE U ON U.PODER = "
                           "B.PODER AND U.ORGAO = B.ORGAO AND U.UNIDADE = B.UNIDADE   LEFT JOIN CONTRATOS T ON "
                           "T.CODIGO = A.CONTRATO   LEFT JOIN CADLIC L ON L.NUMLIC = A.NUMLIC   LEFT JOIN CADOBRA O ON "
                           "O.SEQUENCIAL = A.CODOBRA ")
                       + QStringLiteral("WHERE ") + filtroEntidadeMes(x, QStringLiteral("A.DATAE"))
                       + QStringLiteral("  AND (A.VADEM > 0)   AND (B.EXTRA = 'N') ORDER BY 1,2,11, A.DATAE, A.NEMPG, "
                                        "A.PKEMP");
            },
        .registro =
            [gestores, folha](Arquivo& a, const fb::Linha& r) {
                // Identifies the commitment in every error raised for this record.
                const QString id = QStringLiteral("EMPENHO: ") + r[u"NEMPG"].texto() + QStringLiteral(" - ENTID.: ")
                                   + r[u"EMPRESA"].texto();
                const QString tipo = tipoEmpenho(r[u"TPEM"].texto());
                // A PKEMP missing from the table gives an empty pattern, so the supplier's own
                // TIPO_EMPRESA and INSMF are used.
                const auto [tipoCredor, documento] = credor(r, folha->value(r[u"PKEMP"].inteiro()));
                const QDate data = r[u"DATAE"].data();
                const QString codlo = r[u"CODLO"].texto();
                const int empresa = int(r[u"EMPRESA"].inteiro());
                // Both the authority and the ordering officer are resolved with
                // Funcao::OrdenadorDespesa, each from its own CPF column plus the unit's local
                // code, the entity and the commitment date.
                const Responsavel autoridade = responsavel(*gestores, r[u"CPF_AUTORID"].texto(), codlo, empresa,
                                                           data, Funcao::OrdenadorDespesa);
                const Responsavel ordenador = responsavel(*gestores, r[u"CPF_ORDENA"].texto(), codlo, empresa, data,
                                                          Funcao::OrdenadorDespesa);
                const QString produ = r[u"PRODU"].texto();
                const QString nome = r[u"NOME"].texto();
                const QString ender = r[u"ENDER"].texto();
                const Decimal vadem = r[u"VADEM"].decimal();
                const Decimal satua = r[u"SATUA"].decimal();

                // Four entries of the key are written, so chaveEmpenho must return at least four.
                const QStringList chave = chaveEmpenho(r, u"DATAE");
                // The first amount is SATUA plus VADEM, followed by each part. With VADEM 1000 and
                // SATUA 250, the record carries 1250, 1000 and 250.
                a.escreve(a.comuns() << chave[0] << chave[1] << chave[2] << chave[3] << TCE_AnoMes(data)
                                     << TextoCodigo(2, r[u"FUNCAO"]) << TextoCodigo(3, r[u"SUBFUNCAO"])
                                     << TextoCodigo(4, r[u"PROGRAMA"]) << TCE_Texto(r[u"PROJTIP"], 1)
                                     << TextoCodigo(3, r[u"PROJATIV"]) << TextoCodigo(4, r[u"ACAO"])
                                     << TCE_Texto(SoNumeros(r[u"CATEC"]), 8) << TextoCodigo(1, r[u"GRUPOFONTE"])
                                     << TextoCodigo(2, r[u"ESPECFONTE"]) << Vazio << TCE_Texto(tipo, 1)
                                     << TCE_Texto(produ, 510) << TCE_Valor(2, satua + vadem) << TCE_Valor(2, vadem)
                                     << TCE_Valor(2, satua) << campoCpf(autoridade.cpf)
                                     << TCE_Texto(SoNumeros(r[u"CONTRATO"]), 10) << TCE_Data(r[u"DTASSI"])
                                     << TCE_Texto(r[u"NUMLIC"], 15) << TCE_Data(r[u"DTLICITACAO"])
                                     << TCE_Texto(modalidade(r[u"LICIT"].texto()), 1) << TCE_Texto(tipoCredor, 1)
                                     << TCE_Texto(documento, 25) << TCE_Texto(nome, 60) << TCE_Texto(ender, 255)
                                     << TCE_Texto(SoNumeros(r[u"TELEF"]), 11) << TCE_Texto(SoNumeros(r[u"CEP"]), 8)
                                     << TCE_Texto(r[u"CEPCI"], 30) << TCE_Texto(r[u"UF"], 2)
                                     << TCE_Data(r[u"DATAINI"]) << TCE_Texto(QStringLiteral("O"), 1)
                                     << TextoCodigo(4, r[u"CODOBRA"]) << campoCpf(ordenador.cpf)
                                     << TCE_Texto(QStringLiteral("0"), 1) << Vazio << Vazio);

                const QString vazio = QStringLiteral("CAMPO VAZIO");
                // The same guidance text serves every supplier field, and it also points at the
                // payroll patterns, because a commitment matching one takes its creditor from
                // them.
                const QString fornecedor =
                    QStringLiteral("INFORME NO MODULO \"CONTAS\" CADASTRO DE FORNECEDOR. CASO SEJA UM PAGAMENTO DE "
                                   "FOLHA OU DIÁRIA, INFORMAR O CÓDIGO DA CATEG. ECONÔMICA EM - RELACIONAMENTOS > "
                                   "FOLHA DE PAGAMENTO");
                // An error is raised only when the value is blank. The supplier's name is appended
                // so that the record can be found in the register.
                const auto falta = [&](int campo, const QString& valor, const QString& inicio) {
                    if (EstaEmBranco(valor))
                        a.erro(campo, id, fornecedor, vazio, inicio + QStringLiteral(" NOME FORN.:") + nome);
                };
                falta(31, documento, QStringLiteral("CNPJ/CPF DO FORNECEDOR NÃO INFORMADO."));
                falta(33, ender, QStringLiteral("ENDEREÇO DO FORNECEDOR NÃO INFORMADO."));
                // The postal code as field 35 writes it (digits), and the city of field 36.
                falta(35, SoNumeros(r[u"CEP"]), QStringLiteral("CEP DO FORNECEDOR NÃO INFORMADO."));
                falta(36, r[u"CEPCI"].texto(), QStringLiteral("CIDADE DO FORNECEDOR NÃO INFORMADA."));
                falta(37, r[u"UF"].texto(), QStringLiteral("UF DO FORNECEDOR NÃO INFORMADO."));
                const QString empenho = QStringLiteral("INFORME NO MODULO \"CONTAS\" > DESPESAS > EMPENHO.");
                // The history is checked here for being blank and, below, for its minimum length,
                // so a blank one can produce two errors.
                if (EstaEmBranco(produ))
                    a.erro(20, id, empenho, vazio, QStringLiteral("HISTÓRICO DO EMPENHO NÃO INFORMADO."));
                // An empty tipo means TPEM was none of OR, GL or ES. The message shows the raw
                // TPEM, or "CAMPO VAZIO" when it is blank.
                if (tipo.isEmpty())
                    a.erro(19, id, QStringLiteral("INFORME NO MODULO \"CONTAS\" > DESPESAS > EMPENHO O TIPO OR, GL OU ES."),
                           EstaEmBranco(r[u"TPEM"].texto()) ? vazio : r[u"TPEM"].texto(),
                           QStringLiteral("O TIPO DO EMPENHO NÃO É ORDINÁRIO, GLOBAL OU ESTIMATIVO."));
                // 24 and 41 are the fields that carry the authority's and the ordering officer's
                // CPF.
                verificaResponsavel(a, 24, id, autoridade);
                verificaResponsavel(a, 41, id, ordenador);
                a.ValidaTamanhoMinimo(20, QStringLiteral("HISTORICO DA NOTA DE EMPENHO - ") + id,
                                      QStringLiteral("INFORME UM HISTORICO DESTE EMPENHO NO MODULO \"CONTAS\" > "
                                                     "DESPESAS > EMPENHO."),
                                      produ);
                a.ValidaTamanhoMinimo(32, QStringLiteral("NOME OU RAZÃO SOCIAL DO CREDOR - ") + id, QString(), nome);
                a.ValidaTamanhoMinimo(33, QStringLiteral("ENDEREÇO COMPLETO DO CREDOR - ") + id, QString(), ender);
                // Only VADEM is summed; SATUA does not reach the oficio total.
                a.TotalArquivo1 += vadem;
            },
        .oficio = [](Arquivo& a) { a.oficio(1, QString(), a.TotalArquivo1); },
        .preparo =
            [gestores, folha](Arquivo& a) {
                *gestores = QuadroGestores::carrega(a);
                *folha = padroesFolha(a);
            },
    };
}

// ---- 602 NF.DCD: invoices --------------------------------------------------------------------------

// The digits of an NF-e authorisation without leading zeros; "0" when nothing is left.
QString autorizacao(const QString& texto)
{
    // "000123" gives "123", while "000", or a text with no digits, gives "0".
    QString d = SoNumeros(texto);
    while (d.startsWith(u'0'))
        d.remove(0, 1);
    return d.isEmpty() ? QStringLiteral("0") : d;
}

Gerador Gera602()
{
    // Reads one row per invoice dated in the month, with the invoice's date used as its payment
    // date and its emission date.
    return {
        .codigo = QStringLiteral("602"),
        .consulta =
            [](const ValoresExecucao& x) {
                // One row per invoice: nothing is joined that an invoice has several of.
                return QStringLiteral(
                           "SELECT   D.ORGAO,   D.UNIDADE,   Z.EMPRESA,   C.DATAE AS DATA,   C.NEMPG,   A.DTLAN AS "
                           "DTPAG,   A.NOTA,   A.CONTROLE,   A.MODELO_NF,   A.SERIE_SELO,   A.NUMERO_SELO,   B.INSMF,  "
                           " B.INEST,   B.UF,   A.CHAVE_NOTA,   A.NFE_AUTORIZACAO,   A.DTLAN AS EMISSAO,   "
                           "COALESCE(A.VALOR, 0) AS VALOR,   COALESCE(A.VLR_BRUTO, 0) AS VLR_BRUTO,   "
                           "COALESCE(A.VLR_DESCONTO, 0) AS VLR_DESCONTO,   COALESCE(A.ISS_DESTACADO, 0) AS "
                           "ISS_DESTACADO FROM   NOTA A   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN "
                           "DESFOR B ON B.CODIF = C.CODIF   INNER JOIN DESDIS D ON D.FICHA = C.FICHA   INNER JOIN "
                           "TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA WHERE ")
                       + filtroEntidadeMes(x, QStringLiteral("A.DTLAN")) + QStringLiteral("  AND (D.EXTRA = 'N')   AND ")
                       + notaComNumero(QStringLiteral("A")) + QStringLiteral("ORDER BY 1,2,5,7, A.CODIGO");
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QString id = QStringLiteral("EMPENHO: ") + r[u"NEMPG"].texto()
                                   + QStringLiteral(" - ENTIDADE: ") + r[u"EMPRESA"].texto();
                const QString tipo = tipoNota(r);
                // Only this exact model text, after trimming, counts as electronic. Every other
                // model writes "2", an authorisation of "0" and a key of "0".
                const bool eletronica = r[u"MODELO_NF"].texto().trimmed() == u"NF-e (ICMS)";
                const QString chave = eletronica ? SoNumeros(r[u"CHAVE_NOTA"]) : QStringLiteral("0");
                const QString numero = SoNumeros(r[u"NOTA"]);
                const QStringList empenho = chaveEmpenho(r, u"DATA");
                // The number is written twice, first as raw digits and then cut to 15. DTPAG is
                // written three times and VLR_BRUTO twice. The query coalesces the amounts to 0,
                // so null amounts are written as zero.
                a.escreve(a.comuns() << empenho << TCE_Data(r[u"DTPAG"]) << TCE_Texto(tipo, 1) << numero
                                     << TCE_AnoMes(r[u"DTPAG"]) << Vazio << Vazio << Vazio << TCE_Texto(numero, 15)
                                     << TCE_Data(r[u"DTPAG"]) << SoNumeros(r[u"INEST"]) << TCE_Texto(r[u"UF"], 2)
                                     << TCE_Data(r[u"EMISSAO"]) << TCE_Valor(2, r[u"VALOR"])
                                     << TCE_Valor(2, r[u"VLR_DESCONTO"]) << TCE_Valor(2, r[u"VLR_BRUTO"])
                                     << TCE_Valor(2, r[u"ISS_DESTACADO"]) << TCE_Valor(2, r[u"VLR_BRUTO"])
                                     << (eletronica ? QStringLiteral("1") : QStringLiteral("2"))
                                     << (eletronica ? autorizacao(r[u"NFE_AUTORIZACAO"].texto()) : QStringLiteral("0"))
                                     << chave << Vazio << TCE_Texto(SoNumeros(r[u"INSMF"]), 14));
                // The unknown kind has already been written; this check only reports it.
                if (!TiposNota.contains(tipo))
                    a.erro(9, id,
                           QStringLiteral("INFORME NO MODULO \"CONTAS\" > LIQUIDAÇÃO O TIPO CERTO PARA A NF DESTE "
                                          "EMPENHO."),
                           tipo, QStringLiteral("O TIPO DA NF ESTA INCORRETA."));
                // An NF-e access key has exactly 44 digits.
                if (eletronica && chave.size() != 44)
                    a.erro(27, id,
                           QStringLiteral("INFORME NO MODULO \"CONTAS\" A CHAVE DE ACESSO CERTA PARA A NF DESTE "
                                          "EMPENHO."),
                           chave,
                           QStringLiteral("O NUMERO DA CHAVE DE ACESSO DA NFE ESTA INCORRETA. ESTE CAMPO DEVE CONTER 44 "
                                          "DIGITOS."));
                // notaComNumero lets only positive VALOR rows through, so the total grows with
                // each record.
                a.TotalArquivo1 += r[u"VALOR"].decimal();
            },
        .oficio = [](Arquivo& a) { a.oficio(1, QString(), a.TotalArquivo1); },
    };
}

// ---- 603 IF.DCD: invoice items --------------------------------------------------------------------

Gerador Gera603()
{
    // Every numbered invoice gets two ranks: its place within its liquidation (PKEMP, NUMSUB) and
    // its place within its commitment. Suppose liquidation 1 holds invoices a and b, liquidation 2
    // holds c, and a has the earliest date. Items of liquidation 1 appear once under a, items of
    // liquidation 2 under c, and items with a null NUMSUB under a. The month filter is applied
    // after the ranking, so when the first invoice falls in another month, its items are not
    // written for this one.
    return {
        QStringLiteral("603"),
        [](const ValoresExecucao& x) {
            // Each item once: under the first invoice of the liquidation that received it, or, when
            // the host keeps it on the commitment alone, under the commitment's first invoice.
            return QStringLiteral(
                       "SELECT   D.ORGAO,   D.UNIDADE,   Z.EMPRESA,   C.DATAE AS EMISSAO,   C.NEMPG,   A.DTLAN AS "
                       "DTPAG,   A.CONTROLE,   A.NOTA,   I.ITEM,   I.DESCR,   I.UND,   I.QTD,   I.CADPRO AS CODNCM,   "
                       "I.VLUNIT,   I.VLTOTAL FROM   (SELECT N.CODIGO, N.PKEMP, N.NUMSUB, N.DTLAN, N.NOTA, N.CONTROLE, "
                       "ROW_NUMBER() OVER (PARTITION BY N.PKEMP, N.NUMSUB ORDER BY N.DTLAN, N.NOTA, N.CODIGO) AS "
                       "NA_LIQUIDACAO, ROW_NUMBER() OVER (PARTITION BY N.PKEMP ORDER BY N.DTLAN, N.NUMSUB, N.NOTA, "
                       "N.CODIGO) AS NO_EMPENHO FROM NOTA N WHERE ")
                   + notaComNumero(QStringLiteral("N"))
                   + QStringLiteral(") A   INNER JOIN DESPES C ON C.PKEMP = A.PKEMP   INNER JOIN VIEWLIQ_ITEM I ON "
                                    "I.PKEMP = A.PKEMP AND ((I.NUMSUB = A.NUMSUB AND A.NA_LIQUIDACAO = 1) OR "
                                    "(I.NUMSUB IS NULL AND A.NO_EMPENHO = 1))   INNER JOIN DESDIS D ON D.FICHA = "
                                    "C.FICHA   INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA WHERE ")
                   + filtroEntidadeMes(x, QStringLiteral("A.DTLAN"))
                   + QStringLiteral("  AND (D.EXTRA = 'N')   AND (I.QTD > 0) ORDER BY 1,2,5,8, A.CODIGO, I.ITEM");
        },
        [](Arquivo& a, const fb::Linha& r) {
            // Quantity and total are written with 2 decimals, and the unit value with 6.
            a.escreve(a.comuns() << chaveEmpenho(r, u"EMISSAO") << TCE_Data(r[u"DTPAG"]) << TCE_Texto(tipoNota(r), 1)
                                 << TCE_Texto(SoNumeros(r[u"NOTA"]), 15) << TextoCodigo(3, r[u"ITEM"])
                                 << TCE_Texto(r[u"DESCR"], 510) << TCE_Texto(r[u"UND"], 10)
                                 << TCE_Valor(2, r[u"QTD"]) << TCE_Valor(6, r[u"VLUNIT"])
                                 << TCE_Valor(2, r[u"VLTOTAL"]) << TCE_Texto(r[u"CODNCM"], 8));
        },
    };
}

} // namespace

// Registers 601, 602 and 603 in that order.
void geradores::dcd(Geradores& g)
{
    // Each generator is copied out of the initializer list and then moved into the registry.
    for (Gerador gerador : {Gera601(), Gera602(), Gera603()})
        g.adiciona(std::move(gerador));
}
