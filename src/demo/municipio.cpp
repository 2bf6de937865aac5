/*
 * Builds the demo installation and holds the helpers that the area sources share through
 * Municipio. criaDemo validates the options and creates the installation files. It then ensures
 * the program's tables over the module user's connection. Next it opens an administrator
 * connection with one transaction, in which each area fills the host database in a fixed order and
 * reads what earlier areas left in Municipio. After the commit it writes the court tables and
 * payroll files, and returns counts taken from Municipio.
 */
#include "municipio.h"

#include "app/conexao.h"

#include <QDir>

namespace demo {

QDate Municipio::dataNoAno(int ateMes)
{
    const int mes = int(sorte.entre(1, ateMes));
    // The day's range is bounded by the chosen month's length, so February of a non-leap year tops
    // out at 28.
    const int dia = int(sorte.entre(1, QDate(ano, mes, 1).daysInMonth()));
    return QDate(ano, mes, dia);
}

const Entidade& Municipio::entidade(int empresa) const
{
    for (const Entidade& e : entidades) {
        if (e.empresa == empresa)
            return e;
    }
    // An unknown empresa falls back to the first entity.
    return entidades.front();
}

void Municipio::insere(const QString& tabela, const QStringList& colunas, const fb::Parametros& valores)
{
    // Table plus column list form the key, so the same table with another column set gets its own
    // statement, e.g. "CADOBRA(SEQUENCIAL,DESCRICAO,DATAINI".
    const QString chave = tabela + u'(' + colunas.join(u',');
    auto it = insercoes.find(chave);
    if (it == insercoes.end()) {
        QStringList marcas;
        for (qsizetype i = 0; i < colunas.size(); ++i)
            marcas << QStringLiteral("?");
        it = insercoes
                 .emplace(chave, t.prepara(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                               .arg(tabela, colunas.join(QStringLiteral(", ")),
                                                    marcas.join(QStringLiteral(", ")))))
                 .first;
    }
    it->second.executa(valores);
}

} // namespace demo

ResumoDemo criaDemo(const OpcoesDemo& opcoes)
{
    bool ok = false;
    const int ano = opcoes.ano.toInt(&ok);
    // The size check also rejects numbers that parse but are not four characters, such as "123".
    if (!ok || opcoes.ano.size() != 4)
        throw ErroInstalacao(QStringLiteral("Ano inválido: ") + opcoes.ano);
    if (opcoes.escala < 1)
        throw ErroInstalacao(QStringLiteral("A escala deve ser um número inteiro maior que zero."));
    // Checked before anything is created, so an existing installation is left untouched.
    if (instalacao::existe(opcoes.pasta) && !opcoes.substituir)
        throw ErroInstalacao(QStringLiteral("A pasta %1 já contém uma instalação. "
                                            "Use --substituir para recriá-la.")
                                 .arg(QDir(opcoes.pasta).absolutePath()));

    ResumoDemo resumo;
    resumo.arquivos = instalacao::cria(opcoes.pasta, opcoes.ano, opcoes.servidor);

    // The program's own tables belong to the module user, as when the program creates them.
    {
        // The block ends the module connection's scope before the administrator connection opens.
        fb::Banco modulo;
        modulo.conecta(conexao::parametros(resumo.arquivos.conexao,
                                           conexao::senha(ConfiguracaoHost(Ambiente::comPasta(opcoes.pasta)))));
        estrutura::garante(modulo);
    }

    fb::Banco banco;
    banco.conecta(instalacao::administrador(resumo.arquivos.conexao));
    // confirma is reached only if every area returns without throwing.
    fb::Transacao t = banco.inicia();
    demo::Municipio m(t, ano, opcoes.escala, opcoes.semente);
    // Order matters: later areas query rows written by earlier ones, as populaObras does with
    // DESPES.
    demo::populaCadastro(m);
    demo::populaOrcamento(m);
    demo::populaContas(m);
    demo::populaGestores(m);
    demo::populaMovimentos(m);
    demo::populaDocumentos(m);
    demo::populaDocumentosReceita(m);
    demo::populaPatrimonio(m);
    demo::populaCreditos(m);
    demo::populaPagamentos(m);
    demo::populaDiarias(m);
    demo::populaObras(m);
    demo::populaLicitacoes(m);
    demo::populaDeducoes(m);
    demo::populaFolhaExterna(m, resumo.arquivos.pastaDados);
    demo::populaRpps(m);
    t.confirma();
    // These files are written outside the transaction, after the commit.
    demo::gravaTabelasTribunal(resumo.arquivos.pastaDados);
    demo::gravaFolha(opcoes.pasta, ano);

    // Counts come from Municipio's vectors, not from querying the database.
    resumo.cliente = m.cliente;
    resumo.entidades = int(m.entidades.size());
    resumo.unidades = int(m.unidades.size());
    resumo.dotacoes = int(m.dotacoes.size());
    resumo.receitas = int(m.receitas.size());
    return resumo;
}
