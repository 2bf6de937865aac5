/*
 * Describes every RPPS screen as data. criaDefinicoes builds one Definicao per screen code,
 * holding its table and key, list query and headings, typed fields, required fields, and the
 * references checked against other tables. definicoes keeps them in a static built on first use.
 * CadastroRpps drives the generic Cadastro base from one Definicao and builds its load-by-key
 * query from the key columns. busca maps each lookup kind to its picker query and name query, and
 * CadastroRpps::nome runs the name query. valida checks, in order: required fields, field types
 * with conversion, unchanged keys on update, then references.
 */
#include "rpps.h"

#include "app/documentos.h"
#include "engine/formatadores.h"

#include <QRegularExpression>

using namespace Qt::Literals::StringLiterals;

namespace rpps {

const std::vector<Opcao>& funcoes()
{
    static const std::vector<Opcao> l = {{u"1"_s, u"1 - Criação do RPPS"_s},
                                         {u"2"_s, u"2 - Reestruturação/Alteração"_s},
                                         {u"3"_s, u"3 - Extinção"_s}};
    return l;
}

// The final pair of empty strings lets the instrument type be left with an empty code.
const std::vector<Opcao>& tiposInstrumento()
{
    static const std::vector<Opcao> l = {{u"L"_s, u"L - Lei"_s},           {u"D"_s, u"D - Decreto"_s},
                                         {u"P"_s, u"P - Portaria"_s},      {u"R"_s, u"R - Resolução"_s},
                                         {u"I"_s, u"I - Instrução Normativa"_s}, {QString(), QString()}};
    return l;
}

const std::vector<Opcao>& tiposConselho()
{
    static const std::vector<Opcao> l = {{u"F"_s, u"F - Conselho Fiscal"_s},
                                         {u"A"_s, u"A - Conselho Administrativo/Previdenciário"_s}};
    return l;
}

const std::vector<Opcao>& representacoes()
{
    // Council representation codes. Only the council member fields offer this list, as
    // TIPO_REPRES.
    static const std::vector<Opcao> l = {{u"1"_s, u"1 - Poder Executivo"_s},    {u"2"_s, u"2 - Poder Legislativo"_s},
                                         {u"3"_s, u"3 - Servidores Ativos"_s},  {u"4"_s, u"4 - Servidores Inativos"_s},
                                         {u"9"_s, u"9 - Outros"_s}};
    return l;
}

namespace {

// The court's allocation segments: the code is the first three characters of the text.
const QStringList TextosSegmentos = {
    u"101 - Títulos Tesouro Nacional - SELIC - Art. 7º, I, \"a\""_s,
    u"102 - FI 100% títulos TN - Art. 7º, I, \"b\""_s,
    u"103 - Operações Compromissadas - Art. 7º, II"_s,
    u"104 - FI Renda Fixa/Referenciados RF - Art. 7º, III"_s,
    u"105 - FI de Renda Fixa - Art. 7º, IV"_s,
    u"106 - Poupança - Art. 7º, V"_s,
    u"107 - FI em Direitos Creditórios – Aberto - Art. 7º, VI"_s,
    u"108 - FI em Direitos Creditórios – Fechado - Art. 7º, VII, \"a\""_s,
    u"109 - FI Renda Fixa \"Crédito Privado\" - Art. 7º, VII, \"b\""_s,
    u"201 - FI Ações referenciados - Art. 8º, I"_s,
    u"202 - FI de Índices Referenciados em Ações - Art. 8º, II"_s,
    u"203 - FI em Ações - Art. 8º, III"_s,
    u"204 - FI Multimercado - aberto - Art. 8º, IV"_s,
    u"205 - FI em Participações - fechado - Art. 8º, V"_s,
    u"206 - FI Imobiliário - cotas negociadas em bolsa - Art. 8º, VI"_s,
    u"999 - Outros"_s,
};

// The allocation shares, one per segment in the same order.
const QStringList Percentuais = u"PERC_TES_NAC PERC_TIT_TN PERC_OPER_COMPROM PERC_RENDAFIXA_REF PERC_RENDA_FIXA "
                                u"PERC_POUPANCA PERC_DIREITOS_CRED_ABERTO PERC_DIREITOS_CRED_FECHADO "
                                u"PERC_RENDA_FIXA_PRIVADO PERC_ACOES_REFER PERC_IND_REFER_ACOES PERC_ACOES "
                                u"PERC_MULTIMERCADO PERC_PARTICIPACOES PERC_IMOBILIARIO PERC_OUTROS_INVESTIMENTOS"_s.split(
                                    u' ');

// Extra columns come first, then each field's column in field order. The parcelamento table uses
// this to put ID_PARCELAMENTO, which has no field of its own, ahead of its fields.
QStringList colunas(const std::vector<Campo>& campos, const QStringList& extras = {})
{
    QStringList c = extras;
    for (const Campo& f : campos)
        c << f.coluna;
    return c;
}

// The references every register shares.
const Referencia Entidade{{u"ENTIDADE"_s}, u"SELECT 1 FROM TABEMPRESA WHERE EMPRESA = ?"_s,
                          u"Entidade não cadastrada! Informe uma das entidades da pesquisa."_s};
// The two columns bind in order to TIPO and NUM_INSTR_LEGAL of RPPS_LEGISLACAO. qual fills %1, so
// an empty qual leaves a double space in the message, which busca collapses.
Referencia instrumento(const QString& sufixo, const QString& qual)
{
    return {{u"TIPO_INSTR_LEGAL"_s + sufixo, u"NUM_INSTR_LEGAL"_s + sufixo},
            u"SELECT 1 FROM RPPS_LEGISLACAO WHERE TIPO = ? AND NUM_INSTR_LEGAL = ?"_s,
            u"Instrumento legal %1 não cadastrado! Informe o tipo e o número de um instrumento da Legislação do RPPS."_s
                .arg(qual)};
}

// Shared by every register except legislation. Its Inteiro type makes valida store it as an int,
// and Busca::Entidade lets the picker fill it.
const Campo CampoEntidade{u"ENTIDADE"_s, u"Entidade"_s, Tipo::Inteiro, 0, nullptr, Busca::Entidade};
const Campo DataReferencia{u"DATA_REF"_s, u"Data Referencia"_s, Tipo::Data};
// Uses the same column naming as instrumento, so the field and its reference point at the same
// column for a given suffix.
Campo tipoInstrumento(const QString& sufixo, const QString& rotulo)
{
    return {u"TIPO_INSTR_LEGAL"_s + sufixo, rotulo, Tipo::Lista, 0, &tiposInstrumento()};
}

// The committee and the council share their fields but for their code and the council's type.
std::vector<Campo> camposColegiado(const Campo& codigo, bool conselho)
{
    // This order is the field order, and so also the column order that colunas builds for the
    // table.
    std::vector<Campo> c = {
        codigo,
        CampoEntidade,
        {u"DATA_CRIACAO"_s, u"Data Criação"_s, Tipo::Data},
        {u"CPF_GESTOR"_s, u"CPF do Gestor"_s, Tipo::Cpf, 14, nullptr, Busca::Gestor},
        tipoInstrumento({}, u"Tipo Instrum. Legal"_s),
        {u"NUM_INSTR_LEGAL"_s, u"Cód. Instrum. Legal"_s, Tipo::Inteiro, 0, nullptr, Busca::Instrumento},
    };
    // Only the council gets TIPO_CONSELHO, placed after the creation instrument and before the
    // extinction fields.
    if (conselho)
        c.push_back({u"TIPO_CONSELHO"_s, u"Tipo de Conselho"_s, Tipo::Lista, 0, &tiposConselho()});
    c.push_back(tipoInstrumento(u"_EXTINCAO"_s, u"Tipo Instrum. Extinção"_s));
    c.push_back({u"NUM_INSTR_LEGAL_EXTINCAO"_s, u"Cód. Instrum. Extinção"_s, Tipo::Inteiro, 0, nullptr, Busca::Extincao});
    c.push_back({u"DATA_EXTINCAO"_s, u"Data da Extinção"_s, Tipo::Data});
    c.push_back(DataReferencia);
    return c;
}

// Used together with the column NUM_INSTR_LEGAL_EXTINCAO as its condition, so DATA_EXTINCAO is
// required only when the extinction instrument number is filled.
const QString ExtincaoSemData =
    u"Campo Data Extinção Obrigatório quando o Cód. do Instrum. Extinção for Informado!"_s;

// The member fields both member registers share, from the CPF on.
std::vector<Campo> camposMembro(bool conselho)
{
    // The CPF comes first. The council inserts its representation right after it, ahead of the
    // name.
    std::vector<Campo> c = {{u"CPF"_s, u"CPF do Membro"_s, Tipo::Cpf, 14}};
    if (conselho)
        c.push_back({u"TIPO_REPRES"_s, u"Representatividade do Conselho"_s, Tipo::Lista, 0, &representacoes()});
    for (const Campo& f : std::vector<Campo>{{u"NOME"_s, u"Nome"_s, Tipo::Texto, 60},
                                             {u"ENDERECO"_s, u"Endereço"_s, Tipo::Texto, 255},
                                             {u"EMAIL"_s, u"E-Mail"_s, Tipo::Texto, 100},
                                             {u"TELEFONE"_s, u"Telefone"_s, Tipo::Texto, 11},
                                             {u"DATA_ADMISSAO"_s, u"Data Admissão"_s, Tipo::Data},
                                             {u"DATA_DEMISSAO"_s, u"Data Demissão"_s, Tipo::Data}})
        c.push_back(f);
    return c;
}

// Each block below pushes one Definicao. The two member screens pass a trailing true, and the
// other screens leave it out.
std::vector<Definicao> criaDefinicoes()
{
    std::vector<Definicao> d;

    // 965
    {
        const auto campos = camposColegiado({u"COD_COMITE"_s, u"Cód. Comitê"_s, Tipo::Inteiro}, false);
        // The key pairs the entity with the committee code. References are checked in order:
        // entity, creation instrument, extinction instrument.
        d.push_back({u"965"_s, u"TFrmRPPSComite"_s, u"Comitê do RPPS"_s,
                     {u"RPPS_COMITE"_s, {u"ENTIDADE"_s, u"COD_COMITE"_s}, colunas(campos)},
                     {u"SELECT C.ENTIDADE, C.COD_COMITE, C.CPF_GESTOR, C.DATA_CRIACAO, C.DATA_REF FROM RPPS_COMITE C"_s,
                      u"C.CPF_GESTOR"_s, u"C.COD_COMITE"_s, u"ORDER BY C.ENTIDADE, C.COD_COMITE"_s},
                     {u" ENTIDADE"_s, u" COMITÊ"_s, u" CPF GESTOR"_s, u" CRIAÇÃO"_s, u" REFERÊNCIA"_s},
                     campos,
                     {{u"ENTIDADE"_s, u"Campo Entidade Obrigatório!"_s},
                      {u"COD_COMITE"_s, u"Campo Código do Comitê Obrigatório!"_s},
                      {u"CPF_GESTOR"_s, u"Campo CPF Gestor Obrigatório!"_s},
                      {u"DATA_CRIACAO"_s, u"Campo Data da Criação Obrigatório!"_s},
                      {u"DATA_REF"_s, u"Campo Data Referencia Obrigatório!"_s},
                      {u"NUM_INSTR_LEGAL"_s, u"Campo Instrução Legal Obrigatório!"_s},
                      {u"DATA_EXTINCAO"_s, ExtincaoSemData, u"NUM_INSTR_LEGAL_EXTINCAO"_s}},
                     {Entidade, instrumento({}, u"de criação"_s), instrumento(u"_EXTINCAO"_s, u"de extinção"_s)}});
    }
    // 966
    {
        // Member code, entity and committee come first, then the shared member fields, then the
        // appointment instrument and DATA_PUBL_EXTINCAO. There is no extinction instrument here.
        std::vector<Campo> campos = {{u"COD_MEMBRO"_s, u"Cód. Membro"_s, Tipo::Inteiro},
                                     CampoEntidade,
                                     {u"COD_COMITE"_s, u"Cód. Comitê"_s, Tipo::Inteiro, 0, nullptr, Busca::Comite}};
        for (const Campo& f : camposMembro(false))
            campos.push_back(f);
        campos.push_back(tipoInstrumento({}, u"Tipo Instrum. Legal"_s));
        campos.push_back({u"NUM_INSTR_LEGAL"_s, u"Cód. Instrum. Legal"_s, Tipo::Inteiro, 0, nullptr, Busca::Instrumento});
        campos.push_back({u"DATA_PUBL_EXTINCAO"_s, u"Data Public. Extinção"_s, Tipo::Data});
        campos.push_back(DataReferencia);
        // The committee reference binds ENTIDADE and COD_COMITE together, so a committee code that
        // exists only under another entity is refused.
        d.push_back({u"966"_s, u"TFrmRPPSComiteMembro"_s, u"Membros do Comitê do RPPS"_s,
                     {u"RPPS_COMITE_MEMBROS"_s, {u"ENTIDADE"_s, u"COD_COMITE"_s, u"COD_MEMBRO"_s}, colunas(campos)},
                     {u"SELECT M.ENTIDADE, M.COD_COMITE, M.COD_MEMBRO, M.NOME, M.DATA_REF FROM RPPS_COMITE_MEMBROS M"_s,
                      u"M.NOME"_s, u"M.COD_MEMBRO"_s, u"ORDER BY M.ENTIDADE, M.COD_COMITE, M.COD_MEMBRO"_s},
                     {u" ENTIDADE"_s, u" COMITÊ"_s, u" MEMBRO"_s, u" NOME"_s, u" REFERÊNCIA"_s},
                     campos,
                     {{u"ENTIDADE"_s, u"Campo Entidade Obrigatório!"_s},
                      {u"COD_COMITE"_s, u"Campo Código do Comitê Obrigatório!"_s},
                      {u"COD_MEMBRO"_s, u"Campo Código do Membro Obrigatório!"_s},
                      {u"CPF"_s, u"Campo CPF do Membro Obrigatório!"_s},
                      {u"NOME"_s, u"Campo Nome do Membro Obrigatório!"_s},
                      {u"DATA_ADMISSAO"_s, u"Campo Data da Admissão Obrigatório!"_s},
                      {u"DATA_REF"_s, u"Campo Data Referencia Obrigatório!"_s},
                      {u"NUM_INSTR_LEGAL"_s, u"Campo Instrução Legal Obrigatório!"_s}},
                     {Entidade,
                      {{u"ENTIDADE"_s, u"COD_COMITE"_s},
                       u"SELECT 1 FROM RPPS_COMITE WHERE ENTIDADE = ? AND COD_COMITE = ?"_s,
                       u"Comitê não cadastrado para a entidade informada!"_s},
                      instrumento({}, u"de nomeação"_s)},
                     true});
    }
    // 967
    {
        // Investments: ALOCACAO offers the segment codes built by segmentos, and the four amounts
        // are Valor fields, rounded by valida to two places.
        std::vector<Campo> campos = {
            {u"COD_INVEST"_s, u"Cód. Investim."_s, Tipo::Inteiro},
            CampoEntidade,
            {u"COD_CONTA"_s, u"Conta Bancária"_s, Tipo::Inteiro, 0, nullptr, Busca::Conta},
            {u"CNPJ_FUNDO"_s, u"CNPJ do Fundo de Invest."_s, Tipo::Cnpj, 18, nullptr, Busca::Fundo},
            DataReferencia,
            {u"DESCR_INVEST"_s, u"Descrição do Investimento"_s, Tipo::Texto, 50},
            {u"ALOCACAO"_s, u"Alocação dos Investimentos"_s, Tipo::Lista, 0, &segmentos()},
            {u"VALOR_APLIC"_s, u"Valor da Aplicação"_s, Tipo::Valor},
            {u"VALOR_RESGATE"_s, u"Valor do Resgate"_s, Tipo::Valor},
            {u"VALOR_RENDIMENTO"_s, u"Valor do Rendimento"_s, Tipo::Valor},
            {u"SALDO_ATUAL"_s, u"Valor do Saldo Atual"_s, Tipo::Valor},
        };
        // The account reference compares against CONTA cast to text. valida has already rewritten
        // COD_CONTA as digit text without leading zeros by the time this reference runs.
        d.push_back({u"967"_s, u"TFrmRPPSInvestimento"_s, u"Investimentos do RPPS"_s,
                     {u"RPPS_INVESTIMENTO"_s, {u"ENTIDADE"_s, u"COD_INVEST"_s}, colunas(campos)},
                     {u"SELECT I.ENTIDADE, I.COD_INVEST, I.DESCR_INVEST, I.SALDO_ATUAL, I.DATA_REF FROM RPPS_INVESTIMENTO I"_s,
                      u"I.DESCR_INVEST"_s, u"I.COD_INVEST"_s, u"ORDER BY I.ENTIDADE, I.COD_INVEST"_s},
                     {u" ENTIDADE"_s, u" INVEST."_s, u" DESCRIÇÃO"_s, u" SALDO"_s, u" REFERÊNCIA"_s},
                     campos,
                     {{u"ENTIDADE"_s, u"Campo Entidade Obrigatório!"_s},
                      {u"COD_INVEST"_s, u"Campo Código do Investimento Obrigatório!"_s},
                      {u"CNPJ_FUNDO"_s, u"Campo CNPJ do Fundo Obrigatório!"_s},
                      {u"ALOCACAO"_s, u"Campo Alocação Obrigatório!"_s},
                      {u"DATA_REF"_s, u"Campo Data Referencia Obrigatório!"_s},
                      {u"DESCR_INVEST"_s, u"Campo Descrição Obrigatório!"_s},
                      {u"COD_CONTA"_s, u"Campo Conta Bancaria Obrigatório!"_s},
                      {u"VALOR_APLIC"_s, u"Campo Valor da Aplicação Obrigatório!"_s}},
                     {Entidade,
                      {{u"COD_CONTA"_s},
                       u"SELECT 1 FROM DESCON WHERE CAST(CONTA AS VARCHAR(12)) = ?"_s,
                       u"Conta bancária não cadastrada! Informe uma das contas da pesquisa."_s}}});
    }
    // 968
    {
        // Same field set as the committee, plus TIPO_CONSELHO, which is also required here.
        const auto campos = camposColegiado({u"COD_CONSELHO"_s, u"Cód. Conselho"_s, Tipo::Inteiro}, true);
        d.push_back({u"968"_s, u"TFrmRPPSConselho"_s, u"Conselho do RPPS"_s,
                     {u"RPPS_CONSELHO"_s, {u"ENTIDADE"_s, u"COD_CONSELHO"_s}, colunas(campos)},
                     {u"SELECT C.ENTIDADE, C.COD_CONSELHO, C.TIPO_CONSELHO, C.CPF_GESTOR, C.DATA_REF FROM RPPS_CONSELHO C"_s,
                      u"C.CPF_GESTOR"_s, u"C.COD_CONSELHO"_s, u"ORDER BY C.ENTIDADE, C.COD_CONSELHO"_s},
                     {u" ENTIDADE"_s, u" CONSELHO"_s, u" TIPO"_s, u" CPF GESTOR"_s, u" REFERÊNCIA"_s},
                     campos,
                     {{u"ENTIDADE"_s, u"Campo Entidade Obrigatório!"_s},
                      {u"COD_CONSELHO"_s, u"Campo Código do Conselho Obrigatório!"_s},
                      {u"CPF_GESTOR"_s, u"Campo CPF Gestor Obrigatório!"_s},
                      {u"DATA_CRIACAO"_s, u"Campo Data da Criação Obrigatório!"_s},
                      {u"DATA_REF"_s, u"Campo Data Referencia Obrigatório!"_s},
                      {u"NUM_INSTR_LEGAL"_s, u"Campo Instrução Legal Obrigatório!"_s},
                      {u"TIPO_CONSELHO"_s, u"Campo Tipo de Conselho Obrigatório!"_s},
                      {u"DATA_EXTINCAO"_s, ExtincaoSemData, u"NUM_INSTR_LEGAL_EXTINCAO"_s}},
                     {Entidade, instrumento({}, u"de criação"_s), instrumento(u"_EXTINCAO"_s, u"de extinção"_s)}});
    }
    // 969
    {
        // Council members have no instrument fields and no instrument reference. Their member code
        // column is COD_MEMBROS.
        std::vector<Campo> campos = {
            {u"COD_MEMBROS"_s, u"Cód. Membro"_s, Tipo::Inteiro},
            CampoEntidade,
            {u"COD_CONSELHO"_s, u"Cód. Conselho"_s, Tipo::Inteiro, 0, nullptr, Busca::Conselho}};
        for (const Campo& f : camposMembro(true))
            campos.push_back(f);
        campos.push_back(DataReferencia);
        // The council reference binds ENTIDADE and COD_CONSELHO together, as the committee
        // reference does.
        d.push_back({u"969"_s, u"TFrmRPPSConselhoMembro"_s, u"Membros do Conselho do RPPS"_s,
                     {u"RPPS_CONSELHO_MEMBROS"_s, {u"ENTIDADE"_s, u"COD_CONSELHO"_s, u"COD_MEMBROS"_s}, colunas(campos)},
                     {u"SELECT M.ENTIDADE, M.COD_CONSELHO, M.COD_MEMBROS, M.NOME, M.DATA_REF FROM RPPS_CONSELHO_MEMBROS M"_s,
                      u"M.NOME"_s, u"M.COD_MEMBROS"_s, u"ORDER BY M.ENTIDADE, M.COD_CONSELHO, M.COD_MEMBROS"_s},
                     {u" ENTIDADE"_s, u" CONSELHO"_s, u" MEMBRO"_s, u" NOME"_s, u" REFERÊNCIA"_s},
                     campos,
                     {{u"ENTIDADE"_s, u"Campo Entidade Obrigatório!"_s},
                      {u"COD_CONSELHO"_s, u"Campo Código do Conselho Obrigatório!"_s},
                      {u"COD_MEMBROS"_s, u"Campo Código do Membro Obrigatório!"_s},
                      {u"CPF"_s, u"Campo CPF do Membro Obrigatório!"_s},
                      {u"TIPO_REPRES"_s, u"Campo Representatividade do Conselho Obrigatório!"_s},
                      {u"NOME"_s, u"Campo Nome do Membro Obrigatório!"_s},
                      {u"DATA_ADMISSAO"_s, u"Campo Data da Admissão Obrigatório!"_s},
                      {u"DATA_REF"_s, u"Campo Data Referencia Obrigatório!"_s}},
                     {Entidade,
                      {{u"ENTIDADE"_s, u"COD_CONSELHO"_s},
                       u"SELECT 1 FROM RPPS_CONSELHO WHERE ENTIDADE = ? AND COD_CONSELHO = ?"_s,
                       u"Conselho não cadastrado para a entidade informada!"_s}},
                     true});
    }
    // 970
    {
        // Legislation is keyed by TIPO and NUM_INSTR_LEGAL, the same pair that every instrument
        // reference and the instrument pickers query. It has no entity and no references.
        const std::vector<Campo> campos = {
            {u"NUM_INSTR_LEGAL"_s, u"Numero"_s, Tipo::Inteiro},
            {u"FUNCAO"_s, u"Função"_s, Tipo::Lista, 0, &funcoes()},
            {u"TIPO"_s, u"Tipo"_s, Tipo::Lista, 0, &tiposInstrumento()},
            {u"EMENTA"_s, u"Ementa"_s, Tipo::Texto, 200},
            {u"DATA_PUBL"_s, u"Data da Publicação"_s, Tipo::Data},
            {u"NUM_LEGIS_REVOG"_s, u"Nº da Revogação"_s, Tipo::Texto, 10},
            {u"DATA_LEGIS_REVOG"_s, u"Data da Revogação"_s, Tipo::Data},
        };
        d.push_back({u"970"_s, u"TFrmRPPSLegislacao"_s, u"Legislação do RPPS"_s,
                     {u"RPPS_LEGISLACAO"_s, {u"TIPO"_s, u"NUM_INSTR_LEGAL"_s}, colunas(campos)},
                     {u"SELECT L.TIPO, L.NUM_INSTR_LEGAL, L.DATA_PUBL, L.EMENTA FROM RPPS_LEGISLACAO L"_s,
                      u"L.EMENTA"_s, u"L.NUM_INSTR_LEGAL"_s, u"ORDER BY L.TIPO, L.NUM_INSTR_LEGAL"_s},
                     {u" TIPO"_s, u" NÚMERO"_s, u" PUBLICAÇÃO"_s, u" EMENTA"_s},
                     campos,
                     {{u"NUM_INSTR_LEGAL"_s, u"Campo Numero de Instrução Obrigatório!"_s},
                      {u"FUNCAO"_s, u"Campo Função Obrigatório!"_s},
                      {u"TIPO"_s, u"Campo Tipo Obrigatório!"_s},
                      {u"DATA_PUBL"_s, u"Campo Data da Publicação Obrigatório!"_s},
                      {u"EMENTA"_s, u"Campo Ementa Obrigatório!"_s}},
                     {}});
    }
    // 971
    {
        // Adds one Valor field per allocation share, captioned by the segment text after its first
        // six characters, so "101 - Títulos…" gives "Títulos…". Percentuais and TextosSegmentos
        // must keep the same length and order, since i indexes both.
        std::vector<Campo> campos = {CampoEntidade, {u"DATA_APROV"_s, u"Data Aprovação"_s, Tipo::Data}, DataReferencia};
        for (int i = 0; i < Percentuais.size(); ++i)
            campos.push_back({Percentuais[i], TextosSegmentos[i].mid(6), Tipo::Valor});
        // Keyed by entity and approval date, so an entity holds one allocation row per approval
        // date.
        d.push_back({u"971"_s, u"TFrmRPPSAlocacaoRecursos"_s, u"Alocação de Recursos do RPPS"_s,
                     {u"RPPS_ALOCACAO_RECURSOS"_s, {u"ENTIDADE"_s, u"DATA_APROV"_s}, colunas(campos)},
                     {u"SELECT A.ENTIDADE, A.DATA_APROV, A.DATA_REF FROM RPPS_ALOCACAO_RECURSOS A"_s,
                      u"CAST(A.DATA_APROV AS VARCHAR(10))"_s, u"A.ENTIDADE"_s, u"ORDER BY A.ENTIDADE, A.DATA_APROV"_s},
                     {u" ENTIDADE"_s, u" APROVAÇÃO"_s, u" REFERÊNCIA"_s},
                     campos,
                     {{u"ENTIDADE"_s, u"Campo Entidade Obrigatório!"_s},
                      {u"DATA_APROV"_s, u"Data de Aprovação Obrigatório!"_s},
                      {u"DATA_REF"_s, u"Campo Data Referencia Obrigatório!"_s}},
                     {Entidade}});
    }
    // 972
    {
        const std::vector<Campo> campos = {
            {u"NUMERO_LEI"_s, u"Numero Lei"_s, Tipo::Texto, 10},
            CampoEntidade,
            {u"DATA_PUBL"_s, u"Data da Publicação"_s, Tipo::Data},
            {u"NUMERO_TERMO"_s, u"Numero Termo"_s, Tipo::Texto, 10},
            {u"DATA_TERMO"_s, u"Data do Termo"_s, Tipo::Data},
            {u"COMPET_PARC"_s, u"Competências Parceladas"_s, Tipo::Texto, 200},
            {u"VALOR_PARCELA"_s, u"Valor do Parcelamento"_s, Tipo::Valor},
            {u"NUMERO_TERMO_REVOG"_s, u"Nº Termo Revogação"_s, Tipo::Texto, 10},
            {u"DATA_REVOG_PARC"_s, u"Data da Revogação"_s, Tipo::Data},
            {u"DATA_REF"_s, u"Data da Referencia"_s, Tipo::Data},
        };
        // The key is ID_PARCELAMENTO alone, added as an extra column because it is not among the
        // fields. registroNovo sets it to 0 for a new agreement.
        d.push_back({u"972"_s, u"TFrmRPPSParcelamento"_s, u"Parcelamentos do RPPS"_s,
                     {u"RPPS_PARCELAMENTO"_s, {u"ID_PARCELAMENTO"_s}, colunas(campos, {u"ID_PARCELAMENTO"_s})},
                     {u"SELECT P.ID_PARCELAMENTO, P.ENTIDADE, P.NUMERO_LEI, P.NUMERO_TERMO, P.VALOR_PARCELA, P.DATA_REF "
                      u"FROM RPPS_PARCELAMENTO P"_s,
                      u"P.NUMERO_LEI"_s, u"P.ENTIDADE"_s, u"ORDER BY P.ENTIDADE, P.DATA_REF, P.ID_PARCELAMENTO"_s},
                     {u" Nº"_s, u" ENTIDADE"_s, u" LEI"_s, u" TERMO"_s, u" PARCELA"_s, u" REFERÊNCIA"_s},
                     campos,
                     {{u"ENTIDADE"_s, u"Campo Entidade Obrigatório!"_s},
                      {u"NUMERO_LEI"_s, u"Campo Numero Lei Obrigatório!"_s},
                      {u"DATA_PUBL"_s, u"Campo Data da Publicação Obrigatório!"_s},
                      {u"COMPET_PARC"_s, u"Campo Competencias Parceladas Obrigatório!"_s},
                      {u"DATA_REF"_s, u"Campo Data de Referencia Obrigatório!"_s}},
                     {Entidade}});
    }
    return d;
}

} // namespace

const std::vector<Opcao>& segmentos()
{
    // Each option's code is the first three characters of its text, for example "101", and its
    // caption keeps the whole text.
    static const std::vector<Opcao> l = [] {
        std::vector<Opcao> r;
        for (const QString& t : TextosSegmentos)
            r.push_back({t.left(3), t});
        return r;
    }();
    return l;
}

const std::vector<Definicao>& definicoes()
{
    // Built once, on the first call. The static lives for the rest of the program, so the pointers
    // handed out by definicao stay valid.
    static const std::vector<Definicao> d = criaDefinicoes();
    return d;
}

const Definicao* definicao(const QString& tela)
{
    // Linear search by screen code, returning nullptr when nothing matches. With a repeated code,
    // the first definition would win.
    for (const Definicao& d : definicoes())
        if (d.tela == tela)
            return &d;
    return nullptr;
}

// Each kind yields: a title, a picker query, the pairs of picker column to record column, a name
// query, the record columns that feed that query in order, and a not-found message. Nenhuma falls
// through to a default-built result.
DefinicaoBusca busca(Busca b)
{
    // A CPF or CNPJ is compared by its digits: the host keeps them with their punctuation.
    const QString digitosInsmf = u"REPLACE(REPLACE(REPLACE(INSMF, '.', ''), '-', ''), '/', '')"_s;
    switch (b) {
    case Busca::Entidade:
        // Reuses the entity reference's message, so the picker and valida report a missing entity
        // in the same words.
        return {u"Pesquisar Entidades"_s, u"SELECT EMPRESA, NOME FROM TABEMPRESA ORDER BY EMPRESA"_s,
                {{u"EMPRESA"_s, u"ENTIDADE"_s}},
                u"SELECT NOME FROM TABEMPRESA WHERE EMPRESA = ?"_s, {u"ENTIDADE"_s}, Entidade.mensagem};
    case Busca::Instrumento:
    // Instrumento and Extincao share this body and differ only in the _EXTINCAO suffix on the
    // record columns, the title, and the word in the message.
    case Busca::Extincao: {
        const QString sufixo = b == Busca::Extincao ? u"_EXTINCAO"_s : QString();
        // For Instrumento, qual is empty and the message would carry two spaces, which the replace
        // collapses into one.
        return {b == Busca::Extincao ? u"Pesquisar Instruções Legais de Extinção"_s : u"Pesquisar Instruções Legais"_s,
                u"SELECT TIPO, NUM_INSTR_LEGAL, DATA_PUBL, EMENTA FROM RPPS_LEGISLACAO ORDER BY TIPO, NUM_INSTR_LEGAL"_s,
                {{u"TIPO"_s, u"TIPO_INSTR_LEGAL"_s + sufixo}, {u"NUM_INSTR_LEGAL"_s, u"NUM_INSTR_LEGAL"_s + sufixo}},
                u"SELECT EMENTA FROM RPPS_LEGISLACAO WHERE TIPO = ? AND NUM_INSTR_LEGAL = ?"_s,
                {u"TIPO_INSTR_LEGAL"_s + sufixo, u"NUM_INSTR_LEGAL"_s + sufixo},
                instrumento(sufixo, b == Busca::Extincao ? u"de extinção"_s : QString()).mensagem.replace(u"  "_s, u" "_s)};
    }
    case Busca::Gestor:
        // Only type-02 suppliers. The picker copies INSMF into CPF_GESTOR as stored, punctuation
        // included, while the name query strips punctuation from INSMF and compares it with the
        // digits that nome sends.
        return {u"Pesquisar Fornecedor "_s, u"SELECT CODIF, INSMF, NOME FROM DESFOR WHERE CODTIP = '02' ORDER BY CODIF"_s,
                {{u"INSMF"_s, u"CPF_GESTOR"_s}},
                u"SELECT NOME FROM DESFOR WHERE CODTIP = '02' AND "_s + digitosInsmf + u" = ?"_s, {u"CPF_GESTOR"_s},
                u"CPF do Gestor não cadastrado como fornecedor do tipo 02! Informe um dos fornecedores da pesquisa."_s};
    case Busca::Fundo:
        // Every supplier type except 02, with the same digit comparison applied to CNPJ_FUNDO.
        return {u"Pesquisar Fornecedor "_s,
                u"SELECT CODIF, INSMF, NOME FROM DESFOR WHERE CODTIP <> '02' ORDER BY CODIF"_s,
                {{u"INSMF"_s, u"CNPJ_FUNDO"_s}},
                u"SELECT NOME FROM DESFOR WHERE CODTIP <> '02' AND "_s + digitosInsmf + u" = ?"_s, {u"CNPJ_FUNDO"_s},
                u"CNPJ do Fundo não cadastrado como fornecedor! Informe um dos fornecedores da pesquisa."_s};
    case Busca::Comite:
        // The name query selects an empty string: a found row only proves the committee exists,
        // and nome then returns an empty name rather than nullopt.
        return {u"Pesquisar Comitês"_s,
                u"SELECT ENTIDADE, COD_COMITE, CPF_GESTOR, DATA_CRIACAO FROM RPPS_COMITE ORDER BY ENTIDADE, COD_COMITE"_s,
                {{u"ENTIDADE"_s, u"ENTIDADE"_s}, {u"COD_COMITE"_s, u"COD_COMITE"_s}},
                u"SELECT '' FROM RPPS_COMITE WHERE ENTIDADE = ? AND COD_COMITE = ?"_s, {u"ENTIDADE"_s, u"COD_COMITE"_s},
                u"Comitê não cadastrado para a entidade informada!"_s};
    case Busca::Conselho:
        return {u"Pesquisar Conselhos"_s,
                u"SELECT ENTIDADE, COD_CONSELHO, TIPO_CONSELHO, CPF_GESTOR FROM RPPS_CONSELHO "
                u"ORDER BY ENTIDADE, COD_CONSELHO"_s,
                {{u"ENTIDADE"_s, u"ENTIDADE"_s}, {u"COD_CONSELHO"_s, u"COD_CONSELHO"_s}},
                u"SELECT '' FROM RPPS_CONSELHO WHERE ENTIDADE = ? AND COD_CONSELHO = ?"_s,
                {u"ENTIDADE"_s, u"COD_CONSELHO"_s}, u"Conselho não cadastrado para a entidade informada!"_s};
    case Busca::Conta:
        // COALESCE turns a null bank, agency or account into an empty piece, so a single missing
        // part does not null the whole text.
        return {u"Pesquisar Contas Bancárias"_s,
                u"SELECT CONTA, BANCO, AGENCIA, CONTAC, EMPRESA FROM DESCON ORDER BY CONTA "_s,
                {{u"CONTA"_s, u"COD_CONTA"_s}},
                u"SELECT 'Banco: ' || COALESCE(BANCO, '') || ' - Agencia: ' || COALESCE(AGENCIA, '') || ' - Conta: ' "
                u"|| COALESCE(CONTAC, '') FROM DESCON WHERE CAST(CONTA AS VARCHAR(12)) = ?"_s,
                {u"COD_CONTA"_s}, u"Conta bancária não cadastrada! Informe uma das contas da pesquisa."_s};
    case Busca::Nenhuma:
        break;
    }
    return {};
}

} // namespace rpps

