#include "keeping/save_dialog.h"

#include "text.h"

#include <QDir>
#include <QFileDialog>
#include <QSettings>
#include <QStandardPaths>

namespace {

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
