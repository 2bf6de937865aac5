#include "leiautes.h"

#include "app/documentos.h"
#include "app/win1252.h"
#include "engine/formatadores.h"
#include "engine/linhasim.h"
#include "payroll/leiautefolha.h"

#include <QDate>

#include <algorithm>

using namespace Qt::Literals::StringLiterals;

namespace leiautes {
namespace {

using Campos = std::vector<Campo>;

// ---- How a field is written down in the table ----------------------------------------------------

Campo campo(const char* rotulo, Tipo tipo, int largura = 0, int casas = 0, bool opcional = false)
{
    // Builds one field; only digitos passes opcional as true. A width of 0 means different things
    // per kind: no maximum for numbers and as-stored values, and an empty-only field for texts.
    return {QString::fromUtf8(rotulo), tipo, largura, casas, opcional};
}
// A free text of at most this many characters from the court's character set; a width of 0 makes a
// field that must be left empty.
Campo texto(const char* rotulo, int largura) { return campo(rotulo, Tipo::Texto, largura); }
// A numeric code of exactly this many digits, so a short code must be zero-padded, e.g. unit 7
// written "07" for width 2.
Campo codigo(const char* rotulo, int largura) { return campo(rotulo, Tipo::Codigo, largura); }
// A code of exactly this many characters, letters allowed, each from the court's character set.
Campo codigoAlfa(const char* rotulo, int largura) { return campo(rotulo, Tipo::CodigoAlfa, largura); }
// Digits that must not be empty; the default width 0 sets no maximum length.
Campo numero(const char* rotulo, int largura = 0) { return campo(rotulo, Tipo::Numero, largura); }
// Digits that may be missing (written as a blank text).
Campo digitos(const char* rotulo, int largura) { return campo(rotulo, Tipo::Numero, largura, 0, true); }
// A decimal amount with exactly `casas` digits after a point; the width stays 0 because
// confereCampo never reads it for values.
Campo valor(const char* rotulo, int casas = 2) { return campo(rotulo, Tipo::Valor, 0, casas); }
// A date written yyyymmdd, or "0" when there is none.
Campo data(const char* rotulo) { return campo(rotulo, Tipo::Data, 8); }
// A year and month written yyyymm, or "0" when there is none.
Campo anoMes(const char* rotulo) { return campo(rotulo, Tipo::AnoMes, 6); }
// Eleven digits with valid check digits; an empty value is accepted.
Campo cpf(const char* rotulo) { return campo(rotulo, Tipo::Cpf, 11); }
// The width is stored but not used in checking: confereCnpj requires 14 digits whatever the width
// is.
Campo cnpj(const char* rotulo, int largura = 14) { return campo(rotulo, Tipo::Cnpj, largura); }
// A CPF or a CNPJ, told apart by length (11 or 14 digits); an empty value is accepted.
Campo cpfCnpj(const char* rotulo, int largura) { return campo(rotulo, Tipo::CpfCnpj, largura); }
// A CPF or CNPJ when the value is 11 or 14 digits; otherwise it is checked as a text of this
// width.
Campo documento(const char* rotulo, int largura) { return campo(rotulo, Tipo::Documento, largura); }
// A value kept as stored: only control characters are refused, and with width 0 its length is not
// checked.
Campo gravado(const char* rotulo) { return campo(rotulo, Tipo::ComoGravado); }

// ---- Groups of fields that many files share, in the order they are written -----------------------

// The file's code and the municipality's.
Campos inicio()
{
    // Fields 1 and 2; files that start with only these have no EXERCÍCIO, so their own fields
    // begin at position 3 and their keys in chaves() start there.
    return {campo("CÓDIGO DO ARQUIVO", Tipo::CodigoArquivo, 3), numero("CÓDIGO DO MUNICÍPIO", 3)};
}
// The same and the budget year followed by "00": the first three fields of most files.
Campos cabecalho()
{
    // Adds EXERCÍCIO as field 3, so the first own field of these files is position 4, which is why
    // most keys in chaves() start at 4.
    Campos c = inicio();
    c.push_back(campo("EXERCÍCIO", Tipo::Exercicio, 6));
    return c;
}
// Organ then unit, two digits each; the .OSC files and BS/PN.RPP write them in the reverse order
// with their own fields.
Campos orgaoUnidade() { return {codigo("ÓRGÃO", 2), codigo("UNIDADE ORÇAMENTÁRIA", 2)}; }
// Function to action of a budget allocation.
Campos programatica()
{
    // Six fields in this order; the project/activity type is a one-character text, while BA.BAL
    // writes the same six as codes of its own.
    return {codigo("FUNÇÃO", 2),
            codigo("SUBFUNÇÃO", 3),
            codigo("PROGRAMA", 4),
            texto("TIPO DO PROJETO/ATIVIDADE", 1),
            codigo("NÚMERO DO PROJETO/ATIVIDADE", 3),
            codigo("AÇÃO", 4)};
}
// The source of funds: group of one digit, specification of two.
Campos fonte() { return {codigo("GRUPO DA FONTE", 1), codigo("ESPECIFICAÇÃO DA FONTE", 2)}; }
Campos elementoFonte()
{
    Campos c = fonte();
    // Putting the element at the front gives element, group, specification, the order in which the
    // files write them.
    c.insert(c.begin(), numero("ELEMENTO DE DESPESA", 8));
    return c;
}
// The whole classification of an allocation: organ, unit, function to action, element, source.
Campos classificacao()
{
    // Gives 2 + 6 + 3 = 11 fields. After cabecalho they occupy positions 4 to 14, which is why
    // EP.ORC and BD.BAL use the key de(4, 14).
    Campos c = orgaoUnidade();
    // Each group is copied into `parte` and appended in list order, so the order of this list
    // fixes the field positions.
    for (Campos parte : {programatica(), elementoFonte()})
        c.insert(c.end(), parte.begin(), parte.end());
    return c;
}
// Fields 1 to 5 of the additional-credit files: the date of the change and its sequence that day.
Campos cabecalhoCredito()
{
    // After the three header fields, the date is field 4 and the sequence field 5; a classificacao
    // that follows therefore runs from 6 to 16, matching the .CRD keys de(4, 16).
    Campos c = cabecalho();
    c.push_back(data("DATA DA ALTERAÇÃO"));
    c.push_back(numero("SEQUÊNCIA NA DATA"));
    return c;
}
// The contributor and the bank of a revenue receipt, and how it was paid.
Campos recebimento()
{
    // Nine fields; the contributor's document may be a CPF, a CNPJ or a text of up to 25
    // characters, as Tipo::Documento allows.
    return {texto("TIPO DE PESSOA", 1),       documento("DOCUMENTO DO CONTRIBUINTE", 25),
            texto("NOME DO CONTRIBUINTE", 60), codigo("BANCO", 4),
            texto("AGÊNCIA", 6),               codigoAlfa("CONTA", 10),
            texto("NÚMERO DO DOCUMENTO", 20),  data("DATA DO RECEBIMENTO"),
            numero("TIPO DO DOCUMENTO", 1)};
}
// An account's balances in the accounting trial balances: each balance after its nature letter,
// the month's debits and credits between them.
Campos saldos()
{
    // The two natures are checked only as one-character texts; each of the four balances must have
    // two decimals.
    return {texto("NATUREZA DO SALDO INICIAL", 1), valor("SALDO INICIAL"), valor("DÉBITOS"), valor("CRÉDITOS"),
            texto("NATUREZA DO SALDO FINAL", 1), valor("SALDO FINAL")};
}
// The personnel files are the payroll system's own records written back: their fields are those of
// the payroll layout, named by their columns. The file code, the municipality, the agents' CPFs
// and the reference month (yyyymm, by which the run selects the records) have kinds of their own;
// every other field is a text of its width or a value kept as the payroll system stored it.
Campo daColuna(const folha::Campo& f)
{
    // Each field takes its column name as its label. Only the columns tested below get a kind
    // other than text or as-stored.
    const auto c = [&](Tipo tipo, int largura) { return Campo{f.coluna, tipo, largura}; };
    // Field 1 of a payroll record must equal the layout's code, like CÓDIGO DO ARQUIVO elsewhere.
    if (f.coluna == u"TPDOCUMENT")
        return c(Tipo::CodigoArquivo, 3);
    // Checked as a number of at most three digits, like CÓDIGO DO MUNICÍPIO.
    if (f.coluna == u"CDTCMCE")
        return c(Tipo::Numero, 3);
    // Both CPF columns are validated by length, repeated digits and check digits.
    if (f.coluna == u"CDCPFAGENT" || f.coluna == u"CDCPFPENSI")
        return c(Tipo::Cpf, 11);
    // The reference month is checked as yyyymm, or "0".
    if (f.coluna == u"DTREFEDOCU")
        return c(Tipo::AnoMes, 6);
    // A text column keeps its width, so its length and character set are checked. Any other format
    // becomes ComoGravado with width 0, which is checked only for control characters.
    return f.formato == folha::Formato::Texto ? c(Tipo::Texto, f.largura) : c(Tipo::ComoGravado, 0);
}
Campos daFolha(const char* codigo)
{
    Campos c;
    // Follows the payroll layout's column order. The pointer from folha::registro is dereferenced
    // untested, so each of the codes 951 to 959 must have a payroll record.
    for (const folha::Campo& f : folha::registro(QString::fromLatin1(codigo))->campos)
        c.push_back(daColuna(f));
    return c;
}
// The manager of a unit, as the patrimony files write it.
Campos gestorPatrimonio()
{
    // The appointment act is digits that may be blank, at most ten.
    return {cpf("CPF DO GESTOR"), texto("FORMA DE INGRESSO DO GESTOR", 1), texto("VÍNCULO DO GESTOR", 1),
            digitos("ATO DE NOMEAÇÃO DO GESTOR", 10)};
}

// One entry of the table: a field or a group of fields.
struct Parte {
    // The fields of this part, in the order they are written.
    Campos campos;
    // Both constructors are non-explicit, which lets one braced entry mix single fields and
    // groups, e.g. {cabecalho(), numero("UNIDADE GESTORA"), orgaoUnidade()}.
    Parte(Campo c) { campos.push_back(std::move(c)); }
    Parte(Campos c) : campos(std::move(c)) {}
};

struct Entrada {
    // The three-digit code that field 1 of every record must equal, and the key used to find its
    // entry in chaves().
    const char* codigo;
    const char* padrao; // prefix "." extension, as in the catalogue
    // Single fields and groups, flattened in this order.
    std::vector<Parte> partes;
};

// ---- The table -----------------------------------------------------------------------------------

std::vector<Entrada> tabela()
{
    return {
        // .BAS: basic information
        {"101", "GE.BAS", {
            cabecalho(),
            numero("UNIDADE GESTORA"),
            orgaoUnidade(),
            cpf("CPF DO GESTOR"),
            texto("FORMA DE INGRESSO", 1),
            texto("TIPO DE VÍNCULO", 1),
            texto("ATO DE NOMEAÇÃO OU POSSE", 10),
            data("DATA DE INÍCIO"),
            anoMes("ANO E MÊS DE INÍCIO"),
            texto("NOME DO GESTOR", 40),
            data("DATA DE FIM"),
            codigo("CARGO", 2),
            numero("ORDENADOR DE DESPESA", 1),
        }},
        {"103", "OR.BAS", {
            cabecalho(),
            codigo("ÓRGÃO", 2),
            codigo("TIPO DO ÓRGÃO", 2),
            texto("NOME DO ÓRGÃO", 80),
            cnpj("CNPJ DO ÓRGÃO"),
            texto("ENDEREÇO", 255),
            texto("CEP", 8),
            codigo("TELEFONE", 11),
            codigo("FAX", 11),
            texto("E-MAIL", 50),
        }},
        {"104", "UO.BAS", {
            cabecalho(),
            // the client's own unit is written "AA"/"AA"
            codigoAlfa("ÓRGÃO", 2),
            codigoAlfa("UNIDADE ORÇAMENTÁRIA", 2),
            codigo("TIPO DO ÓRGÃO", 2),
            texto("NOME DA UNIDADE", 80),
            texto("TIPO DE ADMINISTRAÇÃO", 1),
        }},
        {"106", "CB.BAS", {
            cabecalho(),
            orgaoUnidade(),
            codigo("BANCO", 4),
            codigo("AGÊNCIA", 6),
            codigoAlfa("CONTA", 10),
            anoMes("MÊS DE REFERÊNCIA"),
            data("DATA DE ABERTURA"),
            valor("SALDO INICIAL"),
            numero("TIPO DA CONTA", 1),
            texto("SUBTIPO DA CONTA", 2),
            texto("DESCRIÇÃO", 255),
        }},
        {"107", "XC.BAS", {
            cabecalho(),
            numero("CONTA EXTRA-ORÇAMENTÁRIA"),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("DESCRIÇÃO", 80),
            valor("SALDO INICIAL"),
        }},
        {"108", "UG.BAS", {
            cabecalho(),
            numero("UNIDADE GESTORA"),
            orgaoUnidade(),
            data("INÍCIO DO EXERCÍCIO"),
            anoMes("MÊS INICIAL"),
            texto("NOME DA UNIDADE GESTORA", 80),
            data("INÍCIO DO EXERCÍCIO"),
            texto("LEI DE CRIAÇÃO", 10),
        }},
        {"109", "OD.BAS", {
            cabecalho(),
            numero("UNIDADE GESTORA"),
            orgaoUnidade(),
            data("DATA DE INÍCIO"),
            cpf("CPF DO ORDENADOR"),
            texto("FORMA DE INGRESSO", 1),
            texto("TIPO DE VÍNCULO", 1),
            texto("ATO DE NOMEAÇÃO OU POSSE", 10),
            data("DATA DE INÍCIO"),
            anoMes("ANO E MÊS DE INÍCIO"),
            texto("NOME DO ORDENADOR", 40),
            data("DATA DE FIM"),
            codigo("CARGO", 2),
        }},

        // .ORC: the budget
        {"200", "DO.ORC", {
            cabecalho(),
            texto("NÚMERO DA LEI DO ORÇAMENTO", 10),
            valor("TOTAL DO ORÇAMENTO"),
            valor("PERCENTUAL DE SUPLEMENTAÇÃO"),
            valor("LIMITE DE SUPLEMENTAÇÃO"),
            data("DATA DA LEI"),
            data("DATA DA LEI"),
            data("DATA DA PUBLICAÇÃO"),
        }},
        {"201", "RE.ORC", {
            cabecalho(),
            orgaoUnidade(),
            numero("RUBRICA DA RECEITA", 12),
            fonte(),
            texto("NOME DA RUBRICA", 120),
            valor("VALOR PREVISTO"),
        }},
        {"202", "DE.ORC", {
            cabecalho(),
            orgaoUnidade(),
            numero("ELEMENTO DE DESPESA", 8),
            texto("NOME DO ELEMENTO", 120),
            valor("DOTAÇÃO"),
        }},
        {"203", "PA.ORC", {
            cabecalho(),
            orgaoUnidade(),
            programatica(),
            texto("ESFERA", 1),
            texto("NOME DO PROJETO/ATIVIDADE", 120),
            texto("DESCRIÇÃO DO PROJETO/ATIVIDADE", 255),
            valor("DOTAÇÃO"),
        }},
        {"204", "EP.ORC", {
            cabecalho(),
            classificacao(),
            valor("DOTAÇÃO"),
        }},
        {"205", "PG.ORC", {
            cabecalho(),
            codigo("PROGRAMA", 4),
            texto("NOME DO PROGRAMA", 120),
        }},

        // .BAL: trial balances
        {"301", "BR.BAL", {
            cabecalho(),
            orgaoUnidade(),
            numero("RUBRICA DA RECEITA", 12),
            fonte(),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("TIPO DE RESPONSÁVEL", 1),
            valor("PREVISÃO INICIAL"),
            valor("CONSTANTE"),
            valor("CONSTANTE"),
            valor("ARRECADADO NO MÊS"),
            valor("ARRECADADO ATÉ O MÊS"),
        }},
        {"302", "BD.BAL", {
            cabecalho(),
            classificacao(),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("TIPO DE RESPONSÁVEL", 1),
            valor("DOTAÇÃO INICIAL"),
            valor("SUPLEMENTADO NO MÊS"),
            valor("SUPLEMENTADO ATÉ O MÊS"),
            valor("DOTAÇÃO ANULADA NO MÊS"),
            valor("DOTAÇÃO ANULADA ATÉ O MÊS"),
            valor("SUBTRAÍDO NO MÊS"),
            valor("SUBTRAÍDO ATÉ O MÊS"),
            valor("ACRESCIDO NO MÊS"),
            valor("ACRESCIDO ATÉ O MÊS"),
            valor("SALDO DA DOTAÇÃO"),
            valor("EMPENHADO NO MÊS"),
            valor("EMPENHADO ATÉ O MÊS"),
            valor("EMPENHO ANULADO NO MÊS"),
            valor("EMPENHO ANULADO ATÉ O MÊS"),
            valor("EMPENHADO A PAGAR"),
            valor("LIQUIDADO NO MÊS"),
            valor("LIQUIDADO ATÉ O MÊS"),
            valor("LIQUIDAÇÃO ESTORNADA NO MÊS"),
            valor("LIQUIDAÇÃO ESTORNADA ATÉ O MÊS"),
            valor("PAGO NO MÊS"),
            valor("PAGO ATÉ O MÊS"),
            valor("PAGAMENTO ESTORNADO NO MÊS"),
            valor("PAGAMENTO ESTORNADO ATÉ O MÊS"),
            valor("CONSTANTE"),
            valor("CONSTANTE"),
            valor("CONSTANTE"),
            valor("CONSTANTE"),
        }},
        {"303", "RX.BAL", {
            cabecalho(),
            orgaoUnidade(),
            numero("CONTA EXTRA-ORÇAMENTÁRIA"),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("TIPO DE RESPONSÁVEL", 1),
            valor("CONSTANTE"),
            valor("CONSTANTE"),
            valor("RECEBIDO NO MÊS"),
            valor("RECEBIDO ATÉ O MÊS"),
        }},
        {"304", "DX.BAL", {
            cabecalho(),
            orgaoUnidade(),
            numero("CONTA EXTRA-ORÇAMENTÁRIA"),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("TIPO DE RESPONSÁVEL", 1),
            valor("CONSTANTE"),
            valor("CONSTANTE"),
            valor("PAGO NO MÊS"),
            valor("PAGO ATÉ O MÊS"),
        }},
        {"305", "BC.BAL", {
            cabecalho(),
            numero("UNIDADE GESTORA"),
            codigo("CONTA CONTÁBIL", 15),
            anoMes("ANO E MÊS"),
            texto("CONSTANTE", 1),
            numero("CONSTANTE", 1),
            saldos(),
        }},
        {"306", "BB.BAL", {
            cabecalho(),
            numero("UNIDADE GESTORA"),
            codigo("CONTA CONTÁBIL", 15),
            anoMes("ANO E MÊS"),
            saldos(),
        }},
        {"307", "BE.BAL", {
            cabecalho(),
            codigo("UNIDADE GESTORA", 2),
            codigo("CONTA CONTÁBIL", 15),
            codigo("RUBRICA DA RECEITA", 15),
            fonte(),
            anoMes("ANO E MÊS DOS LANÇAMENTOS"),
            saldos(),
        }},
        {"308", "BA.BAL", {
            cabecalho(),
            codigo("UNIDADE GESTORA", 2),
            codigo("CONTA CONTÁBIL", 15),
            orgaoUnidade(),
            codigo("FUNÇÃO", 2),
            codigo("SUBFUNÇÃO", 3),
            codigo("PROGRAMA", 4),
            codigo("TIPO DO PROJETO/ATIVIDADE", 1),
            codigo("NÚMERO DO PROJETO/ATIVIDADE", 3),
            codigo("AÇÃO", 4),
            codigo("ELEMENTO DE DESPESA", 8),
            fonte(),
            anoMes("ANO E MÊS DOS LANÇAMENTOS"),
            saldos(),
        }},

        // .DCR: revenue documents
        {"401", "TR.DCR", {
            cabecalho(),
            orgaoUnidade(),
            numero("RUBRICA DA RECEITA", 12),
            fonte(),
            texto("NÚMERO DO LANÇAMENTO", 8),
            data("DATA DO LANÇAMENTO"),
            anoMes("MÊS DE REFERÊNCIA"),
            valor("VALOR"),
            texto("HISTÓRICO", 255),
            recebimento(),
        }},
        {"402", "AT.DCR", {
            cabecalho(),
            orgaoUnidade(),
            numero("RUBRICA DA RECEITA", 12),
            fonte(),
            texto("NÚMERO DO LANÇAMENTO", 8),
            data("DATA DO LANÇAMENTO"),
            data("DATA DO RECEBIMENTO"),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("TIPO DA ANULAÇÃO", 1),
            valor("VALOR ANULADO"),
            texto("HISTÓRICO", 255),
        }},
        {"403", "TX.DCR", {
            cabecalho(),
            orgaoUnidade(),
            codigo("CONTA EXTRA-ORÇAMENTÁRIA", 9),
            texto("NÚMERO DO LANÇAMENTO", 8),
            data("DATA DO LANÇAMENTO"),
            anoMes("MÊS DE REFERÊNCIA"),
            valor("VALOR"),
            texto("HISTÓRICO", 255),
            recebimento(),
        }},
        {"404", "AX.DCR", {
            cabecalho(),
            orgaoUnidade(),
            numero("CONTA EXTRA-ORÇAMENTÁRIA", 9),
            texto("NÚMERO DO LANÇAMENTO", 8),
            data("DATA DO LANÇAMENTO"),
            data("DATA DO RECEBIMENTO"),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("TIPO DA ANULAÇÃO", 1),
            valor("VALOR ANULADO"),
            texto("HISTÓRICO", 255),
        }},

        // .LCO: procurement and contracts (the competence comes last instead of the year)
        {"501", "LI.LCO", {
            inicio(),
            data("DATA DE ENVIO"),
            texto("NÚMERO DO PROCESSO", 15),
            texto("CONSTANTE", 1),
            texto("OBJETO", 512),
            valor("VALOR ESTIMADO"),
            cpf("CPF DO PARECERISTA JURÍDICO"),
            texto("NOME DO PARECERISTA JURÍDICO", 40),
            cpf("CPF DO MEMBRO DA COMISSÃO"),
            data("DATA DA COMISSÃO"),
            codigo("CÓDIGO DA COMISSÃO", 2),
            cpf("CPF DO RESPONSÁVEL PELA HOMOLOGAÇÃO"),
            texto("NOME DO RESPONSÁVEL PELA HOMOLOGAÇÃO", 40),
            data("DATA DA HOMOLOGAÇÃO"),
            texto("HORA DE ABERTURA", 5),
            data("DATA DO PROCESSO"),
            texto("MODALIDADE", 1),
            texto("CRITÉRIO DE JULGAMENTO", 1),
            valor("CONSTANTE"),
            texto("TEXTO VAZIO", 510),
            texto("TEXTO VAZIO", 510),
            texto("TEXTO VAZIO", 255),
            texto("TEXTO VAZIO", 255),
            anoMes("COMPETÊNCIA"),
        }},
        {"502", "PE.LCO", {
            inicio(),
            data("DATA DO PROCESSO"),
            texto("NÚMERO DO PROCESSO", 15),
            codigo("SEQUÊNCIA DA PUBLICAÇÃO", 2),
            texto("MEIO DE PUBLICAÇÃO", 1),
            texto("NOME DO VEÍCULO", 255),
            data("DATA DA PUBLICAÇÃO"),
            anoMes("COMPETÊNCIA"),
        }},
        {"503", "CL.LCO", {
            inicio(),
            cpf("CPF DO MEMBRO"),
            data("DATA DA COMISSÃO"),
            codigo("CÓDIGO DA COMISSÃO", 2),
            texto("ATO DE NOMEAÇÃO", 15),
            texto("TIPO DA COMISSÃO", 1),
            data("FIM DA DESIGNAÇÃO"),
            texto("ATO DE NOMEAÇÃO", 15),
            anoMes("COMPETÊNCIA"),
        }},
        {"504", "MC.LCO", {
            inicio(),
            cpf("CPF DO MEMBRO"),
            data("DATA DA COMISSÃO"),
            codigo("CÓDIGO DA COMISSÃO", 2),
            cpf("CPF DO MEMBRO"),
            texto("NOME DO MEMBRO", 60),
            texto("ENDEREÇO", 255),
            texto("TELEFONE", 11),
            texto("FUNÇÃO NA COMISSÃO", 1),
            data("INÍCIO DA DESIGNAÇÃO"),
            data("FIM DA DESIGNAÇÃO"),
            anoMes("COMPETÊNCIA"),
        }},
        {"505", "LT.LCO", {
            inicio(),
            data("DATA DO PROCESSO"),
            texto("NÚMERO DO PROCESSO", 15),
            texto("TIPO DE PESSOA", 1),
            cpfCnpj("CNPJ/CPF", 25),
            texto("NOME", 60),
            texto("ENDEREÇO", 255),
            texto("TELEFONE", 11),
            texto("CEP", 8),
            texto("CIDADE", 30),
            texto("UF", 2),
            anoMes("COMPETÊNCIA"),
        }},
        {"506", "TL.LCO", {
            inicio(),
            data("DATA DO PROCESSO"),
            texto("NÚMERO DO PROCESSO", 15),
            numero("NÚMERO DO ITEM"),
            texto("DESCRIÇÃO DO ITEM", 255),
            texto("UNIDADE", 10),
            valor("QUANTIDADE"),
            valor("PREÇO UNITÁRIO", 6),
            valor("VALOR TOTAL"),
            texto("TIPO DE PESSOA DO VENCEDOR", 1),
            cpfCnpj("CNPJ/CPF DO VENCEDOR", 25),
            anoMes("COMPETÊNCIA"),
        }},
        {"507", "DL.LCO", {
            inicio(),
            data("DATA DO PROCESSO"),
            texto("NÚMERO DO PROCESSO", 15),
            campo("EXERCÍCIO", Tipo::Exercicio, 6),
            classificacao(),
            valor("VALOR"),
            anoMes("COMPETÊNCIA"),
        }},
        {"511", "CO.LCO", {
            inicio(),
            cpf("CPF DO GESTOR"),
            numero("NÚMERO DO CONTRATO", 12),
            data("DATA DA ASSINATURA"),
            texto("TIPO DO CONTRATO", 1),
            texto("CONSTANTE", 2),
            numero("NÚMERO DO CONTRATO", 12),
            data("DATA DA ASSINATURA"),
            data("INÍCIO DA VIGÊNCIA"),
            data("FIM DA VIGÊNCIA"),
            texto("OBJETO", 255),
            valor("VALOR"),
            data("INÍCIO DA OBRA"),
            texto("CONSTANTE", 1),
            codigo("CÓDIGO DA OBRA", 4),
            data("DATA DO CONTRATO DA OBRA"),
            anoMes("COMPETÊNCIA"),
        }},
        {"513", "CT.LCO", {
            inicio(),
            cpf("CPF DO GESTOR"),
            numero("NÚMERO DO CONTRATO", 12),
            data("DATA DA ASSINATURA"),
            digitos("TIPO DE PESSOA", 1),
            cpfCnpj("CNPJ/CPF DO CONTRATADO", 25),
            texto("NOME", 60),
            texto("ENDEREÇO", 255),
            texto("TELEFONE", 11),
            texto("CEP", 8),
            texto("CIDADE", 30),
            texto("UF", 2),
            anoMes("COMPETÊNCIA"),
        }},

        // .OSC: partnerships (the unit comes before the organ)
        {"531", "PC.OSC", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},
        {"532", "PP.OSC", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},
        {"533", "CC.OSC", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},
        {"534", "MS.OSC", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},
        {"535", "OC.OSC", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},
        {"536", "DS.OSC", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},
        {"537", "PS.OSC", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},

        // .DCD: expense documents
        {"601", "NE.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            anoMes("COMPETÊNCIA"),
            programatica(),
            elementoFonte(),
            texto("TEXTO VAZIO", 0),
            texto("TIPO DO EMPENHO", 1),
            texto("HISTÓRICO", 510),
            valor("SALDO ANTERIOR"),
            valor("VALOR DO EMPENHO"),
            valor("SALDO POSTERIOR"),
            cpf("CPF DO AUTORIZADOR"),
            digitos("NÚMERO DO CONTRATO", 10),
            data("DATA DO CONTRATO"),
            texto("NÚMERO DO PROCESSO", 15),
            data("DATA DO PROCESSO"),
            texto("MODALIDADE", 1),
            texto("TIPO DO CREDOR", 1),
            documento("DOCUMENTO DO CREDOR", 25),
            texto("NOME DO CREDOR", 60),
            texto("ENDEREÇO DO CREDOR", 255),
            texto("TELEFONE", 11),
            texto("CEP", 8),
            texto("CIDADE", 30),
            texto("UF", 2),
            data("INÍCIO DA OBRA"),
            texto("CONSTANTE", 1),
            codigo("CÓDIGO DA OBRA", 4),
            cpf("CPF DO ORDENADOR"),
            texto("CONSTANTE", 1),
            texto("TEXTO VAZIO", 0),
            texto("TEXTO VAZIO", 0),
        }},
        {"602", "NF.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DE EMISSÃO"),
            codigo("NÚMERO DO EMPENHO", 8),
            data("DATA DA LIQUIDAÇÃO"),
            texto("TIPO DA NOTA", 1),
            numero("NÚMERO DA NOTA"),
            anoMes("COMPETÊNCIA"),
            texto("TEXTO VAZIO", 0),
            texto("TEXTO VAZIO", 0),
            texto("TEXTO VAZIO", 0),
            numero("NÚMERO DA NOTA", 15),
            data("DATA DA LIQUIDAÇÃO"),
            digitos("INSCRIÇÃO ESTADUAL", 0),
            texto("UF", 2),
            data("DATA DE EMISSÃO"),
            valor("VALOR LÍQUIDO"),
            valor("DESCONTO"),
            valor("VALOR BRUTO"),
            valor("ISS DESTACADO"),
            valor("VALOR BRUTO"),
            numero("MODELO", 1),
            numero("AUTORIZAÇÃO"),
            numero("CHAVE DE ACESSO"),
            texto("TEXTO VAZIO", 0),
            cpfCnpj("CNPJ/CPF DO CREDOR", 14),
        }},
        {"603", "IF.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            data("DATA DA LIQUIDAÇÃO"),
            texto("TIPO DA NOTA", 1),
            numero("NÚMERO DA NOTA", 15),
            codigo("NÚMERO DO ITEM", 3),
            texto("DESCRIÇÃO", 510),
            texto("UNIDADE", 10),
            valor("QUANTIDADE"),
            valor("PREÇO UNITÁRIO", 6),
            valor("VALOR TOTAL"),
            texto("CÓDIGO DO PRODUTO", 8),
        }},
        {"604", "NP.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            codigo("NÚMERO DA LIQUIDAÇÃO", 3),
            numero("NÚMERO DA NOTA DE PAGAMENTO", 8),
            anoMes("COMPETÊNCIA"),
            numero("NÚMERO DA NOTA DE PAGAMENTO", 8),
            data("DATA DO PAGAMENTO"),
            valor("VALOR PAGO"),
            valor("VALOR A PAGAR"),
            cpf("CPF DO GESTOR"),
            texto("NOME DO GESTOR", 40),
        }},
        {"605", "CP.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            codigo("NÚMERO DA LIQUIDAÇÃO", 3),
            codigo("NÚMERO DA NOTA DE PAGAMENTO", 8),
            codigo("BANCO", 4),
            codigo("AGÊNCIA", 6),
            codigo("CONTA", 10),
            codigo("REFERÊNCIA DO CHEQUE", 8),
            anoMes("COMPETÊNCIA"),
            data("DATA DO CHEQUE"),
            valor("VALOR"),
            numero("CONSTANTE", 1),
        }},
        {"606", "AE.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO ANULADO"),
            codigo("NÚMERO DO EMPENHO ANULADO", 8),
            codigo("NÚMERO DA ANULAÇÃO", 8),
            anoMes("COMPETÊNCIA"),
            data("DATA DA ANULAÇÃO"),
            texto("TIPO DA ANULAÇÃO", 1),
            texto("HISTÓRICO", 255),
            valor("SALDO ANTERIOR"),
            valor("VALOR ANULADO"),
            valor("SALDO POSTERIOR"),
        }},
        {"607", "EF.DCD", {
            inicio(),
            data("DATA"),
            numero("SEQUÊNCIA NA DATA"),
            texto("TIPO", 1),
            codigo("BANCO DE ORIGEM", 4),
            codigo("AGÊNCIA DE ORIGEM", 6),
            codigo("CONTA DE ORIGEM", 10),
            texto("DOCUMENTO", 20),
            codigo("BANCO DE DESTINO", 4),
            codigo("AGÊNCIA DE DESTINO", 6),
            codigo("CONTA DE DESTINO", 10),
            valor("VALOR"),
            texto("MOTIVO", 255),
            numero("TIPO DO DOCUMENTO", 1),
            anoMes("COMPETÊNCIA"),
        }},
        {"609", "DP.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA"),
            codigo("NÚMERO DO EMPENHO", 8),
            codigo("NÚMERO DA LIQUIDAÇÃO", 3),
            numero("NÚMERO DA NOTA DE PAGAMENTO", 8),
            numero("CONTA DO TRIBUNAL"),
            anoMes("COMPETÊNCIA"),
            valor("VALOR DEDUZIDO"),
            texto("TIPO DA DEDUÇÃO", 1),
        }},
        {"610", "EL.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            data("DATA DA LIQUIDAÇÃO"),
            data("DATA DO ESTORNO"),
            anoMes("COMPETÊNCIA"),
            texto("NOME DO GESTOR", 40),
            texto("MOTIVO", 255),
        }},
        {"611", "EG.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            codigo("NÚMERO DA LIQUIDAÇÃO", 3),
            numero("NÚMERO DA NOTA DE PAGAMENTO", 8),
            data("DATA DO ESTORNO"),
            anoMes("COMPETÊNCIA"),
            texto("NOME DO GESTOR", 40),
            texto("MOTIVO", 255),
        }},
        {"612", "LQ.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            data("DATA DA LIQUIDAÇÃO"),
            anoMes("COMPETÊNCIA"),
            cpf("CPF DO GESTOR"),
            texto("NOME DO GESTOR", 40),
            codigo("NÚMERO DA LIQUIDAÇÃO", 3),
            valor("VALOR LIQUIDADO"),
            anoMes("COMPETÊNCIA DA FOLHA"),
            texto("TIPO DA FOLHA", 2),
            data("DATA DA FOLHA"),
            valor("VALOR DA FOLHA"),
        }},
        {"613", "PF.DCD", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            codigo("NÚMERO DA LIQUIDAÇÃO", 3),
            numero("NÚMERO DA NOTA DE PAGAMENTO", 8),
            anoMes("COMPETÊNCIA"),
            texto("TIPO DA FOLHA", 2),
            data("DATA DO PAGAMENTO"),
            anoMes("COMPETÊNCIA DA FOLHA"),
            valor("VALOR PAGO"),
        }},
        {"614", "XD.DCD", {
            cabecalho(),
            orgaoUnidade(),
            codigo("CONTA DO TRIBUNAL", 9),
            codigo("BANCO", 4),
            codigo("AGÊNCIA", 6),
            codigo("CONTA", 10),
            codigo("DOCUMENTO", 20),
            anoMes("COMPETÊNCIA"),
            texto("IDENTIFICADOR DO RATEIO", 8),
            data("DATA DO PAGAMENTO"),
            valor("VALOR"),
            valor("DESCONTO"),
            numero("TIPO DO PAGAMENTO", 1),
            texto("NOME DO CREDOR", 60),
        }},
        {"615", "XE.DCD", {
            cabecalho(),
            orgaoUnidade(),
            codigo("CONTA DO TRIBUNAL", 9),
            codigo("BANCO", 4),
            codigo("AGÊNCIA", 6),
            codigo("CONTA", 10),
            texto("DOCUMENTO", 20),
            data("DATA DO ESTORNO"),
            anoMes("COMPETÊNCIA"),
            texto("NOME DO GESTOR", 40),
            texto("JUSTIFICATIVA", 255),
        }},

        // .CRD: additional credits
        {"701", "CA.CRD", {
            cabecalhoCredito(),
            classificacao(),
            anoMes("ANO E MÊS DA ALTERAÇÃO"),
            texto("LEI", 10),
            texto("DECRETO", 10),
            texto("TIPO DO CRÉDITO", 1),
            texto("ORIGEM DO RECURSO", 1),
            valor("SUPERÁVIT"),
            valor("EXCESSO DE ARRECADAÇÃO"),
            valor("OPERAÇÃO DE CRÉDITO"),
            valor("ANULAÇÃO DE DOTAÇÃO"),
        }},
        {"702", "FA.CRD", {
            cabecalhoCredito(),
            classificacao(),
            valor("VALOR ANULADO"),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"703", "RT.CRD", {
            cabecalhoCredito(),
            classificacao(),
            anoMes("ANO E MÊS DA ALTERAÇÃO"),
            texto("LEI", 10),
            texto("CONSTANTE", 1),
            valor("VALOR RETIRADO"),
        }},
        {"704", "DT.CRD", {
            cabecalhoCredito(),
            classificacao(),
            anoMes("ANO E MÊS DA ALTERAÇÃO"),
            valor("VALOR ACRESCIDO"),
        }},
        {"705", "MF.CRD", {
            cabecalhoCredito(),
            texto("TIPO DO MOVIMENTO", 1),
            classificacao(),
            codigo("GRUPO DA FONTE QUE RECEBE", 1),
            codigo("ESPECIFICAÇÃO DA FONTE QUE RECEBE", 2),
            valor("VALOR MOVIDO"),
            anoMes("ANO E MÊS DA ALTERAÇÃO"),
        }},

        // .OUT: other documents
        {"805", "DA.OUT", {
            cabecalho(),
            orgaoUnidade(),
            cpf("CPF DO BENEFICIÁRIO"),
            texto("PORTARIA", 10),
            data("DATA DA PORTARIA"),
            anoMes("ANO E MÊS DO PAGAMENTO"),
            texto("MOTIVO", 255),
            texto("CIDADE DE DESTINO", 40),
            texto("UF DE DESTINO", 2),
            data("DATA DE SAÍDA"),
            data("DATA DE CHEGADA"),
            valor("QUANTIDADE DE DIÁRIAS", 1),
            valor("VALOR UNITÁRIO"),
            valor("VALOR TOTAL"),
            data("DATA DO EMPENHO"),
            codigo("NÚMERO DO EMPENHO", 8),
            codigo("NÚMERO DO PAGAMENTO", 3),
            numero("SEQUÊNCIA DA ORDEM DE PAGAMENTO", 8),
        }},
        {"807", "TF.OUT", {
            inicio(),
            texto("IDENTIFICADOR DA TRANSFERÊNCIA", 15),
            anoMes("ANO E MÊS DO LANÇAMENTO"),
            numero("RUBRICA DA RECEITA", 12),
            texto("FUNÇÃO", 2),
            numero("TIPO DA TRANSFERÊNCIA", 1),
            texto("CONCEDENTE", 60),
            texto("OBJETO", 255),
            codigo("BANCO", 4),
            codigo("AGÊNCIA", 6),
            codigo("CONTA", 10),
            data("DATA DE REFERÊNCIA"),
            data("DATA DE INÍCIO"),
            data("DATA DE FIM"),
            valor("VALOR PREVISTO"),
            valor("VALOR RECEBIDO"),
        }},

        // .OSE: public works
        {"901", "OS.OSE", {
            inicio(),
            data("DATA DE INÍCIO DA OBRA"),
            texto("TIPO", 1),
            codigo("CÓDIGO DA OBRA", 4),
            campo("EXERCÍCIO", Tipo::Exercicio, 6),
            orgaoUnidade(),
            texto("DESCRIÇÃO", 510),
            texto("CLASSE DO BEM", 9),
            texto("TIPO DE EXECUÇÃO", 1),
            data("TÉRMINO PREVISTO"),
            valor("VALOR DA OBRA"),
            texto("REGISTRO DA OBRA NO CREA", 25),
            texto("CREA DO ENGENHEIRO", 15),
            texto("NOME DO ENGENHEIRO", 40),
            cpf("CPF DO ENGENHEIRO"),
            data("INÍCIO DA RESPONSABILIDADE"),
            cnpj("CNPJ DA CONTRATADA", 25),
            texto("NOME DA CONTRATADA", 60),
            texto("CREA DA CONTRATADA", 25),
            texto("TELEFONE DA CONTRATADA", 11),
            texto("ENDEREÇO DA CONTRATADA", 255),
            texto("CEP DA CONTRATADA", 8),
            texto("CIDADE DA CONTRATADA", 30),
            texto("UF DA CONTRATADA", 2),
            texto("TOMBO DO TERRENO", 20),
            texto("TOMBO DA CONSTRUÇÃO", 20),
            texto("LICENÇA AMBIENTAL", 12),
            texto("ÓRGÃO LICENCIADOR", 6),
            texto("DATA DA LICENÇA", 8),
            texto("CEI DA OBRA", 12),
        }},
        {"902", "MO.OSE", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DO EMPENHO"),
            texto("NÚMERO DO EMPENHO", 8),
            data("DATA DE INÍCIO DA OBRA"),
            texto("TIPO DA OBRA", 1),
            codigo("CÓDIGO DA OBRA", 4),
            texto("NÚMERO DA MEDIÇÃO", 2),
            valor("VALOR MEDIDO"),
            data("DATA DA MEDIÇÃO"),
            cpf("CPF DO MEDIDOR"),
            texto("RESPONSÁVEL DA CONTRATADA", 40),
            cpf("CPF DO RESPONSÁVEL DO MUNICÍPIO"),
            texto("RESPONSÁVEL DO MUNICÍPIO", 40),
            cpf("CPF DO ENGENHEIRO"),
            texto("NOME DO ENGENHEIRO", 40),
            texto("ART", 12),
            texto("MÊS DE REFERÊNCIA", 6),
        }},
        {"903", "SO.OSE", {
            campo("CÓDIGO DO ARQUIVO", Tipo::CodigoArquivo, 3),
            numero("IDENTIFICADOR", 11),
            texto("NOME", 60),
        }},

        // .CPF: personnel and payroll, written back from the payroll system's records
        {"951", "AP.CPF", {daFolha("951")}},
        {"952", "DS.CPF", {daFolha("952")}},
        {"953", "RA.CPF", {daFolha("953")}},
        {"954", "IR.CPF", {daFolha("954")}},
        {"955", "ER.CPF", {daFolha("955")}},
        {"956", "CR.CPF", {daFolha("956")}},
        {"957", "SR.CPF", {daFolha("957")}},
        {"958", "FP.CPF", {daFolha("958")}},
        {"959", "AF.CPF", {daFolha("959")}},

        // .RPP: the municipal pension regime
        {"965", "CI.RPP", {
            inicio(),
            cpf("CPF DO GESTOR DO COMITÊ"),
            data("DATA DE CRIAÇÃO"),
            codigo("CÓDIGO DO COMITÊ", 2),
            texto("INSTRUMENTO LEGAL DE CRIAÇÃO", 15),
            data("PUBLICAÇÃO DO INSTRUMENTO"),
            texto("TIPO DO INSTRUMENTO", 1),
            data("DATA DE EXTINÇÃO"),
            texto("INSTRUMENTO DE EXTINÇÃO", 15),
            data("PUBLICAÇÃO DA EXTINÇÃO"),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"966", "MI.RPP", {
            inicio(),
            cpf("CPF DO GESTOR DO COMITÊ"),
            data("DATA DE CRIAÇÃO DO COMITÊ"),
            codigo("CÓDIGO DO COMITÊ", 2),
            cpf("CPF DO MEMBRO"),
            texto("NOME DO MEMBRO", 60),
            texto("ENDEREÇO", 255),
            texto("E-MAIL", 100),
            texto("TELEFONE", 11),
            data("DATA DE ADMISSÃO"),
            data("DATA DE DEMISSÃO"),
            texto("INSTRUMENTO DE NOMEAÇÃO", 15),
            data("PUBLICAÇÃO DO INSTRUMENTO"),
            texto("TIPO DO INSTRUMENTO", 1),
            data("PUBLICAÇÃO DA EXTINÇÃO"),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"967", "IN.RPP", {
            cabecalho(),
            orgaoUnidade(),
            codigo("BANCO", 4),
            codigoAlfa("AGÊNCIA", 6),
            texto("CONTA", 10),
            cnpj("CNPJ DO FUNDO"),
            anoMes("MÊS DE REFERÊNCIA"),
            texto("DESCRIÇÃO DO INVESTIMENTO", 50),
            texto("SEGMENTO DE ALOCAÇÃO", 3),
            valor("VALOR APLICADO"),
            valor("VALOR RESGATADO"),
            valor("RENDIMENTO"),
            valor("SALDO ATUAL"),
        }},
        {"968", "CN.RPP", {
            inicio(),
            cpf("CPF DO GESTOR DO CONSELHO"),
            data("DATA DE CRIAÇÃO"),
            codigo("CÓDIGO DO CONSELHO", 2),
            texto("INSTRUMENTO LEGAL DE CRIAÇÃO", 15),
            data("PUBLICAÇÃO DO INSTRUMENTO"),
            texto("TIPO DO INSTRUMENTO", 1),
            texto("TIPO DO CONSELHO", 1),
            data("DATA DE EXTINÇÃO"),
            texto("INSTRUMENTO DE EXTINÇÃO", 15),
            data("PUBLICAÇÃO DA EXTINÇÃO"),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"969", "ME.RPP", {
            inicio(),
            cpf("CPF DO GESTOR DO CONSELHO"),
            data("DATA DE CRIAÇÃO DO CONSELHO"),
            codigo("CÓDIGO DO CONSELHO", 2),
            cpf("CPF DO MEMBRO"),
            texto("REPRESENTAÇÃO", 1),
            texto("NOME DO MEMBRO", 60),
            texto("ENDEREÇO", 255),
            texto("E-MAIL", 100),
            texto("TELEFONE", 11),
            data("DATA DE ADMISSÃO"),
            data("DATA DE DEMISSÃO"),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"970", "LR.RPP", {
            cabecalho(),
            orgaoUnidade(),
            texto("NÚMERO DO INSTRUMENTO LEGAL", 10),
            data("DATA DE PUBLICAÇÃO"),
            texto("FUNÇÃO DO INSTRUMENTO", 1),
            texto("EMENTA", 200),
            texto("TIPO DO INSTRUMENTO", 1),
            texto("INSTRUMENTO REVOGADOR", 10),
            data("DATA DA REVOGAÇÃO"),
        }},
        {"971", "AR.RPP", {
            cabecalho(),
            orgaoUnidade(),
            data("DATA DE APROVAÇÃO DA POLÍTICA"),
            valor("% TÍTULOS DO TESOURO NACIONAL"),
            valor("% FUNDOS DE TÍTULOS DO TESOURO"),
            valor("% OPERAÇÕES COMPROMISSADAS"),
            valor("% RENDA FIXA REFERENCIADA"),
            valor("% RENDA FIXA"),
            valor("% POUPANÇA"),
            valor("% DIREITOS CREDITÓRIOS ABERTO"),
            valor("% DIREITOS CREDITÓRIOS FECHADO"),
            valor("% RENDA FIXA CRÉDITO PRIVADO"),
            valor("% AÇÕES REFERENCIADO"),
            valor("% ÍNDICE REFERENCIADO EM AÇÕES"),
            valor("% AÇÕES"),
            valor("% MULTIMERCADO"),
            valor("% PARTICIPAÇÕES"),
            valor("% IMOBILIÁRIO"),
            valor("% OUTROS INVESTIMENTOS"),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"972", "PR.RPP", {
            cabecalho(),
            orgaoUnidade(),
            texto("LEI AUTORIZATIVA", 10),
            data("PUBLICAÇÃO DA LEI"),
            texto("NÚMERO DO TERMO", 10),
            data("DATA DO TERMO"),
            texto("COMPETÊNCIAS PARCELADAS", 200),
            valor("VALOR DA PARCELA"),
            texto("TERMO REVOGADOR", 10),
            data("DATA DA REVOGAÇÃO"),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"973", "BS.RPP", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},
        {"974", "PN.RPP", {cabecalho(), codigo("UNIDADE ORÇAMENTÁRIA", 2), codigo("ÓRGÃO", 2)}},

        // .PAT: patrimony
        {"980", "BP.PAT", {
            inicio(),
            codigo("NÚMERO DO BEM", 20),
            anoMes("MÊS DE REFERÊNCIA"),
            data("DATA DE AQUISIÇÃO"),
            texto("DESCRIÇÃO DO BEM", 510),
            gravado("TIPO DO BEM"),
            numero("CONSTANTE", 1),
            campo("EXERCÍCIO", Tipo::Exercicio, 6),
            orgaoUnidade(),
            gestorPatrimonio(),
            valor("VALOR DE AQUISIÇÃO"),
            valor("VALOR RESIDUAL"),
            valor("DEPRECIAÇÃO ACUMULADA"),
            codigo("VIDA ÚTIL", 2),
            texto("ENDEREÇO COMPLETO", 255),
            texto("BAIRRO", 150),
            texto("LATITUDE", 6),
            texto("LONGITUDE", 6),
            texto("MATRÍCULA DO IMÓVEL", 20),
            texto("ZONA DO IMÓVEL", 2),
            texto("MUNICÍPIO DO IMÓVEL", 30),
            texto("ÁREA", 10),
        }},
        {"981", "BO.PAT", {
            inicio(),
            codigo("NÚMERO DO BEM", 20),
            data("DATA DE AQUISIÇÃO"),
            anoMes("MÊS DE REFERÊNCIA"),
            campo("EXERCÍCIO", Tipo::Exercicio, 6),
            orgaoUnidade(),
            gestorPatrimonio(),
        }},
        {"982", "RB.PAT", {
            inicio(),
            codigo("NÚMERO DO BEM", 20),
            data("DATA DO MOVIMENTO"),
            anoMes("MÊS DE REFERÊNCIA"),
            campo("EXERCÍCIO", Tipo::Exercicio, 6),
            orgaoUnidade(),
            gestorPatrimonio(),
            numero("TIPO DO MOVIMENTO", 1),
            valor("VALOR DO MOVIMENTO"),
            texto("MOTIVO", 255),
            valor("VALOR RESIDUAL"),
            valor("DEPRECIAÇÃO ACUMULADA"),
            codigo("VIDA ÚTIL", 2),
        }},
        {"983", "BN.PAT", {
            inicio(),
            codigo("NÚMERO DO BEM", 20),
            campo("EXERCÍCIO", Tipo::Exercicio, 6),
            orgaoUnidade(),
            data("DATA DE AQUISIÇÃO"),
            digitos("NÚMERO DO EMPENHO", 8),
            anoMes("MÊS DE REFERÊNCIA"),
        }},
        {"999", "RC.CTR", {
            campo("CÓDIGO DO ARQUIVO", Tipo::CodigoArquivo, 3),
            cpf("CPF DO GESTOR"),
            texto("NOME DO GESTOR", 40),
            texto("CARGO DO GESTOR", 2),
            cpf("CPF DO CONTADOR"),
            codigoAlfa("CRC DO CONTADOR", 11),
            texto("NOME DO CONTADOR", 40),
            cnpj("CNPJ DA EMPRESA DE CONTABILIDADE"),
            texto("NOME DA EMPRESA DE CONTABILIDADE", 60),
            cpf("CPF DO ASSESSOR DE INFORMÁTICA"),
            texto("NOME DO ASSESSOR DE INFORMÁTICA", 40),
            cnpj("CNPJ DA EMPRESA DE INFORMÁTICA"),
            texto("NOME DA EMPRESA DE INFORMÁTICA", 60),
        }},
        {"984", "RP.PAT", {
            inicio(),
            codigo("NÚMERO DO BEM", 20),
        }},
    };
}

// ---- The key of each file's records ------------------------------------------------------------

// Positions (from 1) of the fields that identify a record, by file code: the document (organ, unit,
// commitment date and number, payment note...), the classification of an allocation or a revenue
// heading, the account. Listed in the README with their labels.
struct Chave {
    const char* codigo;
    // Positions counted from 1 in the layout's flattened field list.
    std::vector<int> campos;
};

// Returns primeiro to ultimo inclusive, then the positions in mais. For example, de(4, 9, {15})
// gives {4, 5, 6, 7, 8, 9, 15}, and de(3, 4, de(6, 16)) gives 3, 4 and 6 to 16, skipping position
// 5. With primeiro above ultimo, only mais is returned.
std::vector<int> de(int primeiro, int ultimo, std::vector<int> mais = {})
{
    std::vector<int> r;
    for (int c = primeiro; c <= ultimo; ++c)
        r.push_back(c);
    r.insert(r.end(), mais.begin(), mais.end());
    return r;
}

const std::vector<Chave>& chaves()
{
    // Built once, on the first call. Example: NE.DCD's de(4, 7) is organ, unit, commitment date
    // and number, which come right after the three header fields. DL.LCO's de(3, 4, de(6, 16))
    // takes the process date and number, skips EXERCÍCIO at 5, and takes the 11 classification
    // fields at 6 to 16.
    static const std::vector<Chave> lista = {
        // .BAS: a manager by unit, CPF and start; organs, units, accounts by their codes
        {"101", {4, 5, 6, 7, 11}}, {"103", {4}}, {"104", {4, 5}}, {"106", de(4, 8)}, {"107", {4}}, {"108", {4}},
        {"109", de(4, 8)},
        // .ORC: the budget law, headings, elements, actions, allocations, programmes
        {"200", {3}}, {"201", de(4, 8)}, {"202", de(4, 6)}, {"203", de(4, 11)}, {"204", de(4, 14)}, {"205", {4}},
        // .BAL: the heading, the allocation, the account; BE and BA.BAL a row per key and month
        {"301", de(4, 8)}, {"302", de(4, 14)}, {"303", de(4, 6)}, {"304", de(4, 6)}, {"305", {4, 5}},
        {"306", {4, 5}}, {"307", de(4, 9)}, {"308", de(4, 17)},
        // .DCR: the entry's organ, unit, number and date
        {"401", {4, 5, 9, 10}}, {"402", {4, 5, 9, 10}}, {"403", {4, 5, 7, 8}}, {"404", {4, 5, 7, 8}},
        // .LCO: the procurement process (date and number), its items, bidders and members; contracts
        {"501", {4, 17}}, {"502", de(3, 5)}, {"503", de(3, 5)}, {"504", de(3, 6)}, {"505", {3, 4, 6}},
        {"506", de(3, 5)}, {"507", de(3, 4, de(6, 16))}, {"511", {4, 5}}, {"513", {4, 5, 7}},
        // .OSC: unit and organ
        {"531", {4, 5}}, {"532", {4, 5}}, {"533", {4, 5}}, {"534", {4, 5}}, {"535", {4, 5}}, {"536", {4, 5}},
        {"537", {4, 5}},
        // .DCD: the commitment (organ, unit, date, number), then its liquidation, note, payment...
        {"601", de(4, 7)}, {"602", de(4, 9, {15})}, {"603", de(4, 11)}, {"604", de(4, 9)}, {"605", de(4, 13)},
        {"606", de(4, 8)}, {"607", {3, 4}}, {"609", de(4, 10, {13})}, {"610", de(4, 9)}, {"611", de(4, 10)},
        {"612", de(4, 8, {12})}, {"613", de(4, 9, {11})}, {"614", de(4, 10, {12, 13})}, {"615", de(4, 11)},
        // .CRD: the change (date and sequence) and the allocation it changes
        {"701", de(4, 16)}, {"702", de(4, 16)}, {"703", de(4, 16)}, {"704", de(4, 16)}, {"705", de(4, 19)},
        // .OUT: the allowance and the payment it was paid by; the transfer
        {"805", de(4, 8, de(18, 21))}, {"807", de(3, 5)},
        // .OSE: the work, its measurements, the persons
        {"901", de(3, 5)}, {"902", de(4, 11)}, {"903", {2}},
        // .CPF: the agent in the unit, the remuneration item, the payroll sheet
        {"951", {4, 5, 6, 17}}, {"952", {4, 5, 6, 9}}, {"953", {4, 5, 6, 9}}, {"954", {3}}, {"955", {3}},
        {"956", {4, 5, 6, 9, 10}}, {"957", {4, 5, 6, 9, 10}}, {"958", de(4, 7)}, {"959", {4, 5, 6, 7, 9, 12, 13}},
        // .RPP: committees, councils and their members; investments, laws, policies, instalments
        {"965", de(3, 5)}, {"966", de(3, 6)}, {"967", de(4, 9)}, {"968", de(3, 5)}, {"969", de(3, 6)},
        {"970", de(4, 7)}, {"971", de(4, 6)}, {"972", {4, 5, 8, 9}}, {"973", {4, 5}}, {"974", {4, 5}},
        // .PAT: the asset (and its movement); .CTR: one record
        {"980", {3}}, {"981", {3}}, {"982", {3, 4, 13}}, {"983", {3}}, {"984", {3}}, {"999", {1}},
    };
    // A reference to the static list, valid for the life of the program.
    return lista;
}

} // namespace

const std::vector<Leiaute>& todos()
{
    // A function-local static initialised by a lambda runs once and is thread-safe in C++11 and
    // later. The references and pointers handed out by porCodigo and porNomeArquivo therefore stay
    // valid.
    static const std::vector<Leiaute> lista = [] {
        std::vector<Leiaute> r;
        for (const Entrada& e : tabela()) {
            // Every entry's pattern has two letters, a dot and three letters, so left(2) and
            // right(3) give the prefix and extension, e.g. "GE.BAS" gives "GE" and "BAS".
            const QString padrao = QString::fromLatin1(e.padrao);
            Leiaute l{QString::fromLatin1(e.codigo), padrao.left(2), padrao.right(3), {}};
            // Flattening gives the positions that chaves() lists and that confereRegistro reports
            // as field numbers.
            for (const Parte& p : e.partes)
                l.campos.insert(l.campos.end(), p.campos.begin(), p.campos.end());
            // The whole key list is scanned for each layout. A code missing from it leaves chave
            // empty; if a code appeared twice, the later entry would win.
            for (const Chave& c : chaves()) {
                if (l.codigo == QLatin1StringView(c.codigo))
                    l.chave = c.campos;
            }
            r.push_back(std::move(l));
        }
        return r;
    }();
    return lista;
}

// Linear search by code, e.g. "601"; returns nullptr when no layout has that code. The pointer
// refers into the static list.
const Leiaute* porCodigo(QStringView codigo)
{
    for (const Leiaute& l : todos()) {
        if (l.codigo == codigo)
            return &l;
    }
    return nullptr;
}

// ---- Checking ------------------------------------------------------------------------------------

namespace {

// Accepts only ASCII 0 to 9, not digits from other scripts.
bool ehDigito(QChar c) { return c >= u'0' && c <= u'9'; }
// True for an empty view, so callers that need a value test emptiness or length separately.
bool soDigitos(QStringView t) { return std::all_of(t.begin(), t.end(), ehDigito); }

// Every character of a text field belongs to the court's set (the one the writer filters with).
void confereConjunto(const QString& v, QStringList& m)
{
    // Stops at the first character outside the set accepted by CaractereDoSim, so a field gets at
    // most one such message, naming that character.
    for (QChar c : v) {
        if (!CaractereDoSim(c)) {
            m << u"O caractere \"%1\" não pertence ao conjunto do Tribunal "
                 u"(A-Z, 0-9, espaço e / \\ - _ ( ) $ @ % & .)."_s.arg(c);
            return;
        }
    }
}

// A width of 0 means the field must be empty; otherwise the width is only an upper limit, counted
// in QString units. Example: a 42-character name in a width-40 field gives "tem 42 caracteres; o
// máximo é 40".
void confereLargura(const QString& v, int largura, QStringList& m)
{
    if (largura == 0 && !v.isEmpty())
        m << u"O campo deve vir vazio."_s;
    else if (v.size() > largura)
        m << u"O campo tem %1 caracteres; o máximo é %2."_s.arg(v.size()).arg(largura);
}

// Both checks always run, so a text that is too long and has a foreign character gets two
// messages.
void confereTexto(const QString& v, int largura, QStringList& m)
{
    confereLargura(v, largura, m);
    confereConjunto(v, m);
}

// True when every character equals the first, e.g. eleven zeros. It reads v.front(), so it is only
// called after a length test has made v non-empty.
bool repetido(const QString& v) { return v.count(v.front()) == v.size(); }

// An empty CPF is accepted. The checks are chained so each value gets a single message: shape
// first, then repeated digits, then the check digits computed by documentos::cpfValido.
void confereCpf(const QString& v, QStringList& m)
{
    if (v.isEmpty())
        return;
    if (v.size() != 11 || !soDigitos(v))
        m << u"O CPF deve ter 11 algarismos."_s;
    else if (repetido(v))
        m << u"CPF inválido: todos os algarismos iguais."_s;
    else if (!documentos::cpfValido(v))
        m << u"CPF inválido: os dígitos verificadores não conferem."_s;
}

// Same scheme as confereCpf with fourteen digits; an empty CNPJ is accepted.
void confereCnpj(const QString& v, QStringList& m)
{
    if (v.isEmpty())
        return;
    if (v.size() != 14 || !soDigitos(v))
        m << u"O CNPJ deve ter 14 algarismos."_s;
    else if (repetido(v))
        m << u"CNPJ inválido: todos os algarismos iguais."_s;
    else if (!documentos::cnpjValido(v))
        m << u"CNPJ inválido: os dígitos verificadores não conferem."_s;
}

// Eight digits forming a real calendar date: 20240229 passes, while 20230229 fails because QDate
// rejects February 29 of 2023. The caller accepts "0" before calling this.
bool data(const QString& v)
{
    return v.size() == 8 && soDigitos(v)
           && QDate(v.left(4).toInt(), v.mid(4, 2).toInt(), v.mid(6, 2).toInt()).isValid();
}

bool anoMes(const QString& v)
{
    // The month is read before the length test; on a short string mid gives a shorter or empty
    // view, and the size test rejects the value anyway. Examples: "202413" fails on month 13, and
    // "000012" fails on year 0.
    const int mes = v.mid(4, 2).toInt();
    return v.size() == 6 && soDigitos(v) && v.left(4).toInt() > 0 && mes >= 1 && mes <= 12;
}

bool valor(const QString& v, int casas)
{
    // Accepts an optional leading minus, then digits, a point and exactly casas decimals. With
    // casas 2, "-1234.56" becomes "1234.56" with the point at 4, and 7 - 4 - 1 = 2 decimals, so it
    // passes. "1234.5", ".56", "1234" and "1.234,56" fail.
    QStringView t = v;
    if (t.startsWith(u'-'))
        t = t.mid(1);
    const qsizetype ponto = t.indexOf(u'.');
    // With zero places the value must be plain digits with no point: "-5" passes, "5.0" fails.
    if (casas == 0)
        return !t.isEmpty() && soDigitos(t);
    // ponto > 0 requires at least one digit before the point; a missing point (-1) fails here as
    // well.
    return ponto > 0 && soDigitos(t.left(ponto)) && t.size() - ponto - 1 == casas && soDigitos(t.mid(ponto + 1));
}

// What is wrong with one field's value (nothing when it is right).
QStringList confereCampo(const Leiaute& l, const Campo& c, const QString& v)
{
    // The messages for this value; an empty list means it is right. Each kind applies its own
    // rule, and the width matters only where a case reads it.
    QStringList m;
    switch (c.tipo) {
    case Tipo::CodigoArquivo:
        // Compared with the layout's own code, so "601" passes in NE.DCD and "602" does not.
        if (v != l.codigo)
            m << u"O primeiro campo deve ser o código do arquivo, %1."_s.arg(l.codigo);
        break;
    case Tipo::Texto:
        confereTexto(v, c.largura, m);
        break;
    case Tipo::Codigo:
        // An empty code passes soDigitos, then gets the padding message because its length 0
        // differs from the width.
        if (!soDigitos(v))
            m << u"O código deve ter só algarismos."_s;
        else if (v.size() != c.largura)
            m << u"O código deve ter %1 algarismos, completado com zeros à esquerda."_s.arg(c.largura);
        break;
    case Tipo::CodigoAlfa:
        // A wrong length and a foreign character can both be reported for the same value.
        if (v.size() != c.largura)
            m << u"O código deve ter %1 caracteres, completado com zeros à esquerda."_s.arg(c.largura);
        confereConjunto(v, m);
        break;
    case Tipo::Numero:
        // An optional empty value falls through: soDigitos("") is true and a length of 0 exceeds
        // no width, so it gets no message.
        if (v.isEmpty() && !c.opcional)
            m << u"O campo deve ter um número."_s;
        else if (!soDigitos(v))
            m << u"O campo deve ter só algarismos."_s;
        else if (c.largura > 0 && v.size() > c.largura)
            m << u"O campo tem %1 algarismos; o máximo é %2."_s.arg(v.size()).arg(c.largura);
        break;
    case Tipo::Valor:
        if (!valor(v, c.casas))
            m << u"Valor fora da forma: sinal \"-\" se negativo, algarismos, ponto e %1 casas decimais, "
                 u"sem separador de milhar."_s.arg(c.casas);
        break;
    case Tipo::Data:
        // "0" stands for no date; the date test enforces the length of 8 itself.
        if (v != u"0" && !data(v))
            m << u"Data impossível: deve ser aaaammdd (ou 0 quando não há data)."_s;
        break;
    case Tipo::AnoMes:
        if (v != u"0" && !anoMes(v))
            m << u"Ano e mês impossíveis: deve ser aaaamm (ou 0 quando não há data)."_s;
        break;
    case Tipo::Exercicio:
        // The budget year followed by "00": "202400" passes, while "2024", "202401" and "000000"
        // fail.
        if (v.size() != 6 || !soDigitos(v) || !v.endsWith(u"00") || v.left(4).toInt() == 0)
            m << u"Deve ser o ano do exercício seguido de 00 (aaaa00)."_s;
        break;
    case Tipo::Cpf:
        confereCpf(v, m);
        break;
    case Tipo::Cnpj:
        confereCnpj(v, m);
        break;
    case Tipo::CpfCnpj:
        // An empty value passes the first test; its size is not 11, so it goes to confereCnpj,
        // which accepts empty. A 12-digit value gets the message.
        if (!soDigitos(v) || (!v.isEmpty() && v.size() != 11 && v.size() != 14))
            m << u"Deve ser um CPF (11 algarismos) ou um CNPJ (14 algarismos)."_s;
        else if (v.size() == 11)
            confereCpf(v, m);
        else
            confereCnpj(v, m);
        break;
    case Tipo::Documento:
        // These two eleven-digit values are accepted without any further check; they are tested
        // before CPF validation, which would otherwise judge them.
        if (v == u"66666666666" || v == u"77777777777")
            break;
        // A string of 11 or 14 digits is validated as CPF or CNPJ. Anything else, such as 12
        // digits or a value with punctuation, is checked as a text of the field's width.
        if (soDigitos(v) && v.size() == 11)
            confereCpf(v, m);
        else if (soDigitos(v) && v.size() == 14)
            confereCnpj(v, m);
        else
            confereTexto(v, c.largura, m);
        break;
    case Tipo::ComoGravado:
        // Refuses code points below 0x20 and DEL; any other character passes, even one outside the
        // court's set.
        if (std::any_of(v.begin(), v.end(), [](QChar ch) { return ch.unicode() < 0x20 || ch.unicode() == 0x7f; }))
            m << u"Caractere de controle no campo."_s;
        if (c.largura > 0 && v.size() > c.largura)
            m << u"O campo tem %1 caracteres; o máximo é %2."_s.arg(v.size()).arg(c.largura);
        break;
    }
    return m;
}

} // namespace

// Checks one record already split into its items. The line number is left at 0 for confereLinha's
// caller to fill in.
std::vector<Problema> confereRegistro(const Leiaute& leiaute, const QStringList& itens)
{
    const qsizetype esperado = qsizetype(leiaute.campos.size());
    if (itens.size() != esperado) {
        // Example: with a 10-field layout, a record of 8 items gives primeiro 8 and reports field
        // 9 with its label and an empty value (QList::value gives a default out of range). A
        // record of 12 items gives field 11, no label, and itens[10] as the value.
        const qsizetype primeiro = std::min(itens.size(), esperado); // the first field out of place
        const QString mensagem = u"O registro tem %1 campos; o leiaute do %2 (%3) tem %4."_s.arg(itens.size())
                                     .arg(leiaute.codigo, leiaute.padrao())
                                     .arg(esperado);
        // A count mismatch gives this single problem and no field checks, since every position
        // after the gap would be misaligned.
        return {{0, int(primeiro) + 1, primeiro < esperado ? leiaute.campos[primeiro].rotulo : QString(),
                 itens.value(primeiro), mensagem}};
    }
    std::vector<Problema> r;
    // Each message becomes a Problema at position i + 1 with the field's label and raw value, so
    // one field may give several.
    for (qsizetype i = 0; i < esperado; ++i) {
        const Campo& c = leiaute.campos[i];
        for (const QString& m : confereCampo(leiaute, c, itens[i]))
            r.push_back({0, int(i) + 1, c.rotulo, itens[i], m});
    }
    return r;
}

std::vector<Problema> confereLinha(const Leiaute& leiaute, QStringView linha)
{
    // Splits the line into its items; a non-empty d.erro means splitting failed.
    const LinhaDividida d = divideLinhaSim(linha);
    if (!d.erro.isEmpty()) {
        // The error goes on the last item read: seq items means field seq. When seq is a layout
        // position the field's label is added; with no items, seq is 0 and there is no label or
        // value.
        const int seq = int(d.itens.size());
        const bool doLeiaute = seq >= 1 && seq <= int(leiaute.campos.size());
        return {{0, seq, doLeiaute ? leiaute.campos[seq - 1].rotulo : QString(), d.itens.value(seq - 1), d.erro}};
    }
    // A line that split cleanly into no items.
    if (d.itens.isEmpty())
        return {{0, 0, {}, {}, u"Registro em branco."_s}};
    return confereRegistro(leiaute, d.itens);
}

namespace {

// One kind of fault in the bytes of a file: where it first shows and how often.
struct Ocorrencia {
    // Line of the first occurrence; 0 while none has been counted.
    int primeira = 0;
    // How many times this kind of fault was counted.
    int vezes = 0;
    // The value shown with the first occurrence, e.g. the hexadecimal of the offending byte.
    QString valor;
    void conta(int linha, const QString& v = {})
    {
        // Only the first call records the line and value; later calls only raise the count.
        if (vezes++ == 0) {
            primeira = linha;
            valor = v;
        }
    }
};

// The five byte values this check treats as having no Windows-1252 character.
bool indefinidoEm1252(unsigned char b) { return b == 0x81 || b == 0x8D || b == 0x8F || b == 0x90 || b == 0x9D; }

// Length of a well-formed UTF-8 sequence of two to four bytes starting at `i`, or 0.
int sequenciaUtf8(QByteArrayView b, qsizetype i)
{
    // Lead byte C2 to DF means 2 bytes, E0 to EF means 3, and F0 to F4 means 4. C0, C1 and F5 and
    // above start no sequence. Each following byte must match 10xxxxxx, and a sequence that would
    // pass the end of the data gives 0.
    const auto u = [&](qsizetype k) { return static_cast<unsigned char>(b[k]); };
    const unsigned char c = u(i);
    const int n = c >= 0xC2 && c <= 0xDF ? 2 : c >= 0xE0 && c <= 0xEF ? 3 : c >= 0xF0 && c <= 0xF4 ? 4 : 0;
    if (n == 0 || i + n > b.size())
        return 0;
    for (int k = 1; k < n; ++k) {
        if ((u(i + k) & 0xC0) != 0x80)
            return 0;
    }
    return n;
}

// Two uppercase hex digits with a 0x prefix, e.g. 0x8d gives "0x8D" and 5 gives "0x05".
QString hexa(unsigned char b) { return u"0x"_s + QString::number(b, 16).rightJustified(2, u'0').toUpper(); }

} // namespace

// Byte-level checks that depend on no layout. Each kind of fault is reported once, with its first
// line and its count, and the field position stays 0.
std::vector<Problema> confereForma(QByteArrayView b)
{
    // An empty file gets only this problem; nothing else is checked.
    if (b.isEmpty())
        return {{0, 0, {}, {}, u"Arquivo vazio: um arquivo sem registros não faz parte da remessa."_s}};
    std::vector<Problema> r;
    // Only the three bytes of the UTF-8 mark are skipped below. A UTF-16 mark is reported, but its
    // bytes are scanned as content.
    const bool bomUtf8 = b.startsWith("\xEF\xBB\xBF");
    if (bomUtf8 || b.startsWith("\xFF\xFE") || b.startsWith("\xFE\xFF"))
        r.push_back({1, 0, {}, {},
                     u"O arquivo começa com uma marca de ordem de bytes (BOM); o SIM é Windows-1252 sem marca."_s});

    // Five tallies of faults; the two counters below feed the UTF-8 guess.
    Ocorrencia soLf, soCr, branca, controle, indefinido;
    int utf8 = 0, outrosAltos = 0;
    // Lines are counted from 1 and raised at each line break.
    int linha = 1;
    // Skipping the mark keeps its bytes from being counted as high bytes or as UTF-8 text.
    qsizetype inicioLinha = bomUtf8 ? 3 : 0; // the mark has been reported
    for (qsizetype i = inicioLinha; i < b.size(); ++i) {
        const auto c = static_cast<unsigned char>(b[i]);
        if (c == '\n' || c == '\r') {
            // A CR followed by an LF is one break; its LF is stepped over below, so it is never
            // counted as a lone LF.
            const bool crlf = c == '\r' && i + 1 < b.size() && b[i + 1] == '\n';
            // An LF reaching here is always lone, since the LF of a CR LF was skipped.
            if (c == '\n')
                soLf.conta(linha);
            else if (!crlf)
                soCr.conta(linha);
            if (i == inicioLinha)
                branca.conta(linha);
            i += crlf ? 1 : 0;
            ++linha;
            inicioLinha = i + 1;
        } else if (c < 0x20 || c == 0x7f) {
            controle.conta(linha, hexa(c));
        } else if (c >= 0x80) {
            // An undefined byte is reported and then still goes through the UTF-8 test, where it
            // counts as another high byte unless it is part of a valid sequence.
            if (indefinidoEm1252(c))
                indefinido.conta(linha, hexa(c));
            // A valid sequence is skipped whole, so its continuation bytes are not read again. For
            // example, C3 89 counts as one UTF-8 sequence, while a lone C9 followed by an ASCII
            // letter counts as another high byte.
            if (const int n = sequenciaUtf8(b, i)) {
                ++utf8;
                i += n - 1;
            } else {
                ++outrosAltos;
            }
        }
    }
    // Adds one Problema per kind that occurred, placed at its first line with its first value;
    // when there is more than one occurrence, the count is added to the text.
    const auto relata = [&](const Ocorrencia& o, const QString& texto) {
        if (o.vezes > 0)
            r.push_back({o.primeira, 0, {}, o.valor,
                         o.vezes == 1 ? texto + u'.'
                                      : texto + u" (%1 ocorrências; a primeira nesta linha)."_s.arg(o.vezes)});
    };
    relata(soLf, u"Linha terminada só por LF: o SIM pede CR LF"_s);
    relata(soCr, u"CR sem LF: o SIM termina cada linha com CR LF"_s);
    relata(branca, u"Linha em branco"_s);
    relata(controle, u"Caractere de controle dentro da linha"_s);
    relata(indefinido, u"Byte que não é caractere do Windows-1252"_s);
    // UTF-8 is suspected only when every high byte belonged to a valid sequence; a single stray
    // high byte points to Windows-1252 and suppresses the message. A pure ASCII file triggers
    // neither.
    if (utf8 > 0 && outrosAltos == 0)
        r.push_back({0, 0, {}, {}, u"O texto parece estar em UTF-8; o SIM é gravado em Windows-1252."_s});
    // linha was raised after every break, so it now holds the number of the unterminated last
    // line.
    if (!b.endsWith("\r\n") && !b.endsWith("\n") && !b.endsWith("\r"))
        r.push_back({linha, 0, {}, {}, u"A última linha não termina em CR LF."_s});
    return r;
}

// Gives the form problems first, then the problems of each line in order, each with its line
// number.
std::vector<Problema> confereArquivo(const Leiaute& leiaute, QByteArrayView conteudo)
{
    std::vector<Problema> r = confereForma(conteudo);
    // The text is split on the same breaks confereForma counts (CR LF, LF, CR alone), so the line
    // numbers of both agree.
    const QString texto = win1252::decodifica(conteudo);
    // Lines end as the form counts them: at CR LF, at LF or at CR alone.
    int numero = 0;
    for (qsizetype inicio = 0; inicio < texto.size();) {
        qsizetype fim = inicio;
        while (fim < texto.size() && texto[fim] != u'\r' && texto[fim] != u'\n')
            ++fim;
        const QStringView linha = QStringView(texto).sliced(inicio, fim - inicio);
        ++numero;
        // Steps past CR LF as one break and past any other break as one; a final break ends the
        // loop without adding an empty last line.
        inicio = fim + (QStringView(texto).mid(fim, 2) == u"\r\n" ? 2 : 1);
        // A line that is empty after trimming is skipped without a record check; confereForma
        // reports the ones that are truly empty.
        if (linha.trimmed().isEmpty())
            continue; // a blank line is the form's concern
        for (Problema p : confereLinha(leiaute, linha)) {
            p.linha = numero;
            r.push_back(std::move(p));
        }
    }
    return r;
}

// Finds a layout from a file name of prefix, yyyymm, dot and extension, and returns it with the
// year and month; an empty NomeSim means no match.
NomeSim porNomeArquivo(QStringView nome)
{
    // Either separator ends the directory part; lastIndexOf gives -1 when there is none, so mid(0)
    // keeps the whole name.
    const qsizetype barra = std::max(nome.lastIndexOf(u'/'), nome.lastIndexOf(u'\\'));
    // Uppercased so that "ne202403.dcd" matches like "NE202403.DCD".
    const QString n = nome.mid(barra + 1).toString().toUpper();
    // prefix + yyyymm + "." + extension
    if (n.size() != 12 || n[8] != u'.' || !soDigitos(QStringView(n).mid(2, 6)))
        return {};
    // In "NE202403.DCD" this is "202403".
    const QString anoMes = n.mid(2, 6);
    // Only the month is range-checked (1 to 12); the year is any four digits.
    const int mes = anoMes.right(2).toInt();
    if (mes < 1 || mes > 12)
        return {};
    // Takes the first layout in table order whose prefix and extension both match. Shared prefixes
    // such as DS.OSC and DS.CPF are told apart by the extension: "NE202403.DCD" gives the 601
    // layout.
    for (const Leiaute& l : todos()) {
        if (n.startsWith(l.prefixo) && n.endsWith(l.extensao))
            return {&l, anoMes};
    }
    // No layout has this prefix and extension.
    return {};
}

} // namespace leiautes
