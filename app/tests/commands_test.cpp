// The commands wired to the real window: each click, key and tick reaches its handler and its
// result reaches the screen; the real timer ticks, and goes on behind an open report; a
// failed count shows in a real box modal to the window, whose answers reach the program.
// The rules themselves are the program layer's, tested there.

#include "form_controls.h"
#include "keeping/dialog_language.h"
#include "kill_recorder.h"
#include "program_state.h"
#include "report_answerer.h"
#include "unit1.h"

#include "program/describe.h"
#include "program/report.h"

#include "picture/butterfly.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include <functional>
#include <memory>

using picture::TCanvas;
using picture::TRandom;

namespace {

constexpr int kHour = 3600 * 1000;
const QString kTail = QStringLiteral(
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.");

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void firstButterflyIsSeedZeroInEveryFreshWindow();
    void eachEventReachesItsHandler_data();
    void eachEventReachesItsHandler();
    void eraseWhitensWholePictureWhateverTheWindowSize();
    void timerTicksDriveGradualDrawing();
    void secondClickResetsCountWithoutRestartingTimer();
    void reportShowsFailureInABoxModalToTheWindow();
    void answersOtherThanOkEndTheProgram_data();
    void answersOtherThanOkEndTheProgram();
    void ticksGoOnBehindAnOpenReport();
    void longTextKeepsTheReportOnTheScreen();

private:
    const TCanvas& Picture() const { return form_->Program().Picture(); }
    void FreshProgram();

    std::unique_ptr<TForm1> form_;
    KillRecorder killRecorder_;
};

// As the program starts: the report's own buttons must keep their words under the
// translation of Qt's.
void CommandsTest::initTestCase() {
    SpeakSlovakInDialogs(*QCoreApplication::instance());
}

// The program-wide state as at start, and a new window.
void CommandsTest::FreshProgram() {
    form_.reset();
    form_ = std::make_unique<TForm1>();
}

void CommandsTest::init() {
    kills = 0;
    FreshProgram();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void CommandsTest::cleanup() {
    form_.reset();
    QCOMPARE(kills, 0);
}

// Without a reseed every run starts from seed 0, so the first butterfly is always the same.
void CommandsTest::firstButterflyIsSeedZeroInEveryFreshWindow() {
    form_->Button1Click();
    const TCanvas first = Picture();
    QVERIFY(!AllWhite(first));

    FreshProgram();
    form_->Button1Click();
    QVERIFY(SamePicture(Picture(), first));

    TCanvas expected(518, 407);
    TRandom seed0;
    const picture::TPoint a = picture::NextAnchor(seed0, 518, 407, 200);
    picture::DrawButterfly(expected, seed0, a.X, a.Y);
    QVERIFY(SamePicture(first, expected));
}

using Event = std::function<void(const FormControls&)>;

void CommandsTest::eachEventReachesItsHandler_data() {
    QTest::addColumn<Event>("event");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("edit2");
    QTest::addColumn<int>("butterflies"); // on the picture afterwards; one was there before
    QTest::addColumn<bool>("reseeded");
    QTest::addColumn<bool>("timerOn");
    QTest::addColumn<int>("reports");

    const auto click = []<class T>(T* FormControls::*control) {
        return Event([control](const FormControls& c) {
            QTest::mouseClick(c.*control, Qt::LeftButton, {}, QPoint(5, 5));
        });
    };
    // A key on the control that has the focus, as the keyboard gives it.
    const auto key = []<class T>(T* FormControls::*control, Qt::Key k, Qt::KeyboardModifiers m) {
        return Event([=](const FormControls& c) {
            (c.*control)->setFocus();
            QTest::keyClick(c.*control, k, m);
        });
    };
    QTest::newRow("click on Motýľ") << click(&FormControls::Button1) << ""
                                    << "" << 2 << false << false << 0;
    QTest::newRow("click on Zmazať") << click(&FormControls::Button2) << ""
                                     << "" << 0 << false << false << 0;
    QTest::newRow("click on motýľov") << click(&FormControls::Button3) << "3"
                                      << "" << 4 << true << false << 0;
    // Once: the field's own Enter does nothing more.
    QTest::newRow("Return in Edit1") << key(&FormControls::Edit1, Qt::Key_Return, {}) << "3"
                                     << "" << 4 << true << false << 0;
    QTest::newRow("keypad Enter in Edit1")
        << key(&FormControls::Edit1, Qt::Key_Enter, Qt::KeypadModifier) << "2"
        << "" << 3 << true << false << 0;
    QTest::newRow("Return in an empty Edit1") << key(&FormControls::Edit1, Qt::Key_Return, {}) << ""
                                              << "" << 1 << true << false << 1;
    QTest::newRow("click on motýľov postupne") << click(&FormControls::Button4) << ""
                                               << "2" << 1 << false << true << 0;
    // Starting reads no target: a bad one is reported by the first tick, not by Enter.
    QTest::newRow("Return in Edit2") << key(&FormControls::Edit2, Qt::Key_Return, {}) << ""
                                     << "x" << 1 << false << true << 0;
    QTest::newRow("keypad Enter in Edit2")
        << key(&FormControls::Edit2, Qt::Key_Enter, Qt::KeypadModifier) << ""
        << "2" << 1 << false << true << 0;
    QTest::newRow("Return on Motýľ") << key(&FormControls::Button1, Qt::Key_Return, {}) << ""
                                     << "" << 2 << false << false << 0;
    QTest::newRow("Space on Motýľ") << key(&FormControls::Button1, Qt::Key_Space, {}) << ""
                                    << "" << 2 << false << false << 0;
    QTest::newRow("Return on motýľov") << key(&FormControls::Button3, Qt::Key_Return, {}) << "2"
                                       << "" << 3 << true << false << 0;
    QTest::newRow("click on the picture") << click(&FormControls::Image1) << "3"
                                          << "2" << 1 << false << false << 0;
    QTest::newRow("click on the first Chcem") << click(&FormControls::Label2) << "3"
                                              << "2" << 1 << false << false << 0;
    QTest::newRow("click on the first question") << click(&FormControls::Label1) << "3"
                                                 << "2" << 1 << false << false << 0;
}

void CommandsTest::eachEventReachesItsHandler() {
    QFETCH(Event, event);
    QFETCH(QString, edit1);
    QFETCH(QString, edit2);
    QFETCH(int, butterflies);
    QFETCH(bool, reseeded);
    QFETCH(bool, timerOn);
    QFETCH(int, reports);

    const FormControls c = Controls(*form_);
    c.Timer1->setInterval(kHour); // no tick of its own during the test
    form_->Button1Click();
    c.Edit1->setText(edit1);
    c.Edit2->setText(edit2);
    const std::int32_t seedBefore = form_->Program().RandomSource().RandSeed;
    ReportAnswerer answerer(&PressOk);
    event(c);
    QVERIFY(ReportAnswered(*form_));

    QCOMPARE(answerer.reports.size(), reports);
    QCOMPARE(form_->Program().ButterflyCount(), std::uint64_t(butterflies));
    QCOMPARE(form_->Program().RandomSource().RandSeed != seedBefore, reseeded);
    QCOMPARE(c.Timer1->isActive(), timerOn);
    // And the picture on the screen is the program's, its description too.
    const QImage shown = c.Image1->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (Picture().PixelAt(x, y) & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("screen pixel (%1, %2) differs").arg(x).arg(y)));
    QCOMPARE(QAccessible::queryAccessibleInterface(c.Image1)->text(QAccessible::Description),
             QString::fromStdString(program::PictureDescription(std::uint64_t(butterflies))));
}

// Erasing once cleared only the part the window's client area covered; a shrunken window
// left butterflies behind that came back when it grew.
void CommandsTest::eraseWhitensWholePictureWhateverTheWindowSize() {
    Controls(*form_).Edit1->setText("40");
    form_->Button3Click();
    QVERIFY(!AllWhite(Picture()));

    form_->resize(200, 150);
    QTRY_COMPARE(form_->size(), QSize(200, 150));
    form_->Button2Click();
    QVERIFY(AllWhite(Picture()));

    form_->resize(852, 524);
    QTRY_COMPARE(form_->size(), QSize(852, 524));
    const QImage shown = form_->grab().toImage().copy(15, 17, 518, 407);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, y), qRgb(255, 255, 255));
}

