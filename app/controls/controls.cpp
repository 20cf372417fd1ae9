/*
 * Builds a widget from one row of the layout table and converts colours between the table's form
 * and Qt's. CreateControl lets NewOfKind pick the class, then applies what the kinds share, from
 * name and geometry to focus and font. SetCaptionColour is a separate step that takes the row
 * again, because the palette role depends on the kind.
 */
#include "controls/controls.h"

#include "controls/tedit.h"
#include "controls/timage.h"
#include "controls/tlabel.h"
#include "text.h"

#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QStringList>

#include <cassert>

namespace {

// The captions' face, size and weight; edit fields keep the window's font.
void SetCaptionFont(QWidget* widget, program::CaptionFont font) {
    // Default sets no font at all, so the widget goes on inheriting its parent's.
    if (font == program::CaptionFont::Default) return;
    QFont f = widget->font();
    QStringList faces;
    for (const std::string_view face : program::kCaptionFontFaces)
        faces << FromUtf8(face);
    f.setFamilies(faces);
    f.setStyleHint(QFont::SansSerif);
    // Pixels, not points: the geometry is fixed, so the text must not grow with the screen's dots
    // per inch.
    f.setPixelSize(font == program::CaptionFont::Button ? program::kButtonFontHeight
                                                        : program::kLabelFontHeight);
    f.setBold(true);
    widget->setFont(f);
}

QWidget* NewOfKind(const program::Control& control, QWidget* parent) {
    // Without a default case, compilers can warn when a new kind has no case here.
    switch (control.Kind) {
    case program::ControlKind::Image:
        return new TImage(parent);
    case program::ControlKind::Button:
        return new QPushButton(FromUtf8(control.Caption), parent);
    case program::ControlKind::Label:
        return new TLabel(FromUtf8(control.Caption), parent);
    case program::ControlKind::Edit: {
        auto* edit = new TEdit(parent);
        edit->setText(FromUtf8(control.Caption));
        edit->setNumbersOnly(control.NumbersOnly);
        return edit;
    }
    }
    assert(false && "a control of no known kind");
    return nullptr;
}

} // namespace

QColor ToQColor(picture::TColor colour) {
    // A pixel word is a QRgb: opaque 0xffRRGGBB.
    return QColor::fromRgb(picture::ToPixel(colour));
}

picture::TColor ToTColor(const QColor& colour) {
    return picture::FromPixel(colour.rgb());
}

QWidget* CreateControl(const program::Control& control, QWidget* parent) {
    QWidget* w = NewOfKind(control, parent);
    // The table's name becomes the object name, by which findChild can look the widget up.
    w->setObjectName(FromUtf8(control.Name));
    w->setGeometry(control.Left, control.Top, control.Width, control.Height);
    w->setAccessibleName(FromUtf8(control.AccessibleName));
    w->setAccessibleDescription(FromUtf8(control.AccessibleDescription));
    // Labels and the picture are not tab stops; the rest are, in the order the caller sets.
    w->setFocusPolicy(control.TabOrder >= 0 ? Qt::StrongFocus : Qt::NoFocus);
    SetCaptionFont(w, control.Font);
    return w;
}

void SetCaptionColour(QWidget* widget, const program::Control& control, const QColor& colour) {
    assert(colour.isValid());
    // A button draws its caption with ButtonText and a label with WindowText; a colour set on the
    // other role would not reach the caption.
    const QPalette::ColorRole role =
        control.Kind == program::ControlKind::Button ? QPalette::ButtonText : QPalette::WindowText;
    // Changes one role in a copy of the widget's palette, so the other roles keep their colours.
    QPalette p = widget->palette();
    p.setColor(role, colour);
    widget->setPalette(p);
}
