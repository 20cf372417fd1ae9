// Every control tells a screen reader what it is and what it does. (Enter in a count field
// is tested with the commands it gives.)

#include "unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QHash>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <memory>

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void everyControlTellsScreenReaderWhatItIs();

private:
    std::unique_ptr<TForm1> form_;
};

void AccessibilityTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void AccessibilityTest::cleanup() {
    form_.reset();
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
