// The public works files (.OSE): the works and engineering services of the month's accounts (901),
// the commitments that pay for them, one measurement record each (902), and the status of the works
// (903). The works come from the program's own register RERED_OBRA, which holds the works of the
// whole municipality; ORGAO_OBR is the court's organ code followed by the court's unit code.

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The organ and unit columns split from ORGAO_OBR; a short or empty value gives "00" where a part is
// missing once the field is zero-filled.
const QString OrgaoUnidade =
    u"SUBSTRING(O.ORGAO_OBR FROM 1 FOR 2) AS ORGAO, SUBSTRING(O.ORGAO_OBR FROM 3 FOR 2) AS UNIDADE"_s;

QString entre(const QString& coluna, const ValoresExecucao& x)
{
    return u"("_s + coluna + u" >= "_s + x.DataInicial + u") AND ("_s + coluna + u" <= "_s + x.DataFinal + u")"_s;
}

// ---- 901 OS.OSE: works and engineering services ---------------------------------------------------

Gerador Gera901()
{
    return {
        .codigo = u"901"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT "_s + OrgaoUnidade
                       + u", O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR, O.DATA_INI_OBR, O.TIPO_OBR, O.DESCRICAO_OBR, "
                         u"O.TIPO_EXEC_OBR, O.DATA_TERMINO_OBR, O.VALOR_OBR, O.REGISTRO_OBR, O.REG_ENGENHEIRO_OBR, "
                         u"O.NOME_ENGENHEIRO_OBR, O.CPF_ENGENHEIRO_OBR, O.DATA_INI_ENGENHEIRO_OBR, "
                         u"O.CNPJ_EMP_ENGENHEIRO_OBR, O.NOME_EMP_ENGENHEIRO_OBR, O.REG_EMP_OBR, O.FONE_EMP_OBR, "
                         u"O.ENDERECO_EMP_OBR, O.CEP_EMP_OBR, O.CIDADE_EMP_OBR, O.UF_EMP_OBR FROM RERED_OBRA O WHERE "_s
                       + entre(u"O.DATA_PRESTACAO_OBR"_s, x)
                       + u" ORDER BY O.ORGAO_OBR, O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QStringList c = a.comuns();
                const QString descricao = r[u"DESCRICAO_OBR"].texto();
                const QString engenheiro = r[u"NOME_ENGENHEIRO_OBR"].texto();
                const QString empresa = r[u"NOME_EMP_ENGENHEIRO_OBR"].texto();
                const QString endereco = r[u"ENDERECO_EMP_OBR"].texto();
                const QString cidade = r[u"CIDADE_EMP_OBR"].texto();
                a.escreve({c[0], c[1], TCE_Data(r[u"DATA_INI_OBR"]), TCE_Texto(r[u"TIPO_OBR"], 1),
                           TextoCodigo(4, r[u"CODIGO_OBR"]), c[2], TextoCodigo(2, r[u"ORGAO"]),
                           TextoCodigo(2, r[u"UNIDADE"]), TCE_Texto(descricao, 510), TCE_Texto(QString(), 9),
                           TCE_Texto(r[u"TIPO_EXEC_OBR"], 1), TCE_Data(r[u"DATA_TERMINO_OBR"]),
                           TCE_Valor(2, r[u"VALOR_OBR"]), TCE_Texto(r[u"REGISTRO_OBR"], 25),
                           TCE_Texto(r[u"REG_ENGENHEIRO_OBR"], 15), TCE_Texto(engenheiro, 40),
                           TCE_Texto(r[u"CPF_ENGENHEIRO_OBR"], 11), TCE_Data(r[u"DATA_INI_ENGENHEIRO_OBR"]),
                           TCE_Texto(r[u"CNPJ_EMP_ENGENHEIRO_OBR"], 25), TCE_Texto(empresa, 60),
                           TCE_Texto(r[u"REG_EMP_OBR"], 25), TCE_Texto(r[u"FONE_EMP_OBR"], 11),
                           TCE_Texto(endereco, 255), TCE_Texto(r[u"CEP_EMP_OBR"], 8), TCE_Texto(cidade, 30),
                           TCE_Texto(r[u"UF_EMP_OBR"], 2),
                           // land and building records, environmental licence, its body and date, and
                           // the work's social security registration: not kept by the register
                           TCE_Texto(QString(), 20), TCE_Texto(QString(), 20), TCE_Texto(QString(), 12),
                           TCE_Texto(QString(), 6), TCE_Texto(QString(), 8), TCE_Texto(QString(), 12)});
                const QString solucao = u"INFORME NO MENU CADASTROS > OBRAS MUNICIPAIS/SERVIÇOS DE ENGENHARIA, OBRA "_s
                                        + r[u"CODIGO_OBR"].texto() + u"."_s;
                a.ValidaTamanhoMinimo(9, u"DESCRIÇÃO DA OBRA OU SERVIÇO DE ENGENHARIA"_s, solucao, descricao);
                a.ValidaTamanhoMinimo(16, u"NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA"_s, solucao, engenheiro);
                a.ValidaTamanhoMinimo(20, u"NOME DA EMPRESA DE ENGENHARIA"_s, solucao, empresa);
                a.ValidaTamanhoMinimo(23, u"ENDEREÇO DA EMPRESA DE ENGENHARIA"_s, solucao, endereco);
                a.ValidaTamanhoMinimo(25, u"NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA"_s, solucao,
                                      cidade);
            },
    };
}