// The load query is built from the key columns. For ENTIDADE and COD_COMITE it reads: SELECT *
// FROM RPPS_COMITE WHERE ENTIDADE = ? AND COD_COMITE = ?.
CadastroRpps::CadastroRpps(Conexao& conexao, const rpps::Definicao& definicao)
    : Cadastro(conexao, definicao.tabela, definicao.lista,
               u"SELECT * FROM "_s + definicao.tabela.nome + u" WHERE "_s
                   + definicao.tabela.chave.join(u" = ? AND "_s) + u" = ?"_s),
      definicao_(definicao), conexao_(conexao)
{
}

void CadastroRpps::abre()
{
    pesquisa({});
}

fb::Resultado CadastroRpps::busca(rpps::Busca b)
{
    // Runs the kind's picker query with no parameters.
    return conexao_.banco().consulta(rpps::busca(b).consulta);
}

// Gives an empty string when any key column is blank, and nullopt when a value cannot match or no
// row comes back. Otherwise it gives the first row's first column, trimmed.
std::optional<QString> CadastroRpps::nome(rpps::Busca b, const Registro& r)
{
    static const QRegularExpression inteiro(u"^[0-9]{1,9}$"_s);
    const rpps::DefinicaoBusca d = rpps::busca(b);
    fb::Parametros p;
    for (const QString& coluna : d.chave) {
        const QString texto = r.value(coluna).texto().trimmed();
        // A blank key part means nothing has been typed yet: the result is an empty name, not a
        // failed lookup.
        if (texto.isEmpty())
            return QString();
        const auto campo = std::find_if(definicao_.campos.begin(), definicao_.campos.end(),
                                        [&](const rpps::Campo& c) { return c.coluna == coluna; });
        // A key column that is not among this screen's fields is bound as text.
        const rpps::Tipo tipo = campo == definicao_.campos.end() ? rpps::Tipo::Texto : campo->tipo;
        if (tipo == rpps::Tipo::Inteiro && !inteiro.match(texto).hasMatch())
            return std::nullopt; // typed text is never a number the query compares
        // Values are converted as valida stores them. CPF and CNPJ become their digits. Integers
        // become int. COD_CONTA becomes number text, so "0012" goes as "12" to match CAST(CONTA AS
        // VARCHAR(12)).
        if (tipo == rpps::Tipo::Cpf || tipo == rpps::Tipo::Cnpj)
            p.push_back(SoNumeros(texto));
        else if (tipo == rpps::Tipo::Inteiro && coluna != u"COD_CONTA")
            p.push_back(texto.toInt());
        else
            p.push_back(coluna == u"COD_CONTA" ? QString::number(texto.toInt()) : texto);
    }
    const fb::Resultado linhas = conexao_.banco().consulta(d.consultaNome, p);
    if (linhas.vazio())
        return std::nullopt;
    // Only the first row is read. The row order of the name query decides which one that is when
    // several match.
    return linhas.valor(0, 0).texto().trimmed();
}

