/*
 * Keeps the payroll option lists, the helpers that turn a category mask into a pattern and compare
 * patterns, the RERED_FOLHA register and the pickers' queries. A mask typed with blanks becomes a
 * pattern with "_" through padrao; padraoValido checks its shape and sobrepoe compares it with
 * every pattern saved under the other kind. adiciona runs these checks in that order before it
 * loads or inserts the row keyed by pattern and kind, posts the payroll type and saves. The picker
 * query turns the same mask into a LIKE prefix.
 */
#include "categorias.h"

#include <QRegularExpression>

namespace folha {

const std::vector<Opcao>& tipos()
{
    static const std::vector<Opcao> t{{QStringLiteral("F"), QStringLiteral("FOLHA DE PAGAMENTO")},
                                      {QStringLiteral("D"), QStringLiteral("DIÁRIAS")}};
    return t;
}

const std::vector<Opcao>& tiposFolha()
{
    static const std::vector<Opcao> t{
        {QStringLiteral("AN"), QStringLiteral("AN - Ativo Normal")},
        {QStringLiteral("AC"), QStringLiteral("AC - Ativo Complementar")},
        {QStringLiteral("AD"), QStringLiteral("AD - Ativo 13º Salário")},
        {QStringLiteral("IN"), QStringLiteral("IN - Inativo Normal")},
        {QStringLiteral("IC"), QStringLiteral("IC - Inativo Complementar")},
        {QStringLiteral("ID"), QStringLiteral("ID - Inativo 13º Salário")},
        {QStringLiteral("PN"), QStringLiteral("PN - Pensionista Normal")},
        {QStringLiteral("PC"), QStringLiteral("PC - Pensionista Complementar")},
        {QStringLiteral("PD"), QStringLiteral("PD - Pensionista 13º Salário")},
    };
    return t;
}

QString legenda(const std::vector<Opcao>& opcoes, const QString& codigo)
{
    for (const Opcao& o : opcoes) {
        // The code is trimmed before comparing, so " F" finds "F". An empty result is how callers
        // tell a missing code, so an option with an empty caption would read as missing.
        if (o.codigo == codigo.trimmed())
            return o.legenda;
    }
    return {};
}

QString padrao(const QString& mascara)
{
    QString p = mascara;
    // The copy is needed because replace changes the string in place: the mask "3.1.90.11.  "
    // gives the pattern "3.1.90.11.__".
    return p.replace(u' ', u'_');
}

QString mascara(const QString& padrao)
{
    QString m = padrao;
    return m.replace(u'_', u' ');
}

bool padraoValido(const QString& padrao)
{
    // The shape is one, one, two, two and two positions joined by dots, twelve characters in all,
    // each a digit or "_".
    static const QRegularExpression forma(QStringLiteral("^[0-9_]\\.[0-9_]\\.[0-9_]{2}\\.[0-9_]{2}\\.[0-9_]{2}$"));
    // The second test refuses "_._.__.__.__", a pattern that would match every category.
    return forma.match(padrao).hasMatch() && padrao.contains(QRegularExpression(QStringLiteral("[0-9]")));
}

bool sobrepoe(const QString& a, const QString& b)
{
    // "_" matches exactly one character: patterns of different lengths never match the same code
    if (a.size() != b.size())
        return false;
    // A "_" on either side accepts any character at that position, so "3.1.90.__.__" and
    // "3.1.90.11.01" overlap, while "3.1.90.11.__" and "3.1.90.12.__" differ at a position where
    // both have digits.
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] != b[i] && a[i] != u'_' && b[i] != u'_')
            return false;
    }
    return true;
}

} // namespace folha

ConfiguracaoFolha::ConfiguracaoFolha(Conexao& conexao)
    : Cadastro(conexao,
               {QStringLiteral("RERED_FOLHA"), {QStringLiteral("CATEC"), QStringLiteral("TIPO")},
                {QStringLiteral("CATEC"), QStringLiteral("TIPO"), QStringLiteral("TIPO_FOLHA")}},
               {QStringLiteral("SELECT CATEC, TIPO, TIPO_FOLHA FROM RERED_FOLHA"), QStringLiteral("CATEC"), QString(),
                QStringLiteral("ORDER BY CATEC")},
               QStringLiteral("SELECT CATEC, TIPO, TIPO_FOLHA FROM RERED_FOLHA WHERE CATEC = ? AND TIPO = ?"))
{
}

