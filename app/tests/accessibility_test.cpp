// Using the window without a mouse: Enter in a count field gives its command, and every
// control tells a screen reader what it is and what it does.

#include "error_report.h"
#include "form_controls.h"
#include "kill_recorder.h"
#include "program_state.h"
#include "report_answerer.h"
#include "unit1.h"

#include "picture/at_once.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

using picture::TCanvas;
using picture::TRandom;

namespace {

constexpr int kHour = 3600 * 1000;

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void enterInFirstFieldDrawsAtOnce_data();
    void enterInFirstFieldDrawsAtOnce();
    void enterInSecondFieldStartsGradualDrawing_data();
    void enterInSecondFieldStartsGradualDrawing();
    void everyControlTellsScreenReaderWhatItIs();

private:
    const TCanvas& Picture() const { return form_->Program().Picture(); }

    std::unique_ptr<TForm1> form_;
    KillRecorder killRecorder_;
};

void AccessibilityTest::init() {
    kills = 0;
    form_ = std::make_unique<TForm1>();
    Controls(*form_).Timer1->setInterval(kHour); // no real tick during a test
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void AccessibilityTest::cleanup() {
    form_.reset();
    QCOMPARE(kills, 0);
}

void AccessibilityTest::enterInFirstFieldDrawsAtOnce_data() {
    QTest::addColumn<QString>("count");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("drawn"); // -1: the count is refused

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    const Qt::KeyboardModifiers keypad = Qt::KeypadModifier;
    QTest::newRow("Return") << "3" << int(Qt::Key_Return) << none << 3;
    QTest::newRow("keypad Enter") << "2" << int(Qt::Key_Enter) << keypad << 2;
    QTest::newRow("zero draws nothing") << "0" << int(Qt::Key_Return) << none << 0;
    QTest::newRow("empty is refused") << "" << int(Qt::Key_Enter) << keypad << -1;
}

void AccessibilityTest::enterInFirstFieldDrawsAtOnce() {
    QFETCH(QString, count);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, drawn);

    form_->Button1Click(); // leave some picture and a started source behind
    TCanvas expected = Picture();
    QTest::keyClicks(Controls(*form_).Edit1, count);
    ReportAnswerer answerer(&PressOk);
    QTest::keyClick(Controls(*form_).Edit1, Qt::Key(key), modifiers);

    if (drawn < 0) {
        QCOMPARE(answerer.reports.size(), 1);
        QVERIFY(answerer.reports[0].text.startsWith(QStringLiteral("\"\" is an invalid integer.")));
    } else {
        QCOMPARE(answerer.reports.size(), 0);
    }
    if (drawn > 0) {
        QVERIFY(IsRecentTick(LastSeed(form_->Program().RandomSource())));
        TRandom rng = SourceFrom(LastSeed(form_->Program().RandomSource()));
        picture::DrawAtOnce(expected, rng, drawn, 518, 407, picture::kOffsetAtOnce);
        QVERIFY(SameSource(form_->Program().RandomSource(), rng));
    } else {
        // Reseeded before the count was read, and nothing drawn since.
        QVERIFY(IsRecentTick(form_->Program().RandomSource().RandSeed));
        QVERIFY(form_->Program().RandomSource().RandSeed !=
                form_->Program().RandomSource().SeedCopy);
    }
    QVERIFY(SamePicture(Picture(), expected));
    // Only the first sentence's command ran.
    QVERIFY(!Controls(*form_).Timer1->isActive());
    QCOMPARE(form_->Program().P(), 0);
}

void AccessibilityTest::enterInSecondFieldStartsGradualDrawing_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");

    QTest::newRow("Return") << "2" << int(Qt::Key_Return) << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << "2" << int(Qt::Key_Enter)
                                  << Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Starting reads no target: a bad one is reported by the first tick, not by Enter.
    QTest::newRow("bad target") << "x" << int(Qt::Key_Return) << Qt::KeyboardModifiers();
}

void AccessibilityTest::enterInSecondFieldStartsGradualDrawing() {
    QFETCH(QString, target);
    QFETCH(int, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);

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
    QTest::keyClick(Controls(*form_).Edit2, Qt::Key(key), modifiers);

    QVERIFY(Controls(*form_).Timer1->isActive());
    QCOMPARE(form_->Program().P(), 0);
    QCOMPARE(answerer.reports.size(), 0);
    // Nothing drawn until the first tick.
    QVERIFY(SamePicture(Picture(), before));
    QVERIFY(SameSource(form_->Program().RandomSource(), sourceBefore));
}

// A screen reader says each control's name and role, and its description on request. The
// two "Chcem" labels share a name, so their descriptions must tell them apart.
void AccessibilityTest::everyControlTellsScreenReaderWhatItIs() {
    struct Expected {
        QString name;
        QAccessible::Role role;
    };
    const QHash<QString, Expected> expected = {
        {"Image1", {"Obrázok", QAccessible::Graphic}},
        {"Button1", {"Motýľ", QAccessible::Button}},
        {"Button2", {"Zmazať", QAccessible::Button}},
        {"Label1", {"Koľko chceš motýľov?", QAccessible::StaticText}},
        {"Label2", {"Chcem", QAccessible::StaticText}},
        {"Edit1", {"Koľko motýľov", QAccessible::EditableText}},
        {"Button3", {"motýľov", QAccessible::Button}},
        {"Button4", {"motýľov postupne", QAccessible::Button}},
        {"Edit2", {"Koľko motýľov postupne", QAccessible::EditableText}},
        {"Label3", {"Koľko chceš motýľov postupne?", QAccessible::StaticText}},
        {"Label4", {"Chcem", QAccessible::StaticText}},
    };

    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window);
    QSet<QString> descriptions;
    qsizetype seen = 0;
    for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (!w->isVisible()) continue; // the timer
        const QString id = w->objectName();
        QVERIFY2(expected.contains(id), qPrintable(id + ": a control nobody named"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        QVERIFY(a);
        QVERIFY2(window->indexOfChild(a) >= 0, qPrintable(id + ": not reachable from the window"));
        QCOMPARE(a->text(QAccessible::Name), expected[id].name);
        QCOMPARE(a->role(), expected[id].role);

        const QString description = a->text(QAccessible::Description);
        QVERIFY2(!description.isEmpty(), qPrintable(id + ": no description"));
        const bool english = std::all_of(description.begin(), description.end(),
                                         [](QChar c) { return c.unicode() < 0x80; });
        QVERIFY2(english, qPrintable(id + ": description not in plain English"));
        QVERIFY2(!descriptions.contains(description), qPrintable(id + ": description repeated"));
        descriptions.insert(description);
        ++seen;
    }
    QCOMPARE(seen, expected.size());
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
