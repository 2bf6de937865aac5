// The procurement and contract files (.LCO): the purchase processes homologated in the month (501),
// their publications (502), the bidding commissions and their members (503, 504), the bidders
// (505), the items won (506), the allocations that pay for them (507), and the contracts published
// in the month (511) with their contracted parties (513). Every record starts with the file code and
// the municipality and ends with the reference month.
//
// A process belongs to the installation, not to an entity: 501 to 506 list every process
// homologated in the month, and the commissions are listed whole every month.

#include "engine/formatadores.h"
#include "geradores.h"
#include "gestores.h"
#include "parametrizacao.h"

#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

using namespace Qt::Literals::StringLiterals;

namespace {

// ---- Shared by the family ----------------------------------------------------------------------

// The record: file code, municipality, the file's own fields, the reference month.
void escreve(Arquivo& a, const QStringList& campos)
{
    a.escreve(QStringList{TCE_Texto(a.codigo(), 3), TCE_Texto(a.x.CodigoMunicipio, 3)} + campos
              << a.x.AnoMesReferencia);
}

QString noMes(const QString& coluna, const ValoresExecucao& x)
{
    return u"("_s + coluna + u" >= "_s + x.DataInicial + u") AND ("_s + coluna + u" <= "_s + x.DataFinal + u")"_s;
}

// The processes the files of a month report: awarded, and homologated in the month.
QString processosDoMes(const QString& alias, const ValoresExecucao& x)
{
    return u"("_s + alias + u".DTADJ IS NOT NULL) AND "_s + noMes(alias + u".DTHOM"_s, x);
}

QString campoCpf(const QString& cpf) { return TextoCodigo(11, SoNumeros(cpf)); }

// A creditor's kind as the commitments file writes it: the digits the host keeps, otherwise "2"
// for a CPF (11 digits) and "1" for anything else. Read as text: a letter in the column must not
// stop the run.
QString tipoPessoa(const fb::Valor& tipo, const fb::Valor& documento)
{
    const QString t = SoNumeros(tipo);
    if (!t.isEmpty())
        return t;
    return SoNumeros(documento).size() == 11 ? u"2"_s : u"1"_s;
}

// The court's code for a host text among the known ones (compared without case, accents and
// surrounding blanks); empty for any other.
using Tabela = std::vector<std::pair<QString, QString>>;
QString codigoDe(const Tabela& tabela, const QString& valor)
{
    const QString v = LimpaTexto(valor);
    for (const auto& [texto, codigo] : tabela) {
        if (LimpaTexto(texto) == v)
            return codigo;
    }
    return {};
}

// A host value the court's table has no code for: the field stays blank and the log says why.
void semCodigo(Arquivo& a, int campo, const QString& id, const QString& solucao, const QString& valor,
               const QString& rotulo)
{
    a.erro(campo, id, solucao, EstaEmBranco(valor) ? u"CAMPO VAZIO"_s : valor,
           rotulo + u" SEM CORRESPONDÊNCIA NA TABELA DO TRIBUNAL."_s);
}

const QString CadastroLicitacao = u"CORRIJA NO CADASTRO DO PROCESSO DE LICITAÇÃO."_s;
QString idProcesso(const fb::Linha& r) { return u"PROCESSO: "_s + r[u"NUMLIC"].texto(); }

// ---- Commission members ------------------------------------------------------------------------

// A member's role from the role the host stores as free text: a substitute before a member, so
// that "Membro Suplente" is a substitute; empty when none of the three words is there.
QString funcaoMembro(const QString& cargo)
{
    const QString c = LimpaTexto(cargo);
    if (c.contains(u"PRESIDENTE"_s))
        return u"1"_s;
    if (c.contains(u"SUPLENTE"_s))
        return u"3"_s;
    if (c.contains(u"MEMBRO"_s))
        return u"2"_s;
    return {};
}

// The CPF 501 names for each commission: its president, otherwise its first member.
using Presidentes = std::map<int64_t, QString>;

Presidentes presidentes(Arquivo& a)
{
    const fb::Resultado r = a.consulta(u"SELECT CODCOMISS, CPF, CARGO FROM MEMBROS ORDER BY CODCOMISS, CPF"_s);
    Presidentes p;
    std::map<int64_t, bool> temPresidente;
    for (size_t i = 0; i < r.tamanho(); ++i) {
        const int64_t comissao = r.valor(i, 0).inteiro();
        const bool presidente = funcaoMembro(r.valor(i, 2).texto()) == u"1";
        if (!p.count(comissao) || (presidente && !temPresidente[comissao])) {
            p[comissao] = r.valor(i, 1).texto();
            temPresidente[comissao] = presidente;
        }
    }
    return p;
}

// ---- 501 LI.LCO: administrative purchase processes ---------------------------------------------

const Tabela Modalidades = {{u"CCO2"_s, u"1"_s}, {u"CCO5"_s, u"1"_s}, {u"TOM3"_s, u"2"_s}, {u"TOM6"_s, u"2"_s},
                            {u"CON4"_s, u"3"_s}, {u"CON7"_s, u"3"_s}, {u"PP01"_s, u"6"_s}, {u"PE01"_s, u"6"_s}};
const Tabela Criterios = {{u"Menor Preco Unitario"_s, u"1"_s},
                          {u"Menor Preco Global"_s, u"1"_s},
                          {u"Melhor Tecnica"_s, u"2"_s},
                          {u"Tecnica e Preco"_s, u"3"_s}};

// The unit a process answers to: that of the allocations of its items (the lowest, should they be
// several), with its entity.
using UnidadesProcesso = std::map<QString, std::pair<QString, int>>;

UnidadesProcesso unidadesProcesso(Arquivo& a)
{
    const fb::Resultado r = a.consulta(
        u"SELECT DISTINCT P.NUMLIC, D.CODLO, D.EMPRESA FROM CADPRO P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC "
        "INNER JOIN DESDIS D ON D.FICHA = P.FICHA WHERE "_s
        + processosDoMes(u"L"_s, a.x) + u" ORDER BY 1, 2, 3"_s);
    UnidadesProcesso u;
    for (size_t i = 0; i < r.tamanho(); ++i)
        u.try_emplace(r.valor(i, 0).texto(), r.valor(i, 1).texto(), int(r.valor(i, 2).inteiro()));
    return u;
}

Gerador Gera501()
{
    struct Estado {
        QuadroGestores gestores;
        Presidentes presidentes;
        UnidadesProcesso unidades;
    };
    auto e = std::make_shared<Estado>();
    return {
        .codigo = u"501"_s,
        // One row per process: its commission is the lowest linked to it, and a process without one
        // is still reported.
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT A.NUMLIC, A.MODLIC, A.DISCR7, A.DISCR, A.VALOR, A.DTHOM, A.DTENV, A.DATAE, A.HORABE, "
                       "M.CODCOMISS, M.DATA FROM CADLIC A LEFT JOIN (SELECT NUMLIC, MIN(CODCOMISS) AS CODCOMISS FROM "
                       "LICITCOMISS GROUP BY NUMLIC) C ON C.NUMLIC = A.NUMLIC LEFT JOIN COMISSAO M ON M.CODCOMISS = "
                       "C.CODCOMISS WHERE "_s
                       + processosDoMes(u"A"_s, x) + u" ORDER BY A.NUMLIC"_s;
            },
        .registro =
            [e](Arquivo& a, const fb::Linha& r) {
                const QString id = idProcesso(r);
                // the unit's procurement officer in office on the homologation date gives both the
                // legal opinion and the homologation
                const auto unidade = e->unidades.find(r[u"NUMLIC"].texto());
                const bool temUnidade = unidade != e->unidades.end();
                const Responsavel oficial =
                    responsavel(e->gestores, QString(), temUnidade ? unidade->second.first : QString(),
                                temUnidade ? unidade->second.second : 0, r[u"DTHOM"].data(), Funcao::Licitacao);
                const QString modalidade = codigoDe(Modalidades, r[u"MODLIC"].texto());
                const QString criterio = codigoDe(Criterios, r[u"DISCR7"].texto());
                const QString discr = r[u"DISCR"].texto();
                const QTime hora = r[u"HORABE"].hora();
                const auto membro = e->presidentes.find(r[u"CODCOMISS"].inteiro());
                const QString vazio;
                escreve(a, {TCE_Data(r[u"DTENV"]), TCE_Texto(r[u"NUMLIC"], 15), TCE_Texto(u"1"_s, 1),
                            TCE_Texto(discr, 512), TCE_Valor(2, r[u"VALOR"]), campoCpf(oficial.cpf),
                            TCE_Texto(oficial.nome, 40),
                            campoCpf(membro != e->presidentes.end() ? membro->second : QString()),
                            TCE_Data(r[u"DATA"]), TextoCodigo(2, SoNumeros(r[u"CODCOMISS"])), campoCpf(oficial.cpf),
                            TCE_Texto(oficial.nome, 40), TCE_Data(r[u"DTHOM"]),
                            TCE_Texto(hora.isValid() ? hora.toString(u"HH:mm"_s) : QString(), 5),
                            TCE_Data(r[u"DATAE"]), TCE_Texto(modalidade, 1), TCE_Texto(criterio, 1),
                            TCE_Valor(2, Decimal()), TCE_Texto(vazio, 510), TCE_Texto(vazio, 510),
                            TCE_Texto(vazio, 255), TCE_Texto(vazio, 255)});
                a.ValidaTamanhoMinimo(6, u"Descrição do Objeto do Processo Admin."_s, QString(), discr);
                if (temUnidade)
                    verificaResponsavel(a, 8, id, oficial);
                else
                    a.erro(8, id, u"INFORME A DOTAÇÃO DOS ITENS DO PROCESSO."_s, u"CAMPO VAZIO"_s,
                           u"PROCESSO SEM ITEM COM DOTAÇÃO: NÃO HÁ UNIDADE PARA O RESPONSÁVEL PELA LICITAÇÃO."_s);
                a.ValidaTamanhoMinimo(9, u"Nome do Responsável pelo Parecer Jurídico"_s, QString(), oficial.nome);
                a.ValidaTamanhoMinimo(14, u"Nome do Responsável pela Homol. Ratif."_s, QString(), oficial.nome);
                if (modalidade.isEmpty())
                    semCodigo(a, 18, id, CadastroLicitacao, r[u"MODLIC"].texto(), u"MODALIDADE DO PROCESSO"_s);
                if (criterio.isEmpty())
                    semCodigo(a, 19, id, CadastroLicitacao, r[u"DISCR7"].texto(), u"CRITÉRIO DE JULGAMENTO"_s);
            },
        .preparo =
            [e](Arquivo& a) {
                *e = {QuadroGestores::carrega(a), presidentes(a), unidadesProcesso(a)};
            },
    };
}

