#include "geracao.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "arquivosim.h"
#include "catalogo.h"
#include "compactacao.h"
#include "formatadores.h"
#include "trabalho.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

// ---- Geradores, Arquivo ---------------------------------------------------------------------

void Geradores::adiciona(Gerador g)
{
    const QString codigo = g.codigo;
    lista_[codigo] = std::move(g);
}

const Gerador* Geradores::procura(const QString& codigo) const
{
    const auto it = lista_.find(codigo);
    return it == lista_.end() ? nullptr : &it->second;
}

QString cabecalhoSql(const QString& codigo, const QString& descricao, const QString& arquivo)
{
    return QStringLiteral("\n-- ############ ") + codigo + QStringLiteral(" - ") + descricao + QStringLiteral(" (")
           + arquivo + QStringLiteral(") ############\n\n");
}

QStringList Arquivo::comuns() const
{
    return {TCE_Texto(codigo(), 3), TCE_Texto(x.CodigoMunicipio, 3), x.Exercicio + QStringLiteral("00")};
}

void Arquivo::erroFatal(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                        const QString& mensagem)
{
    erro(campo, id, solucao, corrigir, mensagem);
    cancelaGeracao();
}

void Arquivo::ValidaTamanhoMinimo(int campo, const QString& rotulo, const QString& solucao, const QString& valor)
{
    if (TiraEspacos(valor).size() >= 5)
        return;
    const QString corrigir = EstaEmBranco(valor)
                                 ? QStringLiteral("CAMPO COM TAMANHO INVÁLIDO")
                                 : QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"") + valor
                                       + QStringLiteral("\" ");
    erro(campo, rotulo, solucao, corrigir,
         QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."));
}

void Arquivo::arquivoObrigatorio(const QString& solucao)
{
    erro(0, QStringLiteral("ARQUIVO OBRIGATÓRIO"), solucao, QStringLiteral("SEM REGISTRO"),
         QStringLiteral("ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO."));
}

Gestor Arquivo::CarregaGestor(const QString& codlo)
{
    const fb::Resultado r =
        consulta(QStringLiteral("SELECT * FROM RERED_GEST WHERE CODLO = ? ORDER BY CODIGO"), {codlo});
    if (r.vazio())
        return {};
    const fb::Linha g(r, 0);
    return {g[u"CPF"].texto(), g[u"NOME"].texto(), g[u"INGRESSO"].texto(), g[u"VINCULO"].texto(),
            g[u"NOMEACAO"].texto()};
}

// The file being generated, as the run hands it to its generator.
class Geracao::ArquivoEmGeracao : public Arquivo {
public:
    ArquivoEmGeracao(Geracao& g) : Arquivo(*g.valores_), g_(g) {}

    const QString& codigo() const override { return g_.CodigoArquivo; }
    const QString& descricao() const override { return g_.DescricaoArquivo; }
    const QString& nome() const override { return g_.NomeArquivo; }
    QString UltimaLinha() const override { return g_.UltimaLinha(); }

    void escreve(const QStringList& campos) override
    {
        // No stored value may split, shift or soil a record: such a field is cleaned and logged.
        QStringList limpos = campos;
        const std::vector<int> sujos = limpaCamposDoRegistro(limpos, x.Separador);
        g_.arquivo_->escreveCampos(limpos, x.Separador);
        g_.UltimosCampos = std::move(limpos);
        for (const int campo : sujos)
            erro(campo, QStringLiteral("CAMPO ") + QString::number(campo),
                 QStringLiteral("CORRIJA O VALOR NO CADASTRO DE ORIGEM"), QStringLiteral("CARACTERE INVÁLIDO"),
                 QStringLiteral("O CAMPO CONTINHA SEPARADOR, ASPAS, CARACTERE DE CONTROLE OU FORA DO ALFABETO DOS "
                                "ARQUIVOS, QUE FORAM RETIRADOS."));
    }
    void erro(int campo, const QString& id, const QString& solucao, const QString& corrigir,
              const QString& mensagem) override
    {
        g_.ESCREVE_ERRO(campo, id, solucao, corrigir, mensagem);
        marcaErro();
    }
    void advertencia(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                     const QString& mensagem) override
    {
        g_.ESCREVE_ERRO(campo, id, solucao, corrigir, mensagem, QStringLiteral("ADVERTENCIA"));
    }
    void limpaUltimaLinha() override { g_.UltimosCampos.clear(); }
    void oficio(int ordem, const QString& observacao, const Decimal& valor) override
    {
        g_.ESCREVE_OFICIO(ordem, observacao, valor);
    }
    fb::Resultado consulta(const QString& sql, const fb::Parametros& parametros) override
    {
        return g_.AbreConsulta(sql, parametros);
    }
    void registraSql(const QString& texto) override { g_.obs_.sql(texto); }
    fb::Resultado consultaSemRegistro(const QString& sql, const fb::Parametros& parametros) override
    {
        return g_.conexao_.banco().consulta(sql, parametros);
    }
    void aguarde(const QString& texto, int posicao, int maximo) override { g_.obs_.aguarde(texto, posicao, maximo); }

protected:
    void cancelaGeracao() override { x.CancelarGeracao = true; }
    void marcaErro() override { g_.StatusArquivo = status::Erro; }

private:
    Geracao& g_;
};

