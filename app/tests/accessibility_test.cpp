// What a screen reader finds in the window: every control named and described in Slovak, in
// reading order, the window a frame named Form1, the picture telling how many butterflies
// it shows; and what a user who needs more contrast or the keyboard sees.

#include "form_controls.h"
#include "unit1.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <functional>
#include <memory>

namespace {

struct Expected {
    const char* id;
    QAccessible::Role role;
    const char* name;
    const char* description;
};

// In the order a screen reader reads them: each row's question before its field and button.
const Expected kReadingOrder[] = {
    {"Image1", QAccessible::Graphic, "Obrázok", "0 motýľov"},
    {"Button1", QAccessible::Button, "Motýľ", "Nakreslí jedného motýľa"},
    {"Button2", QAccessible::Button, "Zmazať", "Vybieli celý obrázok"},
    {"Label1", QAccessible::StaticText, "Koľko chceš motýľov?",
     "Otázka k riadku, ktorý nakreslí motýle naraz"},
    {"Label2", QAccessible::StaticText, "Chcem", "Začiatok vety „Chcem … motýľov“ naraz"},
    {"Edit1", QAccessible::EditableText, "Koľko motýľov",
     "Počet motýľov, ktoré sa nakreslia naraz; len číslice"},
    {"Button3", QAccessible::Button, "motýľov",
     "Nakreslí naraz toľko motýľov, koľko je v poli vľavo"},
    {"Label3", QAccessible::StaticText, "Koľko chceš motýľov postupne?",
     "Otázka k riadku, ktorý kreslí motýle postupne"},
    {"Button4", QAccessible::Button, "motýľov postupne",
     "Kreslí jedného motýľa za sekundu, kým ich nebude toľko, koľko je v poli vľavo"},
    {"Label4", QAccessible::StaticText, "Chcem", "Začiatok vety „Chcem … motýľov postupne“"},
    {"Edit2", QAccessible::EditableText, "Koľko motýľov postupne",
     "Počet motýľov, pri ktorom sa postupné kreslenie zastaví"},
};

QPalette Palette(QRgb window, QRgb text) {
    QPalette p = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, QColor(window));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, QColor(text));
    return p;
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowIsAFrameNamedForm1();
    void controlsAreNamedAndDescribedInReadingOrder();
    void pictureDescriptionFollowsCommands();
    void captionsTakeContrastColoursWhenThePaletteAsks_data();
    void captionsTakeContrastColoursWhenThePaletteAsks();
    void everyTabStopShowsFocusReachedByKeyboard();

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
    QApplication::setPalette(QPalette());
}

void AccessibilityTest::windowIsAFrameNamedForm1() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Form1"));
}

void AccessibilityTest::controlsAreNamedAndDescribedInReadingOrder() {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form_.get());
    QCOMPARE(window->childCount(), int(std::size(kReadingOrder)));
    for (int i = 0; i < window->childCount(); ++i) {
        const Expected& e = kReadingOrder[i];
        QAccessibleInterface* a = window->child(i);
        QVERIFY(a);
        QCOMPARE(a->object()->objectName(), QString::fromUtf8(e.id));
        QCOMPARE(a->role(), e.role);
        QCOMPARE(a->text(QAccessible::Name), QString::fromUtf8(e.name));
        QCOMPARE(a->text(QAccessible::Description), QString::fromUtf8(e.description));
    }
}

