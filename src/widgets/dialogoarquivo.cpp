#include "dialogoarquivo.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// The list's "Date Modified" column in Brazilian Portuguese (Qt writes it in the session's
// locale: "13 Dec 2026" on an English or unset one).
class DatasBrasileiras : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant data(const QModelIndex& indice, int papel) const override
    {
        constexpr int ColunaData = 3;
        const auto* arquivos = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (papel == Qt::DisplayRole && indice.column() == ColunaData && arquivos)
            return QLocale(QLocale::Portuguese, QLocale::Brazil)
                .toString(arquivos->lastModified(mapToSource(indice)), QStringLiteral("dd/MM/yyyy HH:mm"));
        return QIdentityProxyModel::data(indice, papel);
    }
};

} // namespace

QString escolheArquivo(QWidget* pai, const QString& titulo, const QString& inicio, const QString& filtro)
{
    QFileDialog dialogo(pai, titulo, inicio, filtro);
    dialogo.setOption(QFileDialog::DontUseNativeDialog); // the list above is Qt's own
    dialogo.setFileMode(QFileDialog::ExistingFile);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setProxyModel(new DatasBrasileiras(&dialogo));
    if (dialogo.exec() != QDialog::Accepted)
        return {};
    return dialogo.selectedFiles().value(0);
}
