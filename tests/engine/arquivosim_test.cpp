// The SIM text file on disk: only complete lines, and fields that cannot break a record.

#include "engine/arquivosim.h"

#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

using namespace Qt::StringLiterals;

TEST(ArquivoSim, CamposQueQuebrariamORegistroSaoLimposEApontados)
{
    struct Caso {
        QStringList campos, esperado;
        std::vector<int> limpos;
    };
    const Caso casos[] = {
        {{u"\"101\""_s, u"12"_s, u"\"ABC\""_s, u"0.00"_s}, {u"\"101\""_s, u"12"_s, u"\"ABC\""_s, u"0.00"_s}, {}},
        // a bare code stored with a line break or a comma loses them
        {{u"\"307\""_s, u"1\r\n2"_s, u"3,4"_s}, {u"\"307\""_s, u"12"_s, u"34"_s}, {2, 3}},
        // inside quotes a comma is harmless; a quote or a line break becomes a blank
        {{u"\"A,B\""_s, u"\"A\"B\""_s, u"\"A\nB\""_s}, {u"\"A,B\""_s, u"\"A B\""_s, u"\"A B\""_s}, {2, 3}},
        // a lone quote is a bare field
        {{u"\""_s, u"\"\""_s}, {QString(), u"\"\""_s}, {1}},
    };
    for (const Caso& c : casos) {
        QStringList campos = c.campos;
        EXPECT_EQ(limpaCamposDoRegistro(campos, u","_s), c.limpos) << c.campos.join(u'|').toStdString();
        EXPECT_EQ(campos, c.esperado);
    }
}

// A write that does not fit (here the file size limit, as a full disk would) takes its partial line
// back and names the cause.
TEST(ArquivoSim, GravacaoQueFalhaNaoDeixaLinhaPelaMetadeENomeiaACausa)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(u"GE202603.BAS"_s);
    const QString linha = QString(98, u'X'); // 100 bytes with CR LF
    auto sinal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit antes{};
    getrlimit(RLIMIT_FSIZE, &antes);
    rlimit limite = antes;
    limite.rlim_cur = 250;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    QString mensagem;
    int escritas = 0;
    {
        ArquivoSim a(caminho);
        try {
            for (; escritas < 5; ++escritas)
                a.escreveLinha(linha);
        } catch (const ErroArquivo& e) {
            mensagem = e.mensagem;
        }
        EXPECT_EQ(a.linhas(), 2);
        a.fecha();
    }
    setrlimit(RLIMIT_FSIZE, &antes);
    std::signal(SIGXFSZ, sinal);

    EXPECT_EQ(escritas, 2);
    EXPECT_EQ(mensagem, u"Erro ao gravar o arquivo "_s + caminho + u": o arquivo excedeu o tamanho máximo permitido"_s);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), (linha + u"\r\n"_s + linha + u"\r\n"_s).toLatin1());
}
