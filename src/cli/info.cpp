// rered-cli info: opens the year's database and shows the client, the year and the folders.

#include "app/conexao.h"
#include "comando.h"

namespace {
class Info : public Comando {
public:
    QString nome() const override { return QStringLiteral("info"); }
    QString descricao() const override
    {
        return QStringLiteral("Abre o banco do ano e mostra o cliente, o exercício e as pastas.");
    }
    // The time limit is the only option.
    QList<QCommandLineOption> opcoes() const override { return {cli::opcaoTempoLimite()}; }
    QList<StatusSaida> statusSaida() const override
    {
        return {{0, QStringLiteral("O banco abriu e as informações foram mostradas.")},
                {2, QStringLiteral("O Torv.ini ou o banco do ano não foi encontrado, não abriu, ou não tem o "
                                   "registro do cliente (CADCLI).")}};
    }
    QList<Exemplo> exemplos() const override
    {
        return {{{QStringLiteral("--pasta"), QStringLiteral("/srv/torv")},
                 QStringLiteral("Confere se a instalação de /srv/torv abre: mostra o cliente, o exercício e as "
                                "pastas B (bancos), D (dados) e TD (tabelas).")}};
    }
    int executa(const QCommandLineParser& linha) override
    {
        return cli::comConexao(linha, [](Conexao& conexao) {
            // Only the first row of CADCLI is used. With no rows, the command fails with 2 before
            // anything is shown.
            const fb::Resultado r = conexao.banco().consulta(QStringLiteral("SELECT MEXER, CLNT1 FROM CADCLI"));
            if (r.vazio()) {
                cli::erro(QStringLiteral("A tabela CADCLI não tem o registro do cliente."));
                return 2;
            }
            const ConfiguracaoHost& host = conexao.host();
            // The client name is trimmed and the year is shown as stored. The three folders are
            // looked up by their codes B, D and TD.
            cli::saida(QStringLiteral("Cliente:   %1\nExercício: %2\nPasta B:   %3\nPasta D:   %4\nPasta TD:  %5")
                           .arg(r.valor(0, u"CLNT1").texto().trimmed(), r.valor(0, u"MEXER").texto(),
                                host.CaminhoSistema(QStringLiteral("B")), host.CaminhoSistema(QStringLiteral("D")),
                                host.CaminhoSistema(QStringLiteral("TD"))));
            return 0;
        });
    }
};
} // namespace

std::unique_ptr<Comando> comandoInfo() { return std::make_unique<Info>(); }
