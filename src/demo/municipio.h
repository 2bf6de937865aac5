#pragma once
// The demo municipality: a plausible host database for one year, built deterministically from a
// seed, with a few deliberate data problems for the error log to find. Each area of the host
// database has its own source file; they run in order and leave what later areas need here.

#include "aleatorio.h"
#include "app/decimal.h"
#include "app/firebird.h"
#include "instalacao.h"

#include <QDate>
#include <QString>
#include <map>
#include <vector>

struct OpcoesDemo {
    QString pasta;
    QString ano;          // four digits
    int escala = 1;       // multiplies the volume (allocations, movements)
    uint64_t semente = 1;
    bool substituir = false;
    QString servidor;     // "HOST/PORT" of a Firebird server: a server installation
};

namespace demo {

struct Entidade {
    int empresa;
    QString nome;
    int tipo; // 1 prefeitura, 2 câmara, 3 fund, 4 autarchy, 99 outside the consolidation
};

struct Unidade {
    QString poder, orgao, unidade, nome, codlo;
    int empresa;
    bool gestora; // the entity's managing unit (has the court number)
};

// An expense allocation of the year (DESDIS with EXTRA 'N').
struct Dotacao {
    int ficha;
    int empresa;
    int unidade; // index in Municipio::unidades
    QString funcao, subfuncao, programa, projativ, acao, catec, fongrupo, foncodigo;
    Decimal dotac;
};

// A revenue account of the year (RECDIS with EXTRA 'N').
struct Receita {
    int ficha;
    int empresa;
    QString codre, fongrupo, foncodigo, orgao, unidade;
    Decimal previsto;
};

struct ContaExtra {
    int extra;
    int empresa;
    QString balco, balcoTce, descricao;
    int fichaDespesa; // DESDIS with EXTRA 'S'
    int fichaReceita; // RECDIS with EXTRA 'S'
};

struct ContaBancaria {
    int conta;
    int empresa;
    QString banco, agencia, contac, balco;
};

// Everything an area leaves for the next ones.
struct Municipio {
    Municipio(fb::Transacao& t, int ano, int escala, uint64_t semente)
        : t(t), ano(ano), escala(escala), sorte(semente)
    {
    }
    fb::Transacao& t;
    int ano;
    int escala;
    Aleatorio sorte;

    QString nomeMunicipio;
    QString cliente; // CADCLI.CLNT1
    std::vector<Entidade> entidades;
    std::vector<Unidade> unidades;
    std::vector<Dotacao> dotacoes;
    std::vector<Receita> receitas;
    std::vector<ContaExtra> extras;
    std::vector<ContaBancaria> contas;

    int proximaFichaDespesa = 1;
    int proximaFichaReceita = 1;

    QDate data(int mes, int dia) const { return QDate(ano, mes, dia); }
    // A date of the year up to month `ateMes`.
    QDate dataNoAno(int ateMes = 12);
    const Entidade& entidade(int empresa) const;
    // Inserts one row: INSERT INTO tabela (colunas) VALUES (?, ...), each statement prepared once.
    void insere(const QString& tabela, const QStringList& colunas, const fb::Parametros& valores);
    std::map<QString, fb::Comando> insercoes;
};

// The areas, in the order they run.
void populaCadastro(Municipio& m);  // client, powers, organs, units, entities, host parameters
void populaOrcamento(Municipio& m); // classifications, allocations, budget, revenue estimates
void populaContas(Municipio& m);    // sources, links, extra-budget and bank accounts
void populaGestores(Municipio& m);  // managers, authorisers and the senders of the files
void populaMovimentos(Municipio& m); // a year of budget execution, revenue and accounting
void populaDocumentos(Municipio& m); // creditors, invoices and items, payroll categories
void populaDocumentosReceita(Municipio& m); // contributors, cheques and reversals of the receipts
void populaPatrimonio(Municipio& m); // assets, their movements, sectors and locations
void populaCreditos(Municipio& m);  // decrees and their laws, movements between resource sources
void populaPagamentos(Municipio& m); // payment splits by account and cheque, bank transfers
void populaDiarias(Municipio& m);   // the travel allowances registered and their payment orders
void populaObras(Municipio& m);     // public works and the commitments that pay for them
void populaLicitacoes(Municipio& m); // procurement processes, commissions, bidders, items and contracts
void populaDeducoes(Municipio& m);  // deductions, payroll types, extra-budget discounts and reversals
void populaFolhaExterna(Municipio& m, const QString& pastaDados); // payroll types, the payroll system's FP files
void populaRpps(Municipio& m);      // the pension institute's committee, council, laws, funds and agreements

// The court-code tables the relationship windows import, as text files in the data folder.
void gravaTabelasTribunal(const QString& pastaDados);
// The payroll files of March (FOLHA) and a damaged copy of them (FOLHA/DANIFICADA) in `pasta`.
void gravaFolha(const QString& pasta, int ano);

} // namespace demo

struct ResumoDemo {
    instalacao::Arquivos arquivos;
    QString cliente;
    int entidades = 0, unidades = 0, dotacoes = 0, receitas = 0;
};

// Creates the demo installation in opcoes.pasta. Refuses (ErroInstalacao) a folder that already
// holds an installation unless `substituir` is set.
ResumoDemo criaDemo(const OpcoesDemo& opcoes);
