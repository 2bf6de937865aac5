/*
 * Imports one month of the payroll files in two passes over the same reader, percorreArquivo. In
 * the first pass, importa runs it over each record's file without a callback, only to collect
 * faults. The municipality code is shared by reference: the first valid CDTCMCE sets it, and every
 * later line of every file must match it. In the second pass, only if no file was refused, importa
 * opens one transaction and runs the reader again with a callback that inserts each sound line.
 * Any mismatch between the passes, or any database error, rolls everything back. completa and
 * relatorio then summarise the ArquivoFolha list that importa filled.
 */
#include "importacaofolha.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "app/win1252.h"
#include "engine/linhasim.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace folha {

bool mesValido(const QString& mes)
{
    // Two digits and nothing else: toInt() alone takes "+1" and " 1".
    static const QRegularExpression Mes(QStringLiteral("^(0[1-9]|1[0-2])$"));
    return Mes.match(mes).hasMatch();
}

namespace {

// Takes exactly three ASCII digits, so "07" and "0A1" fail, and so do non-ASCII digits.
bool tresDigitos(const QString& texto)
{
    return texto.size() == 3 && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// Where the items every line is checked by sit in a record (0-based).
struct ItensConferidos {
    // posicao is 1-based and returns 0 for a missing column, so 1 is subtracted. Every one of the
    // nine records lists TPDOCUMENT, DTREFEDOCU and CDTCMCE, so none of these indexes becomes -1.
    explicit ItensConferidos(const Registro& r)
        : tipo(r.posicao(u"TPDOCUMENT") - 1), referencia(r.posicao(u"DTREFEDOCU") - 1), municipio(r.posicao(u"CDTCMCE") - 1)
    {
    }
    qsizetype tipo, referencia, municipio;
};

// The faults of one line's items against its record, the month and the municipality.
QStringList confere(const Registro& r, const ItensConferidos& p, QStringList& itens, const QString& periodo,
                    QString& municipio)
{
    // Example for 958, which has 17 fields: a line of 18 items whose last item is empty becomes 17
    // items, but an 18th item that is not empty refuses the line.
    const qsizetype esperado = qsizetype(r.campos.size());
    // A comma ending the line leaves one empty item past the last field.
    if (itens.size() == esperado + 1 && itens.last().isEmpty())
        itens.removeLast();
    // A blank line counts as a fault, so one empty line in the middle refuses the whole file.
    if (itens.isEmpty())
        return {QStringLiteral("Linha em branco.")};
    // A wrong count returns at once, since the three positions checked below would point at the
    // wrong items.
    if (itens.size() != esperado)
        return {QStringLiteral("A linha tem %1 itens; o registro %2 tem %3. Nada é gravado deslocado.")
                    .arg(itens.size())
                    .arg(r.codigo)
                    .arg(esperado)};
    QStringList falhas;
    if (itens.at(p.tipo) != r.codigo)
        falhas << QStringLiteral("Tipo de documento (TPDOCUMENT) \"%1\" num arquivo do registro %2.")
                      .arg(itens.at(p.tipo), r.codigo);
    // periodo is the year followed by the month, for example "2026" + "03" = "202603", and
    // DTREFEDOCU must equal it exactly.
    if (itens.at(p.referencia) != periodo)
        falhas << QStringLiteral("Mês de referência (DTREFEDOCU) \"%1\" diferente do mês escolhido, %2.")
                      .arg(itens.at(p.referencia), periodo);
    const QString& cdtcmce = itens.at(p.municipio);
    // An invalid code never sets `municipio`. Only the first valid code does, and it then binds
    // all later lines and files.
    if (!tresDigitos(cdtcmce))
        falhas << QStringLiteral("Código do município (CDTCMCE) \"%1\" inválido: deve ter 3 dígitos.").arg(cdtcmce);
    else if (municipio.isEmpty())
        municipio = cdtcmce;
    else if (cdtcmce != municipio)
        falhas << QStringLiteral("Código do município (CDTCMCE) \"%1\" diferente do \"%2\" dos registros anteriores.")
                      .arg(cdtcmce, municipio);
    // Lengths are measured after tiraPrimeiraVirgula has run, so they count what would be stored.
    // The item number in the message is 1-based.
    for (qsizetype i = 0; i < itens.size(); ++i) {
        if (itens[i].size() > LarguraColuna)
            falhas << QStringLiteral("Item %1 (%2) com %3 caracteres; o máximo é %4.")
                          .arg(i + 1)
                          .arg(r.campos[size_t(i)].coluna)
                          .arg(itens[i].size())
                          .arg(LarguraColuna);
    }
    return falhas;
}

// Each item loses its first comma (a quoted item may hold more) and then the blanks and control
// characters at its ends; the agent's address (item 35 of 951) is stored as split.
void tiraPrimeiraVirgula(const Registro& r, QStringList& itens)
{
    // Code points up to 0x20, and DEL, count as blanks.
    const auto branco = [](QChar c) { return c.unicode() <= 0x20 || c.unicode() == 0x7f; };
    // Stops at the shorter of the item list and the field list, so a line with extra items does
    // not index past `campos`.
    for (qsizetype i = 0; i < itens.size() && i < qsizetype(r.campos.size()); ++i) {
        if (r.codigo == u"951" && r.campos[size_t(i)].coluna == u"ENDEREAGEN")
            continue;
        QString& item = itens[i];
        const qsizetype virgula = item.indexOf(u',');
        // Only an item that had a comma is trimmed; an item without one is kept with any blanks at
        // its ends. For example, "1,234.56" becomes "1234.56".
        if (virgula < 0)
            continue;
        item.remove(virgula, 1);
        qsizetype inicio = 0, fim = item.size();
        while (inicio < fim && branco(item[inicio]))
            ++inicio;
        while (fim > inicio && branco(item[fim - 1]))
            --fim;
        item = item.sliced(inicio, fim - inicio);
    }
}

// One "?" per column, in field order, so each line's items bind by position. For 958 that is 17
// markers.
QString insercao(const Registro& r)
{
    const QStringList colunas = r.colunas();
    QStringList marcas;
    for (qsizetype i = 0; i < colunas.size(); ++i)
        marcas << QStringLiteral("?");
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(r.tabela, colunas.join(QStringLiteral(", ")), marcas.join(QStringLiteral(", ")));
}

const QString NadaGravado = QStringLiteral("Nada foi gravado: o mês ficou como estava.");

QString nomeDoArquivo(const ArquivoFolha& a)
{
    return QFileInfo(a.caminho).fileName();
}

} // namespace

ArquivoFolha percorreArquivo(const Registro& r, const QString& caminho, const QString& periodo, QString& municipio,
                             const PorRegistro& porRegistro)
{
    ArquivoFolha a;
    a.registro = &r;
    a.caminho = caminho;
    QFile f(caminho);
    if (!f.open(QIODevice::ReadOnly)) {
        a.situacao = SituacaoArquivo::Recusado;
        a.falhas.push_back({0, QStringLiteral("Não foi possível ler o arquivo: ") + f.errorString()});
        return a;
    }
    const ItensConferidos conferidos(r);
    // LF or CR LF ends a line; the end of the last line needs none.
    for (int numero = 1; !f.atEnd(); ++numero) {
        QByteArray bytes = f.readLine();
        // readLine keeps the line end, so LF and then CR are chopped. A last line without a line
        // end is left whole.
        if (bytes.endsWith('\n'))
            bytes.chop(1);
        if (bytes.endsWith('\r'))
            bytes.chop(1);
        const QString linha = win1252::decodifica(bytes);
        // The NUL position is reported 1-based, and the line is skipped.
        if (const qsizetype nulo = linha.indexOf(QChar(0)); nulo >= 0) {
            a.falhas.push_back({numero, QStringLiteral("A linha contém o caractere nulo (NUL) na posição %1: o "
                                                       "arquivo está danificado; gere-o de novo no sistema da folha.")
                                            .arg(nulo + 1)});
            continue;
        }
        LinhaDividida d = divideLinhaSim(linha);
        if (!d.erro.isEmpty()) {
            a.falhas.push_back({numero, d.erro});
            continue;
        }
        // The comma is removed before the checks, so the width limit applies to the text that will
        // be stored.
        tiraPrimeiraVirgula(r, d.itens);
        const QStringList falhas = confere(r, conferidos, d.itens, periodo, municipio);
        for (const QString& motivo : falhas)
            a.falhas.push_back({numero, motivo});
        // Faulty lines do not stop the reading, so every faulty line is listed. Only lines without
        // faults are counted in `lidas` and passed to the callback.
        if (falhas.isEmpty()) {
            ++a.lidas;
            if (porRegistro)
                porRegistro(numero, d.itens);
        }
    }
    if (f.error() != QFileDevice::NoError)
        a.falhas.push_back({0, QStringLiteral("Não foi possível ler o arquivo até o fim: ") + f.errorString()});
    // A file with no lines and no faults ends as Lido, with `lidas` at 0.
    a.situacao = a.falhas.empty() ? SituacaoArquivo::Lido : SituacaoArquivo::Recusado;
    return a;
}

ArquivoFolha leArquivo(const Registro& r, const QString& caminho, const QString& periodo, QString& municipio)
{
    std::vector<QStringList> linhas;
    // The items are gathered in a local vector and moved into `linhas` after the pass.
    ArquivoFolha a = percorreArquivo(r, caminho, periodo, municipio,
                                     [&linhas](int, const QStringList& itens) { linhas.push_back(itens); });
    a.linhas = std::move(linhas);
    return a;
}

ResultadoImportacao importa(fb::Banco& banco, const PedidoImportacao& pedido, const Progresso& progresso)
{
    ResultadoImportacao res;
    // The request is checked before any file is touched. A blank folder is refused even if its
    // trimmed path would resolve.
    if (pedido.pasta.trimmed().isEmpty() || !QFileInfo(arquivos::caminhoNativo(pedido.pasta)).isDir()) {
        res.recusa = PastaInexistente;
        return res;
    }
    if (!mesValido(pedido.mes)) {
        res.recusa = MesNaoEscolhido;
        res.focaMes = true;
        return res;
    }
    const QString periodo = pedido.ano + pedido.mes;
    // Each record has one step for the check and at most one for storing. A file that is absent or
    // refused gets no second step, so `feitos` may end below `total`.
    const int total = 2 * int(registros().size());
    int feitos = 0;
    const auto avanca = [&](const ArquivoFolha& a) {
        ++feitos;
        if (progresso)
            progresso(feitos, total, a);
    };

    // 1. Every file is read and checked before anything is stored.
    bool presente = false, recusado = false;
    for (const Registro& r : registros()) {
        const QString caminho = arquivos::localiza(pedido.pasta, r.nomeArquivo(pedido.ano, pedido.mes));
        if (QFileInfo(caminho).isFile()) {
            res.arquivos.push_back(percorreArquivo(r, caminho, periodo, res.municipio, {}));
            presente = true;
            // The loop goes on past a refused file, so the faults of all nine files are reported
            // together.
            recusado = recusado || res.arquivos.back().situacao == SituacaoArquivo::Recusado;
        } else {
            // An absent file still takes its slot, so `arquivos` keeps the order of registros().
            res.arquivos.push_back({&r, caminho, SituacaoArquivo::Ausente, {}, {}});
        }
        avanca(res.arquivos.back());
    }
    if (recusado)
        return res;
    if (!presente) {
        res.erro = QStringLiteral("Nenhum arquivo da folha de %1 foi encontrado na pasta informada.").arg(periodo);
        return res;
    }
    // Every present file was sound, so an empty code here means none of them had a line.
    if (res.municipio.isEmpty()) {
        // Without a record there is no municipality whose month could be replaced.
        res.erro = QStringLiteral("Os arquivos encontrados não têm nenhum registro: nada foi importado.");
        return res;
    }

    // 2. One transaction: the month of this municipality is replaced, table by table, or nothing is.
    // Each file is read again, a line at a time, and its records stored as they are read: the month
    // never sits in memory. A file changed since it was checked fails its line and stores nothing.
    fb::Transacao t = banco.inicia();
    // These two values bind the two "?" marks of `filtro`.
    const fb::Parametros entrega = {res.municipio, periodo};
    for (ArquivoFolha& a : res.arquivos) {
        if (a.situacao != SituacaoArquivo::Lido)
            continue;
        const Registro& r = *a.registro;
        int linha = 0;
        try {
            const QString filtro = QStringLiteral(" WHERE CDTCMCE = ? AND DTREFEDOCU = ?");
            // FIRST 1 makes this an existence test: a single row is enough.
            if (!t.consulta(QStringLiteral("SELECT FIRST 1 1 FROM ") + r.tabela + filtro, entrega).vazio()) {
                // Without `substituir`, only this file is left out. The other files are still
                // stored in the same transaction, and completa() will then return false.
                if (!pedido.substituir) {
                    a.situacao = SituacaoArquivo::JaImportado;
                    a.falhas.push_back(
                        {0, QStringLiteral("O mês %1 do município %2 já foi importado em %3; marque a exclusão "
                                           "dos dados já importados para substituí-lo.")
                                .arg(periodo, res.municipio, r.tabela)});
                    avanca(a);
                    continue;
                }
                t.executa(QStringLiteral("DELETE FROM ") + r.tabela + filtro, entrega);
            }
            fb::Comando insere = t.prepara(insercao(r));
            fb::Parametros valores;
            // The reread works on a copy, so res.municipio cannot change. Because the copy is
            // already set, any record with another code becomes a fault.
            QString municipio = res.municipio;
            const ArquivoFolha relido =
                percorreArquivo(r, a.caminho, periodo, municipio, [&](int numero, const QStringList& itens) {
                    // The line being stored is kept, so that an exception thrown by executa can be
                    // laid on it.
                    linha = numero;
                    valores.assign(itens.begin(), itens.end());
                    insere.executa(valores);
                });
            // Rows from this file may already be inserted when a later line fails, so the rollback
            // is needed. An equal `lidas` count shows the file still has the lines that were
            // checked.
            if (relido.situacao != SituacaoArquivo::Lido || relido.lidas != a.lidas) {
                t.desfaz();
                a.situacao = SituacaoArquivo::Recusado;
                a.falhas = relido.falhas;
                a.falhas.push_back({0, QStringLiteral("O arquivo mudou durante a importação; importe-o de novo.")});
                res.erro = NadaGravado;
                return res;
            }
        } catch (const fb::Erro& e) {
            t.desfaz();
            // The record is blamed only when a line was being stored and doValor() holds on the
            // error; every other error is reported as a failure of the database.
            if (linha > 0 && e.doValor()) {
                a.situacao = SituacaoArquivo::Recusado;
                a.falhas.push_back({linha, QStringLiteral("O banco de dados recusou o registro: ") + e.mensagem()});
                res.erro = NadaGravado;
            } else {
                // Not the file's fault: the database itself failed.
                res.erroBanco = e;
                res.erro = QStringLiteral("O banco de dados falhou durante a gravação; nada foi gravado e o mês ficou "
                                          "como estava.\n")
                           + conexao::causaDoErro(e);
            }
            return res;
        }
        avanca(a);
    }
    // A file becomes Gravado only after the commit; a JaImportado file keeps that state.
    t.confirma();
    res.gravou = true;
    for (ArquivoFolha& a : res.arquivos) {
        if (a.situacao == SituacaoArquivo::Lido)
            a.situacao = SituacaoArquivo::Gravado;
    }
    return res;
}

bool ResultadoImportacao::completa() const
{
    // Returns false when the request was refused, when there is any error, when nothing was
    // committed, or when any file is neither absent nor stored.
    if (!recusa.isEmpty() || !erro.isEmpty() || !gravou)
        return false;
    for (const ArquivoFolha& a : arquivos) {
        if (a.situacao != SituacaoArquivo::Ausente && a.situacao != SituacaoArquivo::Gravado)
            return false;
    }
    return true;
}

QStringList ResultadoImportacao::relatorio() const
{
    // A file that is wrong throughout would list every line: the first ones tell what is wrong.
    constexpr size_t Maximo = 20;
    QStringList linhas;
    if (!recusa.isEmpty())
        linhas << recusa;
    for (const ArquivoFolha& a : arquivos) {
        const QString arquivo = a.registro->tabela + QStringLiteral(" - ") + nomeDoArquivo(a);
        for (size_t i = 0; i < a.falhas.size() && i < Maximo; ++i) {
            const Falha& f = a.falhas[i];
            linhas << arquivo + (f.linha > 0 ? QStringLiteral(", linha %1").arg(f.linha) : QString())
                          + QStringLiteral(": ") + f.motivo;
        }
        if (a.falhas.size() > Maximo)
            linhas << arquivo + QStringLiteral(": e mais %1 falha(s).").arg(a.falhas.size() - Maximo);
    }
    if (!erro.isEmpty())
        linhas << erro;
    return linhas;
}

} // namespace folha
