#pragma once
// Pieces the expense document files (.DCD) share: the files of one commitment refer to it by
// organ, unit, commitment date and number, so those fields come from the same columns in every
// file of the family.

#include "engine/formatadores.h"
#include "gestores.h"
#include "parametrizacao.h"

// The run's entities and a date column within the reference month.
inline QString filtroEntidadeMes(const ValoresExecucao& x, const QString& data)
{
    return QStringLiteral("  (Z.EMPRESA IN (") + x.ListaEntidades + QStringLiteral("))   AND (") + data
           + QStringLiteral(" >= ") + x.DataInicial + QStringLiteral(")   AND (") + data + QStringLiteral(" <= ")
           + x.DataFinal + QStringLiteral(") ");
}

// Fields 4 to 7 that tie a record to its commitment: organ, unit, commitment date and number.
inline QStringList chaveEmpenho(const fb::Linha& r, QStringView data)
{
    return {TextoCodigo(2, r[u"ORGAO"]), TextoCodigo(2, r[u"UNIDADE"]), TCE_Data(r[data]),
            TextoCodigo(8, SoNumeros(r[u"NEMPG"]))};
}

// The payment note number: every file of a payment writes it the same way, so that they pair.
inline QString notaPagamento(const fb::Linha& r) { return TextoCodigo(8, SoNumeros(r[u"PKEMP"])); }

// A cheque that stands as the document of a payment: not empty, only digits, not all zeros.
inline bool chequeNumerado(const QString& cheque)
{
    const QString c = cheque.trimmed();
    return !c.isEmpty() && SoNumeros(c) == c && c.count(u'0') != c.size();
}

// The officer every payment, liquidation and reversal file names (604, 610 to 615): the expense
// authoriser in office on the document's date in the unit that answers for the row (columns CODLO
// and EMPRESA); blank, with the reason in `falta`, when nobody is.
inline Responsavel ordenadorDoDocumento(const QuadroGestores& q, const fb::Linha& r, const QDate& data)
{
    return responsavel(q, QString(), r[u"CODLO"].texto(), int(r[u"EMPRESA"].inteiro()), data,
                       Funcao::OrdenadorDespesa);
}

// The document's record label: "EMPENHO: " + NEMPG + " - ENTIDADE: " + EMPRESA.
inline QString rotuloEmpenho(const fb::Linha& r)
{
    return QStringLiteral("EMPENHO: ") + r[u"NEMPG"].texto() + QStringLiteral(" - ENTIDADE: ") + r[u"EMPRESA"].texto();
}
