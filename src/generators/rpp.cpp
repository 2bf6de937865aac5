// The pension regime files (.RPP 965 to 974): the committees, councils, their members, the
// legislation, investments, allocation policy and instalment agreements of the municipal pension
// regime, all kept by hand in the program's RPPS_* registers. Committees and councils are numbered
// within their entity and an instrument is its type and number, so every join goes by the whole
// key and a repeated number never doubles a record. The revenue unit (OrgaoReceita,
// UnidadeReceita) stands for the regime's organ and unit in the files that ask for them.
// Rows come in key order, so that a month's file is the same from one run to the next.

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The rows of the run's entities whose reference month is the run's month.
QString doMes(const QString& alias, const ValoresExecucao& x)
{
    return u" WHERE "_s + alias + u".ENTIDADE IN ("_s + x.ListaEntidades + u") AND "_s + alias + u".DATA_REF BETWEEN "_s
           + x.DataInicial + u" AND "_s + x.DataFinal;
}

// The instrument (type and number) that the row `origem` names in TIPO_INSTR_LEGAL and
// NUM_INSTR_LEGAL (with `sufixo`, the extinguishing pair), joined as `alias`.
QString instrumento(const QString& alias, const QString& origem, const QString& sufixo = {})
{
    return u" LEFT JOIN RPPS_LEGISLACAO "_s + alias + u" ON "_s + alias + u".TIPO = "_s + origem + u".TIPO_INSTR_LEGAL"_s
           + sufixo + u" AND "_s + alias + u".NUM_INSTR_LEGAL = "_s + origem + u".NUM_INSTR_LEGAL"_s + sufixo;
}

QString cpf(const fb::Valor& v) { return TCE_Texto(SoNumeros(v), 11); }
// A committee or council code: two digits between quotes (7 is "07", 123 is "12").
QString codigo2(const fb::Valor& v) { return TCE_Texto(ZerosEsquerda(v.texto(), 2), 2); }

// Fields 3 to 5 of the files of the regime itself: the year + "00" and the revenue unit.
QStringList doRegime(const Arquivo& a)
{
    return a.comuns() << TextoCodigo(2, a.x.OrgaoReceita) << TextoCodigo(2, a.x.UnidadeReceita);
}

// ---- 965 CI.RPP and 968 CN.RPP: investment committee and council -------------------------------

// The query of both: the body, its creating and extinguishing instruments.
QString orgaoColegiado(const QString& tabela, const QString& codigo, const QString& extra, const ValoresExecucao& x)
{
    return u"SELECT C."_s + codigo + u", C.ENTIDADE, C.DATA_CRIACAO, C.CPF_GESTOR, C.NUM_INSTR_LEGAL, L.DATA_PUBL, L.TIPO, "_s
           + extra + u"C.DATA_EXTINCAO, C.NUM_INSTR_LEGAL_EXTINCAO, LE.DATA_PUBL AS DATA_PUBL_EXTINCAO, C.DATA_REF FROM "_s
           + tabela + u" C"_s + instrumento(u"L"_s, u"C"_s) + instrumento(u"LE"_s, u"C"_s, u"_EXTINCAO"_s)
           + doMes(u"C"_s, x) + u" ORDER BY C.ENTIDADE, C."_s + codigo;
}

Gerador Gera965()
{
    return {
        .codigo = u"965"_s,
        .consulta = [](const ValoresExecucao& x) {
            return orgaoColegiado(u"RPPS_COMITE"_s, u"COD_COMITE"_s, {}, x);
        },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QStringList c = a.comuns();
                a.escreve({c[0], c[1], cpf(r[u"CPF_GESTOR"]), TCE_Data(r[u"DATA_CRIACAO"]), codigo2(r[u"COD_COMITE"]),
                           TCE_Texto(r[u"NUM_INSTR_LEGAL"], 15), TCE_Data(r[u"DATA_PUBL"]), TCE_Texto(r[u"TIPO"], 1),
                           TCE_Data(r[u"DATA_EXTINCAO"]), TCE_Texto(r[u"NUM_INSTR_LEGAL_EXTINCAO"], 15),
                           TCE_Data(r[u"DATA_PUBL_EXTINCAO"]), TCE_AnoMes(r[u"DATA_REF"])});
            },
    };
}

