// Whole runs on an embedded database through small test generators: files, status list, error log,
// cover letter, labels, work files and the archive.

#include "apoio/geracaoteste.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "engine/formatadores.h"
#include "engine/trabalho.h"

#include <QFile>
#include <QDir>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Four entities with distinct types; "FMS" is the only name shorter than the five characters 101
// requires, and consolidation picks among these rows by type, so the counts in the tests below
// depend on this data.
const char* const Entidades = R"(
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA MUNICIPAL DE TESTE', 1);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CAMARA MUNICIPAL DE TESTE', 2);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FMS', 3);
INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (9, 'CONSORCIO', 99);
)";

// 101: one record per entity of the run, the name checked for its minimum length.
Gerador listaEntidades()
{
    // A generator is its code, a function building the SQL from the run's values, a row writer and
    // optionally a mandatory-file message; here ListaEntidades, a comma list such as "1" or "1,3",
    // fills the IN clause.
    return {QStringLiteral("101"),
            [](const ValoresExecucao& x) {
                return QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA IN (%1) ORDER BY EMPRESA")
                    .arg(x.ListaEntidades);
            },
            [](Arquivo& a, const fb::Linha& r) {
                // The record is the common fields ("101", "057", 202600 in the expected output)
                // followed by the entity number and the name quoted and cut to 40 characters.
                a.escreve(a.comuns() << r[u"EMPRESA"].texto() << TCE_Texto(r[u"NOME"], 40));
                // 5 is the name's position in the record (three common fields, the number, then
                // the name); the log shows it as SEQ when the name is shorter than five
                // characters.
                a.ValidaTamanhoMinimo(5, QStringLiteral("NOME DA ENTIDADE"), QString(), r[u"NOME"].texto());
            }};
}

// The query asks for negative entity numbers, which the seeded data never has, so the file is
// always empty; a non-empty obrigatorio makes that empty file an error logged with this text as
// its solution.
Gerador semLinhas(const char* codigo, const QString& obrigatorio = {})
{
    return {QString::fromLatin1(codigo), [](const ValoresExecucao&) {
                return QStringLiteral("SELECT EMPRESA FROM TABEMPRESA WHERE EMPRESA < 0");
            },
            [](Arquivo&, const fb::Linha&) {}, obrigatorio};
}

struct Geracoes : ::testing::Test {
    // Both generators are in the BAS group; gtest builds a fresh fixture for each test, so
    // generators added inside a test do not leak into the next.
    Geracoes()
    {
        geradores.adiciona(listaEntidades());
        geradores.adiciona(semLinhas("106"));
        t.instalacao.executa(QString::fromLatin1(Entidades));
    }
    // geradores is declared before t, so it is built before t takes its address and destroyed
    // after t.
    Geradores geradores;
    GeracaoTeste t{&geradores};
};

} // namespace

