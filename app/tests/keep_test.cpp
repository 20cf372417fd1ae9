// The picture's own commands in the real window: the saved PNG read back by another
// decoder, failed saves that lose nothing and say why, the clipboard, undo and redo, and the
// keys and the menu that reach each of them; the save dialog and its question in Slovak.

#include "form_controls.h"
#include "keeping/dialog_language.h"
#include "keeping/keep_picture.h"
#include "kill_recorder.h"
#include "program_state.h"
#include "report_answerer.h"
#include "text.h"
#include "unit1.h"

#include "program/keep.h"
#include "program/picture_commands.h"

#include <QAbstractProxyModel>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// The picture as Python's imaging library decodes the file at `path`: "W H MODE" and the
// pixels' bytes, or the decoder's complaint.
struct Decoded {
    QString header;
    QByteArray pixels;
};

constexpr int kHour = 3600 * 1000;

Decoded DecodeWithPil(const QString& path) {
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import sys\n"
                                 "from PIL import Image\n"
                                 "im = Image.open(sys.argv[1])\n"
                                 "print(im.size[0], im.size[1], im.mode)\n"
                                 "sys.stdout.flush()\n"
                                 "sys.stdout.buffer.write(im.tobytes())\n"),
                  path});
    if (!python.waitForFinished(60000)) return {QStringLiteral("the decoder did not finish"), {}};
    const QByteArray out = python.readAllStandardOutput();
    const qsizetype eol = out.indexOf('\n');
    if (python.exitCode() != 0 || eol < 0)
        return {QString::fromUtf8(python.readAllStandardError()), {}};
    return {QString::fromUtf8(out.left(eol)), out.mid(eol + 1)};
}

// Where the RGB bytes differ from the picture, or empty.
QString DifferenceFrom(const picture::TCanvas& picture, const QByteArray& rgb) {
    if (rgb.size() != qsizetype(picture.Width()) * picture.Height() * 3)
        return QStringLiteral("%1 bytes of pixels").arg(rgb.size());
    const auto* p = reinterpret_cast<const unsigned char*>(rgb.constData());
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x, p += 3) {
            const picture::Pixel expected = picture.PixelAt(x, y) & 0xFFFFFF;
            const picture::Pixel got = picture::Pixel(p[0]) << 16 | p[1] << 8 | p[2];
            if (got != expected)
                return QStringLiteral("pixel (%1, %2) is %3, not %4")
                    .arg(x)
                    .arg(y)
                    .arg(got, 6, 16, QChar(u'0'))
                    .arg(expected, 6, 16, QChar(u'0'));
        }
    return {};
}

// While it lives, files are made as an ordinary user would make them: root would write into
// a read-only folder all the same.
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : root_(geteuid() == 0) {
        if (root_) QVERIFY(setegid(65534) == 0 && seteuid(65534) == 0);
    }
    ~AsOrdinaryUser() {
        if (root_) QVERIFY(seteuid(0) == 0 && setegid(0) == 0);
    }

private:
    bool root_;
};

// While it lives, no file may grow beyond `bytes`, as on a full disk.
class DiskFullAt {
public:
    explicit DiskFullAt(rlim_t bytes) {
        // The write fails instead of ending the program.
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &previous_);
        rlimit small = previous_;
        small.rlim_cur = bytes;
        QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    }
    ~DiskFullAt() {
        setrlimit(RLIMIT_FSIZE, &previous_);
        std::signal(SIGXFSZ, previousHandler_);
    }

private:
    rlimit previous_{};
    void (*previousHandler_)(int) = SIG_DFL;
};

bool ClipboardHasImage() {
    const QMimeData* held = QApplication::clipboard()->mimeData();
    return held && held->hasImage();
}

// An image's pixels as packed RGB bytes, three a pixel, rows unpadded.
QByteArray RgbBytes(const QImage& image) {
    const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
    QByteArray bytes;
    for (int y = 0; y < rgb.height(); ++y)
        bytes.append(reinterpret_cast<const char*>(rgb.constScanLine(y)), rgb.width() * 3);
    return bytes;
}

enum class Failure { ReadOnlyFolder, ReadOnlyFolderWithFile, DiskFullWithFile, MissingFolder };

