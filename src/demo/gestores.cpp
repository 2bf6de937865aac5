// Managers and expense authorisers of each managing unit, and the persons who send the files.

#include "app/documentos.h"
#include "municipio.h"

namespace demo {
namespace {

// Names are built from these two pools; because a surname is drawn twice, a person can carry the
// same surname in both positions.
const QStringList Nomes = {"Maria", "José", "Antônia", "Francisco", "Ana", "João", "Francisca",
                           "Antônio", "Raimunda", "Luiz", "Joana", "Pedro", "Luzia", "Carlos"};
const QStringList Sobrenomes = {"Silva", "Sousa", "Oliveira", "Lima", "Pereira", "Alves", "Bezerra",
                                "Rodrigues", "Ferreira", "Nogueira", "Holanda", "Cavalcante"};

// Each call makes three draws from the random source. For a given seed, the order of calls to
// pessoa and cpf therefore fixes every later name and number.
QString pessoa(Aleatorio& sorte)
{
    return sorte.escolhe(Nomes) + u' ' + sorte.escolhe(Sobrenomes) + u' ' + sorte.escolhe(Sobrenomes);
}

// The base is drawn from 100000000 to 999999999, so it never starts with zero, before documentos
// completes and formats it.
QString cpf(Aleatorio& sorte)
{
    return documentos::formataCpf(documentos::completaCpf(QString::number(sorte.entre(100000000, 999999999))));
}

// Office of the head of each entity.
QString cargoDoTitular(int empresa)
{
    // Entity 1 gives "00", 2 gives "02" and 6 gives "06". Every other entity, such as 3 or 5,
    // falls to "04".
    switch (empresa) {
    case 1: return QStringLiteral("00"); // Prefeito
    case 2: return QStringLiteral("02"); // Presidente da Câmara
    case 6: return QStringLiteral("06"); // Presidente de Órgão
    default: return QStringLiteral("04"); // Gerente de Fundo
    }
}
} // namespace

// Each managing unit gets one head, and entities 1 and 3 get two more officers. All of these rows
// draw their act numbers from one counter. A single RERED_RESP row follows.
void populaGestores(Municipio& m)
{
    const QStringList colunas = {"CODIGO", "NOME", "TIPO", "CODLO", "CPF", "INGRESSO", "VINCULO",
                                 "NOMEACAO", "DT_INICIO", "DT_FIM", "CARGO", "NUMEXP"};
    // Shared by every row, so each act number differs: 7 yields NOMEACAO "PORT007" and NUMEXP
    // "7/<year of posse>".
    int expediente = 1;
    for (const Unidade& u : m.unidades) {
        if (!u.gestora)
            continue;
        // Heads of entities 1 and 2 get "E"/"L" and start on posse. The others get "N"/"E" and a
        // February day of the previous year. Example: ano 2026 gives posse 2025-01-01, and ano
        // 2024 gives ((-1 % 4) + 4) % 4 = 3, so 2021-01-01.
        const bool eleito = u.empresa == 1 || u.empresa == 2;
        // terms of office begin on January 1st of 2021, 2025, 2029...
        const QDate posse(m.ano - (((m.ano - 2025) % 4) + 4) % 4, 1, 1);
        // The authoriser of the fund for social assistance was registered without the number of
        // the appointing act: a deliberate problem for GE.BAS.
        const bool semExpediente = u.empresa == 5;
        // DT_FIM is null. NUMEXP uses posse's year for every head, elected or not.
        m.insere(QStringLiteral("RERED_GEST"), colunas,
                 {0, pessoa(m.sorte), QStringLiteral("1"), u.codlo, cpf(m.sorte),
                  eleito ? QStringLiteral("E") : QStringLiteral("N"),
                  eleito ? QStringLiteral("L") : QStringLiteral("E"),
                  QStringLiteral("PORT%1").arg(expediente, 3, 10, QLatin1Char('0')),
                  eleito ? posse : QDate(m.ano - 1, 2, int(m.sorte.entre(1, 28))), fb::Valor(),
                  cargoDoTitular(u.empresa),
                  semExpediente ? fb::Valor() : fb::Valor(QStringLiteral("%1/%2").arg(expediente).arg(posse.year()))});
        // Incremented after each insert, including the officers' rows below.
        ++expediente;
        // Types "2" and "3", office "03", all starting March 1st of the previous year.
        if (u.empresa == 1 || u.empresa == 3) {
            // patrimony and procurement officers
            for (const char* tipo : {"2", "3"}) {
                m.insere(QStringLiteral("RERED_GEST"), colunas,
                         {0, pessoa(m.sorte), QString::fromLatin1(tipo), u.codlo, cpf(m.sorte),
                          QStringLiteral("C"), QStringLiteral("J"),
                          QStringLiteral("PORT%1").arg(expediente, 3, 10, QLatin1Char('0')),
                          QDate(m.ano - 1, 3, 1), fb::Valor(), QStringLiteral("03"),
                          QStringLiteral("%1/%2").arg(expediente).arg(m.ano - 1)});
                ++expediente;
            }
        }
    }

    // A single row with CODIGO 1. The CRC is "CE-0" plus five digits, and each CNPJ is eight
    // random digits followed by "0001" before completion.
    m.insere(QStringLiteral("RERED_RESP"),
             {"CODIGO", "GESTOR_CPF", "GESTOR_NOME", "GESTOR_CARGO", "CONT_CPF", "CONT_NOME", "CONT_CRC",
              "EMP_CNPJ", "EMP_NOME", "INF_CPF", "INF_NOME", "INF_CNPJ", "INF_EMPRESA"},
             {1, cpf(m.sorte), pessoa(m.sorte), QStringLiteral("00"), cpf(m.sorte), pessoa(m.sorte),
              QStringLiteral("CE-0%1/O").arg(m.sorte.entre(10000, 29999)),
              documentos::formataCnpj(documentos::completaCnpj(QString::number(m.sorte.entre(10000000, 99999999)) + QStringLiteral("0001"))),
              QStringLiteral("Contábil Sertão Assessoria Ltda"), cpf(m.sorte), pessoa(m.sorte),
              documentos::formataCnpj(documentos::completaCnpj(QString::number(m.sorte.entre(10000000, 99999999)) + QStringLiteral("0001"))),
              QStringLiteral("Jaguaribe Sistemas e Informática Ltda")});
}

} // namespace demo
