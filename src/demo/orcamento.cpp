// Budget classifications, the year's expense allocations and the approved budget, revenue headings
// and estimates.

#include "municipio.h"

namespace demo {
namespace {

// Pairs a code with its name for the flat lookup tables. Codes are read with fromLatin1 and names
// with fromUtf8 when inserted, so only the names carry accented characters.
struct Par {
    const char* codigo;
    const char* nome;
};

// Expense elements written to TABCATEC. Every code that a Perfil lists under elementos appears
// here. The "3.1" prefix is what populaOrcamento tests to choose the larger range for personnel
// allocations.
const QList<Par> Elementos = {
    {"3.1.90.04.00", "CONTRATAÇÃO POR TEMPO DETERMINADO"},
    {"3.1.90.11.00", "VENCIMENTOS E VANTAGENS FIXAS - PESSOAL CIVIL"},
    {"3.1.90.13.00", "OBRIGAÇÕES PATRONAIS"},
    {"3.3.90.14.00", "DIÁRIAS - CIVIL"},
    {"3.3.90.30.00", "MATERIAL DE CONSUMO"},
    {"3.3.90.32.00", "MATERIAL, BEM OU SERVIÇO PARA DISTRIBUIÇÃO GRATUITA"},
    {"3.3.90.36.00", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA FÍSICA"},
    {"3.3.90.39.00", "OUTROS SERVIÇOS DE TERCEIROS - PESSOA JURÍDICA"},
    {"3.3.90.40.00", "SERVIÇOS DE TECNOLOGIA DA INFORMAÇÃO E COMUNICAÇÃO"},
    {"3.3.50.43.00", "SUBVENÇÕES SOCIAIS"},
    {"3.3.90.47.00", "OBRIGAÇÕES TRIBUTÁRIAS E CONTRIBUTIVAS"},
    {"4.4.90.51.00", "OBRAS E INSTALAÇÕES"},
    {"4.4.90.52.00", "EQUIPAMENTOS E MATERIAL PERMANENTE"},
    {"3.2.90.21.00", "JUROS SOBRE A DÍVIDA POR CONTRATO"},
    {"4.6.90.71.00", "PRINCIPAL DA DÍVIDA CONTRATUAL RESGATADO"},
    {"3.1.90.01.00", "APOSENTADORIAS DO RPPS, RESERVA REMUNERADA E REFORMAS DOS MILITARES"},
    {"3.1.90.03.00", "PENSÕES DO RPPS E DO MILITAR"},
    {"9.9.99.99.99", "RESERVA DE CONTINGÊNCIA"},
};

// Programmes written to TABPROGRAMA. Each Perfil's programa is one of these codes, and "0011" is
// the only one that no profile uses.
const QList<Par> Programas = {
    {"0001", "PROCESSO LEGISLATIVO"},
    {"0002", "GESTÃO E MANUTENÇÃO DA ADMINISTRAÇÃO MUNICIPAL"},
    {"0003", "EDUCAÇÃO BÁSICA DE QUALIDADE"},
    {"0004", "ATENÇÃO INTEGRAL À SAÚDE"},
    {"0005", "PROTEÇÃO SOCIAL BÁSICA E ESPECIAL"},
    {"0006", "CIDADE LIMPA E INFRAESTRUTURA URBANA"},
    {"0007", "DESENVOLVIMENTO RURAL SUSTENTÁVEL"},
    {"0008", "PREVIDÊNCIA DO SERVIDOR MUNICIPAL"},
    {"0009", "GESTÃO DA DÍVIDA PÚBLICA"},
    {"0010", "SAÚDE REGIONALIZADA"},
    {"0011", "TURISMO E CULTURA"}, // approved in the plan, without allocation this year
    {"9999", "RESERVA DE CONTINGÊNCIA"},
};

// A project or activity row for TABPROJATIV, with an optional indicator text.
struct ProjAtiv {
    const char* codigo;
    const char* nome;
    const char* indicador; // nullptr: the host left the description empty
};

// "OBRA" is shorter than the court accepts: one of the deliberate problems.
const QList<ProjAtiv> ProjetosAtividades = {
    {"2001", "MANUTENÇÃO DAS ATIVIDADES LEGISLATIVAS", "Funcionamento do plenário, comissões e gabinetes dos vereadores"},
    {"2002", "MANUTENÇÃO DO GABINETE DO PREFEITO", "Apoio administrativo e representação institucional do Chefe do Executivo"},
    {"2003", "REPRESENTAÇÃO JUDICIAL E EXTRAJUDICIAL DO MUNICÍPIO", nullptr},
    {"2004", "MANUTENÇÃO DA SECRETARIA DE ADMINISTRAÇÃO E FINANÇAS", "Gestão de pessoal, patrimônio, tributos e finanças"},
    {"2005", "MANUTENÇÃO DO ENSINO FUNDAMENTAL", "Funcionamento das escolas da rede municipal de ensino fundamental"},
    {"2006", "REMUNERAÇÃO DOS PROFISSIONAIS DO MAGISTÉRIO - FUNDEB", "Pagamento dos professores em efetivo exercício"},
    {"2007", "MANUTENÇÃO DA EDUCAÇÃO INFANTIL", nullptr},
    {"2008", "ATENÇÃO BÁSICA EM SAÚDE", "Manutenção das unidades básicas e das equipes de saúde da família"},
    {"2009", "MANUTENÇÃO DO HOSPITAL MUNICIPAL", "Atendimento de média complexidade e urgência"},
    {"2010", "MANUTENÇÃO DO CENTRO DE REFERÊNCIA DE ASSISTÊNCIA SOCIAL", "Serviços de proteção social básica às famílias"},
    {"2011", "COLETA E DESTINAÇÃO DE RESÍDUOS SÓLIDOS", "Limpeza urbana, coleta e aterro sanitário"},
    {"2012", "APOIO AO PEQUENO PRODUTOR RURAL", "Distribuição de sementes, horas de trator e assistência técnica"},
    {"2013", "PAGAMENTO DE APOSENTADORIAS E PENSÕES", "Benefícios previdenciários dos servidores efetivos"},
    {"2014", "AMORTIZAÇÃO E ENCARGOS DA DÍVIDA", nullptr},
    {"2015", "MANUTENÇÃO DO CONSÓRCIO PÚBLICO DE SAÚDE", "Policlínica e centro de especialidades odontológicas regionais"},
    {"1001", "CONSTRUÇÃO E AMPLIAÇÃO DE ESCOLAS", "Novas salas de aula na sede e nos distritos"},
    {"1002", "PAVIMENTAÇÃO DE VIAS URBANAS", "Pavimentação em pedra tosca e asfalto das ruas da sede"},
    {"1003", "AQUISIÇÃO DE VEÍCULOS E EQUIPAMENTOS", "Ambulâncias, ônibus escolares e máquinas"},
    {"1004", "OBRA", nullptr},
    {"0001", "RESERVA DE CONTINGÊNCIA", "Reserva para passivos contingentes e outros riscos fiscais"},
};

// What each unit does: function, subfunction, programme, projects/activities, elements, sources.
struct Perfil {
    // Compared as a string with Unidade::codlo. A unit whose code matches no profile gets no
    // allocations at all.
    const char* codlo;
    const char* funcao;
    const char* subfuncao;
    const char* programa;
    // Each code exists in ProjetosAtividades. Every project is crossed with every element and
    // every source of the same profile.
    QList<const char*> projativ;
    QList<const char*> elementos;
    // Each source becomes a separate allocation, so a profile with two sources doubles its rows.
    QList<const char*> fontes;
    int esfera; // 10 health, 20 welfare and pensions (social security), 30 fiscal
};

// Worked count: profile "0401" has 4 projects, 7 elements and 2 sources, so its first round alone
// yields 4 × 7 × 2 = 56 allocations.
const QList<Perfil> Perfis = {
    {"0101", "01", "031", "0001", {"2001"}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.14.00", "3.3.90.30.00", "3.3.90.39.00", "4.4.90.52.00"}, {"00"}, 30},
    {"0201", "04", "122", "0002", {"2002"}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.14.00", "3.3.90.30.00", "3.3.90.39.00"}, {"00"}, 30},
    {"0202", "02", "062", "0002", {"2003"}, {"3.1.90.11.00", "3.3.90.36.00", "3.3.90.39.00"}, {"00"}, 30},
    {"0301", "04", "123", "0002", {"2004", "1003"}, {"3.1.90.04.00", "3.1.90.11.00", "3.1.90.13.00", "3.3.90.30.00", "3.3.90.39.00", "3.3.90.40.00", "3.3.90.47.00", "4.4.90.52.00"}, {"00"}, 30},
    {"0302", "28", "843", "0009", {"2014"}, {"3.2.90.21.00", "4.6.90.71.00"}, {"00"}, 30},
    {"0401", "12", "361", "0003", {"2005", "2007", "1001", "1004"}, {"3.1.90.11.00", "3.1.90.13.00", "3.3.90.30.00", "3.3.90.32.00", "3.3.90.39.00", "4.4.90.51.00", "4.4.90.52.00"}, {"01", "00"}, 30},
    {"0402", "12", "361", "0003", {"2006"}, {"3.1.90.04.00", "3.1.90.11.00", "3.1.90.13.00"}, {"18", "19"}, 30},
    {"0501", "10", "301", "0004", {"2008", "1003"}, {"3.1.90.04.00", "3.1.90.11.00", "3.1.90.13.00", "3.3.90.30.00", "3.3.90.36.00", "3.3.90.39.00", "4.4.90.52.00"}, {"02", "14"}, 10},
    {"0502", "10", "302", "0004", {"2009"}, {"3.1.90.11.00", "3.3.90.30.00", "3.3.90.39.00", "4.4.90.52.00"}, {"02", "14"}, 10},
    {"0601", "08", "244", "0005", {"2010"}, {"3.1.90.11.00", "3.3.90.30.00", "3.3.90.32.00", "3.3.50.43.00"}, {"00"}, 20},
    {"0602", "08", "244", "0005", {"2010"}, {"3.3.90.30.00", "3.3.90.32.00", "3.3.90.39.00"}, {"29"}, 20},
    {"0701", "15", "451", "0006", {"1002", "2011"}, {"3.1.90.11.00", "3.3.90.30.00", "3.3.90.39.00", "4.4.90.51.00"}, {"00"}, 30},
    {"0702", "17", "512", "0006", {"2011"}, {"3.3.90.30.00", "3.3.90.39.00"}, {"00"}, 30},
    {"0801", "20", "606", "0007", {"2012"}, {"3.1.90.11.00", "3.3.90.30.00", "3.3.90.32.00", "3.3.90.39.00"}, {"00"}, 30},
    {"0901", "09", "272", "0008", {"2013"}, {"3.1.90.01.00", "3.1.90.03.00", "3.3.90.39.00"}, {"03"}, 20},
    {"1001", "10", "302", "0010", {"2015"}, {"3.3.90.30.00", "3.3.90.39.00"}, {"14"}, 10},
    {"9999", "99", "999", "9999", {"0001"}, {"9.9.99.99.99"}, {"00"}, 30},
};

// A revenue heading, with the entity (empresa) that receives it, its source and the bounds of its
// estimate.
struct Rubrica {
    const char* codre;
    const char* nome;
    // Entity 1 is sent straight to organ "03", unit "01". Any other value is resolved through a
    // unit of m.unidades flagged gestora with the same empresa.
    int empresa;
    const char* fonte;
    int64_t minimo, maximo; // estimate range in reais
};

const QList<Rubrica> Rubricas = {
    {"1.1.1.2.02.00", "IMPOSTO SOBRE A PROPRIEDADE PREDIAL E TERRITORIAL URBANA - IPTU", 1, "00", 300000, 900000},
    {"1.1.1.2.04.31", "IMPOSTO DE RENDA RETIDO NAS FONTES SOBRE RENDIMENTOS DO TRABALHO", 1, "00", 800000, 2000000},
    {"1.1.1.3.05.00", "IMPOSTO SOBRE SERVIÇOS DE QUALQUER NATUREZA - ISS", 1, "00", 900000, 3000000},
    {"1.1.1.2.08.00", "IMPOSTO SOBRE TRANSMISSÃO INTER VIVOS DE BENS IMÓVEIS - ITBI", 1, "00", 100000, 400000},
    {"1.1.2.1.17.00", "TAXA DE LICENÇA PARA FUNCIONAMENTO", 1, "00", 50000, 150000},
    {"1.3.2.5.01.00", "REMUNERAÇÃO DE DEPÓSITOS BANCÁRIOS", 1, "00", 40000, 120000},
    {"1.7.2.1.01.02", "COTA-PARTE DO FUNDO DE PARTICIPAÇÃO DOS MUNICÍPIOS", 1, "00", 25000000, 40000000},
    {"1.7.2.1.01.05", "COTA-PARTE DO IMPOSTO TERRITORIAL RURAL", 1, "00", 20000, 60000},
    {"1.7.2.2.01.01", "COTA-PARTE DO ICMS", 1, "00", 8000000, 14000000},
    {"1.7.2.2.01.02", "COTA-PARTE DO IPVA", 1, "00", 600000, 1200000},
    {"1.7.2.1.33.00", "TRANSFERÊNCIAS DE RECURSOS DO SISTEMA ÚNICO DE SAÚDE - SUS", 3, "14", 6000000, 11000000},
    {"1.7.2.1.35.01", "TRANSFERÊNCIAS DO SALÁRIO-EDUCAÇÃO", 4, "01", 700000, 1500000},
    {"1.7.2.4.01.00", "TRANSFERÊNCIAS DE RECURSOS DO FUNDEB", 4, "18", 14000000, 22000000},
    {"1.7.2.1.34.00", "TRANSFERÊNCIAS DO FUNDO NACIONAL DE ASSISTÊNCIA SOCIAL - FNAS", 5, "29", 500000, 1100000},
    {"1.2.1.0.29.01", "CONTRIBUIÇÃO DO SERVIDOR ATIVO CIVIL PARA O RPPS", 6, "03", 1500000, 2600000},
    {"1.7.2.1.99.00", "OUTRAS TRANSFERÊNCIAS DA UNIÃO", 7, "14", 900000, 1800000},
};

// Draws an amount in whole cents between the two bounds given in reais. For example,
// 300000..900000 becomes a draw over 30000000..90000000, and a draw of 45000012 gives 450000.12 at
// scale 2.
Decimal valorEntre(Aleatorio& sorte, int64_t minimo, int64_t maximo)
{
    return Decimal::deEscalado(sorte.entre(minimo * 100, maximo * 100), 2);
}

} // namespace

// Fills the budget tables of m in order: lookup tables, the budget parameters, expense allocations
// from Perfis and revenue from Rubricas. It needs m.unidades already loaded. It advances m.sorte,
// m.proximaFichaDespesa and m.proximaFichaReceita, and appends to m.dotacoes and m.receitas, which
// later steps read (duodecimos sums the câmara's dotac from them).
void populaOrcamento(Municipio& m)
{
    for (const Par& e : Elementos)
        m.insere(QStringLiteral("TABCATEC"), {"CATEC", "NOME"},
                 {QString::fromLatin1(e.codigo), QString::fromUtf8(e.nome)});
    for (const Par& p : Programas)
        m.insere(QStringLiteral("TABPROGRAMA"), {"PROGRAMA", "NOME"},
                 {QString::fromLatin1(p.codigo), QString::fromUtf8(p.nome)});
    // A null indicador is inserted as a default fb::Valor, the same value this file uses for other
    // columns left unfilled.
    for (const ProjAtiv& p : ProjetosAtividades)
        m.insere(QStringLiteral("TABPROJATIV"), {"PROJATIV", "NOME", "INDICADOR"},
                 {QString::fromLatin1(p.codigo), QString::fromUtf8(p.nome),
                  p.indicador ? fb::Valor(QString::fromUtf8(p.indicador)) : fb::Valor()});

    // The publication date of the budget law was never filled in: DO.ORC reports it.
    m.insere(QStringLiteral("PARAMORC"), {"CODIGO", "LEI", "PERCE", "DTLEI", "DTPUBLICACAO"},
             {1, QStringLiteral("%1/%2").arg(m.sorte.entre(1100, 1400)).arg(m.ano - 1),
              Decimal::deInteiro(25), QDate(m.ano - 1, 12, 12), fb::Valor()});

    // Allocations: each unit gets, per project or activity, a share of its elements and sources;
    // the scale multiplies the number of allocations (more elements and source splits per unit).
    for (int u = 0; u < int(m.unidades.size()); ++u) {
        // The loop runs by position because the index u, not a reference, is what Dotacao::unidade
        // stores.
        const Unidade& un = m.unidades[size_t(u)];
        const Perfil* perfil = nullptr;
        // The scan does not stop at the first match; the codlo values in Perfis are all distinct,
        // so at most one profile matches.
        for (const Perfil& p : Perfis) {
            if (QString::fromLatin1(p.codlo) == un.codlo)
                perfil = &p;
        }
        // A skipped unit consumes no ficha numbers and no random draws.
        if (!perfil)
            continue;
        // m.escala sets the number of rounds; with zero or a negative value the loop makes no
        // allocations.
        for (int rodada = 0; rodada < m.escala; ++rodada) {
            for (const char* pa : perfil->projativ) {
                for (const char* el : perfil->elementos) {
                    // Round 0 keeps every element. Later rounds keep an element only when
                    // sorte.chance(70) succeeds, and skipping it drops all of its sources too, so
                    // each extra round adds fewer rows than the first.
                    if (rodada > 0 && !m.sorte.chance(70))
                        continue;
                    for (const char* fonte : perfil->fontes) {
                        Dotacao d;
                        // Ficha numbers run consecutively across all units and rounds, one per
                        // allocation, and the same number goes to its DESDIS and DESORC rows.
                        d.ficha = m.proximaFichaDespesa++;
                        d.empresa = un.empresa;
                        d.unidade = u;
                        d.funcao = QString::fromLatin1(perfil->funcao);
                        d.subfuncao = QString::fromLatin1(perfil->subfuncao);
                        d.programa = QString::fromLatin1(perfil->programa);
                        // The action built from this code keeps the first digit and adds 100 per
                        // round to the other three, modulo 1000. "2005" gives "2005", "2105" and
                        // "2205" in rounds 0, 1 and 2, and round 10 wraps back to "2005".
                        d.projativ = QString::fromLatin1(pa);
                        // beyond the first round the scale adds actions of the same project
                        d.acao = d.projativ.left(1)
                                 + QStringLiteral("%1").arg((d.projativ.mid(1).toInt() + 100 * rodada) % 1000, 3, 10,
                                                            QLatin1Char('0'));
                        d.catec = QString::fromLatin1(el);
                        d.fongrupo = QStringLiteral("1");
                        d.foncodigo = QString::fromLatin1(fonte);
                        // Personnel elements draw between 400000 and 6000000 reais; all others
                        // draw between 20000 and 900000.
                        const bool pessoal = d.catec.startsWith(QStringLiteral("3.1"));
                        d.dotac = valorEntre(m.sorte, pessoal ? 400000 : 20000, pessoal ? 6000000 : 900000);
                        // Must match colunas position by position. PODER, ORGAO and UNIDADE come
                        // from the Unidade, not from the Dotacao.
                        const fb::Parametros valores = {d.ficha, d.empresa, un.poder, un.orgao, un.unidade,
                                                        d.funcao, d.subfuncao, d.programa, d.projativ,
                                                        d.acao, d.catec, d.fongrupo, d.foncodigo, d.dotac};
                        const QStringList colunas = {"FICHA", "EMPRESA", "PODER", "ORGAO", "UNIDADE",
                                                     "FUNCAO", "SUBFUNCAO", "PROGRAMA", "PROJATIV",
                                                     "ACAO", "CATEC", "FONGRUPO", "FONCODIGO", "DOTAC"};
                        // DESDIS and DESORC share these fourteen leading values. DESDIS appends
                        // EXTRA "N" and the unit's CODLO, in the same order as the column names
                        // added to colunas.
                        fb::Parametros distribuicao = valores;
                        distribuicao.insert(distribuicao.end(), {QStringLiteral("N"), un.codlo});
                        m.insere(QStringLiteral("DESDIS"), colunas + QStringList{"EXTRA", "CODLO"}, distribuicao);
                        fb::Parametros orcamento = valores;
                        // Only the DESORC row carries the profile's esfera.
                        orcamento.push_back(perfil->esfera);
                        m.insere(QStringLiteral("DESORC"), colunas + QStringList{"ESFERA"}, orcamento);
                        // The Dotacao is kept only after both rows are inserted, so m.dotacoes
                        // mirrors DESDIS one to one.
                        m.dotacoes.push_back(d);
                    }
                }
            }
        }
    }

    // Revenue: one account per heading of its entity, received by the entity's managing unit.
    int codigoPrevisao = 1;
    // Each heading yields one RECTAB row and one RECDIS row with a ficha from
    // m.proximaFichaReceita. It also yields one RECORC row numbered by codigoPrevisao from 1, and
    // one Receita in m.receitas.
    for (const Rubrica& r : Rubricas) {
        const QString codre = QString::fromLatin1(r.codre);
        m.insere(QStringLiteral("RECTAB"), {"CODRE", "NOMRE"}, {codre, QString::fromUtf8(r.nome)});
        // When several managing units share the empresa, the last one in m.unidades wins. The
        // result is read only for entities other than 1.
        const Unidade* gestora = nullptr;
        for (const Unidade& u : m.unidades) {
            if (u.empresa == r.empresa && u.gestora)
                gestora = &u;
        }
        Receita rec;
        rec.ficha = m.proximaFichaReceita++;
        rec.empresa = r.empresa;
        rec.codre = codre;
        rec.fongrupo = QStringLiteral("1");
        rec.foncodigo = QString::fromLatin1(r.fonte);
        // The revenue of the prefeitura is received by the finance secretariat.
        rec.orgao = r.empresa == 1 ? QStringLiteral("03") : gestora->orgao;
        // CODLOREC below concatenates organ and unit, so entity 1 gets "03" + "01" = "0301", the
        // codlo of one of the profiles.
        rec.unidade = r.empresa == 1 ? QStringLiteral("01") : gestora->unidade;
        // The same estimate goes to RECDIS, RECORC and the Receita. For the IPTU heading, for
        // example, it falls between 300000.00 and 900000.00.
        rec.previsto = valorEntre(m.sorte, r.minimo, r.maximo);
        m.insere(QStringLiteral("RECDIS"),
                 {"FICHA", "EMPRESA", "CODRE", "EXTRA", "ORGAOREC", "UNIDADEREC", "CODLOREC", "FONGRUPO",
                  "FONCODIGO", "TOTOR"},
                 {rec.ficha, rec.empresa, codre, QStringLiteral("N"), rec.orgao, rec.unidade,
                  rec.orgao + rec.unidade, rec.fongrupo, rec.foncodigo, rec.previsto});
        // One estimate left without its source: the budget files report it.
        const bool semFonte = codre == u"1.1.2.1.17.00";
        // Only the RECORC row loses FONCODIGO; the RECDIS row and the stored Receita keep the
        // source "00".
        m.insere(QStringLiteral("RECORC"),
                 {"CODIGO", "EMPRESA", "CODRE", "FONGRUPO", "FONCODIGO", "ORGAOREC", "UNIDADEREC", "TOTOR"},
                 {codigoPrevisao++, rec.empresa, codre, rec.fongrupo,
                  semFonte ? fb::Valor() : fb::Valor(rec.foncodigo), rec.orgao, rec.unidade, rec.previsto});
        m.receitas.push_back(rec);
    }
}

} // namespace demo
