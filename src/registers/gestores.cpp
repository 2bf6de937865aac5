/*
 * Holds the managers register: the fixed option lists used by the manager combos, the RERED_GEST
 * table setup, the checks made on save, the unit lookups and the import of a GE.BAS text file. The
 * unit lookups keep only units that have a DESDIS allocation with EXTRA = 'N'. The import decodes
 * the file as Windows-1252, splits each line with separaCampos, maps fields by position into a
 * record and resolves the unit by comparing numbers. It skips any manager whose key is already
 * stored or was already read from the file. All lines are parsed before a single transaction
 * inserts them, and the list is reopened afterwards whether the inserts succeed or fail.
 */
#include "gestores.h"

#include "app/win1252.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>

namespace gestores {

// Each list is built once, on its first call, and returned by reference. The first string of each
// pair is the stored code, the second the text shown.
const std::vector<Opcao>& tipos()
{
    static const std::vector<Opcao> lista = {
        {QStringLiteral("1"), QStringLiteral("ORDENADOR DE DESPESA")},
        {QStringLiteral("2"), QStringLiteral("RESPONSÁVEL PATRIMONIO")},
        {QStringLiteral("3"), QStringLiteral("RESPONSÁVEL LICITAÇÃO")},
    };
    return lista;
}

const std::vector<Opcao>& ingressos()
{
    static const std::vector<Opcao> lista = {
        {QStringLiteral("C"), QStringLiteral("Nomeação de Cargo Efetivo")},
        {QStringLiteral("M"), QStringLiteral("Admissão em Emprego Público")},
        {QStringLiteral("N"), QStringLiteral("Nomeação de Cargo Comissionado")},
        {QStringLiteral("T"), QStringLiteral("Contratação por Tempo Determinado")},
        {QStringLiteral("R"), QStringLiteral("Regime Especial")},
        {QStringLiteral("D"), QStringLiteral("Contratação por Temporária (autônomos)")},
        {QStringLiteral("G"), QStringLiteral("Estágio ou Bolsa")},
        {QStringLiteral("E"), QStringLiteral("Eleição")},
        {QStringLiteral("P"), QStringLiteral("Beneficiário de pensão")},
        {QStringLiteral("V"), QStringLiteral("Convênio")},
        {QStringLiteral("S"), QStringLiteral("Cargo Político Administrativo")},
    };
    return lista;
}

// The last entry pairs an empty code with an empty text, which offers a blank choice in the combo.
const std::vector<Opcao>& vinculos()
{
    static const std::vector<Opcao> lista = {
        {QStringLiteral("J"), QStringLiteral("Cargo Efetivo")},
        {QStringLiteral("M"), QStringLiteral("Emprego Público")},
        {QStringLiteral("E"), QStringLiteral("Cargo Comissionado")},
        {QStringLiteral("L"), QStringLiteral("Cargo Eletivo")},
        {QStringLiteral("F"), QStringLiteral("Estagiário ou Bolsista")},
        {QStringLiteral("H"), QStringLiteral("Prestador de Serviço (contratos)")},
        {QStringLiteral("I"), QStringLiteral("Regime Especial")},
        {QStringLiteral("P"), QStringLiteral("Pensionista")},
        {QStringLiteral("V"), QStringLiteral("Conveniado")},
        {QStringLiteral("S"), QStringLiteral("Político Administrativo")},
        {QStringLiteral("A"), QStringLiteral("Cargo Efetivo – Ativ. Adicional")},
        {QStringLiteral("B"), QStringLiteral("Emprego Público – Ativ. Adicional")},
        {QStringLiteral("C"), QStringLiteral("Prestação de Serviço (contratos) – Ativ. Adicional")},
        {QStringLiteral("D"), QStringLiteral("Regime Especial – Ativ. Adicional")},
        {QString(), QString()},
    };
    return lista;
}

const std::vector<Opcao>& cargos()
{
    // The legend shown gets its code as a prefix: "03" becomes "03 - Secretário", while "03" stays
    // the stored value.
    static const std::vector<Opcao> lista = [] {
        const std::pair<const char16_t*, const char16_t*> cargos[] = {
            {u"00", u"Prefeito"},
            {u"01", u"Vice-Prefeito"},
            {u"02", u"Presidente da Câmara"},
            {u"03", u"Secretário"},
            {u"04", u"Coordenador ou Gerente de Fundo"},
            {u"05", u"Superintendente de Órgão"},
            {u"06", u"Presidente de Órgão"},
            {u"10", u"Procurador Municipal"},
            {u"11", u"Diretor Geral de Órgão"},
            {u"20", u"Subsecretário"},
            {u"30", u"Coordenador"},
            {u"31", u"Diretor"},
            {u"32", u"Diretor de Departamento"},
            {u"33", u"Diretor de Divisão"},
            {u"40", u"Gerente de Célula"},
            {u"41", u"Diretor de Núcleo"},
            {u"42", u"Diretor de Centro"},
            {u"50", u"Diretor de Função"},
            {u"51", u"Diretor de Programa"},
            {u"52", u"Diretor de Sub-programa"},
            {u"53", u"Gerente de Projeto"},
            {u"54", u"Coordenador de Atividade"},
            {u"55", u"Diretor de Subfunção"},
            {u"56", u"Agente Público"},
            {u"57", u"Pensionista"},
            {u"58", u"Vereador"},
            {u"90", u"Outros Cargos"},
        };
        std::vector<Opcao> l;
        for (const auto& [codigo, legenda] : cargos) {
            const QString c = QString::fromUtf16(codigo);
            l.push_back({c, c + QStringLiteral(" - ") + QString::fromUtf16(legenda)});
        }
        return l;
    }();
    return lista;
}

// Splits one comma-separated line. Quoted fields are taken as they stand, without the quotes and
// with no escaping inside. The result is nullopt when a quote is never closed, when a closing
// quote is followed by anything but a comma or the end, or when an unquoted field holds a quote.
// Tracing "A",B,,"C" gives A, B, an empty field and C; "A," gives A and an empty field; an empty
// line gives a single empty field.
std::optional<QStringList> separaCampos(QStringView linha)
{
    QStringList campos;
    qsizetype i = 0;
    const qsizetype n = linha.size();
    for (;;) {
        if (i < n && linha[i] == u'"') {
            const qsizetype fecha = linha.indexOf(u'"', i + 1);
            if (fecha < 0)
                return std::nullopt;
            campos << linha.mid(i + 1, fecha - i - 1).toString();
            i = fecha + 1;
            if (i < n && linha[i] != u',')
                return std::nullopt;
        } else {
            qsizetype virgula = linha.indexOf(u',', i);
            if (virgula < 0)
                virgula = n;
            const QStringView campo = linha.mid(i, virgula - i);
            if (campo.contains(u'"'))
                return std::nullopt;
            campos << campo.toString();
            i = virgula;
        }
        if (i >= n)
            return campos;
        // The loop steps past the separating comma. A comma at the very end makes the next pass
        // read one empty field.
        ++i; // the comma
    }
}

} // namespace gestores