// The file dialog as a user answers it: what it offered, then `choose` typed in as the file
// name, or cancelled when `choose` is empty. A question the dialog asks (replace an existing
// file?) is answered No, and then the dialog is cancelled.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QString choose) : choose_(std::move(choose)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~DialogAnswerer() override { QApplication::instance()->removeEventFilter(this); }

    QStringList suggested;
    QStringList titles;
    QStringList buttons;   // the dialog's, in order
    QStringList labels;    // the dialog's captions
    QStringList questions; // the text, then the buttons
    int closed = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* question = qobject_cast<QMessageBox*>(watched);
            question && event->type() == QEvent::Show && dialog_ &&
            question->parentWidget() == dialog_) {
            QTimer::singleShot(0, question, [this, question] {
                questions << question->text();
                for (QAbstractButton* b : question->buttons())
                    questions << b->text();
                question->button(QMessageBox::No)->click();
                if (dialog_) QTimer::singleShot(0, dialog_, [this] { dialog_->reject(); });
            });
        }
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && event->type() == QEvent::Hide) ++closed;
        if (dialog && event->type() == QEvent::Show) {
            dialog_ = dialog;
            QTimer::singleShot(0, dialog, [this, dialog] {
                suggested << dialog->selectedFiles().value(0);
                titles << dialog->windowTitle();
                for (QAbstractButton* b : dialog->findChild<QDialogButtonBox*>()->buttons())
                    buttons << b->text();
                for (QLabel* l : dialog->findChildren<QLabel*>())
                    labels << l->text();
                if (choose_.isEmpty()) return dialog->reject();
                dialog->selectFile(choose_);
                static_cast<QDialog*>(dialog)->accept(); // as the Save button does
            });
        }
        return false;
    }

private:
    QString choose_;
    QPointer<QFileDialog> dialog_;
};

// The picture's menu as a user answers it: what it offered and where, then the item with
// the access key `key` chosen from the keyboard (Escape for 0).
class MenuAnswerer : public QObject {
public:
    explicit MenuAnswerer(char key) : key_(key) {
        QApplication::instance()->installEventFilter(this);
    }
    ~MenuAnswerer() override { QApplication::instance()->removeEventFilter(this); }

    QStringList offered; // "-" for a separator, "(off)" after a disabled item
    QPoint at;
    int shown = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::Show)
            QTimer::singleShot(0, menu, [this, menu] {
                ++shown;
                at = menu->pos();
                for (QAction* a : menu->actions())
                    offered << (a->isSeparator() ? QStringLiteral("-")
                                                 : a->text() + (a->isEnabled() ? "" : "(off)"));
                if (key_ == 0) return QTest::keyClick(menu, Qt::Key_Escape);
                QTest::keyClick(menu, key_);
            });
        return false;
    }

private:
    char key_;
};

// The menu as the program's table makes it: each command, its access key and shortcut.
QStringList MenuOfTheTable(bool canUndo, bool canRedo) {
    QStringList items;
    int group = -1;
    for (const program::PictureCommand& c : program::kPictureCommands) {
        if (group >= 0 && group != c.Group) items << QStringLiteral("-");
        group = c.Group;
        const bool enabled = c.Id == program::PictureCommandId::Undo   ? canUndo
                             : c.Id == program::PictureCommandId::Redo ? canRedo
                                                                       : true;
        items << FromUtf8(program::CaptionWithAccessKey(c)) + u'\t' + FromUtf8(c.Shortcut) +
                     (enabled ? "" : "(off)");
    }
    return items;
}

// The pictures' pixels alone: undo takes back what a step painted, not the pen it left. Says
// where they differ when `tell`.
bool SamePixels(const picture::TCanvas& a, const picture::TCanvas& b, bool tell = true) {
    for (int y = 0; y < a.Height(); ++y)
        for (int x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) {
                if (tell) qWarning("pixel (%d, %d) differs", x, y);
                return false;
            }
    return true;
}

char AccessKey(program::PictureCommandId id) {
    return char(std::tolower(program::PictureCommandOf(id).AccessKey));
}

} // namespace

Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(program::FailureReason)

class KeepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedFileIsThePicture();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void failedSaveSaysWhy();
    void ctrlCInAFieldCopiesItsText();
    void eachWayReachesItsCommand_data();
    void eachWayReachesItsCommand();
    void undoAndRedoChangeThePictureAlone_data();
    void undoAndRedoChangeThePictureAlone();
    void menuShowsTheTableAndOpensAtThePictureForTheKeyboard();
    void shiftF10InAFieldOpensTheFieldsOwnMenu();
    void heldCtrlSOpensOneDialog();
    void saveDialogSuggestsPicturesThenTheLastFolder();
    void saveDialogAndItsQuestionSpeakSlovak();
    void saveDialogListsDatesAndSizesInSlovak();

private:
    void DrawSome();
    // Until the program has had every answer it waits for.
    bool Settled() const;
    // The picture, P, the random source and the timer as they were before.
    void CheckNothingElseChanged();

    QTemporaryDir home_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<picture::TCanvas> picture_;
    picture::TRandom source_;
    std::int32_t p_ = 0;
    KillRecorder killRecorder_;
};

void KeepTest::initTestCase() {
    QVERIFY(home_.isValid());
    // The user's Pictures folder, where the first save is suggested.
    qputenv("HOME", QFile::encodeName(home_.path()));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home_.filePath(".config")));
    QVERIFY(QDir(home_.path()).mkpath(QStringLiteral("Pictures")));
    // As the program starts, whatever the desktop's language (the test runs with LANG=C).
    QVERIFY(SpeakSlovakInDialogs(*QCoreApplication::instance()));
}

void KeepTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    DrawSome();
}

void KeepTest::cleanup() {
    form_.reset();
}

bool KeepTest::Settled() const {
    return QTest::qWaitFor([this] { return !form_->Program().Busy(); }, 10000);
}

// A few butterflies, and a gradual run going that must keep its ticks: its timer due in an
// hour, so no tick of its own comes while a test looks.
void KeepTest::DrawSome() {
    const FormControls c = Controls(*form_);
    c.Timer1->setInterval(kHour);
    form_->Button1Click();
    c.Edit1->setText(QStringLiteral("12"));
    form_->Button3Click();
    c.Edit2->setText(QStringLiteral("1000"));
    form_->Button4Click();
    form_->Timer1Timer();
    picture_ = std::make_unique<picture::TCanvas>(form_->Program().Picture());
    source_ = form_->Program().RandomSource();
    p_ = form_->Program().P();
    QVERIFY(!AllWhite(*picture_));
}

void KeepTest::CheckNothingElseChanged() {
    QVERIFY(SamePicture(form_->Program().Picture(), *picture_));
    QVERIFY(SameSource(form_->Program().RandomSource(), source_));
    QCOMPARE(form_->Program().P(), p_);
    QVERIFY(Controls(*form_).Timer1->isActive());
    QCOMPARE(Controls(*form_).Timer1->interval(), kHour);
}

void KeepTest::savedFileIsThePicture() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("motýle.png"));
    QCOMPARE(SavePicturePng(form_->Program().Picture(), path), program::Outcome::Done());

    const Decoded d = DecodeWithPil(path);
    QCOMPARE(d.header, QStringLiteral("518 407 RGB"));
    const QString difference = DifferenceFrom(*picture_, d.pixels);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList{QStringLiteral("motýle.png")}); // no temporary file left
    CheckNothingElseChanged();
}

void KeepTest::failedSaveLosesNothing_data() {
    QTest::addColumn<Failure>("failure");
    QTest::addColumn<program::FailureReason>("reason");
    QTest::newRow("read-only folder")
        << Failure::ReadOnlyFolder << program::FailureReason::NoPermission;
    QTest::newRow("read-only folder, the file already there")
        << Failure::ReadOnlyFolderWithFile << program::FailureReason::NoPermission;
    QTest::newRow("disk full, the file already there")
        << Failure::DiskFullWithFile << program::FailureReason::DiskFull;
    QTest::newRow("folder that does not exist")
        << Failure::MissingFolder << program::FailureReason::FolderMissing;
}

