/*
 * Works out from a Qt palette alone whether more contrast is wanted, and hands that with the
 * matching colours to the rules in program. Nothing is stored between calls.
 */
#include "contrast.h"

#include "controls/controls.h"

#include <QPalette>

namespace {

bool PureBlackOrWhite(const QColor& c) {
    // rgb() carries an alpha byte of 0xFF; masking it off leaves white as 0xFFFFFF and black as 0.
    const QRgb v = c.rgb() & 0xFFFFFF;
    return v == 0x000000 || v == 0xFFFFFF;
}

} // namespace

program::ContrastPreference ContrastPreferenceOf(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    // White on black gives More; a white window with 0x202020 text gives Normal, and so does white
    // on white.
    return PureBlackOrWhite(window) && PureBlackOrWhite(text) && window.rgb() != text.rgb()
               ? program::ContrastPreference::More
               : program::ContrastPreference::Normal;
}

picture::TColor CaptionColour(const program::Control& control, const QPalette& palette) {
    const bool button = control.Kind == program::ControlKind::Button;
    return program::CaptionColour(
        control, ContrastPreferenceOf(palette),
        ToTColor(palette.color(button ? QPalette::Button : QPalette::Window)),
        ToTColor(palette.color(button ? QPalette::ButtonText : QPalette::WindowText)));
}

bool PictureNeedsFrame(const QPalette& palette) {
    return program::PictureNeedsFrame(ContrastPreferenceOf(palette),
                                      ToTColor(palette.color(QPalette::Window)));
}