namespace {

// Typed or imported text: blank becomes null, as an emptied field does.
fb::Valor texto(const QString& t)
{
    const QString limpo = t.trimmed();
    return limpo.isEmpty() ? fb::Valor() : fb::Valor(limpo);
}

// Fields of a GE.BAS record (numbered from 1, as in the file's layout).
enum CampoBas {
    // Four-digit codes become the int 4; they must be digits only, as numero requires.
    UG = 4,     // the managing unit's court number
    Orgao = 5,  // the host organ and unit numbers, two digits each
    Unidade = 6,
    Cpf = 7,
    Ingresso = 8,
    Vinculo = 9,
    Nomeacao = 10,
    DataInicio = 11,
    Nome = 13,
    Cargo = 15,
    // Since Tipo is the highest index read, a line needs at least 16 fields, which importa checks.
    Tipo = 16, // the last one read
};

// A whole number written with digits only ("02" and "002" are 2); nullopt for anything else.
std::optional<int> numero(const QString& texto)
{
    // At most nine digits, so the value always fits in an int. " 7 " is 7 after trimming, while ""
    // and "-1" give nullopt.
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    const QString t = texto.trimmed();
    return digitos.match(t).hasMatch() ? std::optional<int>(t.toInt()) : std::nullopt;
}

// The unit a GE.BAS line was written from, among `unidades` (CODLO, ORGAO, UNIDADE, CODTCE): its
// court number, and the host organ and unit numbers, compared as whole numbers. A court number left
// blank matches a unit without one. Empty when no unit, or more than one, answers the line.
QString unidadeDoArquivo(const fb::Resultado& unidades, const QString& ug, const QString& orgao,
                         const QString& unidade)
{
    const std::optional<int> o = numero(orgao);
    const std::optional<int> u = numero(unidade);
    const std::optional<int> tribunal = numero(ug);
    // The organ and unit numbers must be numeric. The court number may be blank, but if it is
    // given it must also be numeric; otherwise the line gets no unit.
    if (!o || !u || (!tribunal && !ug.trimmed().isEmpty()))
        return {};
    QString codlo;
    int achadas = 0;
    for (size_t i = 0; i < unidades.tamanho(); ++i) {
        if (numero(unidades.valor(i, u"ORGAO").texto()) != o || numero(unidades.valor(i, u"UNIDADE").texto()) != u)
            continue;
        const QString codtce = unidades.valor(i, u"CODTCE").texto().trimmed();
        // With a court number, the row's CODTCE must equal it as a number, so "07" matches 7.
        // Without one, only rows with a blank CODTCE match.
        if (tribunal ? numero(codtce) == tribunal : codtce.isEmpty()) {
            codlo = unidades.valor(i, u"CODLO").texto();
            ++achadas;
        }
    }
    // Two matching units count as ambiguous and give an empty code, which texto turns into a null
    // CODLO.
    return achadas == 1 ? codlo : QString();
}

// What tells one registered manager from another for the import: the person (the CPF's digits,
// or the name when there is none: the file writes it in capitals without accents), the unit, the start of
// the term and whether the manager authorises expenses (the file keeps no more of TIPO).
QString chaveGestor(const fb::Valor& nome, const fb::Valor& cpf, const fb::Valor& codlo, const fb::Valor& inicio,
                    const fb::Valor& tipo)
{
    QString pessoa;
    for (const QChar c : cpf.texto()) // the register may hold it with its punctuation
        if (c.isDigit())
            pessoa += c;
    if (pessoa.isEmpty()) {
        // Decomposing with NFD splits each accented letter into its base letter and a combining
        // mark, and the marks are dropped: "José" becomes "JOSE". simplified then collapses runs
        // of spaces.
        for (const QChar c : nome.texto().normalized(QString::NormalizationForm_D))
            if (c.category() != QChar::Mark_NonSpacing)
                pessoa += c.toUpper();
        pessoa = pessoa.simplified();
    }
    // The key joins person, unit, ISO start date (empty when there is none) and a TIPO reduced to
    // "1" or "0" with '|': TIPO "2" and "3" both give "0".
    return QStringList{pessoa, codlo.texto().trimmed(),
                       inicio.ehData() ? inicio.data().toString(Qt::ISODate) : QString(),
                       tipo.texto().trimmed() == u"1" ? QStringLiteral("1") : QStringLiteral("0")}
        .join(u'|');
}

// Builds the same key from a record, so rows read from the file and rows already stored compare
// the same way.
QString chaveGestor(const Registro& r)
{
    const auto v = [&](const char* c) { return r.value(QString::fromLatin1(c)); };
    return chaveGestor(v("NOME"), v("CPF"), v("CODLO"), v("DT_INICIO"), v("TIPO"));
}

} // namespace

