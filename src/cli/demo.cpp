// rered-cli demo: creates a demo host installation.

#include "comando.h"
#include "demo/municipio.h"

#include <QDate>

namespace {
class Demo : public Comando {
public:
    QString nome() const override { return QStringLiteral("demo"); }
    QString descricao() const override
    {
        return QStringLiteral("Cria uma instalação de demonstração (Torv.ini e o banco do ano).");
    }
    QList<QCommandLineOption> opcoes() const override
    {
        return {
            {QStringLiteral("ano"), QStringLiteral("Exercício (padrão: o ano corrente)."), QStringLiteral("AAAA")},
            {QStringLiteral("escala"), QStringLiteral("Multiplica o volume de dados (padrão 1)."), QStringLiteral("N")},
            {QStringLiteral("semente"), QStringLiteral("Semente dos dados gerados (padrão 1)."), QStringLiteral("S")},
            {QStringLiteral("substituir"), QStringLiteral("Recria uma instalação existente na pasta.")},
            {QStringLiteral("servidor"),
             QStringLiteral("Instalação em servidor: o banco é criado pelo servidor Firebird HOST/PORTA, que "
                            "vê a pasta no mesmo caminho (usuário e senha do dono em ISC_USER e ISC_PASSWORD)."),
             QStringLiteral("HOST/PORTA")},
        };
    }
    QString detalhes() const override
    {
        return QStringLiteral(
            "Em DIR (--pasta, obrigatória) ficam o Torv.ini (modo local), o banco do exercício "
            "dados/ARQAAAA/TORVAAAA.FDB, com uma prefeitura, uma câmara, fundos e o movimento do ano, e os "
            "arquivos da folha de pagamento "
            "(dados/ARQAAAA/FOLHA e, para a importação, FOLHA e uma cópia danificada em FOLHA/DANIFICADA). "
            "Alguns dados têm problemas de propósito, para que o log de erros da geração tenha o que mostrar.\n\n"
            "O mesmo exercício, escala e semente dão sempre os mesmos dados. Uma pasta que já tem uma "
            "instalação só é recriada com --substituir.");
    }
    QList<StatusSaida> statusSaida() const override
    {
        return {{0, QStringLiteral("A instalação foi criada.")},
                {2, QStringLiteral("A pasta não foi informada ou já tem uma instalação, uma opção é inválida, ou "
                                   "o banco não pôde ser criado.")}};
    }
    QList<Exemplo> exemplos() const override
    {
        return {{{QStringLiteral("--pasta"), QStringLiteral("/tmp/demo"), QStringLiteral("--ano"), QStringLiteral("2026")},
                 QStringLiteral("Cria a demonstração do exercício de 2026 em /tmp/demo.")},
                {{QStringLiteral("--pasta"), QStringLiteral("/tmp/grande"), QStringLiteral("--escala"),
                  QStringLiteral("25"), QStringLiteral("--substituir")},
                 QStringLiteral("Recria em /tmp/grande uma demonstração 25 vezes maior, para medir a velocidade.")}};
    }
    int executa(const QCommandLineParser& linha) override
    {
        // Unlike the commands that open a database, demo has no fallback to RERED_PASTA or the
        // executable's folder: --pasta is required.
        if (!linha.isSet(QStringLiteral("pasta"))) {
            cli::erro(QStringLiteral("Informe a pasta da instalação com --pasta DIR."));
            return 2;
        }
        OpcoesDemo o;
        o.pasta = linha.value(QStringLiteral("pasta"));
        // The year is passed on as text without being checked here; when absent, it is the current
        // year of the local clock.
        o.ano = linha.isSet(QStringLiteral("ano")) ? linha.value(QStringLiteral("ano"))
                                                   : QString::number(QDate::currentDate().year());
        // ok starts true, so an absent --escala keeps OpcoesDemo's default and passes. A given
        // "0", "-2" or "x" is refused.
        bool ok = true;
        if (linha.isSet(QStringLiteral("escala")))
            o.escala = linha.value(QStringLiteral("escala")).toInt(&ok);
        if (!ok || o.escala < 1) {
            cli::erro(QStringLiteral("A escala deve ser um número inteiro maior que zero."));
            return 2;
        }
        // ok is reused from the scale check. An absent --semente leaves it true and keeps the
        // default; a value that does not convert is refused.
        if (linha.isSet(QStringLiteral("semente")))
            o.semente = linha.value(QStringLiteral("semente")).toULongLong(&ok);
        if (!ok) {
            cli::erro(QStringLiteral("A semente deve ser um número inteiro não negativo."));
            return 2;
        }
        o.substituir = linha.isSet(QStringLiteral("substituir"));
        // The value is trimmed, so `--servidor " "` becomes empty and is refused. The HOST/PORTA
        // shape itself is not checked here.
        o.servidor = linha.value(QStringLiteral("servidor")).trimmed();
        if (linha.isSet(QStringLiteral("servidor")) && o.servidor.isEmpty()) {
            cli::erro(QStringLiteral("Informe o servidor como HOST/PORTA (por exemplo 127.0.0.1/3050)."));
            return 2;
        }
        try {
            // ResumoDemo reports the written paths, the database client in use, and the counts
            // printed below.
            const ResumoDemo r = criaDemo(o);
            cli::saida(QStringLiteral("Instalação de demonstração criada.\n"
                                      "  Torv.ini: %1\n  Banco:    %2\n  Cliente:  %3\n"
                                      "  %4 entidades, %5 unidades, %6 dotações, %7 receitas.")
                           .arg(r.arquivos.torvIni, r.arquivos.conexao, r.cliente)
                           .arg(r.entidades)
                           .arg(r.unidades)
                           .arg(r.dotacoes)
                           .arg(r.receitas));
            return 0;
        } catch (const ErroInstalacao& e) {
            cli::erro(e.mensagem);
        } catch (const fb::Erro& e) {
            cli::erro(QStringLiteral("Erro no banco de dados:\n") + e.mensagem());
        }
        // Both handled failures fall through to status 2. Any other exception leaves executa
        // uncaught.
        return 2;
    }
};
} // namespace

// Factory for the command list; each call makes a new command object.
std::unique_ptr<Comando> comandoDemo() { return std::make_unique<Demo>(); }
