/*
 * Maps host folder strings to native paths and finds files in them: junta gives the exact path,
 * and localiza falls back to a case-insensitive scan of the folder's entries when that exact path
 * does not exist.
 */
#include "arquivos.h"

#include <QDir>
#include <QFileInfo>

namespace arquivos {

QString caminhoNativo(const QString& caminhoHost)
{
#ifdef Q_OS_WIN
    return caminhoHost;
#else
    QString c = caminhoHost;
    c.replace(u'\\', u'/');
    return c;
#endif
}

QString junta(const QString& pasta, const QString& nome)
{
    QString p = caminhoNativo(pasta);
    if (p.isEmpty())
        return nome;
    if (!p.endsWith(u'/') && !p.endsWith(u'\\'))
        p += u'/';
    return p + nome;
}

QString localiza(const QString& pasta, const QString& nome)
{
    const QString exato = junta(pasta, nome);
    if (QFileInfo::exists(exato))
        return exato;
    // An empty folder is scanned as the current directory, which agrees with junta answering the
    // bare name for it.
    QDir dir(caminhoNativo(pasta).isEmpty() ? QStringLiteral(".") : caminhoNativo(pasta));
    const auto nomes = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QString& n : nomes) {
        if (n.compare(nome, Qt::CaseInsensitive) == 0)
            return junta(pasta, n);
    }
    return exato;
}
} // namespace arquivos
