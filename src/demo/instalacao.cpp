/*
 * Lays out and builds a host installation. arquivos derives every path from the folder and the
 * year, and existe tells whether one is already there. cria checks the values bound for Torv.ini,
 * writes that file, then deletes and recreates the year's database and runs the bundled schema
 * scripts on it. administrador supplies the owner's parameters for both creating and connecting.
 * Failures from the file system or the engine surface as ErroInstalacao.
 */
#include "instalacao.h"

#include "app/conexao.h"
#include "app/win1252.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace instalacao {

// Example: pasta "/opt/x" and ano "2025" give /opt/x/Torv.ini, /opt/x/dados/ARQ2025/ and
// /opt/x/dados/ARQ2025/TORV2025.FDB. conexao starts as the file, and cria may prefix a server.
Arquivos arquivos(const QString& pasta, const QString& ano)
{
    const QString base = QDir(pasta).absolutePath();
    Arquivos a;
    a.torvIni = base + QStringLiteral("/Torv.ini");
    a.pastaDados = base + QStringLiteral("/dados/ARQ") + ano + u'/';
    a.banco = a.pastaDados + QStringLiteral("TORV") + ano + QStringLiteral(".FDB");
    a.conexao = a.banco;
    return a;
}

bool existe(const QString& pasta)
{
    const QDir dir(pasta);
    if (!dir.exists())
        return false;
    const bool temTorvIni = !dir.entryList({QStringLiteral("torv.ini")}, QDir::Files).isEmpty();
    // Any directory under dados whose name starts with ARQ counts, whether or not it holds a
    // database file.
    const bool temAno = !QDir(dir.filePath(QStringLiteral("dados")))
                             .entryList({QStringLiteral("ARQ*")}, QDir::Dirs)
                             .isEmpty();
    return temTorvIni || temAno;
}

fb::ParametrosConexao administrador(const QString& banco)
{
    // No password is set. Only the file, the user and the charset are filled in.
    fb::ParametrosConexao p;
    p.banco = banco;
    p.usuario = QStringLiteral("SYSDBA");
    p.charset = QStringLiteral("WIN1252");
    return p;
}

void aplicaEsquemaHost(fb::Banco& banco)
{
    // Scripts come from the resource folder sorted by name, so file names decide execution order.
    const QDir pasta(QStringLiteral(":/schema/host"));
    for (const QString& arquivo : pasta.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name)) {
        QFile f(pasta.filePath(arquivo));
        // A script that cannot be opened stops the loop, and the scripts before it stay applied.
        if (!f.open(QIODevice::ReadOnly))
            throw ErroInstalacao(QStringLiteral("Esquema do banco não encontrado: ") + arquivo);
        banco.executaScript(QString::fromUtf8(f.readAll()));
    }
}

Arquivos cria(const QString& pasta, const QString& ano, const QString& servidor)
{
    Arquivos a = arquivos(pasta, ano);
    // Torv.ini holds the folder and the server one line each, in the code page: a line break
    // would cut the value and plant what follows as keys of its own.
    const auto gravavel = [](const QString& v) {
        // Rejects CR, LF and any character Windows-1252 cannot encode.
        return !v.contains(u'\r') && !v.contains(u'\n') && win1252::representavel(v);
    };
    // The message swaps line breaks for spaces so the error stays on one line.
    if (!gravavel(a.pastaDados))
        throw ErroInstalacao(QStringLiteral("A pasta \"%1\" contém caracteres que não podem ser gravados no Torv.ini "
                                            "(quebra de linha ou fora da página de código Windows-1252). Escolha outra "
                                            "pasta!")
                                 .arg(QString(a.pastaDados).replace(u'\r', u' ').replace(u'\n', u' ')));
    if (!gravavel(servidor))
        throw ErroInstalacao(QStringLiteral("O servidor \"%1\" contém caracteres que não podem ser gravados no Torv.ini.")
                                 .arg(QString(servidor).replace(u'\r', u' ').replace(u'\n', u' ')));
    // An empty servidor keeps local mode, with conexao as the bare file. Otherwise it becomes
    // "HOST:file" or "HOST/PORT:file".
    if (!servidor.isEmpty())
        a.conexao = servidor + u':' + a.banco;
    if (!QDir().mkpath(a.pastaDados))
        throw ErroInstalacao(QStringLiteral("Não é possível criar o diretório: ") + a.pastaDados);

    // The database folder is the data folder, as the server sees it and as the workstations do;
    // the value ends with its separator.
    const QString dados = QFileInfo(a.pastaDados).absolutePath();
    // Example: "/opt/x/dados/ARQ2025/" has an empty file name, so its path is
    // "/opt/x/dados/ARQ2025", and cutting after the last '/' leaves "/opt/x/dados/".
    const QString base = dados.left(dados.lastIndexOf(u'/') + 1);
    QFile ini(a.torvIni);
    if (!ini.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw ErroInstalacao(QStringLiteral("Não é possível gravar ") + a.torvIni);
    // The multi-argument arg fills %1 with ano, %2 (used twice) with base and %3 with servidor,
    // which stays empty in local mode.
    const QString texto = QStringLiteral("[TORV]\r\nano=%1\r\nServidor=%3\r\nSO_Servidor=LINUX\r\n"
                                         "Caminho_Base_Dados=%2\r\nDiretorio_Servidor=%2\r\n"
                                         "DLL=libfbclient.so\r\nTERMINAL_SERVICES=N\r\n")
                              .arg(ano, base, servidor);
    ini.write(win1252::codifica(texto)); // ini files are Windows-1252 text, as the host writes them
    ini.close();

    // Deleting first is what makes cria replace an existing database. A missing file is ignored.
    QFile::remove(a.banco);
    // Only fb::Erro is translated here. An ErroInstalacao from aplicaEsquemaHost, such as an
    // unreadable script, passes through unchanged.
    try {
        fb::Banco::cria(administrador(a.conexao));
        fb::Banco banco;
        banco.conecta(administrador(a.conexao));
        aplicaEsquemaHost(banco);
    } catch (const fb::Erro& e) {
        throw ErroInstalacao(QStringLiteral("Não foi possível criar o banco de dados %1:\n%2")
                                 .arg(a.conexao, e.mensagem()));
    }
    return a;
}

} // namespace instalacao