// ---- 902 MO.OSE: measurements of works ------------------------------------------------------------
// One record per commitment of the month tied to a work, among the commitments the run's NE.DCD
// reports (its entities, ordinary allocations, positive amounts), so that each record names a
// commitment of the same delivery by its number. The register keeps no measurement data yet: those
// fields are always empty.

Gerador Gera902()
{
    return {
        .codigo = u"902"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT "_s + OrgaoUnidade
                       + u", O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR, O.DATA_INI_OBR, O.TIPO_OBR, O.NOME_ENGENHEIRO_OBR, "
                         u"O.CPF_ENGENHEIRO_OBR, D.DATAE, D.NEMPG FROM RERED_OBRA O "
                         u"INNER JOIN DESPES D ON D.CODOBRA = O.CODIGO_OBR "
                         u"INNER JOIN DESDIS B ON B.FICHA = D.FICHA WHERE "_s
                       + entre(u"D.DATAE"_s, x) + u" AND (B.EMPRESA IN ("_s + x.ListaEntidades
                       + u")) AND (B.EXTRA = 'N') AND (D.VADEM > 0) ORDER BY 1, 2, 3, 4, 5, D.DATAE, D.NEMPG, "
                         u"D.PKEMP"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QDate data = r[u"DATAE"].data();
                const QString vazio = QString();
                a.escreve(a.comuns() << TextoCodigo(2, r[u"ORGAO"]) << TextoCodigo(2, r[u"UNIDADE"])
                                     << TCE_Data(data) << TextoCodigo(8, SoNumeros(r[u"NEMPG"]))
                                     << TCE_Data(r[u"DATA_INI_OBR"]) << TCE_Texto(r[u"TIPO_OBR"], 1)
                                     << TextoCodigo(4, r[u"CODIGO_OBR"])
                                     // measurement: number, amount, date, measurer's CPF, the
                                     // contractor's and the municipality's persons responsible
                                     << TCE_Texto(vazio, 2) << TCE_Valor(2, Decimal()) << TCE_Data(QDate())
                                     << TCE_Texto(vazio, 11) << TCE_Texto(vazio, 40) << TCE_Texto(vazio, 11)
                                     << TCE_Texto(vazio, 40)
                                     << TCE_Texto(SoNumeros(r[u"CPF_ENGENHEIRO_OBR"]), 11)
                                     << TCE_Texto(r[u"NOME_ENGENHEIRO_OBR"], 40) << TCE_Texto(vazio, 12)
                                     << TCE_Texto(TCE_AnoMes(data), 6));
            },
    };
}

} // namespace

void geradores::ose(Geradores& g)
{
    g.adiciona(Gera901());
    g.adiciona(Gera902());
    // 903 SO.OSE: nothing in the host database or the register records the status of a work yet,
    // so the file has no information; the warning tells the user why it is missing.
    g.adiciona(semFonte(u"903"_s, u"STATUS DA OBRA OU SERVIÇO DE ENGENHARIA"_s,
                        u"O SISTEMA AINDA NÃO REGISTRA O STATUS DAS OBRAS. INFORME-O DIRETAMENTE AO TRIBUNAL."_s,
                        u"ARQUIVO SO.OSE NÃO GERADO: NÃO HÁ STATUS DE OBRA CADASTRADO."_s));
}
