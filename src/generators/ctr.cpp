// Control file RC.CTR (999): the persons responsible for generating and sending the month's
// accounts, from the senders register.

#include "engine/formatadores.h"
#include "geradores.h"
#include "parametrizacao.h"

namespace {

// Builds the 999 generator, which writes one line per row of RERED_RESP and then checks the length
// of its five name fields.
Gerador Gera999()
{
    return {
        QStringLiteral("999"),
        // The register keeps one row; every row there is sent, in the order of its key.
        [](const ValoresExecucao&) { return QStringLiteral("SELECT * FROM RERED_RESP ORDER BY CODIGO"); },
        [](Arquivo& a, const fb::Linha& r) {
            // Field 1 is the file's own code cut to 3 characters. Each CPF and CNPJ column keeps
            // only its digits (SoNumeros) before being cut to 11 or 14. Names and company names
            // are cut to 40 or 60 characters.
            a.escreve({TCE_Texto(a.codigo(), 3), TCE_Texto(SoNumeros(r[u"GESTOR_CPF"]), 11),
                       TCE_Texto(r[u"GESTOR_NOME"], 40), TCE_Texto(r[u"GESTOR_CARGO"], 2),
                       TCE_Texto(SoNumeros(r[u"CONT_CPF"]), 11), TextoCodigo(11, r[u"CONT_CRC"]),
                       TCE_Texto(r[u"CONT_NOME"], 40), TCE_Texto(SoNumeros(r[u"EMP_CNPJ"]), 14),
                       TCE_Texto(r[u"EMP_NOME"], 60), TCE_Texto(SoNumeros(r[u"INF_CPF"]), 11),
                       TCE_Texto(r[u"INF_NOME"], 40), TCE_Texto(SoNumeros(r[u"INF_CNPJ"]), 14),
                       TCE_Texto(r[u"INF_EMPRESA"], 60)});
            // Each entry pairs a name field's 1-based position in the record written above with
            // its column. For example, GESTOR_NOME follows the code and the manager's CPF, so it
            // is field 3.
            const struct {
                int campo;
                const char16_t* coluna;
                QString id;
            } nomes[] = {
                {3, u"GESTOR_NOME", QStringLiteral("NOME DO GERSTOR RESPONSÁVEL PELA REMESSA")},
                {7, u"CONT_NOME", QStringLiteral("NOME DO RESPONSÁVEL PELOS REGISTROS CONTÁBEIS REMETIDOS")},
                {9, u"EMP_NOME", QStringLiteral("NOME DA EMPRESA RESPONSÁVEL PELOS REGISTROS CONTÁBEIS REMETIDOS")},
                {11, u"INF_NOME",
                 QStringLiteral("NOME DO ASSESSOR DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS REGISTROS CONTÁBEIS "
                                "REMETIDOS")},
                {13, u"INF_EMPRESA",
                 QStringLiteral("NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL PELA GERAÇÃO DOS REGISTROS CONTÁBEIS "
                                "REMETIDOS")},
            };
            // The check reads the row's full text, not the cut value that was written, and gives
            // no guidance text.
            for (const auto& n : nomes)
                a.ValidaTamanhoMinimo(n.campo, n.id, QString(), r[QStringView(n.coluna)].texto());
        },
    };
}

} // namespace

// Registers the single control-file generator.
void geradores::ctr(Geradores& g)
{
    g.adiciona(Gera999());
}