Gerador Gera968()
{
    return {
        .codigo = u"968"_s,
        .consulta = [](const ValoresExecucao& x) {
            return orgaoColegiado(u"RPPS_CONSELHO"_s, u"COD_CONSELHO"_s, u"C.TIPO_CONSELHO, "_s, x);
        },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QStringList c = a.comuns();
                a.escreve({c[0], c[1], cpf(r[u"CPF_GESTOR"]), TCE_Data(r[u"DATA_CRIACAO"]),
                           codigo2(r[u"COD_CONSELHO"]), TCE_Texto(r[u"NUM_INSTR_LEGAL"], 15),
                           TCE_Data(r[u"DATA_PUBL"]), TCE_Texto(r[u"TIPO"], 1), TCE_Texto(r[u"TIPO_CONSELHO"], 1),
                           TCE_Data(r[u"DATA_EXTINCAO"]), TCE_Texto(r[u"NUM_INSTR_LEGAL_EXTINCAO"], 15),
                           TCE_Data(r[u"DATA_PUBL_EXTINCAO"]), TCE_AnoMes(r[u"DATA_REF"])});
            },
    };
}

// ---- 966 MI.RPP: committee members ---------------------------------------------------------------
// The member's month decides; the committee (of the same entity) gives its manager and creation.

Gerador Gera966()
{
    return {
        .codigo = u"966"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT CM.COD_MEMBRO, C.CPF_GESTOR, C.DATA_CRIACAO, CM.COD_COMITE, CM.CPF, CM.NOME, "
                       u"CM.ENDERECO, CM.EMAIL, CM.TELEFONE, CM.DATA_ADMISSAO, CM.DATA_DEMISSAO, CM.NUM_INSTR_LEGAL, "
                       u"L.DATA_PUBL, L.TIPO, CM.DATA_PUBL_EXTINCAO, CM.DATA_REF FROM RPPS_COMITE_MEMBROS CM "
                       u"INNER JOIN RPPS_COMITE C ON C.ENTIDADE = CM.ENTIDADE AND C.COD_COMITE = CM.COD_COMITE"_s
                       + instrumento(u"L"_s, u"CM"_s) + doMes(u"CM"_s, x)
                       + u" ORDER BY CM.ENTIDADE, CM.COD_COMITE, CM.COD_MEMBRO"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QStringList c = a.comuns();
                a.escreve({c[0], c[1], cpf(r[u"CPF_GESTOR"]), TCE_Data(r[u"DATA_CRIACAO"]), codigo2(r[u"COD_COMITE"]),
                           cpf(r[u"CPF"]), TCE_Texto(r[u"NOME"], 60), TCE_Texto(r[u"ENDERECO"], 255),
                           TCE_Texto(r[u"EMAIL"], 100), TCE_Texto(r[u"TELEFONE"], 11), TCE_Data(r[u"DATA_ADMISSAO"]),
                           TCE_Data(r[u"DATA_DEMISSAO"]), TCE_Texto(r[u"NUM_INSTR_LEGAL"], 15),
                           TCE_Data(r[u"DATA_PUBL"]), TCE_Texto(r[u"TIPO"], 1), TCE_Data(r[u"DATA_PUBL_EXTINCAO"]),
                           TCE_AnoMes(r[u"DATA_REF"])});
            },
    };
}

// ---- 969 ME.RPP: council members -----------------------------------------------------------------
// Only members of a council of the run's entities: the council's entity is the member's own.