// ---- 502 PE.LCO: publications of the processes ------------------------------------------------

const Tabela Veiculos = {{u"Diário Oficial da União"_s, u"1"_s},     {u"Diário Oficial do Estado"_s, u"2"_s},
                         {u"Diário Oficial do Município"_s, u"3"_s}, {u"Jornal de Grande Circulação"_s, u"4"_s},
                         {u"Jornal Regional"_s, u"3"_s},             {u"Quadro de Aviso"_s, u"5"_s},
                         {u"Outros"_s, u"9"_s}};

Gerador Gera502()
{
    // The publications are numbered within their process, from 01 to 99.
    struct Sequencia {
        QString processo;
        int numero = 0;
    };
    auto s = std::make_shared<Sequencia>();
    return {
        .codigo = u"502"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT A.NUMLIC, A.DATAE, A.TIPOPUBL, A.NOMPUBL, A.DTPUB FROM CADLIC A WHERE "_s
                       + processosDoMes(u"A"_s, x) + u" ORDER BY A.NUMLIC, A.DTPUB"_s;
            },
        .registro =
            [s](Arquivo& a, const fb::Linha& r) {
                const QString id = idProcesso(r);
                const QString processo = r[u"NUMLIC"].texto();
                s->numero = processo == s->processo ? s->numero + 1 : 1;
                s->processo = processo;
                const bool cabe = s->numero <= 99;
                const QString veiculo = codigoDe(Veiculos, r[u"TIPOPUBL"].texto());
                const QString nome = r[u"NOMPUBL"].texto();
                escreve(a, {TCE_Data(r[u"DATAE"]), TCE_Texto(processo, 15),
                            TCE_Texto(cabe ? u"%1"_s.arg(s->numero, 2, 10, QChar(u'0')) : QString(), 2),
                            TCE_Texto(veiculo, 1), TCE_Texto(nome, 255), TCE_Data(r[u"DTPUB"])});
                if (!cabe)
                    a.erro(5, id, u"O TRIBUNAL ACEITA ATÉ 99 PUBLICAÇÕES POR PROCESSO."_s, QString::number(s->numero),
                           u"SEQUÊNCIA DA PUBLICAÇÃO MAIOR QUE 99."_s);
                if (veiculo.isEmpty())
                    semCodigo(a, 6, id, CadastroLicitacao, r[u"TIPOPUBL"].texto(), u"VEÍCULO DE PUBLICAÇÃO"_s);
                a.ValidaTamanhoMinimo(7, u"DESCRIÇÃO DO VEICULO DE PUBLICAÇÃO"_s, QString(), nome);
            },
        .preparo = [s](Arquivo&) { *s = {}; },
    };
}

