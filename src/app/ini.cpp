/*
 * Keeps an ini file as a list of lines in memory, so that comments, blank lines and key order
 * survive a write. A lookup scans the lines for the section header, then scans the keys up to the
 * next header; names are compared without letter case and the first match wins. A write reloads
 * the file, then replaces one line or adds one. It saves the whole file through
 * ArquivoSaida::grava as Windows-1252 text with CRLF line ends.
 */
#include "ini.h"

#include "arquivos.h"
#include "arquivosaida.h"
#include "win1252.h"

#include <QFile>
#include <QFileInfo>

namespace {

bool ehSecao(const QString& linha, QString* nome)
{
    const QString t = linha.trimmed();
    // After trimming, a header starts with '[' and holds a ']' somewhere; the name is what lies
    // between them, trimmed, so "[ Banco ] ;x" gives "Banco".
    if (!t.startsWith(u'[') || !t.contains(u']'))
        return false;
    *nome = t.mid(1, t.indexOf(u']') - 1).trimmed();
    return true;
}

bool ehChave(const QString& linha, QString* chave, QString* valor)
{
    const QString t = linha.trimmed();
    // Lines starting with ';' are comments. A line with no '=' is neither a key nor a header, and
    // it is skipped.
    if (t.isEmpty() || t.startsWith(u';'))
        return false;
    const qsizetype igual = t.indexOf(u'=');
    if (igual < 0)
        return false;
    *chave = t.left(igual).trimmed();
    if (valor) {
        QString v = t.mid(igual + 1).trimmed();
        // One pair of matching quotes around the value is removed, so "a b" and 'a b' both give a
        // b; a lone or mismatched quote is kept.
        if (v.size() >= 2 && (v.front() == u'"' || v.front() == u'\'') && v.back() == v.front())
            v = v.mid(1, v.size() - 2);
        *valor = v;
    }
    return true;
}

// Index of the first line of the section's body, or -1; `fim` gets the index after its last line.
qsizetype localizaSecao(const QStringList& linhas, const QString& secao, qsizetype* fim)
{
    QString nome;
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        if (ehSecao(linhas[i], &nome) && nome.compare(secao, Qt::CaseInsensitive) == 0) {
            qsizetype j = i + 1;
            // The body runs up to the next header or the end of the file; when a section appears
            // twice, only its first occurrence is used.
            while (j < linhas.size() && !ehSecao(linhas[j], &nome))
                ++j;
            *fim = j;
            return i + 1;
        }
    }
    return -1;
}
} // namespace

ArquivoIni::ArquivoIni(const QString& caminho)
{
    const QFileInfo info(caminho);
    // caminho_ holds the path arquivos::localiza returns, and every later read and write uses it.
    caminho_ = arquivos::localiza(info.path(), info.fileName());
    carrega();
}

void ArquivoIni::carrega()
{
    linhas_.clear();
    QFile f(caminho_);
    existe_ = f.open(QIODevice::ReadOnly);
    if (!existe_)
        return;
    QString texto = win1252::decodifica(f.readAll());
    // Windows line ends become plain ones before splitting.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    linhas_ = texto.split(u'\n');
    // The empty piece after a final line break is dropped, so a write does not add one more blank
    // line each time.
    if (!linhas_.isEmpty() && linhas_.back().isEmpty())
        linhas_.removeLast();
}

QString ArquivoIni::le(const QString& secao, const QString& chave, const QString& padrao) const
{
    qsizetype fim = 0;
    const qsizetype inicio = localizaSecao(linhas_, secao, &fim);
    if (inicio < 0)
        return padrao;
    QString k, v;
    for (qsizetype i = inicio; i < fim; ++i) {
        if (ehChave(linhas_[i], &k, &v) && k.compare(chave, Qt::CaseInsensitive) == 0)
            return v;
    }
    return padrao;
}

int ArquivoIni::leInteiro(const QString& secao, const QString& chave, int padrao) const
{
    bool ok = false;
    // A missing key, or a value that is not a number such as "yes", gives the default.
    const int v = le(secao, chave).toInt(&ok);
    return ok ? v : padrao;
}

bool ArquivoIni::leBooleano(const QString& secao, const QString& chave, bool padrao) const
{
    // Any integer other than 0 is true; the text "true" is not a number and gives the default.
    return leInteiro(secao, chave, padrao ? 1 : 0) != 0;
}

bool ArquivoIni::grava(const QString& secao, const QString& chave, const QString& valor)
{
    // A line break would end the value and plant whatever follows as keys of their own; a
    // character outside the code page would be stored as '?'.
    for (const QString& parte : {secao, chave, valor}) {
        if (parte.contains(u'\r') || parte.contains(u'\n') || !win1252::representavel(parte))
            return false;
    }
    carrega(); // another workstation may have written since: keep its keys
    QStringList linhas = linhas_;
    const QString nova = chave + u'=' + valor;
    qsizetype fim = 0;
    const qsizetype inicio = localizaSecao(linhas, secao, &fim);
    if (inicio < 0) {
        // A new section goes at the end of the file, with one blank line before it unless the file
        // already ends with a blank line.
        if (!linhas.isEmpty() && !linhas.back().trimmed().isEmpty())
            linhas << QString();
        linhas << (u'[' + secao + u']') << nova;
    } else {
        QString k;
        qsizetype achada = -1;
        for (qsizetype i = inicio; i < fim && achada < 0; ++i) {
            if (ehChave(linhas[i], &k, nullptr) && k.compare(chave, Qt::CaseInsensitive) == 0)
                achada = i;
        }
        if (achada >= 0) {
            // Only the first matching key in the section is replaced, and the whole line is
            // replaced along with it.
            linhas[achada] = nova;
        } else {
            qsizetype pos = fim; // after the section's last non-blank line
            while (pos > inicio && linhas[pos - 1].trimmed().isEmpty())
                --pos;
            linhas.insert(pos, nova);
        }
    }
    // linhas_ changes only after the save succeeds, so a failed write leaves the lines as last
    // read from disk.
    if (!ArquivoSaida::grava(caminho_, win1252::codifica(linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"))))
        return false;
    linhas_ = linhas;
    existe_ = true;
    return true;
}

bool ArquivoIni::gravaInteiro(const QString& secao, const QString& chave, int valor)
{
    return grava(secao, chave, QString::number(valor));
}

bool ArquivoIni::gravaBooleano(const QString& secao, const QString& chave, bool valor)
{
    return grava(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}