TEST_F(Geracoes, ArquivoEmWindows1252ComCrLfStatusOficioEEtiqueta)
{
    // An accented name checks that accents are removed from the text written to the file.
    t.instalacao.executa(QStringLiteral("UPDATE TABEMPRESA SET NOME = 'PREFEITURA DE SÃO JOÃO' WHERE EMPRESA = 1;"));
    // The second argument limits the run to the BAS group.
    const ResultadoGeracao r = t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")});
    EXPECT_EQ(r.desfecho, Desfecho::Sucesso);
    EXPECT_EQ(t.observador.textos(), QStringList{QStringLiteral("Arquivos Gerados Com Sucesso!")});

    // The whole file is one record ending in CR LF.
    EXPECT_EQ(t.arquivo(QStringLiteral("GE202602.BAS")), QByteArray("\"101\",\"057\",202600,1,\"PREFEITURA DE SAO JOAO\"\r\n"));
    // 106 returned no rows, so its file is not left behind.
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(QStringLiteral("CB202602.BAS")))); // no information: removed

    const auto& status = t.geracao().status();
    // One status row per generator of the group, the empty one included.
    ASSERT_EQ(status.size(), 2u);
    EXPECT_EQ(status[0].arquivo, u"GE202602.BAS");
    EXPECT_EQ(status[0].descricao, u"101-GESTORES");
    EXPECT_EQ(status[0].linhas, u"1");
    EXPECT_EQ(status[0].imagem, ImagemStatus::Sucesso);
    // 47 bytes divided by 1024 is about 0.046, shown with two decimals and a comma as "0,05 Kb".
    EXPECT_EQ(status[0].tamanho, u"0,05 Kb"); // 47 bytes
    // A file with no information shows "-" for its lines.
    EXPECT_EQ(status[1].linhas, u"-");
    EXPECT_EQ(status[1].imagem, ImagemStatus::SemInformacao);

    // The cover letter lists only the file that was written; 106 has no entry.
    ASSERT_EQ(t.geracao().oficio().size(), 1u);
    const RegistroOficio& o = t.geracao().oficio()[0];
    EXPECT_EQ(o.CODIGO, u"101");
    EXPECT_EQ(o.TIPO, u"BAS");
    EXPECT_EQ(o.ARQUIVO, u"GE202602.BAS");
    EXPECT_EQ(o.LINHAS, 1);

    ASSERT_TRUE(t.geracao().etiqueta());
    EXPECT_EQ(t.geracao().etiqueta()->LISTA, u"GE.BAS");
    // The month name is cut to eight letters ("Fevereir"), then "/2026" and blanks fill a
    // 20-character field before the disk text.
    EXPECT_EQ(t.geracao().etiqueta()->DISCO, u"Fevereir/2026       Disco ORIGINAL 1/1");
    EXPECT_EQ(t.geracao().etiqueta()->MUNICIPIO, u"Município de Teste");

    // the work files, read back as the print buttons do
    const auto oficio = trabalho::le(t.geracao().caminhoTrabalho(trabalho::Oficio));
    ASSERT_TRUE(oficio);
    EXPECT_EQ(trabalho::oficio(*oficio).size(), 1u);
    const auto entidades = trabalho::le(t.geracao().caminhoTrabalho(trabalho::Entidade));
    ASSERT_TRUE(entidades);
    ASSERT_EQ(trabalho::entidades(*entidades).size(), 1u);
    // The entity's code is written with two digits, and its batch number equals the run's.
    EXPECT_EQ(trabalho::entidades(*entidades)[0].CODIGO, u"01");
    EXPECT_EQ(trabalho::entidades(*entidades)[0].LOTE, t.geracao().valores().NumeroLote);
    EXPECT_TRUE(trabalho::le(t.geracao().caminhoTrabalho(trabalho::Etiqueta)));
    // The SQL log heads each file's queries with the code, title and file name.
    EXPECT_TRUE(t.observador.sqlLog.contains(u"-- ############ 101 - GESTORES (GE202602.BAS) ############"));
}