// Each failure is told by its reason, and leaves what was there.
void KeepTest::failedSaveLosesNothing() {
    QFETCH(Failure, failure);
    QFETCH(program::FailureReason, reason);
    QTemporaryDir top;
    QVERIFY(QFile::setPermissions(top.path(), QFile::permissions(top.path()) | QFile::ExeOther |
                                                  QFile::ReadOther));
    QDir folder(top.filePath(QStringLiteral("kresby")));
    QVERIFY(folder.mkpath(QStringLiteral(".")));
    const QString path = failure == Failure::MissingFolder
                             ? top.filePath(QStringLiteral("nie je/motýle.png"))
                             : folder.filePath(QStringLiteral("motýle.png"));
    const QByteArray old("a drawing kept from yesterday");
    const bool fileThere =
        failure == Failure::ReadOnlyFolderWithFile || failure == Failure::DiskFullWithFile;
    if (fileThere) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(old) == old.size());
    }
    QVERIFY(QFile::setPermissions(folder.path(),
                                  failure == Failure::DiskFullWithFile
                                      ? QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                      : QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther |
                                            QFile::ExeOther));

    program::Outcome outcome;
    if (failure == Failure::DiskFullWithFile) {
        DiskFullAt full(1024);
        outcome = SavePicturePng(form_->Program().Picture(), path);
    } else {
        AsOrdinaryUser user;
        outcome = SavePicturePng(form_->Program().Picture(), path);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QCOMPARE(outcome.What, program::Outcome::Kind::Failed);
    QCOMPARE(outcome.Reason, reason);
    QVERIFY(!outcome.SystemText.empty()); // the system's words, for a reason of no name
    if (fileThere) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), old);
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("motýle.png")});
    } else {
        QVERIFY(!QFile::exists(path));
        QCOMPARE(folder.entryList(QDir::Files | QDir::Hidden), QStringList());
    }
    CheckNothingElseChanged();
}

// The whole way: the key, the dialog, the write, and the message that says why it failed.
void KeepTest::failedSaveSaysWhy() {
    QTemporaryDir top;
    QVERIFY(QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::ExeOwner |
                                                  QFile::ReadOther | QFile::ExeOther));
    ReportAnswerer messages(&PressOk);
    {
        AsOrdinaryUser user;
        DialogAnswerer dialog(top.filePath(QStringLiteral("kresba.png")));
        Controls(*form_).Button1->setFocus();
        QTest::keyClick(Controls(*form_).Button1, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(messages.reports.size(), 1);
        QVERIFY(Settled());
    }
    QFile::setPermissions(top.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const Report& r = messages.reports[0];
    QCOMPARE(r.title, FromUtf8(program::kKeepFailedTitle));
    QCOMPARE(r.text, FromUtf8(program::SaveFailedMessage(program::FailureReason::NoPermission)));
    QCOMPARE(r.icon, QMessageBox::Warning);
    QCOMPARE(r.buttons, QMessageBox::Ok);
    QVERIFY(r.plainText);
    QVERIFY(r.windowModal);
    QVERIFY(!QFile::exists(top.filePath(QStringLiteral("kresba.png"))));
    CheckNothingElseChanged();
}

// In a field with text selected, Ctrl+C is the field's: its text goes to the clipboard.
void KeepTest::ctrlCInAFieldCopiesItsText() {
    const FormControls c = Controls(*form_);
    QApplication::clipboard()->clear();
    c.Edit1->setText(QStringLiteral("123"));
    c.Edit1->setFocus();
    c.Edit1->selectAll();
    QTest::keyClick(c.Edit1, Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("123"));
    QVERIFY(!ClipboardHasImage());
}

// How a user gives a command.
enum class Way { Key, RightClick, MenuKey, ShiftF10 };
Q_DECLARE_METATYPE(Way)

void KeepTest::eachWayReachesItsCommand_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<QString>("focus"); // the control that has the focus
    QTest::addColumn<int>("key");       // with Ctrl, for Way::Key
    QTest::addColumn<char>("item");     // the menu item's access key
    QTest::addColumn<bool>("saves");    // else copies
    const auto key = [](char k) { return int(Qt::Key_A) + (k - 'a'); };
    const char save = AccessKey(program::PictureCommandId::Save);
    const char copy = AccessKey(program::PictureCommandId::Copy);
    QTest::newRow("Ctrl+S") << Way::Key << "Button1" << key('s') << '\0' << true;
    QTest::newRow("Ctrl+S in a field") << Way::Key << "Edit2" << key('s') << '\0' << true;
    QTest::newRow("Ctrl+C") << Way::Key << "Button1" << key('c') << '\0' << false;
    QTest::newRow("Ctrl+C in a field with nothing selected")
        << Way::Key << "Edit1" << key('c') << '\0' << false;
    QTest::newRow("right-click, save") << Way::RightClick << "Edit1" << 0 << save << true;
    QTest::newRow("right-click, copy") << Way::RightClick << "Button1" << 0 << copy << false;
    QTest::newRow("Menu key, save") << Way::MenuKey << "Button4" << 0 << save << true;
    QTest::newRow("Shift+F10, copy") << Way::ShiftF10 << "Button1" << 0 << copy << false;
}

