// The main window as built from its stored layout: places, captions, fonts, keyboard order,
// the digits-only field and how the picture reaches the screen.

#include "controls/controls.h"
#include "form_controls.h"
#include "program_state.h"
#include "text.h"
#include "unit1.h"

#include "program/layout.h"
#include "program/window.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include <memory>

// Builds a real TForm1 for every test row and compares it with the layout table in program, then
// with what typing, pasting, tabbing, resizing and clicking should leave behind. QTest runs init
// before and cleanup after each row, so rows share no window and may leave theirs in any state.
// Expected places, captions and fonts are read from the same table throughout, so a changed table
// entry changes what is expected here too. Picture checks compare screen pixels with the program's
// own canvas. The table's entries travel from data slots to tests as pointers, which is why the
// pointer type is registered with Qt here.
Q_DECLARE_METATYPE(const program::Control*)

namespace {

constexpr const program::Control& kImage1 = program::ControlNamed("Image1");
// In the form's client coordinates, as the table stores them: it serves both to cut the picture
// out of a grab of the form and to size the images it is rendered into.
const QRect kPictureBox(kImage1.Left, kImage1.Top, kImage1.Width, kImage1.Height);

// Types text key by key, as a keyboard of any layout delivers it.
void Type(QWidget* w, const QString& text) {
    for (const QChar c : text) {
        // The key code is unknown, so a field can only go by the event's text; a sign such as +
        // needs no Shift.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        // Goes straight to the widget and returns once handled, so the field needs no focus and
        // the events can live on the stack.
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

// The width a button leaves for its caption inside its frame and padding.
int CaptionRoom(QPushButton* b) {
    QStyleOptionButton option;
    option.initFrom(b);
    // initFrom fills in only what all widgets share, such as state, rectangle and font metrics;
    // the caption has to be added by hand.
    option.text = b->text();
    return b->style()->subElementRect(QStyle::SE_PushButtonContents, &option, b).width();
}

} // namespace

class WindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsFormOneAtItsStoredPlace();
    void controlsAsStored_data();
    void controlsAsStored();
    void captionsFitTheirControls();
    void tabOrderAsStored();
    void numbersOnlyFieldRefusesAnythingButDigits_data();
    void numbersOnlyFieldRefusesAnythingButDigits();
    void pictureStartsWhiteAtImageSize();
    void resizingMovesNoControlAndKeepsPictureSize();
    void pictureIsShownOneToOneAndSharpWhenScaled();
    void clickingPictureOrFirstLabelChangesNothing();
    void windowIconIsTheButterflyAtEverySize();

private:
    std::unique_ptr<TForm1> form_;
};

void WindowTest::init() {
    form_ = std::make_unique<TForm1>();
    form_->show();
    // show() only asks for the window; places and pixels can be relied on once it is exposed. When
    // this fails, QTest does not run the test function.
    QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
}

void WindowTest::cleanup() {
    form_.reset();
}

void WindowTest::windowIsFormOneAtItsStoredPlace() {
    QCOMPARE(Form1, form_.get());
    QCOMPARE(form_->windowTitle(), FromUtf8(program::kWindowCaption));
    // pos() is the corner of the window's frame while size() leaves the frame out, so the stored
    // place is the frame's and the stored size is the client area's.
    QCOMPARE(form_->pos(), QPoint(program::kWindowLeft, program::kWindowTop));
    QCOMPARE(form_->size(), QSize(program::kClientWidth, program::kClientHeight));
    QVERIFY(form_->minimumSize() != form_->maximumSize()); // resizable
    QVERIFY(!Controls(*form_).Timer1->isActive());
    QCOMPARE(Controls(*form_).Timer1->interval(), program::kTimerInterval);
    QVERIFY(!Controls(*form_).Timer1->isWidgetType()); // nothing on the screen
}

void WindowTest::controlsAsStored_data() {
    QTest::addColumn<const program::Control*>("control");
    // By reference, since the row keeps the address: a copy would be gone by the time the test
    // reads it.
    for (const program::Control& c : program::kControls)
        QTest::newRow(c.Name.data()) << &c;
}

void WindowTest::controlsAsStored() {
    QFETCH(const program::Control*, control);
    const program::Control& c = *control;

    auto* w = form_->findChild<QWidget*>(FromUtf8(c.Name));
    QVERIFY(w);
    // findChild also searches deeper levels, and geometry() is relative to the parent, so the
    // table's Left and Top compare rightly only for a direct child of the form.
    QCOMPARE(w->parentWidget(), form_.get());
    QVERIFY(w->isVisible());
    QCOMPARE(w->geometry(), QRect(c.Left, c.Top, c.Width, c.Height));

    // Each kind of widget draws its text in a palette role of its own. A control that is none of
    // the kinds below keeps this one, and its caption is not compared.
    QPalette::ColorRole textRole = QPalette::WindowText;
    if (auto* b = qobject_cast<QPushButton*>(w)) {
        QCOMPARE(b->text(), FromUtf8(c.Caption));
        textRole = QPalette::ButtonText;
    } else if (auto* l = qobject_cast<QLabel*>(w)) {
        QCOMPARE(l->text(), FromUtf8(c.Caption));
    } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
        QCOMPARE(e->text(), FromUtf8(c.Caption));
        textRole = QPalette::Text;
    }

