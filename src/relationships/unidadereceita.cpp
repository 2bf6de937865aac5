/*
 * Keeps the revenue budget unit of the client row: the stored code (gravado_), the held one
 * (codigo_) and the held code's unit name. abre reads CADCLI and resets both codes to the stored
 * one. escolhe, define, limpa and cancela change only the held code and name, while grava writes
 * the held code and makes it the stored one. The name is looked up again on each change, first
 * against the budget-unit list and then against the host units.
 */
#include "unidadereceita.h"

#include "engine/formatadores.h"
#include "payroll/categorias.h"

QString UnidadeReceita::codigo(const QString& poderTce, const QString& orgaoTce)
{
    // Each code is reduced to its digits, zero-filled, and its last two characters are kept: "12A"
    // and "7" give "1207", and "123" keeps "23".
    return ZerosEsquerda(SoNumeros(poderTce), 2).right(2) + ZerosEsquerda(SoNumeros(orgaoTce), 2).right(2);
}

QString UnidadeReceita::nomeDe(const QString& codigo) const
{
    // By the court codes the code is made of, so that the unit is named however the host numbers it.
    if (codigo.isEmpty())
        return {};
    const fb::Resultado r = pesquisa::unidadesOrcamentarias(conexao_);
    for (size_t i = 0; i < r.tamanho(); ++i) {
        if (UnidadeReceita::codigo(r.valor(i, u"PODERTCE").texto(), r.valor(i, u"CODTCE").texto()) == codigo)
            return r.valor(i, u"NOME").texto().trimmed();
    }
    // Else as the run reads the code into the files: the organ's and the unit's numbers (a code
    // stored that way, as the demo installation's "0301", is not left without a name).
    const fb::Resultado unidades = conexao_.banco().consulta(
        QStringLiteral("SELECT ORGAO, UNIDADE, NOME FROM TABUNIDADE ORDER BY PODER, ORGAO, UNIDADE"));
    // Among the host units, the first match in PODER, ORGAO, UNIDADE order wins.
    for (size_t i = 0; i < unidades.tamanho(); ++i) {
        const QString numeros =
            UnidadeReceita::codigo(unidades.valor(i, u"ORGAO").texto(), unidades.valor(i, u"UNIDADE").texto());
        if (numeros == codigo)
            return unidades.valor(i, u"NOME").texto().trimmed();
    }
    return {};
}

void UnidadeReceita::abre()
{
    const fb::Resultado r =
        conexao_.banco().consulta(QStringLiteral("SELECT C.MEXER, C.CGC, C.CLNT1, C.TCECE_REC FROM CADCLI C"));
    mexer_.clear();
    cnpj_ = cliente_ = gravado_ = QString();
    // With no client row, mexer_ stays empty, so vazio() is true and grava does nothing.
    if (!r.vazio()) {
        mexer_ = r.valor(0, u"MEXER").texto();
        cnpj_ = r.valor(0, u"CGC").texto();
        cliente_ = r.valor(0, u"CLNT1").texto();
        gravado_ = r.valor(0, u"TCECE_REC").texto().trimmed();
    }
    codigo_ = gravado_;
    nome_ = nomeDe(codigo_);
}

void UnidadeReceita::escolhe(const Registro& unidade)
{
    codigo_ = codigo(unidade.value(QStringLiteral("PODERTCE")).texto(), unidade.value(QStringLiteral("CODTCE")).texto());
    nome_ = unidade.value(QStringLiteral("NOME")).texto().trimmed();
}

void UnidadeReceita::limpa()
{
    codigo_.clear();
    nome_.clear();
}

void UnidadeReceita::define(const QString& texto)
{
    // Everything that is not a digit is dropped before the cut, so "1-2-3-4-5" gives "1234".
    codigo_ = SoNumeros(texto).left(4);
    nome_ = nomeDe(codigo_);
}

void UnidadeReceita::cancela()
{
    codigo_ = gravado_;
    nome_ = nomeDe(codigo_);
}

void UnidadeReceita::grava()
{
    // Without a client row nothing is written, and gravado_ stays as it was.
    if (mexer_.isEmpty())
        return;
    fb::Transacao t = conexao_.banco().inicia();
    try {
        t.executa(QStringLiteral("UPDATE CADCLI SET TCECE_REC = ? WHERE MEXER = ?"),
                  {codigo_.isEmpty() ? fb::Valor() : fb::Valor(codigo_), mexer_});
        t.confirma();
    } catch (const fb::Erro&) {
        t.desfaz();
        throw;
    }
    // The held code becomes the stored one only after the commit.
    gravado_ = codigo_;
}