void KeepTest::eachWayReachesItsCommand() {
    QFETCH(Way, way);
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(char, item);
    QFETCH(bool, saves);
    const FormControls c = Controls(*form_);
    QApplication::clipboard()->clear();
    DialogAnswerer dialog({}); // cancelled: nothing is saved
    MenuAnswerer menu(item);
    auto* focused = form_->findChild<QWidget*>(focus);
    focused->setFocus();
    switch (way) {
    case Way::Key:
        QTest::keyClick(focused, Qt::Key(key), Qt::ControlModifier);
        break;
    case Way::RightClick: {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(100, 100),
                            c.Image1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(c.Image1, &e);
        break;
    }
    case Way::MenuKey:
        QTest::keyClick(focused, Qt::Key_Menu);
        break;
    case Way::ShiftF10:
        QTest::keyClick(focused, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    if (saves) QTRY_COMPARE(dialog.closed, 1);
    QVERIFY(Settled());
    QCOMPARE(menu.shown, item ? 1 : 0);
    QCOMPARE(dialog.suggested.size(), saves ? 1 : 0);
    if (saves)
        QCOMPARE(dialog.titles[0], FromUtf8(program::DialogTitle(program::PictureCommandOf(
                                       program::PictureCommandId::Save))));
    QCOMPARE(ClipboardHasImage(), !saves);
    if (!saves) {
        const QString difference =
            DifferenceFrom(*picture_, RgbBytes(QApplication::clipboard()->image()));
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }
    CheckNothingElseChanged();
}

// Undo and redo by each of their keys and items, and Ctrl+Z in a field for the field.
void KeepTest::undoAndRedoChangeThePictureAlone_data() {
    QTest::addColumn<QString>("focus");
    QTest::addColumn<int>("undoneFirst"); // by Ctrl+Z
    QTest::addColumn<int>("key");         // with Ctrl; 0: the menu's item
    QTest::addColumn<bool>("shift");
    QTest::addColumn<char>("item");
    QTest::addColumn<int>("back"); // the picture this many steps back; -1: the field's undo
    const char undo = AccessKey(program::PictureCommandId::Undo);
    const char redo = AccessKey(program::PictureCommandId::Redo);
    const int z = Qt::Key_Z, y = Qt::Key_Y;
    QTest::newRow("Ctrl+Z") << "Button1" << 0 << z << false << '\0' << 1;
    QTest::newRow("Ctrl+Y") << "Button2" << 2 << y << false << '\0' << 1;
    QTest::newRow("Ctrl+Shift+Z") << "Button2" << 2 << z << true << '\0' << 1;
    QTest::newRow("the menu's undo") << "Button1" << 0 << 0 << false << undo << 1;
    QTest::newRow("the menu's redo") << "Button1" << 2 << 0 << false << redo << 1;
    QTest::newRow("Ctrl+Z in a field") << "Edit1" << 0 << z << false << '\0' << -1;
}

void KeepTest::undoAndRedoChangeThePictureAlone() {
    QFETCH(QString, focus);
    QFETCH(int, undoneFirst);
    QFETCH(int, key);
    QFETCH(bool, shift);
    QFETCH(char, item);
    QFETCH(int, back);
    const FormControls c = Controls(*form_);
    c.Timer1->stop(); // no tick between the steps
    // Three steps: the pictures after each.
    std::vector<picture::TCanvas> after{form_->Program().Picture()};
    for (int i = 0; i < 2; ++i) {
        // A butterfly wholly off the picture changes nothing, and is no step.
        do
            form_->Button1Click();
        while (SamePixels(form_->Program().Picture(), after.back(), false));
        after.push_back(form_->Program().Picture());
    }
    const picture::TRandom source = form_->Program().RandomSource();
    c.Edit1->setText(QString());
    c.Edit1->setFocus();
    QTest::keyClicks(c.Edit1, QStringLiteral("7"));
    auto* focused = form_->findChild<QWidget*>(focus);
    focused->setFocus();
    for (int i = 0; i < undoneFirst; ++i)
        QTest::keyClick(focused, Qt::Key_Z, Qt::ControlModifier);
    MenuAnswerer menu(item);
    if (item)
        QTest::keyClick(focused, Qt::Key_Menu);
    else
        QTest::keyClick(focused, Qt::Key(key),
                        shift ? Qt::ControlModifier | Qt::ShiftModifier : Qt::ControlModifier);
    QVERIFY(Settled());
    QCOMPARE(menu.shown, item ? 1 : 0);

    if (back < 0) {
        QCOMPARE(c.Edit1->text(), QString());
        QVERIFY(SamePixels(form_->Program().Picture(), after.back()));
    } else {
        QCOMPARE(c.Edit1->text(), QStringLiteral("7"));
        QVERIFY(
            SamePixels(form_->Program().Picture(), after[after.size() - 1 - std::size_t(back)]));
    }
    // The picture on the screen, and what it tells, follow; nothing else moves.
    const QImage shown = c.Image1->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) !=
                (form_->Program().Picture().PixelAt(x, y) & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("screen pixel (%1, %2) differs").arg(x).arg(y)));
    QVERIFY(SameSource(form_->Program().RandomSource(), source));
}

