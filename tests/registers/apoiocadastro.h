#pragma once
// A test installation with managing units and the program's own tables, reached as the program
// reaches them (the module's connection).

#include "apoio/instalacaoteste.h"
#include "app/cadastro.h"

#include <gtest/gtest.h>

class BaseCadastro : public ::testing::Test {
protected:
    BaseCadastro()
    {
        inst.executaArquivo(QStringLiteral("registers/unidades.sql"));
        conexao.banco(); // creates RERED_GEST and RERED_RESP
    }

    // What the database holds, read on the owner's connection.
    fb::Resultado le(const QString& sql) { return inst.administrador().consulta(sql); }
    fb::Resultado gestores()
    {
        return le(QStringLiteral("SELECT CODIGO, NOME, TIPO, CODLO, CPF, INGRESSO, VINCULO, NOMEACAO, DT_INICIO, "
                                 "DT_FIM, CARGO, NUMEXP FROM RERED_GEST ORDER BY CODIGO"));
    }

    // Makes the database refuse: a trigger raising an exception for `evento` ("INSERT", "UPDATE",
    // "DELETE") when NOME is 'RECUSADO' (any row for DELETE).
    void recusa(const QString& tabela, const QString& evento)
    {
        const QString condicao =
            evento == u"DELETE" ? QStringLiteral("1 = 1") : QStringLiteral("NEW.NOME = 'RECUSADO'");
        inst.executa(QStringLiteral("CREATE EXCEPTION E_RECUSA_%2 'Gravação recusada pelo teste';\n"
                                    "SET TERM ^ ;\n"
                                    "CREATE TRIGGER T_RECUSA_%2 FOR %1 ACTIVE BEFORE %2 POSITION 10 AS\n"
                                    "BEGIN IF (%3) THEN EXCEPTION E_RECUSA_%2; END^\n"
                                    "SET TERM ; ^\n"
                                    "GRANT USAGE ON EXCEPTION E_RECUSA_%2 TO USER QRCTORV8;\n")
                         .arg(tabela, evento, condicao));
    }

    InstalacaoTeste inst;
    Conexao conexao{inst.host()};
};

inline Registro reg(std::initializer_list<std::pair<const char*, fb::Valor>> valores)
{
    Registro r;
    for (const auto& [coluna, valor] : valores)
        r.insert(QString::fromUtf8(coluna), valor);
    return r;
}
