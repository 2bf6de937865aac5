#pragma once
// A delivery against today's data: the delivered month is generated again, with the delivery's own
// parameters, into a scratch folder, and each file of the delivery is compared with its new
// version record by record, matched by each record's key (its layout's `chave`: the document's
// number or the classification, never the line number). What was added, removed or changed since
// says whether the delivery must be sent again.

#include "engine/resumo.h"
#include "entrega.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class Conexao;
class Observador;
class QTemporaryDir;
namespace documento {
struct Documento;
}

namespace comparacao {

// ---- Records ----------------------------------------------------------------------------------

enum class Mudanca { Incluido, Excluido, Alterado };

// One field that is not what the delivery holds.
struct CampoAlterado {
    int campo = 0;   // position, from 1
    QString rotulo;  // the field's label in the layout
    QString entregue, hoje;
};

struct Diferenca {
    Mudanca mudanca = Mudanca::Alterado;
    QString chave;                     // the key's values, "02 / 01 / 20260203 / 00000012"
    QString entregue, hoje;            // the record as written (empty on the side that lacks it)
    std::vector<CampoAlterado> campos; // of a changed record
};

struct ArquivoComparado {
    QString arquivo;          // "NE.DCD"
    QString nomeEntregue;     // "NE202602.DCD"
    QString codigo, titulo;   // "601", "NOTAS DE EMPENHOS"
    QStringList rotulosChave; // the labels of the key's fields
    int registrosEntregues = 0, registrosHoje = 0;
    int incluidos = 0, excluidos = 0, alterados = 0;
    std::vector<Diferenca> diferencas; // in the order of their keys

    bool mudou() const { return incluidos + excluidos + alterados > 0; }
};

// Compares every SIM file of either delivery: a file only one of them has is compared with an empty
// one. Of each file, the new version is kept as a table by key and the delivered one read a line
// at a time. ErroLeitura when a file cannot be read.
std::vector<ArquivoComparado> compara(const Entrega& entregue, const Entrega& hoje);

// ---- The delivery's parameters ------------------------------------------------------------------

// What the run that made a delivery was asked. The name of its zip (NomeLote) gives the
// municipality, the year, the month, the responsibility and the entity; the files it holds give
// the groups. The send type, the consolidation and the files unticked within a group are in no
// name: they come from the summary the run left beside the files (resumo.h), when it is there.
struct ParametrosEntrega {
    QString exercicio, referencia; // "2026", "02"
    QString municipio;             // "057"
    QString responsabilidade;      // "PR", "CA", "UG"
    QString entidade;              // "1"
    QChar tipoEnvio = u'X';
    bool consolidar = false;
    QStringList grupos;      // "BAL", "DCD"...
    QStringList desmarcados; // codes
    // The summary the parameters were read from; empty when they come from the names alone (the
    // send type is then taken as "X" and the run as not consolidated).
    QString resumo;
    QDateTime geradoEm;
};

struct EntregaLocalizada {
    std::unique_ptr<Entrega> entrega;
    ParametrosEntrega parametros;
};

// The delivery named by the user: a zip, or a folder (PAAAA or the base output folder) holding a
// month's files or zip. `referencia` ("02") and `entidade` choose when the folder holds more than
// one; empty: the only one there. ErroLeitura naming the cause when none fits, more than one does
// or the parameters cannot be known (text files without a summary).
EntregaLocalizada localiza(const QString& caminho, const QString& referencia, const QString& entidade);

// ---- The comparison -------------------------------------------------------------------------------

struct Comparacao {
    QString origem;  // the delivery's zip or folder
    QString cliente; // the client's name (CADCLI), for the report's header
    ParametrosEntrega parametros;
    QDateTime feitaEm;
    std::vector<ArquivoComparado> arquivos;

    int incluidos() const, excluidos() const, alterados() const;
    // Something the court holds is no longer what the database says: the month must be sent again.
    bool reenvioNecessario() const { return incluidos() + excluidos() + alterados() > 0; }
    // The summary's sentence: whether a replacement send is needed, and of what.
    QString conclusao() const;
};

// Generates the delivery's month again into a scratch folder of its own (removed at the end: the
// output folder, the database, the settings and the work files stay as they were) and compares.
// `observador` sees the run's progress. ErroLeitura when the run is refused or fails, or a file
// cannot be read.
Comparacao executa(Conexao& conexao, const QString& caminho, const QString& referencia, const QString& entidade,
                   Observador& observador);
// The same on a delivery already located (the windows and tests).
Comparacao executa(Conexao& conexao, EntregaLocalizada localizada, Observador& observador);

// ---- Reports ----------------------------------------------------------------------------------------

// Every changed record of every file with its fields, old and new.
QByteArray json(const Comparacao& c);
// The report on A4 landscape, over the engine's report layout: the summary, then per file its
// records added, removed and changed. At most `porArquivo` records of a file are listed; the
// counts always say how many there are.
documento::Documento relatorio(const Comparacao& c, int porArquivo = 200);
// "Incluído", "Excluído", "Alterado".
QString nome(Mudanca m);

} // namespace comparacao
