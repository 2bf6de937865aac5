#pragma once
// The records a generation run produces besides the SIM files: the status list, the error log,
// the cover letter, the entity list and the disk labels. The front ends show and print them; the
// run saves them as work files in the program folder.

#include "app/decimal.h"

#include <QDate>
#include <QString>
#include <vector>

// File status (StatusArquivo) and the image of its status row.
namespace status {
inline constexpr char Erro = '0';
inline constexpr char Sucesso = '1';
inline constexpr char Preenchendo = '2';
inline constexpr char SemInformacao = '3';
} // namespace status

// Images of the status list and its legend.
enum class ImagemStatus {
    Erro = 0,          // "Dados incorretos"
    Sucesso = 1,       // "Com Sucesso"
    Preenchendo = 2,   // "Sendo Preenchido"
    SemInformacao = 3, // "Nenhuma Informação"
    Advertencia = 4,   // "Advertência ou Não Gerado por este Módulo"
};

// One row of the status list.
struct LinhaStatus {
    QString arquivo;   // "Arquivo Gerado": NomeArquivo
    QString descricao; // "Descrição do Arquivo": code + "-" + title
    QString linhas;    // "Linhas" ("-" for a file without information)
    QString data;      // "Data" dd/mm/yyyy
    QString tamanho;   // "Tamanho" "12,5 Kb"
    QString caminho;   // "Arquivo Salvo em..."
    ImagemStatus imagem = ImagemStatus::Preenchendo;
};

// One row of the error log (LOG_ERROS.XML).
struct RegistroErro {
    int SEQ = 0;          // field position in the record (0: the whole file)
    QString STATUS;       // "ERRO" (or "ADVERTENCIA")
    QString TIPO;         // file code + " - " + title
    QString ID;           // field label, or a text naming the record
    QString ERRO;         // the message
    QString SOLUCAO;      // how to fix it
    QString CORRIGIR;     // the kind of problem or the offending value
    QString LINHA;        // the record line written just before the check
};

// One row of the cover letter (DOC_OFICIO.XML).
struct RegistroOficio {
    QString CODIGO;    // SIM code
    int ORDEM = 1;     // 1, or 2, 3... for files that report several totals
    QString TIPO;      // group extension ("BAS")
    QString ARQUIVO;   // NomeArquivo
    QString DESCRICAO; // the file's title
    int LINHAS = 0;    // records stepped over in the file
    Decimal VALOR;     // control total (0 when none)
    QString OBS;       // label of the total
};

// One entity of the run (DOC_ENTIDADE.XML).
struct RegistroEntidade {
    QString CODIGO; // text 6
    QString NOME;   // text 80
    QString LOTE;   // the run's NumeroLote
};

// The disk label record (DOC_ETIQUETA.XML).
struct RegistroEtiqueta {
    QString LISTA;     // files holding data: "GE.BAS   UG.BAS ..."
    QString MUNICIPIO; // "Município de " + CADCLI.CID
    QString ENTIDADE;  // CADCLI.CLNT1
    QString DISCO;     // "Fevereir/2017      Disco ORIGINAL 1/1"
    QString BACKUP;    // "...      Disco BACKUP 1/1"
    QString PREFEITO;  // "Ass.: " + CADCLI.PRE
};

// The client (CADCLI) as the printed reports show it.
struct DadosCliente {
    QString exercicio; // MEXER
    QString nome;      // CLNT1
    QString cidade;    // CID
    QString prefeito;  // PRE
    QString cnpj;      // CGC
    QString endereco;  // ENDERE
};
