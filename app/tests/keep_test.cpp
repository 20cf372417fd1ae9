// Keeping the picture: the saved PNG read back by another decoder, failed saves that lose
// nothing, the clipboard, and the shortcuts and menu that reach both.

#include "form_controls.h"
#include "kill_recorder.h"
#include "program_state.h"
#include "report_answerer.h"
#include "unit1.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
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

// The file dialog as a user answers it: what it suggested, then `choose` typed in as the
// file name, or cancelled when `choose` is empty. A question the dialog asks (replace an
// existing file?) is answered No, and then the dialog is cancelled.
class DialogAnswerer : public QObject {
public:
    explicit DialogAnswerer(QString choose) : choose_(std::move(choose)) {
        QApplication::instance()->installEventFilter(this);
    }
    ~DialogAnswerer() override { QApplication::instance()->removeEventFilter(this); }

    QStringList suggested;
    QStringList titles;
    QStringList questions;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (auto* question = qobject_cast<QMessageBox*>(watched);
            question && event->type() == QEvent::Show && dialog_) {
            questions << question->text();
            QTimer::singleShot(0, question, [this, question] {
                question->button(QMessageBox::No)->click();
                if (dialog_) QTimer::singleShot(0, dialog_, [this] { dialog_->reject(); });
            });
        }
        auto* dialog = qobject_cast<QFileDialog*>(watched);
        if (dialog && event->type() == QEvent::Show) dialog_ = dialog;
        if (dialog && event->type() == QEvent::Show)
            QTimer::singleShot(0, dialog, [this, dialog] {
                suggested << dialog->selectedFiles().value(0);
                titles << dialog->windowTitle();
                if (choose_.isEmpty()) return dialog->reject();
                dialog->selectFile(choose_);
                static_cast<QDialog*>(dialog)->accept(); // as the Save button does
            });
        return false;
    }

private:
    QString choose_;
    QPointer<QFileDialog> dialog_;
};

// A menu as a user answers it: what it offered, then item `item` chosen with the keyboard
// (Escape for -1).
class MenuAnswerer : public QObject {
public:
    explicit MenuAnswerer(int item) : item_(item) {
        QApplication::instance()->installEventFilter(this);
    }
    ~MenuAnswerer() override { QApplication::instance()->removeEventFilter(this); }

    QStringList offered;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* menu = qobject_cast<QMenu*>(watched);
        if (menu && event->type() == QEvent::Show)
            QTimer::singleShot(0, menu, [this, menu] {
                for (QAction* a : menu->actions())
                    offered << a->text() + u'\t' + a->shortcut().toString();
                if (item_ < 0) return QTest::keyClick(menu, Qt::Key_Escape);
                for (int i = 0; i <= item_; ++i)
                    QTest::keyClick(menu, Qt::Key_Down);
                QTest::keyClick(menu, Qt::Key_Return);
            });
        return false;
    }

private:
    int item_;
};

} // namespace

Q_DECLARE_METATYPE(Failure)

class KeepTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void savedFileIsThePicture();
    void failedSaveLosesNothing_data();
    void failedSaveLosesNothing();
    void copyPutsThePictureOnTheClipboard();
    void ctrlCInAFieldCopiesItsText();
    void eachWayReachesItsCommand_data();
    void eachWayReachesItsCommand();
    void shiftF10InAFieldOpensTheFieldsOwnMenu();
    void saveDialogSuggestsPicturesThenTheLastFolder();
    void nameWithoutExtensionAsksBeforeReplacing();

private:
    void DrawSome();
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

// A few butterflies, and a gradual run going that must keep its ticks.
void KeepTest::DrawSome() {
    const FormControls c = Controls(*form_);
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
    QCOMPARE(Controls(*form_).Timer1->interval(), 1000);
}

void KeepTest::savedFileIsThePicture() {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("motýle.png"));
    QVERIFY(form_->SavePictureTo(path));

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
    QTest::newRow("read-only folder") << Failure::ReadOnlyFolder;
    QTest::newRow("read-only folder, the file already there") << Failure::ReadOnlyFolderWithFile;
    QTest::newRow("disk full, the file already there") << Failure::DiskFullWithFile;
    QTest::newRow("folder that does not exist") << Failure::MissingFolder;
}

