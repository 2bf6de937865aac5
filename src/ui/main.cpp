// rered: the desktop program. The host system starts it with the user's name as the second
// argument.

#include "aplicacao.h"
#include "app/conexao.h"
#include "app/motorembutido.h"
#include "plataforma/sinais.h"
#include "principal.h"
#include "telasprograma.h"
#include "widgets/erros.h"
#include "widgets/mensageiro.h"

#include <QIcon>
#include <QScreen>

#include <cstdio>
#include <cstring>

namespace {
// Answered before anything starts, so that they need neither a display nor a database.
bool respondeSemJanela(int argc, char** argv)
{
    if (argc != 2)
        return false;
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("rered %s\n", RERED_VERSAO);
        return true;
    }
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        std::fputs("Uso: rered [ARGUMENTO [USUÁRIO]]\n\n"
                   "O programa de mesa do rered: gera os arquivos do SIM do TCM-CE a partir do banco da\n"
                   "contabilidade, confere cada campo, imprime o ofício e as etiquetas e mantém os cadastros.\n"
                   "O sistema contábil o inicia com o nome do usuário no segundo argumento.\n\n"
                   "A pasta do programa (onde fica o Torv.ini) vem da variável RERED_PASTA, senão da\n"
                   "pasta do executável. Sem janelas, o mesmo trabalho: rered-cli(1).\n\n"
                   "Opções:\n"
                   "  -h, --help   Mostra esta ajuda.\n"
                   "  --version    Mostra a versão do programa.\n\n"
                   "Exemplo:\n"
                   "  RERED_PASTA=/srv/torv rered\n"
                   "      Abre a janela principal na instalação de /srv/torv.\n",
                   stdout);
        return true;
    }
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (respondeSemJanela(argc, argv))
        return 0;
    motor::prepara();
    Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCM-CE [2012]"));
    QApplication::setApplicationVersion(QStringLiteral(RERED_VERSAO));
    QIcon icone;
    icone.addFile(QStringLiteral(":/rered/rered-64.png"));
    icone.addFile(QStringLiteral(":/rered/rered-256.png"));
    QApplication::setWindowIcon(icone);

    const QStringList argumentos = app.arguments();
    const QString usuario = argumentos.size() > 2 ? argumentos[2] : QString();

    Conexao conexao{ConfiguracaoHost(Ambiente::doProcesso())};
    InstalaAppException(&conexao);
    try {
        conexao.banco();
    } catch (const BancoNaoEncontrado& e) {
        mensagem::erro(e.texto(), BancoNaoEncontrado::Titulo);
        return 2;
    } catch (const fb::Erro& e) {
        mostraErro(e); // the server's refusal, translated
        return 2;
    }

    CatalogoTelas::instalaPadrao(telasDoPrograma());
    TFrmPrincipalRERED janela(conexao, usuario);
    // Without a window manager "maximized" means nothing: the window takes the work area itself.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.showMaximized();
    // A logout or shutdown (SIGTERM) ends the program in order; the connection closes on return.
    plataforma::PedidosDoSistema pedidos({plataforma::Pedido::Encerramento});
    QObject::connect(&pedidos, &plataforma::PedidosDoSistema::recebido, &janela, &TFrmPrincipalRERED::encerra);
    QObject::connect(&janela, &TFrmPrincipalRERED::encerrado, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    const int saida = app.exec();
    conexao.fecha();
    return saida;
}
