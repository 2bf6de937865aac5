#include "compactacao.h"

#include <QFile>
#include <QFileInfo>

#include <zip.h>

namespace compactacao {

bool compacta(const QString& caminhoZip, const QStringList& arquivos, QString* erro)
{
    int codigo = 0;
    zip_t* z = zip_open(QFile::encodeName(caminhoZip).constData(), ZIP_CREATE | ZIP_TRUNCATE, &codigo);
    if (!z) {
        zip_error_t e;
        zip_error_init_with_code(&e, codigo);
        if (erro)
            *erro = QString::fromLocal8Bit(zip_error_strerror(&e));
        zip_error_fini(&e);
        return false;
    }
    for (const QString& a : arquivos) {
        zip_source_t* fonte = zip_source_file(z, QFile::encodeName(a).constData(), 0, -1);
        if (!fonte || zip_file_add(z, QFileInfo(a).fileName().toUtf8().constData(), fonte, ZIP_FL_OVERWRITE) < 0) {
            if (fonte)
                zip_source_free(fonte);
            if (erro)
                *erro = QString::fromLocal8Bit(zip_strerror(z));
            zip_discard(z);
            return false;
        }
    }
    // The archive is written to a temporary file beside it and renamed only here: an archive of
    // the same name stays as it was until then, and a failure leaves no temporary file.
    if (zip_close(z) < 0) {
        if (erro)
            *erro = QString::fromLocal8Bit(zip_strerror(z));
        zip_discard(z);
        return false;
    }
    return true;
}
} // namespace compactacao
