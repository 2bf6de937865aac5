/*
 * Loads Qt's Brazilian Portuguese base translation and layers a small hand-written translator over
 * it for the file dialogs' type names. The extra translator is a child of the main one, so
 * deleting the returned object deletes both.
 */
#include "traducaoqt.h"

#include <QCoreApplication>
#include <QHash>
#include <QLibraryInfo>
#include <QTranslator>

namespace {

// The texts Qt's Brazilian translation lacks: the type column of the file dialogs.
class TextosFaltantes : public QTranslator {
public:
    using QTranslator::QTranslator;
    // Nothing is loaded into this translator, so it reports content explicitly.
    bool isEmpty() const override { return false; }
    QString translate(const char* contexto, const char* texto, const char*, int) const override
    {
        static const QHash<QByteArray, QString> tipos{
            {"Folder", QStringLiteral("Pasta")},     {"Drive", QStringLiteral("Unidade")},
            {"File", QStringLiteral("Arquivo")},     {"%1 File", QStringLiteral("Arquivo %1")},
            {"Unknown", QStringLiteral("Desconhecido")},
        };
        // Only the file icon provider's context answers, e.g. "%1 File" gives "Arquivo %1"; any
        // other text returns an empty string, which lets Qt keep looking.
        return qstrcmp(contexto, "QAbstractFileIconProvider") == 0 ? tipos.value(texto) : QString();
    }
};

} // namespace

QTranslator* instalaTraducaoQt()
{
    auto* traducao = new QTranslator(QCoreApplication::instance());
    // A missing translation file or a failed install deletes the translator and returns nullptr.
    if (!traducao->load(QStringLiteral("qtbase_pt_BR"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(traducao)) {
        delete traducao;
        return nullptr;
    }
    // removed with the translation it completes
    QCoreApplication::installTranslator(new TextosFaltantes(traducao));
    return traducao;
}
