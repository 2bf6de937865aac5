#pragma once
// The import of the month's payroll files (.CPF) into SIM951 to SIM959. All nine files are read
// and checked before anything is stored; then, in one transaction, each present file replaces the
// month's rows of its municipality and adds its records, read again a line at a time and stored
// through one prepared statement per table. Any fault leaves the database as it was
// and names the file, the line and the reason. Each item is stored without its first comma (the
// payroll files' thousands separator), except the agent's address of 951, kept as written.

#include "app/firebird.h"
#include "leiautefolha.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

namespace folha {

struct PedidoImportacao {
    QString pasta;           // where the files are
    QString ano;             // the database year (four digits)
    QString mes;             // "01".."12"
    bool substituir = false; // a month already stored is replaced; otherwise its file is not read
};

// A line that cannot be stored, and why (in Portuguese).
struct Falha {
    int linha = 0; // 1-based; 0 for the whole file
    QString motivo;
};

enum class SituacaoArquivo {
    Ausente,      // no such file in the folder
    Recusado,     // a line (or the file) is faulty: nothing of the import is stored
    JaImportado,  // the month is stored and replacing was not asked: the file is left out
    Lido,         // read and checked; stored only if the whole import is
    Gravado,      // stored
};

struct ArquivoFolha {
    const Registro* registro = nullptr;
    QString caminho;
    SituacaoArquivo situacao = SituacaoArquivo::Ausente;
    std::vector<QStringList> linhas; // the records' items, one list per line (leArquivo only)
    std::vector<Falha> falhas;
    int lidas = 0; // sound records read
    int registros() const { return lidas; }
};

struct ResultadoImportacao {
    // A refused request (folder or month): nothing was read. `focaMes` tells which box to fix.
    QString recusa;
    bool focaMes = false;
    std::vector<ArquivoFolha> arquivos; // the nine, in order
    QString municipio;                  // CDTCMCE of the records
    bool gravou = false;                // the transaction was committed
    // Why nothing was stored when the files were fine (a database error, no record at all).
    QString erro;
    // The database failed (not a refused record): no file is to blame.
    std::optional<fb::Erro> erroBanco;

    // Every present file was stored.
    bool completa() const;
    // One line per fault: "SIM951 - AP202603.CPF, linha 4: ..." and the database error.
    QStringList relatorio() const;
};

// Files checked (0..9) and total steps, after each step.
using Progresso = std::function<void(int feitos, int total, const ArquivoFolha& arquivo)>;

// Reads one file a line at a time and checks every line against its record and the month.
// `municipio` is the municipality of the records read so far (empty at first): every record must
// carry the same. Each sound record's items go to `porRegistro` (with the line's number) as it is
// read; nothing of the file is kept.
using PorRegistro = std::function<void(int linha, const QStringList& itens)>;
ArquivoFolha percorreArquivo(const Registro& r, const QString& caminho, const QString& periodo, QString& municipio,
                             const PorRegistro& porRegistro);
// The same, keeping the sound records' items in `linhas`.
ArquivoFolha leArquivo(const Registro& r, const QString& caminho, const QString& periodo, QString& municipio);

ResultadoImportacao importa(fb::Banco& banco, const PedidoImportacao& pedido, const Progresso& progresso = {});

// A month as the request gives it: two digits, 01 to 12.
bool mesValido(const QString& mes);

// The messages of the request's checks.
inline const QString PastaInexistente =
    QStringLiteral("Diretório informado não existe ou não está acessível, confira antes de continuar.");
inline const QString MesNaoEscolhido = QStringLiteral("Selecione o Mês de Referência Antes de Continuar!");

} // namespace folha
