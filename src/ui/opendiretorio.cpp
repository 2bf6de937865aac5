/*
 * A folder picker whose status line is the one record of the chosen folder: the tree's current
 * item writes it, and creating, deleting and choosing all read it back through status(). The path
 * checks are free functions in diretorio that take that status text. mostraPasta asks for a folder
 * the tree may not have read yet, so vaiParaProcurada descends as far as the model knows and runs
 * again on each directoryLoaded until it arrives. acompanha_ keeps the selection in view until the
 * user presses or scrolls in the tree.
 */
#include "opendiretorio.h"

#include "widgets/mensageiro.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace diretorio {

namespace {
// linhaStatus of nothing is a lone separator, so a lone separator of either kind stands for no
// folder chosen, as does an empty text.
bool semPasta(const QString& status)
{
    return status.isEmpty() || status == u"\\" || status == u"/";
}
} // namespace

// For example, "/srv/torv" gives "/srv/torv/" on Linux, while "/srv/torv/" and "C:\dados\" come
// back unchanged.
QString linhaStatus(const QString& pasta)
{
    if (pasta.endsWith(u'\\') || pasta.endsWith(u'/'))
        return pasta;
    return pasta + QDir::separator();
}

// status already ends with a separator, so appending nome forms the path: "/srv/torv/" with
// "novos" gives "/srv/torv/novos". An existing file or folder of that name gives JaExiste. mkpath
// creates any missing parents, and if it fails the result is Invalido.
QString criaPasta(const QString& status, const QString& nome)
{
    if (semPasta(status))
        return Invalido;
    const QString nova = status + nome;
    if (QFileInfo::exists(nova))
        return JaExiste;
    return QDir().mkpath(nova) ? QString() : Invalido;
}

QString removePasta(const QString& status)
{
    const QDir pasta(status);
    // The checks short-circuit, so rmdir runs only on an existing folder with nothing in it,
    // hidden and system entries counted. cleanPath drops the status line's trailing separator
    // before rmdir.
    if (semPasta(status) || !pasta.exists()
        || !pasta.isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)
        || !QDir().rmdir(QDir::cleanPath(status)))
        return Invalido;
    return {};
}

QString confereEscolha(const QString& status)
{
    return !semPasta(status) && QFileInfo(status).isDir() ? QString() : Invalido;
}

} // namespace diretorio

TfrmOpenDiretorio::TfrmOpenDiretorio(QWidget* pai)
    : QDialog(pai), modelo_(new QFileSystemModel(this)), arvore_(new QTreeView(this)),
      status_(new QLabel(diretorio::linhaStatus({}), this))
{
    setWindowTitle(QStringLiteral("Selecione o Diretório"));
    // Only folders and drives are listed, starting from the top of the file system, and every
    // column but the name is hidden.
    modelo_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    modelo_->setRootPath(QString());
    arvore_->setModel(modelo_);
    for (int coluna = 1; coluna < modelo_->columnCount(); ++coluna)
        arvore_->hideColumn(coluna);
    arvore_->header()->hide();
    arvore_->setSortingEnabled(true);
    arvore_->sortByColumn(0, Qt::AscendingOrder);
    arvore_->setAccessibleName(QStringLiteral("Diretórios"));
    // The tree reads each folder as it opens: the folder asked for is looked for again as each
    // folder of its path is read.
    connect(modelo_, &QFileSystemModel::directoryLoaded, this, [this] {
        if (!procurada_.isEmpty())
            vaiParaProcurada();
    });
    // Folders read (and sorted) after the chosen one would push it out of view: it is kept in view
    // until the user moves in the tree.
    const auto mantemNaVista = [this] {
        // The scroll is deferred to the event loop, so it runs after the model's insertion or
        // re-sort has reached the view.
        QTimer::singleShot(0, this, [this] {
            if (acompanha_ && arvore_->currentIndex().isValid())
                arvore_->scrollTo(arvore_->currentIndex(), QAbstractItemView::PositionAtCenter);
        });
    };
    connect(modelo_, &QFileSystemModel::rowsInserted, this, mantemNaVista);
    connect(modelo_, &QFileSystemModel::layoutChanged, this, mantemNaVista);
    // Pressing an item or scrolling means the user has taken over: the pending search is dropped
    // and the selection is no longer followed.
    const auto escolhaDoUsuario = [this] {
        procurada_.clear();
        acompanha_ = false;
    };
    connect(arvore_, &QTreeView::pressed, this, escolhaDoUsuario);
    connect(arvore_->verticalScrollBar(), &QScrollBar::actionTriggered, this, escolhaDoUsuario);
    connect(arvore_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& atual) {
                status_->setText(diretorio::linhaStatus(QDir::toNativeSeparators(modelo_->filePath(atual))));
            });

    status_->setFrameShape(QFrame::StyledPanel);
    const auto botao = [this](const QString& legenda, void (TfrmOpenDiretorio::*acao)()) {
        auto* b = new QPushButton(legenda, this);
        // No button becomes the default when it gets focus, so Enter does not press a button
        // merely because it is focused.
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, acao);
        return b;
    };
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(botao(QStringLiteral("Nova Pasta"), &TfrmOpenDiretorio::novaPasta));
    botoes->addWidget(botao(QStringLiteral("Deletar Pasta"), &TfrmOpenDiretorio::deletaPasta));
    botoes->addStretch(1);
    botoes->addWidget(botao(QStringLiteral("Selecionar"), &TfrmOpenDiretorio::selecionar));
    botoes->addWidget(botao(QStringLiteral("Sair"), &TfrmOpenDiretorio::sair));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(arvore_, 1);
    layout->addWidget(status_);
    layout->addLayout(botoes);
    resize(420, 480);
}

