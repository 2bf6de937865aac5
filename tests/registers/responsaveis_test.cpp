// The senders register without its window: the one row, its documents and its search.

#include "apoiocadastro.h"
#include "registers/responsaveis.h"

namespace {

using CadastroResponsaveisTeste = BaseCadastro;

// Two registers opened one after the other on the same connection still leave a single row with
// CODIGO 1. Both then load that row as their record and their list.
TEST_F(CadastroResponsaveisTeste, AbrirCriaALinhaUmUmaVezSo)
{
    CadastroResponsaveis primeiro(conexao);
    primeiro.abre();
    CadastroResponsaveis segundo(conexao);
    segundo.abre();

    const fb::Resultado r = le(QStringLiteral("SELECT * FROM RERED_RESP"));
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.valor(0, u"CODIGO").inteiro(), 1);
    // Column 0 is skipped; every later column of the created row must be null.
    for (int c = 1; c < r.colunas().size(); ++c)
        EXPECT_TRUE(r.valor(0, c).nulo()) << r.colunas()[c].toStdString();
    for (CadastroResponsaveis* aberto : {&primeiro, &segundo}) {
        EXPECT_EQ(aberto->registro().value(QStringLiteral("CODIGO")).inteiro(), 1);
        EXPECT_EQ(aberto->lista().tamanho(), 1u);
    }
}

// Each case replaces one document in an otherwise valid record. The refusal names that column and
// quotes the field's label, and after it nothing stays pending in the register.
TEST_F(CadastroResponsaveisTeste, DocumentosConferidosCampoACampo)
{
    CadastroResponsaveis cadastro(conexao);
    cadastro.abre();
    const Registro validos = reg({{"GESTOR_CPF", "529.982.247-25"}, {"GESTOR_NOME", "PREFEITO"},
                                  {"GESTOR_CARGO", "00"}, {"CONT_CPF", "11144477735"}, {"CONT_CRC", "CE-012345/O"},
                                  {"EMP_CNPJ", "11.222.333/0001-81"}, {"INF_CPF", "111.444.777-35"},
                                  {"INF_CNPJ", "11444777000161"}});
    const struct {
        const char* coluna;
        const char* invalido;
        const char* rotulo;
    } casos[] = {
        {"GESTOR_CPF", "529.982.247-20", "CPF do Gestor"},
        {"CONT_CPF", "12345678900", "CPF do Responsável"},
        {"EMP_CNPJ", "11.222.333/0001-80", "CNPJ da Empresa (Registros Contábeis)"},
        {"INF_CPF", "00000000000", "CPF do Assessor"},
        {"INF_CNPJ", "529.982.247-25", "CNPJ da Empresa (Assessor de Informática)"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.coluna);
        Registro r = validos;
        r.insert(QString::fromUtf8(c.coluna), QString::fromUtf8(c.invalido));
        const std::optional<CampoRecusado> recusa = cadastro.posta(r);
        ASSERT_TRUE(recusa);
        EXPECT_EQ(recusa->coluna, QString::fromUtf8(c.coluna));
        // The label must appear between double quotes inside the message.
        EXPECT_TRUE(recusa->mensagem.contains(u'"' + QString::fromUtf8(c.rotulo) + u'"'))
            << recusa->mensagem.toStdString();
        EXPECT_FALSE(cadastro.pendente());
    }

    // The valid record saves, with CPF and CNPJ stored as digits only and the CRC stored exactly
    // as typed.
    ASSERT_FALSE(cadastro.posta(validos));
    cadastro.grava();
    const fb::Resultado r = le(QStringLiteral(
        "SELECT GESTOR_CPF, CONT_CPF, CONT_CRC, EMP_CNPJ, INF_CPF, INF_CNPJ, GESTOR_CARGO FROM RERED_RESP"));
    ASSERT_EQ(r.tamanho(), 1u);
    EXPECT_EQ(r.linha(0), (std::vector<fb::Valor>{"52998224725", "11144477735", "CE-012345/O", "11222333000181",
                                                  "11144477735", "11444777000161", "00"}))
        << "documents kept as digits, the CRC as typed";
}

// One record is saved with an apostrophe in the manager's name. The cases cover a blank
// description, which lists the row, the apostrophe name, which finds it, an absent name and code,
// and the code "um", which is refused.
TEST_F(CadastroResponsaveisTeste, PesquisaPeloNomeDoGestorOuPeloCodigo)
{
    CadastroResponsaveis cadastro(conexao);
    cadastro.abre();
    ASSERT_FALSE(cadastro.posta(reg({{"GESTOR_NOME", "JOSÉ D'ÁVILA"}})));
    cadastro.grava();

    const struct {
        Pesquisa pesquisa;
        QString recusa;
        size_t linhas;
    } casos[] = {
        {{Pesquisa::Por::Descricao, ""}, {}, 1},
        {{Pesquisa::Por::Descricao, "D'ÁVILA"}, {}, 1},
        {{Pesquisa::Por::Descricao, "MARIA"}, {}, 0},
        {{Pesquisa::Por::Codigo, "1"}, {}, 1},
        {{Pesquisa::Por::Codigo, "2"}, {}, 0},
        {{Pesquisa::Por::Codigo, "um"}, cadastro::CodigoNaoNumerico, 0},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pesquisa.texto.toStdString());
        EXPECT_EQ(cadastro.pesquisa(c.pesquisa), c.recusa);
        // Row counts are checked only for accepted searches.
        if (c.recusa.isEmpty()) {
            EXPECT_EQ(cadastro.lista().tamanho(), c.linhas);
        }
    }
}

} // namespace
