// Version, starting programs and opening the help file.

#include "ui/apoioui.h"
#include "widgets/programa.h"

#include <QTemporaryDir>
#include <QVersionNumber>

using namespace Qt::Literals::StringLiterals;

TEST(VersaoPrograma, QuatroNumerosDaVersaoDaCompilacao)
{
    const QStringList partes = VersaoPrograma().split(u'.');
    ASSERT_EQ(partes.size(), 4);
    // The first three parts must equal the version the program was built with; the fourth is
    // always "0".
    const QVersionNumber compilada = QVersionNumber::fromString(QStringLiteral(RERED_VERSAO));
    EXPECT_EQ(QVersionNumber::fromString(partes.mid(0, 3).join(u'.')), compilada);
    EXPECT_EQ(partes[3], u"0");
}

TEST(ExecutaPrograma, ArgumentosChegamInteirosESemShell)
{
    QTemporaryDir tmp;
    const QString saida = tmp.path() + u"/args.txt"_s;
    const QString script = scriptQueAnotaArgumentos(tmp.path(), u"anota com espaço"_s, saida);
    // The script path holds a space and is quoted, as is the first argument; the rest holds ";",
    // ${IFS} and $HOME, which a shell would act on.
    const QString linha = u'"' + script + u"\" \"uma frase\" x;touch${IFS}"_s + tmp.path() + u"/invadido $HOME"_s;
    ASSERT_TRUE(ExecutaPrograma(linha));
    // The arguments arrive literally, split only at plain spaces and quotes, and the absent file
    // shows that touch did not run.
    EXPECT_EQ(esperaLinhas(saida), (QStringList{u"uma frase"_s, u"x;touch${IFS}"_s + tmp.path() + u"/invadido"_s,
                                                u"$HOME"_s}));
    EXPECT_FALSE(QFile::exists(tmp.path() + u"/invadido"_s));

    EXPECT_FALSE(ExecutaPrograma(QString()));
    // An empty line, or a program that does not exist, answers false.
    EXPECT_FALSE(ExecutaPrograma(tmp.path() + u"/nao-existe"_s));
}

TEST(AbreAjuda, SemOArquivoAvisaComAMensagemDoSistema)
{
    QTemporaryDir tmp;
    MensageiroGravador mensagens;
    EXPECT_FALSE(AbreAjuda(u"::/TCM_CE_SIM_PG1.htm"_s, tmp.path()));
    ASSERT_EQ(mensagens.mensagens.size(), 1u);
    EXPECT_EQ(mensagens.mensagens[0].titulo, u"Arquivo de Ajuda");
    EXPECT_EQ(mensagens.mensagens[0].icone, Mensageiro::Icone::Aviso);
    EXPECT_EQ(mensagens.mensagens[0].texto,
              u"O Arquivo de Ajuda do TORV 8.0 (TORV9.chm), \r\nNão foi Encontrado, Faça uma Atualização do "
              u"Item \"Arquivo de Ajuda do TORV 8.0\".");
}

TEST(AbreAjuda, VisorConfiguradoRecebeArquivoETopico)
{
    QTemporaryDir tmp;
    MensageiroGravador mensagens;
    // The file's letter case differs from the name in the warning, yet the viewer receives this
    // exact path.
    QFile chm(tmp.path() + u"/torv9.CHM"_s);
    ASSERT_TRUE(chm.open(QIODevice::WriteOnly));
    chm.close();
    const QString saida = tmp.path() + u"/visor.txt"_s;
    // The viewer is taken from this environment variable; it is removed right after the call so no
    // later test sees it.
    qputenv("RERED_VISOR_AJUDA", scriptQueAnotaArgumentos(tmp.path(), u"visor"_s, saida).toUtf8());
    const bool aberto = AbreAjuda(u"::/IDH_Topic1990.htm"_s, tmp.path() + u'/');
    qunsetenv("RERED_VISOR_AJUDA");
    EXPECT_TRUE(aberto);
    // One argument, the help file path followed directly by the topic; the folder passed with a
    // trailing '/' gives no doubled slash.
    EXPECT_EQ(esperaLinhas(saida), QStringList{chm.fileName() + u"::/IDH_Topic1990.htm"_s});
    EXPECT_TRUE(mensagens.mensagens.empty());

    qputenv("RERED_VISOR_AJUDA", (tmp.path() + u"/sem-visor"_s).toUtf8());
    // A viewer that does not exist answers false, with a box of the same title.
    EXPECT_FALSE(AbreAjuda(u"::/x.htm"_s, tmp.path()));
    qunsetenv("RERED_VISOR_AJUDA");
    ASSERT_EQ(mensagens.mensagens.size(), 1u);
    EXPECT_EQ(mensagens.mensagens[0].titulo, u"Arquivo de Ajuda");
}
