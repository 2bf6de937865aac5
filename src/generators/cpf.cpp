// Personnel and payroll files (.CPF, 951 to 959): the month's records of the payroll system, as
// the payroll import stored them, written out again cleaned and cut to the files' widths.
//
// Every file takes the records of the run's municipality and month, whatever the entity: the
// payroll system delivers one set of files per municipality. Only the pay items (954, 955) of a
// câmara's run are narrowed, to the items whose code begins with 2.

#include "engine/formatadores.h"
#include "geradores.h"
#include "payroll/leiautefolha.h"


using namespace Qt::Literals::StringLiterals;

namespace {

// A stored text written back as it is. What would break the record or lies outside the files'
// alphabet (quotes, line breaks, a comma in a bare field, control characters) is the record
// writer's to clean and to log.
QString comoGravado(const QString& texto, bool aspas)
{
    return aspas ? u'"' + texto + u'"' : texto;
}

QStringList campos(const folha::Registro& r, const fb::Linha& l)
{
    QStringList c;
    for (const folha::Campo& campo : r.campos) {
        const QString texto = l[campo.coluna].texto();
        switch (campo.formato) {
        case folha::Formato::Texto: c << TCE_Texto(texto, campo.largura); break;
        case folha::Formato::ComoGravado: c << comoGravado(texto, false); break;
        case folha::Formato::ComoGravadoAspas: c << comoGravado(texto, true); break;
        }
    }
    return c;
}

using Verificacao = std::function<void(Arquivo& a, const fb::Linha& l)>;

const QString ImportacaoDoMes = u"VERIFIQUE A IMPORTAÇÃO DOS DADOS DA FOLHA DE PAGAMENTO PARA ESTE MÊS NO MENU "
                                u"\"UTILITÁRIOS\" DESTE SISTEMA."_s;

// One personnel file: its record's columns, of the run's municipality and month, in the order the
// import stored them.
Gerador pessoal(const QString& codigo, Verificacao verifica = {}, bool obrigatorio = false)
{
    const folha::Registro& r = *folha::registro(codigo);
    const bool itens = codigo == u"954" || codigo == u"955";
    return {
        .codigo = codigo,
        .consulta =
            [&r, itens](const ValoresExecucao& x) {
                return u"SELECT "_s + r.colunas().join(u", "_s) + u" FROM "_s + r.tabela
                       + u" WHERE CDTCMCE = ? AND DTREFEDOCU = ?"_s
                       + (itens && x.responsabilidade == u"CA" ? u" AND SUBSTRING(CDITEMREMU FROM 1 FOR 1) = '2'"_s
                                                                : QString())
                       + u" ORDER BY RDB$DB_KEY"_s;
            },
        .registro =
            [&r, verifica](Arquivo& a, const fb::Linha& l) {
                a.escreve(campos(r, l));
                if (verifica)
                    verifica(a, l);
            },
        .obrigatorio = obrigatorio ? ImportacaoDoMes : QString(),
        .parametros = [](const ValoresExecucao& x) { return fb::Parametros{x.CodigoMunicipio, x.AnoMesReferencia}; },
    };
}

// ---- 958 FP.CPF: the payroll sheets ------------------------------------------------------------
// The total of the budget earnings goes to the cover letter; that the sheets agree with the payroll
// liquidations of LQ.DCD is a check of the whole delivery, made over the written files.

Gerador Gera958()
{
    Gerador g = pessoal(u"958"_s,
                        [](Arquivo& a, const fb::Linha& l) {
                            const QString texto = l[u"TTPROVORCA"].texto();
                            if (EstaEmBranco(texto))
                                return;
                            // "." is the decimal point of the payroll files, whatever the machine's.
                            const std::optional<Decimal> valor = Decimal::analisa(texto);
                            if (!valor) {
                                a.erro(10, u"TOTAL DOS PROVENTOS ORÇAMENTÁRIOS"_s,
                                       u"VERIFIQUE O VALOR NO ARQUIVO DA FOLHA DE PAGAMENTO (FP) E REFAÇA A "
                                       u"IMPORTAÇÃO."_s,
                                       texto,
                                       u"VALOR NÃO NUMÉRICO: USE \".\" COMO SEPARADOR DECIMAL, SEM SEPARADOR DE "
                                       u"MILHAR. O VALOR NÃO ENTRA NA SOMA."_s);
                                return;
                            }
                            a.TotalArquivo1 += *valor;
                        },
                        true);
    g.oficio = [](Arquivo& a) { a.oficio(1, QString(), a.TotalArquivo1); };
    return g;
}

} // namespace

void geradores::cpf(Geradores& g)
{
    g.adiciona(pessoal(u"951"_s, [](Arquivo& a, const fb::Linha& l) {
        a.ValidaTamanhoMinimo(32, u"NOME DO AGENTE PÚBLICO"_s, QString(), l[u"NOMEAGENTE"].texto());
        a.ValidaTamanhoMinimo(33, u"NOME DA MÃE DO AGENTE PÚBLICO"_s, QString(), l[u"NOMEMAE"].texto());
        a.ValidaTamanhoMinimo(35, u"ENDEREÇO DO AGENTE PÚBLICO"_s, QString(), l[u"ENDEREAGEN"].texto());
    }));
    g.adiciona(pessoal(u"952"_s, [](Arquivo& a, const fb::Linha& l) {
        if (l[u"TPDESLIGA"].texto().trimmed() != u"O")
            return;
        a.ValidaTamanhoMinimo(16, u"NOME DO PENSIONISTA"_s, QString(), l[u"NOMEPENSIO"].texto());
        a.ValidaTamanhoMinimo(17, u"ENDEREÇO COMPLETO DO PENSIONISTA"_s, QString(), l[u"ENDEREPENS"].texto());
    }));
    g.adiciona(pessoal(u"953"_s));
    g.adiciona(pessoal(u"954"_s));
    g.adiciona(pessoal(u"955"_s, [](Arquivo& a, const fb::Linha& l) {
        a.ValidaTamanhoMinimo(5, u"DESCRIÇÃO DO ITEM REMUNERATÓRIO EXTINTO"_s, QString(), l[u"DEITEMREMU"].texto());
    }));
    g.adiciona(pessoal(u"956"_s, [](Arquivo& a, const fb::Linha& l) {
        const QString numero = l[u"NUEXPECONS"].texto();
        if (SoNumeros(numero).isEmpty())
            a.erro(11, u"CPF do Agente Publ.: "_s + l[u"CDCPFAGENT"].texto(),
                   u"Verifique os dados de Importação da Folha de Pagamento Referente a este Agente."_s, numero,
                   u"Numero do Expediente da Concessão não foi Informado."_s);
    }));
    g.adiciona(pessoal(u"957"_s));
    g.adiciona(Gera958());
    g.adiciona(pessoal(u"959"_s, {}, true));
}
