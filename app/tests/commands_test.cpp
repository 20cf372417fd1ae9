// The commands on the real window: what each does to the picture, the counter P, the timer
// and the random source, and how a failed count is reported.

#include "error_report.h"
#include "form_controls.h"
#include "kill_recorder.h"
#include "program_state.h"
#include "report_answerer.h"
#include "unit1.h"

#include "program/report.h"

#include "picture/at_once.h"
#include "picture/butterfly.h"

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
// `before` with the butterfly of one tick added, the tick having reseeded from the clock to
// the seed `source` last started from.
TCanvas AfterTick(TCanvas before, const TRandom& source) {
    TRandom rng = SourceFrom(LastSeed(source));
    const picture::TPoint a = picture::NextAnchor(rng, 518, 407, 200);
    picture::DrawButterfly(before, rng, a.X, a.Y);
    return before;
}

const QString kTail = QStringLiteral(
    "\r\n\r\nPress OK to ignore and risk data corruption.\r\nPress Cancel to kill the program.");

// A command given by a click on its button or by Enter in the field before it.
enum class Given { Click, Return, KeypadEnter };

void Give(QPushButton* button, QLineEdit* field, Given how) {
    switch (how) {
    case Given::Click:
        QTest::mouseClick(button, Qt::LeftButton);
        break;
    case Given::Return:
        QTest::keyClick(field, Qt::Key_Return);
        break;
    case Given::KeypadEnter:
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        break;
    }
}

} // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void firstButterflyIsSeedZeroInEveryFreshWindow();
    void oneButterflyDrawsOnWithoutReseeding();
    void eraseWhitensWholePictureWhateverTheWindowSize();
    void atOnceReseedsThenDrawsTheCount_data();
    void atOnceReseedsThenDrawsTheCount();
    void startingGradualDrawingResetsCountAndDrawsNothing_data();
    void startingGradualDrawingResetsCountAndDrawsNothing();
    void gradualDrawsUntilCountReachesTarget();
    void timerTicksDriveGradualDrawing();
    void secondClickResetsCountWithoutRestartingTimer();
    void targetIsReadAtEveryTick();
    void targetNotAheadOfCountNeverStops_data();
    void targetNotAheadOfCountNeverStops();
    void badTargetStillDrawsAndKeepsTicking();
    void reportShowsFailureInModalBox();
    void reportTextEndsInOneFullStop_data();
    void reportTextEndsInOneFullStop();
    void answersOtherThanOkEndTheProgram_data();
    void answersOtherThanOkEndTheProgram();
    void tickFailingWhileReportOpenShowsNoSecondReport();
    void pastedTextKeepsTheReportReadable_data();
    void pastedTextKeepsTheReportReadable();

private:
    const TCanvas& Picture() const { return form_->Program().Picture(); }
    void FreshProgram();

    std::unique_ptr<TForm1> form_;
    KillRecorder killRecorder_;
};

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

void CommandsTest::oneButterflyDrawsOnWithoutReseeding() {
    TCanvas expected = Picture();
    TRandom rng;
    for (int i = 0; i < 3; ++i) {
        form_->Button1Click();
        const picture::TPoint a = picture::NextAnchor(rng, 518, 407, 200);
        picture::DrawButterfly(expected, rng, a.X, a.Y);
    }
    QVERIFY(SamePicture(Picture(), expected));
    QVERIFY(SameSource(form_->Program().RandomSource(), rng));
}

// Erasing once cleared only the part the window's client area covered; a shrunken window
// left butterflies behind that came back when it grew.
void CommandsTest::eraseWhitensWholePictureWhateverTheWindowSize() {
    Controls(*form_).Edit1->setText("40");
    form_->Button3Click();
    Controls(*form_).Edit2->setText("0");
    Controls(*form_).Timer1->setInterval(kHour);
    form_->Button4Click();
    form_->Timer1Timer();
    QVERIFY(!AllWhite(Picture()));

    form_->resize(200, 150);
    QTRY_COMPARE(form_->size(), QSize(200, 150));
    const TRandom sourceBefore = form_->Program().RandomSource();
    const std::int32_t pBefore = form_->Program().P();
    form_->Button2Click();

    QVERIFY(AllWhite(Picture()));
    QCOMPARE(Picture().Brush.Color, picture::clWhite);
    QCOMPARE(Picture().Brush.Style, picture::bsSolid);
    QCOMPARE(form_->Program().P(), pBefore);
    QVERIFY(Controls(*form_).Timer1->isActive());
    QVERIFY(SameSource(form_->Program().RandomSource(), sourceBefore));

    form_->resize(852, 524);
    QTRY_COMPARE(form_->size(), QSize(852, 524));
    const QImage shown = form_->grab().toImage().copy(15, 17, 518, 407);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, y), qRgb(255, 255, 255));
}

