// rered-cli importar-folha: the month's payroll files (.CPF) into the year's database.

#include "app/conexao.h"
#include "comando.h"
#include "payroll/importacaofolha.h"
#include "plataforma/terminal.h"

#include <QFileInfo>

#include <cstdio>

namespace {

// Maps each file outcome to the word printed in its row. The empty return covers a value outside
// the listed cases.
QString situacao(folha::SituacaoArquivo s)
{
    switch (s) {
    case folha::SituacaoArquivo::Ausente: return QStringLiteral("não encontrado");
    case folha::SituacaoArquivo::Recusado: return QStringLiteral("recusado");
    case folha::SituacaoArquivo::JaImportado: return QStringLiteral("já importado, não substituído");
    case folha::SituacaoArquivo::Lido: return QStringLiteral("lido, não gravado");
    case folha::SituacaoArquivo::Gravado: return QStringLiteral("importado");
    }
    return {};
}

class ImportarFolha : public Comando {
public:
    QString nome() const override { return QStringLiteral("importar-folha"); }
    QString descricao() const override
    {
        return QStringLiteral("Importa os arquivos da folha de pagamento (.CPF) de um mês.");
    }
    QList<QCommandLineOption> opcoes() const override
    {
        return {
            {QStringLiteral("origem"), QStringLiteral("Pasta dos arquivos da folha (AP, DS, ... AF + AAAAMM.CPF)."),
             QStringLiteral("DIR")},
            {QStringLiteral("mes"), QStringLiteral("Mês de referência, 01 a 12."), QStringLiteral("MM")},
            {QStringLiteral("substituir"), QStringLiteral("Substitui os dados já importados do mês; sem ela, um mês já importado fica "
                                                           "como está.")},
            cli::opcaoTempoLimite(),
        };
    }

    QString detalhes() const override
    {
        return QStringLiteral(
            "Os nove arquivos do mês (AP, DS, RA, IR, ER, CR, SR, FP e AF seguidos do ano e do mês, .CPF) vão "
            "para as tabelas SIM951 a SIM959, como na tela \"Importação dos Arquivos da Folha de Pagto "
            "(.CPF)\". Cada linha de cada arquivo presente é conferida antes (quantidade de itens, código do "
            "registro, mês, município); depois, numa só transação, cada arquivo substitui o mês do seu "
            "município. Um defeito não grava nada e é apontado por arquivo, linha e motivo.\n\n"
            "Mostra uma linha por arquivo, com a quantidade de registros e a situação.");
    }
    QList<StatusSaida> statusSaida() const override
    {
        return {{0, QStringLiteral("Todos os arquivos presentes foram gravados.")},
                {1, QStringLiteral("Um arquivo foi recusado, ou um mês já importado foi deixado como estava (falta "
                                   "--substituir).")},
                {2, QStringLiteral("A pasta de origem ou o mês foi recusado, ou o banco não abriu ou falhou durante a "
                                   "gravação (nada foi gravado).")}};
    }
    QList<Exemplo> exemplos() const override
    {
        return {{{QStringLiteral("--pasta"), QStringLiteral("/srv/torv"), QStringLiteral("--origem"),
                  QStringLiteral("/mnt/folha/2026"), QStringLiteral("--mes"), QStringLiteral("03"),
                  QStringLiteral("--substituir")},
                 QStringLiteral("Importa a folha de março que o sistema de pessoal gravou em /mnt/folha/2026, "
                                "substituindo o que já havia sido importado do mês.")}};
    }
    // The request is checked in this order, and each failure exits with 2: the folder, whether
    // --mes was given, then its format.
    int executa(const QCommandLineParser& linha) override
    {
        folha::PedidoImportacao p;
        // An unset --origem yields an empty path, which the folder check below refuses.
        p.pasta = linha.value(QStringLiteral("origem"));
        p.mes = linha.value(QStringLiteral("mes"));
        p.substituir = linha.isSet(QStringLiteral("substituir"));
        // The request is checked before the database is opened.
        if (p.pasta.isEmpty() || !QFileInfo(p.pasta).isDir()) {
            cli::erro(folha::PastaInexistente);
            return 2;
        }
        // A missing --mes gets its own message before the format check.
        if (!linha.isSet(QStringLiteral("mes"))) {
            cli::erro(folha::MesNaoEscolhido);
            return 2;
        }
        if (!folha::mesValido(p.mes)) {
            cli::erro(QStringLiteral("Valor inválido para --mes: %1 (dois dígitos, de 01 a 12)").arg(p.mes));
            return 2;
        }
        return cli::comConexao(linha, [&](Conexao& conexao) {
            // The year comes from the open database, not from the command line.
            p.ano = conexao.ano();
            const bool terminal = plataforma::erroEhTerminal();
            // Progress is drawn only when stderr is a terminal. The flag is captured by value for
            // the callback.
            const folha::ResultadoImportacao r =
                folha::importa(conexao.banco(), p, [terminal](int feitos, int total, const folha::ArquivoFolha& a) {
                    if (!terminal)
                        return;
                    const int largura = 30;
                    // The fill is proportional: 3 of 9 files gives 3*30/9 = 10 '#', padded with
                    // '.' to 30 cells.
                    const QString barra = QString(feitos * largura / total, u'#').leftJustified(largura, u'.');
                    std::fputs(QStringLiteral("\r\033[K[%1] %2/%3 %4")
                                   .arg(barra)
                                   .arg(feitos)
                                   .arg(total)
                                   .arg(a.registro->legenda)
                                   .toUtf8()
                                   .constData(),
                               stderr);
                    std::fflush(stderr);
                });
            // Clears the last bar line before the results are printed.
            if (terminal)
                std::fputs("\r\033[K", stderr);
            // A refusal of the whole request is reported alone, with no file table, and exits with
            // 2.
            if (!r.recusa.isEmpty()) {
                cli::erro(r.recusa);
                return 2;
            }
            QString t;
            // One row per file: the caption padded to 62, the file name to 14, and the record
            // count right-aligned in 6.
            for (const folha::ArquivoFolha& a : r.arquivos)
                t += QStringLiteral("%1 %2 %3 Registros  [%4]\n")
                         .arg(a.registro->legenda, -62)
                         .arg(QFileInfo(a.caminho).fileName(), -14)
                         .arg(a.registros(), 6)
                         .arg(situacao(a.situacao));
            cli::saida(t.trimmed());
            // The report lines go to stderr after the table.
            for (const QString& l : r.relatorio())
                cli::erro(l);
            // A database failure (2) takes priority over an incomplete import (1). The closing
            // message appears only when both checks pass.
            if (r.erroBanco)
                return 2;
            if (!r.completa())
                return 1;
            cli::saida(QStringLiteral("Fim da Importação do(s) Arquivo(s)!"));
            return 0;
        });
    }
};

} // namespace

std::unique_ptr<Comando> comandoImportarFolha() { return std::make_unique<ImportarFolha>(); }
