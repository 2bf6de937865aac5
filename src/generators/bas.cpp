// The basic information files (.BAS): who and what the other SIM files refer to. Managers (101),
// organs (103), budget units (104), bank accounts (106), extra-budget accounts (107), managing units
// (108) and expense authorisers (109).

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

namespace {

using namespace parametrizacao;

// The officers of the managing units that spend in the run's entities; `filtro` narrows them.
QString consultaGestores(const ValoresExecucao& x, const QString& filtro)
{
    // Only non-extra distributions (D.EXTRA = 'N') count. `filtro` is spliced straight after that
    // condition, so it must be empty or begin with AND. DISTINCT folds an officer who appears
    // through several distributions of the same unit into one row. ANO and MES come from DT_INICIO
    // for anoMesInicio, and ORDER BY 3 sorts by the UG column.
    return QStringLiteral("SELECT DISTINCT   T.ORGAO,   T.UNIDADE,   T.CODTCE AS \"UG\",   G.CPF, G.INGRESSO, "
                          "G.VINCULO, G.NUMEXP, G.DT_INICIO, G.DT_FIM, G.NOME, G.CARGO, G.TIPO,   "
                          "EXTRACT(YEAR FROM G.DT_INICIO) AS ANO,   EXTRACT(MONTH FROM G.DT_INICIO) AS MES FROM   "
                          "TABUNIDADE T   INNER JOIN DESDIS D     ON D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND "
                          "D.UNIDADE = T.UNIDADE   INNER JOIN RERED_GEST G ON G.CODLO = T.CODLO WHERE   "
                          "(D.EXTRA = 'N')")
           + filtro + QStringLiteral("   AND (D.EMPRESA IN (") + x.ListaEntidades + QStringLiteral(")) ORDER BY 3");
}

// The managing unit's court number of a row (column UG) as the record writes it. A code that is
// not a number is logged against the unit and written empty, never as a number it is not.
QString numeroUG(Arquivo& a, int campo, const fb::Linha& r, Gravidade gravidade)
{
    // The code is trimmed here, but the callers' records run NumeroUnidadeGestora on the raw text.
    const QString codigo = r[u"UG"].texto().trimmed();
    const QString numero = NumeroUnidadeGestora(codigo);
    // An empty code logs nothing here; empty codes are left to the callers' own checks. Only a
    // non-empty code that NumeroUnidadeGestora turns into empty text is reported.
    if (numero.isEmpty() && !codigo.isEmpty()) {
        // The unit is named as organ and unit joined by a dot: ORGAO " 02" and UNIDADE "01 " give
        // "02.01".
        const QString unidade = r[u"ORGAO"].texto().trimmed() + u'.' + r[u"UNIDADE"].texto().trimmed();
        const QString mensagem = QStringLiteral("O CÓDIGO DA UNIDADE GESTORA \"") + codigo
                                 + QStringLiteral("\" DA UNIDADE ") + unidade + QStringLiteral(" NÃO É NUMÉRICO");
        const QString corrigir = QStringLiteral("CAMPO INVÁLIDO");
        // Both severities log the same id, solution and text. Any severity other than Fatal goes
        // to the ordinary error list.
        if (gravidade == Gravidade::Fatal)
            a.erroFatal(campo, UnidadeGestora.id, UnidadeGestora.solucao, corrigir, mensagem);
        else
            a.erro(campo, UnidadeGestora.id, UnidadeGestora.solucao, corrigir, mensagem);
    }
    // The callers below call this only for its log. Each record takes its own NumeroUnidadeGestora
    // value.
    return numero;
}

// Year and month of the start of the term ("202501"); "00" alone when there is no date.
QString anoMesInicio(const fb::Linha& r)
{
    // The year text comes first, then the month as a two-place code: ANO "2025" and MES 3 give
    // "2025" followed by the two-place month.
    return r[u"ANO"].texto() + TCE_Codigo(2, r[u"MES"]);
}

// The managers file: one record per distinct officer row of the run's entities, with no TIPO
// filter.
Gerador Gera101()
{
    // Positional members: the file code, the query built from the run values, the per-row writer,
    // and the text shown with the file.
    return {
        QStringLiteral("101"),
        [](const ValoresExecucao& x) { return consultaGestores(x, QString()); },
        [](Arquivo& a, const fb::Linha& r) {
            const QString ug = NumeroUnidadeGestora(r[u"UG"].texto());
            // The CPF keeps only its digits, within 11. TIPO writes "1" only for the exact text
            // "1"; a null, "2" or any other value writes "0".
            a.escreve(a.comuns() << ug << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                 << TCE_Texto(SoNumeros(r[u"CPF"]), 11) << TCE_Texto(r[u"INGRESSO"], 1)
                                 << TCE_Texto(r[u"VINCULO"], 1) << TCE_Texto(r[u"NUMEXP"], 10)
                                 << TCE_Data(r[u"DT_INICIO"]) << anoMesInicio(r) << TCE_Texto(r[u"NOME"], 40)
                                 << TCE_Data(r[u"DT_FIM"]) << TextoCodigo(2, r[u"CARGO"])
                                 << (r[u"TIPO"].texto() == u"1" ? QStringLiteral("1") : QStringLiteral("0")));
            // Without the unit's court codes no later file can be right: the run stops after this one.
            verificaCodigo(a, 4, r[u"UG"], UnidadeGestora, Gravidade::Fatal);
            // The record is already written before these checks. A non-numeric court code stops
            // the run just as a missing one does.
            numeroUG(a, 4, r, Gravidade::Fatal);
            verificaCodigo(a, 5, r[u"ORGAO"], Orgao, Gravidade::Fatal);
            verificaCodigo(a, 6, r[u"UNIDADE"], UnidadeOrcamentaria, Gravidade::Fatal);
            // A missing appointment number is an ordinary error, so the run goes on.
            if (r[u"NUMEXP"].vazio())
                a.erro(10, QStringLiteral("NOMEAÇÃO OU POSSE"),
                       QStringLiteral("INFORME NO MENU CADASTRO > GESTORES E ORDENADORES"),
                       QStringLiteral("CAMPO VAZIO"),
                       QStringLiteral("O NUMERO DO EXPEDIENTE DE NOMEAÇÃO OU POSSE DO CPF ") + r[u"CPF"].texto()
                           + QStringLiteral(" NÃO FOI INFORMADO"));
            // The name's minimum length is checked against field 13 of the record.
            a.ValidaTamanhoMinimo(13, QStringLiteral("NOME DO GESTOR"), QString(), r[u"NOME"].texto());
        },
        QStringLiteral("VERIFIQUE O CADASTRO DOS GESTORES PARA ESTA ENTIDADE NO MENU \"CADASTRO > GESTORES E "
                       "ORDENADORES\" DESTE SISTEMA."),
    };
}

// The organs file: one record per distinct row of organ and entity data of the run's entities.
Gerador Gera103()
{
    // DISTINCT works on the whole row, so two entities in one organ give two records. ORDER BY 1
    // sorts by organ.
    return {
        QStringLiteral("103"),
        [](const ValoresExecucao& x) {
            // The address is the street followed by ", " and the district when there is one, the
            // street alone when there is none.
            return QStringLiteral("SELECT DISTINCT   D.ORGAO,   E.TIPO_TCE,   E.CODMUNTCE,   E.CGC,   E.NOME,   "
                                  "CAST(E.ENDERECO||COALESCE((', '||E.BAIRRO),'') AS VARCHAR(255)) AS "
                                  "\"ENDERECO\",   E.CEP,   E.FONE,   E.FAX,   E.EMAIL_EMPRESA FROM   TABEMPRESA E   "
                                  "INNER JOIN DESDIS D ON D.EMPRESA = E.EMPRESA WHERE   (D.EXTRA = 'N')   AND "
                                  "(E.EMPRESA IN (")
                   + x.ListaEntidades + QStringLiteral(")) ORDER BY 1");
        },
        [](Arquivo& a, const fb::Linha& r) {
            // Name and address are kept aside because both the record and the checks use them.
            const QString nome = r[u"NOME"].texto();
            const QString endereco = r[u"ENDERECO"].texto();
            // Phone and fax keep only their digits before being written as 11-place codes.
            a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"TIPO_TCE"])
                                 << TCE_Texto(nome, 80) << TCE_Texto(SoNumeros(r[u"CGC"]), 14)
                                 << TCE_Texto(endereco, 255) << TCE_Texto(r[u"CEP"], 8)
                                 << TextoCodigo(11, SoNumeros(r[u"FONE"])) << TextoCodigo(11, SoNumeros(r[u"FAX"]))
                                 << TCE_Texto(r[u"EMAIL_EMPRESA"], 50));
            // The label names the organ in messages, for example "02-CÂMARA" in quotes for organ
            // 02.
            const QString orgao = u'"' + r[u"ORGAO"].texto() + u'-' + nome + u'"';
            // Every gap found below is logged as an ordinary error. Each one has the same menu
            // hint and "CAMPO VAZIO", and its message is the given start, then the label, then the
            // closing words.
            const auto falta = [&](int campo, const QString& id, const QString& inicio) {
                a.erro(campo, id, QStringLiteral("INFORME NO MENU CADASTROS > DADOS DOS ORGÃOS (OR.BAS - 103)"),
                       QStringLiteral("CAMPO VAZIO"), inicio + orgao + QStringLiteral(" PRECISA SER INFORMADO"));
            };
            // A CNPJ with no digits at all, such as "--", counts as missing.
            if (SoNumeros(r[u"CGC"]).isEmpty())
                falta(7, QStringLiteral("NUMERO CNPJ DO ORGÃO"), QStringLiteral("O CNPJ DO ORGÃO "));
            // A null street makes the SQL concatenation null, so that case also reaches here as
            // blank.
            if (EstaEmBranco(endereco))
                falta(8, QStringLiteral("ENDEREÇO DO ORGÃO"), QStringLiteral("O ENDEREÇO DO ORGÃO "));
            if (SoNumeros(r[u"CEP"]).isEmpty())
                falta(9, QStringLiteral("CEP DO ORGÃO"), QStringLiteral("O CEP DO ORGÃO "));
            a.ValidaTamanhoMinimo(6, QStringLiteral("NOME DO ORGÃO"), QString(), nome);
            // The address is checked for length as well as for blank.
            a.ValidaTamanhoMinimo(8, QStringLiteral("ENDERECO DO ORGÃO"), QString(), endereco);
        },
    };
}

