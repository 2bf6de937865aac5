/*
 * Keeps a run's error rows in arrival order, plus each distinct TIPO once in the order it was
 * first seen. The error count, the counter label and the file filter list all come from these. The
 * filtroErros functions turn the two filter choices into the shown expression and into the kept
 * rows, and both use one status mapping.
 */
#include "logerros.h"

#include <algorithm>

void LogErros::limpa()
{
    linhas_.clear();
    // Both lists are emptied together, so the file filter restarts with the next run's first
    // error.
    arquivos_.clear();
}

void LogErros::registra(const RegistroErro& erro)
{
    linhas_.push_back(erro);
    // The linear search keeps each TIPO once, so a second error from the same file adds no entry.
    if (!arquivos_.contains(erro.TIPO))
        arquivos_ << erro.TIPO;
}

int LogErros::erros() const
{
    // Warnings are the only rows left out; any other STATUS, even an empty one, counts.
    return int(std::count_if(linhas_.begin(), linhas_.end(),
                             [](const RegistroErro& e) { return e.STATUS != u"ADVERTENCIA"; }));
}

QString LogErros::rotuloContador() const
{
    const int n = erros();
    if (n == 0)
        return QStringLiteral("...");
    if (n == 1)
        return QStringLiteral("1 Erro Encontrado.");
    return QString::number(n) + QStringLiteral(" Erros Encontrados.");
}

QStringList LogErros::arquivos() const
{
    return QStringList{QStringLiteral("TODOS")} + arquivos_;
}

namespace filtroErros {

const QStringList& opcoesStatus()
{
    static const QStringList l = {QStringLiteral("Erros"), QStringLiteral("Advertências"),
                                  QStringLiteral("Erros e Advertências"), QString()};
    return l;
}

namespace {
// Only the two single-status choices filter. "Erros e Advertências", the empty option and any
// other text give an empty status, which keeps every row.
QString statusFiltrado(const QString& status)
{
    if (status == u"Erros")
        return QStringLiteral("ERRO");
    if (status == u"Advertências")
        return QStringLiteral("ADVERTENCIA");
    return {};
}
} // namespace

QString expressao(const QString& status, const QString& arquivo)
{
    QString e;
    const QString s = statusFiltrado(status);
    if (!s.isEmpty())
        e = QStringLiteral("(STATUS = '") + s + QStringLiteral("') ");
    if (!arquivo.isEmpty() && arquivo != u"TODOS") {
        if (!e.isEmpty())
            e += QStringLiteral(" and ");
        // Quotes in the file name are doubled, so D'X shows as 'D''X'.
        e += QStringLiteral(" (TIPO = '") + QString(arquivo).replace(u'\'', QStringLiteral("''")) + QStringLiteral("') ");
    }
    return e;
}

std::vector<RegistroErro> aplica(const std::vector<RegistroErro>& linhas, const QString& status,
                                 const QString& arquivo)
{
    const QString s = statusFiltrado(status);
    const bool porArquivo = !arquivo.isEmpty() && arquivo != u"TODOS";
    std::vector<RegistroErro> r;
    for (const RegistroErro& e : linhas) {
        if ((s.isEmpty() || e.STATUS == s) && (!porArquivo || e.TIPO == arquivo))
            r.push_back(e);
    }
    return r;
}
} // namespace filtroErros
