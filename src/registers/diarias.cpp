/*
 * Ties each travel allowance row in RERED_DIARIA to a liquidation in VIEWLIQ, keyed by PKEMP and
 * NUMSUB. The constructor gives the base register the table, its key, its list query and its
 * single-row query; both queries join VIEWLIQ. liquidacoes builds the picker's parameterised
 * search. liquidacaoExiste is the one check against VIEWLIQ: existeLiquidacao uses it for typed
 * text and valida uses it for a new record. valida returns the first refused field, in this order:
 * liquidation, motive length, CPF, amounts, times and dates.
 */
#include "diarias.h"

#include "engine/formatadores.h"

#include <QRegularExpression>

namespace {

// Accepts 1 to 9 digits once surrounding spaces are trimmed, so any match fits in a 32-bit int (at
// most 999,999,999). For example, " 42 " passes, while "-3", "4a" and "1234567890" fail.
bool numero(const QString& t)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{1,9}$"));
    return digitos.match(t.trimmed()).hasMatch();
}

} // namespace

// The column list is split on single spaces, so no column name here can contain one.
CadastroDiarias::CadastroDiarias(Conexao& conexao)
    : Cadastro(conexao,
               TabelaCadastro{QStringLiteral("RERED_DIARIA"), {QStringLiteral("PKEMP"), QStringLiteral("NUMSUB")},
                              QStringLiteral("PKEMP NUMSUB PORTARIA DT_PORTARIA MOTIVO CIDADE UF DT_SAIDA DT_CHEGADA "
                                             "MATRICULA NOME CPF HORA_SAIDA HORA_CHEGADA QTD VLR_UNI VLR_TOTAL DT_EMISSAO")
                                  .split(u' ')},
               // A row whose liquidation is gone from the host is neither listed nor opened.
               ConsultaLista{QStringLiteral("SELECT S.NEMPG, V.PKEMP, V.NUMSUB, S.VADEM, T.NOME, T.DT_SAIDA, T.CIDADE "
                                            "FROM VIEWLIQ V INNER JOIN DESPES S ON S.PKEMP = V.PKEMP "
                                            "INNER JOIN RERED_DIARIA T ON T.PKEMP = V.PKEMP AND T.NUMSUB = V.NUMSUB"),
                             QStringLiteral("T.NOME"), QStringLiteral("S.NEMPG"),
                             QStringLiteral("ORDER BY T.PKEMP, T.NUMSUB")},
               QStringLiteral("SELECT D.* FROM RERED_DIARIA D INNER JOIN VIEWLIQ V ON V.PKEMP = D.PKEMP AND "
                              "V.NUMSUB = D.NUMSUB WHERE D.PKEMP = ? AND D.NUMSUB = ?"))
{
}

void CadastroDiarias::abre()
{
    pesquisa({});
}

// Both keys start at 0, which liquidacaoExiste refuses without a query, so a new record cannot be
// saved until a real liquidation is entered.
Registro CadastroDiarias::registroNovo() const
{
    return {{QStringLiteral("PKEMP"), 0}, {QStringLiteral("NUMSUB"), 0}};
}

// Each filter appends an AND clause and pushes its parameters in the same order as its
// placeholders, so the two must stay aligned. An empty or blank filter field adds nothing, so an
// all-empty filter lists every element-14 liquidation.
fb::Resultado CadastroDiarias::liquidacoes(const FiltroLiquidacao& f, QString* recusa)
{
    QString sql = QStringLiteral("SELECT S.NEMPG, V.DATAE, V.PKEMP, V.NUMSUB, S.VADEM, D.NOME, D.INSMF FROM VIEWLIQ V "
                                 "INNER JOIN DESPES S ON S.PKEMP = V.PKEMP INNER JOIN DESFOR D ON S.CODIF = D.CODIF "
                                 "WHERE S.ELEMENTO = '14'");
    fb::Parametros p;
    if (!f.empenho.trimmed().isEmpty()) {
        // A non-numeric commitment such as "12a" returns an empty result before any query runs,
        // and only then is the refusal message set.
        if (!numero(f.empenho)) {
            if (recusa)
                *recusa = cadastro::CodigoNaoNumerico;
            return {};
        }
        sql += QStringLiteral(" AND (S.NEMPG = CAST(? AS BIGINT))");
        p.push_back(int64_t(f.empenho.trimmed().toLongLong()));
    }
    if (!f.nome.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND (D.NOME LIKE CAST(? AS VARCHAR(1000)))");
        // Wrapping the name in % makes LIKE match it anywhere within the creditor's name.
        p.push_back(u'%' + f.nome + u'%');
    }
    // A date range applies only when both ends are valid, and both ends are inclusive. A single
    // date on its own is ignored.
    if (f.inicio.isValid() && f.fim.isValid()) {
        sql += QStringLiteral(" AND (V.DATAE >= ? AND V.DATAE <= ?)");
        p.push_back(f.inicio);
        p.push_back(f.fim);
    }
    return banco().consulta(sql + QStringLiteral(" ORDER BY V.DATAE, V.PKEMP, V.NUMSUB"), p);
}