// ---- Geracao ---------------------------------------------------------------------------------

Geracao::Geracao(Conexao& conexao, const Geradores& geradores, Observador& observador)
    : conexao_(conexao), geradores_(geradores), obs_(observador), valores_(std::make_unique<ValoresExecucao>())
{
}

Geracao::~Geracao() = default;

QString Geracao::exercicio()
{
    const fb::Resultado r = conexao_.banco().consulta(QStringLiteral("select * from cadcli"));
    return r.vazio() ? QString() : r.valor(0, u"MEXER").texto().trimmed();
}

DadosCliente Geracao::cliente()
{
    const fb::Resultado r = conexao_.banco().consulta(QStringLiteral("SELECT * FROM CADCLI"));
    if (r.vazio())
        return {};
    const fb::Linha c(r, 0);
    return {c[u"MEXER"].texto().trimmed(), c[u"CLNT1"].texto().trimmed(), c[u"CID"].texto().trimmed(),
            c[u"PRE"].texto().trimmed(),   c[u"CGC"].texto().trimmed(),   c[u"ENDERE"].texto().trimmed()};
}

QString Geracao::caminhoTrabalho(const QString& arquivo) const
{
    return arquivos::junta(conexao_.host().ambiente().pastaPrograma, arquivo);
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

void Geracao::salvaLog()
{
    gravaTrabalho(trabalho::LogErros, trabalho::tabela(log_.linhas()));
}

void Geracao::gravaTrabalho(const QString& arquivo, const trabalho::Tabela& tabela)
{
    QString erro;
    if (trabalho::grava(caminhoTrabalho(arquivo), tabela, &erro))
        return;
    const QString aviso = QStringLiteral("Não foi possível gravar ") + arquivos::caminhoNativo(caminhoTrabalho(arquivo))
                          + QStringLiteral(": ") + erro
                          + QStringLiteral(". O ofício, as etiquetas e o relatório de erros desta geração não poderão ser "
                                           "impressos a partir dele.");
    if (!avisos_.contains(aviso))
        avisa(aviso);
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

namespace {
// "12,5 Kb": bytes / 1024 with at most two decimals and a decimal comma.
QString tamanhoKb(const QString& caminho)
{
    const QFileInfo info(caminho);
    if (!info.exists())
        return QStringLiteral("1 Kb");
    const Decimal kb = Arredonda(2, Decimal::deInteiro(info.size()) * *Decimal::analisa(u"0.0009765625"));
    return kb.texto().replace(u'.', u',') + QStringLiteral(" Kb");
}
} // namespace

bool Geracao::SalvaParametros(const PedidoGeracao& p) const
{
    ParametrosPrograma programa(conexao_.host().CaminhoSistema(QStringLiteral("D")));
    ParametrosGeracao g = programa.leGeracao();
    g.caminho = p.caminho;
    g.unidade = p.municipio;
    g.empresa = p.empresa;
    g.nomeEmpresa = p.nomeEmpresa;
    g.referencia = p.referencia;
    g.responsavelEnvio = p.responsabilidade;
    g.tipoEnvio = p.tipoEnvio < 0 ? 0 : p.tipoEnvio;
    g.consolidar = p.consolidar;
    const QMap<QString, bool> grupos = selecao_.gruposMarcados();
    for (auto it = grupos.begin(); it != grupos.end(); ++it) {
        if (it.key() != u"OSC") // the partnerships box is not remembered
            g.grupos[it.key()] = it.value();
    }
    g.grupos[QStringLiteral("TOD")] = selecao_.todosMarcado();
    return programa.gravaGeracao(g);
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
        // 2-8. The parameters.
        x.Exercicio = exercicio();
        if (const auto recusa = verificaParametros(pedido, x.Exercicio)) {
            obs_.mensagem(recusa->icone, QStringLiteral("Atenção"), recusa->texto, recusa->foco);
            resultado.desfecho = Desfecho::Recusada;
        } else {
            x.CodigoMunicipio = codigoMunicipio(pedido.municipio);
            x.CodigoEntidade = pedido.empresa.trimmed();
            x.referencia = listas::referencias().at(pedido.referencia).left(2);
            x.responsabilidade = listas::responsabilidades().at(pedido.responsabilidade).left(2);
            x.tipoEnvio = pedido.tipoEnvio < 0 ? QChar(u'X') : listas::tiposEnvio().at(pedido.tipoEnvio).front();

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
                if (!SalvaParametros(pedido))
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

                    // 21-25.
                    montaEtiqueta(listas::referencias().at(pedido.referencia));
                    totalPosicao_ = totalMaximo_; // full, and step 26 keeps it so
                    obs_.progressoTotal(totalPosicao_, totalMaximo_);
                    obs_.arquivoAtual(QString());
                    // Warnings alone do not hold the delivery back; they are shown all the same.
                    if (log_.erros() == 0) {
                        if (zipar_)
                            CompactaArquivos();
                        mensagem(Icone::Informacao, gerouAlgo_ ? QStringLiteral("Arquivos Gerados Com Sucesso!")
                                                               : QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));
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
        if (c.avisar)
            obs_.mensagem(Icone::Erro, QStringLiteral("Atenção"),
                          QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos."));
        salvaLog();
        obs_.mostraErros();
        resultado.desfecho = Desfecho::Cancelada;
    } catch (const fb::Erro& e) {
        marcaArquivoInterrompido();
        resultado.desfecho = Desfecho::Falhou;
        resultado.erroBanco = e;
        resultado.erro = e.mensagem();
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
        } else if (!erroZip_.isEmpty()) {
            avisa(QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente")
                  + QStringLiteral("\rMotivo: ") + erroZip_);
        } else {
            mensagem(Icone::Informacao,
                     QStringLiteral("Não foi possível zipar os arquivos!!\rOs mesmos deverão ser zipados manualmente"));
        }
    }
    trava_.reset(); // the folder is free for the next run
    resultado.avisos = avisos_;
    return resultado;
}

std::optional<Recusa> Geracao::resolveEntidades(const PedidoGeracao& pedido)
{
    ValoresExecucao& x = *valores_;
    fb::Banco& banco = conexao_.banco();
    x.ListaEntidades.clear();
    if (x.responsabilidade == u"PR" && pedido.consolidar) {
        registraEntidade(QStringLiteral("AA"), cliente().nome);
        x.FiltroAdicional = x.referencia == u"00" ? QStringLiteral(" WHERE TIPO NOT IN (2,99)") : QStringLiteral(" ");
        const fb::Resultado r = banco.consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ") + x.FiltroAdicional);
        QStringList codigos;
        for (size_t i = 0; i < r.tamanho(); ++i) {
            const QString empresa = r.valor(i, u"EMPRESA").texto();
            codigos << empresa;
            registraEntidade(ZerosEsquerda(empresa, 2), r.valor(i, u"NOME").texto());
        }
        x.ListaEntidades = codigos.join(u',');
        return std::nullopt;
    }

    // The typed code was checked to be digits: it goes into the entity lists as a number.
    const qlonglong codigo = x.CodigoEntidade.toLongLong();
    fb::Resultado r;
    QString tipo;
    if (x.responsabilidade == u"UG") {
        r = banco.consulta(QStringLiteral("SELECT TIPO, EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"),
                           {int64_t(codigo)});
        tipo = QStringLiteral("UNIDADES GESTORAS");
        if (r.vazio() || r.valor(0, u"TIPO").texto() == u"1" || r.valor(0, u"TIPO").texto() == u"2")
            r = {};
    } else {
        const bool prefeitura = x.responsabilidade == u"PR";
        r = banco.consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = ")
                           + (prefeitura ? QStringLiteral("1") : QStringLiteral("2")));
        tipo = prefeitura ? QStringLiteral("PREFEITURA") : QStringLiteral("CÂMARA");
        // Entity codes are compared as text, as typed.
        if (!r.vazio() && r.valor(0, u"EMPRESA").texto() != x.CodigoEntidade)
            r = {};
    }
    if (r.vazio())
        return Recusa{QStringLiteral("A Entidade Selecionada não é do Tipo \"") + tipo
                          + QStringLiteral("\" como especificado.\r\nCorrija antes de Continuar!"),
                      Icone::Advertencia, Foco::Nenhum};
    x.ListaEntidades = QString::number(codigo);
    registraEntidade(ZerosEsquerda(r.valor(0, u"EMPRESA").texto(), 2), r.valor(0, u"NOME").texto());
    return std::nullopt;
}

QString Geracao::resolveCodigoUG()
{
    const ValoresExecucao& x = *valores_;
    if (x.responsabilidade == u"CA")
        return QStringLiteral("99");
    // The court numbers of the units that spend in the run's entities, in UG.BAS's order: the last
    // one is the unit its last record names.
    const fb::Resultado r = conexao_.banco().consulta(
        QStringLiteral("SELECT DISTINCT T.CODTCE FROM TABUNIDADE T "
                       "INNER JOIN DESDIS D ON D.PODER = T.PODER AND D.ORGAO = T.ORGAO AND D.UNIDADE = T.UNIDADE "
                       "WHERE D.EXTRA = 'N' AND D.EMPRESA IN (")
        + x.ListaEntidades + QStringLiteral(") AND T.CODTCE IS NOT NULL AND T.CODTCE <> '' ORDER BY 1"));
    return r.vazio() ? QString() : NumeroUnidadeGestora(r.valor(r.tamanho() - 1, 0).texto());
}

void Geracao::registraEntidade(const QString& codigo, const QString& nome)
{
    entidades_.push_back({codigo, nome.trimmed(), valores_->NumeroLote});
}

void Geracao::chama(const QString& codigo)
{
    // A code without a generator yet is skipped.
    if (const Gerador* g = geradores_.procura(codigo))
        executaGerador(*g);
}

bool Geracao::DeveGerar(const QString& codigo)
{
    ValoresExecucao& x = *valores_;
    UltimosCampos.clear();
    StatusArquivo = status::Sucesso;
    const LinhaCatalogo* linha = catalogo::procura(codigo);
    if (!linha) {
        x.CancelarGeracao = true;
        obs_.mensagem(Icone::Advertencia, QStringLiteral("Atenção"),
                      QStringLiteral("Erro de Parametrização dos Arquivos. (Código \"") + codigo
                          + QStringLiteral("\") Contate o Suporte.\nOperação Cancelada!!"));
        throw Cancelamento{false};
    }
    const bool passa = linha->enviadoPor(x.responsabilidade) && linha->enviadoNoTipo(x.tipoEnvio);
    CodigoArquivo = linha->codigo;
    DescricaoArquivo = linha->titulo;
    obs_.arquivoAtual(CodigoArquivo + QStringLiteral(" - ") + DescricaoArquivo);
    NomeArquivo = linha->nomeArquivo(x.AnoMesReferencia);
    StatusArquivo = status::Preenchendo;
    if (passa && selecao_.ArquivoMarcado(linha->entradaChecklist())) {
        ESCREVE_ESTATUS();
        return true;
    }
    avancaTotal();
    return false;
}

fb::Resultado Geracao::AbreConsulta(const QString& sql, const fb::Parametros& parametros)
{
    obs_.sql(cabecalhoSql(CodigoArquivo, DescricaoArquivo, NomeArquivo.toUpper()) + sql);
    return conexao_.banco().consulta(sql, parametros);
}

void Geracao::PercorreConsulta(const QString& sql, const fb::Parametros& parametros, const fb::PorLote& porLote)
{
    obs_.sql(cabecalhoSql(CodigoArquivo, DescricaoArquivo, NomeArquivo.toUpper()) + sql);
    conexao_.banco().percorre(sql, parametros, TamanhoLote, porLote);
}

void Geracao::executaGerador(const Gerador& g)
{
    if (!DeveGerar(g.codigo))
        return;
    ArquivoEmGeracao a(*this);
    if (g.preparo)
        g.preparo(a);
    parcial_ = 0;
    // One record per row. A table built in memory shows its size; rows of a query stream in
    // batches, so the file's size never sits in memory, and the bar only counts them (busy until
    // the first batch comes). "Cancelar" is heard before each record.
    int maximo = 0;
    obs_.progressoParcial(0, 0);
    const auto registros = [&](const fb::Resultado& lote) {
        if (parcial_ == 0 && !lote.vazio()) {
            // IniciaArquivo
            gerouAlgo_ = true;
            obs_.progressoParcial(0, maximo);
        }
        for (size_t i = 0; i < lote.tamanho(); ++i) {
            if (cancelar_)
                descartaArquivo();
            g.registro(a, fb::Linha(lote, i));
            // ProximoRegistro
            obs_.progressoParcial(++parcial_, maximo);
        }
    };
    if (g.dados) {
        const fb::Resultado r = g.dados(a);
        maximo = int(r.tamanho());
        registros(r);
    } else {
        PercorreConsulta(g.consulta(*valores_), g.parametros ? g.parametros(*valores_) : fb::Parametros(), registros);
    }
    if (parcial_ == 0) {
        if (g.obrigatorio.isEmpty())
            StatusArquivo = status::SemInformacao;
        else
            a.arquivoObrigatorio(g.obrigatorio);
    } else {
        if (g.fechamento)
            g.fechamento(a);
        if (g.oficio)
            g.oficio(a);
        else
            a.oficio(1, QString(), Decimal());
    }
    FinalizaArquivo();
}

void Geracao::ESCREVE_ESTATUS()
{
    const QString caminho = arquivos::caminhoNativo(valores_->PastaSaida + NomeArquivo);
    if (StatusArquivo == status::Preenchendo) {
        LinhaStatus l;
        l.arquivo = NomeArquivo;
        l.descricao = CodigoArquivo + u'-' + DescricaoArquivo;
        l.imagem = ImagemStatus::Preenchendo;
        status_.push_back(l);
        obs_.statusAlterado(int(status_.size()) - 1, l);
        arquivo_ = std::make_unique<ArquivoSim>(caminho);
        StatusArquivo = status::Sucesso;
        return;
    }
    LinhaStatus& l = status_.back();
    if (StatusArquivo == status::SemInformacao) {
        QFile::remove(caminho);
        l.imagem = ImagemStatus::SemInformacao;
        l.linhas = QStringLiteral("-");
    } else {
        // The lines this run wrote; a mandatory file reported as missing stays empty on disk and
        // counts as one line.
        const int linhas = std::max(linhasArquivo_, StatusArquivo == status::Erro ? 1 : 0);
        if (linhas < 1) {
            l.imagem = ImagemStatus::SemInformacao;
        } else {
            l.linhas = QString::number(linhas);
            l.data = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
            l.tamanho = tamanhoKb(caminho);
            l.caminho = caminho;
            l.imagem = StatusArquivo == status::Erro ? ImagemStatus::Erro : ImagemStatus::Sucesso;
        }
    }
    obs_.statusAlterado(int(status_.size()) - 1, l);
}

QString Geracao::UltimaLinha() const
{
    return UltimosCampos.join(valores_->Separador);
}

void Geracao::ESCREVE_ERRO(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                           const QString& mensagem, const QString& situacao)
{
    RegistroErro e;
    e.SEQ = campo;
    e.STATUS = situacao;
    e.TIPO = CodigoArquivo + QStringLiteral(" - ") + DescricaoArquivo;
    e.ID = id;
    e.ERRO = mensagem;
    e.SOLUCAO = solucao;
    e.CORRIGIR = corrigir;
    e.LINHA = UltimaLinha();
    log_.registra(e);
    obs_.erroRegistrado(e, log_.rotuloContador());
}

void Geracao::ESCREVE_OFICIO(int ordem, const QString& observacao, const Decimal& valor)
{
    RegistroOficio o;
    o.CODIGO = CodigoArquivo;
    o.ORDEM = ordem;
    o.TIPO = NomeArquivo.right(3);
    o.ARQUIVO = NomeArquivo;
    o.DESCRICAO = DescricaoArquivo;
    o.LINHAS = parcial_;
    o.VALOR = valor;
    o.OBS = observacao;
    oficio_.push_back(o);
    gravaTrabalho(trabalho::Oficio, trabalho::tabela(oficio_));
    const QString caminho = valores_->PastaSaida + NomeArquivo;
    if (zipar_ && !nomesArquivos_.contains(caminho))
        nomesArquivos_ << caminho;
}

void Geracao::FinalizaArquivo()
{
    avancaTotal();
    linhasArquivo_ = 0;
    if (arquivo_) {
        arquivo_->fecha();
        linhasArquivo_ = arquivo_->linhas();
        arquivo_.reset();
    }
    ESCREVE_ESTATUS();
    parcial_ = 0;
    if (valores_->CancelarGeracao || cancelar_)
        throw Cancelamento{true};
}

void Geracao::descartaArquivo()
{
    // "Cancelar" during a file: its remaining records are not written, and a half-written file
    // must never be taken for a complete one, so it goes and its row says so.
    avancaTotal();
    if (arquivo_) {
        arquivo_->abandona();
        QFile::remove(arquivo_->caminho());
        arquivo_.reset();
    }
    parcial_ = 0;
    LinhaStatus& l = status_.back();
    l.imagem = ImagemStatus::Advertencia;
    l.linhas = QStringLiteral("-");
    l.caminho = ArquivoCancelado;
    obs_.statusAlterado(int(status_.size()) - 1, l);
    throw Cancelamento{true};
}

void Geracao::marcaArquivoInterrompido()
{
    // The file being written when the run failed keeps its complete lines and shows the failure.
    if (status_.empty() || status_.back().imagem != ImagemStatus::Preenchendo)
        return;
    LinhaStatus& l = status_.back();
    l.imagem = ImagemStatus::Erro;
    l.linhas = QString::number(arquivo_ ? arquivo_->linhas() : 0);
    l.caminho = arquivos::caminhoNativo(valores_->PastaSaida + NomeArquivo);
    obs_.statusAlterado(int(status_.size()) - 1, l);
}

void Geracao::montaEtiqueta(const QString& referencia)
{
    etiqueta_.reset();
    gravaTrabalho(trabalho::Etiqueta, trabalho::tabela(std::vector<RegistroEtiqueta>{}));
    QString lista;
    for (const LinhaStatus& l : status_) {
        if (l.linhas != u"-")
            lista += QStringLiteral("   ") + l.arquivo.left(2) + l.arquivo.mid(8, 4);
    }
    if (EstaEmBranco(lista))
        return;
    const DadosCliente c = cliente();
    const QString inicio = referencia.mid(5, 8) + u'/' + valores_->Exercicio + QString(6, u' ');
    RegistroEtiqueta e;
    e.LISTA = lista.trimmed();
    e.MUNICIPIO = QStringLiteral("Município de ") + c.cidade;
    e.ENTIDADE = c.nome;
    e.DISCO = inicio + QStringLiteral(" Disco ORIGINAL 1/1");
    e.BACKUP = inicio + QStringLiteral(" Disco BACKUP 1/1");
    e.PREFEITO = QStringLiteral("Ass.: ") + c.prefeito;
    etiqueta_ = e;
    gravaTrabalho(trabalho::Etiqueta, trabalho::tabela(std::vector<RegistroEtiqueta>{e}));
}

void Geracao::CompactaArquivos()
{
    const ValoresExecucao& x = *valores_;
    const QString zip = x.PastaSaida + x.NomeLote + QStringLiteral(".zip");
    const QString zipNativo = arquivos::caminhoNativo(zip);
    // An existing archive is replaced only once the new one is complete.
    if (QFile::exists(zipNativo)
        && !obs_.confirma(QStringLiteral("Confirmação"), QStringLiteral("Substituir Arquivo Existente: ") + zipNativo + u'?'))
        return;
    // The archive holds the files this run wrote with records.
    QStringList arquivosZip;
    for (const QString& a : nomesArquivos_)
        arquivosZip << arquivos::caminhoNativo(a);
    QString erro;
    if (compactacao::compacta(zipNativo, arquivosZip, &erro) && QFile::exists(zipNativo))
        zipGravado_ = zipNativo;
    else
        erroZip_ = erro.isEmpty() ? QStringLiteral("erro desconhecido") : erro;
}
