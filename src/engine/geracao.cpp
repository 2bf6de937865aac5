// The run: its order from the checks of the request to the archive, the delivery's own checks at its
// end, and the state it keeps. The entities and the client are read in geracao_entidades.cpp, each
// file is written in geracao_arquivos.cpp, and the outputs beside the files in geracao_saidas.cpp.

#include "geracao.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "arquivosim.h"
#include "catalogo.h"
#include "trabalho.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

// ---- Geracao ---------------------------------------------------------------------------------

Geracao::Geracao(Conexao& conexao, const Geradores& geradores, Observador& observador)
    : conexao_(conexao), geradores_(geradores), obs_(observador), valores_(std::make_unique<ValoresExecucao>())
{
}

Geracao::~Geracao() = default;

QString Geracao::caminhoTrabalho(const QString& arquivo) const
{
    return arquivos::junta(rascunho_.isEmpty() ? conexao_.host().ambiente().pastaPrograma : rascunho_, arquivo);
}

void Geracao::apagaArquivosTrabalho() const
{
    for (const QString& a : trabalho::todos())
        QFile::remove(caminhoTrabalho(a));
}

void Geracao::mensagem(Icone icone, const QString& texto)
{
    obs_.mensagem(icone, QStringLiteral("Atenção"), texto);
}

void Geracao::avancaTotal()
{
    obs_.progressoTotal(++totalPosicao_, totalMaximo_);
}

void Geracao::avisa(const QString& texto)
{
    avisos_ << texto;
    mensagem(Icone::Advertencia, texto);
}

bool Geracao::reservaPasta(const QString& pastaNativa)
{
    // One run at a time in an output folder: two would delete and zip each other's files.
    trava_ = std::make_unique<QLockFile>(arquivos::junta(pastaNativa, QStringLiteral("RERED.LCK")));
    trava_->setStaleLockTime(0); // a lock is stale only when its process is gone
    if (trava_->tryLock(0))
        return true;
    qint64 pid = 0;
    QString maquina, aplicacao;
    trava_->getLockInfo(&pid, &maquina, &aplicacao);
    QString texto = QStringLiteral("O diretório ") + pastaNativa
                    + QStringLiteral(" está sendo usado por outra geração de arquivos");
    if (trava_->error() == QLockFile::LockFailedError && pid > 0)
        texto += QStringLiteral(" (processo %1 em %2)").arg(pid).arg(maquina);
    else if (trava_->error() != QLockFile::LockFailedError)
        texto = QStringLiteral("Não foi possível reservar o diretório ") + pastaNativa
                + QStringLiteral(" para a geração (sem permissão de gravação?)");
    obs_.mensagem(Icone::Advertencia, QStringLiteral("Atenção"),
                  texto + QStringLiteral(".\rAguarde o término ou escolha outro diretório."));
    trava_.reset();
    return false;
}