// After every command the picture's description says what it shows. (That the change is
// announced shows over a real accessibility bus: see at_spi_test.py.)
void AccessibilityTest::pictureDescriptionFollowsCommands() {
    const FormControls c = Controls(*form_);
    QStringList seen;
    const auto step = [&](const std::function<void()>& command) {
        command();
        seen << QAccessible::queryAccessibleInterface(c.Image1)->text(QAccessible::Description);
    };
    step([&] { QTest::mouseClick(c.Button1, Qt::LeftButton); });
    step([&] {
        c.Edit1->setText(QStringLiteral("3"));
        QTest::keyClick(c.Edit1, Qt::Key_Return);
    });
    step([&] {
        c.Edit1->setText(QStringLiteral("1"));
        QTest::mouseClick(c.Button3, Qt::LeftButton);
    });
    step([&] { QTest::mouseClick(c.Button2, Qt::LeftButton); });
    step([&] {
        c.Edit2->setText(QStringLiteral("1"));
        QTest::mouseClick(c.Button4, Qt::LeftButton);
        c.Timer1->setInterval(1); // the tick is what is checked, not its second
        QTRY_VERIFY_WITH_TIMEOUT(!c.Timer1->isActive(), 10000);
    });
    const QStringList expected = {"1 motýľ", "4 motýle", "5 motýľov", "0 motýľov", "1 motýľ"};
    QCOMPARE(seen, expected);
}

void AccessibilityTest::captionsTakeContrastColoursWhenThePaletteAsks_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QColor>("first");  // Button1, Button2, Label1, Label2
    QTest::addColumn<QColor>("second"); // Label3, Label4
    QTest::newRow("the desktop's usual palette")
        << QPalette() << QColor(0xff, 0x00, 0xff) << QColor(0x00, 0xff, 0xff);
    QTest::newRow("high contrast, black on white")
        << Palette(0xffffff, 0x000000) << QColor(0x8b, 0x00, 0x8b) << QColor(0x00, 0x6b, 0x6b);
    // The design's colours already stand out on black.
    QTest::newRow("high contrast, white on black")
        << Palette(0x000000, 0xffffff) << QColor(0xff, 0x00, 0xff) << QColor(0x00, 0xff, 0xff);
}

void AccessibilityTest::captionsTakeContrastColoursWhenThePaletteAsks() {
    QFETCH(QPalette, palette);
    QFETCH(QColor, first);
    QFETCH(QColor, second);
    form_->Button1Click();
    const picture::TCanvas before = form_->Program().Picture();

    QApplication::setPalette(palette);
    QTRY_COMPARE(form_->palette().color(QPalette::Window), palette.color(QPalette::Window));
    const FormControls c = Controls(*form_);
    QCOMPARE(c.Button1->palette().color(QPalette::ButtonText), first);
    QCOMPARE(c.Button2->palette().color(QPalette::ButtonText), first);
    QCOMPARE(c.Label1->palette().color(QPalette::WindowText), first);
    QCOMPARE(c.Label2->palette().color(QPalette::WindowText), first);
    QCOMPARE(c.Label3->palette().color(QPalette::WindowText), second);
    QCOMPARE(c.Label4->palette().color(QPalette::WindowText), second);
    // The default-coloured captions follow the palette.
    QCOMPARE(c.Button3->palette().color(QPalette::ButtonText), palette.color(QPalette::ButtonText));

    // The picture's own colours never change.
    QVERIFY(form_->Program().Picture() == before);
    const QImage shown = c.Image1->grab().toImage();
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if ((shown.pixel(x, y) & 0xFFFFFF) != (before.PixelAt(x, y) & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("picture pixel (%1, %2) changed").arg(x).arg(y)));
}

// Reached by Tab, every control looks different from how it looks without the focus.
void AccessibilityTest::everyTabStopShowsFocusReachedByKeyboard() {
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    const FormControls c = Controls(*form_);
    const QList<QWidget*> stops = {c.Button1, c.Button2, c.Edit1, c.Button3, c.Button4, c.Edit2};
    QList<QImage> unfocused;
    if (QWidget* focused = QApplication::focusWidget()) focused->clearFocus();
    for (QWidget* w : stops)
        unfocused << w->grab().toImage();
    c.Edit2->setFocus();
    for (int i = 0; i < stops.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), stops[i]);
        QVERIFY2(stops[i]->grab().toImage() != unfocused[i],
                 qPrintable(stops[i]->objectName() + ": no visible focus"));
    }
}

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
