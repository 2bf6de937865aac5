/*
 * Wraps a test installation with the program's own connection and a generation, and reads back
 * what a run leaves: observer messages, generated files, log rows and status rows. The constructor
 * inserts the CADCLI row through the owner's connection before the Conexao is made. pedido()
 * builds a request and executa() adjusts the selection before running it.
 */
#include "geracaoteste.h"

#include "app/win1252.h"
#include "engine/catalogo.h"
#include "engine/execucao.h"
#include "generators/geradores.h"

#include <QDir>
#include <QFile>

QStringList ObservadorTeste::textos() const
{
    QStringList r;
    for (const Mensagem& m : mensagens)
        r << m.texto;
    return r;
}

GeracaoTeste::GeracaoTeste(const Geradores* geradores, const QString& ano) : instalacao(ano)
{
    // The CADCLI row is keyed by the year in MEXER, giving the run a client record for that year.
    instalacao.executa(QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, CGC, ENDERE) VALUES ('%1', "
                                      "'PREFEITURA MUNICIPAL DE TESTE', 'Teste', 'Fulano de Tal', '11.222.333/0001-81', "
                                      "'Rua A, 1');")
                           .arg(ano));
    QDir().mkpath(saida());
    conexao_ = std::make_unique<Conexao>(instalacao.host());
    geracao_ = std::make_unique<Geracao>(*conexao_, geradores ? *geradores : todosOsGeradores(), observador);
}

PedidoGeracao GeracaoTeste::pedido(const QString& referencia, const QString& responsabilidade,
                                   const QString& entidade) const
{
    PedidoGeracao p;
    p.referencia = referencia.toInt();
    // Every entry is checked, so the last one starting with the given text wins; with no match,
    // responsabilidade keeps the PedidoGeracao default.
    for (int i = 0; i < listas::responsabilidades().size(); ++i) {
        if (listas::responsabilidades()[i].startsWith(responsabilidade))
            p.responsabilidade = i;
    }
    p.tipoEnvio = 0;
    p.municipio = QStringLiteral("57");
    p.empresa = entidade;
    p.caminho = saida();
    return p;
}

ResultadoGeracao GeracaoTeste::executa(const PedidoGeracao& p, const QStringList& grupos,
                                       const QStringList& desmarcados)
{
    SelecaoArquivos& s = geracao_->selecao();
    // A negative referencia leaves the selection's reference as it is; otherwise the first two
    // characters of that entry of listas::referencias() become the reference.
    if (p.referencia >= 0)
        s.mudaReferencia(listas::referencias().at(p.referencia).left(2));
    // With `grupos` empty the groups the reference ticked stay; otherwise each catalogue group is
    // ticked only when listed.
    if (!grupos.isEmpty()) {
        for (const QString& g : catalogo::grupos())
            s.marcaGrupo(g, grupos.contains(g));
    }
    for (const QString& codigo : desmarcados) {
        // A code not in the catalogue is skipped.
        if (const LinhaCatalogo* l = catalogo::procura(codigo))
            s.marcaEntrada(l->entradaChecklist(), false);
    }
    return geracao_->executa(p);
}

QString GeracaoTeste::saida() const
{
    return instalacao.pasta() + QStringLiteral("saida/");
}

QString GeracaoTeste::caminhoGerado(const QString& nome) const
{
    // The run's folder is "P" plus the data folder's second-to-last path section from its fourth
    // character on: for a pastaDados ending ".../ABC2026/", the section is "ABC2026" and the
    // folder "P2026".
    return saida() + QStringLiteral("P") + instalacao.arquivos().pastaDados.section(u'/', -2, -2).mid(3)
           + u'/' + nome;
}

QByteArray GeracaoTeste::arquivo(const QString& nome) const
{
    QFile f(caminhoGerado(nome));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QStringList GeracaoTeste::linhas(const QString& nome) const
{
    QString texto = win1252::decodifica(arquivo(nome));
    // Only a trailing CR LF is removed, and an empty or missing file gives an empty list rather
    // than one empty line.
    if (texto.endsWith(QStringLiteral("\r\n")))
        texto.chop(2);
    return texto.isEmpty() ? QStringList() : texto.split(QStringLiteral("\r\n"));
}

std::vector<QStringList> GeracaoTeste::errosDe(const QString& tipo)
{
    std::vector<QStringList> r;
    for (const RegistroErro& e : geracao_->log().linhas()) {
        if (e.TIPO == tipo)
            r.push_back({QString::number(e.SEQ), e.ID, e.ERRO, e.SOLUCAO, e.CORRIGIR, e.LINHA});
    }
    return r;
}

const LinhaStatus* GeracaoTeste::statusDe(const QString& arquivo)
{
    for (const LinhaStatus& l : geracao_->status()) {
        if (l.arquivo == arquivo)
            return &l;
    }
    return nullptr;
}

QString campoEmBranco(int n)
{
    // campoEmBranco(3) gives the five characters `"   "`.
    return u'"' + QString(n, u' ') + u'"';
}
