// Where a delivery is, with what parameters it was made, and its month generated again beside it.

#include "comparacao.h"

#include "app/arquivos.h"
#include "engine/catalogo.h"
#include "engine/geracao.h"
#include "generators/geradores.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

namespace comparacao {

namespace {

// municipality (3), year (4), month (2), responsibility letter, entity (6)
const QRegularExpression& padraoLote()
{
    // Built once and shared by every check of a delivery name in this file. It is
    // case-insensitive, so a lower-case "p" is accepted as the responsibility letter; doLote
    // upper-cases it before mapping. For example, "057202602P000001" gives 057, 2026, 02, P and
    // 000001.
    static const QRegularExpression r(QStringLiteral("^(\\d{3})(\\d{4})(\\d{2})([PCI])(\\d{6})$"),
                                      QRegularExpression::CaseInsensitiveOption);
    return r;
}

// Every refusal in this file leaves through here, so callers catch one exception type,
// ErroLeitura, carrying a message meant for the user.
[[noreturn]] void falha(const QString& motivo)
{
    throw ErroLeitura{motivo};
}

// The months ("03") of which a folder, or its PAAAA folders, holds SIM text files or zips.
QStringList mesesEm(const QString& caminho)
{
    // A text file's name is two letters, a four-digit year, the month and a three-letter group, so
    // "NE202602.DCD" yields "02".
    static const QRegularExpression texto(QStringLiteral("^[A-Z]{2}\\d{4}(\\d{2})\\.[A-Z]{3}$"),
                                          QRegularExpression::CaseInsensitiveOption);
    QStringList pastas = {caminho};
    for (const QString& p : QDir(caminho).entryList({QStringLiteral("P????")}, QDir::Dirs, QDir::Name))
        pastas << QDir(caminho).filePath(p);
    // A set, so a month found in several files or folders counts once; the caller uses its size as
    // the number of distinct months.
    QSet<QString> meses;
    for (const QString& p : pastas) {
        for (const QString& n : QDir(p).entryList(QDir::Files)) {
            // A file matching neither the text pattern nor a delivery-named zip is ignored; for a
            // zip, the month is the name's third capture.
            if (const QRegularExpressionMatch m = texto.match(n); m.hasMatch())
                meses.insert(m.captured(1));
            else if (const QRegularExpressionMatch z = padraoLote().match(QFileInfo(n).completeBaseName());
                     z.hasMatch() && n.endsWith(QStringLiteral(".zip"), Qt::CaseInsensitive))
                meses.insert(z.captured(3));
        }
    }
    // Sorted so that the message listing several months shows them in order, e.g. "02, 03".
    QStringList r(meses.begin(), meses.end());
    r.sort();
    return r;
}

// A budget delivery holds the budget's files (.ORC, OR.BAS, UO.BAS), which no month has; its zip
// and files carry January.
bool doOrcamento(const Entrega& e)
{
    const QStringList a = e.arquivos();
    // One budget file is enough to mark the whole delivery as the budget's.
    return std::any_of(a.begin(), a.end(), [](const QString& x) {
        return x.endsWith(QStringLiteral(".ORC")) || x == u"OR.BAS" || x == u"UO.BAS";
    });
}

// The groups are the files' three-letter suffixes, each taken once, in the order the files are
// listed: "NE.DCD" and "LI.DCD" give a single "DCD".
QStringList gruposDe(const Entrega& e)
{
    QStringList g;
    for (const QString& a : e.arquivos()) {
        if (!g.contains(a.right(3)))
            g << a.right(3);
    }
    return g;
}

ParametrosEntrega doLote(const QString& lote, const Entrega& e)
{
    const QRegularExpressionMatch m = padraoLote().match(lote);
    ParametrosEntrega p;
    p.municipio = m.captured(1);
    p.exercicio = m.captured(2);
    // A budget delivery gets reference "00" even though its name carries January ("01").
    p.referencia = doOrcamento(e) ? QStringLiteral("00") : m.captured(3);
    const QChar letra = m.captured(4).toUpper().front();
    // P becomes "PR", C becomes "CA", and any other letter (under the pattern only I) becomes
    // "UG".
    p.responsabilidade = letra == u'P' ? QStringLiteral("PR") : letra == u'C' ? QStringLiteral("CA") : QStringLiteral("UG");
    // Read as a number, so the six-digit entity loses its leading zeros: "000001" becomes "1".
    p.entidade = QString::number(m.captured(5).toLongLong());
    p.grupos = gruposDe(e);
    return p;
}

// What only the run's summary knows; the groups of the files in the delivery stay (a group the
// summary does not name may hold files of an earlier run, and they are compared too).
void completa(ParametrosEntrega& p, const QString& caminho)
{
    QString erro;
    // A summary that exists but cannot be read stops the comparison; there is no fallback to the
    // parameters taken from the names.
    const std::optional<resumo::Resumo> r = resumo::le(caminho, &erro);
    if (!r)
        falha(QStringLiteral("O resumo da geração não pôde ser lido: ") + erro);
    p.tipoEnvio = r->tipoEnvio;
    p.consolidar = r->consolidar;
    // The summary's entity replaces the one parsed from the name.
    p.entidade = r->entidade;
    p.desmarcados = r->desmarcados;
    // The delivery's own groups stay first; a group named only by the summary is appended.
    for (const QString& g : r->grupos) {
        if (!p.grupos.contains(g))
            p.grupos << g;
    }
    // A non-empty resumo is what later tells the report that the parameters came from a summary.
    p.resumo = QDir::toNativeSeparators(caminho);
    p.geradoEm = r->geradoEm;
}

} // namespace

EntregaLocalizada localiza(const QString& caminho, const QString& referencia, const QString& entidade)
{
    const QFileInfo info(caminho);
    const QString nativo = QDir::toNativeSeparators(caminho);
    // A file must be a zip named like a delivery; the extension is compared case-insensitively.
    if (info.isFile()) {
        const QString lote = info.completeBaseName();
        const QRegularExpressionMatch m = padraoLote().match(lote);
        if (!m.hasMatch() || info.suffix().compare(QStringLiteral("zip"), Qt::CaseInsensitive) != 0)
            falha(nativo + QStringLiteral(" não tem o nome do zip de uma entrega (município, ano, mês, responsabilidade "
                                          "e entidade: 057202602P000001.zip)."));
        // The year and month from the name, e.g. "202602", tell emZip which month's files to take.
        EntregaLocalizada r{entrega::emZip(caminho, m.captured(2) + m.captured(3)), {}};
        r.parametros = doLote(lote, *r.entrega);
        // An explicit reference must equal the one derived from the name, so a budget zip fits
        // only "00" or an empty reference.
        if (!referencia.isEmpty() && referencia != r.parametros.referencia)
            falha(nativo + QStringLiteral(" é a entrega da referência ") + r.parametros.referencia
                  + QStringLiteral(", não da ") + referencia + u'.');
        // The summary is looked for beside the zip, named from the lote and reference. Without it,
        // the parameters stay those of the name: send type "X", not consolidated.
        const QString doResumo = info.dir().filePath(resumo::nomeArquivo(lote, r.parametros.referencia));
        if (QFileInfo::exists(doResumo))
            completa(r.parametros, doResumo);
        return r;
    }
    if (!info.isDir())
        falha(nativo + QStringLiteral(" não existe."));
    // The budget is filed under January, so "00" searches month "01". An empty reference leaves
    // the month to be found by mesesEm.
    QString mes = referencia == u"00" ? QStringLiteral("01") : referencia;
    if (mes.isEmpty()) {
        const QStringList meses = mesesEm(caminho);
        // Finding no month, or more than one, stops here and asks for the reference.
        if (meses.size() != 1)
            falha((meses.isEmpty() ? QStringLiteral("Nenhuma entrega em ") + nativo
                                   : QStringLiteral("Há entregas de mais de um mês em ") + nativo + QStringLiteral(" (")
                                         + meses.join(QStringLiteral(", ")) + u')')
                  + QStringLiteral(": informe a referência."));
        mes = meses.first();
    }
    QString erro;
    std::optional<entrega::Localizada> l = entrega::localiza(caminho, mes, {}, entidade, &erro);
    if (!l)
        falha(erro);
    // When the folder holds the month's zip, the search restarts on that zip with the same
    // arguments, so zips always go through the file branch above.
    if (!l->lote.isEmpty())
        return localiza(QDir(l->pasta).filePath(l->lote + QStringLiteral(".zip")), referencia, entidade);
    // Text files name neither the entity nor the responsibility: the summary of their run does.
    const QString ano = l->entrega->anoMes().left(4);
    // A given reference wins; otherwise the reference is "00" for a budget delivery and the month
    // found for any other.
    const QString ref = referencia.isEmpty() ? (doOrcamento(*l->entrega) ? QStringLiteral("00") : mes) : referencia;
    QStringList resumos = resumo::doMes(l->pasta, ano, ref);
    if (!entidade.isEmpty())
        resumos.removeIf([&](const QString& r) {
            // The part of the summary's base name after its first ten characters is compared
            // numerically with the entity, so "1" matches "000001".
            return QFileInfo(r).completeBaseName().mid(10).toLongLong() != entidade.toLongLong();
        });
    // Exactly one summary must remain; none and several each get their own message.
    if (resumos.size() != 1)
        falha(QStringLiteral("Os arquivos de ") + ref + u'/' + ano + QStringLiteral(" em ")
              + QDir::toNativeSeparators(l->pasta)
              + (resumos.isEmpty() ? QStringLiteral(" não dizem o município, a responsabilidade nem a entidade da geração, "
                                                    "e não há resumo dela ao lado deles: informe o zip da entrega.")
                                   : QStringLiteral(" têm resumos de mais de uma entidade: informe a entidade.")));
    EntregaLocalizada r{std::move(l->entrega), {}};
    // The summary's base name is parsed as a lote name, then the reference is overwritten with ref
    // and the summary's fields are applied.
    r.parametros = doLote(QFileInfo(resumos.first()).completeBaseName(), *r.entrega);
    r.parametros.referencia = ref;
    completa(r.parametros, resumos.first());
    return r;
}

namespace {

// Passes the run's progress on and keeps its messages: a refused run says why in one of them.
class Repasse : public Observador {
public:
    // Forwards every notification unchanged to destino_, keeping only the last message's text.
    explicit Repasse(Observador& destino) : destino_(destino) {}
    QString ultimaMensagem;

