/*
 * Connects the program to the year's database and turns Firebird failures into messages for the
 * user. The conexao functions build the connection parameters from the host settings: a fixed
 * user, role, charset and dialect, plus the password and time limit read from the program
 * settings. Conexao connects on first use of banco(). It reads the year, tests the file with a
 * private connection, makes the real connection, then lets estrutura create any of the program's
 * tables still missing, running the SQL scripts embedded under the resource folder.
 */
#include "conexao.h"

#include "arquivos.h"
#include "parametrosprograma.h"

#include <QDir>
#include <QFile>

const QString BancoNaoEncontrado::Mensagem =
    QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado.");
const QString BancoNaoEncontrado::Titulo = QStringLiteral("Erro na Base de Dados");

// what() carries only the fixed message; the cause is kept apart so texto() can put it on its own
// line.
BancoNaoEncontrado::BancoNaoEncontrado(QString c) : std::runtime_error(Mensagem.toStdString()), causa(std::move(c)) {}

QString BancoNaoEncontrado::texto() const
{
    return causa.isEmpty() ? Mensagem : Mensagem + u'\n' + causa;
}

QString conexao::causaDoErro(const fb::Erro& e)
{
    struct Caso {
        long codigo;
        const char* texto;
    };
    // The first that fits decides: an I/O error carries the operation's own code after it.
    static const Caso Casos[] = {
        {335545107, "Banco de dados em uso por outro programa (outra cópia do programa ou um servidor Firebird o "
                    "mantém aberto)"},                                                     // already opened
        {335544734, "Arquivo do banco de dados não encontrado ou sem permissão de acesso"}, // I/O error: open
        {335544344, "Falha ao ler o arquivo do banco de dados: ele pode estar danificado ou incompleto"}, // other I/O
        {335544472, "Usuário ou senha do banco de dados não aceitos"},                    // login
        {335544721, "Servidor do banco de dados fora do ar ou inacessível"},              // network
        {335544323, "Arquivo danificado ou não é um banco de dados"},                     // bad_db_format
        {335544352, "Usuário sem permissão de acesso ao banco de dados"},                 // no_priv
        {335544528, "Banco de dados desligado (shutdown)"},                               // shutdown
    };
    QString resumo;
    // Table order matters: the first code that e.tem() reports chooses the summary, and later
    // entries are not consulted.
    for (const Caso& c : Casos) {
        if (e.tem(c.codigo)) {
            resumo = QString::fromUtf8(c.texto);
            break;
        }
    }
    // simplified() collapses the server's line breaks and runs of spaces, so the reason fits on
    // one line after "Motivo: ".
    const QString servidor = e.mensagem().simplified();
    if (resumo.isEmpty())
        return QStringLiteral("Motivo: ") + servidor;
    return QStringLiteral("Motivo: ") + resumo + QStringLiteral(" (") + servidor + u')';
}

namespace conexao {

fb::ParametrosConexao parametros(const QString& banco, const QString& senha)
{
    fb::ParametrosConexao p;
    p.banco = banco;
    p.usuario = Usuario;
    p.senha = senha;
    p.papel = Papel;
    // Charset WIN1252 and dialect 3 are fixed for every connection this program makes.
    p.charset = QStringLiteral("WIN1252");
    p.dialeto = 3;
    return p;
}

QString caminhoBanco(const ConfiguracaoHost& host, const QString& arquivo, const QString& tipo)
{
    // Mapping "D" to "B" makes the existence test in conecta(), which passes "D", aim at the same
    // path as the real connection, which passes "B".
    const QString t = tipo == u"D" ? QStringLiteral("B") : tipo;
    const QString pasta = host.CaminhoSistema(t);
    // In server mode the folder is the server's own ("host:path") and goes to it untouched.
    if (!host.chaves().servidor.isEmpty())
        return pasta + arquivo;
    // Only the local (embedded) path is converted to the native form; a server string must stay
    // exactly as the server expects it.
    return arquivos::caminhoNativo(pasta + arquivo);
}

QString senha(const ConfiguracaoHost& host)
{
    // The password is always read from the program settings in the "D" folder, whatever `tipo` the
    // database is in.
    return ParametrosPrograma(host.CaminhoSistema(QStringLiteral("D"))).senhaBanco();
}

fb::ParametrosConexao parametros(const ConfiguracaoHost& host, const QString& arquivo, const QString& tipo)
{
    fb::ParametrosConexao p = parametros(caminhoBanco(host, arquivo, tipo), senha(host));
    // Conexao::conecta() may replace this time limit afterwards with the one given by
    // defineTempoLimite().
    p.tempoLimite = ParametrosPrograma(host.CaminhoSistema(QStringLiteral("D"))).tempoLimiteBanco();
    return p;
}
} // namespace conexao

