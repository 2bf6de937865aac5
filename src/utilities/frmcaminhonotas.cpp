#include "frmcaminhonotas.h"

#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "widgets/mensageiro.h"
#include "widgets/programa.h"

#include <QFileDialog>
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
    layout->addWidget(new QLabel(quebrasParaExibicao(QStringLiteral(
                                     "Selecione o Caminho do Aplicativo para Visualizar o Conteúdo do Arquivo Gerado,\r"
                                     "para visualizar o arquivo basta dar um duplo clique no arquivo desejado\r\r"
                                     "Ex: C:\\windows\\notepad.exe")),
                                 this));
    auto* linha = new QHBoxLayout;
    caminho_ = new QLineEdit(ParametrosPrograma(pastaDados_).blocoNotas(), this);
    auto* procurar = new QPushButton(QStringLiteral("..."), this);
    linha->addWidget(caminho_, 1);
    linha->addWidget(procurar);
    layout->addLayout(linha);
    layout->addStretch();

    auto* botoes = new QHBoxLayout;
    auto* ajuda = new QPushButton(QStringLiteral("?"), this);
    botoes->addWidget(ajuda);
    botoes->addStretch();
    auto* salvar = new QPushButton(QStringLiteral("&Salvar"), this);
    auto* voltar = new QPushButton(QStringLiteral("&Voltar"), this);
    botoes->addWidget(salvar);
    botoes->addWidget(voltar);
    layout->addLayout(botoes);

    connect(procurar, &QPushButton::clicked, this, [this] {
        const QString escolhido = QFileDialog::getOpenFileName(this, windowTitle(), caminho_->text(),
                                                               QStringLiteral("Aplicativos (*.exe)"));
        if (!escolhido.isEmpty())
            caminho_->setText(escolhido);
    });
    connect(salvar, &QPushButton::clicked, this, &TfrmCaminhoNotas::salvar);
    connect(voltar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ajuda, &QPushButton::clicked, this, [this] { AbreAjuda(QStringLiteral("::/IDH_Topic2170.htm"), pastaPrograma_); });
}

void TfrmCaminhoNotas::salvar()
{
    if (ParametrosPrograma(pastaDados_).gravaBlocoNotas(caminho_->text()))
        mensagem::informa(QStringLiteral("Parâmetro Salvo Com Sucesso!"));
    else
        mensagem::erro(QStringLiteral("Não foi possível gravar o parâmetro."));
}
