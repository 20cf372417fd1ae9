// A long random run of clicks, typed counts, Enter presses and ticks, checked after every
// step against a small model of what the program must hold: P, whether the timer runs, how
// many butterflies have been painted, the count fields and the reports shown (a bad target
// once per text in a run, none while the user is mending the target in Edit2 or has typed in
// the last 2 s).

#include "form_controls.h"
#include "kill_recorder.h"
#include "program_state.h"
#include "report_answerer.h"
#include "unit1.h"

#include <QApplication>
#include <QStringList>
#include <QTest>

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <set>
#include <utility>

using picture::TRandom;

namespace {

constexpr int kSteps = 10000;
constexpr std::uint32_t kSeed = 5; // fixed, so a failure can be run again

enum class Action {
    ClickOne,
    ClickErase,
    ClickAtOnce,
    ClickGradual,
    TypeFirst,
    TypeSecond,
    EnterFirst,
    EnterSecond,
    Tick
};

// How often each action comes up: ticks most, as they would in use.
constexpr std::array kMix = {
    Action::Tick,       Action::Tick,        Action::Tick,        Action::Tick,
    Action::Tick,       Action::Tick,        Action::ClickOne,    Action::ClickOne,
    Action::ClickErase, Action::ClickAtOnce, Action::ClickAtOnce, Action::ClickGradual,
    Action::TypeFirst,  Action::TypeFirst,   Action::TypeSecond,  Action::TypeSecond,
    Action::EnterFirst, Action::EnterSecond,
};

// Texts typed into Edit1, which keeps only their digits.
const QStringList kFirstTexts = {"", "0", "1", "2", "3", "5", "-2", "x", "1a2"};

// Texts typed into Edit2 and the target each stands for (none: it is not an integer). The
// answers are written out, so the model does not borrow the program's own conversion.
struct Target {
    QString text;
    std::optional<std::int32_t> value;
};
const std::array<Target, 12> kSecondTexts = {{{"", {}},
                                              {"0", 0},
                                              {"1", 1},
                                              {"2", 2},
                                              {"3", 3},
                                              {"5", 5},
                                              {"-1", -1},
                                              {" 4", 4},
                                              {"$3", 3},
                                              {"x", {}},
                                              {"4 ", {}},
                                              {"-", {}}}};

QString Invalid(const QString& text) {
    return '"' + text + QStringLiteral("\" is an invalid integer.");
}

// What the program must hold after each step.
struct Model {
    std::int32_t P = 0;
    bool timerOn = false;
    QString edit1;
    Target edit2;
    // Mirrors the program's random source: six numbers per butterfly (two for the anchor,
    // four colours), so it matches only if exactly the butterflies predicted were painted.
    TRandom source;
    long butterflies = 0;
    qsizetype reports = 0;
    QString lastReport; // the first line of the last report shown
    // The targets a tick has reported in this run: not reported again.
    std::set<QString> reportedTargets;
    // A tick's report that waits for the user, and the clock before and after the last typing
    // (the program's own reading of it lies between).
    std::optional<QString> waiting;
    std::uint32_t typedFrom = 0, typedTo = 0;
    bool typed = false;
    // Edit2's text when the run was last started: another, while Edit2 has the focus, is
    // being mended and not reported.
    QString startedTarget;

    void Paint(int n) {
        for (int i = 0; i < 6 * n; ++i)
            source.Next();
        butterflies += n;
    }
    void Reported(const QString& text) {
        ++reports;
        lastReport = Invalid(text);
    }
};

} // namespace

class ModelTest : public QObject {
    Q_OBJECT

private slots:
    void cleanupTestCase();

    void randomUseMatchesModel();

private:
    // Does `action` to the window and to the model; returns what was done, for the log.
    QString Step(Action action);
    // The reseed the program just made from the clock, copied into the model; `drew` says
    // whether the program has drawn since (the model's prediction).
    void Reseed(bool drew);
    void AtOnce();
    void Tick();
    void Type(QLineEdit* edit, const QString& text);
    void Enter(QLineEdit* edit);
    // Where the window and the model differ, or empty.
    QString Difference(Action done) const;

    std::mt19937 rng_{kSeed};
    std::unique_ptr<TForm1> form_;
    Model model_;
    std::unique_ptr<ReportAnswerer> answerer_;
    QString clockFault_;
    int timerStops_ = 0;
    KillRecorder killRecorder_;
};

