/*
 * Reads and writes the program's settings in one INI section through a single ArquivoIni.
 * leGeracao and gravaGeracao mirror each other key by key, with one CheckXXX key per group code,
 * while the other accessors each read or write a single key. Reads supply a default when a key is
 * missing, and gravaGeracao reports success only when every key was written.
 */
#include "parametrosprograma.h"

#include "arquivos.h"

namespace {
const QString S = QString::fromLatin1(ParametrosPrograma::Secao);
// The word agreed with the host system; a setting overrides it (key Senha or RERED_SENHA).
const QString SenhaPadrao = QStringLiteral("torv");
} // namespace

const QStringList& ParametrosGeracao::chavesGrupos()
{
    // Both leGeracao and gravaGeracao walk this list, so a code added here becomes a new "Check"
    // key that reads as ticked until saved.
    static const QStringList chaves = {"ORC", "CPF", "BAS", "BAL", "DCR", "LCO", "DCD",
                                       "CRD", "CTR", "PAT", "OSE", "OUT", "TOD", "RPP"};
    return chaves;
}

ParametrosPrograma::ParametrosPrograma(const QString& pastaDados)
    : ini_(arquivos::junta(pastaDados, QString::fromLatin1(NomeArquivo)))
{
}

ParametrosGeracao ParametrosPrograma::leGeracao() const
{
    ParametrosGeracao p;
    p.caminho = ini_.le(S, QStringLiteral("CAMINHO"));
    p.unidade = ini_.le(S, QStringLiteral("UNIDADE"));
    p.empresa = ini_.le(S, QStringLiteral("EMPRESA"));
    p.nomeEmpresa = ini_.le(S, QStringLiteral("NEMPRESA"));
    p.referencia = ini_.leInteiro(S, QStringLiteral("REFERENCIA"), -1);
    p.responsavelEnvio = ini_.leInteiro(S, QStringLiteral("RESPONSAVELENVIO"), -1);
    p.tipoEnvio = ini_.leInteiro(S, QStringLiteral("TIPOENVIO"), 0);
    p.consolidar = ini_.leBooleano(S, QStringLiteral("CheckConsolidar"), true);
    for (const QString& g : ParametrosGeracao::chavesGrupos())
        p.grupos[g] = ini_.leBooleano(S, QStringLiteral("Check") + g, true);
    return p;
}

bool ParametrosPrograma::gravaGeracao(const ParametrosGeracao& p)
{
    bool ok = ini_.grava(S, QStringLiteral("CAMINHO"), p.caminho);
    // The call comes before "&& ok" so that a failed write does not short-circuit the rest: every
    // key is still attempted and the failure is kept.
    ok = ini_.grava(S, QStringLiteral("UNIDADE"), p.unidade) && ok;
    ok = ini_.grava(S, QStringLiteral("EMPRESA"), p.empresa) && ok;
    ok = ini_.grava(S, QStringLiteral("NEMPRESA"), p.nomeEmpresa) && ok;
    ok = ini_.gravaInteiro(S, QStringLiteral("REFERENCIA"), p.referencia) && ok;
    ok = ini_.gravaInteiro(S, QStringLiteral("RESPONSAVELENVIO"), p.responsavelEnvio) && ok;
    ok = ini_.gravaInteiro(S, QStringLiteral("TIPOENVIO"), p.tipoEnvio) && ok;
    ok = ini_.gravaBooleano(S, QStringLiteral("CheckConsolidar"), p.consolidar) && ok;
    for (const QString& g : ParametrosGeracao::chavesGrupos())
        ok = ini_.gravaBooleano(S, QStringLiteral("Check") + g, p.grupos.value(g, true)) && ok;
    return ok;
}

ParametrosOficio ParametrosPrograma::leOficio() const
{
    ParametrosOficio p;
    // The struct's own default is passed in, so a missing key keeps "Conselheiro Presidente".
    p.tratamento = ini_.le(S, QStringLiteral("OFICIO_TRATAMENTO"), p.tratamento);
    p.presidente = ini_.le(S, QStringLiteral("OFICIO_PRESIDENTE"));
    p.enderecoTribunal = ini_.le(S, QStringLiteral("OFICIO_ENDERECO_TCM"));
    p.assessoriaContabil = ini_.le(S, QStringLiteral("OFICIO_ASSESSORIA_CONTABIL"));
    p.assessoriaInformatica = ini_.le(S, QStringLiteral("OFICIO_ASSESSORIA_INFORMATICA"));
    return p;
}

QString ParametrosPrograma::blocoNotas() const { return ini_.le(S, QStringLiteral("BLOCO_NOTAS")); }

bool ParametrosPrograma::gravaBlocoNotas(const QString& caminho)
{
    return ini_.grava(S, QStringLiteral("BLOCO_NOTAS"), caminho);
}

QString ParametrosPrograma::caminhoFolha() const { return ini_.le(S, QStringLiteral("CAMINHOFOLHA")); }

bool ParametrosPrograma::gravaCaminhoFolha(const QString& caminho)
{
    return ini_.grava(S, QStringLiteral("CAMINHOFOLHA"), caminho);
}

int ParametrosPrograma::tempoLimiteBanco() const
{
    const int segundos = ini_.leInteiro(S, QStringLiteral("TEMPO_LIMITE"), TempoLimitePadrao);
    // A negative value falls back to the default, e.g. TEMPO_LIMITE=-5 gives 60, while 0 passes
    // through unchanged.
    return segundos < 0 ? TempoLimitePadrao : segundos;
}

QString ParametrosPrograma::senhaBanco() const
{
    // An empty RERED_SENHA counts as unset and falls through to the Senha key.
    const QString ambiente = qEnvironmentVariable("RERED_SENHA");
    if (!ambiente.isEmpty())
        return ambiente;
    return ini_.le(S, QStringLiteral("Senha"), SenhaPadrao);
}