// The one test that lets the timer itself tick, shortened so it does not take seconds.
void CommandsTest::timerTicksDriveGradualDrawing() {
    QCOMPARE(Controls(*form_).Timer1->interval(), 1000);
    Controls(*form_).Timer1->setInterval(20);
    Controls(*form_).Edit2->setText("3");
    QTest::mouseClick(Controls(*form_).Button4, Qt::LeftButton);
    QVERIFY(Controls(*form_).Timer1->isActive());
    QTRY_VERIFY(!Controls(*form_).Timer1->isActive());
    QCOMPARE(form_->Program().P(), 3);
}

void CommandsTest::secondClickResetsCountWithoutRestartingTimer() {
    const int interval = 10 * 1000;
    Controls(*form_).Edit2->setText("3");
    Controls(*form_).Timer1->setInterval(interval);
    form_->Button4Click();
    form_->Timer1Timer();
    form_->Timer1Timer();
    QCOMPARE(form_->Program().P(), 2);

    QTRY_VERIFY(Controls(*form_).Timer1->remainingTime() < interval - 200);
    const int due = Controls(*form_).Timer1->remainingTime();
    form_->Button4Click();
    QCOMPARE(form_->Program().P(), 0);
    QVERIFY(Controls(*form_).Timer1->isActive());
    QVERIFY(Controls(*form_).Timer1->remainingTime() <= due); // still due when it was
}