// The record query takes CODIGO as its parameter and adds the unit's name as UNIDADE. The LEFT
// JOIN keeps a manager that has no unit.
CadastroGestores::CadastroGestores(Conexao& conexao)
    : Cadastro(conexao,
               TabelaCadastro{QStringLiteral("RERED_GEST"), {QStringLiteral("CODIGO")},
                              QStringLiteral("CODIGO NOME TIPO CODLO CPF INGRESSO VINCULO NOMEACAO DT_INICIO DT_FIM "
                                             "CARGO NUMEXP")
                                  .split(u' ')},
               ConsultaLista{QStringLiteral("SELECT G.CODIGO, G.NOME, G.DT_INICIO, G.DT_FIM, G.TIPO, G.CODLO "
                                            "FROM RERED_GEST G"),
                             QStringLiteral("G.NOME"), QStringLiteral("G.CODIGO"),
                             QStringLiteral("ORDER BY G.NOME")},
               QStringLiteral("SELECT G.*, T.NOME AS UNIDADE FROM RERED_GEST G "
                              "LEFT JOIN TABUNIDADE T ON T.CODLO = G.CODLO WHERE G.CODIGO = ?"))
{
}

void CadastroGestores::abre()
{
    pesquisa({});
}

Registro CadastroGestores::registroNovo() const
{
    // A new record starts with CODIGO 0 and no other values.
    return {{QStringLiteral("CODIGO"), 0}};
}