// The budget units file, plus one extra unit per CADCLI row.
Gerador Gera104()
{
    // UNION, not UNION ALL, drops duplicate rows across both halves. ORDER BY 1, 2 then sorts the
    // whole result as text, so 'AA' takes its place among the numeric codes by string order.
    return {
        QStringLiteral("104"),
        [](const ValoresExecucao& x) {
            // The client itself is one more unit, "AA".
            return QStringLiteral("SELECT DISTINCT   D.ORGAO,   D.UNIDADE,   U.NOME, E.TIPO_TCE, E.ADM FROM   "
                                  "TABEMPRESA E   INNER JOIN DESDIS D ON D.EMPRESA = E.EMPRESA   INNER JOIN TABUNIDADE "
                                  "U ON U.PODER = D.PODER AND U.ORGAO = D.ORGAO AND U.UNIDADE = D.UNIDADE WHERE   "
                                  "(D.EXTRA = 'N')   AND (E.EMPRESA IN (")
                   + x.ListaEntidades
                   + QStringLiteral(")) UNION SELECT 'AA',  'AA', C.CLNT1, '00', 'D' from   CADCLI C ORDER BY 1, 2");
        },
        [](Arquivo& a, const fb::Linha& r) {
            // Field 7 is the unit's name, which the length check below refers to.
            a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                 << TextoCodigo(2, r[u"TIPO_TCE"]) << TCE_Texto(r[u"NOME"], 80)
                                 << TCE_Texto(r[u"ADM"], 1));
            a.ValidaTamanhoMinimo(7, QStringLiteral("NOME DA UNIDADE ORÇAMENTÁRIA"), QString(), r[u"NOME"].texto());
        },
    };
}

