#include "selecao.h"

#include "catalogo.h"

namespace {
const QStringList GruposOrcamento = {QStringLiteral("ORC"), QStringLiteral("CPF"), QStringLiteral("BAS")};
}

// Every catalogue group starts ticked and enabled (Estado's defaults). Only catalogue lines shown
// on the checklist become entries.
SelecaoArquivos::SelecaoArquivos()
{
    for (const QString& g : catalogo::grupos())
        grupos_[g] = {};
    for (const LinhaCatalogo& l : catalogo::linhas()) {
        if (!l.naChecklist())
            continue;
        entradas_ << l.entradaChecklist();
        checklist_[l.entradaChecklist().toUpper()] = {};
    }
}

void SelecaoArquivos::mudaReferencia(const QString& referencia)
{
    referencia_ = referencia;
    // With "00" only ORC, CPF and BAS are ticked and enabled; with any other reference every group
    // but ORC is.
    const bool orcamento = referencia == u"00";
    for (auto it = grupos_.begin(); it != grupos_.end(); ++it) {
        if (orcamento) {
            const bool doOrcamento = GruposOrcamento.contains(it.key());
            it->marcado = doOrcamento;
            it->habilitado = doOrcamento;
        } else {
            // the budget is sent with reference "00" only
            it->marcado = it.key() != u"ORC";
            it->habilitado = it.key() != u"ORC";
        }
    }
    aplicaRegraChecklist();
}

void SelecaoArquivos::marcaGrupo(const QString& grupo, bool marcado)
{
    // An unknown group is ignored, and the checklist is left as it was.
    if (!grupos_.contains(grupo))
        return;
    grupos_[grupo].marcado = marcado;
    aplicaRegraChecklist();
}

void SelecaoArquivos::marcaTodos(bool marcado)
{
    // Only `marcado` changes here; groups the reference disabled stay disabled, and ORC stays
    // unticked on a month even when ticking all.
    todos_ = marcado;
    const bool orcamento = referencia_ == u"00";
    for (auto it = grupos_.begin(); it != grupos_.end(); ++it) {
        if (orcamento)
            it->marcado = GruposOrcamento.contains(it.key()) && marcado;
        else
            it->marcado = it.key() != u"ORC" && marcado;
    }
    aplicaRegraChecklist();
}

void SelecaoArquivos::aplicaRegraChecklist()
{
    for (const QString& e : entradas_) {
        // The group is characters 3 to 5 of the entry ("GE.BAS 101-GESTORES" gives "BAS"). A group
        // missing from grupos_ yields a default Estado, so its entries come out ticked and
        // enabled.
        const bool marcado = grupos_.value(grupoDaEntrada(e)).marcado;
        checklist_[e.toUpper()] = {marcado, marcado};
    }
}

void SelecaoArquivos::marcaEntrada(const QString& entrada, bool marcado)
{
    auto it = checklist_.find(entrada.toUpper());
    // Unknown or disabled entries keep their state.
    if (it != checklist_.end() && it->habilitado)
        it->marcado = marcado;
}

bool SelecaoArquivos::entradaMarcada(const QString& entrada) const
{
    // An entry not on the checklist reads as unticked here, but as ticked in ArquivoMarcado.
    return checklist_.value(entrada.toUpper(), Estado{false, false}).marcado;
}

bool SelecaoArquivos::entradaHabilitada(const QString& entrada) const
{
    return checklist_.value(entrada.toUpper(), Estado{false, false}).habilitado;
}

bool SelecaoArquivos::ArquivoMarcado(const QString& entrada) const
{
    const auto it = checklist_.find(entrada.toUpper());
    return it == checklist_.end() || it->marcado;
}

int SelecaoArquivos::totalMarcadas() const
{
    int n = 0;
    for (const Estado& e : checklist_)
        n += e.marcado ? 1 : 0;
    return n;
}

void SelecaoArquivos::restauraGrupos(const QMap<QString, bool>& marcados, bool todos)
{
    todos_ = todos;
    for (auto it = marcados.begin(); it != marcados.end(); ++it) {
        // Keys that are not catalogue groups are skipped; `habilitado` is not restored.
        if (grupos_.contains(it.key()))
            grupos_[it.key()].marcado = it.value();
    }
    aplicaRegraChecklist();
}

QMap<QString, bool> SelecaoArquivos::gruposMarcados() const
{
    QMap<QString, bool> r;
    for (auto it = grupos_.begin(); it != grupos_.end(); ++it)
        r[it.key()] = it->marcado;
    return r;
}
