// The desktop's run against the command line's: the same whole delivery (every group, the
// delivery's own checks at its end) on a scaled demo installation, once through a plain run as
// rered-cli makes it and once through the generation screen, shown offscreen, with its worker
// thread, its progress bars, status list and error tab. Each run in a child process of its own,
// the two kinds taking turns; the best of each and the desktop's share over the command line's.
//
//   rered_bench_tela [escala (100)] [referência (12)] [vezes (3)]
//
// Build it in Release.

#include "app/conexao.h"
#include "app/motorembutido.h"
#include "bancada.h"
#include "checks/verificacoes.h"
#include "generators/geradores.h"
#include "ui/geracao.h"
#include "widgets/mensageiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// The messages of the run are noted, not shown: no box waits for a click.
struct MensageiroMudo : Mensageiro {
    MensageiroMudo() : anterior(Mensageiro::instala(this)) {}
    ~MensageiroMudo() override { Mensageiro::instala(anterior); }
    void mostra(Icone, const QString&, const QString&) override {}
    std::optional<QString> pedeTexto(const QString&, const QString&, const QString&) override { return std::nullopt; }
    bool confirma(const QString&, const QString&) override { return false; }
    Mensageiro* anterior;
};

double linhaDeComando(const QString& pasta, const QString& mes)
{
    Conexao conexao(ConfiguracaoHost(Ambiente::comPasta(pasta)));
    const Geradores geradores = todosOsGeradores();
    Observador observador;
    Geracao g(conexao, geradores, observador);
    g.confereCom(verificacoes::daGeracao);
    g.selecao().mudaReferencia(mes);
    const PedidoGeracao p = bancada::pedido(pasta, mes);
    QElapsedTimer relogio;
    relogio.start();
    g.executa(p);
    return relogio.nsecsElapsed() / 1e9;
}

double tela(const QString& pasta, const QString& mes)
{
    MensageiroMudo mudo;
    Conexao conexao(ConfiguracaoHost(Ambiente::comPasta(pasta)));
    const Geradores geradores = todosOsGeradores();
    TfrmGeraArquivoTXT t(conexao, geradores);
    t.resize(1366, 700);
    t.show();
    const auto controle = [&t]<class W>(W*, const char* nome) { return t.findChild<W*>(QString::fromLatin1(nome)); };
    controle(static_cast<QComboBox*>(nullptr), "cboMesSIM")->setCurrentIndex(mes.toInt());
    controle(static_cast<QComboBox*>(nullptr), "ComboResponsavel")->setCurrentIndex(0);
    controle(static_cast<QCheckBox*>(nullptr), "CheckConsolidar")->setChecked(true);
    controle(static_cast<QLineEdit*>(nullptr), "edCaminho")->setText(bancada::pedido(pasta, mes).caminho);
    controle(static_cast<QLineEdit*>(nullptr), "edMunicipio")->setText(QStringLiteral("57"));
    controle(static_cast<QLineEdit*>(nullptr), "edEmpresa")->setText(QStringLiteral("1"));
    QPushButton* gerar = nullptr;
    for (QPushButton* b : t.findChildren<QPushButton*>()) {
        if (b->text() == u"Gerar Arquivos")
            gerar = b;
    }
    QElapsedTimer relogio;
    relogio.start();
    gerar->click();
    // The event loop as the program runs it: asleep until something comes.
    QEventLoop espera;
    QTimer olha;
    QObject::connect(&olha, &QTimer::timeout, &espera, [&] {
        if (!t.emExecucao())
            espera.quit();
    });
    olha.start(20);
    espera.exec();
    return relogio.nsecsElapsed() / 1e9;
}

double mede(const QString& pasta, const QString& mes, const QString& modo)
{
    QProcess p;
    p.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--filho"), pasta, mes, modo});
    p.waitForFinished(-1);
    bool ok = false;
    const double s = QString::fromUtf8(p.readAllStandardOutput()).trimmed().toDouble(&ok);
    return ok ? s : -1;
}

} // namespace

int main(int argc, char** argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    motor::prepara();
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 5 && args[1] == u"--filho") {
        const double s = args[4] == u"tela" ? tela(args[2], args[3]) : linhaDeComando(args[2], args[3]);
        std::printf("%.3f\n", s);
        return 0;
    }
    const int escala = args.size() > 1 ? args[1].toInt() : 100;
    const QString mes = args.size() > 2 ? args[2] : QStringLiteral("12");
    const int vezes = args.size() > 3 ? std::max(1, args[3].toInt()) : 3;
    const QString pasta = bancada::demoEmCache(escala);
    // The month before in the output folder, as the delivery's checks expect it.
    if (mes.toInt() > 1)
        mede(pasta, QStringLiteral("%1").arg(mes.toInt() - 1, 2, 10, QLatin1Char('0')), QStringLiteral("cli"));
    double cli = -1, desktop = -1;
    for (int i = 0; i < vezes; ++i) {
        const double c = mede(pasta, mes, QStringLiteral("cli"));
        const double d = mede(pasta, mes, QStringLiteral("tela"));
        std::printf("  linha de comando %.2f s, tela %.2f s\n", c, d);
        std::fflush(stdout);
        if (c > 0 && (cli < 0 || c < cli))
            cli = c;
        if (d > 0 && (desktop < 0 || d < desktop))
            desktop = d;
    }
    std::printf("escala %d, referência %s, melhor de %d: linha de comando %.2f s, tela %.2f s (%+.1f %%)\n", escala,
                qPrintable(mes), vezes, cli, desktop, 100 * (desktop - cli) / cli);
    return 0;
}
