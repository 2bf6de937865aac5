#pragma once
// A SIM file generator is only its query, its record and its checks. The engine owns the rest of
// the shape every file follows: the gate, the query, one record per row, the cover-letter row and
// the close.

#include "app/firebird.h"
#include "execucao.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <map>

class Arquivo;

struct Gerador {
    QString codigo; // "101"
    // The query, built from the run values.
    std::function<QString(const ValoresExecucao& x)> consulta;
    // One row: compute the fields, `escreve` the record, run the checks.
    std::function<void(Arquivo& a, const fb::Linha& r)> registro;
    // What an empty result means: the how-to-fix text of the missing mandatory file, or (empty)
    // a file without information that is removed.
    QString obrigatorio = {};
    // The cover-letter rows after the last record; by default one row of order 1, value 0.
    std::function<void(Arquivo& a)> oficio = {};
    // Runs after the gate and before the query (a filter to set, a run total to reset).
    std::function<void(Arquivo& a)> preparo = {};
    // The rows when they do not come from `consulta` (a table built from several queries), handed
    // to `porLote` a batch at a time.
    std::function<void(Arquivo& a, const fb::PorLote& porLote)> dados = {};
    // Runs after the last row, before the cover letter: writes the records a generator held back
    // until their group closed (a group's months are only complete when the next group starts).
    std::function<void(Arquivo& a)> fechamento = {};
    // The values bound to the `?` of `consulta`.
    std::function<fb::Parametros(const ValoresExecucao& x)> parametros = {};
};

// The generators known to the program, by code.
class Geradores {
public:
    void adiciona(Gerador g);
    const Gerador* procura(const QString& codigo) const;
    bool vazio() const { return lista_.empty(); }

private:
    std::map<QString, Gerador> lista_;
};

// The line that introduces a query in the SQL log: "-- ############ 101 - GESTORES (GE201705.BAS) ...".
QString cabecalhoSql(const QString& codigo, const QString& descricao, const QString& arquivo);

// A manager of a managing unit, as CarregaGestor loads it (all blank when there is none).
struct Gestor {
    QString CPF, Nome, Ingresso, Vinculo, Nomeacao;
};

// The SIM file being generated, as its generator sees it.
class Arquivo {
public:
    virtual ~Arquivo() = default;

    // The run values (generators write the ones they pass on, such as CodigoUG).
    ValoresExecucao& x;

    virtual const QString& codigo() const = 0;    // CodigoArquivo
    virtual const QString& descricao() const = 0; // DescricaoArquivo
    virtual const QString& nome() const = 0;      // NomeArquivo

    // Fields 1 to 3 of most files: the file code, the municipality code, the year + "00".
    QStringList comuns() const;
    // Joins the fields with Separador and writes the line (EscreveLinha).
    virtual void escreve(const QStringList& campos) = 0;
    virtual QString UltimaLinha() const = 0;

    // A failed check: one error-log row against the last line written, and the file's status
    // becomes "0".
    virtual void erro(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                      const QString& mensagem) = 0;
    // A remark that leaves the file's status alone: a log row of status "ADVERTENCIA".
    virtual void advertencia(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                             const QString& mensagem) = 0;
    // A check of the whole file, not of a line: its log rows carry no LINHA.
    virtual void limpaUltimaLinha() = 0;
    // The same, and the run stops after this file.
    void erroFatal(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                   const QString& mensagem);
    // Fewer than five characters once the blanks are removed.
    void ValidaTamanhoMinimo(int campo, const QString& rotulo, const QString& solucao, const QString& valor);
    // The mandatory-file error.
    void arquivoObrigatorio(const QString& solucao);

    // One cover-letter row for this file (ESCREVE_OFICIO).
    virtual void oficio(int ordem, const QString& observacao, const Decimal& valor) = 0;

    // Another query of the generator, logged like the main one.
    virtual fb::Resultado consulta(const QString& sql, const fb::Parametros& parametros = {}) = 0;
    // A builder that logs only its main query: text for the SQL log as it stands, and queries
    // kept out of it.
    virtual void registraSql(const QString& texto) = 0;
    virtual fb::Resultado consultaSemRegistro(const QString& sql, const fb::Parametros& parametros = {}) = 0;
    // The same, its rows handed over a batch at a time (a table as large as the data).
    virtual void percorreSemRegistro(const QString& sql, const fb::Parametros& parametros,
                                     const fb::PorLote& porLote) = 0;
    Gestor CarregaGestor(const QString& codlo);

    // The wait window of long work inside a generator.
    virtual void aguarde(const QString& texto, int posicao, int maximo) = 0;

    // Per-file totals and record sequence, reset when the file starts.
    Decimal TotalArquivo1, TotalArquivo2, TotalArquivo3;
    int SequenciaRegistro = 1;

protected:
    explicit Arquivo(ValoresExecucao& valores) : x(valores) {}
    virtual void cancelaGeracao() = 0;
    virtual void marcaErro() = 0;
};
