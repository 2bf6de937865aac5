// One file of the run: whether it is generated, its generator called through the Arquivo it
// writes to, its status row, error rows and cover-letter rows, and its end (kept, or discarded when
// the run stops inside it).

#include "geracao.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "arquivosim.h"
#include "catalogo.h"
#include "formatadores.h"
#include "trabalho.h"

#include <QFile>
#include <QFileInfo>

// ---- Geradores, Arquivo ---------------------------------------------------------------------

void Geradores::adiciona(Gerador g)
{
    // The code is copied first because `g` is moved into the map on the next line. A second
    // generator with the same code replaces the first.
    const QString codigo = g.codigo;
    lista_[codigo] = std::move(g);
}

const Gerador* Geradores::procura(const QString& codigo) const
{
    // Returns a pointer into the map's own entry, or nullptr for an unknown code; `chama` uses the
    // null to skip a code that has no generator.
    const auto it = lista_.find(codigo);
    return it == lista_.end() ? nullptr : &it->second;
}

QString cabecalhoSql(const QString& codigo, const QString& descricao, const QString& arquivo)
{
    // Heads each logged statement with the file it belongs to, between blank lines, so the SQL log
    // reads file by file.
    return QStringLiteral("\n-- ############ ") + codigo + QStringLiteral(" - ") + descricao + QStringLiteral(" (")
           + arquivo + QStringLiteral(") ############\n\n");
}

QStringList Arquivo::comuns() const
{
    // These are the leading fields every record shares: the file's code and the municipality's
    // code, each as a quoted 3-wide text field, then the exercise followed by "00" ("2026" gives
    // "202600").
    return {TCE_Texto(codigo(), 3), TCE_Texto(x.CodigoMunicipio, 3), x.Exercicio + QStringLiteral("00")};
}

void Arquivo::erroFatal(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                        const QString& mensagem)
{
    // Logs the error, which also marks the file as in error, and then only raises CancelarGeracao.
    // The generator carries on to the end of this file, and FinalizaArquivo stops the run once the
    // file is closed.
    erro(campo, id, solucao, corrigir, mensagem);
    cancelaGeracao();
}

void Arquivo::ValidaTamanhoMinimo(int campo, const QString& rotulo, const QString& solucao, const QString& valor)
{
    // Blanks do not count toward the minimum: "12 3" is three characters and is logged. A blank or
    // empty value is logged without quoting it back.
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
    // Goes through `erro`, so the file's status becomes Erro. ESCREVE_STATUS then counts the empty
    // file as one line instead of showing it as without information.
    erro(0, QStringLiteral("ARQUIVO OBRIGATÓRIO"), solucao, QStringLiteral("SEM REGISTRO"),
         QStringLiteral("ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO."));
}

Gestor Arquivo::CarregaGestor(const QString& codlo)
{
    // Goes through `consulta`, so for the running file the statement is logged under its header.
    const fb::Resultado r =
        consulta(QStringLiteral("SELECT * FROM RERED_GEST WHERE CODLO = ? ORDER BY CODIGO"), {codlo});
    // An organ without a manager yields a default Gestor. Otherwise the manager with the lowest
    // CODIGO wins.
    if (r.vazio())
        return {};
    const fb::Linha g(r, 0);
    return {g[u"CPF"].texto(), g[u"NOME"].texto(), g[u"INGRESSO"].texto(), g[u"VINCULO"].texto(),
            g[u"NOMEACAO"].texto()};
}

// The file being generated, as the run hands it to its generator.
class Geracao::ArquivoEmGeracao : public Arquivo {
public:
    // The run values are shared by reference, and code, description and name are read live from
    // Geracao. The object therefore follows whatever file DeveGerar last set.
    ArquivoEmGeracao(Geracao& g) : Arquivo(*g.valores_), g_(g) {}

    const QString& codigo() const override { return g_.CodigoArquivo; }
    const QString& descricao() const override { return g_.DescricaoArquivo; }
    const QString& nome() const override { return g_.NomeArquivo; }
    QString UltimaLinha() const override { return g_.UltimaLinha(); }