// Sub-kind of a tied bank account (BALCO 3121...) by the host's kind of account.
QString subtipoContaVinculada(const QString& tipo)
{
    // The match is exact and case-sensitive, so "ed" falls through to "00". The caller trims
    // first, so " ED" still gives "12".
    static const QStringList Doze = {"ED", "EA", "FU", "FA", "QE", "CE", "DD", "TE"};
    if (Doze.contains(tipo))
        return QStringLiteral("12");
    if (tipo == u"SD" || tipo == u"SA")
        return QStringLiteral("10");
    if (tipo == u"PR" || tipo == u"AA")
        return QStringLiteral("09");
    return QStringLiteral("00");
}

// The bank accounts file: accounts of the run's entities with a positive opening balance and a
// bank other than '000'.
Gerador Gera106()
{
    return {
        .codigo = QStringLiteral("106"),
        .consulta =
            [](const ValoresExecucao& x) {
                // FiltroAdicional is appended after the bank condition, so it must be empty or
                // begin with AND.
                return QStringLiteral("SELECT   C.ORGAOCC AS ORGAO,   C.UNIDADECC AS UNIDADE,   C.BANCO,   "
                                      "C.AGENCIA,   C.CONTA,   C.CONTAC,   C.DTLAN,   C.SALDOINICIAL,   C.TIPO,   "
                                      "C.BALCO,   C.RECUR AS \"DESCRICAO\" FROM   DESCON C   LEFT JOIN VINGRUPO G  ON "
                                      "G.VINGRUPO = C.VINGRUPO   LEFT JOIN VINCODIGO V ON V.VINGRUPO = C.VINGRUPO AND "
                                      "V.VINCODIGO = C.VINCODIGO WHERE   (C.SALDOINICIAL > 0)   AND (C.EMPRESA IN (")
                       + x.ListaEntidades + QStringLiteral("))   AND (C.BANCO <> '000') ") + x.FiltroAdicional;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                // The account is tied when its BALCO begins with 3121, e.g. "31210101".
                const bool vinculada = r[u"BALCO"].texto().startsWith(u"3121");
                // Two double quotes: an empty quoted field.
                const QString vazio = QStringLiteral("\"\"");
                // The sub-kind is written quoted, e.g. ED gives "\"12\"".
                const QString subtipo = u'"' + subtipoContaVinculada(r[u"TIPO"].texto().trimmed()) + u'"';
                // A tied account writes "1", its sub-kind and its description. Any other account
                // writes "2" and two empty quoted fields.
                a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                     << TextoCodigo(4, r[u"BANCO"]) << TextoCodigo(6, SoNumeros(r[u"AGENCIA"]))
                                     << TextoCodigo(10, r[u"CONTAC"]) << a.x.AnoMesReferencia
                                     << TCE_Data(r[u"DTLAN"]) << TCE_Valor(2, r[u"SALDOINICIAL"])
                                     << (vinculada ? QStringLiteral("1") : QStringLiteral("2"))
                                     << (vinculada ? subtipo : vazio)
                                     << (vinculada ? TCE_Texto(r[u"DESCRICAO"], 255) : vazio));
                const QString solucao = QStringLiteral("INFORME NO MENU RELACIONAMENTOS > CONTA BANCARIA");
                // Both checks share one menu hint, given through comSolucao.
                verificaCodigo(a, 4, r[u"ORGAO"], Orgao.comSolucao(solucao));
                verificaCodigo(a, 5, r[u"UNIDADE"], UnidadeOrcamentaria.comSolucao(solucao));
            },
        // January lists every account with an opening balance, later months the accounts opened in
        // the month.
        .preparo =
            [](Arquivo& a) {
                // The query reads x.FiltroAdicional, so this must run before the query is built
                // for the filter to take effect.
                ValoresExecucao& x = a.x;
                // For referencia "03", the query keeps only accounts with DTLAN between
                // DataInicial and DataFinal, both ends included. Those values are spliced as they
                // are, so they must already be SQL literals.
                x.FiltroAdicional = x.referencia == u"00" || x.referencia == u"01"
                                        ? QString()
                                        : QStringLiteral(" AND (C.DTLAN >= ") + x.DataInicial
                                              + QStringLiteral(" AND C.DTLAN <= ") + x.DataFinal
                                              + QStringLiteral(") ");
            },
    };
}