TEST_F(Geracoes, ErrosFicamNoLogComALinhaEObrigatorioVazioContaUmaLinha)
{
    // 107 is mandatory and has no rows, so it will be logged as missing.
    geradores.adiciona(semLinhas("107", QStringLiteral("CADASTRE AS CONTAS.")));
    PedidoGeracao p = t.pedido(QStringLiteral("03"));
    // Consolidation takes every entity of the host; the archive is asked for, though the run's
    // errors will stop it.
    p.consolidar = true;
    p.zipar = true;
    const ResultadoGeracao r = t.executa(p, {QStringLiteral("BAS")});
    EXPECT_EQ(r.desfecho, Desfecho::ComErros);
    // First the errors message, then the one saying the files were not archived.
    EXPECT_EQ(t.observador.textos(),
              (QStringList{QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"),
                           QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente")}));
    // The error list is shown to the user once.
    EXPECT_EQ(t.observador.errosMostrados, 1);

    const auto& erros = t.geracao().log().linhas();
    ASSERT_EQ(erros.size(), 2u);
    // SEQ 5 is the name's position set by ValidaTamanhoMinimo; the value is quoted and followed by
    // a blank.
    EXPECT_EQ(erros[0].SEQ, 5);
    EXPECT_EQ(erros[0].TIPO, u"101 - GESTORES");
    EXPECT_EQ(erros[0].ID, u"NOME DA ENTIDADE");
    EXPECT_EQ(erros[0].CORRIGIR, u"CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"FMS\" ");
    // LINHA holds the record as written, without its CR LF.
    EXPECT_EQ(erros[0].LINHA, u"\"101\",\"057\",202600,3,\"FMS\"");
    // A missing mandatory file is logged with SEQ 0, as it has no field.
    EXPECT_EQ(erros[1].SEQ, 0);
    EXPECT_EQ(erros[1].ID, u"ARQUIVO OBRIGATÓRIO");
    EXPECT_EQ(erros[1].SOLUCAO, u"CADASTRE AS CONTAS.");
    EXPECT_EQ(erros[1].CORRIGIR, u"SEM REGISTRO");
    EXPECT_EQ(erros[1].LINHA, u""); // nothing written in that file

    // consolidation: every entity of the host, plus the client as AA
    EXPECT_EQ(t.linhas(QStringLiteral("GE202603.BAS")).size(), 4);
    // The client "AA" comes first, ahead of the four entities.
    EXPECT_EQ(t.geracao().entidades().front().CODIGO, u"AA");
    EXPECT_EQ(t.geracao().entidades().size(), 5u);

    // a file with errors stays with its lines; a missing mandatory file stays empty, shown as 1 line
    const auto& status = t.geracao().status();
    ASSERT_EQ(status.size(), 3u);
    // The file keeps its four lines but is marked as an error because of "FMS".
    EXPECT_EQ(status[0].imagem, ImagemStatus::Erro);
    EXPECT_EQ(status[0].linhas, u"4");
    // Row 1 is 106; row 2 is the mandatory 107, counted as one line though its file exists and is
    // empty.
    EXPECT_EQ(status[2].arquivo, u"XC202603.BAS");
    EXPECT_EQ(status[2].linhas, u"1");
    EXPECT_TRUE(QFile::exists(t.caminhoGerado(QStringLiteral("XC202603.BAS"))));
    EXPECT_TRUE(t.arquivo(QStringLiteral("XC202603.BAS")).isEmpty());

    // no archive, nothing deleted; the log file holds the rows
    EXPECT_TRUE(t.geracao().arquivoZip().isEmpty());
    // The files were not archived, so they are not deleted either.
    EXPECT_TRUE(QFile::exists(t.caminhoGerado(QStringLiteral("GE202603.BAS"))));
    const auto log = trabalho::le(t.geracao().caminhoTrabalho(trabalho::LogErros));
    ASSERT_TRUE(log);
    EXPECT_EQ(trabalho::erros(*log).size(), 2u);
    // The saved log holds the same rows and the same record text as the in-memory log.
    EXPECT_EQ(trabalho::erros(*log)[0].LINHA, erros[0].LINHA);
}

TEST_F(Geracoes, ZipSemErrosGuardaOsArquivosEDepoisOsApaga)
{
    PedidoGeracao p = t.pedido(QStringLiteral("04"));
    p.zipar = true;
    ASSERT_EQ(t.executa(p, {QStringLiteral("BAS")}).desfecho, Desfecho::Sucesso);
    const QString zip = t.geracao().arquivoZip();
    ASSERT_FALSE(zip.isEmpty());
    // The archive is named after the batch: municipality 057, year 2026, month 04, letter P and
    // entity 000001.
    EXPECT_TRUE(zip.endsWith(t.geracao().valores().NomeLote + QStringLiteral(".zip")));
    EXPECT_TRUE(t.geracao().valores().NomeLote.startsWith(u"057202604P000001"));
    // After a successful archive the generated files are removed from the folder.
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(QStringLiteral("GE202604.BAS"))));
    // python3 must be on the PATH; it reads the archive independently and prints its member list
    // and GE202604.BAS decoded as cp1252; waitForFinished waits up to its default of 30 seconds.
    QProcess unzip;
    unzip.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                            QStringLiteral("import zipfile,sys; z=zipfile.ZipFile(sys.argv[1]); "
                                                           "print(z.namelist()); sys.stdout.write(z.read('GE202604.BAS').decode('cp1252'))"),
                                            zip});
    ASSERT_TRUE(unzip.waitForFinished());
    // Only GE202604.BAS is in the archive, as 106 had nothing.
    EXPECT_EQ(QString::fromUtf8(unzip.readAllStandardOutput()),
              u"['GE202604.BAS']\n\"101\",\"057\",202600,1,\"PREFEITURA MUNICIPAL DE TESTE\"\r\n");

    // the same run again: the existing archive is kept when the user says no, and so are the files;
    // the run does not end as a success, and it names the archive that is not this delivery's
    QFile antigo(zip);
    // The old archive's bytes are kept to prove it is left untouched.
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    const QByteArray bytes = antigo.readAll();
    antigo.close();
    // The overwrite question will be answered no.
    t.observador.respostaConfirma = false;
    // Only this run's messages are compared below.
    t.observador.mensagens.clear();
    const ResultadoGeracao r = t.executa(p, {QStringLiteral("BAS")});
    EXPECT_EQ(r.desfecho, Desfecho::Sucesso); // the files themselves are complete...
    // Exactly one question: whether to replace the existing archive.
    EXPECT_EQ(t.observador.perguntas.size(), 1);
    EXPECT_TRUE(t.observador.perguntas[0].startsWith(u"Substituir Arquivo Existente: "));
    const QString aviso = QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente"
                                         "\rMotivo: a substituição do arquivo existente não foi confirmada\rO arquivo ")
                          + zip + QStringLiteral(" é de uma geração anterior e não contém os arquivos desta.");
    EXPECT_EQ(r.avisos, QStringList{aviso}); // ...but an output asked for is missing
    EXPECT_EQ(t.observador.textos(), QStringList{aviso});
    EXPECT_EQ(t.observador.mensagens.back().icone, Icone::Advertencia);
    // No archive is reported, since the one on disk is not this run's.
    EXPECT_TRUE(t.geracao().arquivoZip().isEmpty());
    // Without an archive of this run the files stay in place.
    EXPECT_TRUE(QFile::exists(t.caminhoGerado(QStringLiteral("GE202604.BAS"))));
    ASSERT_TRUE(antigo.open(QIODevice::ReadOnly));
    // The old archive is byte-for-byte as before.
    EXPECT_EQ(antigo.readAll(), bytes);
}