    void escreve(const QStringList& campos) override
    {
        // No stored value may split, shift or soil a record: such a field is cleaned and logged.
        QStringList limpos = campos;
        // The returned numbers are the fields that had to be cleaned. The cleaned list is what
        // gets written and remembered.
        const std::vector<int> sujos = limpaCamposDoRegistro(limpos, x.Separador);
        g_.arquivo_->escreveCampos(limpos, x.Separador);
        // UltimosCampos is set before the error rows below, so each of those rows shows this very
        // line, already cleaned.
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
        // An error row always turns the file's status to Erro; an advertencia (below) logs with
        // status ADVERTENCIA and leaves the file's status alone.
        g_.ESCREVE_ERRO(campo, id, solucao, corrigir, mensagem);
        marcaErro();
    }
    void advertencia(int campo, const QString& id, const QString& solucao, const QString& corrigir,
                     const QString& mensagem) override
    {
        g_.ESCREVE_ERRO(campo, id, solucao, corrigir, mensagem, QStringLiteral("ADVERTENCIA"));
    }
    // After this, log rows carry an empty LINHA until the next record is written.
    void limpaUltimaLinha() override { g_.UltimosCampos.clear(); }
    void oficio(int ordem, const QString& observacao, const Decimal& valor) override
    {
        g_.ESCREVE_OFICIO(ordem, observacao, valor);
    }
    fb::Resultado consulta(const QString& sql, const fb::Parametros& parametros) override
    {
        // Logged with the file's header. consultaSemRegistro and percorreSemRegistro below reach
        // the database without appearing in the SQL log.
        return g_.AbreConsulta(sql, parametros);
    }
    void registraSql(const QString& texto) override { g_.obs_.sql(texto); }
    fb::Resultado consultaSemRegistro(const QString& sql, const fb::Parametros& parametros) override
    {
        return g_.conexao_.banco().consulta(sql, parametros);
    }
    void percorreSemRegistro(const QString& sql, const fb::Parametros& parametros, const fb::PorLote& porLote) override
    {
        // Same batch size as the main query, TamanhoLote (500) rows per call of `porLote`.
        g_.conexao_.banco().percorre(sql, parametros, TamanhoLote, porLote);
    }
    void aguarde(const QString& texto, int posicao, int maximo) override { g_.obs_.aguarde(texto, posicao, maximo); }

protected:
    // Only raises the flag; FinalizaArquivo acts on it after the file is closed.
    void cancelaGeracao() override { x.CancelarGeracao = true; }
    void marcaErro() override { g_.StatusArquivo = status::Erro; }

private:
    Geracao& g_;
};

namespace {
// "12,5 Kb": bytes / 1024 with at most two decimals and a decimal comma.
QString tamanhoKb(const QString& caminho)
{
    const QFileInfo info(caminho);
    // A file that is not on disk is shown as "1 Kb".
    if (!info.exists())
        return QStringLiteral("1 Kb");
    // The factor is 1/1024, so 12800 bytes give 12.5, shown as "12,5 Kb".
    const Decimal kb = Arredonda(2, Decimal::deInteiro(info.size()) * *Decimal::analisa(u"0.0009765625"));
    return kb.texto().replace(u'.', u',') + QStringLiteral(" Kb");
}
} // namespace

void Geracao::chama(const QString& codigo)
{
    // A code without a generator yet is skipped.
    if (const Gerador* g = geradores_.procura(codigo))
        executaGerador(*g);
}

