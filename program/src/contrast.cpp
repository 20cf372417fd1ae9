/*
 * Chooses caption colours that stay readable on their background and decides when the picture
 * needs a frame. CaptionColour measures its candidates with ContrastRatio, which compares two
 * relative luminances.
 */
#include "program/contrast.h"

#include <algorithm>
#include <cmath>

namespace program {

double RelativeLuminance(picture::TColor colour) {
    const auto c = static_cast<std::uint32_t>(colour);
    // Red is the lowest byte, then green, then blue; the top byte is ignored.
    const auto linear = [](std::uint32_t v) {
        const double s = static_cast<double>(v & 0xFFu) / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c) + 0.7152 * linear(c >> 8) + 0.0722 * linear(c >> 16);
}

double ContrastRatio(picture::TColor a, picture::TColor b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    // The lighter colour goes on top, so the order of a and b does not matter: black and white
    // give 1.05 / 0.05 = 21.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

picture::TColor CaptionColour(const Control& control, ContrastPreference preference,
                              picture::TColor background, picture::TColor systemText) {
    if (control.Color == clWindowText || preference == ContrastPreference::Forced)
        return systemText;
    if (preference == ContrastPreference::Normal) return control.Color;
    // The contrast colour is tried first; if neither reaches kTextContrast, the system's text
    // colour is used.
    for (const picture::TColor c : {control.ContrastColor, control.Color})
        if (ContrastRatio(c, background) >= kTextContrast) return c;
    return systemText;
}

bool PictureNeedsFrame(ContrastPreference preference, picture::TColor windowColour) {
    const auto rgb = [](picture::TColor c) { return static_cast<std::uint32_t>(c) & 0xFFFFFFu; };
    return preference == ContrastPreference::Forced || rgb(windowColour) == rgb(picture::clWhite);
}

} // namespace program
