// What a screen reader finds in the window: every control named and described in Slovak, in
// reading order, the window a frame named Form1, the picture telling how many butterflies
// it shows; and what a user who needs more contrast or the keyboard sees.

#include "controls/controls.h"
#include "form_controls.h"
#include "text.h"
#include "unit1.h"

#include "program/contrast.h"
#include "program/describe.h"
#include "program/layout.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QTest>

#include <functional>
#include <memory>

namespace {

QAccessible::Role RoleOf(program::ControlKind kind) {
    switch (kind) {
    case program::ControlKind::Image:
        return QAccessible::Graphic;
    case program::ControlKind::Button:
        return QAccessible::Button;
    case program::ControlKind::Label:
        return QAccessible::StaticText;
    case program::ControlKind::Edit:
        return QAccessible::EditableText;
    }
    return QAccessible::NoRole;
}

QString Description(std::uint64_t butterflies) {
    return FromUtf8(program::PictureDescription(butterflies));
}

QPalette Palette(QRgb window, QRgb text) {
    QPalette p = QApplication::palette();
    for (const auto role : {QPalette::Window, QPalette::Button, QPalette::Base})
        p.setColor(role, QColor(window));
    for (const auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        p.setColor(role, QColor(text));
    return p;
}

} // namespace

Q_DECLARE_METATYPE(program::ContrastPreference)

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
    const auto order = program::ControlsInReadingOrder();
    QCOMPARE(window->childCount(), int(order.size()));
    for (int i = 0; i < window->childCount(); ++i) {
        const program::Control& c = *order[std::size_t(i)];
        QAccessibleInterface* a = window->child(i);
        QVERIFY(a);
        QCOMPARE(a->object()->objectName(), FromUtf8(c.Name));
        QCOMPARE(a->role(), RoleOf(c.Kind));
        QCOMPARE(a->text(QAccessible::Name), FromUtf8(c.AccessibleName));
        // The picture tells what it shows instead.
        QCOMPARE(a->text(QAccessible::Description), c.Kind == program::ControlKind::Image
                                                        ? Description(0)
                                                        : FromUtf8(c.AccessibleDescription));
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
        c.Edit1->setFocus();
        QTest::keyClick(c.Edit1, Qt::Key_Return);
    });
    step([&] {
        c.Edit1->setText(QStringLiteral("1"));
        QTest::mouseClick(c.Button3, Qt::LeftButton);
    });
    step([&] { QTest::mouseClick(c.Button2, Qt::LeftButton); });
    // The erase surely changed the picture (the first butterfly is always on it): undone, the
    // picture tells its count before.
    step([&] {
        c.Button1->setFocus();
        QTest::keyClick(c.Button1, Qt::Key_Z, Qt::ControlModifier);
    });
    step([&] {
        c.Edit2->setText(QStringLiteral("1"));
        QTest::mouseClick(c.Button4, Qt::LeftButton);
        c.Timer1->setInterval(1); // the tick is what is checked, not its second
        QTRY_VERIFY_WITH_TIMEOUT(!c.Timer1->isActive(), 10000);
    });
    const QStringList expected = {Description(1), Description(4), Description(5),
                                  Description(0), Description(5), Description(6)};
    QCOMPARE(seen, expected);
}

void AccessibilityTest::captionsTakeContrastColoursWhenThePaletteAsks_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<program::ContrastPreference>("preference"); // what the palette tells
    QTest::addColumn<bool>("framed");                            // the picture
    QTest::newRow("the desktop's usual palette")
        << QPalette() << program::ContrastPreference::Normal << false;
    QTest::newRow("an ordinary white window")
        << Palette(0xffffff, 0x202020) << program::ContrastPreference::Normal << true;
    QTest::newRow("high contrast, black on white")
        << Palette(0xffffff, 0x000000) << program::ContrastPreference::More << true;
    QTest::newRow("high contrast, white on black")
        << Palette(0x000000, 0xffffff) << program::ContrastPreference::More << false;
}

// The palette is read as the user's setting and handed to the program's rule with the
// colours each caption is drawn on; a desktop that changes its palette is followed.
void AccessibilityTest::captionsTakeContrastColoursWhenThePaletteAsks() {
    QFETCH(QPalette, palette);
    QFETCH(program::ContrastPreference, preference);
    QFETCH(bool, framed);
    form_->Button1Click();
    const picture::TCanvas before = form_->Program().Picture();

    QApplication::setPalette(palette);
    QTRY_COMPARE(form_->palette().color(QPalette::Window), palette.color(QPalette::Window));
    for (const program::Control& c : program::kControls) {
        if (c.Kind != program::ControlKind::Button && c.Kind != program::ControlKind::Label)
            continue;
        const bool button = c.Kind == program::ControlKind::Button;
        const auto role = button ? QPalette::ButtonText : QPalette::WindowText;
        const picture::TColor background =
            ToTColor(palette.color(button ? QPalette::Button : QPalette::Window));
        const picture::TColor expected =
            program::CaptionColour(c, preference, background, ToTColor(palette.color(role)));
        auto* w = form_->findChild<QWidget*>(FromUtf8(c.Name));
        QCOMPARE(w->palette().color(role), ToQColor(expected));
        if (preference == program::ContrastPreference::More)
            QVERIFY2(program::ContrastRatio(expected, background) >= program::kTextContrast,
                     c.Name.data());
    }

    // The picture's own colours never change; a one-pixel frame in the text colour shows
    // its edge on a white window.
    QVERIFY(form_->Program().Picture() == before);
    const QRect box = Controls(*form_).Image1->geometry();
    const QImage shown = form_->grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < box.height(); ++y)
        for (int x = 0; x < box.width(); ++x)
            if ((shown.pixel(box.left() + x, box.top() + y) & 0xFFFFFF) !=
                (before.PixelAt(x, y) & 0xFFFFFF))
                QFAIL(qPrintable(QStringLiteral("picture pixel (%1, %2) changed").arg(x).arg(y)));
    const QRgb edge =
        (framed ? palette.color(QPalette::WindowText) : palette.color(QPalette::Window)).rgb();
    const QRect frame = box.adjusted(-1, -1, 1, 1);
    for (const QPoint p :
         {frame.topLeft(), frame.topRight(), frame.bottomLeft(), frame.bottomRight(),
          QPoint(frame.center().x(), frame.top()), QPoint(frame.left(), frame.center().y()),
          QPoint(frame.center().x(), frame.bottom()), QPoint(frame.right(), frame.center().y())})
        QCOMPARE(shown.pixel(p) | 0xFF000000, edge | 0xFF000000);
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
