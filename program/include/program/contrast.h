#pragma once
// The captions' colours under the user's contrast setting, and the picture's frame: one rule
// for every front end, which only reports what the user asked of the system.

#include "program/layout.h"

#include "picture/colour.h"

#include <cstdint>

namespace program {

// WCAG 2.1's relative luminance of a colour value, from 0 (black) to 1 (white).
double RelativeLuminance(picture::TColor colour);
// WCAG 2.1's contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(picture::TColor a, picture::TColor b);
// The ratio normal text needs (WCAG 2.1 AA).
inline constexpr double kTextContrast = 4.5;

// What the user asked of the system.
enum class ContrastPreference : std::uint8_t {
    Normal,
    // More contrast, with the window's own colours (a high-contrast palette, the browser's
    // prefers-contrast: more).
    More,
    // The system's colours for everything (Windows' contrast themes, a browser's forced
    // colours).
    Forced,
};

// The colour `control`'s caption is drawn in, on `background` (the window's colour behind a
// label, the button's face behind a button), where the system's text colour there is
// `systemText`:
// - a control that keeps the default colour takes the system's text colour;
// - Normal: the table's colour;
// - More: the first of its contrast colour and its colour that reaches kTextContrast against
//   the background, else the system's text colour;
// - Forced: the system's text colour.
picture::TColor CaptionColour(const Control& control, ContrastPreference preference,
                              picture::TColor background, picture::TColor systemText);

// Whether the picture needs a one-pixel frame, in the system's text colour, just outside its
// box, so its edge shows: in forced colours, and wherever the window's colour is the picture's
// own white.
bool PictureNeedsFrame(ContrastPreference preference, picture::TColor windowColour);

} // namespace program