void KeepTest::menuShowsTheTableAndOpensAtThePictureForTheKeyboard() {
    const FormControls c = Controls(*form_);
    MenuAnswerer menu(0);
    c.Button3->setFocus();
    QTest::keyClick(c.Button3, Qt::Key_Menu);
    QVERIFY(Settled());
    QCOMPARE(menu.shown, 1);
    QCOMPARE(menu.offered, MenuOfTheTable(true, false));
    QCOMPARE(menu.at,
             c.Image1->mapToGlobal(QPoint(program::kKeyboardMenuAt.X, program::kKeyboardMenuAt.Y)));
    CheckNothingElseChanged();
}

void KeepTest::shiftF10InAFieldOpensTheFieldsOwnMenu() {
    const FormControls c = Controls(*form_);
    MenuAnswerer menu(0);
    for (const auto key : {Qt::Key_F10, Qt::Key_Menu}) {
        c.Edit2->setFocus();
        if (key == Qt::Key_F10)
            QTest::keyClick(c.Edit2, Qt::Key_F10, Qt::ShiftModifier);
        else // as the window system sends it for the Menu key
            QApplication::sendEvent(c.Edit2, std::make_unique<QContextMenuEvent>(
                                                 QContextMenuEvent::Keyboard, QPoint(2, 2))
                                                 .get());
        QTRY_VERIFY(!menu.offered.isEmpty()); // the field's menu does not block
        QVERIFY2(!menu.offered.join(u'\n').contains(QStringLiteral("obrázok")),
                 qPrintable(menu.offered.join(u'\n')));
        QVERIFY(!form_->Program().Busy());
        menu.offered.clear();
    }
    CheckNothingElseChanged();
}

// A held key repeats: the dialog it opened is not opened again behind it.
void KeepTest::heldCtrlSOpensOneDialog() {
    const FormControls c = Controls(*form_);
    DialogAnswerer dialog({});
    c.Button1->setFocus();
    for (const bool repeat : {false, true, true}) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier, QStringLiteral("\x13"),
                        repeat);
        QApplication::sendEvent(c.Button1, &press);
    }
    QTRY_COMPARE(dialog.closed, 1);
    QVERIFY(Settled());
    QCOMPARE(dialog.suggested.size(), 1);
    CheckNothingElseChanged();
}

