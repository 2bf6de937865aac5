#pragma once
// The travel allowance register (RERED_DIARIA): one row per liquidation of an allowance
// commitment, with the appointing act, the traveller, the trip and the amounts; and the
// liquidations an allowance can be attached to.

#include "app/cadastro.h"

#include <QDate>
#include <optional>

namespace diarias {
inline const QString SemLiquidacao = QStringLiteral("Selecione a Liquidação da Diária.");
inline const QString TrocaLiquidacao =
    QStringLiteral("A Liquidação de uma Diária gravada não pode ser trocada: exclua a Diária e cadastre-a de novo.");
inline const QString MotivoLongo = QStringLiteral("O Motivo tem %1 caracteres; cabem no máximo 255.");
inline const QString ValorInvalido = QStringLiteral("Valor inválido em \"%1\", favor redigitá-lo.");
inline const QString HoraInvalida = QStringLiteral("Hora inválida em \"%1\", favor redigitá-la.");
inline const QString ChegadaAntesDaSaida = QStringLiteral("A Data da Chegada é anterior à Data da Saída.");
inline const QString ConfirmaExclusao = QStringLiteral("Confirma a exclusão desta Diária?");
} // namespace diarias

// The picker's search: commitment number, part of the creditor's name, a date range.
struct FiltroLiquidacao {
    QString empenho;
    QString nome;
    QDate inicio, fim;
};

// What a chosen liquidation gives the record.
struct LiquidacaoEscolhida {
    fb::Valor pkemp, numsub, nome;
    std::optional<QString> cpf; // only when the creditor's document is a CPF
};

class CadastroDiarias : public Cadastro {
public:
    explicit CadastroDiarias(Conexao& conexao);

    void abre();

    // The liquidations of allowance commitments (element 14) matching the filter: NEMPG, DATAE,
    // PKEMP, NUMSUB, VADEM, NOME, INSMF. A commitment number that is not a whole number answers
    // the message to show and an empty result.
    fb::Resultado liquidacoes(const FiltroLiquidacao& f, QString* recusa = nullptr);
    // Whether the typed liquidation exists.
    bool existeLiquidacao(const QString& pkemp, const QString& numsub);
    // A picker row as the record takes it: the creditor's document is the traveller's CPF only
    // when it has the 11 digits of one (a company's CNPJ is no CPF).
    static LiquidacaoEscolhida escolhe(const Registro& linha);

protected:
    Registro registroNovo() const override;
    std::optional<CampoRecusado> valida(Registro& r) const override;

private:
    bool liquidacaoExiste(const fb::Valor& pkemp, const fb::Valor& numsub) const;
};