// Keys that are zero or negative are refused without touching the database. banco() is reached
// through a const_cast because this method is const.
bool CadastroDiarias::liquidacaoExiste(const fb::Valor& pkemp, const fb::Valor& numsub) const
{
    if (pkemp.inteiro() <= 0 || numsub.inteiro() <= 0)
        return false;
    auto& banco = const_cast<CadastroDiarias*>(this)->banco();
    return !banco.consulta(QStringLiteral("SELECT PKEMP, NUMSUB FROM VIEWLIQ WHERE PKEMP = ? AND NUMSUB = ?"),
                           {pkemp.inteiro(), numsub.inteiro()})
                .vazio();
}

bool CadastroDiarias::existeLiquidacao(const QString& pkemp, const QString& numsub)
{
    // The && short-circuits, so text such as "" or "abc" never reaches the query.
    return numero(pkemp) && numero(numsub)
           && liquidacaoExiste(fb::Valor::inteiroOuNulo(pkemp), fb::Valor::inteiroOuNulo(numsub));
}

LiquidacaoEscolhida CadastroDiarias::escolhe(const Registro& linha)
{
    LiquidacaoEscolhida e{linha.value(QStringLiteral("PKEMP")), linha.value(QStringLiteral("NUMSUB")),
                          linha.value(QStringLiteral("NOME")), std::nullopt};
    // SoNumeros keeps only the digits. For example, "123.456.789-01" becomes 11 digits and is
    // taken as a CPF, while a 14-digit CNPJ leaves cpf empty.
    const QString documento = SoNumeros(linha.value(QStringLiteral("INSMF")).texto());
    if (documento.size() == 11)
        e.cpf = documento;
    return e;
}

std::optional<CampoRecusado> CadastroDiarias::valida(Registro& r) const
{
    const QString pkemp = QStringLiteral("PKEMP"), numsub = QStringLiteral("NUMSUB");
    // A new record must name an existing liquidation. Its keys are then stored back as integers,
    // replacing whatever form they were typed in.
    if (novo()) {
        if (!liquidacaoExiste(r.value(pkemp), r.value(numsub)))
            return CampoRecusado{pkemp, diarias::SemLiquidacao};
        r.insert(pkemp, r.value(pkemp).inteiro());
        r.insert(numsub, r.value(numsub).inteiro());
    } else if (r.value(pkemp).inteiro() != registro().value(pkemp).inteiro()
               || r.value(numsub).inteiro() != registro().value(numsub).inteiro()) {
        return CampoRecusado{pkemp, diarias::TrocaLiquidacao};
    }
    // A motive of 300 characters, for example, is refused with the message "O Motivo tem 300
    // caracteres".
    const qsizetype motivo = r.value(QStringLiteral("MOTIVO")).texto().size();
    if (motivo > 255)
        return CampoRecusado{QStringLiteral("MOTIVO"), diarias::MotivoLongo.arg(motivo)};
    if (auto recusa = cadastro::confereCpf(r, QStringLiteral("CPF"), QStringLiteral("CPF do Agente:")))
        return recusa;
    // The boxes keep what is not a number or a time as text.
    const std::pair<const char*, const char*> valores[] = {
        {"QTD", "Quantidade:"}, {"VLR_UNI", "Valor Unitário:"}, {"VLR_TOTAL", "Valor Total:"}};
    for (const auto& [coluna, rotulo] : valores) {
        if (r.value(QString::fromLatin1(coluna)).ehTexto())
            return CampoRecusado{QString::fromLatin1(coluna), diarias::ValorInvalido.arg(QString::fromUtf8(rotulo))};
    }
    const std::pair<const char*, const char*> horas[] = {{"HORA_SAIDA", "Hora da Saída:"},
                                                         {"HORA_CHEGADA", "Hora da Chegada:"}};
    for (const auto& [coluna, rotulo] : horas) {
        if (r.value(QString::fromLatin1(coluna)).ehTexto())
            return CampoRecusado{QString::fromLatin1(coluna), diarias::HoraInvalida.arg(QString::fromUtf8(rotulo))};
    }
    // An empty or invalid date skips this check, and arriving on the departure day is allowed. For
    // example, leaving on 10/05 and arriving on 09/05 is refused on DT_CHEGADA.
    const QDate saida = r.value(QStringLiteral("DT_SAIDA")).data(), chegada = r.value(QStringLiteral("DT_CHEGADA")).data();
    if (saida.isValid() && chegada.isValid() && chegada < saida)
        return CampoRecusado{QStringLiteral("DT_CHEGADA"), diarias::ChegadaAntesDaSaida};
    return std::nullopt;
}
