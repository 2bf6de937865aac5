// The SIM text file on disk: only complete lines, and fields that cannot break a record nor carry
// anything but printable ASCII.

#include "apoio/limitearquivo.h"
#include "engine/arquivosim.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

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
        // control characters (NUL, tab, DEL, the C1 range) go from a bare field and become blanks in
        // a quoted one
        {{u"35"_s + QChar(0) + u"\t00.00"_s, u"\"A\tB\""_s, u"7"_s + QChar(0x7f), u"\"C"_s + QChar(0x85) + u"D\""_s},
         {u"3500.00"_s, u"\"A B\""_s, u"7"_s, u"\"C D\""_s},
         {1, 2, 3, 4}},
        // outside printable ASCII: an accented letter keeps its plain letter, anything else goes
        {{u"\"SÃO JOÃO, 10\""_s, u"\"Nº 10\""_s, u"10€"_s}, {u"\"SAO JOAO, 10\""_s, u"\"N 10\""_s, u"10"_s}, {1, 2, 3}},
        // printable ASCII is the files' alphabet: lower case and symbols of a stored text stay
        {{u"\"Rua a, 10 #2\""_s, u"1.5e-3"_s}, {u"\"Rua a, 10 #2\""_s, u"1.5e-3"_s}, {}},
    };
    for (const Caso& c : casos) {
        QStringList campos = c.campos;
        EXPECT_EQ(limpaCamposDoRegistro(campos, u","_s), c.limpos) << c.campos.join(u'|').toStdString();
        EXPECT_EQ(campos, c.esperado);
    }
}

// A write that does not fit (here the file size limit, as a full disk would) keeps the complete
// lines that reached the file, drops the partial one and names the cause: at the close when the
// lines are still in the block, while writing when a full block goes out.
TEST(ArquivoSim, GravacaoQueFalhaNaoDeixaLinhaPelaMetadeENomeiaACausa)
{
    struct Caso {
        rlim_t limite;
        int linhas;        // offered
        int falhaNaLinha;  // the call that throws (0-based), or -1 when it is the close
        int ficam;
    };
    // 100 bytes a line with CR LF; a block goes out once it holds 64 KB (656 lines).
    const Caso casos[] = {{250, 5, -1, 2}, {30'050, 1000, 655, 300}};
    QString linha = QString(98, u'X');
    linha[40] = u',';
    for (const Caso& c : casos) {
        QTemporaryDir dir;
        const QString caminho = dir.filePath(u"GE202603.BAS"_s);
        QString mensagem;
        int escritas = 0;
        int linhas = -1;
        {
            const LimiteDeArquivo cheio(c.limite);
            ASSERT_TRUE(cheio.ok());
            ArquivoSim a(caminho);
            try {
                for (; escritas < c.linhas; ++escritas)
                    a.escreveCampos({linha.left(40), linha.mid(41)}, u",");
                a.fecha();
            } catch (const ErroArquivo& e) {
                mensagem = e.mensagem;
            }
            linhas = a.linhas();
            a.fecha(); // closed already: nothing more to say
        }

        EXPECT_EQ(escritas, c.falhaNaLinha < 0 ? c.linhas : c.falhaNaLinha) << c.limite;
        EXPECT_EQ(linhas, c.ficam) << c.limite;
        EXPECT_EQ(mensagem, u"Erro ao gravar o arquivo "_s + caminho + u": o arquivo excedeu o tamanho máximo permitido"_s);
        QFile f(caminho);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), (linha + u"\r\n"_s).repeated(c.ficam).toLatin1()) << c.limite;
    }
}
