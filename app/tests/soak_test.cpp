// Gradual drawing left running with a target that is not a number, as a classroom computer
// may be left for a day: every tick draws, counts and fails, nobody answers the report for
// minutes at a time while the ticks go on behind it, and someone now and then types another
// bad target, which is reported again.

#include "form_controls.h"
#include "kill_recorder.h"
#include "report_answerer.h"
#include "unit1.h"

#include "program/history.h"

#include <QApplication>
#include <QTest>

#include <cstddef>
#include <malloc.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BUTTERFLIES_ASAN 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define BUTTERFLIES_ASAN 1
#endif
#ifdef BUTTERFLIES_ASAN
// The sanitizer's own count of bytes in use; not every compiler ships its header.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {

constexpr int kTicks = 100000;
// Ticks that go on behind each report before it is answered. A tick's report takes no answer
// for its first 0.6 s, so there are not too many of them.
constexpr int kTicksPerReport = 1000;
// From here on the heap must stay where it is: caches have filled by then.
constexpr int kSettledTick = 10000;
// Room for the allocator's own bookkeeping: from tick 10000 on the heap, less the undo
// history, grew by about 20 KB offscreen and 40 KB on an X server. A leak of 3 bytes a tick,
// or of 3 KB a report (90 reports), goes past it.
constexpr std::size_t kHeapSlack = std::size_t{256} << 10;
// The heap is measured between reports, with none open.
static_assert(kSettledTick % kTicksPerReport == 0 && kTicks % kTicksPerReport == 0);

// Bytes the program holds on the heap now. Exact, unlike the resident size, which also
// counts what the allocator keeps back (and, under AddressSanitizer, its quarantine).
std::size_t HeapInUse() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
#ifdef BUTTERFLIES_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    const struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
#endif
}

// The heap but for the undo history, which fills up to its own bound as the run draws.
std::size_t HeapBesidesHistory(const TForm1& form) {
    const std::size_t heap = HeapInUse();
    return heap - form.Program().History().MemoryUsed();
}

} // namespace

class SoakTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();

    void badTargetTicksOnWithFlatMemoryAndOneReportAtATime();

private:
    KillRecorder killRecorder_;
};

void SoakTest::cleanupTestCase() {
    QCOMPARE(kills, 0);
}

void SoakTest::badTargetTicksOnWithFlatMemoryAndOneReportAtATime() {
    TForm1 form;
    Controls(form).Timer1->setInterval(3600 * 1000); // the test drives the ticks itself
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    // The user works in it: a tick's report waits while the window is not the active one.
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    Controls(form).Edit2->setText(QStringLiteral("x"));
    QTest::mouseClick(Controls(form).Button4, Qt::LeftButton);

    int ticks = 0;
    int firstWrongTick = 0; // the first tick after which P or the timer was wrong
    const auto check = [&] {
        if (firstWrongTick == 0 &&
            (form.Program().P() != ticks || !Controls(form).Timer1->isActive()))
            firstWrongTick = ticks;
    };
    const auto tick = [&] {
        ++ticks;
        form.Timer1Timer();
        check();
    };
    // Every tick behind an open report fails too; none of them may open a second one.
    // A report is answered only once it is on the screen, as its user would see it: what
    // drawing it costs must show in the heap too.
    ReportAnswerer answerer; // answered here
    int unseenReports = 0;

    std::size_t settledHeap = 0;
    qsizetype settledWidgets = 0;
    while (ticks < kTicks) {
        // A text already reported in the run is not reported again: each report needs a new
        // one.
        Controls(form).Edit2->setText(QStringLiteral("bad%1").arg(ticks / kTicksPerReport));
        tick(); // opens the report, and returns at once
        QVERIFY2(
            answerer.open.size() == 1,
            qPrintable(
                QStringLiteral("%1 reports open at tick %2").arg(answerer.open.size()).arg(ticks)));
        QMessageBox* box = answerer.open[0];
        if (!QTest::qWaitForWindowExposed(box)) ++unseenReports;
        for (int i = 1; i < kTicksPerReport; ++i)
            tick();
        QVERIFY2(answerer.open.size() == 1 && answerer.open[0] == box,
                 qPrintable(QStringLiteral("a second report by tick %1").arg(ticks)));
        PressOk(*box);
        QVERIFY(ReportAnswered(form));
        QVERIFY(answerer.open.isEmpty());
        // Qt's offscreen screen gives the window no activation back when a box closes, as
        // a desktop does.
        if (!form.isActiveWindow()) {
            form.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&form));
        }
        answerer.reports.clear();
        if (ticks == kSettledTick) {
            settledHeap = HeapBesidesHistory(form);
            settledWidgets = QApplication::allWidgets().size();
        }
    }

    QCOMPARE(unseenReports, 0);
    QCOMPARE(firstWrongTick, 0);
    QCOMPARE(form.Program().P(), kTicks);
    QVERIFY(Controls(form).Timer1->isActive());
    const std::size_t heap = HeapBesidesHistory(form); // the last box deleted too
    QVERIFY(form.Program().History().MemoryUsed() <= program::kHistoryBudget);
    QCOMPARE(QApplication::allWidgets().size(), settledWidgets);
    QVERIFY2(heap < settledHeap + kHeapSlack,
             qPrintable(QStringLiteral("heap grew by %1 bytes from tick %2 to tick %3")
                            .arg(qint64(heap) - qint64(settledHeap))
                            .arg(kSettledTick)
                            .arg(kTicks)));
}

QTEST_MAIN(SoakTest)
#include "soak_test.moc"