QString TfrmOpenDiretorio::status() const
{
    return status_->text();
}

void TfrmOpenDiretorio::mostraPasta(const QString& pasta)
{
    // The model's paths use "/" with no trailing separator, so the request is normalized the same
    // way for the comparison in vaiParaProcurada.
    procurada_ = QDir::cleanPath(QDir::fromNativeSeparators(pasta));
    acompanha_ = true;
    vaiParaProcurada();
    // The status line is set at once, so it shows the folder even before the tree has found it.
    status_->setText(diretorio::linhaStatus(QDir::toNativeSeparators(QDir::cleanPath(pasta))));
}

void TfrmOpenDiretorio::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // the folder chosen before the window had its size is brought into view now that it has one
    if (arvore_->currentIndex().isValid())
        arvore_->scrollTo(arvore_->currentIndex(), QAbstractItemView::PositionAtCenter);
}

void TfrmOpenDiretorio::vaiParaProcurada()
{
    // The tree knows a folder only once its parent has been read: every folder of the path known
    // so far is opened (which reads it); the folder itself, once known, is selected and shown.
    QStringList degraus;
    // For example, "/srv/torv/dados" gives "/", "/srv", "/srv/torv" and "/srv/torv/dados", in that
    // order. The loop stops at the path that is its own parent.
    for (QString p = procurada_; !p.isEmpty(); p = QFileInfo(p).path()) {
        degraus.prepend(p);
        if (QFileInfo(p).path() == p)
            break;
    }
    for (const QString& degrau : degraus) {
        const QModelIndex indice = modelo_->index(degrau);
        // A step the model does not know yet ends this pass with procurada_ kept, so the next
        // directoryLoaded resumes the descent.
        if (!indice.isValid())
            return;
        if (degrau != procurada_) {
            arvore_->expand(indice);
            continue;
        }
        // Clearing the request stops later directoryLoaded signals from selecting it again.
        // setCurrentIndex also rewrites the status line through currentChanged.
        procurada_.clear();
        arvore_->setCurrentIndex(indice);
        arvore_->scrollTo(indice, QAbstractItemView::PositionAtCenter);
    }
}

void TfrmOpenDiretorio::novaPasta()
{
    const QString titulo = QStringLiteral("Nova Pasta");
    const std::optional<QString> nome = mensagem::pedeTexto(titulo, QStringLiteral("Digite o Nome:"), titulo);
    if (!nome)
        return;
    // The new folder's path is built from the status line as it stands, and the tree then moves to
    // it.
    const QString erro = diretorio::criaPasta(status(), *nome);
    if (!erro.isEmpty())
        mensagem::informa(erro);
    else
        mostraPasta(status() + *nome);
}

void TfrmOpenDiretorio::deletaPasta()
{
    // After removal the tree moves to the parent: "/srv/torv/velha/" cleans to "/srv/torv/velha",
    // whose path is "/srv/torv".
    const QString erro = diretorio::removePasta(status());
    if (!erro.isEmpty())
        mensagem::informa(erro);
    else
        mostraPasta(QFileInfo(QDir::cleanPath(status())).path());
}

void TfrmOpenDiretorio::selecionar()
{
    const QString erro = diretorio::confereEscolha(status());
    if (!erro.isEmpty()) {
        mensagem::informa(erro);
        return;
    }
    // The result keeps the status line's trailing separator.
    selecionado_ = status();
    accept();
}

void TfrmOpenDiretorio::sair()
{
    selecionado_.clear();
    reject();
}