std::optional<CampoRecusado> ConfiguracaoFolha::adiciona(const QString& mascaraCategoria, const QString& tipo,
                                                         const QString& tipoFolha)
{
    // The kind is checked first, then the payroll type, then the pattern; only the first field
    // that fails is reported.
    if (folha::legenda(folha::tipos(), tipo).isEmpty())
        return CampoRecusado{QStringLiteral("TIPO"), folha::SelecioneTipo};
    if (folha::legenda(folha::tiposFolha(), tipoFolha).isEmpty())
        return CampoRecusado{QStringLiteral("TIPO_FOLHA"), folha::SelecioneTipoFolha};
    const QString catec = folha::padrao(mascaraCategoria);
    if (!folha::padraoValido(catec))
        return CampoRecusado{QStringLiteral("CATEC"), folha::InformeCategoria};

    // Only patterns saved under another TIPO are compared, so overlapping patterns of the same
    // kind are accepted; the first clash in CATEC order is the one named.
    const fb::Resultado outros = banco().consulta(
        QStringLiteral("SELECT CATEC, TIPO FROM RERED_FOLHA WHERE TIPO <> ? ORDER BY CATEC"), {tipo});
    for (size_t i = 0; i < outros.tamanho(); ++i) {
        const QString outro = outros.valor(i, u"CATEC").texto();
        if (folha::sobrepoe(catec, outro))
            return CampoRecusado{
                QStringLiteral("CATEC"),
                QStringLiteral("A Categoria Econômica %1 coincide com %2, já configurada como %3.\r\nExclua aquele "
                               "item antes de incluir este!")
                    .arg(catec, outro, folha::legenda(folha::tipos(), outros.valor(i, u"TIPO").texto()))};
    }

    // An existing row with this pattern and kind is loaded and only its payroll type changes;
    // otherwise a new row is started. A refusal from posta is returned before grava is called.
    Registro chave{{QStringLiteral("CATEC"), catec}, {QStringLiteral("TIPO"), tipo}};
    carrega(chave);
    if (!carregado())
        insere();
    chave.insert(QStringLiteral("TIPO_FOLHA"), tipoFolha);
    if (auto recusa = posta(chave))
        return recusa;
    grava();
    return std::nullopt;
}

void ConfiguracaoFolha::excluiLinha(size_t linha)
{
    // A row number beyond the list is ignored.
    if (linha >= lista().tamanho())
        return;
    carrega(chaveDaLinha(linha));
    exclui();
    grava();
}

namespace pesquisa {

fb::Resultado categorias(Conexao& conexao)
{
    return conexao.banco().consulta(QStringLiteral("SELECT CATEC, NOME FROM TABCATEC ORDER BY CATEC"));
}

fb::Resultado categorias(Conexao& conexao, const QString& mascaraCategoria, const QString& nome)
{
    // the texts are bound: a quote is an ordinary character; longer than the columns, so cast
    QString sql = QStringLiteral("SELECT CATEC, NOME FROM TABCATEC WHERE CATEC LIKE CAST(? AS VARCHAR(100))");
    // "_" matches one character in LIKE and the trailing "%" makes it a prefix: the mask "3.1.90.
    // .  " becomes "3.1.90.__.__%", which matches 3.1.90.11.01.
    fb::Parametros p{folha::padrao(mascaraCategoria).trimmed() + u'%'};
    if (!nome.isEmpty()) {
        sql += QStringLiteral(" AND NOME LIKE CAST(? AS VARCHAR(1000))");
        // The name is wrapped in "%" so it matches anywhere; a "%" or "_" the user types also acts
        // as a wildcard.
        p.push_back(u'%' + nome + u'%');
    }
    return conexao.banco().consulta(sql + QStringLiteral(" ORDER BY CATEC"), p);
}

fb::Resultado unidadesOrcamentarias(Conexao& conexao)
{
    // The join to DESDIS gives one row per allocation, hence DISTINCT; an organ appears only when
    // it has an allocation whose EXTRA is 'N'.
    return conexao.banco().consulta(QStringLiteral(
        "SELECT DISTINCT O.PODER, O.ORGAO, P.CODTCE AS PODERTCE, O.CODTCE, O.NOME FROM TABORGAO O INNER JOIN "
        "TABPODER P ON P.PODER = O.PODER INNER JOIN DESDIS D ON D.PODER = O.PODER AND D.ORGAO = O.ORGAO WHERE "
        "D.EXTRA = 'N' ORDER BY O.PODER, O.ORGAO"));
}

} // namespace pesquisa