bool Geracao::DeveGerar(const QString& codigo)
{
    ValoresExecucao& x = *valores_;
    // Per-file state is reset before anything else, so an error logged here cannot carry the last
    // file's line or status.
    UltimosCampos.clear();
    StatusArquivo = status::Sucesso;
    const LinhaCatalogo* linha = catalogo::procura(codigo);
    if (!linha) {
        // A code missing from the catalogue stops the run. Cancelamento{false} avoids a second
        // message after this one.
        x.CancelarGeracao = true;
        obs_.mensagem(Icone::Advertencia, QStringLiteral("Atenção"),
                      QStringLiteral("Erro de Parametrização dos Arquivos. (Código \"") + codigo
                          + QStringLiteral("\") Contate o Suporte.\nOperação Cancelada!!"));
        throw Cancelamento{false};
    }
    // The file must suit both the responsibility and the kind of delivery, and also be checked in
    // the selection.
    const bool passa = linha->enviadoPor(x.responsabilidade) && linha->enviadoNoTipo(x.tipoEnvio);
    CodigoArquivo = linha->codigo;
    DescricaoArquivo = linha->titulo;
    obs_.arquivoAtual(CodigoArquivo + QStringLiteral(" - ") + DescricaoArquivo);
    NomeArquivo = linha->nomeArquivo(x.AnoMesReferencia);
    // Preenchendo tells ESCREVE_ESTATUS to add a new row and open the file, rather than finish the
    // last row.
    StatusArquivo = status::Preenchendo;
    if (passa && selecao_.ArquivoMarcado(linha->entradaChecklist())) {
        ESCREVE_ESTATUS();
        return true;
    }
    // A file that is not generated never reaches FinalizaArquivo, so the overall bar is advanced
    // here instead.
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
    // The order of the steps is fixed. DeveGerar has already opened the file, then come preparo,
    // the records, fechamento and the cover-letter row, and FinalizaArquivo closes it all.
    ArquivoEmGeracao a(*this);
    if (g.preparo)
        g.preparo(a);
    parcial_ = 0;
    // One record per row. The rows stream in batches, so the file's size never sits in memory,
    // and the bar only counts them (busy until the first batch comes). "Cancelar" is heard before
    // each record.
    const int maximo = 0;
    obs_.progressoParcial(0, 0);
    const auto registros = [&](const fb::Resultado& lote) {
        // Only the first non-empty batch counts the run as having produced something.
        if (parcial_ == 0 && !lote.vazio()) {
            // IniciaArquivo
            gerouAlgo_ = true;
            obs_.progressoParcial(0, maximo);
        }
        for (size_t i = 0; i < lote.tamanho(); ++i) {
            if (cancelado()) {
                // The partly written file is removed before unwinding, so no half file stays in
                // the folder.
                descartaArquivo();
                throw Cancelamento{true};
            }
            g.registro(a, fb::Linha(lote, i));
            // ProximoRegistro
            obs_.progressoParcial(++parcial_, maximo);
        }
    };
    // A generator with `dados` feeds the rows itself through the same callback; otherwise its
    // query and parameters are built from the run values.
    if (g.dados) {
        g.dados(a, registros);
    } else {
        PercorreConsulta(g.consulta(*valores_), g.parametros ? g.parametros(*valores_) : fb::Parametros(), registros);
    }
    // With no records, an optional file becomes SemInformacao and is deleted, while a mandatory
    // one is logged as missing.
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
    // Each file passes through here twice: first from DeveGerar to add its row and open it, then
    // from FinalizaArquivo to complete that same row.
    if (StatusArquivo == status::Preenchendo) {
        LinhaStatus l;
        l.arquivo = NomeArquivo;
        l.descricao = CodigoArquivo + u'-' + DescricaoArquivo;
        l.imagem = ImagemStatus::Preenchendo;
        status_.push_back(l);
        obs_.statusAlterado(int(status_.size()) - 1, l);
        arquivo_ = std::make_unique<ArquivoSim>(caminho);
        // Switching to Sucesso at once means a later `erro` can still turn it to Erro.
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
    // The field number goes into SEQ. The counter label lets the screen show the running totals of
    // the log.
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
    // The TIPO is the extension, so "NE202603.DCD" gives "DCD". LINHAS counts the records stepped
    // over so far, not the lines on disk.
    o.TIPO = NomeArquivo.right(3);
    o.ARQUIVO = NomeArquivo;
    o.DESCRICAO = DescricaoArquivo;
    o.LINHAS = parcial_;
    o.VALOR = valor;
    o.OBS = observacao;
    oficio_.push_back(o);
    // The whole work table is rewritten on each row, so it matches the cover letter even if the
    // run stops later.
    gravaTrabalho(trabalho::Oficio, trabalho::tabela(oficio_));
    const QString caminho = valores_->PastaSaida + NomeArquivo;
    // A file with several cover-letter rows is still listed once for the archive.
    if (zipar_ && !nomesArquivos_.contains(caminho))
        nomesArquivos_ << caminho;
}

void Geracao::FinalizaArquivo()
{
    avancaTotal();
    linhasArquivo_ = 0;
    if (arquivo_) {
        arquivo_->fecha();
        // The line count is taken after closing and before the writer is released, because
        // ESCREVE_ESTATUS needs it.
        linhasArquivo_ = arquivo_->linhas();
        arquivo_.reset();
    }
    ESCREVE_ESTATUS();
    parcial_ = 0;
    // The check comes after the status row is finished, so a file completed before a cancel or a
    // fatal error is kept. descartaArquivo then finds no Preenchendo row and leaves it.
    if (valores_->CancelarGeracao || cancelado())
        throw Cancelamento{true};
}

void Geracao::descartaArquivo()
{
    // "Cancelar" during a file: its remaining records are not written, and a half-written file
    // must never be taken for a complete one, so it goes and its row says so.
    if (status_.empty() || status_.back().imagem != ImagemStatus::Preenchendo)
        return; // between two files
    // The bar is advanced here because FinalizaArquivo will not run for this file.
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
}

void Geracao::marcaArquivoInterrompido()
{
    // The file being written when the run failed keeps its complete lines and shows the failure.
    if (status_.empty() || status_.back().imagem != ImagemStatus::Preenchendo)
        return;
    LinhaStatus& l = status_.back();
    l.imagem = ImagemStatus::Erro;
    // The complete lines are counted while the writer still exists; executa closes it only after
    // this.
    l.linhas = QString::number(arquivo_ ? arquivo_->linhas() : 0);
    l.caminho = ArquivoInterrompido;
    obs_.statusAlterado(int(status_.size()) - 1, l);
}
