// rered: the desktop program. The host system starts it with the user's name as the second
// argument.

#include "aplicacao.h"
#include "app/conexao.h"
#include "app/motorembutido.h"
#include "principal.h"
#include "sinalencerramento.h"
#include "telasprograma.h"
#include "widgets/erros.h"
#include "widgets/mensageiro.h"

#include <QScreen>

int main(int argc, char** argv)
{
    motor::prepara();
    Aplicacao app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCM-CE [2012]"));
    QApplication::setApplicationVersion(QStringLiteral(RERED_VERSAO));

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
        mensagem::erro(e.mensagem(), BancoNaoEncontrado::Titulo);
        return 2;
    }

    CatalogoTelas::instalaPadrao(telasDoPrograma());
    TFrmPrincipalRERED janela(conexao, usuario);
    // Without a window manager "maximized" means nothing: the window takes the work area itself.
    if (const QScreen* tela = QGuiApplication::primaryScreen())
        janela.setGeometry(tela->availableGeometry());
    janela.showMaximized();
    // A logout or shutdown (SIGTERM) ends the program in order; the connection closes on return.
    SinalEncerramento sinal;
    QObject::connect(&sinal, &SinalEncerramento::recebido, &janela, &TFrmPrincipalRERED::encerra);
    QObject::connect(&janela, &TFrmPrincipalRERED::encerrado, &app, &QCoreApplication::quit, Qt::QueuedConnection);
    const int saida = app.exec();
    conexao.fecha();
    return saida;
}