// The extra-budget accounts file.
Gerador Gera107()
{
    // The run values are ignored, so no entity filter applies. With tests on R.EXTRA and D.EXTRA
    // in the WHERE, both left joins behave as inner joins, since a missing row fails the test.
    // DISTINCT folds the repeats those joins produce.
    return {
        QStringLiteral("107"),
        [](const ValoresExecucao&) {
            // Every entity's extra-budget accounts that have both a receipt and a payment side.
            return QStringLiteral("SELECT DISTINCT   E.BALCO,   E.BALCO_TCE,   E.DESCRICAO,   E.SALDO_INICIAL AS "
                                  "SALDO FROM   EXTRA E   LEFT JOIN DESDIS D ON D.FICHA_EXTRA = E.EXTRA AND D.EMPRESA "
                                  "= E.EMPRESA   LEFT JOIN RECDIS R ON R.FICHA_EXTRA = E.EXTRA AND R.EMPRESA = "
                                  "E.EMPRESA WHERE   R.EXTRA = 'S'   AND D.EXTRA = 'S' ");
        },
        [](Arquivo& a, const fb::Linha& r) {
            const QString balcoTce = r[u"BALCO_TCE"].texto();
            // The year-month is Exercicio followed by the two-digit month of dataInicial: a run
            // starting in March gives Exercicio then "03".
            a.escreve(a.comuns() << contaExtraTribunal(balcoTce, r[u"BALCO"].texto())
                                 << a.x.Exercicio + a.x.dataInicial.toString(u"MM")
                                 << TCE_Texto(r[u"DESCRICAO"], 80) << TCE_Valor(2, r[u"SALDO"]));
            // One entry per account not yet related, named by the account itself.
            verificaContaExtra(a, 8, balcoTce, r[u"BALCO"].texto(), r[u"DESCRICAO"].texto());
        },
    };
}