    if (c.Font != program::CaptionFont::Default) {
        // pixelSize() is -1 for a font set in points, so this also requires the height to have
        // been given in pixels.
        QCOMPARE(w->font().pixelSize(), c.Font == program::CaptionFont::Button
                                            ? program::kButtonFontHeight
                                            : program::kLabelFontHeight);
        QVERIFY(w->font().bold());
        // The face the setup installs; a fallback would change every caption's width.
        QCOMPARE(QFontInfo(w->font()).family(), FromUtf8(program::kCaptionFontFaces[0]));
    } else {
        QCOMPARE(w->font(), QApplication::font(w));
    }
    // Under the desktop's usual palette: the table's colour, or the desktop's own.
    const QColor expected = c.Color == program::clWindowText
                                ? QApplication::palette(w).color(textRole)
                                : ToQColor(c.Color);
    QCOMPARE(w->palette().color(textRole), expected);
}

// A caption cut short or drawn with a missing-glyph box would misread in Slovak.
void WindowTest::captionsFitTheirControls() {
    // A failed check returns from this lambda only: the failure is recorded and the loops below go
    // on to the next control.
    const auto check = [](QWidget* w, const QString& text, int room) {
        const QFontMetrics fm(w->font());
        for (const char32_t c : text.toStdU32String())
            QVERIFY2(fm.inFontUcs4(c), qPrintable(w->objectName() + ": no glyph"));
        QVERIFY2(fm.horizontalAdvance(text) <= room,
                 qPrintable(QStringLiteral("%1: %2 px of text in %3 px")
                                .arg(w->objectName())
                                .arg(fm.horizontalAdvance(text))
                                .arg(room)));
        // The advance is how far the pen moves, but a last letter can lean out past it. right() is
        // the last inked pixel, counted from 0: in a room of 100, 99 passes and 100 fails.
        QVERIFY2(fm.boundingRect(text).right() < room, qPrintable(w->objectName()));
        QVERIFY(fm.height() <= w->height());
    };
    for (QLabel* l : {Controls(*form_).Label1, Controls(*form_).Label2, Controls(*form_).Label3,
                      Controls(*form_).Label4}) {
        check(l, l->text(), l->contentsRect().width());
        QVERIFY(l->sizeHint().width() <= l->width());
    }
    for (QPushButton* b : {Controls(*form_).Button1, Controls(*form_).Button2,
                           Controls(*form_).Button3, Controls(*form_).Button4})
        check(b, b->text(), CaptionRoom(b));
}

void WindowTest::tabOrderAsStored() {
    // Tab moves the focus only in the active window.
    QApplication::setActiveWindow(form_.get());
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // One slot per control, indexed by TabOrder, so every TabOrder must be below the number of
    // controls. Slots nobody fills stay null and are removed below: orders 0, 1 and 3 would leave
    // three stops in that order.
    QStringList stops(int(program::kControls.size()));
    for (const program::Control& c : program::kControls)
        if (c.TabOrder >= 0) stops[c.TabOrder] = FromUtf8(c.Name);
    stops.removeAll(QString());
    // Starting from the last stop makes the first Tab wrap round to the first one, so the loop
    // checks the whole circle.
    form_->findChild<QWidget*>(stops.last())->setFocus();
    for (const QString& next : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), next);
    }
}

// What the fields keep is the program's rule: here, that typing and pasting both go through
// it, and only the first field is digits-only.
void WindowTest::numbersOnlyFieldRefusesAnythingButDigits_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("edit1");
    QTest::addColumn<QString>("edit2");

    // The first field drops the minus, the space and the plus one by one and keeps 12; the empty
    // paste adds nothing to either.
    QTest::newRow("typed letters and signs") << "-1 2+"
                                             << ""
                                             << "12"
                                             << "-1 2+";
    // A paste with a wrong character is refused whole, not filtered: the first field stays at 1
    // and does not become 123.
    QTest::newRow("a paste with a letter") << "1"
                                           << "23a"
                                           << "1"
                                           << "123a";
    // A pasted "7\n" showed as "7", yet failed as a count.
    QTest::newRow("pasted line ends") << "1"
                                      << "2\r\n3\n"
                                      << "123"
                                      << "123";
}

void WindowTest::numbersOnlyFieldRefusesAnythingButDigits() {
    QFETCH(QString, typed);
    QFETCH(QString, pasted);
    QFETCH(QString, edit1);
    QFETCH(QString, edit2);

    for (TEdit* e : {Controls(*form_).Edit1, Controls(*form_).Edit2}) {
        Type(e, typed);
        QApplication::clipboard()->setText(pasted);
        // Goes in at the cursor, which typing has left after the typed text, so the expected
        // values are typed followed by pasted.
        e->paste();
    }
    QCOMPARE(Controls(*form_).Edit1->text(), edit1);
    QCOMPARE(Controls(*form_).Edit2->text(), edit2);
}

