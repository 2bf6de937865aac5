// What a run leaves beside its files: the work files for the printed reports, the remembered
// parameters, the disk label and the archive.

#include "geracao.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "catalogo.h"
#include "compactacao.h"
#include "formatadores.h"
#include "trabalho.h"

#include <QDateTime>
#include <QFile>

// The log lines go to the LogErros work file; a failed write only becomes a warning.
void Geracao::salvaLog()
{
    gravaTrabalho(trabalho::LogErros, trabalho::tabela(log_.linhas()));
}

void Geracao::gravaTrabalho(const QString& arquivo, const trabalho::Tabela& tabela)
{
    QString erro;
    if (trabalho::grava(caminhoTrabalho(arquivo), tabela, &erro))
        return;
    // The warning names the native path and the writer's error.
    const QString aviso = QStringLiteral("Não foi possível gravar ") + arquivos::caminhoNativo(caminhoTrabalho(arquivo))
                          + QStringLiteral(": ") + erro
                          + QStringLiteral(". O ofício, as etiquetas e o relatório de erros desta geração não poderão ser "
                                           "impressos a partir dele.");
    // Duplicate warnings are dropped, so a path that fails twice in one run (montaEtiqueta writes
    // the label file twice) is reported once.
    if (!avisos_.contains(aviso))
        avisa(aviso);
}

bool Geracao::SalvaParametros(const PedidoGeracao& p) const
{
    ParametrosPrograma programa(conexao_.host().CaminhoSistema(QStringLiteral("D")));
    // The stored parameters are read first, so any fields not set here keep their saved values.
    ParametrosGeracao g = programa.leGeracao();
    g.caminho = p.caminho;
    g.unidade = p.municipio;
    g.empresa = p.empresa;
    g.nomeEmpresa = p.nomeEmpresa;
    g.referencia = p.referencia;
    g.responsavelEnvio = p.responsabilidade;
    // A negative send type is stored as 0.
    g.tipoEnvio = p.tipoEnvio < 0 ? 0 : p.tipoEnvio;
    g.consolidar = p.consolidar;
    const QMap<QString, bool> grupos = selecao_.gruposMarcados();
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        if (it.key() != u"OSC") // the partnerships box is not remembered
            g.grupos[it.key()] = it.value();
    }
    // "TOD" is written after the groups, so it always holds the state of the all box.
    g.grupos[QStringLiteral("TOD")] = selecao_.todosMarcado();
    return programa.gravaGeracao(g);
}

void Geracao::montaEtiqueta(const QString& referencia)
{
    etiqueta_.reset();
    // An empty label table is written first, so a run with nothing to list leaves no label from an
    // earlier run.
    gravaTrabalho(trabalho::Etiqueta, trabalho::tabela(std::vector<RegistroEtiqueta>{}));
    QString lista;
    for (const LinhaStatus& l : status_) {
        // Status rows whose line count is "-" are skipped. Each other row adds three blanks, then
        // the first two characters of the file name and the four from position 8: a name
        // "ABCDEFGHIJKL" gives "   ABIJKL".
        if (l.linhas != u"-")
            lista += QStringLiteral("   ") + l.arquivo.left(2) + l.arquivo.mid(8, 4);
    }
    // With no file listed, the label stays reset and the empty table written above remains.
    if (EstaEmBranco(lista))
        return;
    const DadosCliente c = cliente();
    // Characters 5 to 12 of the reference, a slash, the year and six blanks head both disk lines.
    const QString inicio = referencia.mid(5, 8) + u'/' + valores_->Exercicio + QString(6, u' ');
    RegistroEtiqueta e;
    // Trimming removes the three blanks before the first file.
    e.LISTA = lista.trimmed();
    e.MUNICIPIO = QStringLiteral("Município de ") + c.cidade;
    e.ENTIDADE = c.nome;
    e.DISCO = inicio + QStringLiteral(" Disco ORIGINAL 1/1");
    e.BACKUP = inicio + QStringLiteral(" Disco BACKUP 1/1");
    e.PREFEITO = QStringLiteral("Ass.: ") + c.prefeito;
    etiqueta_ = e;
    gravaTrabalho(trabalho::Etiqueta, trabalho::tabela(std::vector<RegistroEtiqueta>{e}));
}