    void mensagem(Icone icone, const QString& titulo, const QString& texto, Foco foco) override
    {
        // Carriage returns become spaces in the kept copy so it fits into a one-line error; the
        // forwarded text is left untouched.
        ultimaMensagem = QString(texto).replace(u'\r', u' ');
        destino_.mensagem(icone, titulo, texto, foco);
    }
    void statusAlterado(int indice, const LinhaStatus& linha) override { destino_.statusAlterado(indice, linha); }
    void progressoTotal(int posicao, int maximo) override { destino_.progressoTotal(posicao, maximo); }
    void progressoParcial(int posicao, int maximo) override { destino_.progressoParcial(posicao, maximo); }
    void arquivoAtual(const QString& legenda) override { destino_.arquivoAtual(legenda); }
    void aguarde(const QString& texto, int posicao, int maximo) override { destino_.aguarde(texto, posicao, maximo); }

private:
    Observador& destino_;
};

// Index of the first item that starts with the prefix, or -1 when none does; for example, "PR"
// finds the list entry beginning with "PR".
int indice(const QStringList& itens, QStringView inicio)
{
    for (int i = 0; i < itens.size(); ++i) {
        if (itens[i].startsWith(inicio))
            return i;
    }
    return -1;
}

} // namespace

Comparacao executa(Conexao& conexao, const QString& caminho, const QString& referencia, const QString& entidade,
                   Observador& observador)
{
    // Locating comes first, so a bad path fails before any scratch folder or run is created.
    EntregaLocalizada l = localiza(caminho, referencia, entidade);
    return executa(conexao, std::move(l), observador);
}

Comparacao executa(Conexao& conexao, EntregaLocalizada l, Observador& observador)
{
    const ParametrosEntrega& p = l.parametros;
    // QTemporaryDir deletes the folder and its contents when it goes out of scope, including when
    // falha throws.
    QTemporaryDir rascunho;
    if (!rascunho.isValid())
        falha(QStringLiteral("Não foi possível criar uma pasta temporária para gerar a entrega de novo: ")
              + rascunho.errorString());
    Repasse repasse(observador);
    Geracao g(conexao, todosOsGeradores(), repasse);
    // The run is redirected to the scratch folder before anything else is asked of it.
    g.emRascunho(rascunho.path());
    const QString exercicio = g.exercicio();
    // The regenerated month has to come from the delivery's own year; the year of the open
    // database is compared first.
    if (exercicio != p.exercicio)
        falha(QStringLiteral("A entrega é do exercício ") + p.exercicio + QStringLiteral("; o banco aberto é o de ")
              + exercicio + QStringLiteral(". Abra a instalação do exercício da entrega."));

    SelecaoArquivos& s = g.selecao();
    s.mudaReferencia(p.referencia);
    for (const QString& grupo : catalogo::grupos())
        s.marcaGrupo(grupo, p.grupos.contains(grupo) && s.grupoHabilitado(grupo));
    for (const QString& codigo : p.desmarcados) {
        // A code that is unknown to the catalogue, or whose line is not on the checklist, is
        // skipped.
        if (const LinhaCatalogo* c = catalogo::procura(codigo); c && c->naChecklist())
            s.marcaEntrada(c->entradaChecklist(), false);
    }
    PedidoGeracao pedido;
    pedido.referencia = p.referencia.toInt();
    // Responsibility and send type become positions in their lists, matched by prefix; a value
    // with no match is passed on as -1.
    pedido.responsabilidade = indice(listas::responsabilidades(), p.responsabilidade);
    pedido.tipoEnvio = indice(listas::tiposEnvio(), QStringView(&p.tipoEnvio, 1));
    pedido.consolidar = p.consolidar;
    pedido.municipio = p.municipio;
    pedido.empresa = p.entidade;
    pedido.caminho = rascunho.path() + u'/';
    const ResultadoGeracao r = g.executa(pedido);
    // A refused, failed or cancelled run ends the comparison. The run's own error is preferred;
    // otherwise the last message it showed is used.
    if (r.desfecho == Desfecho::Recusada || r.desfecho == Desfecho::Falhou || r.desfecho == Desfecho::Cancelada)
        falha(QStringLiteral("A entrega não pôde ser gerada de novo: ")
              + (r.erro.isEmpty() ? repasse.ultimaMensagem : r.erro));

    // The new files are read from the run's output-folder setting, for the delivered month's year
    // and month.
    const std::unique_ptr<Entrega> hoje =
        entrega::emPasta(arquivos::caminhoNativo(g.valores().PastaSaida), l.entrega->anoMes());
    Comparacao c;
    c.origem = l.entrega->origem();
    c.cliente = g.cliente().nome;
    c.parametros = p;
    c.feitaEm = QDateTime::currentDateTime();
    // The delivered side is passed first, so "entregue" and "hoje" in each difference keep that
    // order.
    c.arquivos = compara(*l.entrega, *hoje);
    return c;
}

namespace {
// A pointer to member lets the three totals share one loop over the files.
int soma(const std::vector<ArquivoComparado>& arquivos, int ArquivoComparado::*contagem)
{
    int n = 0;
    for (const ArquivoComparado& a : arquivos)
        n += a.*contagem;
    return n;
}
} // namespace

int Comparacao::incluidos() const { return soma(arquivos, &ArquivoComparado::incluidos); }
int Comparacao::excluidos() const { return soma(arquivos, &ArquivoComparado::excluidos); }
int Comparacao::alterados() const { return soma(arquivos, &ArquivoComparado::alterados); }

QString Comparacao::conclusao() const
{
    // For example, "02/2026".
    const QString mes = parametros.referencia + u'/' + parametros.exercicio;
    if (!reenvioNecessario())
        return QStringLiteral("Nenhuma diferença: os dados de hoje geram a entrega de ") + mes
               + QStringLiteral(" como ela foi enviada. Não é preciso reenviá-la.");
    // The names, as delivered, of the files with any change, in the comparison's order.
    QStringList mudados;
    for (const ArquivoComparado& a : arquivos) {
        if (a.mudou())
            mudados << a.nomeEntregue;
    }
    // The counts are listed as changed, then added, then removed, followed by the changed files'
    // names.
    return QStringLiteral("A entrega de ") + mes + QStringLiteral(" não é mais o que os dados de hoje geram (")
           + QString::number(alterados()) + QStringLiteral(" registro(s) alterado(s), ") + QString::number(incluidos())
           + QStringLiteral(" incluído(s), ") + QString::number(excluidos()) + QStringLiteral(" excluído(s), em ")
           + mudados.join(QStringLiteral(", "))
           + QStringLiteral("). É preciso reenviá-la (tipo de envio \"A - Reenvios Devido a Atualizações de Dados\"), "
                            "ou desfazer as alterações nos lançamentos do mês.");
}

} // namespace comparacao
