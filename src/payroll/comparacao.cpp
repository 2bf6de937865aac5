/*
 * Checks a payroll file against the liquidations of categories configured as payroll, and copies
 * the file into the export folder. liquidacoes reads the period's liquidations of one municipality
 * whose category matches a payroll pattern of the liquidation's own payroll type. leFolha parses
 * the file line by line and stops at the first bad line. The two total overloads sum each side,
 * and confere compares the sums. copia then places the file next to the run's output, asking
 * before it replaces an existing one.
 */
#include "comparacao.h"

#include "app/arquivosaida.h"
#include "app/firebird.h"
#include "app/win1252.h"
#include "engine/execucao.h"
#include "engine/linhasim.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace comparacao {

Periodo periodo(int ano, int mes)
{
    // daysInMonth gives the last day, so month 2 of a leap year spans days 1 to 29.
    const QDate inicial(ano, mes, 1);
    return {inicial, QDate(ano, mes, inicial.daysInMonth())};
}

// The liquidation file's payroll type, and its rows restricted to the municipality and to the
// categories configured as payroll of that type. EXISTS keeps one row per liquidation however many
// patterns its category matches.
static const QString ConsultaLiquidacoes = QStringLiteral(
    "SELECT D.CATEC, Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, A.DATAE AS DTLIQ, "
    "EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, '000' AS NUMSUB, "
    "CAST(COALESCE(A.RERED_TIPOFOLHA, '00') AS VARCHAR(2)) AS TIPO, SUM(A.VADEM) AS VADEM "
    "FROM VIEWLIQ A "
    "INNER JOIN DESPES D ON D.PKEMP = A.PKEMP "
    "INNER JOIN DESDIS B ON B.FICHA = D.FICHA "
    "INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA "
    "INNER JOIN DESFOR C ON C.CODIF = D.CODIF "
    "WHERE A.DATAE BETWEEN ? AND ? AND B.EXTRA = 'N' AND A.VADEM > 0 AND Z.CODMUNTCE = ? "
    "AND EXISTS (SELECT 1 FROM RERED_FOLHA F WHERE F.TIPO = 'F' AND F.TIPO_FOLHA = A.RERED_TIPOFOLHA "
    "AND D.CATEC LIKE F.CATEC) "
    "GROUP BY D.CATEC, Z.CODIGO_ORG, Z.EMPRESA, D.DATAE, D.NEMPG, A.DATAE, A.RERED_TIPOFOLHA "
    "ORDER BY Z.CODIGO_ORG, Z.EMPRESA, A.DATAE, D.NEMPG, D.CATEC");

std::vector<Liquidacao> liquidacoes(fb::Banco& banco, int municipio, const Periodo& p)
{
    // The parameters follow the order of the placeholders: first day, last day, then the
    // municipality code.
    const fb::Resultado r = banco.consulta(ConsultaLiquidacoes, {p.inicial, p.final_, municipio});
    std::vector<Liquidacao> lista;
    lista.reserve(r.tamanho());
    for (size_t i = 0; i < r.tamanho(); ++i) {
        const fb::Linha l(r, i);
        Liquidacao q;
        // Codes are trimmed of padding; NUMSUB is the query's constant '000', so every liquidation
        // gets parcel "000".
        q.catec = l[u"CATEC"].texto().trimmed();
        q.tipo = l[u"TIPO"].texto().trimmed();
        q.orgao = int(l[u"CODIGO_ORG"].inteiro());
        q.empresa = int(l[u"EMPRESA"].inteiro());
        q.dataEmpenho = l[u"DATAE"].data();
        q.empenho = l[u"NEMPG"].texto().trimmed();
        q.parcela = l[u"NUMSUB"].texto();
        q.dataLiquidacao = l[u"DTLIQ"].data();
        q.ano = int(l[u"ANO"].inteiro());
        q.mes = int(l[u"MES"].inteiro());
        q.valor = l[u"VADEM"].decimal();
        lista.push_back(std::move(q));
    }
    return lista;
}

namespace {

// Item n (from 1) of a line, empty when the line is shorter.
QString item(const QStringList& itens, int n)
{
    return n <= itens.size() ? itens.at(n - 1) : QString();
}

QString erroDeLinha(int numero, const QString& motivo)
{
    return QStringLiteral("Linha %1 do arquivo da folha: %2").arg(numero).arg(motivo);
}

} // namespace

