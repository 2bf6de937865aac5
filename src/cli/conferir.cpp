// rered-cli conferir: the delivery's own checks over files already written, without the database:
// across the files of the month and against the month before.

#include "checks/verificacoes.h"
#include "comando.h"

#include <QDir>
#include <QHash>

namespace {

class Conferir : public Comando {
public:
    QString nome() const override { return QStringLiteral("conferir"); }
    QString descricao() const override
    {
        return QStringLiteral("Confere uma entrega já gerada (arquivos na pasta de saída ou o zip), sem abrir o banco.");
    }
    // Returning false tells the help and the option list not to offer --pasta. This command never
    // opens a database; it reads only the files under --saida.
    bool usaPasta() const override { return false; }
    QList<QCommandLineOption> opcoes() const override
    {
        return {
            {QStringLiteral("saida"),
             QStringLiteral("A pasta de saída das gerações (a que contém P<ano>), a pasta P<ano> ou o zip da entrega."),
             QStringLiteral("DIR")},
            {QStringLiteral("referencia"), QStringLiteral("O mês da entrega, 01 a 12."), QStringLiteral("MM")},
            {QStringLiteral("entidade"),
             QStringLiteral("A entidade do zip, quando a pasta tem entregas de mais de uma entidade."),
             QStringLiteral("COD")},
            {QStringLiteral("exercicio"),
             QStringLiteral("O exercício, quando a pasta tem entregas de mais de um ano."), QStringLiteral("AAAA")},
        };
    }
    QString detalhes() const override
    {
        return QStringLiteral(
            "Confere os arquivos como foram gravados, como a geração faz ao terminar. Entre os arquivos do mês: "
            "empenhos, anulações, liquidações, pagamentos e estornos (.DCD) com o balancete da despesa (BD.BAL); "
            "cheques, deduções, folhas e diárias com as notas de pagamento (NP.DCD); notas fiscais com as "
            "liquidações e com os seus itens; talões de receita com o balancete da receita (BR.BAL); créditos "
            "adicionais (.CRD) com o BD.BAL; a folha (FP.CPF) com as liquidações; e os balancetes contábeis "
            "(BE.BAL, BA.BAL) com os documentos.\n\n"
            "Com a entrega do mês anterior, quando ela está na mesma pasta (os arquivos ou o zip): os valores "
            "acumulados de BR, BD, RX e DX.BAL e os saldos de BC, BB, BE e BA.BAL, que devem continuar os daquela "
            "entrega.\n\n"
            "Confere também cada registro de cada arquivo com o seu leiaute (quantidade de campos, tamanhos, "
            "formatos, datas, códigos, dígitos de CPF e CNPJ, caracteres aceitos pelo tribunal) e os bytes de cada "
            "arquivo, seja qual for o programa que os gravou. Cada divergência sai com os dois arquivos, a chave, "
            "os dois valores e a diferença; de um mesmo tipo de problema, os cem primeiros e quantos mais houver.");
    }
    QList<StatusSaida> statusSaida() const override
    {
        return {{0, QStringLiteral("A entrega confere (avisos não contam).")},
                {1, QStringLiteral("Algum arquivo diverge de outro, do mês anterior ou do seu leiaute.")},
                {2, QStringLiteral("A entrega não foi encontrada, não é única (informe --entidade ou --exercicio) "
                                   "ou não pôde ser lida.")}};
    }
    QList<Exemplo> exemplos() const override
    {
        return {
            {{QStringLiteral("--saida"), QStringLiteral("/srv/sim"), QStringLiteral("--referencia"), QStringLiteral("03")},
             QStringLiteral("Confere a entrega de março gravada em /srv/sim/PAAAA, e a sua continuidade com a de "
                            "fevereiro, se estiver lá.")},
            {{QStringLiteral("--saida"), QStringLiteral("/srv/sim/P2026/057202603P000001.zip"),
              QStringLiteral("--referencia"), QStringLiteral("03")},
             QStringLiteral("Confere a entrega de março que está no zip da prefeitura.")},
        };
    }