// ---- 503 CL.LCO: bidding commissions ------------------------------------------------------------

Gerador Gera503()
{
    return {
        .codigo = u"503"_s,
        .consulta =
            [](const ValoresExecucao&) {
                return u"SELECT M.CPF, C.DATA, C.CODCOMISS, C.PORTARIA, C.TIPO, C.DT_FIM_PI FROM COMISSAO C INNER "
                       "JOIN MEMBROS M ON M.CODCOMISS = C.CODCOMISS ORDER BY C.CODCOMISS, M.CPF"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const bool permanente = r[u"TIPO"].texto().trimmed() == u"P";
                escreve(a, {campoCpf(r[u"CPF"].texto()), TCE_Data(r[u"DATA"]), TextoCodigo(2, r[u"CODCOMISS"]),
                            TCE_Texto(r[u"PORTARIA"], 15), TCE_Texto(permanente ? u"1"_s : u"2"_s, 1),
                            TCE_Data(r[u"DT_FIM_PI"]), TCE_Texto(r[u"PORTARIA"], 15)});
            },
    };
}

// ---- 504 MC.LCO: commission members -------------------------------------------------------------

Gerador Gera504()
{
    return {
        .codigo = u"504"_s,
        .consulta =
            [](const ValoresExecucao&) {
                return u"SELECT M.CPF, C.DATA, C.CODCOMISS, M.NOME, M.ENDERECO, M.TELEFONE, M.CARGO, C.DT_INI_PI, "
                       "C.DT_FIM_PI FROM MEMBROS M INNER JOIN COMISSAO C ON M.CODCOMISS = C.CODCOMISS ORDER BY "
                       "C.CODCOMISS, M.CPF"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QString cpf = campoCpf(r[u"CPF"].texto());
                const QString nome = r[u"NOME"].texto();
                const QString endereco = r[u"ENDERECO"].texto();
                const QString funcao = funcaoMembro(r[u"CARGO"].texto());
                escreve(a, {cpf, TCE_Data(r[u"DATA"]), TextoCodigo(2, r[u"CODCOMISS"]), cpf, TCE_Texto(nome, 60),
                            TCE_Texto(endereco, 255), TCE_Texto(SoNumeros(r[u"TELEFONE"]), 11),
                            TCE_Texto(funcao, 1), TCE_Data(r[u"DT_INI_PI"]), TCE_Data(r[u"DT_FIM_PI"])});
                a.ValidaTamanhoMinimo(7, u"NOME DO MEMBRO DA COMISSÃO DE LICITAÇÃO"_s, QString(), nome);
                a.ValidaTamanhoMinimo(8, u"ENDEREÇO DO MEMBRO DA COMISSÃO DE LICITAÇÃO"_s, QString(), endereco);
                if (funcao.isEmpty())
                    a.erro(10, u"COMISSÃO: "_s + r[u"CODCOMISS"].texto() + u" - MEMBRO: "_s + nome,
                           u"INFORME NO CARGO DO MEMBRO PRESIDENTE, MEMBRO OU SUPLENTE."_s,
                           EstaEmBranco(r[u"CARGO"].texto()) ? u"CAMPO VAZIO"_s : r[u"CARGO"].texto(),
                           u"CARGO DO MEMBRO DA COMISSÃO NÃO IDENTIFICADO."_s);
            },
    };
}