void CommandsTest::atOnceReseedsThenDrawsTheCount_data() {
    QTest::addColumn<Given>("how");
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("drawn"); // -1: the count is refused
    QTest::newRow("three") << Given::Click << "3" << 3;
    QTest::newRow("many") << Given::Click << "250" << 250;
    QTest::newRow("zero draws nothing") << Given::Click << "0" << 0;
    QTest::newRow("negative draws nothing") << Given::Click << "-4" << 0;
    QTest::newRow("empty is refused") << Given::Click << "" << -1;
    QTest::newRow("beyond 32 bits is refused, not wrapped") << Given::Click << "4294967299" << -1;
    QTest::newRow("Return in Edit1") << Given::Return << "3" << 3;
    QTest::newRow("keypad Enter in Edit1") << Given::KeypadEnter << "2" << 2;
    QTest::newRow("Return with zero draws nothing") << Given::Return << "0" << 0;
    QTest::newRow("keypad Enter with empty is refused") << Given::KeypadEnter << "" << -1;
}

void CommandsTest::atOnceReseedsThenDrawsTheCount() {
    QFETCH(Given, how);
    QFETCH(QString, count);
    QFETCH(int, drawn);

    form_->Button1Click(); // leave some picture and a started source behind
    TCanvas expected = Picture();
    Controls(*form_).Edit1->setText(count);
    ReportAnswerer answerer(&PressOk);
    Give(Controls(*form_).Button3, Controls(*form_).Edit1, how);

    QCOMPARE(answerer.reports.size(), drawn < 0 ? 1 : 0);
    if (drawn < 0)
        QCOMPARE(answerer.reports[0].text,
                 '"' + count + QStringLiteral("\" is an invalid integer.") + kTail);
    if (drawn > 0) {
        QVERIFY(IsRecentTick(LastSeed(form_->Program().RandomSource())));
        TRandom rng = SourceFrom(LastSeed(form_->Program().RandomSource()));
        for (int i = 0; i < drawn; ++i) {
            const std::int32_t X = rng.Random(518) - 100;
            const std::int32_t Y = rng.Random(407) - 100;
            picture::DrawButterfly(expected, rng, X, Y);
        }
        QVERIFY(SameSource(form_->Program().RandomSource(), rng));
    } else {
        // Reseeded before the count was read, and nothing drawn since.
        QVERIFY(IsRecentTick(form_->Program().RandomSource().RandSeed));
        QVERIFY(form_->Program().RandomSource().RandSeed !=
                form_->Program().RandomSource().SeedCopy());
    }
    QVERIFY(SamePicture(Picture(), expected));
    // Only the first sentence's command ran.
    QVERIFY(!Controls(*form_).Timer1->isActive());
    QCOMPARE(form_->Program().P(), 0);
}

void CommandsTest::startingGradualDrawingResetsCountAndDrawsNothing_data() {
    QTest::addColumn<Given>("how");
    QTest::addColumn<QString>("target");
    QTest::newRow("click") << Given::Click << "2";
    QTest::newRow("Return in Edit2") << Given::Return << "2";
    QTest::newRow("keypad Enter in Edit2") << Given::KeypadEnter << "2";
    // Starting reads no target: a bad one is reported by the first tick, not by Enter.
    QTest::newRow("bad target") << Given::Return << "x";
}

void CommandsTest::startingGradualDrawingResetsCountAndDrawsNothing() {
    QFETCH(Given, how);
    QFETCH(QString, target);

    // An earlier run has left P at 2 and the timer off.
    Controls(*form_).Edit2->setText("2");
    form_->Button4Click();
    form_->Timer1Timer();
    form_->Timer1Timer();
    QCOMPARE(form_->Program().P(), 2);
    QVERIFY(!Controls(*form_).Timer1->isActive());
    Controls(*form_).Edit2->clear();
    const TCanvas before = Picture();
    const TRandom sourceBefore = form_->Program().RandomSource();
    QTest::keyClicks(Controls(*form_).Edit2, target);
    ReportAnswerer answerer(&PressOk);
    Give(Controls(*form_).Button4, Controls(*form_).Edit2, how);

    QVERIFY(Controls(*form_).Timer1->isActive());
    QCOMPARE(Controls(*form_).Timer1->interval(), 1000);
    QCOMPARE(form_->Program().P(), 0);
    QCOMPARE(answerer.reports.size(), 0);
    // Nothing drawn until the first tick.
    QVERIFY(SamePicture(Picture(), before));
    QVERIFY(SameSource(form_->Program().RandomSource(), sourceBefore));
}