void KeepTest::saveDialogSuggestsPicturesThenTheLastFolder() {
    QTemporaryDir elsewhere;
    const FormControls c = Controls(*form_);
    c.Button1->setFocus();
    {
        DialogAnswerer dialog(elsewhere.filePath(QStringLiteral("kresba")));
        QTest::keyClick(c.Button1, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(dialog.closed, 1);
        QVERIFY(Settled());
        QCOMPARE(dialog.suggested,
                 QStringList{home_.filePath(QStringLiteral("Pictures/motýle.png"))});
    }
    QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("kresba.png"))));
    {
        DialogAnswerer dialog({});
        QTest::keyClick(c.Button1, Qt::Key_S, Qt::ControlModifier);
        QTRY_COMPARE(dialog.closed, 1);
        QVERIFY(Settled());
        QCOMPARE(dialog.suggested, QStringList{elsewhere.filePath(QStringLiteral("motýle.png"))});
    }
    CheckNothingElseChanged();
}

// Qt's dialog in the window's language, its standard buttons too, under LANG=C. A name typed
// without its extension still names the existing "kresba.png": the dialog asks before
// replacing it, and No keeps it whole.
void KeepTest::saveDialogAndItsQuestionSpeakSlovak() {
    QTemporaryDir elsewhere;
    const QString existing = elsewhere.filePath(QStringLiteral("kresba.png"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier drawing");
    }
    DialogAnswerer dialog(elsewhere.filePath(QStringLiteral("kresba")));
    Controls(*form_).Button1->setFocus();
    QTest::keyClick(Controls(*form_).Button1, Qt::Key_S, Qt::ControlModifier);
    QTRY_COMPARE(dialog.closed, 1);
    QVERIFY(Settled());
    QCOMPARE(dialog.buttons, QStringList({QStringLiteral("&Uložiť"), QStringLiteral("Zrušiť")}));
    QVERIFY2(dialog.labels.contains(QStringLiteral("Hľadať v:")),
             qPrintable(dialog.labels.join('|')));
    QCOMPARE(dialog.questions,
             QStringList({QStringLiteral("kresba.png už existuje.\nChcete ho nahradiť?"),
                          QStringLiteral("&Áno"), QStringLiteral("&Nie")}));
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier drawing"));
    CheckNothingElseChanged();
}

// The file list under LANG=C: a file's date and size as a Slovak user writes them.
void KeepTest::saveDialogListsDatesAndSizesInSlovak() {
    const QString path = QDir(home_.path()).filePath(QStringLiteral("Pictures/staršia.png"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(3000, 'x'));
        QVERIFY(file.flush()); // else closing writes again, and dates the file now
        QVERIFY(file.setFileTime(QDateTime(QDate(2026, 1, 2), QTime(3, 4)),
                                 QFileDevice::FileModificationTime));
    }
    Controls(*form_).Button1->setFocus();
    QTest::keyClick(Controls(*form_).Button1, Qt::Key_S, Qt::ControlModifier);
    QPointer<QFileDialog> dialog;
    QTRY_VERIFY((dialog = form_->findChild<QFileDialog*>()) && dialog->isVisible());
    const QAbstractProxyModel* list = dialog->proxyModel();
    QVERIFY(list);
    const auto* files = qobject_cast<const QFileSystemModel*>(list->sourceModel());
    QVERIFY(files);
    const auto shown = [&](int column) {
        return list->mapFromSource(files->index(path, column)).data().toString();
    };
    QTRY_COMPARE(shown(3), QStringLiteral("2. 1. 2026 3:04"));
    QCOMPARE(shown(1), QStringLiteral("2,93 KiB"));
    dialog->reject();
    QVERIFY(QTest::qWaitFor([this] { return Settled(); }, 5000));
    QVERIFY(QFile::remove(path));
    CheckNothingElseChanged();
}

QTEST_MAIN(KeepTest)
#include "keep_test.moc"
