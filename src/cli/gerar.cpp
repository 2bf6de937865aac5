// rered-cli gerar: a whole generation run with every parameter of the generation screen.

#include "app/arquivos.h"
#include "app/arquivosaida.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "checks/verificacoes.h"
#include "comando.h"
#include "engine/catalogo.h"
#include "engine/relatorios.h"
#include "engine/trabalho.h"
#include "engine/geracao.h"
#include "generators/geradores.h"
#include "plataforma/sinais.h"
#include "plataforma/terminal.h"

#include <QFile>
#include <QTextStream>

#include <atomic>
#include <cstdio>

namespace {

// Ctrl+C, SIGTERM and SIGHUP work as "Cancelar", from the command's first instant.
std::atomic<bool> cancelamentoPedido = false;

// Runs when the platform reports an interrupt or termination request. It only raises the flag; the
// check at the start of the connection callback and `cancelaQuando` read it. Every kind of
// `Pedido` is treated the same.
void aoPedido(plataforma::Pedido)
{
    cancelamentoPedido = true;
}

// Turns CRLF and lone CR into LF so multi-line texts print as separate lines. CRLF is replaced
// first; otherwise each CRLF would become two line breaks. For example, "a\r\nb\rc" becomes
// "a\nb\nc".
QString linhasDeTela(QString texto)
{
    return texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

// Prints the run as it goes: messages and the progress bar on stderr.
class ObservadorTerminal : public Observador {
public:
    // Set from --substituir-zip before the run. When true, `confirma` answers yes without asking
    // anyone.
    bool substituirZip = false;
    // Collects every SQL text the run reports, one per line. It is written to the --log-sql file
    // after the run, whatever the outcome.
    QString sqlLog;

    // Erases the progress bar first so the message starts on a clean line. Only Erro and
    // Advertencia get their own tag; any other icon prints as INFO. The focus argument is ignored.
    void mensagem(Icone icone, const QString& titulo, const QString& texto, Foco) override
    {
        limpaBarra();
        const char* tipo = icone == Icone::Erro ? "ERRO" : (icone == Icone::Advertencia ? "AVISO" : "INFO");
        cli::erro(QStringLiteral("[%1] %2: %3").arg(QString::fromLatin1(tipo), titulo, linhasDeTela(texto)));
    }
    // The order matters. The flag wins outright. With no terminal on stdin the answer is no, and
    // the message names the option that would have said yes. Only then is the user asked on
    // stderr.
    bool confirma(const QString&, const QString& texto) override
    {
        if (substituirZip)
            return true;
        if (!plataforma::entradaEhTerminal()) {
            cli::erro(linhasDeTela(texto) + QStringLiteral(" Não (use --substituir-zip)."));
            return false;
        }
        limpaBarra();
        std::fprintf(stderr, "%s [s/N] ", linhasDeTela(texto).toUtf8().constData());
        // The buffer is zero-filled, and `fgets` reads at most 15 characters of the answer. Only a
        // first character of 's' or 'S' counts as yes; end of input or a read error counts as no.
        char resposta[16] = {};
        return std::fgets(resposta, sizeof resposta, stdin) && (resposta[0] == 's' || resposta[0] == 'S');
    }
    // Stores the overall position and total, then redraws the bar.
    void progressoTotal(int posicao, int maximo) override
    {
        posicao_ = posicao;
        maximo_ = maximo;
        desenha();
    }
    // The caption is shown after "Gerando Arquivo:" on the bar until the next file or wait message
    // replaces it.
    void arquivoAtual(const QString& legenda) override
    {
        legenda_ = legenda;
        desenha();
    }
    void sql(const QString& texto) override { sqlLog += texto + u'\n'; }
    // Wait messages reuse the caption slot of the bar, and only when a total is known.
    // `simplified` collapses the line breaks into spaces: "Lendo\r\nlançamentos", 3, 10 shows
    // "Lendo lançamentos (3/10)".
    void aguarde(const QString& texto, int posicao, int maximo) override
    {
        if (maximo > 0)
            arquivoAtual(linhasDeTela(texto).simplified() + QStringLiteral(" (%1/%2)").arg(posicao).arg(maximo));
    }

    // Public so that `executa` can erase the bar before printing results. "\r\033[K" goes back to
    // column 0 and clears the line. Nothing is written when no bar is on screen, so repeated calls
    // are harmless.
    void limpaBarra()
    {
        if (terminal_ && desenhada_) {
            std::fputs("\r\033[K", stderr);
            desenhada_ = false;
        }
    }

private:
    // Draws nothing when stderr is not a terminal or no total has arrived yet.
    void desenha()
    {
        if (!terminal_ || maximo_ <= 0)
            return;
        const int largura = 30;
        // Filled cells are proportional to progress, using integer division: position 7 of 20
        // gives 7*30/20 = 10 '#' and 20 '.'. `min` caps the fill at 30 if the position passes the
        // total.
        const int cheio = std::min(largura, posicao_ * largura / std::max(1, maximo_));
        const QString barra = QString(cheio, u'#') + QString(largura - cheio, u'.');
        const QString texto = QStringLiteral("\r\033[K[%1] %2/%3 %4").arg(barra).arg(posicao_).arg(maximo_)
                                  .arg(legenda_.isEmpty() ? QString() : QStringLiteral("Gerando Arquivo: ") + legenda_);
        // The line is cut at 160 characters, counting the four-character clear prefix, and flushed
        // at once because stderr output is drawn in place.
        std::fputs(texto.left(160).toUtf8().constData(), stderr);
        std::fflush(stderr);
        desenhada_ = true;
    }
    // Decided once, when the observer is built.
    bool terminal_ = plataforma::erroEhTerminal();
    // Tells whether a partial bar line is on screen that must be cleared before other output.
    bool desenhada_ = false;
    int posicao_ = 0, maximo_ = 0;
    QString legenda_;
};

// An output that could not be written, said on stderr as it happens.
QString falta(const QString& caminho, const QString& causa)
{
    // Prints the failure at once and also returns it, so the caller can add the same text to the
    // list of missing outputs.
    const QString texto = QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral(": ") + causa;
    cli::erro(texto);
    return texto;
}

// The status row's situation in words; a file a cancellation or a failure stopped half-way says so
// (its path column does), whatever its image.
QString situacao(const LinhaStatus& l)
{
    // A file that a cancellation or failure stopped carries a marker in its path column. That
    // marker is shown as its situation instead of the one derived from the image.
    if (l.caminho == ArquivoCancelado || l.caminho == ArquivoInterrompido)
        return l.caminho;
    return resumo::situacao(l.imagem);
}

class Gerar : public Comando {
public:
    QString nome() const override { return QStringLiteral("gerar"); }
    QString descricao() const override
    {
        return QStringLiteral("Gera os arquivos do SIM (as opções omitidas vêm dos últimos parâmetros usados).");
    }
    // Options with a third string take a value of that name; the others are flags. The reference,
    // responsibility and send-type texts are built from the same lists `montaPedido` matches
    // against.
    QList<QCommandLineOption> opcoes() const override
    {
        return {
            {QStringLiteral("referencia"), QStringLiteral("Referência: 00 (orçamento) ou o mês, 01 a 12."), QStringLiteral("RR")},
            {QStringLiteral("responsabilidade"),
             QStringLiteral("Responsável pelo envio: ") + listas::responsabilidades().join(QStringLiteral(", ")) + u'.',
             QStringLiteral("XX")},
            {QStringLiteral("tipo-envio"),
             QStringLiteral("Tipo de envio: ") + listas::tiposEnvio().join(QStringLiteral(", "))
                 + QStringLiteral(" (padrão: X)."),
             QStringLiteral("T")},
            {QStringLiteral("municipio"), QStringLiteral("Código do município no TCM."), QStringLiteral("COD")},
            {QStringLiteral("entidade"), QStringLiteral("Código da entidade contábil."), QStringLiteral("COD")},
            {QStringLiteral("saida"), QStringLiteral("Diretório onde serão gravados os arquivos."), QStringLiteral("DIR")},
            {QStringLiteral("consolidar"), QStringLiteral("Fazer dados consolidados (somente PR).")},
            {QStringLiteral("zipar"), QStringLiteral("Zipar os arquivos gerados.")},
            {QStringLiteral("grupos"), QStringLiteral("Grupos a gerar, separados por vírgula (padrão: os da referência)."), QStringLiteral("LISTA")},
            {QStringLiteral("desmarcar"), QStringLiteral("Arquivos a não gerar, por código: 101,205."), QStringLiteral("LISTA")},
            {QStringLiteral("substituir-zip"), QStringLiteral("Substitui um arquivo zip existente sem perguntar.")},
            {QStringLiteral("pdf-oficio"), QStringLiteral("Grava o ofício em PDF."), QStringLiteral("ARQ")},
            {QStringLiteral("pdf-etiqueta"), QStringLiteral("Grava as etiquetas em PDF."), QStringLiteral("ARQ")},
            {QStringLiteral("pdf-erros"), QStringLiteral("Grava o relatório de erros em PDF."), QStringLiteral("ARQ")},
            {QStringLiteral("log-sql"), QStringLiteral("Grava o SQL executado."), QStringLiteral("ARQ")},
            {QStringLiteral("resumo-json"), QStringLiteral("Grava os parâmetros, a lista de status e o log de erros em JSON."), QStringLiteral("ARQ")},
            cli::opcaoTempoLimite(),
        };
    }

    // The group legends come from the catalog when the help is produced.
    QString detalhes() const override
    {
        QStringList grupos;
        for (const QString& g : catalogo::grupos())
            grupos << catalogo::legendaGrupo(g);
        return QStringLiteral(
                   "Faz o que o botão \"Gerar Arquivos\" da tela de geração faz: os arquivos vão para "
                   "DIR/PAAAA, a lista de status e a quantidade de erros aparecem no fim e cada problema "
                   "encontrado vai para o log de erros (--pdf-erros, --resumo-json). As opções omitidas vêm "
                   "da última geração (TCMCEPARAM.ini), como a tela as lembra. Ao fim, a entrega é conferida "
                   "como rered-cli conferir faz: cada divergência entre os arquivos do mês, ou com a entrega do "
                   "mês anterior na mesma pasta, também vai para o log de erros. Toda geração que grava arquivos "
                   "deixa ao lado deles, em DIR/PAAAA, o seu resumo (o mesmo de --resumo-json), com o nome do zip "
                   "e a extensão .json (057202603P000001.json; o do orçamento com 00 no lugar do mês): o quadro do "
                   "ano e rered-cli comparar o leem.\n\n"
                   "Num terminal, a barra de progresso aparece na saída de erros. Ctrl+C, SIGTERM e SIGHUP "
                   "funcionam como \"Cancelar\", desde o início do comando: a geração para antes do próximo "
                   "registro (uma consulta em curso é interrompida em poucos segundos, mesmo com o servidor "
                   "travado), o arquivo inacabado é apagado e o status de saída é 1. Um servidor que fica sem "
                   "responder por --tempo-limite segundos (e não responde quando perguntado se está no ar) encerra "
                   "a geração com a mensagem de conexão perdida: os arquivos completos ficam, e o que estava sendo "
                   "gravado aparece como incompleto.\n\n"
                   "Um arquivo zip existente só é substituído com --substituir-zip ou com a resposta \"s\" no "
                   "terminal; sem isso, a geração termina com status 2, apontando o arquivo zip antigo, que não "
                   "contém os arquivos desta geração. Uma geração por vez grava numa pasta de saída "
                   "(PAAAA/RERED.LCK a reserva): uma segunda na mesma pasta é recusada.\n\n"
                   "Grupos: ")
               + grupos.join(QStringLiteral(", ")) + u'.';
    }
    // These three codes are exactly the values the `switch` at the end of `executa` returns.
    QList<StatusSaida> statusSaida() const override
    {
        return {{0, QStringLiteral("A geração terminou sem erros no log (ou não havia nada a exportar) e tudo o "
                                   "que foi pedido foi gravado.")},
                {1, QStringLiteral("A geração terminou com erros no log, ou foi cancelada (também por Ctrl+C, "
                                   "SIGTERM ou SIGHUP).")},
                {2, QStringLiteral("Uma verificação recusou a geração, ela falhou (a conexão com o banco perdida "
                                   "entre elas), ou uma saída pedida (o zip, um PDF, --log-sql, --resumo-json, as "
                                   "configurações, os arquivos de trabalho) não pôde ser gravada; cada uma é apontada "
                                   "com a causa, e --resumo-json diz \"incompleta\".")}};
    }
    // Each example pairs an argument list with a description of what it does.
    QList<Exemplo> exemplos() const override
    {
        return {
            {{QStringLiteral("--pasta"), QStringLiteral("/srv/torv"), QStringLiteral("--referencia"), QStringLiteral("03"),
              QStringLiteral("--responsabilidade"), QStringLiteral("PR"), QStringLiteral("--municipio"), QStringLiteral("57"),
              QStringLiteral("--entidade"), QStringLiteral("1"), QStringLiteral("--saida"), QStringLiteral("/srv/sim"),
              QStringLiteral("--pdf-erros"), QStringLiteral("erros-marco.pdf")},
             QStringLiteral("Gera a entrega de março da prefeitura do município 57 em /srv/sim/PAAAA e grava o "
                            "relatório de erros em PDF.")},
            {{QStringLiteral("--pasta"), QStringLiteral("/srv/torv"), QStringLiteral("--referencia"), QStringLiteral("03"),
              QStringLiteral("--grupos"), QStringLiteral("BAL"), QStringLiteral("--zipar"), QStringLiteral("--substituir-zip")},
             QStringLiteral("Gera só os balancetes de março, com os demais parâmetros da última geração, e os "
                            "compacta no arquivo zip da entrega, substituindo o existente.")},
            {{QStringLiteral("--pasta"), QStringLiteral("/srv/torv"), QStringLiteral("--referencia"), QStringLiteral("00"),
              QStringLiteral("--desmarcar"), QStringLiteral("205"), QStringLiteral("--pdf-oficio"), QStringLiteral("oficio.pdf"),
              QStringLiteral("--pdf-etiqueta"), QStringLiteral("etiqueta.pdf")},
             QStringLiteral("Gera a entrega do orçamento sem o arquivo 205 e grava o ofício e as etiquetas em PDF.")},
        };
    }

    int executa(const QCommandLineParser& linha) override
    {
        // Heard for the whole command; the database client, which would take these requests for
        // itself and shut its engine down, gets them back from the start.
        plataforma::PedidosDoSistema pedidos({plataforma::Pedido::Interrupcao, plataforma::Pedido::Encerramento}, aoPedido);
        // Everything below runs only with an open connection. The request handler object is passed
        // along as well.
        return cli::comConexao(linha, [&](Conexao& conexao) {
            // A request that arrives while the connection is opening ends the command here, before
            // any parameter is read. It gets status 1, like a cancelled run.
            if (cancelamentoPedido) {
                cli::erro(QStringLiteral("[ERRO] Atenção: Operação Cancelada."));
                return 1;
            }
            // The last generation's parameters, read from the D folder. They fill in every option
            // the command line leaves out.
            const ParametrosGeracao lembrados =
                ParametrosPrograma(conexao.host().CaminhoSistema(QStringLiteral("D"))).leGeracao();
            PedidoGeracao p;
            QString erro;
            // An invalid option value ends the command with 2 before any generation object exists.
            if (!montaPedido(linha, lembrados, &p, &erro)) {
                cli::erro(erro);
                return 2;
            }
            // The observer lives on this stack frame for the whole run, and the generation uses it
            // by reference.
            ObservadorTerminal obs;
            obs.substituirZip = linha.isSet(QStringLiteral("substituir-zip"));
            Geracao g(conexao, todosOsGeradores(), obs);
            // The delivery check is attached before the run so it happens as part of `executa`.
            g.confereCom(verificacoes::daGeracao);
            // Needs `g.selecao()`, so it must come after the generation is built. Unknown groups
            // or file codes end the command with 2.
            if (!montaSelecao(linha, p, lembrados, g.selecao(), &erro)) {
                cli::erro(erro);
                return 2;
            }
            // Uses the same flag the signal handler sets, so a request from now on stops the run
            // between records.
            g.cancelaQuando(cancelamentoPedido);
            const ResultadoGeracao r = g.executa(p);
            // The bar may still be on screen; it is cleared before the report is printed.
            obs.limpaBarra();
            // A database error has its own reporter. Any other failure prints the run's error
            // text.
            if (r.erroBanco)
                cli::relataErro(*r.erroBanco);
            else if (r.desfecho == Desfecho::Falhou)
                cli::erro(QStringLiteral("O seguinte erro ocorreu...\nErro:") + linhasDeTela(r.erro));
            // The status table is printed for every outcome that produced status rows, including
            // failures.
            relata(g);
            // Every output asked for that could not be written is named with its cause, and the
            // run does not end as a success.
            QStringList faltas;
            // Warnings from the run count as missing outputs, so they alone are enough to make the
            // exit code 2.
            for (const QString& aviso : r.avisos)
                faltas << linhasDeTela(aviso);
            // Writes raw bytes to the path given by the option. A failed write is printed and
            // recorded.
            const auto grava = [&](const char* opcao, const QByteArray& conteudo) {
                const QString caminho = linha.value(QString::fromLatin1(opcao));
                QString erro;
                if (!ArquivoSaida::grava(caminho, conteudo, &erro))
                    faltas << falta(caminho, erro);
            };
            // For a refused or failed run the PDF options are skipped entirely, and nothing is
            // added to `faltas`. The switch returns 2 for those outcomes anyway.
            if (r.desfecho != Desfecho::Recusada && r.desfecho != Desfecho::Falhou)
                imprime(linha, g, conexao, faltas);
            // Written even when the run stopped early, holding whatever SQL was seen.
            if (linha.isSet(QStringLiteral("log-sql")))
                grava("log-sql", obs.sqlLog.toUtf8());
            // The summary is written last so it lists every output that failed before it. A
            // failure to write the summary itself joins `faltas` only after this copy was taken,
            // but it still changes the exit code.
            if (linha.isSet(QStringLiteral("resumo-json"))) {
                resumo::Resumo doc = g.resumo(r.desfecho);
                doc.saidasNaoGravadas = faltas;
                grava("resumo-json", resumo::json(doc));
            }
            // For example, ComErros with all outputs written gives 1. The same run with one PDF
            // not written gives 2. Recusada, Falhou or any other outcome gives 2.
            const bool saidasGravadas = faltas.isEmpty();
            switch (r.desfecho) {
            case Desfecho::Sucesso:
            case Desfecho::NadaExportado: return saidasGravadas ? 0 : 2;
            case Desfecho::ComErros:
            case Desfecho::Cancelada: return saidasGravadas ? 1 : 2;
            default: return 2;
            }
        }, &pedidos);
    }

private:
    // Starts from the remembered values and lets each option that was given override its field.
    // `tipoEnvio` is the exception: it starts at 0 instead of a remembered value.
    static bool montaPedido(const QCommandLineParser& l, const ParametrosGeracao& lembrados, PedidoGeracao* p,
                            QString* erro)
    {
        p->referencia = lembrados.referencia;
        p->responsabilidade = lembrados.responsavelEnvio;
        p->tipoEnvio = 0; // "X - Padrão" unless asked
        p->caminho = lembrados.caminho;
        p->municipio = lembrados.unidade;
        p->empresa = lembrados.empresa;
        p->nomeEmpresa = lembrados.nomeEmpresa;
        // An unset option keeps the remembered index. Otherwise the value is trimmed and
        // upper-cased, then compared with the first `tamanhoChave` characters of each item; the
        // first match stores its index. So " pr " with key length 2 matches an item beginning with
        // "PR".
        auto indice = [&](const char* opcao, const QStringList& itens, int tamanhoChave, int* destino) {
            if (!l.isSet(QString::fromLatin1(opcao)))
                return true;
            const QString v = l.value(QString::fromLatin1(opcao)).trimmed().toUpper();
            for (int i = 0; i < itens.size(); ++i) {
                if (itens[i].left(tamanhoChave) == v) {
                    *destino = i;
                    return true;
                }
            }
            *erro = QStringLiteral("Valor inválido para --%1: %2").arg(QString::fromLatin1(opcao), v);
            return false;
        };
        // Short-circuits, so the error names the first invalid option in this order.
        if (!indice("referencia", listas::referencias(), 2, &p->referencia)
            || !indice("responsabilidade", listas::responsabilidades(), 2, &p->responsabilidade)
            || !indice("tipo-envio", listas::tiposEnvio(), 1, &p->tipoEnvio))
            return false;
        if (l.isSet(QStringLiteral("municipio")))
            p->municipio = l.value(QStringLiteral("municipio"));
        // A new entity code drops the remembered name, which belonged to the old code.
        if (l.isSet(QStringLiteral("entidade"))) {
            p->empresa = l.value(QStringLiteral("entidade"));
            p->nomeEmpresa.clear();
        }
        if (l.isSet(QStringLiteral("saida")))
            p->caminho = l.value(QStringLiteral("saida"));
        // Flags come only from the command line: leaving them out means false, whatever the last
        // generation used.
        p->consolidar = l.isSet(QStringLiteral("consolidar"));
        p->zipar = l.isSet(QStringLiteral("zipar"));
        return true;
    }

    // A valid reference reselects the groups for its two-character code. Without one, the
    // remembered group marks are restored, and "TOD" is taken as marked when it was not stored.
    static bool montaSelecao(const QCommandLineParser& l, const PedidoGeracao& p, const ParametrosGeracao& lembrados,
                             SelecaoArquivos& s, QString* erro)
    {
        if (p.referencia >= 0)
            s.mudaReferencia(listas::referencias().at(p.referencia).left(2));
        else
            s.restauraGrupos(lembrados.grupos, lembrados.grupos.value(QStringLiteral("TOD"), true));
        if (l.isSet(QStringLiteral("grupos"))) {
            // Names are upper-cased, split at commas, and empty pieces are dropped. Each trimmed
            // name must be a catalog group, or nothing is marked and the command fails.
            const QStringList pedidos = l.value(QStringLiteral("grupos")).toUpper().split(u',', Qt::SkipEmptyParts);
            for (const QString& g : pedidos) {
                if (!catalogo::grupos().contains(g.trimmed())) {
                    *erro = QStringLiteral("Grupo desconhecido: ") + g;
                    return false;
                }
            }
            // Every catalog group is set, so --grupos replaces the selection rather than adding to
            // it. An unlisted group ends up unmarked, and so does a listed group the selection
            // does not enable.
            for (const QString& g : catalogo::grupos())
                s.marcaGrupo(g, pedidos.contains(g) && s.grupoHabilitado(g));
        }
        if (l.isSet(QStringLiteral("desmarcar"))) {
            // Each code must name a catalog entry that appears in the checklist. The first bad
            // code stops with an error.
            for (const QString& c : l.value(QStringLiteral("desmarcar")).split(u',', Qt::SkipEmptyParts)) {
                const LinhaCatalogo* linha = catalogo::procura(c.trimmed());
                if (!linha || !linha->naChecklist()) {
                    *erro = QStringLiteral("Arquivo sem entrada na lista de escolha: ") + c;
                    return false;
                }
                // Unmarking runs after the group marks, so it wins over a group that would include
                // the entry.
                s.marcaEntrada(linha->entradaChecklist(), false);
            }
        }
        return true;
    }

    // The three printed reports as PDF files, from this run's data; each one asked for that could not
    // be written goes to `faltas`.
    static void imprime(const QCommandLineParser& l, Geracao& g, Conexao& conexao, QStringList& faltas)
    {
        // Prints the path on success. A failure goes both to stderr and to `faltas`.
        auto grava = [&faltas](const QString& caminho, const documento::Documento& d) {
            QString erro;
            if (documento::gravaPdf(caminho, d, &erro))
                cli::saida(QStringLiteral("PDF gravado: ") + caminho);
            else
                faltas << falta(caminho, erro);
        };
        // The client data is read once and shared by the three reports.
        const DadosCliente cliente = g.cliente();
        if (l.isSet(QStringLiteral("pdf-erros")))
            grava(l.value(QStringLiteral("pdf-erros")), relatorios::erros(cliente, g.log().linhas()));
        if (l.isSet(QStringLiteral("pdf-oficio"))) {
            const ParametrosOficio parametros =
                ParametrosPrograma(conexao.host().CaminhoSistema(QStringLiteral("D"))).leOficio();
            grava(l.value(QStringLiteral("pdf-oficio")),
                  relatorios::oficio(cliente, g.oficio(), g.entidades(), parametros, QDate::currentDate()));
        }
        if (l.isSet(QStringLiteral("pdf-etiqueta"))) {
            // With no label data, nothing is printed. That still counts as a requested output that
            // was not written, so the exit code becomes 2.
            if (g.etiqueta()) {
                grava(l.value(QStringLiteral("pdf-etiqueta")), relatorios::etiquetas(*g.etiqueta()));
            } else {
                faltas << QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta.");
                cli::erro(faltas.last());
            }
        }
    }

    static void relata(const Geracao& g)
    {
        // With no status rows, nothing is printed, not even the error count.
        if (g.status().empty())
            return;
        // A negative width left-aligns, and a positive width right-aligns. File names are padded
        // to 14 on the left, line counts to 7 on the right, and sizes to 10 on the right.
        QString t = QStringLiteral("%1  %2  %3  %4\n").arg(QStringLiteral("Arquivo Gerado"), -14)
                        .arg(QStringLiteral("Linhas"), 7).arg(QStringLiteral("Tamanho"), 10).arg(QStringLiteral("Descrição do Arquivo"));
        for (const LinhaStatus& l : g.status())
            t += QStringLiteral("%1  %2  %3  %4  [%5]\n").arg(l.arquivo, -14).arg(l.linhas, 7).arg(l.tamanho, 10)
                     .arg(l.descricao, situacao(l));
        t += QStringLiteral("Quant. de Erros: ") + g.log().rotuloContador();
        // The folder and zip lines appear only when the run filled them in.
        if (!g.valores().PastaSaida.isEmpty())
            t += QStringLiteral("\nArquivos em: ") + arquivos::caminhoNativo(g.valores().PastaSaida);
        if (!g.arquivoZip().isEmpty())
            t += QStringLiteral("\nArquivo zip: ") + g.arquivoZip();
        cli::saida(t);
    }
};
} // namespace

std::unique_ptr<Comando> comandoGerar() { return std::make_unique<Gerar>(); }