std::optional<CampoRecusado> CadastroGestores::valida(Registro& r) const
{
    // the files that read a manager need both: a row without them is useless there
    if (r.value(QStringLiteral("NOME")).vazio())
        return CampoRecusado{QStringLiteral("NOME"), gestores::SemNome};
    if (r.value(QStringLiteral("CPF")).vazio())
        return CampoRecusado{QStringLiteral("CPF"), gestores::SemCpf};
    // Once both values are present, the CPF is also checked by cadastro::confereCpf, which is
    // given the label "CPF do Gestor".
    return cadastro::confereCpf(r, QStringLiteral("CPF"), QStringLiteral("CPF do Gestor"));
}

std::optional<UnidadeGestora> CadastroGestores::localizaUnidade(const QString& codlo)
{
    // DISTINCT is there because a unit can have several allocation rows. The code is trimmed
    // before it is compared, and only the first row found is used.
    const fb::Resultado r = banco().consulta(
        QStringLiteral("SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODLO FROM TABUNIDADE U "
                       "INNER JOIN DESDIS D ON D.PODER = U.PODER AND D.ORGAO = U.ORGAO AND D.UNIDADE = U.UNIDADE "
                       "WHERE D.EXTRA = 'N' AND U.CODLO = CAST(? AS VARCHAR(100))"),
        {codlo.trimmed()});
    if (r.vazio())
        return std::nullopt;
    const fb::Linha l(r, 0);
    return UnidadeGestora{l[u"PODER"].texto(), l[u"ORGAO"].texto(), l[u"UNIDADE"].texto(), l[u"NOME"].texto(),
                          l[u"CODLO"].texto()};
}

fb::Resultado CadastroGestores::unidades()
{
    // The same allocation filter as localizaUnidade, listing every such unit for the picker,
    // ordered by power, organ and unit.
    return banco().consulta(
        QStringLiteral("SELECT DISTINCT U.PODER, U.ORGAO, U.UNIDADE, U.NOME, U.CODLO FROM TABUNIDADE U "
                       "INNER JOIN DESDIS D ON D.PODER = U.PODER AND D.ORGAO = U.ORGAO AND D.UNIDADE = U.UNIDADE "
                       "WHERE D.EXTRA = 'N' ORDER BY U.PODER, U.ORGAO, U.UNIDADE, U.NOME"));
}