void CommandsTest::gradualDrawsUntilCountReachesTarget() {
    Controls(*form_).Edit2->setText("2");
    Controls(*form_).Timer1->setInterval(kHour);
    form_->Button4Click();
    QVERIFY(Controls(*form_).Timer1->isActive());
    QCOMPARE(form_->Program().P(), 0);

    for (int tick = 1; tick <= 2; ++tick) {
        const TCanvas before = Picture();
        form_->Timer1Timer();
        // Every tick reseeds from the clock, then draws at offset 200.
        QVERIFY(IsRecentTick(LastSeed(form_->Program().RandomSource())));
        QVERIFY(SamePicture(Picture(), AfterTick(before, form_->Program().RandomSource())));
        QCOMPARE(form_->Program().P(), tick);
        QCOMPARE(Controls(*form_).Timer1->isActive(), tick < 2);
    }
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

    for (int tick = 1; tick <= 3; ++tick) {
        QVERIFY(Controls(*form_).Timer1->isActive());
        form_->Timer1Timer();
    }
    QCOMPARE(form_->Program().P(), 3);
    QVERIFY(!Controls(*form_).Timer1->isActive());
}

void CommandsTest::targetIsReadAtEveryTick() {
    Controls(*form_).Edit2->setText("10");
    Controls(*form_).Timer1->setInterval(kHour);
    form_->Button4Click();
    for (int i = 0; i < 4; ++i)
        form_->Timer1Timer();

    Controls(*form_).Edit2->setText("1"); // already passed: the run goes on
    form_->Timer1Timer();
    form_->Timer1Timer();
    QCOMPARE(form_->Program().P(), 6);
    QVERIFY(Controls(*form_).Timer1->isActive());

    Controls(*form_).Edit2->setText("8");
    form_->Timer1Timer();
    QVERIFY(Controls(*form_).Timer1->isActive());
    form_->Timer1Timer();
    QCOMPARE(form_->Program().P(), 8);
    QVERIFY(!Controls(*form_).Timer1->isActive());
}

void CommandsTest::targetNotAheadOfCountNeverStops_data() {
    QTest::addColumn<QString>("target");
    QTest::newRow("zero") << "0";
    QTest::newRow("negative") << "-5";
    QTest::newRow("hexadecimal zero") << "$0";
}

void CommandsTest::targetNotAheadOfCountNeverStops() {
    QFETCH(QString, target);
    Controls(*form_).Edit2->setText(target);
    Controls(*form_).Timer1->setInterval(kHour);
    form_->Button4Click();
    for (int i = 0; i < 6; ++i)
        form_->Timer1Timer();
    QCOMPARE(form_->Program().P(), 6);
    QVERIFY(Controls(*form_).Timer1->isActive());
}

// The butterfly and the count come before the failed comparison, so the run goes on.
void CommandsTest::badTargetStillDrawsAndKeepsTicking() {
    Controls(*form_).Edit2->setText("x");
    Controls(*form_).Timer1->setInterval(kHour);
    form_->Button4Click();
    ReportAnswerer answerer(&PressOk);
    const TCanvas before = Picture();
    form_->Timer1Timer();

    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(answerer.reports[0].text, "\"x\" is an invalid integer." + kTail);
    QVERIFY(SamePicture(Picture(), AfterTick(before, form_->Program().RandomSource())));
    QCOMPARE(form_->Program().P(), 1);
    QVERIFY(Controls(*form_).Timer1->isActive());

    Controls(*form_).Edit2->setText("2");
    form_->Timer1Timer();
    QCOMPARE(form_->Program().P(), 2);
    QVERIFY(!Controls(*form_).Timer1->isActive());
    QCOMPARE(answerer.reports.size(), 1);
}