LeituraFolha leFolha(const QByteArray& conteudo)
{
    LeituraFolha leitura;
    // Lines are numbered from 1 for the messages, and blank lines still count.
    const QStringList linhas = win1252::decodifica(conteudo).split(u'\n');
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const int numero = int(i) + 1;
        const LinhaDividida d = divideLinhaSim(linhas.at(i));
        // One bad line ends the reading: no lines are returned, only the message.
        if (!d.erro.isEmpty())
            return {{}, erroDeLinha(numero, d.erro)};
        if (d.itens.isEmpty())
            continue;
        LinhaFolha f;
        // Items 3 and 9 are not read.
        f.arquivo = item(d.itens, 1);
        f.municipio = item(d.itens, 2);
        f.orgao = item(d.itens, 4);
        f.unidade = item(d.itens, 5);
        const QString competencia = item(d.itens, 6);
        if (!competencia.isEmpty())
            f.referencia = competencia.mid(4, 2) + u'/' + competencia.left(4);
        f.tipo = item(d.itens, 7);

        const QString data = item(d.itens, 8);
        // An empty or "0" date leaves the date null; any other text must be exactly eight
        // characters forming a valid yyyyMMdd date.
        if (!data.isEmpty() && data != u"0") {
            f.data = QDate::fromString(data, QStringLiteral("yyyyMMdd"));
            if (data.size() != 8 || !f.data.isValid())
                return {{}, erroDeLinha(numero, QStringLiteral("data de emissão inválida (item 8): \"%1\".").arg(data))};
        }
        const QString valor = item(d.itens, 10);
        // An empty value keeps the default Decimal; a text Decimal::analisa cannot read rejects
        // the whole file.
        if (!valor.isEmpty()) {
            const std::optional<Decimal> v = Decimal::analisa(valor);
            if (!v)
                return {{}, erroDeLinha(numero, QStringLiteral("valor inválido (item 10): \"%1\".").arg(valor))};
            f.valor = *v;
        }
        leitura.linhas.push_back(std::move(f));
    }
    return leitura;
}

LeituraFolha leArquivoFolha(const QString& caminho)
{
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly))
        return {{}, QStringLiteral("Não foi possível ler o arquivo %1: %2").arg(caminho, f.errorString())};
    return leFolha(f.readAll());
}

Decimal total(const std::vector<Liquidacao>& liquidacoes)
{
    Decimal t;
    for (const Liquidacao& l : liquidacoes)
        t += l.valor;
    return t;
}

Decimal total(const std::vector<LinhaFolha>& linhas)
{
    Decimal t;
    for (const LinhaFolha& l : linhas)
        t += l.valor;
    return t;
}

Conferencia confere(const std::vector<Liquidacao>& liquidacoes, const std::vector<LinhaFolha>& linhas)
{
    // Either side empty gives SemDados even when the other has values; otherwise the sums must be
    // exactly equal.
    if (liquidacoes.empty() || linhas.empty())
        return Conferencia::SemDados;
    return total(liquidacoes) == total(linhas) ? Conferencia::Conferem : Conferencia::NaoConferem;
}

QString destinoCopia(const QString& caminho, const QString& exercicio, const QString& origem)
{
    // Only the file name of origem is kept and placed in the exercise's output folder.
    return pastaSaida(caminho, exercicio) + QFileInfo(origem).fileName();
}

ResultadoCopia copia(const QString& origem, const QString& destino, bool substituir)
{
    QFile entrada(origem);
    // A folder or a missing path both give OrigemNaoEncontrada.
    if (!QFileInfo(origem).isFile())
        return {Copia::OrigemNaoEncontrada, OrigemNaoEncontrada};
    const QFileInfo alvo(destino);
    const QString falha = QStringLiteral("Não foi possível copiar o arquivo para %1:\n").arg(destino);
    if (alvo.exists()) {
        // Canonical paths catch the same file named another way, so a file already in place is
        // reported as copied before the overwrite question is asked.
        if (alvo.canonicalFilePath() == QFileInfo(origem).canonicalFilePath())
            return {Copia::Copiado, QStringLiteral("O arquivo já está no diretório de exportação.")};
        if (!substituir)
            return {Copia::DestinoExiste, QStringLiteral("Substituir Arquivo Existente: %1?").arg(destino)};
    }
    // The run creates only the last level of its folder: a missing base folder is the user's to fix.
    const QString pasta = alvo.absolutePath();
    // mkdir creates only the last level: a missing parent makes the copy fail with this message.
    if (!QDir(pasta).exists() && !QDir().mkdir(pasta))
        return {Copia::Falhou, falha + QStringLiteral("o diretório %1 não pôde ser criado.").arg(pasta)};
    if (!entrada.open(QIODevice::ReadOnly))
        return {Copia::Falhou, falha + entrada.errorString()};
    ArquivoSaida saida(destino);
    if (!saida.abre())
        return {Copia::Falhou, falha + saida.erro()};
    while (!entrada.atEnd()) {
        // The file is copied in blocks of 65536 bytes, so its size does not decide memory use.
        const QByteArray bloco = entrada.read(1 << 16);
        // An empty block with an error set is a read failure; a short write is a write failure.
        if (bloco.isEmpty() && entrada.error() != QFileDevice::NoError)
            return {Copia::Falhou, falha + entrada.errorString()};
        if (saida.dispositivo().write(bloco) != bloco.size())
            return {Copia::Falhou, falha + saida.dispositivo().errorString()};
    }
    // A failure of conclui is reported like any other write failure.
    if (!saida.conclui())
        return {Copia::Falhou, falha + saida.erro()};
    return {Copia::Copiado, CopiaConcluida};
}

} // namespace comparacao
