// rered-cli comparar: a delivery against today's data, its month generated again into a scratch
// folder and compared record by record.

#include "app/conexao.h"
#include "checks/comparacao.h"
#include "comando.h"
#include "engine/documento.h"
#include "engine/observador.h"
#include "plataforma/terminal.h"

#include <QSaveFile>

#include <cstdio>

namespace {

// The run's progress on one line of stderr, in a terminal.
class Progresso : public Observador {
public:
    // The label is drawn only when stderr is a terminal, so logs and pipes never receive escape
    // codes. "\r\033[K" returns to column one and erases the line, so each file's label overwrites
    // the previous one. A 150-character label shows only its first 100.
    void arquivoAtual(const QString& legenda) override
    {
        if (!terminal_ || legenda.isEmpty())
            return;
        std::fputs(("\r\033[KGerando de novo: " + legenda.left(100)).toUtf8().constData(), stderr);
        std::fflush(stderr);
        // This remembers that a progress line is on screen, so limpa erases something only when
        // something was drawn.
        desenhada_ = true;
    }
    // Must run before any report or error text is printed; otherwise that text would start on the
    // same terminal line as the progress. Both the failure and the success paths below call it
    // first.
    void limpa()
    {
        if (desenhada_)
            std::fputs("\r\033[K", stderr);
        desenhada_ = false;
    }

private:
    // Checked once, when the object is built, not once per label.
    bool terminal_ = plataforma::erroEhTerminal();
    bool desenhada_ = false;
};

class Comparar : public Comando {
public:
    QString nome() const override { return QStringLiteral("comparar"); }
    QString descricao() const override
    {
        return QStringLiteral("Compara uma entrega já enviada com o que os dados de hoje geram para o mesmo mês.");
    }
    QList<QCommandLineOption> opcoes() const override
    {
        return {
            {QStringLiteral("entrega"),
             QStringLiteral("O zip da entrega, ou a pasta com os seus arquivos (a pasta P<ano> ou a de saída)."),
             QStringLiteral("ZIP|PASTA")},
            {QStringLiteral("referencia"),
             QStringLiteral("O mês, quando a pasta tem entregas de mais de um (00 para o orçamento)."),
             QStringLiteral("MM")},
            {QStringLiteral("entidade"), QStringLiteral("A entidade, quando a pasta tem entregas de mais de uma."),
             QStringLiteral("COD")},
            {QStringLiteral("pdf"), QStringLiteral("Grava o relatório da comparação em PDF."), QStringLiteral("ARQ")},
            {QStringLiteral("resumo-json"), QStringLiteral("Grava a comparação inteira em JSON."), QStringLiteral("ARQ")},
        };
    }
    QString detalhes() const override
    {
        return QStringLiteral(
            "Gera de novo o mês da entrega, com os parâmetros dela, numa pasta temporária (nada muda na pasta de "
            "saída, no banco, nas configurações nem nos arquivos de trabalho), e compara cada arquivo da entrega "
            "com a sua nova versão registro a registro. Os registros são casados pela sua chave (o documento: "
            "órgão, unidade, data e número do empenho, da liquidação, da nota de pagamento...; a dotação, a "
            "rubrica ou a conta nos balancetes), não pela linha. Para cada arquivo saem os registros incluídos, "
            "excluídos e alterados desde a entrega, e de cada alterado os campos que mudaram, pelo nome, com o "
            "valor entregue e o de hoje. O resumo diz se é preciso reenviar a entrega.\n\n"
            "Os parâmetros vêm da própria entrega: o nome do zip diz o município, o exercício, o mês, a "
            "responsabilidade e a entidade, e os arquivos dizem os grupos. O tipo de envio, a consolidação e os "
            "arquivos desmarcados vêm do resumo que a geração deixa ao lado dos arquivos (o nome do zip com "
            ".json); sem ele, o envio é tomado como X, sem consolidação. Arquivos de texto sem o resumo ao lado "
            "não dizem a entidade: informe o zip.\n\n"
            "O banco aberto (--pasta) deve ser o do exercício da entrega.");
    }
    QList<StatusSaida> statusSaida() const override
    {
        return {{0, QStringLiteral("Nada mudou: os dados de hoje geram a entrega como ela foi enviada.")},
                {1, QStringLiteral("Algum registro foi incluído, excluído ou alterado desde a entrega: é preciso "
                                   "reenviá-la.")},
                {2, QStringLiteral("A entrega não foi encontrada ou não pôde ser lida, o mês não pôde ser gerado de "
                                   "novo, o banco não abriu, ou o PDF ou o JSON não pôde ser gravado.")}};
    }
    QList<Exemplo> exemplos() const override
    {
        return {
            {{QStringLiteral("--pasta"), QStringLiteral("/srv/torv"), QStringLiteral("--entrega"),
              QStringLiteral("/srv/sim/P2026/057202602P000001.zip"), QStringLiteral("--pdf"),
              QStringLiteral("fevereiro.pdf")},
             QStringLiteral("Compara a entrega de fevereiro da prefeitura com os dados de hoje e grava o relatório "
                            "em PDF.")},
            {{QStringLiteral("--pasta"), QStringLiteral("/srv/torv"), QStringLiteral("--entrega"), QStringLiteral("/srv/sim"),
              QStringLiteral("--referencia"), QStringLiteral("03"), QStringLiteral("--resumo-json"), QStringLiteral("marco.json")},
             QStringLiteral("Compara a entrega de março que está em /srv/sim/PAAAA (o zip ou os arquivos com o "
                            "resumo da geração) e grava a comparação em JSON.")},
        };
    }