void ModelTest::cleanupTestCase() {
    QCOMPARE(kills, 0);
}

void ModelTest::Reseed(bool drew) {
    const std::int32_t tick =
        drew ? LastSeed(form_->Program().RandomSource()) : form_->Program().RandomSource().RandSeed;
    if (!IsRecentTick(tick))
        clockFault_ = QStringLiteral("reseeded from %1, not the clock").arg(tick);
    model_.source.Randomize(static_cast<std::uint32_t>(tick));
}

void ModelTest::AtOnce() {
    if (model_.edit1.isEmpty()) {
        Reseed(false);
        model_.Reported(model_.edit1);
        return;
    }
    const int n = model_.edit1.toInt(); // digits only, and few of them
    Reseed(n > 0);
    model_.Paint(n);
}

void ModelTest::Tick() {
    const bool mending =
        Controls(*form_).Edit2->hasFocus() && model_.edit2.text != model_.startedTarget;
    const qsizetype shownBefore = answerer_->reports.size();
    const std::uint32_t from = TRandom::GetTickCount();
    form_->Timer1Timer();
    const std::uint32_t to = TRandom::GetTickCount();
    Reseed(true);
    model_.Paint(1);
    ++model_.P;
    model_.waiting.reset(); // this tick reads the target anew
    if (!model_.edit2.value) {
        const QString& text = model_.edit2.text;
        if (model_.reportedTargets.contains(text)) return;
        // Typing ended 2 s before the tick for certain, or not even at its latest reading:
        // in between, the program's own reading of the clock decides, as it reports.
        const bool typing = model_.typed && to - model_.typedFrom < 2000;
        const bool typed = model_.typed && from - model_.typedTo < 2000;
        const bool shown = answerer_->reports.size() > shownBefore;
        if (mending || typing || (typed && !shown)) {
            model_.waiting = text;
            return;
        }
        model_.Reported(text);
        model_.reportedTargets.insert(text);
    } else if (*model_.edit2.value == model_.P) {
        model_.timerOn = false;
        ++timerStops_;
    }
}

void ModelTest::Type(QLineEdit* edit, const QString& text) {
    model_.typed = true;
    model_.typedFrom = TRandom::GetTickCount();
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    model_.typedTo = TRandom::GetTickCount();
}

void ModelTest::Enter(QLineEdit* edit) {
    edit->setFocus();
    if (rng_() % 2)
        QTest::keyClick(edit, Qt::Key_Return);
    else
        QTest::keyClick(edit, Qt::Key_Enter, Qt::KeypadModifier);
}

QString ModelTest::Step(Action action) {
    switch (action) {
    case Action::ClickOne:
        QTest::mouseClick(Controls(*form_).Button1, Qt::LeftButton);
        model_.Paint(1);
        return QStringLiteral("click Motýľ");
    case Action::ClickErase:
        QTest::mouseClick(Controls(*form_).Button2, Qt::LeftButton);
        return QStringLiteral("click Zmazať");
    case Action::ClickAtOnce:
        QTest::mouseClick(Controls(*form_).Button3, Qt::LeftButton);
        AtOnce();
        return QStringLiteral("click motýľov");
    case Action::EnterFirst:
        Enter(Controls(*form_).Edit1);
        AtOnce();
        return QStringLiteral("Enter in Edit1");
    case Action::ClickGradual:
        QTest::mouseClick(Controls(*form_).Button4, Qt::LeftButton);
        model_.timerOn = true;
        model_.P = 0;
        model_.reportedTargets.clear();
        model_.waiting.reset();
        model_.startedTarget = model_.edit2.text;
        return QStringLiteral("click motýľov postupne");
    case Action::EnterSecond:
        Enter(Controls(*form_).Edit2);
        model_.timerOn = true;
        model_.P = 0;
        model_.reportedTargets.clear();
        model_.waiting.reset();
        model_.startedTarget = model_.edit2.text;
        return QStringLiteral("Enter in Edit2");
    case Action::TypeFirst: {
        const QString text = kFirstTexts[qsizetype(rng_() % kFirstTexts.size())];
        Type(Controls(*form_).Edit1, text);
        model_.edit1.clear();
        for (const QChar c : text)
            if (c >= u'0' && c <= u'9') model_.edit1 += c;
        return QStringLiteral("type \"%1\" into Edit1").arg(text);
    }
    case Action::TypeSecond: {
        model_.edit2 = kSecondTexts[rng_() % kSecondTexts.size()];
        Type(Controls(*form_).Edit2, model_.edit2.text);
        return QStringLiteral("type \"%1\" into Edit2").arg(model_.edit2.text);
    }
    case Action::Tick:
        if (!model_.timerOn) return QStringLiteral("no tick: the timer is off");
        Tick();
        return QStringLiteral("tick");
    }
    return {};
}