    int executa(const QCommandLineParser& linha) override
    {
        const QString mes = linha.value(QStringLiteral("referencia")).trimmed();
        bool ok = false;
        const int numero = mes.toInt(&ok);
        // Unlike comparar, --referencia is mandatory here and 00 is refused: "03" passes; "00",
        // "3", "13" and an absent value all fail with status 2.
        if (!linha.isSet(QStringLiteral("saida")) || !ok || mes.size() != 2 || numero < 1 || numero > 12) {
            cli::erro(QStringLiteral("Informe --saida e --referencia (01 a 12). \"rered-cli conferir --help\" mostra "
                                     "as opções."));
            return 2;
        }
        const QString exercicio = linha.value(QStringLiteral("exercicio")).trimmed();
        // An empty --exercicio means "not given". A given value must be four characters and a
        // nonzero integer: "2026" passes, "26" fails on size, "abcd" fails toInt, and "0000"
        // converts to 0 and is refused.
        if (!exercicio.isEmpty() && (exercicio.size() != 4 || !exercicio.toInt(&ok) || !ok)) {
            cli::erro(QStringLiteral("Valor inválido para --exercicio: ") + exercicio);
            return 2;
        }
        try {
            QString erro;
            // An empty result means the delivery was not found or was not unique. `erro` then
            // holds the message, for example the hint to pass --entidade or --exercicio.
            const std::optional<entrega::Localizada> atual =
                entrega::localiza(linha.value(QStringLiteral("saida")), mes, exercicio,
                                  linha.value(QStringLiteral("entidade")).trimmed(), &erro);
            if (!atual) {
                cli::erro(erro);
                return 2;
            }
            // The previous month is looked up in the same folder and batch as the current
            // delivery. It may be null, and it is then passed to confere as a null pointer.
            const std::unique_ptr<Entrega> anterior =
                entrega::anteriorNaPasta(atual->pasta, atual->entrega->anoMes(), atual->lote);
            cli::saida(QStringLiteral("Entrega de %1: %2").arg(atual->entrega->mesAno(), atual->entrega->origem()));
            if (anterior)
                cli::saida(QStringLiteral("Entrega anterior, %1: %2").arg(anterior->mesAno(), anterior->origem()));
            // Layout rows come first and the cross-file and previous-month rows are appended after
            // them, so the report keeps that order.
            std::vector<RegistroErro> linhas = verificacoes::confereLeiautes(*atual->entrega);
            for (RegistroErro& e : verificacoes::confere(*atual->entrega, anterior.get()))
                linhas.push_back(std::move(e));
            return relata(linhas);
        } catch (const ErroLeitura& e) {
            cli::erro(e.mensagem);
            return 2;
        }
    }

private:
    // Every row; of one kind of problem (a file's layout, a check), the first hundred and how many
    // more: a file written by another program may repeat one fault on every line.
    static int relata(const std::vector<RegistroErro>& linhas)
    {
        // Every row is counted in the totals, including those past the cap. Only the printing is
        // capped, per TIPO.
        constexpr int Mostradas = 100;
        int erros = 0, avisos = 0;
        QHash<QString, int> porTipo;
        QString t;
        for (const RegistroErro& e : linhas) {
            // Any status other than ADVERTENCIA counts as an error, including statuses this code
            // does not name.
            const bool erro = e.STATUS != u"ADVERTENCIA";
            (erro ? erros : avisos)++;
            // The count rises before the test, so the 101st row of a type is the first one
            // skipped. With 250 rows of one TIPO, 100 are printed and the summary adds "... e mais
            // 150 em" that type.
            if (++porTipo[e.TIPO] > Mostradas)
                continue;
            t += QStringLiteral("\n[%1] %2\n  %3\n").arg(erro ? QStringLiteral("ERRO") : QStringLiteral("AVISO"), e.TIPO, e.ERRO);
            // The correction line is shown only for errors; a solution is shown for warnings as
            // well.
            if (erro && !e.CORRIGIR.isEmpty())
                t += QStringLiteral("  ") + e.CORRIGIR + u'\n';
            if (!e.SOLUCAO.isEmpty())
                t += QStringLiteral("  Solução: ") + e.SOLUCAO + u'\n';
        }
        // QHash iteration order is unspecified, so the "e mais" lines for several types may come
        // in any order.
        for (auto it = porTipo.cbegin(); it != porTipo.cend(); ++it) {
            if (it.value() > Mostradas)
                t += QStringLiteral("\n... e mais %1 em %2.").arg(it.value() - Mostradas).arg(it.key());
        }
        // Chooses singular or plural by the count: 1 gives "1 problema", 2 gives "2 problemas".
        const auto conta = [](int n, const char* um, const char* varios) {
            return QString::number(n) + u' ' + QString::fromUtf8(n == 1 ? um : varios);
        };
        // With no errors the line opens with "A entrega confere" even when there are warnings, for
        // example "A entrega confere; 3 avisos."
        t += u'\n' + (erros == 0 ? QStringLiteral("A entrega confere") : conta(erros, "problema", "problemas"))
             + (avisos > 0 ? QStringLiteral("; ") + conta(avisos, "aviso", "avisos") : QString()) + u'.';
        cli::saida(t);
        // Warnings never change the status; only rows that are not ADVERTENCIA give 1.
        return erros > 0 ? 1 : 0;
    }
};
} // namespace

std::unique_ptr<Comando> comandoConferir() { return std::make_unique<Conferir>(); }
