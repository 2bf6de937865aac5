/*
 * Builds the error-log rows of a delivery. confere runs the checks across its files, and adds the
 * continuity checks against the previous month when any trial balance is present. confereLeiautes
 * checks each SIM file against its layout. daGeracao first records which files of a generation run
 * hold records, then loads the previous month from the same folder and turns read failures into
 * warnings.
 */
#include "verificacoes.h"
#include "visoes.h"
#include "engine/catalogo.h"
#include "leiautes.h"

#include <QDir>
#include <algorithm>
#include <QFileInfo>

namespace verificacoes {

std::vector<RegistroErro> confere(const Entrega& atual, const Entrega* anterior, const QString& semAnterior)
{
    std::vector<Verificacao> lista = daEntrega(atual.anoMes());
    // A month continues the one before from February on, when its trial balances are delivered.
    using namespace visoes;
    // If any of these files is not absent, the month counts as delivering trial balances. Only
    // then is a previous month looked for and the continuity checks appended.
    const QStringList balancetes = {br::Arquivo,  bd::Arquivo,  extra::RX,  extra::DX,
                                    contabil::BC, contabil::BB, BE.arquivo, BA.arquivo};
    const bool comBalancetes = std::any_of(balancetes.begin(), balancetes.end(), [&](const QString& b) {
        return atual.situacao(b) != Entrega::Situacao::Ausente;
    });
    const QString mesAnterior = comBalancetes ? entrega::mesAnterior(atual.anoMes()) : QString();
    if (!mesAnterior.isEmpty()) {
        std::vector<Verificacao> c = continuidade(atual.anoMes());
        lista.insert(lista.end(), std::make_move_iterator(c.begin()), std::make_move_iterator(c.end()));
    }
    std::vector<RegistroErro> linhas = conferencia::executa(lista, atual, anterior);
    if (!mesAnterior.isEmpty() && !anterior) {
        // mesAnterior is yyyymm, so 202402 becomes 02/2024.
        const QString mes = mesAnterior.right(2) + u'/' + mesAnterior.left(4);
        RegistroErro e;
        e.STATUS = QStringLiteral("ADVERTENCIA");
        e.TIPO = QStringLiteral("ENTREGA DE ") + mes;
        e.ID = conferencia::Continuidade;
        e.ERRO = QStringLiteral("A ENTREGA DE ") + mes
                 + (semAnterior.isEmpty() ? QStringLiteral(" NÃO FOI ENCONTRADA NA PASTA DESTA ENTREGA") : semAnterior)
                 + QStringLiteral(": A CONTINUIDADE DOS BALANCETES NÃO FOI CONFERIDA.");
        e.CORRIGIR = QStringLiteral("ENTREGA ANTERIOR AUSENTE");
        e.SOLUCAO = QStringLiteral("GERE OS MESES NA MESMA PASTA DE SAÍDA E GUARDE NELA CADA ENTREGA (OS ARQUIVOS OU O "
                                   "ZIP) PARA QUE CADA MÊS SEJA CONFERIDO COM O ANTERIOR.");
        // The warning goes ahead of every row from conferencia::executa.
        linhas.insert(linhas.begin(), e);
    }
    return linhas;
}

std::vector<RegistroErro> confereLeiautes(const Entrega& e)
{
    std::vector<RegistroErro> r;
    for (const QString& arquivo : e.arquivos()) {
        // A file whose name on disk matches no layout is skipped and adds no row.
        const leiautes::NomeSim nome = leiautes::porNomeArquivo(e.nomeNoDisco(arquivo));
        if (!nome.leiaute)
            continue;
        const LinhaCatalogo* catalogado = catalogo::procura(nome.leiaute->codigo);
        // Falls back to the file's name on disk when the catalogue has no entry for the code.
        const QString tipo = nome.leiaute->codigo + QStringLiteral(" - ")
                             + (catalogado ? catalogado->titulo : e.nomeNoDisco(arquivo));
        for (const leiautes::Problema& p : leiautes::confereArquivo(*nome.leiaute, e.conteudo(arquivo))) {
            RegistroErro x;
            x.SEQ = p.seq;
            x.STATUS = QStringLiteral("ERRO");
            x.TIPO = tipo;
            x.ID = p.rotulo.isEmpty() ? e.nomeNoDisco(arquivo) : p.rotulo;
            QString onde = p.linha > 0 ? QStringLiteral("LINHA %1").arg(p.linha) : e.nomeNoDisco(arquivo);
            if (p.seq > 0)
                onde += QStringLiteral(", CAMPO %1 (%2)").arg(p.seq).arg(p.rotulo);
            x.ERRO = onde + QStringLiteral(": ") + p.mensagem;
            // CORRIGIR quotes the field's value only when the problem carries one.
            x.CORRIGIR = p.valor.isEmpty() ? QString() : QStringLiteral("VALOR DO CAMPO: \"") + p.valor + u'"';
            r.push_back(x);
        }
    }
    return r;
}

namespace {
// The single row returned when the checks themselves hit a read error.
RegistroErro naoConferida(const QString& motivo)
{
    RegistroErro e;
    e.STATUS = QStringLiteral("ADVERTENCIA");
    e.TIPO = QStringLiteral("CONFERÊNCIA DA ENTREGA");
    e.ID = conferencia::Conferencia;
    e.ERRO = QStringLiteral("A ENTREGA NÃO FOI CONFERIDA: ") + motivo;
    e.CORRIGIR = QStringLiteral("ARQUIVO ILEGÍVEL");
    e.SOLUCAO = QStringLiteral("CONFIRA O ARQUIVO E GERE A ENTREGA NOVAMENTE; \"rered-cli conferir\" CONFERE UMA "
                               "ENTREGA JÁ GERADA.");
    return e;
}
} // namespace

std::vector<RegistroErro> daGeracao(const EntregaGerada& gerada)
{
    // A file of the run without records was removed, or is a mandatory file left empty.
    QHash<QString, Entrega::Situacao> situacoes;
    for (const QString& arquivo : gerada.arquivos) {
        // The run's names carry no month, so yyyymm goes after the two-letter prefix: NE.DCD with
        // 202403 is looked up as NE202403.DCD. A file that is missing or has zero bytes counts as
        // having no records.
        const QFileInfo f(QDir(gerada.pasta).filePath(arquivo.left(2) + gerada.anoMes + arquivo.mid(2)));
        situacoes.insert(arquivo.toUpper(), f.isFile() && f.size() > 0 ? Entrega::Situacao::ComRegistros
                                                                      : Entrega::Situacao::SemRegistros);
    }
    const std::unique_ptr<Entrega> atual = entrega::daGeracao(gerada.pasta, gerada.anoMes, situacoes);
    std::unique_ptr<Entrega> anterior;
    QString semAnterior;
    // A previous delivery that fails to read does not stop the run. Its message becomes the reason
    // in the continuity warning.
    try {
        anterior = entrega::anteriorNaPasta(gerada.pasta, gerada.anoMes, gerada.nomeLote);
    } catch (const ErroLeitura& e) {
        semAnterior = QStringLiteral(" NÃO PÔDE SER LIDA (") + e.mensagem + u')';
    }
    try {
        // A read error during the checks replaces every row with one warning.
        return confere(*atual, anterior.get(), semAnterior);
    } catch (const ErroLeitura& e) {
        return {naoConferida(e.mensagem)};
    }
}

} // namespace verificacoes
