// rered: the desktop program. The host system starts it with the user's name as the second
// argument.

#include "app/conexao.h"
#include "janelaprincipal.h"

#include <QApplication>
#include <QMessageBox>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("TCM-CE [2012]"));
    QApplication::setApplicationVersion(QStringLiteral(RERED_VERSAO));

    const QStringList argumentos = app.arguments();
    const QString usuario = argumentos.size() > 2 ? argumentos[2] : QString();

    Conexao conexao{ConfiguracaoHost(Ambiente::doProcesso())};
    try {
        conexao.banco();
    } catch (const BancoNaoEncontrado&) {
        QMessageBox::critical(nullptr, BancoNaoEncontrado::Titulo, BancoNaoEncontrado::Mensagem);
        return 2;
    } catch (const fb::Erro& e) {
        QMessageBox::critical(nullptr, BancoNaoEncontrado::Titulo, e.mensagem());
        return 2;
    }

    JanelaPrincipal janela(conexao, usuario);
    janela.showMaximized();
    return app.exec();
}