// ---- 505 LT.LCO: bidders and suppliers ---------------------------------------------------------

Gerador Gera505()
{
    return {
        .codigo = u"505"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT P.NUMLIC, L.DATAE, F.TIPO_EMPRESA, F.INSMF, P.NOME, F.ENDER, F.TELEF, F.CEP, F.CEPCI, "
                       "F.UF FROM PROLIC P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC INNER JOIN DESFOR F ON F.CODIF = "
                       "P.CODIF WHERE "_s
                       + processosDoMes(u"L"_s, x) + u" ORDER BY P.NUMLIC, F.NOME, P.CODIF"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QString nome = r[u"NOME"].texto();
                const QString endereco = r[u"ENDER"].texto();
                escreve(a, {TCE_Data(r[u"DATAE"]), TCE_Texto(r[u"NUMLIC"], 15),
                            TCE_Texto(tipoPessoa(r[u"TIPO_EMPRESA"], r[u"INSMF"]), 1),
                            TCE_Texto(SoNumeros(r[u"INSMF"]), 25), TCE_Texto(nome, 60), TCE_Texto(endereco, 255),
                            TCE_Texto(SoNumeros(r[u"TELEF"]), 11), TCE_Texto(SoNumeros(r[u"CEP"]), 8),
                            TCE_Texto(r[u"CEPCI"], 30), TCE_Texto(r[u"UF"], 2)});
                a.ValidaTamanhoMinimo(7, u"NOME DO LICITANTE OU FORNECEDOR"_s, QString(), nome);
                a.ValidaTamanhoMinimo(8, u"ENDEREÇO DO LICITANTE OU FORNECEDOR"_s, QString(), endereco);
            },
    };
}