QString ModelTest::Difference(Action done) const {
    QStringList d;
    if (form_->Program().P() != model_.P)
        d << QStringLiteral("P is %1, model %2").arg(form_->Program().P()).arg(model_.P);
    if (Controls(*form_).Timer1->isActive() != model_.timerOn)
        d << QStringLiteral("timer %1").arg(model_.timerOn ? "off" : "on");
    if (!SameSource(form_->Program().RandomSource(), model_.source))
        d << QStringLiteral("random source differs: not %1 butterflies painted")
                 .arg(model_.butterflies);
    if (!clockFault_.isEmpty()) d << clockFault_;
    if (Controls(*form_).Edit1->text() != model_.edit1)
        d << QStringLiteral("Edit1 holds \"%1\", model \"%2\"")
                 .arg(Controls(*form_).Edit1->text(), model_.edit1);
    if (Controls(*form_).Edit2->text() != model_.edit2.text)
        d << QStringLiteral("Edit2 holds \"%1\", model \"%2\"")
                 .arg(Controls(*form_).Edit2->text(), model_.edit2.text);
    const QList<Report>& shown = answerer_->reports;
    if (shown.size() != model_.reports)
        d << QStringLiteral("%1 reports, model %2").arg(shown.size()).arg(model_.reports);
    else if (!shown.isEmpty() && !shown.last().text.startsWith(model_.lastReport + u'\r'))
        d << QStringLiteral("report says \"%1\", model \"%2\"")
                 .arg(shown.last().text.section(u'\r', 0, 0), model_.lastReport);
    if (done == Action::ClickErase && !AllWhite(form_->Program().Picture()))
        d << QStringLiteral("picture not white after erasing");
    return d.join(QStringLiteral("; "));
}

void ModelTest::randomUseMatchesModel() {
    form_ = std::make_unique<TForm1>();
    Controls(*form_).Timer1->setInterval(3600 * 1000); // the ticks are the run's own
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    // The user works in it: a tick's report waits while the window is not the active one.
    form_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    answerer_ = std::make_unique<ReportAnswerer>(&PressOk);

    QStringList recent; // the last steps, to show how a difference came about
    for (int step = 1; step <= kSteps; ++step) {
        const Action action = kMix[rng_() % kMix.size()];
        recent << QStringLiteral("%1: %2").arg(step).arg(Step(action));
        if (recent.size() > 12) recent.removeFirst();
        // A report is answered before the next step, as its box keeps the window's input;
        // answering it shows a tick's report that waited, once the user is no longer typing.
        QVERIFY(ReportAnswered(*form_));
        // Qt's offscreen screen gives the window no activation back when a box closes, as
        // a desktop does.
        if (!form_->isActiveWindow()) {
            form_->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(form_.get()));
        }
        if (model_.waiting && answerer_->reports.size() == model_.reports + 1 &&
            answerer_->reports.last().text.startsWith(Invalid(*model_.waiting) + u'\r')) {
            model_.Reported(*model_.waiting);
            model_.reportedTargets.insert(*std::exchange(model_.waiting, std::nullopt));
        }
        const QString difference = Difference(action);
        QVERIFY2(difference.isEmpty(), qPrintable(difference + QStringLiteral("\nafter:\n  ") +
                                                  recent.join(QStringLiteral("\n  "))));
    }
    // The run must have gone down every road the model knows, or it proved little.
    QVERIFY(model_.butterflies > kSteps / 4);
    QVERIFY(model_.reports > 20);
    QVERIFY(timerStops_ > 20);

    answerer_.reset();
    form_.reset();
}

QTEST_MAIN(ModelTest)
#include "model_test.moc"
