/*
 * Builds the nine record layouts from shared field lists, with T, G and A making the fields and
 * mais joining the lists. registros() creates the table once, and registro() searches it by code.
 * The order of fields in a layout fixes the column order of colunas(), which decides the INSERT
 * column order and which position each item of a file line goes to.
 */
#include "leiautefolha.h"

namespace folha {

namespace {

// Only Texto fields get a width. G and A fields keep the default width of 0.
Campo T(const char* coluna, int largura) { return {QString::fromLatin1(coluna), Formato::Texto, largura}; }
Campo G(const char* coluna) { return {QString::fromLatin1(coluna), Formato::ComoGravado}; }
Campo A(const char* coluna) { return {QString::fromLatin1(coluna), Formato::ComoGravadoAspas}; }

// `a` is taken by value and extended, so a shared list such as Lotacao is never changed.
std::vector<Campo> mais(std::vector<Campo> a, const std::vector<Campo>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The first fields of the records about one agent (951 to 953, 956, 957); the payroll records
// (958, 959) begin with the first five.
const std::vector<Campo> Lotacao = {T("TPDOCUMENT", 3), T("CDTCMCE", 3), G("DTVERORCA"), T("CDORGAO", 2),
                                    T("CDUNIDADE", 2)};
// Lotacao has 5 fields and these add 3, so Agente has 8.
const std::vector<Campo> Agente = mais(Lotacao, {T("CDCPFAGENT", 11), T("FRMINGRESS", 1), T("TIPOVINCUL", 1)});

// Shared by 954 and 955. Unlike the other seven records, it has no organ or unit fields.
const std::vector<Campo> ItemRemuneratorio = {
    T("TPDOCUMENT", 3), T("CDTCMCE", 3),  G("CDITEMREMU"), T("TPITEMREMU", 1), T("DEITEMREMU", 150),
    T("TIPOAMPARO", 1), T("NUMEAMPARO", 10), G("DATAAMPARO"), G("DTPBAMPARO"), T("NUDECRETO", 10),
    G("DTDECRETO"),     G("DTPBDECRET"),  T("CLASSIITEM", 1), G("DTREFEDOCU")};

// Used by 956 and 957, which differ only in these four column names. Each has 8 + 7 = 15 fields.
std::vector<Campo> atoDoItem(const char* numero, const char* tipo, const char* data, const char* publicacao)
{
    return mais(Agente, {A("NUEXPENOME"), G("CDITEMREMU"), T(numero, 10), T(tipo, 1), G(data), G(publicacao),
                         G("DTREFEDOCU")});
}

Registro r(const char* codigo, const char* prefixo, const char* legenda, std::vector<Campo> campos)
{
    const QString c = QString::fromLatin1(codigo);
    // The table name is "SIM" followed by the code, for example "SIM958". Only the caption is read
    // as UTF-8, because it has accented letters.
    return {c, QString::fromLatin1(prefixo), QStringLiteral("SIM") + c, QString::fromUtf8(legenda), std::move(campos)};
}

} // namespace

QStringList Registro::colunas() const
{
    QStringList c;
    for (const Campo& campo : campos)
        c << campo.coluna;
    return c;
}

// Linear search returning the first match; for example, TPDOCUMENT is 1 in every record.
int Registro::posicao(QStringView coluna) const
{
    for (size_t i = 0; i < campos.size(); ++i) {
        if (campos[i].coluna == coluna)
            return int(i) + 1;
    }
    return 0;
}

QString Registro::nomeArquivo(const QString& ano, const QString& mes) const
{
    // For example, "AP" + "2026" + "03" gives "AP202603.CPF".
    return prefixo + ano + mes + QStringLiteral(".CPF");
}

const std::vector<Registro>& registros()
{
    // The static is built on the first call, and the language makes that initialisation
    // thread-safe. Its elements live for the rest of the program, so the Registro pointers kept in
    // ArquivoFolha stay valid.
    static const std::vector<Registro> todos = {
        r("951", "AP", "Agentes Públicos Municipais  (951)",
          mais(Agente, {A("NUEXPENOME"), T("TPEXPENOME", 1), G("DTEXPENOME"), T("TIPOAMPARO", 1),
                        T("NUMEAMPARO", 10), G("DATAAMPARO"), G("DTPBAMPARO"), G("DTPOSSE"), A("MATRMUNICI"),
                        T("SITUAFUNCI", 1), T("REGIMEJURI", 1), T("REGIMEPREV", 1), T("CODCBO", 6),
                        T("CDCARGAGEN", 2), G("CARHORSEMA"), G("TPPISPASEP"), T("CDPISPASEP", 11),
                        T("NUIDENTAGE", 13), T("SGORGEXAGE", 10), T("TITELEIAGE", 15), T("STCIVILAGE", 1),
                        T("GRINSTRAGE", 1), T("SEXOAGENTE", 1), T("NOMEAGENTE", 40), T("NOMEMAE", 40),
                        T("NOMEPAI", 40), A("ENDEREAGEN"), T("FONEAGENTE", 11), G("DTNASCAGEN"), G("NUDEPENDEN"),
                        G("DTREFEDOCU")})),
        r("952", "DS", "Desligamento de Agentes Públicos (952)",
          mais(Agente, {A("NUEXPENOME"), T("NUEXPEDESL", 10), T("TPDESLIGA", 1), T("TPEXPEDESL", 1),
                        G("DTEXPEDESL"), G("DTPBEXDESL"), T("CDCPFPENSI", 11), T("NOMEPENSIO", 40),
                        T("ENDEREPENS", 255), T("FONEPENSIO", 11), G("DTREFEDOCU")})),
        r("953", "RA", "Reingressos de Agentes Públicos (953)",
          mais(Agente, {A("NUEXPENOME"), T("NUEXPEDESL", 10), T("NUEXPEREIN", 10), T("TPREINGRES", 1),
                        T("TPEXPEREIN", 1), G("DTEXPEREIN"), G("DTPBEXREIN"), T("TIPOAMPARO", 1),
                        T("NUMEAMPARO", 10), G("DATAAMPARO"), G("DTPBAMPARO"), G("DTREFEDOCU")})),
        r("954", "IR", "Itens Remuneratórios (954)", ItemRemuneratorio),
        r("955", "ER", "Extinção de Itens Remuneratórios (955)", ItemRemuneratorio),
        r("956", "CR", "Concessão de Itens Remuneratórios a Agentes Públicos (956)",
          atoDoItem("NUEXPECONS", "TPEXPECONS", "DTEXPECONS", "DTPBEXCONS")),
        r("957", "SR", "Suspensão de Itens Remuneratórios de Agentes Públicos (957)",
          atoDoItem("NUEXPESUSP", "TPEXPESUSP", "DTEXPESUSP", "DTPBEXSUSP")),
        r("958", "FP", "Folhas de Pagamento (958)",
          mais(Lotacao, {G("DTCOMPFPAG"), T("TPFOPAGAME", 2), G("DTEMISFPAG"), G("DTREFEDOCU"), G("TTPROVORCA"),
                         G("TTDEDUCOES"), G("TTPROVEXTR"), G("VAL_BCALC_RPPS"), G("VAL_CONSIG_RPPS"),
                         G("VAL_PATRON_RPPS"), G("PER_BENEF_RPPS"), G("PER_PATRON_RPPS")})),
        r("959", "AF", "Agentes Públicos da Folha (959)",
          mais(Lotacao, {G("DTCOMPFPAG"), T("TPFOPAGAME", 2), G("DTEMISFPAG"), T("CDCPFAGENT", 11),
                         T("FRMINGRESS", 1), T("TIPOVINCUL", 1), A("NUEXPENOME"), G("CDITEMREMU"), G("VLITEMREMU"),
                         T("CLASSIITEM", 1), G("DTREFEDOCU"), G("CARGA_HORARIA")})),
    };
    return todos;
}

const Registro* registro(QStringView codigo)
{
    for (const Registro& r : registros()) {
        if (r.codigo == codigo)
            return &r;
    }
    return nullptr;
}

} // namespace folha
