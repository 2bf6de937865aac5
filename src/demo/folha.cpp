// The payroll system's files of one month (.CPF), as the municipality would receive them: a set
// that imports cleanly, and a damaged copy whose faults the import must name without storing
// anything.

#include "app/win1252.h"
#include "municipio.h"

#include <QDir>
#include <QFile>

namespace demo {

namespace {

// The records of one file, by prefix; "MMMMMM" stands for the year and month.
struct ArquivoDemo {
    // File-name prefix. grava() appends year, month and ".CPF", so a March file is AP followed by
    // the year and 03.
    const char* prefixo;
    // Comma-separated records with quoted text fields. grava() replaces each MMMMMM by the year
    // and month it is given.
    QStringList linhas;
};

// The clean set, nine files. Apart from MMMMMM every field is written exactly as given here.
QList<ArquivoDemo> folhaDoMes()
{
    return {
        {"AP",
         {QStringLiteral(
              R"("951","057",MMMMMM,"02","01","12345678909","1","1","012/2020","1",20200115,"1","1234",20190510,20190512,20200201,"000123","1","1","2","231105","01",40,1,"12345678901","2001234567890","SSPCE","123456789012","2","7","F","MARIA DA SILVA SOUSA","ANTONIA DA SILVA","JOSE DE SOUSA","RUA A, 10 - CENTRO","88999990000",19850312,2,MMMMMM)"),
          QStringLiteral(
              R"("951","057",MMMMMM,"03","01","52998224725","1","2","031/2021","1",20210301,"1","1301",20210210,20210212,20210315,"000245","1","1","2","322205","03",30,1,"12078945612","2004567891234","SSPCE","987654321098","1","6","M","JOAO PEREIRA LIMA","FRANCISCA PEREIRA","ANTONIO LIMA","AV. BEZERRA DE MENEZES, 1500, APTO 2","85988887777",19900721,0,MMMMMM)"),
          QStringLiteral(
              R"("951","057",MMMMMM,"02","02","11144477735","2","3","044/2025","2",20250110,"2","55",20241205,20241206,20250201,"000301","1","2","1","515105","04",40,2,"13098712345","9988776655443","SSPCE","112233445566","1","5","F","ANA","MARIA JOSE DO NASCIMENTO",,"SITIO LAGOA, S/N - ZONA RURAL","88977776666",19780105,1,MMMMMM)")}},
        {"DS",
         {QStringLiteral(
             R"("952","057",MMMMMM,"02","01","98765432100","1","1","007/2010","2025/0042","O","1",20250301,20250305,"39053344705","RAIMUNDA ALVES COSTA","RUA DAS FLORES 200 BAIRRO ALTO","88966665555",MMMMMM)")}},
        {"RA",
         {QStringLiteral(
             R"("953","057",MMMMMM,"03","01","11122233396","1","1","015/2015","2024/0008","2025/0011","1","1",20250303,20250304,"1","2201",20240101,20240105,MMMMMM)")}},
        {"IR",
         {QStringLiteral(
              R"("954","057",1001,"1","VENCIMENTO BASE","1","1000",20000101,20000105,"DEC-01",20000110,20000112,"1",MMMMMM)"),
          QStringLiteral(
              R"("954","057",2001,"1","SUBSIDIO DE VEREADOR","1","2105",20210101,20210105,"DEC-02",20210110,20210112,"1",MMMMMM)")}},
        {"ER",
         {QStringLiteral(
             R"("955","057",1050,"2","GRATIFICACAO DE ESTIMULO EXTINTA","1","1450",20250220,20250222,"DEC-09",20250225,20250226,"2",MMMMMM)")}},
        {"CR",
         {QStringLiteral(
              R"("956","057",MMMMMM,"02","01","12345678909","1","1","012/2020",1001,"2020/15","1",20200201,20200203,MMMMMM)"),
          QStringLiteral(
              R"("956","057",MMMMMM,"03","01","52998224725","1","2","031/2021",1001,"S/N","1",20210320,20210322,MMMMMM)")}},
        {"SR",
         {QStringLiteral(
             R"("957","057",MMMMMM,"02","01","12345678909","1","1","012/2020",1050,"2025/0003","1",20250228,20250301,MMMMMM)")}},
        {"FP",
         {QStringLiteral(
              R"("958","057",MMMMMM,"02","01",MMMMMM,"AN",20250328,MMMMMM,48250.75,6120.40,350.00,40000.00,4400.00,8000.00,11.00,20.00)"),
          QStringLiteral(
              R"("958","057",MMMMMM,"03","01",MMMMMM,"PN",20250328,MMMMMM,3200.00,0.00,0.00,3200.00,352.00,640.00,11.00,20.00)")}},
        {"AF",
         {QStringLiteral(
              R"("959","057",MMMMMM,"02","01",MMMMMM,"AN",20250328,"12345678909","1","1","012/2020",1001,3500.00,"1",MMMMMM,40)"),
          QStringLiteral(
              R"("959","057",MMMMMM,"03","01",MMMMMM,"AN",20250328,"52998224725","1","2","031/2021",1001,2800.50,"1",MMMMMM,30)"),
          QStringLiteral(
              R"("959","057",MMMMMM,"02","02",MMMMMM,"AN",20250328,"11144477735","2","3","044/2025",1001,1518.00,"1",MMMMMM,40)"),
          QStringLiteral(
              R"("959","057",MMMMMM,"03","01",MMMMMM,"PN",20250328,"98765432100","1","1","007/2010",1001,3200.00,"1",MMMMMM,0)")}},
    };
}

// The damaged copy: a name typed without quotes around its comma (one item too many), a payroll
// sheet of another month, a suspension cut short, a grant's act number whose quote runs into the next field.
void estraga(QList<ArquivoDemo>& arquivos, const QString& outroMes)
{
    // Indices and field positions rely on the lines as folhaDoMes() returns them. Reordering or
    // shortening those lists changes which record is damaged or breaks the indexing.
    for (ArquivoDemo& a : arquivos) {
        const QByteArray prefixo(a.prefixo);
        // Dropping the quotes and ", APTO 2" leaves one unquoted comma inside the address, so the
        // record splits into one field too many.
        if (prefixo == "AP")
            a.linhas[1].replace(QStringLiteral("\"AV. BEZERRA DE MENEZES, 1500, APTO 2\""),
                                QStringLiteral("AV. BEZERRA DE MENEZES, 1500"));
        else if (prefixo == "FP")
            a.linhas[1] = a.linhas[1].section(u',', 0, 7) + u',' + outroMes + u',' + a.linhas[1].section(u',', 9);
        else if (prefixo == "SR")
            a.linhas[0] = a.linhas[0].section(u',', 0, 12);
        else if (prefixo == "CR")
            a.linhas[1].replace(QStringLiteral("\"S/N\""), QStringLiteral("\"S/N"));
    }
}

// Writes each file with CRLF line endings, encoded by win1252::codifica. Any failure to open or
// write stops everything with ErroInstalacao, which names the file and Qt's error text.
void grava(const QString& pasta, const QList<ArquivoDemo>& arquivos, const QString& ano, const QString& mes)
{
    QDir().mkpath(pasta);
    for (const ArquivoDemo& a : arquivos) {
        QString texto;
        for (const QString& l : a.linhas)
            texto += QString(l).replace(QStringLiteral("MMMMMM"), ano + mes) + QStringLiteral("\r\n");
        QFile f(pasta + u'/' + QString::fromLatin1(a.prefixo) + ano + mes + QStringLiteral(".CPF"));
        if (!f.open(QIODevice::WriteOnly) || f.write(win1252::codifica(texto)) < 0)
            throw ErroInstalacao(QStringLiteral("Não foi possível gravar ") + f.fileName() + QStringLiteral(": ")
                                 + f.errorString());
    }
}

} // namespace

// Writes the clean set for month 03 into FOLHA, then damages the same list and writes it into
// FOLHA/DANIFICADA for the same month. estraga() must run after the first grava() call, because it
// changes the list in place.
void gravaFolha(const QString& pasta, int ano)
{
    const QString a = QString::number(ano);
    QList<ArquivoDemo> arquivos = folhaDoMes();
    grava(pasta + QStringLiteral("/FOLHA"), arquivos, a, QStringLiteral("03"));
    estraga(arquivos, a + QStringLiteral("02"));
    grava(pasta + QStringLiteral("/FOLHA/DANIFICADA"), arquivos, a, QStringLiteral("03"));
}

} // namespace demo
