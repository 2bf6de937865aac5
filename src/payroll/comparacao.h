#pragma once
// Checking the payroll system's payroll sheets file (FP, record 958) against the month's payroll
// liquidations that the liquidation file will report, and copying that file into the folder the
// generation run writes, so that it goes with the month's delivery.

#include "app/decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace fb {
class Banco;
}

namespace comparacao {

// The month's period: its first to its last day.
struct Periodo {
    QDate inicial, final_;
};
Periodo periodo(int ano, int mes);

// One row of the liquidation list: the month's positive liquidations of a commitment on one day,
// summed, of a payroll type whose category is configured as payroll of that type.
struct Liquidacao {
    QString catec;
    QString tipo; // payroll type of the liquidation
    int orgao = 0;
    int empresa = 0;
    QDate dataEmpenho;
    QString empenho;
    QString parcela;
    QDate dataLiquidacao;
    int ano = 0, mes = 0;
    Decimal valor;
};

// The liquidation list of the month for the entities of the municipality `municipio` (court code),
// the same liquidations and payroll type the liquidation file reports, kept only when the
// commitment's category matches a payroll pattern configured for that type.
std::vector<Liquidacao> liquidacoes(fb::Banco& banco, int municipio, const Periodo& periodo);

// One line of the payroll sheets file, with the items the comparison shows.
struct LinhaFolha {
    QString arquivo, municipio, orgao, unidade;
    QString referencia; // mm/yyyy
    QString tipo;
    QDate data;   // null when the line carries none
    Decimal valor; // total of the budget earnings
};

struct LeituraFolha {
    std::vector<LinhaFolha> linhas;
    // Empty when the whole file was read; otherwise why it was refused (in Portuguese), and then
    // `linhas` is empty.
    QString erro;
};

// The lines of a payroll sheets file, as Windows-1252 text. Items are separated by commas outside
// quotes; amounts are written with "." as the decimal point and dates as yyyymmdd ("0" or nothing
// for no date). Blank lines are skipped; a line with fewer items leaves the missing ones empty.
LeituraFolha leFolha(const QByteArray& conteudo);
LeituraFolha leArquivoFolha(const QString& caminho);

Decimal total(const std::vector<Liquidacao>& liquidacoes);
Decimal total(const std::vector<LinhaFolha>& linhas);

enum class Conferencia {
    SemDados,   // either list is empty: nothing to say
    Conferem,   // equal totals
    NaoConferem // different totals
};
Conferencia confere(const std::vector<Liquidacao>& liquidacoes, const std::vector<LinhaFolha>& linhas);

inline const QString TextoConferem = QStringLiteral("Os Valores Conferem");
inline const QString TextoNaoConferem =
    QStringLiteral("Valores não Conferem - Analise com Atenção para Localizar as Diferênças");

// Where the copy of `origem` goes: the folder the generation run writes for the remembered base
// folder `caminho` and the year, with the file's own name (a host folder string).
QString destinoCopia(const QString& caminho, const QString& exercicio, const QString& origem);

enum class Copia {
    Copiado,
    OrigemNaoEncontrada,
    DestinoExiste, // not replaced: the caller asks first
    Falhou
};
struct ResultadoCopia {
    Copia situacao = Copia::Falhou;
    QString mensagem; // what to show the user
};
// Copies `origem` to `destino` (native paths), creating the destination's folder when it is
// missing (one level). An existing destination is replaced only with `substituir`. The copy is
// written aside and renamed when complete, so a failure never leaves a partial destination.
ResultadoCopia copia(const QString& origem, const QString& destino, bool substituir);

inline const QString CopiaConcluida = QStringLiteral("Arquivo Copiado Com Sucesso!");
inline const QString OrigemNaoEncontrada = QStringLiteral("Arquivo de Origem Não Encontrado!");

} // namespace comparacao
