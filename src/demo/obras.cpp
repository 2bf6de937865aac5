// Public works of the demo: the paving of the centre (the work the host already knows, paid by the
// urbanism organ's works allocations), a school of the education organ, a monthly engineering service
// on the sewage network, and a health post started in March without its engineer or contractor, for
// the error log. A work is reported in the accounts of the month of its first commitment; the
// commitments it pays for name it in CODOBRA, so that each one is a measurement.

#include "municipio.h"

namespace demo {
namespace {

struct ObraDemo {
    int codigo;
    const char* tipo;    // "O" work, "S" engineering service
    const char* execucao;
    const char* descricao;
    const char* orgao;   // the host organ whose commitments pay for it
    const char* catec;   // the element of those commitments; none for a work not paid for yet
    bool mensal;         // only the first commitment of each month (a service measured monthly)
    const char* engenheiro, *cpf, *crea;
    const char* empresa, *cnpj, *endereco;
    int valor;           // in reais
};

const ObraDemo Obras[] = {
    {1, "O", "I", "PAVIMENTAÇÃO DE RUAS DO BAIRRO CENTRO", "07", "4.4.90.51", false, "JOSÉ ARAÚJO LIMA",
     "11144477735", "060123456-7", "CONSTRUTORA SERTÃO LTDA", "11222333000181", "RUA DOM PEDRO II, 300, CENTRO",
     850000},
    {2, "O", "I", "CONSTRUÇÃO DE ESCOLA DE ENSINO FUNDAMENTAL COM SEIS SALAS NO DISTRITO DE SÃO JOSÉ", "04",
     "4.4.90.51", false, "MARIA DE FÁTIMA NOGUEIRA", "52998224725", "060765432-1", "EDIFICAR ENGENHARIA EIRELI",
     "12345678000195", "AVENIDA BEZERRA DE MENEZES, 1500, FORTALEZA", 1200000},
    {3, "S", "M", "MANUTENÇÃO DA REDE DE ESGOTO E DAS ESTAÇÕES ELEVATÓRIAS", "07", "3.3.90.39", true,
     "PEDRO HENRIQUE SAMPAIO", "39053344705", "060998877-0", "SANEAR SERVIÇOS DE ENGENHARIA LTDA",
     "98765432000198", "RUA CEL. JOSÉ BEZERRA, 45, CENTRO", 180000},
    // no engineer yet: OS.OSE reports it
    {4, "O", "D", "CONSTRUÇÃO DE POSTO DE SAÚDE NO SÍTIO BOA VISTA", "05", nullptr, false, nullptr, nullptr,
     nullptr, nullptr, nullptr, nullptr, 320000},
};

// The organ's court codes as the register keeps them: the power's and the organ's, two digits each.
fb::Valor orgaoObra(Municipio& m, const char* orgao)
{
    const fb::Resultado r = m.t.consulta(
        QStringLiteral("SELECT FIRST 1 LPAD(TRIM(P.CODTCE), 2, '0') || LPAD(TRIM(O.CODTCE), 2, '0') FROM TABORGAO O "
                       "INNER JOIN TABPODER P ON P.PODER = O.PODER WHERE O.ORGAO = ? ORDER BY O.PODER"),
        {QString::fromLatin1(orgao)});
    return r.vazio() ? fb::Valor() : r.valor(0, 0);
}

fb::Valor texto(const char* t) { return t ? fb::Valor(QString::fromUtf8(t)) : fb::Valor(); }

} // namespace

void populaObras(Municipio& m)
{
    for (const ObraDemo& o : Obras) {
        // the commitments of the organ's allocations of the element, in date order
        const fb::Resultado e = m.t.consulta(
            QStringLiteral("SELECT D.PKEMP, D.DATAE FROM DESPES D INNER JOIN DESDIS B ON B.FICHA = D.FICHA "
                           "WHERE B.EXTRA = 'N' AND B.ORGAO = ? AND D.CATEC STARTING WITH ? AND D.VADEM > 0 ORDER BY D.DATAE, D.PKEMP"),
            {QString::fromLatin1(o.orgao), QString::fromLatin1(o.catec ? o.catec : "-")});
        const QDate inicio = o.catec ? (e.vazio() ? QDate() : e.valor(0, 1).data()) : m.data(3, 16);
        if (!inicio.isValid())
            continue;
        int mesAnterior = 0;
        for (size_t i = 0; i < e.tamanho(); ++i) {
            const QDate data = e.valor(i, 1).data();
            if (o.mensal && data.month() == mesAnterior)
                continue;
            mesAnterior = data.month();
            m.t.executa(QStringLiteral("UPDATE DESPES SET CODOBRA = ? WHERE PKEMP = ? OR PKEMPA = ?"),
                        {o.codigo, e.valor(i, 0), e.valor(i, 0)});
        }
        if (o.codigo != 1) // the host already knows the paving
            m.insere(QStringLiteral("CADOBRA"), {"SEQUENCIAL", "DESCRICAO", "DATAINI"},
                     {o.codigo, QString::fromUtf8(o.descricao), inicio});
        const bool comEmpresa = o.empresa != nullptr;
        m.insere(QStringLiteral("RERED_OBRA"),
                 {"CODIGO_OBR", "DATA_INI_OBR", "TIPO_OBR", "DESCRICAO_OBR", "TIPO_EXEC_OBR", "DATA_TERMINO_OBR",
                  "VALOR_OBR", "REGISTRO_OBR", "REG_ENGENHEIRO_OBR", "NOME_ENGENHEIRO_OBR", "CPF_ENGENHEIRO_OBR",
                  "DATA_INI_ENGENHEIRO_OBR", "CNPJ_EMP_ENGENHEIRO_OBR", "NOME_EMP_ENGENHEIRO_OBR", "REG_EMP_OBR",
                  "FONE_EMP_OBR", "ENDERECO_EMP_OBR", "CEP_EMP_OBR", "CIDADE_EMP_OBR", "UF_EMP_OBR", "ORGAO_OBR",
                  "DATA_PRESTACAO_OBR", "DATA_CAD_OBR"},
                 {o.codigo, inicio, QString::fromLatin1(o.tipo), QString::fromUtf8(o.descricao),
                  QString::fromLatin1(o.execucao), inicio.addMonths(10), Decimal::deInteiro(o.valor),
                  QStringLiteral("CE%1%2").arg(m.ano).arg(o.codigo, 4, 10, QLatin1Char('0')), texto(o.crea),
                  texto(o.engenheiro), texto(o.cpf), o.engenheiro ? fb::Valor(inicio) : fb::Valor(), texto(o.cnpj),
                  texto(o.empresa), comEmpresa ? fb::Valor(QStringLiteral("CE%1").arg(4100 + o.codigo)) : fb::Valor(),
                  comEmpresa ? fb::Valor(QStringLiteral("8835%1").arg(210000 + o.codigo * 111)) : fb::Valor(),
                  texto(o.endereco), comEmpresa ? fb::Valor(QStringLiteral("63540000")) : fb::Valor(),
                  comEmpresa ? fb::Valor(m.nomeMunicipio) : fb::Valor(),
                  comEmpresa ? fb::Valor(QStringLiteral("CE")) : fb::Valor(), orgaoObra(m, o.orgao),
                  QDate(inicio.year(), inicio.month(), inicio.daysInMonth()), inicio});
    }
}

} // namespace demo
