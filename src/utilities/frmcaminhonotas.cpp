/*
 * A dialog that picks and stores the program used to open generated files. It shows the stored
 * choice, or the desktop's default text opener when nothing is stored, and writes only when Salvar
 * is pressed. The data folder and the program folder are taken from the host once, in the
 * constructor's initializers.
 */
#include "frmcaminhonotas.h"

#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "plataforma/processo.h"
#include "widgets/caixacaminho.h"
#include "widgets/mensageiro.h"
#include "widgets/programa.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TfrmCaminhoNotas::TfrmCaminhoNotas(Conexao& conexao, QWidget* pai)
    : QDialog(pai), pastaDados_(conexao.host().CaminhoSistema(QStringLiteral("D"))),
      pastaPrograma_(conexao.host().ambiente().pastaPrograma)
{
    setWindowTitle(QStringLiteral("Selecione o Aplicativo de Edição de Texto para Visualizar os Arquivos"));
    resize(640, 220);
    auto* layout = new QVBoxLayout(this);
    // The example is this system's own: the desktop's opener of text files where there is one.
    const QString padrao = plataforma::editorTextoPadrao();
    // The text is passed through quebrasParaExibicao before display. The example line is left out
    // when no default opener is found.
    auto* explicacao = new QLabel(
        quebrasParaExibicao(QStringLiteral("Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo "
                                           "Gerado,\rpara visualizar o arquivo basta dar um duplo clique no arquivo "
                                           "desejado\r\r")
                            + (padrao.isEmpty() ? QString() : QStringLiteral("Ex: ") + padrao)),
        this);
    layout->addWidget(explicacao);
    auto* caixa = new CaixaCaminho(CaixaCaminho::Tipo::Arquivo, QStringLiteral("Caminho do Aplicativo"),
                                   plataforma::filtroProgramas(), this);
    const QString gravado = ParametrosPrograma(pastaDados_).blocoNotas();
    // nothing chosen yet: the desktop's opener is proposed, and stored only with "&Salvar"
    caixa->defineCaminho(gravado.isEmpty() ? padrao : gravado);
    // caminho_ is the box's line edit, and salvar reads it at click time, so any edits made after
    // opening are what get stored.
    caminho_ = caixa->texto();
    layout->addWidget(caixa);
    layout->addStretch();

    auto* botoes = new QHBoxLayout;
    auto* ajuda = new QPushButton(QStringLiteral("?"), this);
    ajuda->setAccessibleName(QStringLiteral("Ajuda"));
    botoes->addWidget(ajuda);
    botoes->addStretch();
    auto* salvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    botoes->addWidget(salvar);
    botoes->addWidget(voltar);
    layout->addLayout(botoes);

    connect(salvar, &QPushButton::clicked, this, &TfrmCaminhoNotas::salvar);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2170.htm"), pastaPrograma_); });
}

void TfrmCaminhoNotas::salvar()
{
    // Both success and failure only show a message and leave the dialog open; closing it is left
    // to Voltar.
    if (ParametrosPrograma(pastaDados_).gravaBlocoNotas(caminho_->text()))
        mensagem::informa(QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    else
        mensagem::erro(QStringLiteral("Não foi possível gravar o parâmetro."));
}
