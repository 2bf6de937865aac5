// The payroll system's side of the demo: the payroll sheets file (FP) of every month, in the folder
// FOLHA of the data folder, from the payroll types the host recorded on the liquidations. Its
// totals agree with the month's payroll liquidations, except in May, where one sheet is 10.00
// over, so that the comparison has a difference to find.

#include "municipio.h"

#include <QDir>
#include <QFile>
#include <map>

namespace demo {

void populaFolhaExterna(Municipio& m, const QString& pastaDados)
{
    // One sheet per month, budget unit and payroll type.
    const fb::Resultado r = m.t.consulta(
        QStringLiteral("SELECT EXTRACT(MONTH FROM L.DATAE), B.ORGAO, B.UNIDADE, L.RERED_TIPOFOLHA, SUM(L.VADEM) "
                       "FROM DESLIQ L INNER JOIN DESPES D ON D.PKEMP = L.PKEMP "
                       "INNER JOIN DESDIS B ON B.FICHA = D.FICHA INNER JOIN DESFOR C ON C.CODIF = D.CODIF "
                       "WHERE L.RERED_TIPOFOLHA IS NOT NULL AND L.VADEM > 0 AND B.EXTRA = 'N' "
                       "GROUP BY 1, 2, 3, 4 ORDER BY 1, 2, 3, 4"));
    std::map<int, QByteArray> arquivos;
    for (size_t i = 0; i < r.tamanho(); ++i) {
        const int mes = int(r.valor(i, 0).inteiro());
        QByteArray& linhas = arquivos[mes];
        Decimal total = r.valor(i, 4).decimal();
        if (mes == 5 && linhas.isEmpty())
            total += Decimal::deInteiro(10);
        const Decimal desconto = (total * *Decimal::analisa(u"0.11")).arredondado(2);
        const QString competencia = QStringLiteral("%1%2").arg(m.ano).arg(mes, 2, 10, QLatin1Char('0'));
        const QString emissao = m.data(mes, QDate(m.ano, mes, 1).daysInMonth()).toString(QStringLiteral("yyyyMMdd"));
        linhas += QStringLiteral("\"958\",\"057\",%1,\"%2\",\"%3\",%4,\"%5\",%6,%4,%7,%8,0.00,%7,%8,0.00,11.00,0.00\r\n")
                      .arg(m.ano)
                      .arg(r.valor(i, 1).texto().right(2), r.valor(i, 2).texto().right(2), competencia,
                           r.valor(i, 3).texto(), emissao, total.texto(2), desconto.texto(2))
                      .toLatin1();
    }
    const QString pasta = pastaDados + QStringLiteral("FOLHA/");
    QDir().mkpath(pasta);
    for (const auto& [mes, linhas] : arquivos) {
        QFile f(pasta + QStringLiteral("FP%1%2.CPF").arg(m.ano).arg(mes, 2, 10, QLatin1Char('0')));
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(linhas) != linhas.size())
            throw ErroInstalacao(QStringLiteral("Não é possível gravar ") + f.fileName());
    }
}

} // namespace demo