// ---- 506 TL.LCO: items won ---------------------------------------------------------------------
// By process, then by winner (document), then by item.

Gerador Gera506()
{
    return {
        .codigo = u"506"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT L.DATAE, P.NUMLIC, F.INSMF, P.ITEM, E.DISC1, F.CODTIP, E.UNID1, P.QUAN1, P.VAUN1, "
                       "COALESCE((P.QUAN1 * P.VAUN1), 0) AS VALOR FROM CADPRO P INNER JOIN CADLIC L ON L.NUMLIC = "
                       "P.NUMLIC INNER JOIN CADEST E ON P.CADPRO = E.CADPRO INNER JOIN DESFOR F ON F.CODIF = P.CODIF "
                       "WHERE (P.SUBEM = 1) AND "_s
                       + processosDoMes(u"L"_s, x)
                       + u" ORDER BY L.DATAE, P.NUMLIC, F.INSMF, P.ITEM, E.DISC1, F.TIPO_EMPRESA, P.CODIF"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                const QString descricao = r[u"DISC1"].texto();
                escreve(a, {TCE_Data(r[u"DATAE"]), TCE_Texto(r[u"NUMLIC"], 15), r[u"ITEM"].texto(),
                            TCE_Texto(descricao, 255), TCE_Texto(r[u"UNID1"], 10), TCE_Valor(2, r[u"QUAN1"]),
                            TCE_Valor(6, r[u"VAUN1"]), TCE_Valor(2, r[u"VALOR"]),
                            TCE_Texto(tipoPessoa(r[u"CODTIP"], r[u"INSMF"]), 1), TCE_Texto(SoNumeros(r[u"INSMF"]), 25)});
                a.ValidaTamanhoMinimo(6, u"DESCRIÇÃO DO ITEM QUE COMPÕE O BEM OU SERVIÇO"_s, QString(), descricao);
            },
    };
}