// The managing units file: units with a court code that spend in the run's entities.
Gerador Gera108()
{
    return {
        QStringLiteral("108"),
        [](const ValoresExecucao& x) {
            // Rows whose CODTCE is null or empty are dropped here, so every written unit has a
            // code to check. DT_LEI carries only the law's year.
            return QStringLiteral("SELECT DISTINCT   T.ORGAO,   T.UNIDADE,   T.CODTCE AS \"UG\",   T.NOME,   "
                                  "T.LEI_NUMERO, EXTRACT(YEAR FROM T.DT_LEI) AS \"DT_LEI\" FROM   TABUNIDADE T   "
                                  "INNER JOIN DESDIS D ON D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = "
                                  "T.UNIDADE WHERE   (D.EXTRA = 'N')   AND (D.EMPRESA IN (")
                   + x.ListaEntidades
                   + QStringLiteral("))   AND (T.CODTCE IS NOT NULL AND T.CODTCE <> '') ORDER BY 3");
        },
        [](Arquivo& a, const fb::Linha& r) {
            // The câmara is always managing unit 99 at the court.
            const bool camara = a.x.responsabilidade == u"CA";
            // In a câmara run every row writes "99", whatever its UG.
            const QString unidade = camara ? QStringLiteral("99") : NumeroUnidadeGestora(r[u"UG"].texto());
            // Law number and law year are joined by "/", after ZerosEsquerda with 3 and 4, and
            // written within 10 places.
            const QString lei =
                ZerosEsquerda(r[u"LEI_NUMERO"].texto(), 3) + u'/' + ZerosEsquerda(r[u"DT_LEI"].texto(), 4);
            // DataInicioExercicio fills two fields, and AnoMesInicial comes from the run, not the
            // row.
            a.escreve(a.comuns() << unidade << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                 << a.x.DataInicioExercicio << a.x.AnoMesInicial << TCE_Texto(r[u"NOME"], 80)
                                 << a.x.DataInicioExercicio << TCE_Texto(lei, 10));
            // The câmara writes 99, so its own UG code is not checked.
            if (!camara)
                numeroUG(a, 4, r, Gravidade::Erro);
            a.ValidaTamanhoMinimo(9, QStringLiteral("NOME DA UNIDADE GESTORA"), QString(), r[u"NOME"].texto());
        },
    };
}

// The expense authorisers file: the managers query narrowed to TIPO '1'.
Gerador Gera109()
{
    return {
        QStringLiteral("109"),
        [](const ValoresExecucao& x) { return consultaGestores(x, QStringLiteral("   AND (G.TIPO = '1')")); },
        [](Arquivo& a, const fb::Linha& r) {
            // DT_INICIO fills two fields. Unlike 101, no TIPO field is written, because every row
            // here has TIPO '1'.
            a.escreve(a.comuns() << NumeroUnidadeGestora(r[u"UG"].texto()) << TextoCodigo(2, r[u"ORGAO"])
                                 << TextoCodigo(2, r[u"UNIDADE"]) << TCE_Data(r[u"DT_INICIO"])
                                 << TCE_Texto(SoNumeros(r[u"CPF"]), 11) << TCE_Texto(r[u"INGRESSO"], 1)
                                 << TCE_Texto(r[u"VINCULO"], 1) << TCE_Texto(r[u"NUMEXP"], 10)
                                 << TCE_Data(r[u"DT_INICIO"]) << anoMesInicio(r) << TCE_Texto(r[u"NOME"], 40)
                                 << TCE_Data(r[u"DT_FIM"]) << TextoCodigo(2, r[u"CARGO"]));
            // Unlike 101, a non-numeric code here is an ordinary error and the run goes on.
            numeroUG(a, 4, r, Gravidade::Erro);
            a.ValidaTamanhoMinimo(14, QStringLiteral("NOME DO ORDENADOR"), QString(), r[u"NOME"].texto());
        },
        QStringLiteral("VERIFIQUE O CADASTRO DOS ORDENADORES PARA ESTA ENTIDADE NO MENU \"CADASTRO > GESTORES E "
                       "ORDENADORES\" DESTE SISTEMA."),
    };
}

} // namespace

// Registers the seven generators in the order listed.
void geradores::bas(Geradores& g)
{
    // Elements of an initializer list are const, so each one is copied into `gerador` before being
    // moved into `g`.
    for (Gerador gerador : {Gera101(), Gera103(), Gera104(), Gera106(), Gera107(), Gera108(), Gera109()})
        g.adiciona(std::move(gerador));
}
