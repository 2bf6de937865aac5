// Procurement of the demo: the six processes the commitments already name, and one more process a
// month opened and homologated in that month, so that every month has processes, bidders, items
// and contracts to report. Two commissions judge them; three bidders compete for each item, one of
// them wins. Each process ends in a contract published in its month (the câmara signs one of them).
// Deliberate problems: a commission member without address, a publication in a medium the court
// has no code for.

#include "municipio.h"

#include <algorithm>

namespace demo {
namespace {

// Indexed by sequencia % 6. Since sequencia starts at 1, process 1 gets "CCO2" and process 6 gets
// "PE01".
const QStringList Modalidades = {"PE01", "CCO2", "TOM3", "CON4", "PP01", "CCO5"};
// Chosen by sequencia % 4.
const QStringList Criterios = {"Menor Preco Unitario", "Menor Preco Global", "Tecnica e Preco", "Melhor Tecnica"};
// Chosen by sequencia % 4 for both TIPOPUBL and NOMPUBL, except in the process flagged semCodigo.
const QStringList Veiculos = {"Diário Oficial do Município", "Diário Oficial do Estado", "Jornal de Grande Circulação",
                              "Quadro de Aviso"};

// centavos is the base unit price in cents: 2590 is 25.90.
struct Produto {
    const char *codigo, *descricao, *unidade;
    int centavos;
};
const Produto Produtos[] = {
    {"0001", "PAPEL A4 75G", "RESMA", 2590},          {"0002", "CANETA ESFEROGRÁFICA AZUL", "CAIXA", 4250},
    {"0003", "TONER PARA IMPRESSORA LASER", "UNIDADE", 18900}, {"0004", "ARROZ TIPO 1", "KG", 589},
    {"0005", "FEIJÃO CARIOCA", "KG", 812},            {"0006", "MATERIAL DE LIMPEZA (KIT)", "KIT", 9870},
    {"0007", "COMBUSTÍVEL GASOLINA COMUM", "LITRO", 629}, {"0008", "MEDICAMENTO DIPIRONA 500MG", "CAIXA", 1235},
};

// Chosen by sequencia % 5, and written both as the process object and as the contract object.
const char* const Objetos[] = {"AQUISIÇÃO DE MATERIAL DE EXPEDIENTE PARA AS SECRETARIAS",
                               "AQUISIÇÃO DE GÊNEROS ALIMENTÍCIOS PARA A MERENDA ESCOLAR",
                               "AQUISIÇÃO DE MATERIAL DE LIMPEZA E HIGIENE",
                               "FORNECIMENTO DE COMBUSTÍVEL PARA A FROTA MUNICIPAL",
                               "AQUISIÇÃO DE MEDICAMENTOS PARA A FARMÁCIA BÁSICA"};

// novo marks the twelve monthly processes. Those are inserted into CADLIC and CONTRATOS, while the
// others already exist and are only updated.
struct Processo {
    QString numlic, contrato;
    QDate abertura;
    bool novo;
};

// The commissions and their members; the special commission's substitute has no address.
void comissoes(Municipio& m)
{
    // Commission 1 is type "P" for the whole year. Commission 2 is type "E" from March 1st with no
    // end date.
    const QStringList colunas = {"CODCOMISS", "DATA", "PORTARIA", "TIPO", "DT_INI_PI", "DT_FIM_PI"};
    m.insere(QStringLiteral("COMISSAO"), colunas,
             {1, m.data(1, 2), QStringLiteral("005/%1").arg(m.ano), QStringLiteral("P"), m.data(1, 2), m.data(12, 31)});
    m.insere(QStringLiteral("COMISSAO"), colunas,
             {2, m.data(3, 1), QStringLiteral("041/%1").arg(m.ano), QStringLiteral("E"), m.data(3, 1), fb::Valor()});
    // A null endereco or telefone becomes a null column.
    const struct {
        int comissao;
        const char *cpf, *nome, *endereco, *telefone, *cargo;
    } Membros[] = {
        {1, "529.982.247-25", "MARCOS VINÍCIUS ALENCAR", "AV. CENTRAL, 900, CENTRO", "(88) 3521-0000", "Presidente"},
        {1, "111.444.777-35", "ANA LÚCIA FREITAS", "RUA DAS FLORES, 12, CENTRO", "(88) 99612-3456", "Membro"},
        {1, "853.513.468-93", "RITA DE CÁSSIA SALES", "RUA DO ROSÁRIO, 70, ALTO", nullptr, "Membro"},
        {1, "390.533.447-05", "BRUNO TELES DE SOUSA", "RUA NOVA, 31, CENTRO", nullptr, "Suplente"},
        {2, "714.602.380-01", "HELENA BEZERRA CAVALCANTE", "RUA SANTOS DUMONT, 55", "(88) 3521-4455",
         "Presidente da Comissão"},
        {2, "046.178.193-04", "FRANCISCO DAS CHAGAS LIMA", "TRAVESSA DO COMÉRCIO, 8", nullptr, "Membro"},
        {2, "275.485.120-82", "LUZIA HOLANDA PEREIRA", nullptr, nullptr, "Membro Suplente"},
    };
    // The CPFs are written as they stand, already formatted.
    for (const auto& p : Membros)
        m.insere(QStringLiteral("MEMBROS"), {"CODCOMISS", "CPF", "NOME", "ENDERECO", "TELEFONE", "CARGO"},
                 {p.comissao, QString::fromLatin1(p.cpf), QString::fromUtf8(p.nome),
                  p.endereco ? fb::Valor(QString::fromUtf8(p.endereco)) : fb::Valor(),
                  p.telefone ? fb::Valor(QString::fromLatin1(p.telefone)) : fb::Valor(), QString::fromUtf8(p.cargo)});
}

} // namespace

void populaLicitacoes(Municipio& m)
{
    // These product codes are also what each CADPRO row refers to.
    for (const Produto& p : Produtos)
        m.insere(QStringLiteral("CADEST"), {"CADPRO", "DISC1", "UNID1"},
                 {QString::fromLatin1(p.codigo), QString::fromUtf8(p.descricao), QString::fromLatin1(p.unidade)});
    comissoes(m);

    // the processes the host already has, with the contracts the commitments name, and one a month
    std::vector<Processo> processos;
    // Existing processes, in NUMLIC order, get contract codes by position: the first gets
    // "001/<ano>", the second "002/<ano>". The contract UPDATE below matches CONTRATOS rows by
    // those codes.
    const fb::Resultado r = m.t.consulta(QStringLiteral("SELECT NUMLIC, DATAE FROM CADLIC ORDER BY NUMLIC"));
    for (size_t i = 0; i < r.tamanho(); ++i)
        processos.push_back({r.valor(i, 0).texto(), QStringLiteral("%1/%2").arg(i + 1, 3, 10, QLatin1Char('0')).arg(m.ano),
                             r.valor(i, 1).data(), false});
    // Monthly processes are numbered 101/<ano> to 112/<ano> and opened on day 2 of their month.
    // Each one's contract code equals its process number.
    for (int mes = 1; mes <= 12; ++mes)
        processos.push_back({QStringLiteral("%1/%2").arg(100 + mes).arg(m.ano),
                             QStringLiteral("%1/%2").arg(100 + mes).arg(m.ano), m.data(mes, 2), true});

    // the creditors that bid, and the prefeitura's allocations for consumables
    std::vector<std::pair<int, QString>> credores;
    // Creditors with CODIF up to 250 can bid.
    const fb::Resultado c = m.t.consulta(QStringLiteral("SELECT CODIF, NOME FROM DESFOR WHERE CODIF <= 250 ORDER BY CODIF"));
    for (size_t i = 0; i < c.tamanho(); ++i)
        credores.push_back({int(c.valor(i, 0).inteiro()), c.valor(i, 1).texto()});
    // Limited to the prefeitura's (entity 1) allocations whose element starts with 3.3.90.30.
    std::vector<int> fichas;
    for (const Dotacao& d : m.dotacoes) {
        if (d.empresa == 1 && d.catec.startsWith(QStringLiteral("3.3.90.30")))
            fichas.push_back(d.ficha);
    }
    // With fewer than three creditors, the loop drawing three distinct bidders would never end.
    // With no ficha, there is nothing to index.
    if (credores.size() < 3 || fichas.empty())
        return;
    // When obra 2 exists, process 14's contract is linked to it.
    const bool temEscola = !m.t.consulta(QStringLiteral("SELECT 1 FROM CADOBRA WHERE SEQUENCIAL = 2")).vazio();

    // Counts every process, the existing ones first. With six existing processes, the monthly ones
    // run from 7 to 18, so 12 is June, 14 August, 15 September and 17 November.
    int sequencia = 0;
    for (const Processo& p : processos) {
        ++sequencia;
        // opened, published three days later, awarded and homologated within the month when new
        const QDate homologacao = p.novo ? p.abertura.addDays(18) : p.abertura.addDays(25);
        const QDate publicacao = p.abertura.addDays(3);
        const int veiculo = sequencia % Veiculos.size();
        const bool semCodigo = sequencia == 17; // November's: a medium the court has no code for
        const QString objeto = QString::fromUtf8(Objetos[sequencia % std::size(Objetos)]);
        if (p.novo)
            m.insere(QStringLiteral("CADLIC"), {"NUMLIC", "DATAE", "OBJETO"}, {p.numlic, p.abertura, objeto});

        // three bidders; each item goes to one of them
        std::vector<std::pair<int, QString>> licitantes;
        // Draws with rejection until three distinct creditors are found. Pairs compare both code
        // and name.
        while (licitantes.size() < 3) {
            const auto& candidato = credores[size_t(m.sorte.entre(0, int64_t(credores.size()) - 1))];
            if (std::find(licitantes.begin(), licitantes.end(), candidato) == licitantes.end())
                licitantes.push_back(candidato);
        }
        for (const auto& [codif, nome] : licitantes)
            m.insere(QStringLiteral("PROLIC"), {"NUMLIC", "CODIF", "NOME"}, {p.numlic, codif, nome});
        // estimado sums quantity × (base price + 1.50). contratado sums the winners' totals.
        Decimal estimado, contratado;
        int vencedorPrincipal = 0;
        const int itens = int(m.sorte.entre(2, 4));
        for (int item = 1; item <= itens; ++item) {
            // Two to four items, each with its own product, quantity, ficha and winner, any of
            // which may repeat between items.
            const Produto& produto = Produtos[size_t(m.sorte.entre(0, int64_t(std::size(Produtos)) - 1))];
            const int64_t quantidade = m.sorte.entre(10, 500);
            const int ficha = fichas[size_t(m.sorte.entre(0, int64_t(fichas.size()) - 1))];
            const size_t vencedor = size_t(m.sorte.entre(0, 2));
            for (size_t l = 0; l < licitantes.size(); ++l) {
                // the winner's price is the lowest
                const int centavos = produto.centavos + (l == vencedor ? 0 : int(m.sorte.entre(10, 300)));
                const Decimal unitario = Decimal::deEscalado(centavos, 2);
                const Decimal total = unitario * Decimal::deInteiro(quantidade);
                // Each item gets three rows, one per bidder. SUBEM is 1 only on the winner's row.
                m.insere(QStringLiteral("CADPRO"),
                         {"NUMLIC", "ITEM", "CODIF", "CADPRO", "QUAN1", "VAUN1", "VATO1", "SUBEM", "FICHA"},
                         {p.numlic, item, licitantes[l].first, QString::fromLatin1(produto.codigo),
                          Decimal::deInteiro(quantidade), unitario, total, l == vencedor ? 1 : 0, ficha});
                if (l == vencedor) {
                    contratado += total;
                    // The winner of item 1 becomes the contract's creditor.
                    if (item == 1)
                        vencedorPrincipal = licitantes[l].first;
                }
            }
            // Example: 100 resmas of paper give 100 × (2590 + 150) = 274000 cents, which is
            // 2740.00.
            estimado += Decimal::deEscalado(quantidade * (produto.centavos + 150), 2);
        }
        // Serves both kinds of process. DTENV is the day after opening, DTADJ two days before
        // homologation, and HORABE an hour from 9 to 13.
        m.t.executa(
            QStringLiteral("UPDATE CADLIC SET MODLIC = ?, DISCR7 = ?, DISCR = ?, NUMPRO = ?, VALOR = ?, DTENV = ?, "
                           "DTADJ = ?, DTHOM = ?, HORABE = ?, TIPOPUBL = ?, NOMPUBL = ?, DTPUB = ?, NROPUBL = ? "
                           "WHERE NUMLIC = ?"),
            {Modalidades[sequencia % Modalidades.size()], Criterios[sequencia % Criterios.size()], objeto,
             QStringLiteral("%1/%2").arg(sequencia, 4, 10, QLatin1Char('0')).arg(m.ano), estimado,
             p.abertura.addDays(1), homologacao.addDays(-2), homologacao, QTime(9 + sequencia % 5, 0),
             semCodigo ? QStringLiteral("Portal da Transparência") : Veiculos[veiculo],
             semCodigo ? QStringLiteral("PORTAL DO MUNICÍPIO") : Veiculos[veiculo] + QStringLiteral(" de ") + m.nomeMunicipio,
             publicacao, QString::number(sequencia), p.numlic});
        // September's process was judged without a registered commission
        if (sequencia != 15)
            m.insere(QStringLiteral("LICITCOMISS"), {"NUMLIC", "CODCOMISS"},
                     {p.numlic, p.abertura.month() >= 3 && sequencia % 3 == 0 ? 2 : 1});

        // the contract: signed after the homologation, published within the month of its signature
        const QDate assinatura = homologacao.addDays(2);
        // Caps the publication date at month end. For an existing process signed on day 29 of a
        // 30-day month, that means day 30 instead of the next month.
        const QDate fimDoMes(assinatura.year(), assinatura.month(), assinatura.daysInMonth());
        // The values follow both the INSERT column list and the UPDATE placeholders, with CODIGO
        // last as the WHERE key. Reordering either list breaks the other. EMPRESA is 2 only for
        // process 12, TIPOCO is "A1" for every fourth process, and the term ends one year minus a
        // day after signing.
        const fb::Parametros contrato = {vencedorPrincipal,
                                         sequencia == 12 ? 2 : 1,
                                         std::min(assinatura.addDays(2), fimDoMes),
                                         sequencia % 4 == 0 ? QStringLiteral("A1") : QStringLiteral("O1"),
                                         assinatura,
                                         assinatura.addYears(1).addDays(-1),
                                         contratado,
                                         sequencia == 14 && temEscola ? fb::Valor(2) : fb::Valor(),
                                         assinatura,
                                         objeto,
                                         p.contrato};
        if (p.novo)
            m.insere(QStringLiteral("CONTRATOS"),
                     {"CODIF", "EMPRESA", "DTPUBL", "TIPOCO", "VIGENI", "VIGENF", "VALCON", "NUMOBRA", "DTASSI",
                      "OBJETO", "CODIGO"},
                     contrato);
        else
            m.t.executa(QStringLiteral("UPDATE CONTRATOS SET CODIF = ?, EMPRESA = ?, DTPUBL = ?, TIPOCO = ?, "
                                       "VIGENI = ?, VIGENF = ?, VALCON = ?, NUMOBRA = ?, DTASSI = ?, OBJETO = ? "
                                       "WHERE CODIGO = ?"),
                        contrato);
    }
    // Applies to every CADOBRA row, not only the obra linked above.
    m.t.executa(QStringLiteral("UPDATE CADOBRA SET DATACON = DATAINI"));
}

} // namespace demo
