// Writes rered-cli's manual page from the help of its commands; the build runs it, so a new command
// or option appears in the page as it appears in --help.

#include "cli/ajuda.h"

#include <QSaveFile>
#include <cstdio>

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("Uso: rered_manual ARQUIVO\n", stderr);
        return 2;
    }
    const QByteArray pagina = ajuda::paginaManual(comandos(), QStringLiteral(RERED_VERSAO)).toUtf8();
    QSaveFile f(QString::fromLocal8Bit(argv[1]));
    if (!f.open(QIODevice::WriteOnly) || f.write(pagina) != pagina.size() || !f.commit()) {
        std::fprintf(stderr, "Não foi possível gravar %s: %s\n", argv[1], qPrintable(f.errorString()));
        return 2;
    }
    return 0;
}
