// The demo municipality's payroll files of March: imported, then written back by a monthly run,
// every record with the field count of its layout.

#include "apoio/demoteste.h"
#include "engine/linhasim.h"
#include "payroll/importacaofolha.h"

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

TEST(DemoFolha, ImportadaEGeradaComOsCamposDeCadaLeiaute)
{
    DemoTeste demo;
    const folha::ResultadoImportacao r =
        folha::importa(demo.conexao().banco(), {demo.pasta() + u"/FOLHA"_s, u"2026"_s, u"03"_s, false});
    ASSERT_TRUE(r.completa()) << r.relatorio().join(u'\n').toStdString();

    demo.executa(3, {u"CPF"_s});
    // Quoted fields may hold commas: the items are counted as the import splits them.
    const auto itens = [](const QString& linha) { return int(divideLinhaSim(linha).itens.size()); };
    for (const folha::Registro& reg : folha::registros()) {
        const QStringList linhas = demo.linhas(reg.nomeArquivo(u"2026"_s, u"03"_s));
        const folha::ArquivoFolha& importado = r.arquivos.at(size_t(&reg - folha::registros().data()));
        EXPECT_EQ(linhas.size(), importado.registros()) << reg.prefixo.toStdString();
        for (const QString& l : linhas)
            EXPECT_EQ(itens(l), int(reg.campos.size())) << l.toStdString();
    }
    // The agent named only "ANA" and the grant without act number are the payroll's data problems.
    QStringList erros;
    for (const RegistroErro& e : demo.geracao().log().linhas()) {
        if (e.TIPO.startsWith(u"95"_s) && e.STATUS != u"ADVERTENCIA")
            erros << e.TIPO.left(3) + u' ' + QString::number(e.SEQ) + u' ' + e.CORRIGIR;
    }
    EXPECT_EQ(erros, (QStringList{u"951 32 CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"ANA\" "_s, u"956 11 S/N"_s}));
}