    int executa(const QCommandLineParser& linha) override
    {
        // --referencia is optional here; when it is absent, an empty string is passed on and the
        // month comes from the delivery itself.
        const QString referencia = linha.value(QStringLiteral("referencia")).trimmed();
        bool ok = false;
        const int mes = referencia.toInt(&ok);
        // A given --referencia must be exactly two digits from 00 to 12. "03" and "00" (the
        // budget) pass; "3" fails the size check; "13" and "1a" fail the range or toInt check. The
        // value is trimmed first, so " 03" passes.
        if (!linha.isSet(QStringLiteral("entrega"))
            || (!referencia.isEmpty() && (!ok || referencia.size() != 2 || mes < 0 || mes > 12))) {
            cli::erro(QStringLiteral("Informe --entrega (e --referencia 00 a 12, se preciso). \"rered-cli comparar "
                                     "--help\" mostra as opções."));
            return 2;
        }
        // Everything after validation runs inside comConexao, so a database that does not open, or
        // an uncaught database error, also ends in status 2.
        return cli::comConexao(linha, [&](Conexao& conexao) {
            Progresso progresso;
            comparacao::Comparacao c;
            // Only ErroLeitura (the delivery could not be found or read) is handled here. Other
            // exceptions propagate to comConexao, which reports them without erasing the progress
            // line.
            try {
                c = comparacao::executa(conexao, linha.value(QStringLiteral("entrega")), referencia,
                                        linha.value(QStringLiteral("entidade")).trimmed(), progresso);
            } catch (const ErroLeitura& e) {
                progresso.limpa();
                cli::erro(e.mensagem);
                return 2;
            }
            progresso.limpa();
            // The text report is printed before any file is written, so it still appears when the
            // PDF or the JSON fails.
            relata(c);
            // Both files are attempted even if the first one fails; any single failure turns this
            // false.
            bool gravado = true;
            if (linha.isSet(QStringLiteral("pdf"))) {
                const QString caminho = linha.value(QStringLiteral("pdf"));
                QString erro;
                if (documento::gravaPdf(caminho, comparacao::relatorio(c), &erro))
                    cli::saida(QStringLiteral("PDF gravado: ") + caminho);
                else
                    gravado = falhou(caminho, erro);
            }
            if (linha.isSet(QStringLiteral("resumo-json"))) {
                const QString caminho = linha.value(QStringLiteral("resumo-json"));
                QSaveFile f(caminho);
                const QByteArray j = comparacao::json(c);
                // QSaveFile writes to a temporary file and replaces the target only on commit. A
                // failed or short write (fewer bytes than the JSON's size) therefore leaves any
                // existing file untouched.
                if (!(f.open(QIODevice::WriteOnly) && f.write(j) == j.size() && f.commit()))
                    gravado = falhou(caminho, f.errorString());
            }
            // A write failure outranks a needed resend: changes found plus a failed PDF gives 2,
            // not 1. With no changes and every file written, the result is 0.
            return !gravado ? 2 : c.reenvioNecessario() ? 1 : 0;
        });
    }

private:
    // It always returns false, so the caller can assign its result straight to `gravado`.
    static bool falhou(const QString& caminho, const QString& erro)
    {
        cli::erro(QStringLiteral("Não foi possível gravar ") + caminho + QStringLiteral(": ") + erro);
        return false;
    }

