/*
 * The payroll import screen builds one row per entry of folha::registros(), each with a label, a
 * hidden success mark, a hidden failure mark and a record counter. BitImportarClick checks the
 * folder and month, then disables the inputs and runs folha::importa inside executaProtegido. A
 * progress callback updates the row's counter and the bar as the import runs. Afterwards the
 * result sets each row's mark, fills the problem list and picks a closing message.
 */
#include "frmimportafolha.h"

#include "app/arquivos.h"
#include "app/conexao.h"
#include "app/parametrosprograma.h"
#include "payroll/importacaofolha.h"
#include "ui/opendiretorio.h"
#include "widgets/cabecalho.h"
#include "widgets/caixacaminho.h"
#include "widgets/erros.h"
#include "widgets/mensageiro.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {
// Each entry starts with the two-digit month, and BitImportarClick sends just those two
// characters, so "03 - Março" gives "03".
const QStringList Meses = {
    QStringLiteral("01 - Janeiro"),  QStringLiteral("02 - Fevereiro"), QStringLiteral("03 - Março"),
    QStringLiteral("04 - Abril"),    QStringLiteral("05 - Maio"),      QStringLiteral("06 - Junho"),
    QStringLiteral("07 - Julho"),    QStringLiteral("08 - Agosto"),    QStringLiteral("09 - Setembro"),
    QStringLiteral("10 - Outubro"),  QStringLiteral("11 - Novembro"),  QStringLiteral("12 - Dezembro")};

// A 16×16 icon label that stays hidden until an import result decides which mark to show.
QLabel* marca(QStyle::StandardPixmap imagem, QWidget* pai)
{
    auto* l = new QLabel(pai);
    l->setPixmap(pai->style()->standardIcon(imagem).pixmap(16, 16));
    l->hide();
    return l;
}
} // namespace