Gerador Gera969()
{
    return {
        .codigo = u"969"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT CM.COD_MEMBROS, CM.COD_CONSELHO, C.CPF_GESTOR, C.DATA_CRIACAO, CM.CPF, "
                       u"CM.TIPO_REPRES, CM.NOME, CM.ENDERECO, CM.EMAIL, CM.TELEFONE, CM.DATA_ADMISSAO, "
                       u"CM.DATA_DEMISSAO, CM.DATA_REF FROM RPPS_CONSELHO_MEMBROS CM INNER JOIN RPPS_CONSELHO C "
                       u"ON C.ENTIDADE = CM.ENTIDADE AND C.COD_CONSELHO = CM.COD_CONSELHO"_s
                       + doMes(u"CM"_s, x) + u" ORDER BY CM.ENTIDADE, CM.COD_CONSELHO, CM.COD_MEMBROS"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QStringList c = a.comuns();
                a.escreve({c[0], c[1], cpf(r[u"CPF_GESTOR"]), TCE_Data(r[u"DATA_CRIACAO"]),
                           codigo2(r[u"COD_CONSELHO"]), cpf(r[u"CPF"]), TCE_Texto(r[u"TIPO_REPRES"], 1),
                           TCE_Texto(r[u"NOME"], 60), TCE_Texto(r[u"ENDERECO"], 255), TCE_Texto(r[u"EMAIL"], 100),
                           TCE_Texto(r[u"TELEFONE"], 11), TCE_Data(r[u"DATA_ADMISSAO"]),
                           TCE_Data(r[u"DATA_DEMISSAO"]), TCE_AnoMes(r[u"DATA_REF"])});
            },
    };
}

// ---- 967 IN.RPP: investments ---------------------------------------------------------------------
// The bank account comes from the host; the register keeps its number as digits, so the join
// compares texts and an account missing from DESCON gives bank 0000 and agency 000000.

Gerador Gera967()
{
    return {
        .codigo = u"967"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT I.COD_INVEST, I.ENTIDADE, I.COD_CONTA, D.BANCO, D.AGENCIA, D.CONTAC, I.CNPJ_FUNDO, "
                       u"I.DATA_REF, I.DESCR_INVEST, I.ALOCACAO, I.VALOR_APLIC, I.VALOR_RESGATE, I.VALOR_RENDIMENTO, "
                       u"I.SALDO_ATUAL FROM RPPS_INVESTIMENTO I LEFT JOIN DESCON D "
                       u"ON CAST(D.CONTA AS VARCHAR(12)) = I.COD_CONTA"_s
                       + doMes(u"I"_s, x) + u" ORDER BY I.ENTIDADE, I.COD_INVEST"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                a.escreve(doRegime(a) << TextoCodigo(4, r[u"BANCO"]) << TextoCodigo(6, r[u"AGENCIA"])
                                      << TCE_Texto(r[u"CONTAC"], 10) << TCE_Texto(SoNumeros(r[u"CNPJ_FUNDO"]), 14)
                                      << TCE_AnoMes(r[u"DATA_REF"]) << TCE_Texto(r[u"DESCR_INVEST"], 50)
                                      << TCE_Texto(r[u"ALOCACAO"], 3) << TCE_Valor(2, r[u"VALOR_APLIC"])
                                      << TCE_Valor(2, r[u"VALOR_RESGATE"]) << TCE_Valor(2, r[u"VALOR_RENDIMENTO"])
                                      << TCE_Valor(2, r[u"SALDO_ATUAL"]));
            },
    };
}

// ---- 970 LR.RPP: legislation ---------------------------------------------------------------------
// Laws belong to the regime, not to an entity: one published or revoked in the month is reported.

Gerador Gera970()
{
    return {
        .codigo = u"970"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT L.NUM_INSTR_LEGAL, L.DATA_PUBL, L.FUNCAO, L.EMENTA, L.TIPO, L.NUM_LEGIS_REVOG, "
                       u"L.DATA_LEGIS_REVOG FROM RPPS_LEGISLACAO L WHERE (L.DATA_PUBL BETWEEN "_s
                       + x.DataInicial + u" AND "_s + x.DataFinal + u") OR (L.DATA_LEGIS_REVOG BETWEEN "_s
                       + x.DataInicial + u" AND "_s + x.DataFinal + u") ORDER BY L.DATA_PUBL, L.TIPO, L.NUM_INSTR_LEGAL"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                a.escreve(doRegime(a) << TCE_Texto(r[u"NUM_INSTR_LEGAL"], 10) << TCE_Data(r[u"DATA_PUBL"])
                                      << TCE_Texto(r[u"FUNCAO"], 1) << TCE_Texto(r[u"EMENTA"], 200)
                                      << TCE_Texto(r[u"TIPO"], 1) << TCE_Texto(r[u"NUM_LEGIS_REVOG"], 10)
                                      << TCE_Data(r[u"DATA_LEGIS_REVOG"]));
            },
    };
}

// ---- 971 AR.RPP: resource allocation policy ------------------------------------------------------

