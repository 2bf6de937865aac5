#pragma once
// The parameters of a generation run as the user chose them, their checks, and the run values
// derived from them that every generator reads.

#include "app/decimal.h"
#include "observador.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <optional>

// The choices of the generation screen (indices into its lists; -1 when nothing is chosen).
struct PedidoGeracao {
    int referencia = -1;       // "00 - Gerar Orçamento" .. "12 - Dezembro"
    int responsabilidade = -1; // "PR - Prefeitura", "CA - Câmara Municipal", "UG - Unidades Gestoras"
    int tipoEnvio = -1;        // "X - Padrão" .. "A - ..."; -1 means "X - Padrão"
    bool consolidar = false;
    bool zipar = false;
    QString caminho;     // base folder of the output (edCaminho)
    QString municipio;   // the court's municipality code (edMunicipio)
    QString empresa;     // the host's entity code (edEmpresa)
    QString nomeEmpresa; // lblNome
};

namespace listas {
const QStringList& referencias();
const QStringList& tiposEnvio();
const QStringList& responsabilidades();
} // namespace listas

// A run refused before anything is written.
struct Recusa {
    QString texto;
    Icone icone = Icone::Informacao;
    Foco foco = Foco::Nenhum;
};

// The municipality code as every file writes it: the typed digits zero-filled to three.
QString codigoMunicipio(const QString& digitado);

// The checks made before a run, in order: municipality, entity, reference, responsibility,
// exercise, consolidation.
std::optional<Recusa> verificaParametros(const PedidoGeracao& p, const QString& exercicio);

// The run values, named as generators know them. A new run starts from a new set: nothing one run
// computed reaches the next.
struct ValoresExecucao {
    QString Separador = QStringLiteral(",");
    QString CodigoMunicipio;
    QString CodigoEntidade;
    QString Exercicio;
    QString DataInicial; // 'dd.mm.yyyy', quotes included
    QString DataFinal;
    QString AnoMesReferencia;
    QString AnoMesInicial;
    QString DataInicioExercicio;
    QString ListaEntidades;
    QString OrgaoReceita;
    QString UnidadeReceita;
    QString TipoResponsavel;
    QString FiltroAdicional;
    QString NumeroLote;
    QString PastaSaida;
    QString NomeLote;
    bool CancelarGeracao = false;

    // The same choices in the forms the rules test.
    QString referencia;       // "00".."12"
    QString responsabilidade; // "PR", "CA", "UG"
    QChar tipoEnvio = u'X';
    QDate dataInicial, dataFinal;

    // The managing unit of the run's entities, as UG.BAS writes it ("99" for a câmara), resolved
    // with the entities whatever the files ticked.
    QString CodigoUG;
};

// The month of a reference ("01" for "00") and the dates of the run.
struct DatasReferencia {
    QString mes;
    QDate inicial, final_;
    QString DataInicial, DataFinal, AnoMesReferencia;
};
DatasReferencia datasDaReferencia(const QString& referencia, const QString& exercicio);

// NomeLote: municipality (3) + year + month + responsibility letter + entity (6).
QString nomeLote(const QString& municipio, const QString& exercicio, const QString& mes, QChar letra,
                 const QString& entidade);
// PastaSaida: the base folder + "P" + year, ending with a separator.
QString pastaSaida(const QString& caminho, const QString& exercicio);
