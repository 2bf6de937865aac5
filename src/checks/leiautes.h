#pragma once
// The layouts of the court's SIM files, written down as data: for every file of the catalogue its
// fields in order, each with a label, a kind and a width. With them any delivery can be checked
// record by record, whatever program wrote it: pure functions over text, no database, no run.

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace leiautes {

// What a field holds, as the court's reader expects it (quotes aside: the reader of SIM lines
// removes them).
enum class Tipo {
    CodigoArquivo, // the file's own SIM code ("101")
    Texto,         // cleaned text of at most `largura` characters of the court's character set
    Codigo,        // exactly `largura` digits, zero-filled on the left
    CodigoAlfa,    // exactly `largura` characters of the court's set, zero-filled (may hold letters)
    Numero,        // digits only, at most `largura` (no limit when 0)
    Valor,         // an amount: optional "-", digits, "." and exactly `casas` decimals
    Data,          // yyyymmdd, or "0" for no date
    AnoMes,        // yyyymm, or "0" for none
    Exercicio,     // the budget year followed by "00" (yyyy00)
    Cpf,           // empty, or 11 digits with the right check digits
    Cnpj,          // empty, or 14 digits with the right check digits
    CpfCnpj,       // empty, or a CPF or a CNPJ
    // A person's or company's document that the layout lets stand in for something else: a CPF or
    // CNPJ is checked when the field has 11 or 14 digits (except the conventional 66666666666 of
    // payroll and 77777777777 of travel allowances); any other text is a placeholder.
    Documento,
    // Kept exactly as another system stored it (the payroll files): not cleaned, so only what would
    // break the record is refused.
    ComoGravado,
};

struct Campo {
    QString rotulo;  // the field's name, short ("CPF DO GESTOR")
    Tipo tipo;
    int largura = 0; // maximum characters (exact for codes); 0 where the layout sets none
    int casas = 0;   // decimals of an amount
    // A number that may be left empty (a text of digits written blank); every other number must
    // have at least one digit. Texts, CPFs and CNPJs may always be blank.
    bool opcional = false;
};

struct Leiaute {
    QString codigo;   // "101"
    QString prefixo;  // "GE"
    QString extensao; // "BAS"
    std::vector<Campo> campos;
    // The fields (from 1) that name a record: its document's number or its classification, never
    // an amount. Two deliveries of one file are compared record by record through it. Keys may
    // repeat within a file (a revenue account with a negative month has two BR.BAL records).
    std::vector<int> chave;

    // "GE.BAS"
    QString padrao() const { return prefixo + u'.' + extensao; }
    // The name rule of the catalogue: prefix + year and month + extension (GE202603.BAS).
    QString nomeArquivo(const QString& anoMes) const { return prefixo + anoMes + u'.' + extensao; }
};

// Every SIM file, in catalogue order.
const std::vector<Leiaute>& todos();
// By SIM code ("101"); nullptr when unknown.
const Leiaute* porCodigo(QStringView codigo);

// A file name found on disk, in any letter case, with or without its folder.
struct NomeSim {
    const Leiaute* leiaute = nullptr; // nullptr: not the name of a SIM file
    QString anoMes;                   // "202603"
};
NomeSim porNomeArquivo(QStringView nome);

// One thing wrong in a file.
struct Problema {
    int linha = 0;    // 1-based line of the file; 0 for the file as a whole (or a record alone)
    int seq = 0;      // the field's position in the record (1-based), as the error log's SEQ; 0 for the record
    QString rotulo;   // the field's label
    QString valor;    // the offending value
    QString mensagem; // in Portuguese
};

// One record already split into its items (divideLinhaSim). A record with the wrong number of fields
// is reported as such and nothing more, since its fields no longer sit at their places.
std::vector<Problema> confereRegistro(const Leiaute& leiaute, const QStringList& itens);
// One line of text: split, then checked as a record.
std::vector<Problema> confereLinha(const Leiaute& leiaute, QStringView linha);
// The form of the whole file as bytes: no byte-order mark, Windows-1252, every line (the last one
// too) ended by CR LF, no blank line, not empty.
std::vector<Problema> confereForma(QByteArrayView conteudo);
// Both: the form, then every record, each problem with its line.
std::vector<Problema> confereArquivo(const Leiaute& leiaute, QByteArrayView conteudo);

} // namespace leiautes