void CommandsTest::reportShowsFailureInABoxModalToTheWindow() {
    form_->Button1Click();
    const TCanvas before = Picture();
    ReportAnswerer answerer; // left open
    // The count quotes markup, which must show as typed.
    Controls(*form_).Edit2->setText(QStringLiteral("<b>7</b>"));
    Controls(*form_).Timer1->setInterval(kHour);
    form_->Button4Click();
    form_->Timer1Timer();

    QTRY_COMPARE(answerer.reports.size(), 1);
    const Report& r = answerer.reports[0];
    // The test program's file name, as "butterflies" is the program's.
    QCOMPARE(r.title, QStringLiteral("commands_test"));
    QCOMPARE(r.text, QStringLiteral("\"<b>7</b>\" is an invalid integer.") + kTail);
    QVERIFY(r.plainText);
    QCOMPARE(r.icon, QMessageBox::Critical);
    QCOMPARE(r.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    // The words the text names, though Qt's own buttons speak Slovak.
    QCOMPARE(r.buttonTexts, QStringList({QStringLiteral("OK"), QStringLiteral("Cancel")}));
    QVERIFY(r.okIsDefault);
    QVERIFY(r.windowModal);
    QVERIFY(form_->Program().ReportOpen());
    PressOk(*answerer.open.value(0));
    QVERIFY(ReportAnswered(*form_));
    QCOMPARE(form_->Program().ButterflyCount(), 2u); // the tick's own, and nothing more
}

void CommandsTest::answersOtherThanOkEndTheProgram_data() {
    using Answer = std::function<void(QMessageBox&)>;
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("ends");
    QTest::newRow("OK") << Answer(&PressOk) << false;
    QTest::newRow("Enter") << Answer([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Return); })
                           << false;
    QTest::newRow("Cancel") << Answer([](QMessageBox& b) {
        b.button(QMessageBox::Cancel)->click();
    }) << true;
    QTest::newRow("Escape") << Answer([](QMessageBox& b) { QTest::keyClick(&b, Qt::Key_Escape); })
                            << true;
    QTest::newRow("closed") << Answer([](QMessageBox& b) { b.close(); }) << true;
}

void CommandsTest::answersOtherThanOkEndTheProgram() {
    using Answer = std::function<void(QMessageBox&)>;
    QFETCH(Answer, answer);
    QFETCH(bool, ends);
    ReportAnswerer answerer(answer);
    form_->Button3Click();
    QTRY_COMPARE(answerer.reports.size(), 1);
    QVERIFY(ReportAnswered(*form_));
    QCOMPARE(kills, ends ? 1 : 0);
    QCOMPARE(form_->Program().Ended(), ends);
    kills = 0;
}

// A tick's report opens without holding up the timer: the run keeps drawing behind it, the
// picture's description keeps up, and the box stays the only one.
void CommandsTest::ticksGoOnBehindAnOpenReport() {
    const FormControls c = Controls(*form_);
    ReportAnswerer answerer; // left open
    c.Edit2->setText(QStringLiteral("x"));
    c.Timer1->setInterval(20);
    QTest::mouseClick(c.Button4, Qt::LeftButton);
    QTRY_COMPARE(answerer.open.size(), 1);
    const std::int32_t pWhenShown = form_->Program().P();
    QTRY_VERIFY(form_->Program().P() >= pWhenShown + 5);
    QCOMPARE(answerer.open.size(), 1);
    QCOMPARE(
        QAccessible::queryAccessibleInterface(c.Image1)->text(QAccessible::Description),
        QString::fromStdString(program::PictureDescription(form_->Program().ButterflyCount())));
    QVERIFY(c.Image1->grab().toImage().convertToFormat(QImage::Format_RGB32) ==
            QImage(reinterpret_cast<const uchar*>(Picture().Pixels()), 518, 407,
                   Picture().Stride() * qsizetype{sizeof(picture::Pixel)}, QImage::Format_RGB32));

    PressOk(*answerer.open.value(0));
    QVERIFY(ReportAnswered(*form_));
    QVERIFY(c.Timer1->isActive());
    c.Timer1->stop();
    QCOMPARE(answerer.reports.size(), 1);
}

// 39 KB of words made a report 6638 px tall, its buttons out of reach.
void CommandsTest::longTextKeepsTheReportOnTheScreen() {
    QString words;
    for (int i = 0; i < 3000; ++i) // within the field's 32767 characters
        words += QStringLiteral("word%1 ").arg(i);
    Controls(*form_).Timer1->setInterval(kHour);
    QApplication::clipboard()->setText(words);
    Controls(*form_).Edit2->paste();
    QCOMPARE(Controls(*form_).Edit2->text(), words); // the field keeps the whole text
    form_->Button4Click();
    ReportAnswerer answerer(&PressOk);
    form_->Timer1Timer();

    QTRY_COMPARE(answerer.reports.size(), 1);
    QVERIFY(ReportAnswered(*form_));
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(
        answerer.reports[0].geometry.height() <= screen.height(),
        qPrintable(QStringLiteral("report %1 px tall").arg(answerer.reports[0].geometry.height())));
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