ResultadoGeracao Geracao::executa(const PedidoGeracao& pedido)
{
    // 1. A clean slate.
    ResultadoGeracao resultado;
    cancelar_ = false;
    valores_ = std::make_unique<ValoresExecucao>();
    ValoresExecucao& x = *valores_;
    status_.clear();
    log_.limpa();
    oficio_.clear();
    entidades_.clear();
    etiqueta_.reset();
    nomesArquivos_.clear();
    zipGravado_.clear();
    erroZip_.clear();
    avisos_.clear();
    gerouAlgo_ = false;
    totalPosicao_ = 0;
    totalMaximo_ = 0;
    zipar_ = pedido.zipar;
    obs_.statusLimpo();
    obs_.progressoTotal(0, 1);
    obs_.progressoParcial(0, 1);
    obs_.arquivoAtual(QString());

    try {
        // "Cancelar" reaches a statement under way as well.
        struct Interrupcao {
            fb::Banco& banco;
            ~Interrupcao() { banco.defineInterrupcao({}); }
        } interrupcao{conexao_.banco()};
        interrupcao.banco.defineInterrupcao([this] { return cancelado(); });

        // 2-8. The parameters.
        cliente_.reset();
        x.Exercicio = cliente().exercicio;
        if (const auto recusa = verificaParametros(pedido, x.Exercicio)) {
            obs_.mensagem(recusa->icone, QStringLiteral("Atenção"), recusa->texto, recusa->foco);
            resultado.desfecho = Desfecho::Recusada;
        } else {
            x.CodigoMunicipio = codigoMunicipio(pedido.municipio);
            x.CodigoEntidade = pedido.empresa.trimmed();
            x.referencia = listas::referencias().at(pedido.referencia).left(2);
            x.responsabilidade = listas::responsabilidades().at(pedido.responsabilidade).left(2);
            x.tipoEnvio = pedido.tipoEnvio < 0 ? QChar(u'X') : listas::tiposEnvio().at(pedido.tipoEnvio).front();
            x.consolidar = pedido.consolidar;

            // 9. The revenue unit: the court's organ (two digits) and budget unit (two digits), as
            // the revenue-unit window stores them.
            const fb::Resultado rec = conexao_.banco().consulta(QStringLiteral("SELECT CADCLI.TCECE_REC FROM CADCLI"));
            const QString tceRec = rec.vazio() ? QString() : rec.valor(0, 0).texto().trimmed();
            x.OrgaoReceita = tceRec.mid(0, 2);
            x.UnidadeReceita = tceRec.mid(2, 2);

            // 10-11. Batch number, dates and the output folder.
            x.NumeroLote = QString::number(QRandomGenerator::global()->bounded(1234567));
            x.PastaSaida = pastaSaida(pedido.caminho, x.Exercicio);
            const DatasReferencia datas = datasDaReferencia(x.referencia, x.Exercicio);
            x.DataInicial = datas.DataInicial;
            x.DataFinal = datas.DataFinal;
            x.dataInicial = datas.inicial;
            x.dataFinal = datas.final_;
            x.AnoMesReferencia = datas.AnoMesReferencia;
            const QString pastaNativa = arquivos::caminhoNativo(x.PastaSaida);
            if (!QDir(pastaNativa).exists())
                QDir().mkdir(pastaNativa);
            if (!QDir(pastaNativa).exists()) {
                obs_.mensagem(Icone::Advertencia, QStringLiteral("Atenção"),
                              QStringLiteral("Operação Cancelada Diretório (") + pastaNativa
                                  + QStringLiteral("), não Encontradado!"));
                resultado.desfecho = Desfecho::Recusada;
            } else if (!reservaPasta(pastaNativa)) {
                resultado.desfecho = Desfecho::Recusada;
            } else {
                // 12. Remember the parameters; fresh work files (the last run's go first, so that
                // nothing printed afterwards can show them).
                if (rascunho_.isEmpty() && !SalvaParametros(pedido))
                    avisa(QStringLiteral("Não foi possível gravar os parâmetros da geração em ")
                          + ParametrosPrograma(conexao_.host().CaminhoSistema(QStringLiteral("D"))).caminhoArquivo()
                          + QStringLiteral(" (arquivo somente leitura, disco cheio ou nome de diretório inválido)."));
                apagaArquivosTrabalho();
                gravaTrabalho(trabalho::LogErros, trabalho::tabela(std::vector<RegistroErro>{}));
                gravaTrabalho(trabalho::Oficio, trabalho::tabela(std::vector<RegistroOficio>{}));
                gravaTrabalho(trabalho::Entidade, trabalho::tabela(std::vector<RegistroEntidade>{}));
                totalMaximo_ = selecao_.totalMarcadas();
                obs_.progressoTotal(0, totalMaximo_);

                // 13. The entities of the run.
                if (const auto recusa = resolveEntidades(pedido)) {
                    obs_.mensagem(recusa->icone, QStringLiteral("Atenção"), recusa->texto, recusa->foco);
                    resultado.desfecho = Desfecho::Recusada;
                } else {
                    x.CodigoUG = resolveCodigoUG();
                    // 16-17.
                    x.AnoMesInicial = x.Exercicio + QStringLiteral("01");
                    x.DataInicioExercicio = x.Exercicio + QStringLiteral("0101");
                    const QChar letra = x.responsabilidade == u"PR" ? u'P' : (x.responsabilidade == u"CA" ? u'C' : u'I');
                    x.NomeLote = nomeLote(x.CodigoMunicipio, x.Exercicio, datas.mes, letra, x.CodigoEntidade);
                    gravaTrabalho(trabalho::Entidade, trabalho::tabela(entidades_));

                    // 18-20. The generators, in the fixed order.
                    const bool orcamento = x.referencia == u"00";
                    for (const catalogo::Chamada& c : orcamento ? catalogo::ordemOrcamento() : catalogo::ordemMensal()) {
                        if (!selecao_.grupoMarcado(c.grupo))
                            continue;
                        if (c.grupo == u"BAL")
                            x.TipoResponsavel = x.responsabilidade == u"PR" ? QStringLiteral("C") : QStringLiteral("G");
                        if (c.grupo == u"PAT")
                            x.FiltroAdicional = x.referencia == u"01"
                                                    ? QStringLiteral(" AND (M.DATA_MOV <=") + x.DataFinal + QStringLiteral(") ")
                                                    : QStringLiteral(" AND (M.DATA_MOV >=") + x.DataInicial
                                                          + QStringLiteral(" AND M.DATA_MOV <=") + x.DataFinal
                                                          + QStringLiteral(") ");
                        for (const QString& codigo : c.codigos)
                            chama(codigo);
                    }
                    if (!orcamento)
                        confereEntrega();

                    // 21-25.
                    montaEtiqueta(listas::referencias().at(pedido.referencia));
                    totalPosicao_ = totalMaximo_; // full, and step 26 keeps it so
                    obs_.progressoTotal(totalPosicao_, totalMaximo_);
                    obs_.arquivoAtual(QString());
                    // Warnings alone do not hold the delivery back; they are shown all the same.
                    if (log_.erros() == 0) {
                        if (zipar_)
                            CompactaArquivos();
                        // A delivery asked for as an archive succeeds only with its archive: without
                        // it, the warning of step 26 is the run's last word.
                        if (!gerouAlgo_)
                            mensagem(Icone::Informacao, QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));
                        else if (!zipar_ || !zipGravado_.isEmpty())
                            mensagem(Icone::Informacao, QStringLiteral("Arquivos Gerados Com Sucesso!"));
                        resultado.desfecho = gerouAlgo_ ? Desfecho::Sucesso : Desfecho::NadaExportado;
                        if (log_.total() > 0) {
                            salvaLog();
                            obs_.mostraErros();
                        }
                    } else {
                        mensagem(Icone::Advertencia,
                                 QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
                        salvaLog();
                        obs_.mostraErros();
                        resultado.desfecho = Desfecho::ComErros;
                    }
                }
            }
        }
    } catch (const Cancelamento& c) {
        terminaCancelada(resultado, c.avisar);
    } catch (const fb::Erro& e) {
        if (e.tem(fb::Cancelada) && cancelado()) {
            // "Cancelar" cut a statement short: as when it is heard between two records.
            descartaArquivo();
            terminaCancelada(resultado, true);
        } else {
            marcaArquivoInterrompido();
            resultado.desfecho = Desfecho::Falhou;
            resultado.erroBanco = e;
            resultado.erro = e.mensagem();
        }
    } catch (const ErroArquivo& e) {
        marcaArquivoInterrompido();
        resultado.desfecho = Desfecho::Falhou;
        resultado.erro = e.mensagem;
    } catch (const std::exception& e) {
        marcaArquivoInterrompido();
        resultado.desfecho = Desfecho::Falhou;
        resultado.erro = QString::fromLocal8Bit(e.what());
    }
    if (arquivo_) {
        // The run has failed already and says why; the file keeps what could be written.
        try {
            arquivo_->fecha();
        } catch (const ErroArquivo&) {
        }
        arquivo_.reset();
    }

    // 26. Whatever happened.
    obs_.progressoTotal(std::min(totalPosicao_ + 1, std::max(totalMaximo_, 1)), std::max(totalMaximo_, 1));
    obs_.arquivoAtual(QString());
    if (zipar_) {
        if (!zipGravado_.isEmpty()) {
            for (const QString& a : nomesArquivos_)
                QFile::remove(arquivos::caminhoNativo(a));
        } else {
            QString texto = QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente");
            if (!erroZip_.isEmpty())
                texto += QStringLiteral("\rMotivo: ") + erroZip_;
            // An archive of this delivery's name that this run did not write holds another run's files.
            const QString anterior = x.NomeLote.isEmpty() ? QString() : caminhoZip();
            if (!anterior.isEmpty() && QFile::exists(anterior))
                texto += QStringLiteral("\rO arquivo ") + anterior
                         + QStringLiteral(" é de uma geração anterior e não contém os arquivos desta.");
            if (erroZip_.isEmpty())
                mensagem(Icone::Informacao, texto);
            else
                avisa(texto);
        }
    }
    // Once the generators have started, the files in the folder are this run's: its summary goes
    // beside them, however it ended.
    if (resultado.desfecho != Desfecho::Recusada && !valores_->NomeLote.isEmpty() && rascunho_.isEmpty())
        gravaResumo(resultado.desfecho);
    trava_.reset(); // the folder is free for the next run
    resultado.avisos = avisos_;
    return resultado;
}

void Geracao::terminaCancelada(ResultadoGeracao& resultado, bool avisar)
{
    if (avisar)
        obs_.mensagem(Icone::Erro, QStringLiteral("Atenção"), QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos."));
    salvaLog();
    obs_.mostraErros();
    resultado.desfecho = Desfecho::Cancelada;
}

void Geracao::confereEntrega()
{
    // The delivery checks itself across its files and against the month before, as written.
    if (!conferencia_)
        return;
    const ValoresExecucao& x = *valores_;
    EntregaGerada e{arquivos::caminhoNativo(x.PastaSaida), x.AnoMesReferencia, x.NomeLote, {}};
    for (const LinhaStatus& l : status_)
        e.arquivos << l.arquivo.left(2) + l.arquivo.mid(8); // "NE202603.DCD": "NE.DCD"
    obs_.arquivoAtual(QStringLiteral("Conferência da entrega"));
    for (const RegistroErro& r : conferencia_(e)) {
        log_.registra(r);
        obs_.erroRegistrado(r, log_.rotuloContador());
    }
}