// ---- 507 DL.LCO: allocations used --------------------------------------------------------------
// The winning proposals of the processes opened in the month, summed by allocation, for the
// entities of the run's municipality.

Gerador Gera507()
{
    return {
        .codigo = u"507"_s,
        .consulta =
            [](const ValoresExecucao& x) {
                return u"SELECT D.ORGAO, D.UNIDADE, D.EMPRESA, D.FUNCAO, D.SUBFUNCAO, D.PROGRAMA, SUBSTRING(D.PROJATIV "
                       "FROM 1 FOR 1) AS PROJTIP, SUBSTRING(D.PROJATIV FROM 2 FOR 3) AS PROJATIV, D.ACAO, D.CATEC, "
                       "P.NUMLIC, L.DATAE, P.FICHA, D.FONGRUPO AS GRUPOFONTE, D.FONCODIGO AS ESPECFONTE, SUM(P.VATO1) "
                       "AS VALOR FROM CADPRO P INNER JOIN CADLIC L ON L.NUMLIC = P.NUMLIC INNER JOIN DESDIS D ON "
                       "D.FICHA = P.FICHA INNER JOIN TABEMPRESA T ON T.EMPRESA = D.EMPRESA WHERE (P.SUBEM = 1) AND "_s
                       + noMes(u"L.DATAE"_s, x)
                       + u" AND (T.CODMUNTCE = ?) GROUP BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15 "
                         "ORDER BY 1, 2, 11, 13"_s;
            },
        .registro =
            [](Arquivo& a, const fb::Linha& r) {
                escreve(a, QStringList{TCE_Data(r[u"DATAE"]), TCE_Texto(r[u"NUMLIC"], 15), a.x.Exercicio + u"00"_s}
                               + CamposDotacao(r) << TCE_Valor(2, r[u"VALOR"]));
            },
        .parametros = [](const ValoresExecucao& x) { return fb::Parametros{fb::Valor::inteiroOuNulo(x.CodigoMunicipio)}; },
    };
}

// ---- 511 CO.LCO and 513 CT.LCO: contracts and contracted parties -------------------------------
// One record per contract published in the month by the run's entities, whether commitments
// refer to it yet or not. Its manager is the expense authoriser, on the signature date, of the unit
// of its commitments (the lowest, should they be several), or of its entity's managing unit.

QString contratosDoMes(const QString& colunas, const QString& juncoes, const ValoresExecucao& x)
{
    return u"SELECT C.CODIGO, C.DTASSI, C.EMPRESA, U.CODLO, "_s + colunas
           + u" FROM CONTRATOS C LEFT JOIN (SELECT E.CONTRATO, MIN(D.CODLO) AS CODLO FROM DESPES E INNER JOIN DESDIS D "
             "ON D.FICHA = E.FICHA WHERE E.CONTRATO IS NOT NULL GROUP BY E.CONTRATO) U ON U.CONTRATO = C.CODIGO "_s
           + juncoes + u" WHERE "_s + noMes(u"C.DTPUBL"_s, x) + u" AND (C.EMPRESA IN ("_s + x.ListaEntidades
           + u")) ORDER BY C.CODIGO"_s;
}

// 511 and 513 differ in their columns and joins, in the fields after the manager's CPF and in
// their minimum-length checks.
struct Contratos {
    QString codigo, colunas, juncoes;
    std::function<QStringList(const fb::Linha& r)> campos;
    std::function<void(Arquivo& a, const fb::Linha& r)> verifica;
};