void KeepTest::failedSaveLosesNothing() {
    QFETCH(Failure, failure);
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

    ReportAnswerer answerer(&PressOk);
    bool saved = true;
    if (failure == Failure::DiskFullWithFile) {
        DiskFullAt full(1024);
        saved = form_->SavePictureTo(path);
    } else {
        AsOrdinaryUser user;
        saved = form_->SavePictureTo(path);
    }
    QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    QVERIFY(!saved);
    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(answerer.reports[0].title, QStringLiteral("Obrázok"));
    const QString sentence = QStringLiteral("Obrázok sa nepodarilo uložiť.\n\n");
    QVERIFY2(answerer.reports[0].text.startsWith(sentence) &&
                 answerer.reports[0].text.size() > sentence.size(),
             qPrintable(answerer.reports[0].text)); // with the system's reason
    QCOMPARE(answerer.reports[0].icon, QMessageBox::Warning);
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

void KeepTest::copyPutsThePictureOnTheClipboard() {
    QApplication::clipboard()->setText(QStringLiteral("something else"));
    form_->CopyPicture();
    const QImage held = QApplication::clipboard()->image();
    QCOMPARE(held.size(), QSize(518, 407));
    const QString difference = DifferenceFrom(*picture_, RgbBytes(held));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
    CheckNothingElseChanged();
}

// In a field Ctrl+C is the field's: its selected text goes to the clipboard, not the picture.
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

// How a user gives a command, and which command it gives.
enum class Way { CtrlS, CtrlC, RightClick, MenuKey, ShiftF10 };
Q_DECLARE_METATYPE(Way)

void KeepTest::eachWayReachesItsCommand_data() {
    QTest::addColumn<Way>("way");
    QTest::addColumn<int>("item");   // in the menu; -1 for a shortcut
    QTest::addColumn<bool>("saves"); // else copies
    QTest::newRow("Ctrl+S") << Way::CtrlS << -1 << true;
    QTest::newRow("Ctrl+C") << Way::CtrlC << -1 << false;
    QTest::newRow("right-click on the picture, first item") << Way::RightClick << 0 << true;
    QTest::newRow("right-click on the picture, second item") << Way::RightClick << 1 << false;
    QTest::newRow("Menu key, first item") << Way::MenuKey << 0 << true;
    QTest::newRow("Shift+F10, second item") << Way::ShiftF10 << 1 << false;
}

void KeepTest::eachWayReachesItsCommand() {
    QFETCH(Way, way);
    QFETCH(int, item);
    QFETCH(bool, saves);
    const FormControls c = Controls(*form_);
    QApplication::clipboard()->clear();
    DialogAnswerer dialog({}); // cancelled: nothing is saved
    MenuAnswerer menu(item);
    c.Button1->setFocus();
    switch (way) {
    case Way::CtrlS:
        QTest::keyClick(c.Button1, Qt::Key_S, Qt::ControlModifier);
        break;
    case Way::CtrlC:
        QTest::keyClick(c.Button1, Qt::Key_C, Qt::ControlModifier);
        break;
    case Way::RightClick: {
        QContextMenuEvent e(QContextMenuEvent::Mouse, QPoint(100, 100),
                            c.Image1->mapToGlobal(QPoint(100, 100)));
        QApplication::sendEvent(c.Image1, &e);
        break;
    }
    case Way::MenuKey: {
        // What the window system sends the focused control for the Menu key.
        QContextMenuEvent e(QContextMenuEvent::Keyboard, QPoint(), QCursor::pos());
        QApplication::sendEvent(c.Button1, &e);
        break;
    }
    case Way::ShiftF10:
        QTest::keyClick(c.Button1, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    if (item >= 0)
        QCOMPARE(menu.offered, QStringList({QStringLiteral("Uložiť obrázok…\tCtrl+S"),
                                            QStringLiteral("Kopírovať obrázok\tCtrl+C")}));
    QCOMPARE(dialog.suggested.size(), saves ? 1 : 0);
    if (saves) QCOMPARE(dialog.titles[0], QStringLiteral("Uložiť obrázok"));
    QCOMPARE(ClipboardHasImage(), !saves);
    CheckNothingElseChanged();
}

void KeepTest::shiftF10InAFieldOpensTheFieldsOwnMenu() {
    const FormControls c = Controls(*form_);
    MenuAnswerer menu(-1);
    c.Edit2->setFocus();
    QTest::keyClick(c.Edit2, Qt::Key_F10, Qt::ShiftModifier);
    QTRY_VERIFY(!menu.offered.isEmpty()); // the field's menu does not block
    QVERIFY2(!menu.offered.join(u'\n').contains(QStringLiteral("obrázok")),
             qPrintable(menu.offered.join(u'\n')));
    CheckNothingElseChanged();
}

void KeepTest::saveDialogSuggestsPicturesThenTheLastFolder() {
    QTemporaryDir elsewhere;
    {
        DialogAnswerer dialog(elsewhere.filePath(QStringLiteral("kresba")));
        form_->SavePictureAs();
        QCOMPARE(dialog.suggested,
                 QStringList{home_.filePath(QStringLiteral("Pictures/motýle.png"))});
    }
    QVERIFY(QFile::exists(elsewhere.filePath(QStringLiteral("kresba.png"))));
    {
        DialogAnswerer dialog({});
        form_->SavePictureAs();
        QCOMPARE(dialog.suggested, QStringList{elsewhere.filePath(QStringLiteral("motýle.png"))});
    }
    CheckNothingElseChanged();
}

// A name typed without its extension still names the existing "kresba.png": the dialog asks
// before replacing it, and No keeps it whole.
void KeepTest::nameWithoutExtensionAsksBeforeReplacing() {
    QTemporaryDir elsewhere;
    const QString existing = elsewhere.filePath(QStringLiteral("kresba.png"));
    {
        QFile file(existing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("an earlier drawing");
    }
    {
        DialogAnswerer dialog(elsewhere.filePath(QStringLiteral("kresba")));
        form_->SavePictureAs();
        QCOMPARE(dialog.questions.size(), 1);
        QVERIFY2(dialog.questions[0].contains(QStringLiteral("kresba.png")),
                 qPrintable(dialog.questions[0]));
    }
    QFile file(existing);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("an earlier drawing"));
    CheckNothingElseChanged();
}

QTEST_MAIN(KeepTest)
#include "keep_test.moc"
