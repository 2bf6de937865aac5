/*
 * Turns a fixed table of the court's files, one pipe-separated row each, into LinhaCatalogo
 * records parsed once on first use and then shared by reference. Codes are looked up by exact
 * string, the file groups are kept with their captions, and two fixed call orders list which codes
 * each group produces for the budget files and for the monthly files. Everything returned is
 * static data that lives for the whole program, so pointers and references handed out never
 * dangle.
 */
#include "catalogo.h"

namespace catalogo {
namespace {

// The court's catalogue, one file a row: code | pattern | PR CA UG | O M E A | title.
const char* const Linhas[] = {
    "101 |GE.BAS  |PR|CA|--|O|-|E|A|GESTORES",
    "103 |OR.BAS  |PR|--|--|O|-|-|A|ÓRGÃOS",
    "104 |UO.BAS  |PR|--|--|O|-|-|A|UNIDADES ORÇAMENTÁRIAS",
    "106 |CB.BAS  |PR|CA|UG|O|-|E|A|CONTAS BANCÁRIAS DO MUNICÍPIO",
    "107 |XC.BAS  |PR|CA|--|O|-|E|-|CONTAS EXTRA-ORÇAMENTÁRIAS",
    "108 |UG.BAS  |PR|CA|--|O|-|E|A|UNIDADES GESTORAS",
    "109 |OD.BAS  |PR|CA|--|O|-|E|A|ORDENADORES DE DESPESAS",
    "200 |DO.ORC  |PR|--|--|O|-|-|-|DADOS DO ORÇAMENTO",
    "201 |RE.ORC  |PR|--|--|O|-|-|-|ORÇAMENTO DE RECEITAS POR CATEG. ECONÔMICA",
    "202 |DE.ORC  |PR|--|--|O|-|-|-|ORÇAMENTO DE DESPESAS POR CATEG. ECONÔMICA",
    "203 |PA.ORC  |PR|--|--|O|-|-|-|ORÇAMENTO DE DESPESAS POR PROJETOS E ATIVIDADES",
    "204 |EP.ORC  |PR|--|--|O|-|-|-|ELEMENTOS DE DESPESAS POR PROJETOS E ATIVIDADES",
    "205 |PG.ORC  |PR|--|--|O|-|-|-|PROGRAMAS DE GOVERNO",
    "301 |BR.BAL  |PR|--|UG|-|M|-|-|BALANCETES DE RECEITAS ORÇAMENTÁRIAS",
    "302 |BD.BAL  |PR|CA|UG|-|M|-|-|BALANCETES DE DESPESAS ORÇAMENTÁRIAS",
    "303 |RX.BAL  |PR|CA|UG|-|M|-|-|BALANCETES DE RECEITAS EXTRA-ORÇAMENTÁRIAS",
    "304 |DX.BAL  |PR|CA|UG|-|M|-|-|BALANCETES DE DESPESAS EXTRA-ORÇAMENTÁRIAS",
    "305 |BC.BAL  |PR|CA|UG|-|M|-|-|BALANCETE CONTÁBIL",
    "306 |BB.BAL  |PR|CA|UG|-|M|-|-|BALANCETE CONTÁBIL - CONTAS BANCÁRIAS",
    "307 |BE.BAL  |PR|CA|UG|-|M|-|-|BALANCETE CONTÁBIL - RECEITAS",
    "308 |BA.BAL  |PR|CA|UG|-|M|-|-|BALANCETE CONTÁBIL - DESPESAS",
    "401 |TR.DCR  |PR|--|UG|-|M|-|A|TALÕES DE RECEITAS ORÇAMENTÁRIAS",
    "402 |AT.DCR  |PR|--|UG|-|-|E|-|ANULAÇÕES DE TALÕES DE RECEITAS ORÇAMENTÁRIAS",
    "403 |TX.DCR  |PR|CA|UG|-|M|-|A|TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS",
    "404 |AX.DCR  |PR|CA|UG|-|-|E|-|ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS",
    "501 |LI.LCO  |PR|CA|UG|-|-|E|A|PROCESSOS ADMINISTRATIVOS PARA AQUISIÇÕES DE BENS E SERVIÇOS",
    "502 |PE.LCO  |PR|CA|UG|-|-|E|A|PUBLICAÇÕES DE PROCS. ADMIN. PARA AQUISIÇÕES DE BENS E SERVIÇOS",
    "503 |CL.LCO  |PR|CA|UG|-|-|E|A|COMISSÕES DE LICITAÇÃO",
    "504 |MC.LCO  |PR|CA|UG|-|-|E|A|MEMBROS DAS COMISSÕES DE LICITAÇÃO",
    "505 |LT.LCO  |PR|CA|UG|-|-|E|A|LICITANTES E FORNECEDORES DE BENS E SERVIÇOS",
    "506 |TL.LCO  |PR|CA|UG|-|-|E|A|ITENS QUE COMPÕEM OS BENS E SERVIÇOS",
    "507 |DL.LCO  |PR|CA|UG|-|-|E|-|DOTAÇÕES UTILIZADAS PARA AQUISIÇÃO DE BENS E SERVIÇOS",
    "511 |CO.LCO  |PR|CA|UG|-|-|E|A|CONTRATOS",
    "513 |CT.LCO  |PR|CA|UG|-|-|E|A|CONTRATADOS",
    "531 |PC.OSC  |PR|CA|UG|-|-|E|A|PROCESSOS ADMINISTRATIVOS PARA PARCERIAS",
    "532 |PP.OSC  |PR|CA|UG|-|-|E|A|PUBLICAÇÕES DE EDITAIS DOS PROCS. ADMIN. PARA PARCERIAS",
    "533 |CC.OSC  |PR|CA|UG|-|-|E|A|COMISSÕES DAS PARCERIAS",
    "534 |MS.OSC  |PR|CA|UG|-|-|E|A|MEMBROS DAS COMISSÕES DAS PARCERIAS",
    "535 |OC.OSC  |PR|CA|UG|-|-|E|A|ORGANIZAÇÕES DA SOCIEDADE CIVIL",
    "536 |DS.OSC  |PR|CA|UG|-|-|E|A|DOTAÇÕES UTILIZADAS PARA PARCERIAS",
    "537 |PS.OSC  |PR|CA|UG|-|-|E|A|PARCERIAS",
    "601 |NE.DCD  |PR|CA|UG|-|M|-|A|NOTAS DE EMPENHOS",
    "602 |NF.DCD  |PR|CA|UG|-|M|-|-|NOTAS FISCAIS",
    "603 |IF.DCD  |PR|CA|UG|-|M|-|-|ITENS DAS NOTAS FISCAIS",
    "604 |NP.DCD  |PR|CA|UG|-|M|-|-|NOTAS DE PAGAMENTOS",
    "605 |CP.DCD  |PR|CA|UG|-|M|-|-|CHEQUES DAS NOTAS DE PAGAMENTOS",
    "606 |AE.DCD  |PR|CA|UG|-|-|E|-|NOTAS DE ANULAÇÕES DE EMPENHOS",
    "607 |EF.DCD  |PR|CA|UG|-|-|E|-|ESTORNOS E TRANSFERÊNCIAS FINANCEIRAS",
    "609 |DP.DCD  |PR|CA|UG|-|M|-|-|DEDUÇÕES DE NOTAS DE PAGAMENTOS",
    "610 |EL.DCD  |PR|CA|UG|-|-|E|-|ESTORNOS DE LIQUIDAÇÃO",
    "611 |EG.DCD  |PR|CA|UG|-|-|E|-|ESTORNOS DE PAGAMENTOS",
    "612 |LQ.DCD  |PR|CA|UG|-|M|-|-|LIQUIDAÇÕES",
    "613 |PF.DCD  |PR|CA|UG|-|M|-|-|NOTAS DE PAGAMENTOS DAS FOLHAS",
    "614 |XD.DCD  |PR|CA|UG|-|M|-|-|DESPESAS EXTRA-ORÇAMENTÁRIAS",
    "615 |XE.DCD  |PR|CA|UG|-|-|E|-|ESTORNOS DE DESPESAS EXTRA-ORÇAMENTÁRIAS",
    "701 |CA.CRD  |PR|CA|--|-|-|E|-|ABERTURA DE CRÉDITOS ADICIONAIS",
    "702 |FA.CRD  |PR|CA|--|-|-|E|-|FONTES PARA ABERT. DE CRÉDITO POR ANULAÇÃO DE DOTAÇÃO",
    "703 |RT.CRD  |PR|--|--|-|-|E|-|REMANEJAMENTOS, TRANSPOSIÇÕES E TRANSFERÊNCIAS DE DOTAÇÕES",
    "704 |DT.CRD  |PR|--|--|-|-|E|-|DESTINAÇÃO DE REMANEJAM., TRANSPOSIÇÕES E TRANSF. DE DOTAÇÃO",
    "705 |MF.CRD  |PR|--|--|-|-|E|-|MOVIMENTAÇÃO DE FONTE DE RECURSOS",
    "805 |DA.OUT  |PR|CA|UG|-|-|E|A|DIÁRIAS",
    "807 |TF.OUT  |PR|--|--|-|-|E|A|TRANSFERÊNCIAS FEDERAIS E ESTADUAIS",
    "901 |OS.OSE  |PR|CA|UG|-|-|E|A|OBRAS MUNICIPAIS OU SERVIÇOS DE ENGENHARIA",
    "902 |MO.OSE  |PR|CA|UG|-|-|E|-|MEDIÇÕES DE OBRAS DO MUNICÍPIO",
    "903 |SO.OSE  |PR|CA|UG|-|M|-|-|STATUS DA OBRA OU SERVIÇO DE ENGENHARIA",
    "951 |AP.CPF  |PR|CA|--|O|-|E|A|AGENTES PÚBLICOS MUNICIPAIS",
    "952 |DS.CPF  |PR|CA|--|-|-|E|A|DESLIGAMENTOS DE AGENTES PÚBLICOS",
    "953 |RA.CPF  |PR|CA|--|-|-|E|A|REINGRESSOS DE AGENTES PÚBLICOS",
    "954 |IR.CPF  |PR|CA|--|-|-|E|A|ITENS REMUNERATÓRIOS",
    "955 |ER.CPF  |PR|CA|--|-|-|E|A|EXTINÇÃO DE ITENS REMUNERATÓRIOS",
    "956 |CR.CPF  |PR|CA|UG|O|-|E|A|CONCESSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS",
    "957 |SR.CPF  |PR|CA|UG|-|-|E|A|SUSPENSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS",
    "958 |FP.CPF  |PR|CA|UG|-|M|-|-|FOLHAS DE PAGAMENTOS",
    "959 |AF.CPF  |PR|CA|UG|-|M|-|-|AGENTES PÚBLICOS DA FOLHA",
    "965 |CI.RPP  |PR|--|UG|-|-|E|A|COMITÊ DE INVESTIMENTOS DO RPPS",
    "966 |MI.RPP  |PR|--|UG|-|-|E|A|MEMBROS DO COMITÊ DE INVESTIMENTOS DO RPPS",
    "967 |IN.RPP  |PR|--|UG|-|M|-|-|INVESTIMENTOS DO RPPS",
    "968 |CN.RPP  |PR|--|UG|-|-|E|A|CONSELHO DO RPPS",
    "969 |ME.RPP  |PR|--|UG|-|-|E|A|MEMBROS DO CONSELHO DO RPPS",
    "970 |LR.RPP  |PR|--|UG|-|-|E|A|LEGISLAÇÃO DO RPPS",
    "971 |AR.RPP  |PR|--|UG|-|-|E|A|ALOCAÇÃO DE RECURSOS DO RPPS",
    "972 |PR.RPP  |PR|--|UG|-|-|E|A|PARCELAMENTOS DO RPPS",
    "973 |BS.RPP  |PR|--|UG|-|-|E|A|BENEFÍCIO SEGURADO RPPS",
    "974 |PN.RPP  |PR|--|UG|-|-|E|A|PENSIONISTAS",
    "980 |BP.PAT  |PR|CA|UG|-|-|E|-|BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO",
    "981 |BO.PAT  |PR|CA|UG|-|-|E|-|CONTROLE DE BENS POR UNIDADES ORÇAMENTÁRIAS",
    "982 |RB.PAT  |PR|CA|UG|-|-|E|-|REAVALIAÇÕES E BAIXAS DE BENS DO MUNICÍPIO",
    "983 |BN.PAT  |PR|CA|UG|-|-|E|-|CONTROLE DE BENS POR NOTAS DE EMPENHOS",
    "999 |RC.CTR  |PR|CA|UG|-|M|-|-|RESPONSÁVEIS PELA GERAÇÃO E ENVIO DE CONTAS MENSAIS",
    "984 |RP.PAT  |PR|CA|UG|-|-|E|-|CONTAS REDUTORAS DOS BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO",
};

// A file extension and the caption shown for it.
struct Grupo {
    const char* extensao;
    const char* legenda;
};

// The order here is the order grupos() returns; legendaGrupo compares the extension exactly, case
// included.
const Grupo Grupos[] = {
    {"BAS", "Inf. Básicas (.BAS)"},          {"ORC", "Orçamento (.ORC)"},
    {"BAL", "Balancetes (.BAL)"},            {"DCR", "Compr. Receita (.DCR)"},
    {"LCO", "Proc. Aquis. Contr. (.LCO)"},   {"OSC", "Proc. Adm. Parcerias (.OSC)"},
    {"DCD", "Compr. Despesa (.DCD)"},        {"CRD", "Abert. Cred. Adic. (.CRD)"},
    {"OUT", "Outros Tipos Docs. (.OUT)"},    {"OSE", "Obras Serv. Engenh. (.OSE)"},
    {"CPF", "Cad. Pessoal Folha (.CPF)"},    {"PAT", "Contr. Patrimonio (.PAT)"},
    {"RPP", "Documentação RPPS (.RPP)"},     {"CTR", "Controle (.CTR)"},
};

// Both ends included: faixa(301, 308) gives eight codes, and de greater than ate gives an empty
// list.
QStringList faixa(int de, int ate)
{
    QStringList r;
    for (int c = de; c <= ate; ++c)
        r << QString::number(c);
    return r;
}
} // namespace

// Fields by position after splitting on '|': 0 code, 1 pattern, 2 to 4 responsibilities, 5 to 8
// send types, 9 title. E.g. "107 |XC.BAS  |PR|CA|--|O|-|E|-|..." gives code "107", pattern
// "XC.BAS", responsibilities PR and CA, send types "OE".
LinhaCatalogo analisa(const QString& linha)
{
    const QStringList c = linha.split(u'|');
    // Removes every blank, not just the ends, so "101 " becomes "101" and "XC.BAS  " becomes
    // "XC.BAS".
    auto semBrancos = [&](int i) { return c.value(i).remove(u' '); };
    LinhaCatalogo l;
    l.codigo = semBrancos(0);
    l.padrao = semBrancos(1);
    for (int i = 2; i <= 4; ++i) {
        // "--" marks a responsibility the file lacks and is not stored.
        if (semBrancos(i) != u"--")
            l.responsabilidades << semBrancos(i);
    }
    // Each letter kept is appended in column order, so the send types are a string such as "ME" or
    // "EA".
    for (int i = 5; i <= 8; ++i) {
        if (semBrancos(i) != u"-")
            l.tiposEnvio += semBrancos(i);
    }
    // Only trailing blanks are chopped: the title keeps its inner spacing, doubled blanks
    // included.
    QString titulo = c.value(9);
    while (titulo.endsWith(u' '))
        titulo.chop(1);
    l.titulo = titulo;
    return l;
}

// The vector is built once, on first call, by a function-local static, and keeps the table's
// order, so 984 comes after 999.
const std::vector<LinhaCatalogo>& linhas()
{
    static const std::vector<LinhaCatalogo> todas = [] {
        std::vector<LinhaCatalogo> v;
        for (const char* l : Linhas)
            v.push_back(analisa(QString::fromUtf8(l)));
        return v;
    }();
    return todas;
}

// A linear scan over the cached rows; returns the first row whose code equals the argument
// exactly, or nullptr. The pointer stays valid because the vector is never changed.
const LinhaCatalogo* procura(const QString& codigo)
{
    for (const LinhaCatalogo& l : linhas()) {
        if (l.codigo == codigo)
            return &l;
    }
    return nullptr;
}

// The bare extensions, in the order of Grupos.
const QStringList& grupos()
{
    static const QStringList lista = [] {
        QStringList r;
        for (const Grupo& g : Grupos)
            r << QString::fromLatin1(g.extensao);
        return r;
    }();
    return lista;
}

// An unknown group gives an empty string.
QString legendaGrupo(const QString& grupo)
{
    for (const Grupo& g : Grupos) {
        if (QString::fromLatin1(g.extensao) == grupo)
            return QString::fromUtf8(g.legenda);
    }
    return {};
}

// The budget send: organs and budget units from the basic files, then codes 200 to 205.
const std::vector<Chamada>& ordemOrcamento()
{
    static const std::vector<Chamada> ordem = {
        {QStringLiteral("BAS"), {QStringLiteral("103"), QStringLiteral("104")}},
        {QStringLiteral("ORC"), faixa(200, 205)},
    };
    return ordem;
}

// The monthly send, group by group; the codes are spelled out where they have gaps, as in LCO,
// which jumps from 507 to 511 and 513, and DCD, which joins two ranges to leave out 608. BAS holds
// only the codes the budget order does not use.
const std::vector<Chamada>& ordemMensal()
{
    static const std::vector<Chamada> ordem = {
        {QStringLiteral("BAS"), {"101", "106", "107", "108", "109"}},
        {QStringLiteral("BAL"), faixa(301, 308)},
        {QStringLiteral("DCR"), faixa(401, 404)},
        {QStringLiteral("LCO"), {"501", "502", "503", "504", "505", "506", "507", "511", "513"}},
        {QStringLiteral("OSC"), faixa(531, 537)},
        {QStringLiteral("DCD"), faixa(601, 607) + faixa(609, 615)},
        {QStringLiteral("CRD"), faixa(701, 705)},
        {QStringLiteral("OUT"), {"805", "807"}},
        {QStringLiteral("OSE"), faixa(901, 903)},
        {QStringLiteral("CPF"), faixa(951, 959)},
        {QStringLiteral("PAT"), faixa(980, 984)},
        {QStringLiteral("RPP"), faixa(965, 974)},
        {QStringLiteral("CTR"), {"999"}},
    };
    return ordem;
}
} // namespace catalogo

// Every code is on the checklist except 305 to 308; a code that is not a number reads as 0 and so
// counts as on it.
bool LinhaCatalogo::naChecklist() const
{
    const int c = codigo.toInt();
    return c < 305 || c > 308;
}
