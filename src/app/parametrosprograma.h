#pragma once
// The program's own settings: TCMCEPARAM.ini, section RERED, in the data folder of the year, so
// that every workstation of the year shares them (last writer wins).

#include "ini.h"

#include <QMap>
#include <QString>

// What the generation screen remembers.
struct ParametrosGeracao {
    QString caminho;          // CAMINHO: base folder of the output
    QString unidade;          // UNIDADE: municipality code
    QString empresa;          // EMPRESA: entity code
    QString nomeEmpresa;      // NEMPRESA: entity label
    int referencia = -1;      // REFERENCIA: index in the reference list
    int responsavelEnvio = -1; // RESPONSAVELENVIO: index in the responsibility list
    int tipoEnvio = 0;        // TIPOENVIO: index in the send-type list
    bool consolidar = true;   // CheckConsolidar
    // One tick per group key: ORC CPF BAS BAL DCR LCO DCD CRD CTR PAT OSE OUT TOD RPP.
    QMap<QString, bool> grupos;

    static const QStringList& chavesGrupos();
};

// The names the cover letter prints in its signature and addressee blocks. Blank names leave
// only the printed captions (the signature lines are then filled by hand).
struct ParametrosOficio {
    QString tratamento = QStringLiteral("Conselheiro Presidente"); // OFICIO_TRATAMENTO
    QString presidente;            // OFICIO_PRESIDENTE: the court president's name
    QString enderecoTribunal;      // OFICIO_ENDERECO_TCM: the court's street address
    QString assessoriaContabil;    // OFICIO_ASSESSORIA_CONTABIL
    QString assessoriaInformatica; // OFICIO_ASSESSORIA_INFORMATICA
};

class ParametrosPrograma {
public:
    static constexpr const char* NomeArquivo = "TCMCEPARAM.ini";
    static constexpr const char* Secao = "RERED";

    // `pastaDados` is the data folder of the year (folder kind "D"), as a host folder string.
    explicit ParametrosPrograma(const QString& pastaDados);

    QString caminhoArquivo() const { return ini_.caminho(); }

    ParametrosGeracao leGeracao() const;
    bool gravaGeracao(const ParametrosGeracao& p);

    ParametrosOficio leOficio() const;

    QString blocoNotas() const;
    bool gravaBlocoNotas(const QString& caminho);
    QString caminhoFolha() const;
    bool gravaCaminhoFolha(const QString& caminho);

    // The database password: RERED_SENHA, else the key Senha, else the word agreed with the host.
    QString senhaBanco() const;
    // TEMPO_LIMITE: seconds the database server may stay silent before the connection is given up
    // (see fb::Banco); 0 waits for ever. A missing, malformed or negative value is the default.
    int tempoLimiteBanco() const;
    static constexpr int TempoLimitePadrao = 60;

private:
    mutable ArquivoIni ini_;
};