Gerador geradorContratos(const Contratos& c)
{
    auto gestores = std::make_shared<QuadroGestores>();
    return {
        .codigo = c.codigo,
        .consulta = [c](const ValoresExecucao& x) { return contratosDoMes(c.colunas, c.juncoes, x); },
        .registro =
            [c, gestores](Arquivo& a, const fb::Linha& r) {
                const Responsavel gestor = responsavel(*gestores, QString(), r[u"CODLO"].texto(),
                                                       int(r[u"EMPRESA"].inteiro()), r[u"DTASSI"].data(),
                                                       Funcao::OrdenadorDespesa);
                escreve(a, QStringList{campoCpf(gestor.cpf)} + c.campos(r));
                verificaResponsavel(a, 3, u"CONTRATO: "_s + r[u"CODIGO"].texto(), gestor);
                c.verifica(a, r);
            },
        .preparo = [gestores](Arquivo& a) { *gestores = QuadroGestores::carrega(a); },
    };
}

Gerador Gera511()
{
    return geradorContratos({
        .codigo = u"511"_s,
        .colunas = u"C.TIPOCO, C.VIGENI, C.VIGENF, C.OBJETO, C.VALCON, C.NUMOBRA, O.DATAINI, O.DATACON"_s,
        .juncoes = u"LEFT JOIN CADOBRA O ON O.SEQUENCIAL = C.NUMOBRA"_s,
        .campos =
            [](const fb::Linha& r) {
                const QString numero = TCE_Texto(SoNumeros(r[u"CODIGO"]), 12);
                const bool e = r[u"TIPOCO"].texto().trimmed() == u"O1";
                return QStringList{numero, TCE_Data(r[u"DTASSI"]), TCE_Texto(e ? u"E"_s : u"O"_s, 1),
                                   TCE_Texto(u"OR"_s, 2), numero, TCE_Data(r[u"DTASSI"]), TCE_Data(r[u"VIGENI"]),
                                   TCE_Data(r[u"VIGENF"]), TCE_Texto(r[u"OBJETO"], 255), TCE_Valor(2, r[u"VALCON"]),
                                   TCE_Data(r[u"DATAINI"]), TCE_Texto(u"O"_s, 1), TextoCodigo(4, r[u"NUMOBRA"]),
                                   TCE_Data(r[u"DATACON"])};
            },
        .verifica =
            [](Arquivo& a, const fb::Linha& r) {
                a.ValidaTamanhoMinimo(12, u"DESCRIÇÃO DO OBJETO DO CONTRATO"_s, QString(), r[u"OBJETO"].texto());
            },
    });
}

// A contract whose contracted party is missing is still reported, for the checks to show it.
Gerador Gera513()
{
    return geradorContratos({
        .codigo = u"513"_s,
        .colunas = u"F.TIPO_EMPRESA, F.INSMF, F.NOME, F.ENDER, F.TELEF, F.CEP, F.CEPCI, F.UF"_s,
        .juncoes = u"LEFT JOIN DESFOR F ON F.CODIF = C.CODIF"_s,
        .campos =
            [](const fb::Linha& r) {
                return QStringList{TCE_Texto(SoNumeros(r[u"CODIGO"]), 12), TCE_Data(r[u"DTASSI"]),
                                   TCE_Texto(tipoPessoa(r[u"TIPO_EMPRESA"], r[u"INSMF"]), 1),
                                   TCE_Texto(SoNumeros(r[u"INSMF"]), 25), TCE_Texto(r[u"NOME"], 60),
                                   TCE_Texto(r[u"ENDER"], 255), TCE_Texto(SoNumeros(r[u"TELEF"]), 11),
                                   TCE_Texto(SoNumeros(r[u"CEP"]), 8), TCE_Texto(r[u"CEPCI"], 30),
                                   TCE_Texto(r[u"UF"], 2)};
            },
        .verifica =
            [](Arquivo& a, const fb::Linha& r) {
                a.ValidaTamanhoMinimo(8, u"NOME DO CONTRATADO"_s, QString(), r[u"NOME"].texto());
                a.ValidaTamanhoMinimo(9, u"ENDEREÇO DO CONTRATADO"_s, QString(), r[u"ENDER"].texto());
            },
    });
}

} // namespace

void geradores::lco(Geradores& g)
{
    for (Gerador (*gera)() : {Gera501, Gera502, Gera503, Gera504, Gera505, Gera506, Gera507, Gera511, Gera513})
        g.adiciona(gera());
}