QString Geracao::caminhoZip() const
{
    return arquivos::caminhoNativo(valores_->PastaSaida + valores_->NomeLote + QStringLiteral(".zip"));
}

void Geracao::CompactaArquivos()
{
    if (nomesArquivos_.isEmpty())
        return; // nothing to pack, and an archive already there is not emptied
    const QString zipNativo = caminhoZip();
    // An existing archive is replaced only once the new one is complete.
    if (QFile::exists(zipNativo)
        && !obs_.confirma(QStringLiteral("Confirmação"), QStringLiteral("Substituir Arquivo Existente: ") + zipNativo + u'?')) {
        // Declining keeps the old archive and records why no archive was made.
        erroZip_ = QStringLiteral("a substituição do arquivo existente não foi confirmada");
        return;
    }
    // The archive holds the files this run wrote with records.
    QStringList arquivosZip;
    for (const QString& a : nomesArquivos_)
        arquivosZip << arquivos::caminhoNativo(a);
    QString erro;
    // Success needs both the packer's result and the file on disk. Otherwise the packer's error is
    // kept, or "erro desconhecido" when it gave none, and `zipGravado_` is left unchanged.
    if (compactacao::compacta(zipNativo, arquivosZip, &erro) && QFile::exists(zipNativo))
        zipGravado_ = zipNativo;
    else
        erroZip_ = erro.isEmpty() ? QStringLiteral("erro desconhecido") : erro;
}

resumo::Resumo Geracao::resumo(Desfecho desfecho) const
{
    // Indexed by the Desfecho value, so these six names follow that enum's order.
    static const char* const Desfechos[] = {"recusada", "sucesso", "nada_exportado", "com_erros", "cancelada", "falhou"};
    const ValoresExecucao& x = *valores_;
    resumo::Resumo r;
    r.desfecho = QString::fromLatin1(Desfechos[int(desfecho)]);
    r.geradoEm = QDateTime::currentDateTime();
    r.nomeLote = x.NomeLote;
    r.pastaSaida = arquivos::caminhoNativo(x.PastaSaida);
    r.arquivoZip = zipGravado_;
    r.exercicio = x.Exercicio;
    r.referencia = x.referencia;
    r.responsabilidade = x.responsabilidade;
    r.tipoEnvio = x.tipoEnvio;
    r.consolidar = x.consolidar;
    r.municipio = x.CodigoMunicipio;
    r.entidade = x.CodigoEntidade;
    const QMap<QString, bool> grupos = selecao_.gruposMarcados();
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        // Only checked groups are listed.
        if (it.value())
            r.grupos << it.key();
    }
    for (const LinhaCatalogo& l : catalogo::linhas()) {
        // These are catalogue entries on the checklist whose group is checked but whose own entry
        // is not.
        if (l.naChecklist() && selecao_.grupoMarcado(l.extensao()) && !selecao_.entradaMarcada(l.entradaChecklist()))
            r.desmarcados << l.codigo;
    }
    for (const QString& aviso : avisos_) // each an output asked for and not made
        r.saidasNaoGravadas << QString(aviso).replace(u'\r', u' ');
    r.status = status_;
    r.erros = log_.linhas();
    return r;
}

void Geracao::gravaResumo(Desfecho desfecho)
{
    const ValoresExecucao& x = *valores_;
    const QString caminho =
        arquivos::junta(arquivos::caminhoNativo(x.PastaSaida), resumo::nomeArquivo(x.NomeLote, x.referencia));
    QString erro;
    // A failed write only warns. That warning comes after the summary is built, so the summary
    // does not list it.
    if (!resumo::grava(caminho, resumo(desfecho), &erro))
        avisa(QStringLiteral("Não foi possível gravar o resumo da geração em ") + caminho + QStringLiteral(": ") + erro
              + QStringLiteral(". O quadro do ano e a comparação da entrega não o terão."));
}
