// Files written whole or not at all: a disk that fills up leaves the file that was there and names
// the cause; a device or a pipe is written where it is, never replaced by a file.

#include "apoio/limitearquivo.h"
#include "apoio/tubolido.h"
#include "app/arquivosaida.h"
#include "app/ini.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace Qt::StringLiterals;

namespace {
QByteArray conteudo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(ausente)");
}

mode_t tipo(const QString& caminho)
{
    struct stat s = {};
    return ::stat(caminho.toLocal8Bit().constData(), &s) == 0 ? (s.st_mode & S_IFMT) : 0;
}
} // namespace

TEST(ArquivoSaida, DiscoCheioDeixaOArquivoQueEstavaLaENomeiaACausa)
{
    // Less than the buffer holds: the bytes reach the disk only when the file is concluded.
    const QString longo(500, u'x');
    struct Caso {
        const char* arquivo;
        std::function<bool(const QString& caminho, QString* erro)> grava;
    };
    const Caso casos[] = {
        {"resumo.json", [&](const QString& c, QString* erro) { return ArquivoSaida::grava(c, longo.toLatin1(), erro); }},
        {"relatorio.pdf",
         [&](const QString& c, QString* erro) {
             ArquivoSaida a(c);
             const bool ok = a.abre() && a.dispositivo().write(longo.toLatin1()) == longo.size() && a.conclui();
             *erro = a.erro();
             return ok;
         }},
        // the program's settings: a full disk must not leave them empty
        {"TCMCEPARAM.ini",
         [&](const QString& c, QString*) { return ArquivoIni(c).grava(u"RERED"_s, u"CAMINHO"_s, longo); }},
    };
    for (const Caso& c : casos) {
        QTemporaryDir dir;
        const QString caminho = dir.filePath(QString::fromLatin1(c.arquivo));
        const QByteArray antes = "[RERED]\r\nUNIDADE=057\r\n";
        {
            QFile f(caminho);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.write(antes) == antes.size());
        }
        QString erro = u"(nenhum)"_s;
        {
            const LimiteDeArquivo cheio(100);
            ASSERT_TRUE(cheio.ok());
            EXPECT_FALSE(c.grava(caminho, &erro)) << c.arquivo;
        }
        EXPECT_EQ(conteudo(caminho), antes) << c.arquivo;
        if (erro != u"(nenhum)") { // the settings only say whether they were written
            EXPECT_EQ(erro, u"o arquivo excedeu o tamanho máximo permitido") << c.arquivo;
        }
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{QString::fromLatin1(c.arquivo)}) << c.arquivo;
    }
}

TEST(ArquivoSaida, DispositivoOuTuboEhGravadoNoLugar)
{
    // a pipe: its reader gets every byte, and it stays a pipe
    QTemporaryDir dir;
    const QString tubo = dir.filePath(u"tubo"_s);
    TuboLido leitor(tubo);
    ASSERT_TRUE(leitor.ok());
    QString erro;
    EXPECT_TRUE(ArquivoSaida::grava(tubo, "{\"desfecho\": \"sucesso\"}\n", &erro)) << erro.toStdString();
    EXPECT_EQ(leitor.lido(), "{\"desfecho\": \"sucesso\"}\n");
    EXPECT_EQ(tipo(tubo), mode_t(S_IFIFO));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::System), QStringList{u"tubo"_s});

    // a device that is always full: refused with the cause, and the device stays a device
    EXPECT_FALSE(ArquivoSaida::grava(u"/dev/full"_s, "x", &erro));
    EXPECT_EQ(erro, u"não há espaço livre no disco");
    EXPECT_EQ(tipo(u"/dev/full"_s), mode_t(S_IFCHR));
}
