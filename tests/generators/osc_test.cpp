// The partnership files (.OSC 531 to 537) have no data source: every one ends without information,
// whatever the exercise of the database.

#include "apoio/geracaoteste.h"

#include <QFile>
#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

class Parcerias : public ::testing::TestWithParam<const char*> {};

TEST_P(Parcerias, SemInformacaoEmTodoExercicio)
{
    const QString ano = QString::fromLatin1(GetParam());
    GeracaoTeste t(nullptr, ano);
    t.instalacao.executa(u"INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (1, 'PREFEITURA', 1, 57)"_s);
    t.executa(t.pedido(u"03"_s), {u"OSC"_s});
    for (const char* prefixo : {"PC", "PP", "CC", "MS", "OC", "DS", "PS"}) {
        const QString nome = QString::fromLatin1(prefixo) + ano + u"03.OSC"_s;
        const LinhaStatus* s = t.statusDe(nome);
        ASSERT_NE(s, nullptr) << nome.toStdString();
        EXPECT_EQ(s->imagem, ImagemStatus::SemInformacao) << nome.toStdString();
        EXPECT_FALSE(QFile::exists(t.caminhoGerado(nome))) << nome.toStdString();
    }
    EXPECT_TRUE(t.geracao().log().linhas().empty());
}

// 2025 is the exercise in which a row once came back and stopped the run.
INSTANTIATE_TEST_SUITE_P(Exercicios, Parcerias, ::testing::Values("2025", "2026"));
