#pragma once
// The managers register (RERED_GEST): managers, expense authorisers and other officers of each
// managing unit, the managing-unit lookups, and the import of a GE.BAS file.

#include "app/cadastro.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace gestores {
// "Vincular ao Cargo:" (TIPO).
const std::vector<Opcao>& tipos();
// "Forma de Ingresso no Serviço Público Municipal:" (INGRESSO).
const std::vector<Opcao>& ingressos();
// "Vinculo com o Orgão Público:" (VINCULO); the last entry is empty and stores nothing.
const std::vector<Opcao>& vinculos();
// "Tipo de Cargo:" (CARGO, and GESTOR_CARGO of the senders), shown "00 - Prefeito".
const std::vector<Opcao>& cargos();

inline const QString SemNome = QStringLiteral("Informe o Nome do Gestor!");
inline const QString SemCpf = QStringLiteral("Informe o CPF do Gestor!");
inline const QString NaoLocalizado = QStringLiteral("Código Não Localizado...");
inline const QString ErroImportacao = QStringLiteral("Erro ao importar arquivo.");
inline const QString Importado = QStringLiteral("O Arquivo foi Importado com Sucesso!");

// The fields of a GE.BAS line: split at commas, a field in double quotes may hold commas. Nullopt
// for a malformed line (a quote left open, text glued to a closing quote, a quote inside a bare
// field).
std::optional<QStringList> separaCampos(QStringView linha);
} // namespace gestores

// A managing unit as the lookups show it.
struct UnidadeGestora {
    QString poder, orgao, unidade, nome, codlo;
};

class CadastroGestores : public Cadastro {
public:
    explicit CadastroGestores(Conexao& conexao);

    // The list of every manager.
    void abre();

    // The managing unit of a typed code, among the units with a budget allocation.
    std::optional<UnidadeGestora> localizaUnidade(const QString& codlo);
    // The picker's list: PODER, ORGAO, UNIDADE, NOME, CODLO of those units.
    fb::Resultado unidades();

    enum class Importacao {
        SemArquivo,      // no file chosen, or it does not exist: nothing happens
        ArquivoInvalido, // a line could not be read: nothing applied
        Importada,
    };
    // Appends one manager per line of a GE.BAS file (Windows-1252) in one transaction, the unit
    // found by the court number and the organ and unit numbers the file carries, a manager already
    // registered (same person, unit, start and expense authority) left out; a refusal
    // of the database rolls everything back and rethrows its fb::Erro. The list is reopened.
    Importacao importa(const QString& caminho);

protected:
    Registro registroNovo() const override;
    std::optional<CampoRecusado> valida(Registro& r) const override;

private:
    // The manager of one GE.BAS line (its order number as CODIGO).
    Registro registroImportado(const QStringList& campos, int ordem, const fb::Resultado& unidades);
};