TEST_F(Geracoes, VerificacaoFatalParaDepoisDoArquivo)
{
    // A second 101 takes the fixture's place, as the file contents checked in the tests below
    // show.
    geradores.adiciona({QStringLiteral("101"), [](const ValoresExecucao&) { return QStringLiteral("SELECT 1 AS X FROM RDB$DATABASE"); },
                        [](Arquivo& a, const fb::Linha&) {
                            a.escreve(a.comuns());
                            // The record is written first; the fatal error lets the file finish
                            // and then stops the run.
                            a.erroFatal(4, QStringLiteral("CÓDIGO DA UNIDADE GESTORA"), QString(), QStringLiteral("CAMPO VAZIO"),
                                        QStringLiteral("O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO"));
                        }});
    const ResultadoGeracao r = t.executa(t.pedido(QStringLiteral("05")), {QStringLiteral("BAS")});
    EXPECT_EQ(r.desfecho, Desfecho::Cancelada);
    // Only 101 is listed, and the run ends cancelled, not with errors.
    EXPECT_EQ(t.geracao().status().size(), 1u); // 106 never ran
    EXPECT_EQ(t.observador.textos(), QStringList{QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos.")});
    EXPECT_EQ(t.observador.mensagens[0].icone, Icone::Erro);
    EXPECT_EQ(t.geracao().log().total(), 1);
}

TEST_F(Geracoes, CancelarDoUsuarioParaNoProximoRegistroEDescartaOArquivo)
{
    // "Cancelar" pressed after the n-th record of 101 (consolidated: one record per entity)
    struct Cancela : ObservadorTeste {
        Geracao* g = nullptr;
        int apos = 0;
        int registros = 0;
        // Tracks the highest record position reported and presses cancel when the position equals
        // apos; apos 0 cancels before any record is written.
        void progressoParcial(int posicao, int) override
        {
            registros = std::max(registros, posicao);
            if (posicao == apos)
                g->cancela();
        }
    };
    // Consolidation gives 101 one record per entity, four in all.
    PedidoGeracao consolidado = t.pedido(QStringLiteral("05"));
    consolidado.consolidar = true;
    for (const int apos : {0, 1, 2}) {
        Cancela obs;
        obs.apos = apos;
        // The run is built directly so that this observer can cancel it; obs.g is set afterwards,
        // once g exists, and the reference is set through its selection.
        Geracao g(t.conexao(), geradores, obs);
        obs.g = &g;
        g.selecao().mudaReferencia(QStringLiteral("05"));
        // For 0, 1 and 2 the cancel comes before the last record: the file is discarded, shown
        // with a warning, "-" lines and the cancelled path, and not put on the cover letter.
        EXPECT_EQ(g.executa(consolidado).desfecho, Desfecho::Cancelada) << apos;
        ASSERT_EQ(g.status().size(), 1u) << apos; // 106 never ran
        const LinhaStatus& l = g.status()[0];
        EXPECT_EQ(l.imagem, ImagemStatus::Advertencia) << apos;
        EXPECT_EQ(l.linhas, QStringLiteral("-")) << apos;
        EXPECT_EQ(l.caminho, ArquivoCancelado) << apos;
        EXPECT_FALSE(QFile::exists(t.caminhoGerado(QStringLiteral("GE202605.BAS")))) << apos; // never half-written
        EXPECT_TRUE(g.oficio().empty()) << apos;
        EXPECT_EQ(obs.textos(), QStringList{QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos.")});
    }

    // pressed after the last record (four entities): that file is complete and stays, the run
    // stops after it
    Cancela obs;
    // After the fourth and last record the file is already complete.
    obs.apos = 4;
    Geracao g(t.conexao(), geradores, obs);
    obs.g = &g;
    g.selecao().mudaReferencia(QStringLiteral("05"));
    EXPECT_EQ(g.executa(consolidado).desfecho, Desfecho::Cancelada);
    ASSERT_EQ(g.status().size(), 1u);
    // Error because "FMS" is too short, not a warning, as the file was finished.
    EXPECT_EQ(g.status()[0].imagem, ImagemStatus::Erro); // complete ('FMS' is too short a name)
    // All four records were reported before the cancel.
    EXPECT_EQ(obs.registros, 4);
    EXPECT_EQ(g.status()[0].linhas, u"4");
    EXPECT_TRUE(QFile::exists(t.caminhoGerado(QStringLiteral("GE202605.BAS"))));
}

TEST_F(Geracoes, EntidadeQueNaoEhDoTipoEscolhidoRecusaARun)
{
    struct Caso {
        const char* responsabilidade;
        const char* entidade;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"PR", "2", "A Entidade Selecionada não é do Tipo \"PREFEITURA\" como especificado.\r\nCorrija antes de Continuar!"},
        {"CA", "1", "A Entidade Selecionada não é do Tipo \"CÂMARA\" como especificado.\r\nCorrija antes de Continuar!"},
        {"UG", "1", "A Entidade Selecionada não é do Tipo \"UNIDADES GESTORAS\" como especificado.\r\nCorrija antes de Continuar!"},
        {"UG", "77", "A Entidade Selecionada não é do Tipo \"UNIDADES GESTORAS\" como especificado.\r\nCorrija antes de Continuar!"},
    };
    for (const Caso& c : casos) {
        t.observador.mensagens.clear();
        // The request names the reference, the responsibility and the entity; 77 is not in
        // TABEMPRESA and is refused with the same message as a wrong type.
        const ResultadoGeracao r = t.executa(t.pedido(QStringLiteral("02"), QString::fromLatin1(c.responsabilidade),
                                                      QString::fromLatin1(c.entidade)));
        EXPECT_EQ(r.desfecho, Desfecho::Recusada) << c.responsabilidade << c.entidade;
        ASSERT_FALSE(t.observador.mensagens.empty());
        EXPECT_EQ(t.observador.mensagens[0].texto, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(t.observador.mensagens[0].icone, Icone::Advertencia);
        // The refusal comes before any file, so the status list stays empty.
        EXPECT_TRUE(t.geracao().status().empty());
    }
    // a managing unit of type 3 is accepted and is the run's only entity (101 is not a UG file)
    EXPECT_EQ(t.executa(t.pedido(QStringLiteral("02"), QStringLiteral("UG"), QStringLiteral("3"))).desfecho,
              Desfecho::NadaExportado);
    // Without consolidation only the chosen entity takes part.
    EXPECT_EQ(t.geracao().valores().ListaEntidades, u"3");
}

TEST_F(Geracoes, OrcamentoDaCamaraNaoTemArquivoEPastaDeSaidaInexistenteRecusa)
{
    // 200 is added with no rows; the câmara's budget still has no file to export.
    geradores.adiciona(semLinhas("200"));
    EXPECT_EQ(t.executa(t.pedido(QStringLiteral("00"), QStringLiteral("CA"), QStringLiteral("2"))).desfecho,
              Desfecho::NadaExportado);
    EXPECT_EQ(t.observador.textos(), QStringList{QStringLiteral("Nenhum Arquivo para Ser Exportado....!")});
    EXPECT_TRUE(t.geracao().status().empty());

    t.observador.mensagens.clear();
    PedidoGeracao p = t.pedido(QStringLiteral("02"));
    // The base folder does not exist, so the run is refused before writing anything.
    p.caminho = t.saida() + QStringLiteral("nao/existe/");
    EXPECT_EQ(t.executa(p).desfecho, Desfecho::Recusada);
    ASSERT_EQ(t.observador.mensagens.size(), 1u);
    EXPECT_TRUE(t.observador.mensagens[0].texto.startsWith(u"Operação Cancelada Diretório ("));
}

TEST_F(Geracoes, ConsolidacaoDoOrcamentoDeixaDeForaCamaraEConsorcio)
{
    PedidoGeracao p = t.pedido(QStringLiteral("00"));
    p.consolidar = true;
    // Only the entity list is checked, not the outcome: entity 2 and entity 9 are left out.
    t.executa(p);
    EXPECT_EQ(t.geracao().valores().ListaEntidades, u"1,3");
}

TEST_F(Geracoes, ErroDoBancoEncerraARunComoFalha)
{
    // The query names a column TABEMPRESA does not have, so the database refuses it.
    geradores.adiciona({QStringLiteral("101"), [](const ValoresExecucao&) { return QStringLiteral("SELECT NADA FROM TABEMPRESA"); },
                        [](Arquivo&, const fb::Linha&) {}});
    const ResultadoGeracao r = t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")});
    EXPECT_EQ(r.desfecho, Desfecho::Falhou);
    // The outcome carries the database error, and its message names the unknown column.
    ASSERT_TRUE(r.erroBanco);
    EXPECT_TRUE(r.erroBanco->mensagem().contains(u"NADA"));
}

// A stored value with a line break, a comma, a quote, a control character or a character outside
// the files' alphabet never splits, shifts or soils a record: the field is cleaned and the log names
// it against the line written.
TEST_F(Geracoes, CampoQueQuebrariaORegistroELimpoELogado)
{
    geradores.adiciona({QStringLiteral("101"),
                        [](const ValoresExecucao&) {
                            // Field 4 holds CR LF, field 5 a quote, field 6 a NUL and a tab, field
                            // 7 a º, and field 8 a comma inside quoted text.
                            return QStringLiteral("SELECT '1' || ASCII_CHAR(13) || ASCII_CHAR(10) || '2' AS CODIGO, "
                                                  "'A' || ASCII_CHAR(34) || 'B' AS NOME, "
                                                  "'35' || ASCII_CHAR(0) || ASCII_CHAR(9) || '00.00' AS VALOR, "
                                                  "'Nº 1' AS NUMERO, 'RUA A, 1' AS ENDERECO FROM RDB$DATABASE");
                        },
                        [](Arquivo& a, const fb::Linha& r) {
                            // The writer adds its own quotes around fields 5, 7 and 8; only the
                            // values inside them are cleaned.
                            a.escreve(a.comuns() << r[u"CODIGO"].texto() << u'"' + r[u"NOME"].texto() + u'"'
                                                 << r[u"VALOR"].texto() << u'"' + r[u"NUMERO"].texto() + u'"'
                                                 << u'"' + r[u"ENDERECO"].texto() + u'"');
                        }});
    EXPECT_EQ(t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")}).desfecho, Desfecho::ComErros);
    // Traced: "1" CR LF "2" gives 12, the quote in A"B becomes a blank, NUL and tab are removed
    // from the value, and º is removed from "Nº 1"; the comma inside the quoted address stays and
    // is not logged.
    const QString linha = QStringLiteral("\"101\",\"057\",202600,12,\"A B\",3500.00,\"N 1\",\"RUA A, 1\"");
    // The record is plain ASCII, so its Latin-1 bytes are also the cp1252 file bytes.
    EXPECT_EQ(t.arquivo(QStringLiteral("GE202602.BAS")), linha.toLatin1() + "\r\n");
    EXPECT_EQ(t.geracao().status()[0].linhas, u"1");
    const auto erros = t.geracao().log().linhas();
    ASSERT_EQ(erros.size(), 4u);
    for (size_t i = 0; i < erros.size(); ++i) {
        // Four errors, for fields 4 to 7, each with SEQ equal to its position and an ID naming it.
        EXPECT_EQ(erros[i].SEQ, int(i) + 4);
        EXPECT_EQ(erros[i].ID, QStringLiteral("CAMPO ") + QString::number(i + 4));
        EXPECT_EQ(erros[i].CORRIGIR, u"CARACTERE INVÁLIDO");
        EXPECT_EQ(erros[i].ERRO, u"O CAMPO CONTINHA SEPARADOR, ASPAS, CARACTERE DE CONTROLE OU FORA DO ALFABETO DOS "
                                 u"ARQUIVOS, QUE FORAM RETIRADOS.");
        // Each error carries the cleaned record that was written.
        EXPECT_EQ(erros[i].LINHA, linha);
    }
}

// A logged text with control characters still reaches the saved log.
TEST_F(Geracoes, LogComCaracteresDeControleEhGravadoInteiro)
{
    geradores.adiciona({QStringLiteral("101"), [](const ValoresExecucao&) { return QStringLiteral("SELECT 1 AS X FROM RDB$DATABASE"); },
                        [](Arquivo& a, const fb::Linha&) {
                            a.escreve(a.comuns());
                            // The text logged holds a character 1 and a CR LF.
                            a.erro(4, QStringLiteral("NOME"), QString(), QStringLiteral("CAMPO VAZIO"),
                                   QStringLiteral("NOME \"A") + QChar(1) + QStringLiteral("B\"\r\nNA LINHA SEGUINTE"));
                        }});
    EXPECT_EQ(t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")}).desfecho, Desfecho::ComErros);
    const auto log = trabalho::le(t.geracao().caminhoTrabalho(trabalho::LogErros));
    ASSERT_TRUE(log);
    const auto erros = trabalho::erros(*log);
    ASSERT_EQ(erros.size(), 1u);
    // In the saved log the character 1 becomes a blank while CR LF stays.
    EXPECT_EQ(erros[0].ERRO, u"NOME \"A B\"\r\nNA LINHA SEGUINTE");
    EXPECT_TRUE(t.geracao().log().linhas()[0].ERRO.contains(QChar(1))); // the screen keeps what was logged
}

// Two runs never write into one output folder at once: the second is refused and writes nothing.
TEST_F(Geracoes, PastaDeSaidaEmUsoRecusaOutraGeracao)
{
    // The folder and its lock file are taken as another run would hold them; tryLock(0) does not
    // wait.
    QDir().mkpath(t.saida() + QStringLiteral("P2026"));
    QLockFile outra(t.saida() + QStringLiteral("P2026/RERED.LCK"));
    ASSERT_TRUE(outra.tryLock(0));
    EXPECT_EQ(t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")}).desfecho, Desfecho::Recusada);
    ASSERT_EQ(t.observador.mensagens.size(), 1u);
    EXPECT_TRUE(t.observador.mensagens[0].texto.contains(u"está sendo usado por outra geração de arquivos"))
        << t.observador.mensagens[0].texto.toStdString();
    // Nothing is written, and no status row is made.
    EXPECT_FALSE(QFile::exists(t.caminhoGerado(QStringLiteral("GE202602.BAS"))));
    EXPECT_TRUE(t.geracao().status().empty());

    // Once the lock is released the same run succeeds, and its own lock file is removed at the
    // end.
    outra.unlock();
    EXPECT_EQ(t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")}).desfecho, Desfecho::Sucesso);
    EXPECT_FALSE(QFile::exists(t.saida() + QStringLiteral("P2026/RERED.LCK"))); // released at the end
}

// An archive that cannot be written is reported with the zip library's reason, the run's files stay,
// and the outcome carries the failure.
TEST_F(Geracoes, ZipQueFalhaAvisaComOMotivoEGuardaOsArquivos)
{
    PedidoGeracao p = t.pedido(QStringLiteral("04"));
    p.zipar = true;
    // a folder where the archive should go
    QDir().mkpath(t.saida() + QStringLiteral("P2026/057202604P000001.zip/x"));
    // The overwrite question is answered yes, so the failure comes from writing the archive
    // itself.
    t.observador.respostaConfirma = true;
    const ResultadoGeracao r = t.executa(p, {QStringLiteral("BAS")});
    // The files are complete, so the outcome stays a success with a single warning carrying the
    // reason.
    EXPECT_EQ(r.desfecho, Desfecho::Sucesso);
    ASSERT_EQ(r.avisos.size(), 1);
    EXPECT_TRUE(r.avisos[0].startsWith(u"Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente\rMotivo: "))
        << r.avisos[0].toStdString();
    EXPECT_TRUE(t.geracao().arquivoZip().isEmpty());
    EXPECT_TRUE(QFile::exists(t.caminhoGerado(QStringLiteral("GE202604.BAS"))));
}

// The work files the reports are printed from: the last run's go first, and one that cannot be
// written is reported.
TEST_F(Geracoes, ArquivoDeTrabalhoQueNaoPodeSerGravadoEhAvisado)
{
    // The first run writes the work files in the program folder.
    ASSERT_EQ(t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")}).desfecho, Desfecho::Sucesso);
    const QString oficio = t.geracao().caminhoTrabalho(trabalho::Oficio);
    ASSERT_TRUE(QFile::exists(oficio));
    const QString etiqueta = t.geracao().caminhoTrabalho(trabalho::Etiqueta);
    // The label's work file is replaced by a non-empty folder so that it cannot be written.
    ASSERT_TRUE(QFile::remove(etiqueta) && QDir().mkpath(etiqueta + QStringLiteral("/x")));

    const ResultadoGeracao r = t.executa(t.pedido(QStringLiteral("03")), {QStringLiteral("BAS")});
    EXPECT_EQ(r.desfecho, Desfecho::Sucesso);
    // The warning names DOC_ETIQUETA.XML.
    ASSERT_EQ(r.avisos.size(), 1); // once, though the file is written twice in a run
    EXPECT_TRUE(r.avisos[0].startsWith(u"Não foi possível gravar ") && r.avisos[0].contains(u"DOC_ETIQUETA.XML"))
        << r.avisos[0].toStdString();
    const auto lido = trabalho::le(oficio);
    ASSERT_TRUE(lido);
    // The cover letter's work file was still written, and it holds this run's file, not the
    // previous run's.
    EXPECT_EQ(trabalho::oficio(*lido).at(0).ARQUIVO, u"GE202603.BAS"); // this run's
}

// A run that fails in the middle of a file shows that file as failed with its complete lines.
TEST_F(Geracoes, ArquivoInterrompidoPorFalhaNaoFicaComoSendoPreenchido)
{
    // The row writer writes a record, then runs a query the database refuses.
    geradores.adiciona({QStringLiteral("101"), [](const ValoresExecucao&) { return QStringLiteral("SELECT 1 AS X FROM RDB$DATABASE"); },
                        [](Arquivo& a, const fb::Linha&) {
                            a.escreve(a.comuns());
                            a.consulta(QStringLiteral("SELECT NADA FROM TABEMPRESA"));
                        }});
    EXPECT_EQ(t.executa(t.pedido(QStringLiteral("02")), {QStringLiteral("BAS")}).desfecho, Desfecho::Falhou);
    ASSERT_EQ(t.geracao().status().size(), 1u);
    EXPECT_EQ(t.geracao().status()[0].imagem, ImagemStatus::Erro);
    // The record written before the failure stays, with its CR LF, and counts as one line.
    EXPECT_EQ(t.geracao().status()[0].linhas, u"1");
    EXPECT_EQ(t.arquivo(QStringLiteral("GE202602.BAS")), QByteArray("\"101\",\"057\",202600\r\n"));
}

// Every run that wrote files leaves its summary beside them, named as its zip: its parameters, its
// status list and its log, which the next run's work files no longer hold. A run that only writes
// the files again somewhere else leaves no summary and touches neither the settings nor the
// program folder's work files.
TEST_F(Geracoes, ResumoDaGeracaoFicaAoLadoDosArquivos)
{
    geradores.adiciona(semLinhas("107", QStringLiteral("CADASTRE AS CONTAS.")));
    PedidoGeracao p = t.pedido(QStringLiteral("03"));
    // Send-type index 3 appears in the summary as 'E'.
    p.tipoEnvio = 3; // "E - Motivos Especificos"
    // The third argument lists codes left unchecked; "106" is recorded as such in the summary.
    ASSERT_EQ(t.executa(p, {QStringLiteral("BAS")}, {QStringLiteral("106")}).desfecho, Desfecho::ComErros);
    const QString lote = t.geracao().valores().NomeLote;
    // The summary sits beside the files, named after the batch with ".json".
    const QString caminho = QDir(t.caminhoGerado(QString())).filePath(lote + QStringLiteral(".json"));
    QString erro;
    // On failure le gives no summary and puts the reason into erro.
    const std::optional<resumo::Resumo> r = resumo::le(caminho, &erro);
    ASSERT_TRUE(r) << erro.toStdString();
    EXPECT_EQ(r->desfecho, u"com_erros");
    EXPECT_EQ(r->nomeLote, lote);
    EXPECT_EQ(r->exercicio, u"2026");
    EXPECT_EQ(r->referencia, u"03");
    EXPECT_EQ(r->responsabilidade, u"PR");
    EXPECT_EQ(r->tipoEnvio, u'E');
    EXPECT_FALSE(r->consolidar);
    EXPECT_EQ(r->municipio, u"057");
    EXPECT_EQ(r->entidade, u"1");
    EXPECT_EQ(r->grupos, QStringList{QStringLiteral("BAS")});
    EXPECT_EQ(r->desmarcados, QStringList{QStringLiteral("106")});
    ASSERT_EQ(r->status.size(), t.geracao().status().size());
    EXPECT_EQ(r->status[0].arquivo, u"GE202603.BAS");
    // Without consolidation only entity 1 is written, so 101 succeeds; the one error is the
    // missing 107.
    EXPECT_EQ(r->status[0].imagem, ImagemStatus::Sucesso);
    ASSERT_EQ(r->erros.size(), 1u);
    EXPECT_EQ(r->erros[0].ID, u"ARQUIVO OBRIGATÓRIO");
    EXPECT_EQ(r->totalErros(), 1);
    EXPECT_EQ(r->totalDivergencias(), 0);
    EXPECT_TRUE(r->geradoEm.isValid());

    // The budget's summary does not take January's place.
    ASSERT_NE(t.executa(t.pedido(QStringLiteral("00"))).desfecho, Desfecho::Falhou);
    EXPECT_TRUE(QFile::exists(QDir(t.caminhoGerado(QString())).filePath(lote.left(7) + QStringLiteral("00")
                                                                        + lote.mid(9) + QStringLiteral(".json"))));

    // A scratch run: its own work folder, no summary, the settings as they were.
    const QString ini = ParametrosPrograma(t.conexao().host().CaminhoSistema(QStringLiteral("D"))).caminhoArquivo();
    // The earlier summary is removed so that a new one from the scratch run would show.
    QFile::remove(caminho);
    // The settings as they are now; empty if the file cannot be opened.
    const QByteArray antes = [&] {
        QFile f(ini);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    const QString logPrograma = t.geracao().caminhoTrabalho(trabalho::LogErros);
    // The program folder's log is removed so that its absence afterwards shows the scratch run did
    // not write it.
    QFile::remove(logPrograma);
    QTemporaryDir rascunho;
    // Work files go to the temporary folder for this run.
    t.geracao().emRascunho(rascunho.path());
    PedidoGeracao outro = t.pedido(QStringLiteral("03"));
    // Another municipality; the run still ends with errors because of the mandatory 107.
    outro.municipio = QStringLiteral("99");
    ASSERT_EQ(t.executa(outro, {QStringLiteral("BAS")}).desfecho, Desfecho::ComErros);
    // No summary is written, and the program folder's log stays absent.
    EXPECT_FALSE(QFile::exists(caminho));
    EXPECT_FALSE(QFile::exists(logPrograma));
    EXPECT_TRUE(QFile::exists(QDir(rascunho.path()).filePath(trabalho::LogErros)));
    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The settings file is byte-for-byte as before the scratch run.
    EXPECT_EQ(f.readAll(), antes);
}