Registro CadastroRpps::registroNovo() const
{
    Registro r;
    // Only the parcelamento table, whose whole key is ID_PARCELAMENTO, gets a preset key. Every
    // other new record starts empty.
    if (definicao_.tabela.chave == QStringList{u"ID_PARCELAMENTO"_s})
        r.insert(u"ID_PARCELAMENTO"_s, 0); // the database numbers the agreement
    return r;
}

std::optional<CampoRecusado> CadastroRpps::valida(Registro& r) const
{
    using rpps::Tipo;
    // Rules run in the definition's order, and the first missing column is returned. A rule with
    // quando applies only when that column is filled: DATA_EXTINCAO is required only once
    // NUM_INSTR_LEGAL_EXTINCAO has a value.
    for (const rpps::Obrigatorio& o : definicao_.obrigatorios) {
        if (!o.quando.isEmpty() && r.value(o.quando).vazio())
            continue;
        if (r.value(o.coluna).vazio())
            return CampoRecusado{o.coluna, o.mensagem};
    }

    static const QRegularExpression inteiro(u"^[0-9]{1,9}$"_s);
    // Empty values skip the type checks. Every accepted value is rewritten in r in its stored
    // form, and the key and reference checks below work on those rewritten values.
    for (const rpps::Campo& c : definicao_.campos) {
        const fb::Valor v = r.value(c.coluna);
        if (v.vazio())
            continue;
        switch (c.tipo) {
        case Tipo::Inteiro: {
            const QString t = v.texto().trimmed();
            // One to nine digits after trimming, so toInt fits an int: " 12 " passes, while "-1"
            // and "1.5" are refused. COD_CONTA is kept as text, for example "007" becomes "7".
            if (!inteiro.match(t).hasMatch())
                return CampoRecusado{c.coluna, u"Informe somente números em \"%1\"."_s.arg(c.rotulo)};
            // the bank account is a text column holding the host's account number
            r.insert(c.coluna, c.coluna == u"COD_CONTA" ? fb::Valor(QString::number(t.toInt())) : fb::Valor(t.toInt()));
            break;
        }
        case Tipo::Valor:
            // Passes only a value that fb::Valor reports as decimal or integer. Its decimal is
            // then rounded to two places before being stored.
            if (!v.ehDecimal() && !v.ehInteiro())
                return CampoRecusado{c.coluna,
                                     u"O valor informado em \"%1\" é inválido. Digite somente números e a vírgula."_s.arg(
                                         c.rotulo)};
            r.insert(c.coluna, v.decimal().arredondado(2));
            break;
        case Tipo::Cpf:
            // The CPF digit check runs only on screens whose definition sets cpfMembro. On other
            // screens any CPF text is simply reduced to its digits.
            if (definicao_.cpfMembro && !documentos::cpfValido(v.texto()))
                return CampoRecusado{c.coluna, rpps::CpfMembroInvalido};
            r.insert(c.coluna, SoNumeros(v.texto()));
            break;
        case Tipo::Cnpj:
            r.insert(c.coluna, SoNumeros(v.texto()));
            break;
        case Tipo::Texto:
            // Every Texto field is upper-cased. Its length is not checked here.
            r.insert(c.coluna, v.texto().toUpper()); // single-line texts are kept in upper case
            break;
        // Dates and list choices are stored exactly as given.
        case Tipo::Data:
        case Tipo::Lista:
            break;
        }
    }

    // An update goes by the key as loaded: a changed key would be dropped without a word.
    if (!novo()) {
        for (const rpps::Campo& c : definicao_.campos) {
            // Compared as text after the conversions above, so a code retyped with leading zeros,
            // "007" for 7, does not count as a change.
            if (definicao_.tabela.chave.contains(c.coluna) && r.value(c.coluna).texto() != registro().value(c.coluna).texto())
                return CampoRecusado{c.coluna, u"O campo \"%1\" identifica o registro e não pode ser alterado. "
                                               u"Exclua o registro e inclua-o novamente."_s.arg(c.rotulo)};
        }
    }

    // A reference whose columns are all empty is skipped. One that is only partly filled is
    // refused without querying. Otherwise, a query that returns no rows refuses. The refusal names
    // the reference's last column, for example NUM_INSTR_LEGAL for the creation instrument.
    for (const rpps::Referencia& ref : definicao_.referencias) {
        fb::Parametros p;
        bool algum = false;
        bool todos = true;
        for (const QString& c : ref.colunas) {
            const fb::Valor v = r.value(c);
            algum = algum || !v.vazio();
            todos = todos && !v.vazio();
            // Values are bound as the type pass stored them, so integers go as int and COD_CONTA
            // as digit text, matching each reference query's comparison.
            p.push_back(v);
        }
        if (!algum)
            continue;
        if (!todos || conexao_.banco().consulta(ref.consulta, p).vazio())
            return CampoRecusado{ref.colunas.last(), ref.mensagem};
    }
    return std::nullopt;
}
