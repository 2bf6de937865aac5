// Patrimony of the demo municipality: the streets and districts of the seat, the registry office,
// a sector in every unit, the inventory of earlier years (buildings with their address and
// coordinates, vehicles, equipment), the equipment taken in this year by the commitments for
// permanent material (delivered in parts, a month apart) and a donation in a month without any,
// monthly depreciation, a revaluation and write-offs. Deliberate problems: a
// store room whose sector has no destination, an asset registered by one word and a write-off
// without its reason.

#include "municipio.h"

#include <algorithm>
#include <array>
#include <map>

namespace demo {
namespace {

const QStringList Ruas = {"Rua Coronel José Bezerra", "Avenida Dom Aureliano Matos", "Rua Padre Cícero",
                          "Travessa São José", "Rua Barão do Rio Branco"};
const QStringList Bairros = {"Centro", "São José", "Alto da Boa Vista", "Nova Jaguaribe"};

// Movable assets: description, useful life in years, price of one.
struct Modelo {
    const char* descricao;
    int vida;
    int preco;

    // A purchase larger than one item is registered as a lot.
    QString descreve(const Decimal& valor) const
    {
        const int64_t quantidade = (valor * Decimal::deEscalado(1000000 / preco, 6)).inteiro();
        const QString nome = QString::fromUtf8(descricao);
        return quantidade > 1 ? nome + QStringLiteral(" (lote de %1 unidades)").arg(quantidade) : nome;
    }
};
const std::vector<Modelo> Equipamentos = {
    {"Computador desktop com monitor de 21 polegadas", 5, 4200}, {"Impressora multifuncional laser", 5, 2600},
    {"Armário de aço com duas portas", 10, 1100},                {"Cadeira giratória com braços", 10, 650},
    {"Condicionador de ar split de 12.000 BTUs", 10, 2900},       {"Mesa de escritório em L", 10, 900},
    {"Geladeira duplex de 400 litros", 10, 3800},                 {"Notebook de 14 polegadas", 5, 4800},
};

// Buildings of the older inventory: description, unit (organ and unit codes), area.
struct Imovel {
    const char* descricao;
    const char* orgao;
    const char* unidade;
    int area;
};
const std::vector<Imovel> Imoveis = {
    {"Prédio do Centro Administrativo Municipal", "02", "01", 1850},
    {"Escola de Ensino Fundamental Maria Lima", "04", "01", 2400},
    {"Hospital Municipal São Vicente", "05", "02", 3100},
};

// The seat of the municipality, in the Jaguaribe valley: south and west, so both negative.
const Decimal LatitudeSede = *Decimal::analisa(u"-5.512300");
const Decimal LongitudeSede = *Decimal::analisa(u"-38.265400");

class Patrimonio {
public:
    explicit Patrimonio(Municipio& m) : m_(m) {}

    void cadastros();
    void inventario();
    void aquisicoesDoAno();

private:
    struct Bem {
        int codigo;
        QDate entrada;
        Decimal valor, residual;
        int vida;
    };
    Bem incorpora(const Unidade& u, const QString& descricao, int tipo, const QDate& data, const Decimal& valor,
                  int vida, const fb::Valor& empenho, int setor);
    void movimento(const Bem& b, const QDate& data, char tipo, const Decimal& valor, const fb::Valor& historico,
                   bool depreciacao = false);
    // Depreciation at the end of every month of the year after the asset entered (and, for one
    // written off, before it left).
    void deprecia(const Bem& b, const QDate& saida = {});
    Decimal reais(int64_t minimo, int64_t maximo)
    {
        return Decimal::deEscalado(m_.sorte.entre(minimo * 100, maximo * 100), 2);
    }
    int setorDe(const QString& poder, const QString& orgao, const QString& unidade) const
    {
        const auto it = setores_.find(poder + orgao + unidade);
        return it == setores_.end() ? almoxarifado_ : it->second;
    }
    const Unidade& unidade(const QString& orgao, const QString& unidade) const
    {
        for (const Unidade& u : m_.unidades) {
            if (u.orgao == orgao && u.unidade == unidade)
                return u;
        }
        return m_.unidades.front();
    }