void WindowTest::pictureStartsWhiteAtImageSize() {
    const picture::TCanvas& c = form_->Program().Picture();
    QCOMPARE(c.Width(), program::kPictureWidth);
    QCOMPARE(c.Height(), program::kPictureHeight);
    QVERIFY(AllWhite(c));
    QCOMPARE(c.Brush.Color, picture::clWhite);
    QCOMPARE(c.Pen.Width, 1);
    // And white on the screen, where the picture stands.
    const QImage shown = form_->grab().toImage().copy(kPictureBox);
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            QCOMPARE(shown.pixel(x, y), qRgb(255, 255, 255));
}

void WindowTest::resizingMovesNoControlAndKeepsPictureSize() {
    // Direct children only, as their geometry is measured from the form itself.
    QList<QPair<QWidget*, QRect>> before;
    for (QWidget* w : form_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        before.append({w, w->geometry()});
    for (const QSize size : {QSize(300, 200), QSize(1200, 800),
                             QSize(program::kClientWidth, program::kClientHeight)}) {
        form_->resize(size);
        // The window system may apply a new size later, so this lets events run until it has,
        // before the controls are looked at.
        QTRY_COMPARE(form_->size(), size);
        for (const auto& [w, geometry] : before)
            QCOMPARE(w->geometry(), geometry);
        QCOMPARE(form_->Program().Picture().Width(), program::kPictureWidth);
        QCOMPARE(form_->Program().Picture().Height(), program::kPictureHeight);
    }
}

// The picture reaches the screen unscaled, and on a scaled screen as sharp blocks with no
// blended colours between them.
void WindowTest::pictureIsShownOneToOneAndSharpWhenScaled() {
    // A plain white picture would match even if shifted or blended, so something is drawn first.
    for (int i = 0; i < 20; ++i)
        form_->Button1Click();
    const picture::TCanvas& c = form_->Program().Picture();

    for (const int scale : {1, 2}) {
        QImage shown(kPictureBox.width() * scale, kPictureBox.height() * scale,
                     QImage::Format_RGB32);
        // Set before rendering, so that the widget paints in its own units and each unit covers
        // scale x scale pixels of the image.
        shown.setDevicePixelRatio(scale);
        // Black shows up any white part of the picture that the widget fails to paint.
        shown.fill(Qt::black);
        Controls(*form_).Image1->render(&shown);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if (shown.pixel(x, y) != c.PixelAt(x / scale, y / scale))
                    QFAIL(qPrintable(QStringLiteral("scale %1: screen pixel (%2, %3) differs")
                                         .arg(scale)
                                         .arg(x)
                                         .arg(y)));
    }
}

void WindowTest::clickingPictureOrFirstLabelChangesNothing() {
    Controls(*form_).Edit2->setText("5");
    // An hour, set before the run starts, so that the one tick is the call made by hand below.
    Controls(*form_).Timer1->setInterval(3600 * 1000); // no real tick during the test
    form_->Button4Click();
    form_->Timer1Timer();
    const std::int32_t pBefore = form_->Program().P();
    // A copy, not a reference: the program's canvas would otherwise be compared with itself.
    const picture::TCanvas before = form_->Program().Picture();
    picture::TRandom rngBefore = form_->Program().RandomSource();

    QTest::mouseClick(Controls(*form_).Image1, Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(Controls(*form_).Label2, Qt::LeftButton, {}, QPoint(5, 5));

    const picture::TCanvas& after = form_->Program().Picture();
    // The length comes from the old canvas, so the new one must hold at least as many pixels.
    QVERIFY(std::equal(before.Pixels(), before.Pixels() + before.Stride() * before.Height(),
                       after.Pixels()));
    QCOMPARE(after.Pen.Color, before.Pen.Color);
    QCOMPARE(after.Brush.Color, before.Brush.Color);
    QCOMPARE(form_->Program().P(), pBefore);
    QVERIFY(Controls(*form_).Timer1->isActive());
    // Catches a click that draws random numbers without painting: the picture would look the same
    // now, but the next butterfly would differ.
    QVERIFY(SameSource(form_->Program().RandomSource(), rngBefore));
}

// The icon is painted at start-up rather than loaded, so a broken painter would show as a
// blank or opaque square rather than fail to load.
void WindowTest::windowIconIsTheButterflyAtEverySize() {
    const QIcon icon = form_->windowIcon();
    for (const int size : {16, 32, 48, 64, 128, 256}) {
        const QImage image = icon.pixmap(QSize(size, size)).toImage();
        // pixmap() may hand back a smaller image than asked for when the icon has none large
        // enough, so the size is checked before any pixel.
        QCOMPARE(image.size(), QSize(size, size));
        QCOMPARE(qAlpha(image.pixel(0, 0)), 0);                 // background shows through
        QCOMPARE(qAlpha(image.pixel(size / 2, size / 2)), 255); // the body is solid
    }
}

// Makes the QApplication that the widgets need and runs the slots. The moc file comes after the
// class because Q_OBJECT is used in a .cpp file, and its code needs the full declaration.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