void CommandsTest::reportShowsFailureInModalBox() {
    form_->Button1Click();
    const TCanvas before = Picture();
    const TRandom sourceBefore = form_->Program().RandomSource();
    ReportAnswerer answerer(&PressOk);
    QTest::mouseClick(Controls(*form_).Button3, Qt::LeftButton); // Edit1 is empty

    QCOMPARE(answerer.reports.size(), 1);
    const Report& r = answerer.reports[0];
    // The test program's file name, as "butterflies" is the program's.
    QCOMPARE(r.title, QStringLiteral("commands_test"));
    QCOMPARE(r.text, QStringLiteral("\"\" is an invalid integer.") + kTail);
    QCOMPARE(r.icon, QMessageBox::Critical);
    QCOMPARE(r.buttons, QMessageBox::Ok | QMessageBox::Cancel);
    QVERIFY(r.okIsDefault);
    QVERIFY(r.modal);
    // OK carries on with nothing changed but the reseed.
    QVERIFY(SamePicture(Picture(), before));
    picture::TRandom unseeded = form_->Program().RandomSource();
    unseeded.RandSeed = sourceBefore.RandSeed;
    QVERIFY(SameSource(unseeded, sourceBefore));
    QCOMPARE(form_->Program().P(), 0);
}

void CommandsTest::reportTextEndsInOneFullStop_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("firstLine");
    QTest::newRow("appended") << "Out of memory"
                              << "Out of memory.";
    QTest::newRow("kept") << "Out of memory."
                          << "Out of memory.";
    QTest::newRow("empty") << ""
                           << ".";
    QTest::newRow("markup shown as typed") << "\"<b>7</b>\" is an invalid integer"
                                           << "\"<b>7</b>\" is an invalid integer.";
}

void CommandsTest::reportTextEndsInOneFullStop() {
    QFETCH(QString, message);
    QFETCH(QString, firstLine);
    ReportAnswerer answerer(&PressOk);
    ExecReportBox({"commands_test", program::ReportText(message.toStdString())});
    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(answerer.reports[0].text, firstLine + kTail);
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
    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(kills, ends ? 1 : 0);
    kills = 0;
}

// Ticks go on while the report is open; a second report on top of the first would stack
// up one box a second.
void CommandsTest::tickFailingWhileReportOpenShowsNoSecondReport() {
    Controls(*form_).Edit2->setText("bad");
    Controls(*form_).Timer1->setInterval(kHour);
    form_->Button4Click();
    int pWhileOpen = -1;
    ReportAnswerer answerer([&](QMessageBox& box) {
        form_->Timer1Timer();
        form_->Timer1Timer();
        pWhileOpen = form_->Program().P();
        PressOk(box);
    });
    form_->Timer1Timer();
    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(pWhileOpen, 3);
    QVERIFY(Controls(*form_).Timer1->isActive());

    // Once it is answered, the next failure is reported again.
    form_->Timer1Timer();
    QCOMPARE(answerer.reports.size(), 2);
}

void CommandsTest::pastedTextKeepsTheReportReadable_data() {
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("quoted"); // as the report's first line quotes it
    QString words;
    for (int i = 0; i < 3000; ++i) // within the field's 32767 characters
        words += QStringLiteral("word%1 ").arg(i);
    // 39 KB of words made a report 6638 px tall, its buttons out of reach.
    QTest::newRow("long text, shortened in the middle")
        << words << words.left(60) + QChar(0x2026) + words.right(60);
    // A NUL cut the report short after "12.
    QTest::newRow("NUL shown as its symbol")
        << QStringLiteral("12") + QChar(0) + QStringLiteral("34")
        << QStringLiteral("12") + QChar(0x2400) + QStringLiteral("34");
    // A leading U+202E reversed the rest of the first line.
    QTest::newRow("direction override isolated")
        << QString(QChar(0x202E)) + QStringLiteral("12")
        << QString(QChar(0x2068)) + QChar(0x202E) + QStringLiteral("12") + QChar(0x2069);
}

void CommandsTest::pastedTextKeepsTheReportReadable() {
    QFETCH(QString, pasted);
    QFETCH(QString, quoted);
    Controls(*form_).Timer1->setInterval(kHour);
    QApplication::clipboard()->setText(pasted);
    Controls(*form_).Edit2->paste();
    QCOMPARE(Controls(*form_).Edit2->text(), pasted); // the field keeps the whole text
    form_->Button4Click();
    ReportAnswerer answerer(&PressOk);
    form_->Timer1Timer();

    QCOMPARE(answerer.reports.size(), 1);
    QCOMPARE(answerer.reports[0].text,
             '"' + quoted + QStringLiteral("\" is an invalid integer.") + kTail);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    QVERIFY2(
        answerer.reports[0].geometry.height() <= screen.height(),
        qPrintable(QStringLiteral("report %1 px tall").arg(answerer.reports[0].geometry.height())));
}

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