Registro CadastroGestores::registroImportado(const QStringList& campos, int ordem, const fb::Resultado& unidades)
{
    // Fields are taken by their 1-based position and trimmed; texto then turns blanks into nulls.
    const auto campo = [&](CampoBas n) { return campos.at(n - 1).trimmed(); };
    Registro r;
    // CODIGO takes the position that importa gives the line.
    r.insert(QStringLiteral("CODIGO"), ordem);
    r.insert(QStringLiteral("CODLO"), texto(unidadeDoArquivo(unidades, campo(UG), campo(Orgao), campo(Unidade))));
    r.insert(QStringLiteral("CPF"), texto(campo(Cpf)));
    r.insert(QStringLiteral("INGRESSO"), texto(campo(Ingresso)));
    r.insert(QStringLiteral("VINCULO"), texto(campo(Vinculo)));
    r.insert(QStringLiteral("NOMEACAO"), texto(campo(Nomeacao)));
    r.insert(QStringLiteral("NOME"), texto(campo(Nome)));
    r.insert(QStringLiteral("CARGO"), texto(campo(Cargo)));
    r.insert(QStringLiteral("TIPO"), texto(campo(Tipo)));
    const QString inicio = campo(DataInicio);
    const QDate data = QDate::fromString(inicio, QStringLiteral("yyyyMMdd"));
    // The start date is kept only when it is exactly eight characters in yyyyMMdd form and names a
    // real day; a seven-character value or a month 13 gives null.
    r.insert(QStringLiteral("DT_INICIO"), inicio.size() == 8 && data.isValid() ? fb::Valor(data) : fb::Valor());
    return r;
}

CadastroGestores::Importacao CadastroGestores::importa(const QString& caminho)
{
    // A missing path, or one that is not a regular file, is rejected before anything is loaded or
    // written.
    if (caminho.isEmpty() || !QFileInfo(caminho).isFile())
        return Importacao::SemArquivo;
    carrega({{QStringLiteral("CODIGO"), -1}});

    // Every line is read before anything is written: a bad line leaves the table as it was. A
    // manager already registered (the file may be the one this program wrote) is not added again.
    const fb::Resultado unidades =
        banco().consulta(QStringLiteral("SELECT CODLO, ORGAO, UNIDADE, CODTCE FROM TABUNIDADE"));
    const fb::Resultado cadastrados =
        banco().consulta(QStringLiteral("SELECT NOME, CPF, CODLO, DT_INICIO, TIPO FROM RERED_GEST"));
    // The set starts with the key of every stored manager and also receives the keys of kept
    // lines, so repeats inside the file are dropped as well.
    QSet<QString> presentes;
    for (size_t i = 0; i < cadastrados.tamanho(); ++i) {
        const auto v = [&](const char16_t* c) { return cadastrados.valor(i, c); };
        presentes.insert(chaveGestor(v(u"NOME"), v(u"CPF"), v(u"CODLO"), v(u"DT_INICIO"), v(u"TIPO")));
    }
    std::vector<Registro> gestores;
    try {
        QFile arquivo(caminho);
        if (!arquivo.open(QIODevice::ReadOnly))
            return Importacao::ArquivoInvalido;
        // The whole file is decoded and split on LF; the CR removed below lets files with CRLF
        // line ends be read the same way.
        const QStringList linhas = win1252::decodifica(arquivo.readAll()).split(u'\n');
        for (QString linha : linhas) {
            if (linha.endsWith(u'\r'))
                linha.chop(1);
            if (linha.trimmed().isEmpty())
                continue;
            const std::optional<QStringList> campos = gestores::separaCampos(linha);
            // A line that cannot be split, or that has fewer than 16 fields, rejects the whole
            // file. Nothing has been written yet at this point.
            if (!campos || campos->size() < Tipo)
                return Importacao::ArquivoInvalido;
            // The number given is the count of kept records plus one, so skipped duplicates do not
            // use up a CODIGO: the kept lines are numbered 1, 2, 3 in order.
            Registro gestor = registroImportado(*campos, int(gestores.size()) + 1, unidades);
            if (!presentes.contains(chaveGestor(gestor))) {
                presentes.insert(chaveGestor(gestor));
                gestores.push_back(std::move(gestor));
            }
        }
    } catch (const std::exception&) {
        // Any std::exception raised while reading is reported as an invalid file.
        return Importacao::ArquivoInvalido;
    }

    // All inserts share one transaction. On an fb::Erro the transaction is rolled back, the list
    // is reopened and the error is passed on to the caller; on success it is confirmed and the
    // list is reopened.
    fb::Transacao t = banco().inicia();
    try {
        for (const Registro& g : gestores)
            insereLinha(t, g);
        t.confirma();
    } catch (const fb::Erro&) {
        t.desfaz();
        reabreLista();
        throw;
    }
    reabreLista();
    return Importacao::Importada;
}
