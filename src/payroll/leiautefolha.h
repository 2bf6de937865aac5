#pragma once
// The nine monthly personnel and payroll records (951 to 959) that the municipality's payroll
// system delivers as .CPF files: their files, their tables SIM951 to SIM959 and their fields in
// record order. The import stores each field in the column of its position; the generators write
// the same fields back in the same order.

#include <QString>
#include <QStringList>
#include <QStringView>
#include <vector>

namespace folha {

// How a generator writes a field back.
enum class Formato {
    Texto,            // TCE_Texto of `largura`
    ComoGravado,      // the stored text, bare
    ComoGravadoAspas, // the stored text between double quotes
};

struct Campo {
    QString coluna;
    Formato formato;
    int largura = 0; // of a Texto field
};

struct Registro {
    QString codigo;  // "951"
    QString prefixo; // "AP"
    QString tabela;  // "SIM951"
    QString legenda; // the import screen's line
    std::vector<Campo> campos;

    QStringList colunas() const;
    // The field's position (1-based) in the record; 0 when the record has no such column.
    int posicao(QStringView coluna) const;
    // "AP" + year + month + ".CPF".
    QString nomeArquivo(const QString& ano, const QString& mes) const;
};

// Every column of the tables holds at most this many characters.
inline constexpr int LarguraColuna = 255;

// The nine records in import and generation order.
const std::vector<Registro>& registros();
// By code ("958"); nullptr when unknown.
const Registro* registro(QStringView codigo);

} // namespace folha