// The sixteen shares, segment 101 to 206 and then 999.
const QStringList Percentuais = QStringLiteral(
                                    "PERC_TES_NAC PERC_TIT_TN PERC_OPER_COMPROM PERC_RENDAFIXA_REF PERC_RENDA_FIXA "
                                    "PERC_POUPANCA PERC_DIREITOS_CRED_ABERTO PERC_DIREITOS_CRED_FECHADO "
                                    "PERC_RENDA_FIXA_PRIVADO PERC_ACOES_REFER PERC_IND_REFER_ACOES PERC_ACOES "
                                    "PERC_MULTIMERCADO PERC_PARTICIPACOES PERC_IMOBILIARIO PERC_OUTROS_INVESTIMENTOS")
                                    .split(u' ');

Gerador Gera971()
{
    return {
        .codigo = u"971"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT AR.DATA_APROV, AR."_s + Percentuais.join(u", AR."_s)
                       + u", AR.DATA_REF FROM RPPS_ALOCACAO_RECURSOS AR"_s + doMes(u"AR"_s, x)
                       + u" ORDER BY AR.ENTIDADE, AR.DATA_APROV"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                QStringList campos = doRegime(a) << TCE_Data(r[u"DATA_APROV"]);
                for (const QString& p : Percentuais)
                    campos << TCE_Valor(2, r[p]);
                a.escreve(campos << TCE_AnoMes(r[u"DATA_REF"]));
            },
    };
}

// ---- 972 PR.RPP: instalment agreements -----------------------------------------------------------

Gerador Gera972()
{
    return {
        .codigo = u"972"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT PR.NUMERO_LEI, PR.ENTIDADE, PR.DATA_PUBL, PR.NUMERO_TERMO, PR.DATA_TERMO, "
                       u"PR.COMPET_PARC, PR.VALOR_PARCELA, PR.NUMERO_TERMO_REVOG, PR.DATA_REVOG_PARC, PR.DATA_REF "
                       u"FROM RPPS_PARCELAMENTO PR"_s
                       + doMes(u"PR"_s, x) + u" ORDER BY PR.ENTIDADE, PR.ID_PARCELAMENTO"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                a.escreve(doRegime(a) << TCE_Texto(r[u"NUMERO_LEI"], 10) << TCE_Data(r[u"DATA_PUBL"])
                                      << TCE_Texto(r[u"NUMERO_TERMO"], 10) << TCE_Data(r[u"DATA_TERMO"])
                                      << TCE_Texto(r[u"COMPET_PARC"], 200) << TCE_Valor(2, r[u"VALOR_PARCELA"])
                                      << TCE_Texto(r[u"NUMERO_TERMO_REVOG"], 10) << TCE_Data(r[u"DATA_REVOG_PARC"])
                                      << TCE_AnoMes(r[u"DATA_REF"]));
            },
    };
}

// ---- 973 BS.RPP and 974 PN.RPP -------------------------------------------------------------------
// Neither the host database nor the registers hold the regime's insured benefits or its
// pensioners yet: the files have no information, and a warning says why.

} // namespace

void geradores::rpp(Geradores& g)
{
    g.adiciona(Gera965());
    g.adiciona(Gera966());
    g.adiciona(Gera967());
    g.adiciona(Gera968());
    g.adiciona(Gera969());
    g.adiciona(Gera970());
    g.adiciona(Gera971());
    g.adiciona(Gera972());
    g.adiciona(semFonte(u"973"_s, u"BENEFÍCIO SEGURADO RPPS"_s,
                        u"O SISTEMA AINDA NÃO REGISTRA OS BENEFÍCIOS DOS SEGURADOS DO RPPS. INFORME-OS DIRETAMENTE AO "
                        u"TRIBUNAL."_s,
                        u"ARQUIVO BS.RPP NÃO GERADO: NÃO HÁ BENEFÍCIO SEGURADO CADASTRADO."_s));
    g.adiciona(semFonte(u"974"_s, u"PENSIONISTAS"_s,
                        u"O SISTEMA AINDA NÃO REGISTRA OS PENSIONISTAS DO RPPS. INFORME-OS DIRETAMENTE AO TRIBUNAL."_s,
                        u"ARQUIVO PN.RPP NÃO GERADO: NÃO HÁ PENSIONISTA CADASTRADO."_s));
}