bool BaseDadosExiste(const ConfiguracaoHost& host, const QString& arquivo, const QString& tipo, QString* causa)
{
    try {
        // A connection separate from Conexao's own, opened and closed here only to learn whether
        // the file opens.
        fb::Banco privada;
        privada.conecta(conexao::parametros(host, arquivo, tipo));
        privada.desconecta();
        return true;
    } catch (const fb::Erro& e) {
        if (causa)
            *causa = conexao::causaDoErro(e);
        return false;
    } catch (const std::exception& e) {
        if (causa)
            *causa = QStringLiteral("Motivo: ") + QString::fromLocal8Bit(e.what());
        return false;
    }
}

Conexao::Conexao(ConfiguracaoHost host) : host_(std::move(host)) {}

fb::Banco& Conexao::banco()
{
    // Reconnects whenever the handle is not connected: on first use and again after fecha().
    if (!banco_.conectado())
        conecta();
    return banco_;
}

void Conexao::conecta()
{
    // Before connecting: the year's database must open, else the program ends.
    ano_ = host_.anoDoPrograma();
    const QString arquivo = ConfiguracaoHost::nomeBanco(ano_);
    // The year is checked only after the name is built; with an empty year the name would lack its
    // year part, so the program stops here instead.
    if (ano_.isEmpty())
        throw BancoNaoEncontrado(QStringLiteral("Motivo: o ano do sistema não está definido nas configurações (Torv.ini)"));
    QString causa;
    // The test runs first so its cause, translated by causaDoErro, is what the user sees when the
    // file cannot be opened.
    if (!BaseDadosExiste(host_, arquivo, QStringLiteral("D"), &causa))
        throw BancoNaoEncontrado(causa);
    fb::ParametrosConexao p = conexao::parametros(host_, arquivo, QStringLiteral("B"));
    if (tempoLimite_)
        p.tempoLimite = *tempoLimite_;
    try {
        banco_.conecta(p);
    } catch (const fb::Erro& e) {
        // Every connection failure becomes BancoNaoEncontrado, which ends the program with its
        // message.
        throw BancoNaoEncontrado(conexao::causaDoErro(e));
    }
    // Runs on each connect, reabre() included; tables already present are skipped, so it only
    // creates tables still missing.
    estrutura::garante(banco_);
}

void Conexao::fecha()
{
    banco_.desconecta();
}

void Conexao::reabre()
{
    try {
        banco_.desconecta();
    } catch (const fb::Erro&) {
        // a broken link cannot be closed cleanly; the handle is dropped all the same
    }
    conecta();
}

namespace estrutura {
namespace {
const QString Pasta = QStringLiteral(":/schema/proprias/");

// The DDL files, named NN_TABLE.sql so that they run in order.
QStringList arquivosDdl()
{
    // Sorted by name, so the numeric prefix sets the creation order.
    return QDir(Pasta).entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
}

QString tabelaDoArquivo(const QString& arquivo)
{
    // "01_RERED_X.sql" loses ".sql" and keeps what follows the first underscore: "RERED_X". A name
    // without an underscore stays whole, since indexOf gives -1 and mid(0) is the entire base.
    const QString base = arquivo.chopped(4);
    return base.mid(base.indexOf(u'_') + 1);
}
} // namespace

QStringList tabelasProprias()
{
    QStringList nomes;
    for (const QString& a : arquivosDdl())
        nomes << tabelaDoArquivo(a);
    return nomes;
}

QStringList garante(fb::Banco& banco)
{
    QStringList criadas;
    for (const QString& a : arquivosDdl()) {
        const QString tabela = tabelaDoArquivo(a);
        if (banco.existeTabela(tabela))
            continue;
        QFile f(Pasta + a);
        // An unreadable script is passed over and not listed as created.
        if (!f.open(QIODevice::ReadOnly))
            continue;
        // The whole file goes to executaScript as one UTF-8 text.
        banco.executaScript(QString::fromUtf8(f.readAll()));
        criadas << tabela;
    }
    return criadas;
}
} // namespace estrutura
