// Form1's commands that keep the picture: its menu, the shortcuts, the save dialog and the
// clipboard.

#include "unit1.h"

#include "keep_picture.h"
#include "text.h"
#include "timage.h"

#include "program/keep.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>

void TForm1::CreatePictureCommands() {
    const auto command = [this](const program::PictureCommand& c, void (TForm1::*run)()) {
        auto* action = new QAction(FromUtf8(c.Caption), this);
        action->setShortcut(QKeySequence(FromUtf8(c.Shortcut), QKeySequence::PortableText));
        action->setShortcutContext(Qt::WindowShortcut);
        // A text field takes Ctrl+C for its own text before the window sees it.
        connect(action, &QAction::triggered, this, run);
        addAction(action);
        return action;
    };
    savePicture_ = command(program::kSavePicture, &TForm1::SavePictureAs);
    copyPicture_ = command(program::kCopyPicture, &TForm1::CopyPicture);
    Image1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(Image1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { ShowPictureMenu(Image1->mapToGlobal(pos)); });
}

void TForm1::ShowPictureMenu(const QPoint& globalPos) {
    QMenu menu(this);
    menu.addAction(savePicture_);
    menu.addAction(copyPicture_);
    menu.exec(globalPos);
}

void TForm1::contextMenuEvent(QContextMenuEvent* event) {
    if (event->reason() != QContextMenuEvent::Keyboard) return event->ignore();
    ShowPictureMenu(Image1->mapToGlobal(Image1->rect().center()));
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_F10 || event->modifiers() != Qt::ShiftModifier)
        return QWidget::keyPressEvent(event);
    if (auto* field = qobject_cast<QLineEdit*>(QApplication::focusWidget())) {
        const QPoint at = field->rect().center();
        QContextMenuEvent menu(QContextMenuEvent::Keyboard, at, field->mapToGlobal(at));
        QApplication::sendEvent(field, &menu);
        return;
    }
    ShowPictureMenu(Image1->mapToGlobal(Image1->rect().center()));
}

namespace {

// Qt's file dialog reads and writes its history, last folder and view in the user's
// settings, even when cancelled; this program keeps nothing between runs, so its settings
// lie where nothing can be read or written.
void KeepNoSettings() {
    for (const auto format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, QStringLiteral("/dev/null"));
}

} // namespace

void TForm1::SavePictureAs() {
    static const bool noSettings = (KeepNoSettings(), true);
    (void)noSettings;
    QString folder = lastFolder_;
    if (folder.isEmpty()) {
        folder = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        if (!QDir(folder).exists()) folder = QDir::homePath();
    }
    QString title = FromUtf8(program::kSavePicture.Caption);
    if (title.endsWith(QChar(0x2026))) title.chop(1); // the menu's "a dialog follows"
    const QString extension = FromUtf8(program::kPngExtension);
    QFileDialog dialog(
        this, title, QDir(folder).filePath(FromUtf8(program::kSuggestedFileName)),
        QStringLiteral("%1 (*.%2)").arg(FromUtf8(program::kPngFilterName), extension));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // The dialog adds the extension itself, so it asks before replacing "name.png" too.
    dialog.setDefaultSuffix(extension);
    if (dialog.exec() != QDialog::Accepted) return; // cancelled
    const QString path = dialog.selectedFiles().value(0);
    if (path.isEmpty()) return;
    lastFolder_ = QFileInfo(path).absolutePath();
    SavePictureTo(path);
}

bool TForm1::SavePictureTo(const QString& path) {
    const QString reason = SavePicturePng(commands_.Picture(), path);
    if (reason.isNull()) return true;
    ShowKeepFailed(program::SaveFailedMessage(reason.toStdString()));
    return false;
}

void TForm1::CopyPicture() {
    if (!CopyPictureToClipboard(commands_.Picture()))
        ShowKeepFailed(program::CopyFailedMessage({}));
}

void TForm1::ShowKeepFailed(const std::string& message) {
    QMessageBox box(QMessageBox::Warning, FromUtf8(program::kKeepFailedTitle), FromUtf8(message),
                    QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText); // the system's reason may name a file with "<"
    box.exec();
}