    // Per file its counts, and of each record that changed its key and fields; a hundred records
    // of a file at most (the PDF and the JSON have more).
    static void relata(const comparacao::Comparacao& c)
    {
        // n is compared before being incremented. The 101st difference triggers the tail line
        // instead of being printed: with 130 differences, 100 are listed, then "... e mais 30."
        constexpr int Mostrados = 100;
        QString t = QStringLiteral("Entrega: ") + c.origem + u'\n';
        // An empty `resumo` means no generation summary was found beside the delivery, so the
        // parameters came from the file names, with the defaults stated in the help.
        t += c.parametros.resumo.isEmpty()
                 ? QStringLiteral("Parâmetros: dos nomes da entrega (sem o resumo da geração: tipo de envio X, sem "
                                  "consolidação).\n")
                 : QStringLiteral("Parâmetros: do resumo ") + c.parametros.resumo + u'\n';
        for (const comparacao::ArquivoComparado& a : c.arquivos) {
            t += QStringLiteral("\n%1  %2 registro(s) entregue(s), %3 hoje").arg(a.nomeEntregue)
                     .arg(a.registrosEntregues).arg(a.registrosHoje);
            // An unchanged file gets its counts and ": igual." on one line, with no key labels or
            // differences.
            if (!a.mudou()) {
                t += QStringLiteral(": igual.");
                continue;
            }
            t += QStringLiteral(": %1 incluído(s), %2 excluído(s), %3 alterado(s). Chave: %4")
                     .arg(a.incluidos).arg(a.excluidos).arg(a.alterados)
                     .arg(a.rotulosChave.join(QStringLiteral(" / ")));
            int n = 0;
            for (const comparacao::Diferenca& d : a.diferencas) {
                if (n++ == Mostrados) {
                    t += QStringLiteral("\n  ... e mais %1.").arg(a.diferencas.size() - Mostrados);
                    break;
                }
                // Each difference shows its kind in upper case and the record's key; only changed
                // records carry fields, each with the delivered and today's value in quotes.
                t += QStringLiteral("\n  [%1] %2").arg(comparacao::nome(d.mudanca).toUpper(), d.chave);
                for (const comparacao::CampoAlterado& x : d.campos)
                    t += QStringLiteral("\n      %1 (campo %2): \"%3\" -> \"%4\"").arg(x.rotulo).arg(x.campo)
                             .arg(x.entregue, x.hoje);
            }
        }
        // The closing verdict comes from the comparison itself; the exit status is taken from
        // reenvioNecessario, separately.
        t += QStringLiteral("\n\n") + c.conclusao();
        cli::saida(t);
    }
};

} // namespace

// Factory declared for the command list; each call makes a new command object.
std::unique_ptr<Comando> comandoComparar() { return std::make_unique<Comparar>(); }