// Mexer_ takes the host's anoDoPrograma value and goes into every import request.
TfrmImportaFolha::TfrmImportaFolha(Conexao& conexao, QWidget* pai)
    : QDialog(pai), conexao_(conexao), pastaDados_(conexao.host().CaminhoSistema(QStringLiteral("D"))),
      Mexer_(conexao.host().anoDoPrograma())
{
    setWindowTitle(QStringLiteral("Importação dos Arquivos de Folha"));
    resize(820, 600);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(novoCabecalho(QStringLiteral("Importação de Dados da Folha de Pagamento"), this));

    auto* linha = new QHBoxLayout;
    const QString rotulo = QStringLiteral("Diretório dos Arquivos:");
    auto* legenda = new QLabel(rotulo, this);
    caminho_ = new CaixaCaminho(CaixaCaminho::Tipo::Pasta, rotulo, {}, this);
    legenda->setBuddy(caminho_->texto());
    // The folder starts at the one saved by the last BitImportarClick.
    caminho_->defineCaminho(ParametrosPrograma(pastaDados_).caminhoFolha());
    // The folder picker hands back its choice only when that choice is an existing directory;
    // otherwise it returns an empty string.
    caminho_->escolhe = [this](const QString& atual) {
        TfrmOpenDiretorio picker(this);
        picker.mostraPasta(arquivos::caminhoNativo(atual));
        picker.exec();
        const QString escolhida = picker.DiretorioSelecionado();
        return QFileInfo(escolhida).isDir() ? escolhida : QString();
    };
    linha->addWidget(legenda);
    linha->addWidget(caminho_, 1);
    layout->addLayout(linha);

    auto* opcoes = new QHBoxLayout;
    opcoes->addWidget(new QLabel(QStringLiteral("Mês de Referência:"), this));
    combomes_ = new QComboBox(this);
    combomes_->addItems(Meses);
    combomes_->setCurrentIndex(-1);
    opcoes->addWidget(combomes_);
    checkApaga_ = new QCheckBox(QStringLiteral("Excluir dados ja Importados do Periodo Selecionado?"), this);
    checkApaga_->setChecked(true);
    opcoes->addSpacing(20);
    opcoes->addWidget(checkApaga_);
    opcoes->addStretch();
    layout->addLayout(opcoes);

    auto* grade = new QGridLayout;
    // Row i shows register i, and the mark and counter arrays have 9 slots, so registros() must
    // not hold more than 9 entries.
    const auto& registros = folha::registros();
    for (size_t i = 0; i < registros.size(); ++i) {
        const int l = int(i);
        // The 40 dots act as a leader from the caption towards the marks and counter.
        grade->addWidget(new QLabel(registros[i].legenda + u' ' + QString(40, u'.'), this), l, 0);
        v_[i] = marca(QStyle::SP_DialogApplyButton, this);
        x_[i] = marca(QStyle::SP_DialogCancelButton, this);
        contador_[i] = new QLabel(QStringLiteral("0 Registros"), this);
        grade->addWidget(v_[i], l, 1);
        grade->addWidget(x_[i], l, 2);
        grade->addWidget(contador_[i], l, 3, Qt::AlignRight);
    }
    grade->setColumnStretch(0, 1);
    grade->setColumnMinimumWidth(3, 110);
    layout->addLayout(grade);

    progresso_ = new QProgressBar(this);
    progresso_->setValue(0);
    layout->addWidget(progresso_);
    // Every line refused, by file and line: nothing is stored until all are right.
    problemas_ = new QPlainTextEdit(this);
    problemas_->setAccessibleName(QStringLiteral("Problemas encontrados nos arquivos"));
    problemas_->setReadOnly(true);
    problemas_->setPlaceholderText(QStringLiteral("Problemas encontrados nos arquivos"));
    layout->addWidget(problemas_, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    bitImportar_ = new QPushButton(QStringLiteral("Importar Arquivos"), this);
    auto* sair = new QPushButton(QStringLiteral("&Voltar"), this);
    botoes->addWidget(bitImportar_);
    botoes->addWidget(sair);
    layout->addLayout(botoes);

    connect(bitImportar_, &QPushButton::clicked, this, &TfrmImportaFolha::BitImportarClick);
    connect(sair, &QPushButton::clicked, this, &QDialog::reject);
}

QLineEdit* TfrmImportaFolha::edCaminho() const
{
    return caminho_->texto();
}

// During an import only the button, folder box and month box are disabled; the check box and
// Voltar stay as they are.
void TfrmImportaFolha::habilita(bool sim)
{
    for (QWidget* w : {static_cast<QWidget*>(bitImportar_), static_cast<QWidget*>(caminho_),
                       static_cast<QWidget*>(combomes_)})
        w->setEnabled(sim);
}

void TfrmImportaFolha::BitImportarClick()
{
    const QString caminho = caminho_->caminho();
    // The text box path is converted to native form before checking that the folder exists.
    if (caminho.trimmed().isEmpty() || !QFileInfo(arquivos::caminhoNativo(caminho)).isDir()) {
        mensagem::avisa(folha::PastaInexistente);
        caminho_->texto()->setFocus();
        return;
    }
    // The range of two steps per register is provisional; the callback replaces it with the total
    // that importa reports.
    progresso_->setRange(0, 2 * int(folha::registros().size()));
    progresso_->setValue(0);
    for (QLabel* c : contador_)
        c->setText(QStringLiteral("0 Registros"));
    problemas_->clear();
    // The folder is saved before the month check, so a valid folder is remembered even when the
    // month is missing.
    ParametrosPrograma(pastaDados_).gravaCaminhoFolha(caminho);
    if (combomes_->currentIndex() < 0) {
        mensagem::avisa(folha::MesNaoEscolhido);
        combomes_->setFocus();
        return;
    }

    habilita(false);
    for (size_t i = 0; i < v_.size(); ++i) {
        v_[i]->hide();
        x_[i]->hide();
    }
    folha::ResultadoImportacao r;
    const folha::PedidoImportacao pedido{caminho, Mexer_, combomes_->currentText().left(2), checkApaga_->isChecked()};
    const bool feita = executaProtegido([&] {
        // The callback finds a file's row by the position of a.registro inside registros(), so
        // a.registro must point into that same vector.
        r = folha::importa(conexao_.banco(), pedido, [this](int feitos, int total, const folha::ArquivoFolha& a) {
            const auto& registros = folha::registros();
            const size_t i = size_t(a.registro - registros.data());
            contador_[i]->setText(QString::number(a.registros()) + QStringLiteral(" Registros"));
            progresso_->setRange(0, total);
            progresso_->setValue(feitos);
            // The labels and bar repaint while the import runs, but clicks and keys are held back.
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    });
    // The inputs are re-enabled whether or not the protected run succeeded.
    habilita(true);
    // When the protected run fails, the marks stay hidden and the problem list stays empty.
    if (!feita)
        return;
    progresso_->setValue(progresso_->maximum());
    // Result i belongs to row i; a file shows the success mark only when its situation is Gravado.
    for (size_t i = 0; i < r.arquivos.size(); ++i) {
        const bool gravado = r.arquivos[i].situacao == folha::SituacaoArquivo::Gravado;
        v_[i]->setVisible(gravado);
        x_[i]->setVisible(!gravado);
    }
    problemas_->setPlainText(r.relatorio().join(u'\n'));
    // There are three endings: information when the import is complete, a warning when only some
    // files were stored, and an error when nothing was.
    if (r.completa())
        mensagem::informa(QStringLiteral("Fim da Importação do(s) Arquivo(s)!"));
    else if (r.gravou)
        mensagem::avisa(QStringLiteral("Fim da Importação do(s) Arquivo(s)!\nAlguns arquivos não foram importados: "
                                       "veja a lista de problemas."));
    else
        mensagem::erro(QStringLiteral("Nenhum dado foi importado: o período ficou como estava.\n"
                                      "Veja a lista de problemas."));
}
