#include "contrast.h"

#include "controls.h"

#include <QPalette>

#include <cmath>

namespace {

double Luminance(const QColor& c) {
    const auto channel = [](double v) {
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    const QColor rgb = c.toRgb();
    return 0.2126 * channel(rgb.redF()) + 0.7152 * channel(rgb.greenF()) +
           0.0722 * channel(rgb.blueF());
}

bool PureBlackOrWhite(const QColor& c) {
    const QRgb v = c.rgb() & 0xFFFFFF;
    return v == 0x000000 || v == 0xFFFFFF;
}

} // namespace

double ContrastRatio(const QColor& a, const QColor& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool PaletteAsksForMoreContrast(const QPalette& palette) {
    const QColor window = palette.color(QPalette::Window);
    const QColor text = palette.color(QPalette::WindowText);
    return PureBlackOrWhite(window) && PureBlackOrWhite(text) && window.rgb() != text.rgb();
}

QColor CaptionColour(const program::Control& control, const QPalette& palette) {
    if (control.Color == program::clWindowText && control.ContrastColor == program::clWindowText)
        return {};
    if (!PaletteAsksForMoreContrast(palette)) return ToQColor(control.Color);
    const bool button = control.Kind == program::ControlKind::Button;
    const QColor background = palette.color(button ? QPalette::Button : QPalette::Window);
    for (const picture::TColor c : {control.ContrastColor, control.Color})
        if (ContrastRatio(ToQColor(c), background) >= 4.5) return ToQColor(c);
    return palette.color(button ? QPalette::ButtonText : QPalette::WindowText);
}
