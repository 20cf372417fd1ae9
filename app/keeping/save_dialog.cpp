#include "keeping/save_dialog.h"

#include "text.h"

#include <QDir>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>
#include <QSettings>
#include <QStandardPaths>

namespace {

// Qt's file list writes sizes and dates in the desktop's language; this one writes them in
// the window's (the default locale, Slovak).
class WindowLanguageFileList final : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant data(const QModelIndex& index, int role) const override {
        // The file model's columns: name, size, type, date modified.
        constexpr int kSizeColumn = 1, kDateColumn = 3;
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        if (index.column() == kSizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        return QIdentityProxyModel::data(index, role);
    }
};

// Qt's file dialog reads and writes its history, last folder and view in the user's
// settings, even when cancelled; this program keeps nothing between runs, so its settings
// lie where nothing can be read or written.
void KeepNoSettings() {
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

QString StartFolder(const std::string& asked) {
    if (QString folder = FromUtf8(asked); !folder.isEmpty() && QDir(folder).exists()) return folder;
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

} // namespace

void OpenSaveDialog(QWidget& parent, const program::SaveQuestion& question,
                    std::function<void(std::optional<std::string>)> chosen) {
    static const bool noSettings = (KeepNoSettings(), true);
    (void)noSettings;
    const QString extension = FromUtf8(question.Extension);
    auto* dialog = new QFileDialog(
        &parent, FromUtf8(question.Title),
        QDir(StartFolder(question.StartFolder)).filePath(FromUtf8(question.FileName)),
        QStringLiteral("%1 (*.%2)").arg(FromUtf8(question.TypeName), extension));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    // Qt's own dialog speaks the window's language whatever the desktop's is.
    dialog->setOption(QFileDialog::DontUseNativeDialog);
    dialog->setProxyModel(new WindowLanguageFileList(dialog));
    // The dialog adds the extension itself, so it asks before replacing "name.png" too.
    dialog->setDefaultSuffix(extension);
    QObject::connect(dialog, &QDialog::finished, dialog,
                     [dialog, chosen = std::move(chosen)](int result) {
                         dialog->deleteLater();
                         const QString path = dialog->selectedFiles().value(0);
                         if (result != QDialog::Accepted || path.isEmpty())
                             return chosen(std::nullopt);
                         chosen(path.toStdString());
                     });
    dialog->open();
}