    Municipio& m_;
    std::map<QString, int> setores_; // by power, organ and unit
    int almoxarifado_ = 0;
    int cartorio_ = 0;
    int proximoBem_ = 1, proximoMovimento_ = 1;
    std::array<bool, 13> mesComEntrada_{}; // months of the year in which some asset entered
};

void Patrimonio::cadastros()
{
    for (qsizetype i = 0; i < Ruas.size(); ++i)
        m_.insere(QStringLiteral("CADRUA"), {"CODIGO", "DESCRICAO"}, {int(i + 1), Ruas[i]});
    for (qsizetype i = 0; i < Bairros.size(); ++i)
        m_.insere(QStringLiteral("CADBAIRRO"), {"CODIGO", "DESCRICAO"}, {int(i + 1), Bairros[i]});

    // The registry office is one more creditor, after those already there.
    cartorio_ = int(m_.t.consulta(QStringLiteral("SELECT COALESCE(MAX(CODIF), 0) + 1 FROM DESFOR")).valor(0, 0).inteiro());
    m_.insere(QStringLiteral("DESFOR"), {"CODIF", "NOME", "CEPCI"},
              {cartorio_, QStringLiteral("CARTÓRIO DE REGISTRO DE IMÓVEIS DE ") + m_.nomeMunicipio.toUpper(),
               m_.nomeMunicipio});

    // One destination and one sector per unit; the central store room was never given a destination.
    int codigo = 1;
    for (const Unidade& u : m_.unidades) {
        m_.insere(QStringLiteral("PT_CADPATD"), {"CODIGO_DES", "DESCRICAO_DES", "PODER_DES", "ORGAO_DES", "UNIDADE_DES"},
                  {codigo, u.nome.left(60), u.poder, u.orgao, u.unidade});
        m_.insere(QStringLiteral("PT_CADPATS"), {"CODIGO_SET", "DESCRICAO_SET", "CODIGO_DES_SET"},
                  {codigo * 10, (QStringLiteral("SEDE - ") + u.nome).left(60), codigo});
        setores_[u.poder + u.orgao + u.unidade] = codigo * 10;
        ++codigo;
    }
    almoxarifado_ = codigo * 10;
    m_.insere(QStringLiteral("PT_CADPATS"), {"CODIGO_SET", "DESCRICAO_SET", "CODIGO_DES_SET"},
              {almoxarifado_, QStringLiteral("ALMOXARIFADO CENTRAL"), fb::Valor()});
}

Patrimonio::Bem Patrimonio::incorpora(const Unidade& u, const QString& descricao, int tipo, const QDate& data,
                                      const Decimal& valor, int vida, const fb::Valor& empenho, int setor)
{
    Bem b{proximoBem_++, data, valor, (valor * *Decimal::analisa(u"0.1")).arredondado(2), vida};
    m_.insere(QStringLiteral("PT_CADPAT"),
              {"CODIGO_PAT", "DISCR_PAT", "CODIGO_TIP_PAT", "VALRES_PAT", "PERCENQTD_PAT", "NEMPG_PAT", "DTLAN_PAT",
               "EMPRESA_PAT", "CODIGO_SET_ATU_PAT"},
              {b.codigo, descricao, tipo, b.residual, vida, empenho, data, u.empresa, setor});
    movimento(b, data, 'A', valor, QStringLiteral("INCORPORAÇÃO AO PATRIMÔNIO"));
    if (data.year() == m_.ano)
        mesComEntrada_[size_t(data.month())] = true;
    return b;
}

void Patrimonio::movimento(const Bem& b, const QDate& data, char tipo, const Decimal& valor,
                           const fb::Valor& historico, bool depreciacao)
{
    m_.insere(QStringLiteral("PT_MOVBEM"),
              {"CODIGO_MOV", "CODIGO_PAT_MOV", "DATA_MOV", "TIPO_MOV", "VALOR_MOV", "HISTORICO_MOV", "DEPRECIACAO_MOV"},
              {proximoMovimento_++, b.codigo, data, QString(QChar::fromLatin1(tipo)), valor, historico,
               tipo == 'R' ? fb::Valor(depreciacao ? QStringLiteral("S") : QStringLiteral("N")) : fb::Valor()});
}

void Patrimonio::deprecia(const Bem& b, const QDate& saida)
{
    // straight line down to the residual value, a month's share at a time
    const Decimal mensal = ((b.valor - b.residual) * Decimal::deEscalado(1000000 / (b.vida * 12), 6)).arredondado(2);
    for (int mes = 1; mes <= 12; ++mes) {
        const QDate fim(m_.ano, mes, QDate(m_.ano, mes, 1).daysInMonth());
        if (fim > b.entrada && (!saida.isValid() || fim < saida))
            movimento(b, fim, 'R', mensal, QStringLiteral("DEPRECIAÇÃO DE %1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(m_.ano),
                      true);
    }
}

// What the units held before the year: buildings with their address and coordinates, a few vehicles
// and equipment, all depreciated along the year; one building revalued and two write-offs.
void Patrimonio::inventario()
{
    for (size_t i = 0; i < Imoveis.size(); ++i) {
        const Imovel& im = Imoveis[i];
        const Unidade& u = unidade(QString::fromLatin1(im.orgao), QString::fromLatin1(im.unidade));
        const QDate entrada(m_.ano - int(m_.sorte.entre(6, 25)), int(m_.sorte.entre(1, 12)), 10);
        const Bem b = incorpora(u, QString::fromUtf8(im.descricao), 2, entrada,
                                reais(400000, 2500000) * Decimal::deInteiro(m_.escala), 50,
                                QStringLiteral("%1").arg(m_.sorte.entre(1, 300), 5, 10, QLatin1Char('0')),
                                setorDe(u.poder, u.orgao, u.unidade));
        // a few hundred metres around the seat
        const Decimal desvioLat = Decimal::deEscalado(m_.sorte.entre(-4000, 4000), 6);
        const Decimal desvioLon = Decimal::deEscalado(m_.sorte.entre(-4000, 4000), 6);
        m_.t.executa(QStringLiteral("UPDATE PT_CADPAT SET CODIGO_RUA_PAT = ?, NUMERO_RUA_PAT = ?, CODIGO_BAIRRO_PAT = ?, "
                                    "CIDADE_PAT = ?, UF_PAT = 'CE', LATITUDE_PAT = ?, LONGITUDE_PAT = ?, NREGIS_PAT = ?, "
                                    "AREATOT_PAT = ?, CODIGO_CAR_PAT = ? WHERE CODIGO_PAT = ?"),
                     {int(i % size_t(Ruas.size())) + 1, QString::number(m_.sorte.entre(10, 900)),
                      int(i % size_t(Bairros.size())) + 1, m_.nomeMunicipio, LatitudeSede + desvioLat,
                      LongitudeSede + desvioLon, QStringLiteral("MAT-%1").arg(m_.sorte.entre(1000, 9999)),
                      Decimal::deInteiro(im.area), cartorio_, b.codigo});
        deprecia(b);
        if (i == 0)
            movimento(b, QDate(m_.ano, 7, 15), 'R', reais(50000, 150000),
                      QStringLiteral("REAVALIAÇÃO DO IMÓVEL POR LAUDO DE AVALIAÇÃO"));
    }

    const int quantos = 6 * m_.escala;
    for (int n = 0; n < quantos; ++n) {
        const Unidade& u = m_.unidades[size_t(m_.sorte.entre(0, int64_t(m_.unidades.size()) - 1))];
        const bool veiculo = n % 3 == 0;
        const Modelo& e = Equipamentos[size_t(m_.sorte.entre(0, int64_t(Equipamentos.size()) - 1))];
        const QDate entrada(m_.ano - int(m_.sorte.entre(1, 4)), int(m_.sorte.entre(1, 12)), int(m_.sorte.entre(1, 28)));
        const Bem b = incorpora(u, veiculo ? QStringLiteral("Veículo utilitário pickup cabine dupla 4x4") : QString::fromUtf8(e.descricao),
                                1, entrada, veiculo ? reais(150000, 260000) : reais(800, 9000), veiculo ? 10 : e.vida,
                                QStringLiteral("%1").arg(m_.sorte.entre(1, 300), 5, 10, QLatin1Char('0')),
                                setorDe(u.poder, u.orgao, u.unidade));
        // two of them leave the patrimony, the second without the reason recorded
        const QDate saida = n == 1 ? QDate(m_.ano, 8, 20) : (n == 2 ? QDate(m_.ano, 10, 6) : QDate());
        deprecia(b, saida);
        if (n == 1)
            movimento(b, saida, 'B', b.valor,
                      QStringLiteral("BAIXA POR INSERVIBILIDADE CONFORME LAUDO DA COMISSÃO DE PATRIMÔNIO"));
        if (n == 2)
            movimento(b, saida, 'B', b.valor, fb::Valor());
    }
}

// The commitments for equipment and permanent material bring their assets into the patrimony, the
// first a few days after they are made and the others a month apart, in the sector of the unit of
// their allocation.
void Patrimonio::aquisicoesDoAno()
{
    const fb::Resultado empenhos = m_.t.consulta(QStringLiteral(
        "SELECT E.NEMPG, E.DATAE, E.VADEM, D.PODER, D.ORGAO, D.UNIDADE FROM DESPES E "
        "INNER JOIN DESDIS D ON D.FICHA = E.FICHA "
        "WHERE D.EXTRA = 'N' AND E.CATEC STARTING WITH '4.4.90.52' AND E.VADEM > 0 AND E.PKEMPA IS NULL "
        "ORDER BY E.PKEMP"));
    for (size_t i = 0; i < empenhos.tamanho(); ++i) {
        const fb::Linha e(empenhos, i);
        const Unidade& u = unidade(e[u"ORGAO"].texto(), e[u"UNIDADE"].texto());
        const QDate primeira = e[u"DATAE"].data().addDays(m_.sorte.entre(2, 15));
        const int itens = int(m_.sorte.entre(1, 3));
        Decimal restante = e[u"VADEM"].decimal();
        for (int n = 0; n < itens; ++n) {
            const Modelo& modelo = Equipamentos[size_t(m_.sorte.entre(0, int64_t(Equipamentos.size()) - 1))];
            const Decimal valor =
                n == itens - 1 ? restante
                               : (restante * Decimal::deEscalado(m_.sorte.entre(20, 60), 2)).arredondado(2);
            restante -= valor;
            const QDate entrada = std::min(primeira.addDays(30 * n), QDate(m_.ano, 12, 31));
            const Bem b = incorpora(u, modelo.descreve(valor), 1, entrada, valor, modelo.vida,
                                    e[u"NEMPG"], setorDe(e[u"PODER"].texto(), e[u"ORGAO"].texto(), e[u"UNIDADE"].texto()));
            deprecia(b);
        }
    }

    // Received in the central store room in May: a table registered by one word.
    const Unidade& administracao = unidade(QStringLiteral("03"), QStringLiteral("01"));
    incorpora(administracao, QStringLiteral("Mesa"), 1, QDate(m_.ano, 5, 12), reais(300, 900), 10, fb::Valor(),
              almoxarifado_);

    // Donations, which come without a commitment, in the months nothing else entered.
    for (int mes = 2; mes <= 12; ++mes) {
        if (mesComEntrada_[size_t(mes)])
            continue;
        const Unidade& u = m_.unidades[size_t(m_.sorte.entre(0, int64_t(m_.unidades.size()) - 1))];
        const Modelo& modelo = Equipamentos[size_t(m_.sorte.entre(0, int64_t(Equipamentos.size()) - 1))];
        deprecia(incorpora(u, QStringLiteral("Doação: ") + QString::fromUtf8(modelo.descricao), 1,
                           QDate(m_.ano, mes, 20), reais(500, 4000), modelo.vida, fb::Valor(),
                           setorDe(u.poder, u.orgao, u.unidade)));
    }
}

} // namespace

void populaPatrimonio(Municipio& m)
{
    Patrimonio p(m);
    p.cadastros();
    p.inventario();
    p.aquisicoesDoAno();
}

} // namespace demo
