/*
 * Feeds the user's high contrast setting and the system colours to the program's contrast rules,
 * and draws or colours by their answer. Colours are read afresh at each call; the preference is
 * passed in by the caller, who must read it again when the setting changes.
 */
#include "window/contrast.h"

namespace {

picture::TColor ColourOf(COLORREF c) {
    return picture::TColor{static_cast<std::uint32_t>(c)}; // both 0x00BBGGRR
}

} // namespace

program::ContrastPreference SystemContrastPreference() {
    HIGHCONTRASTW contrast{};
    contrast.cbSize = sizeof contrast;
    // If the setting cannot be read, the preference falls back to Normal.
    const bool high = SystemParametersInfoW(SPI_GETHIGHCONTRAST, sizeof contrast, &contrast, 0) &&
                      (contrast.dwFlags & HCF_HIGHCONTRASTON);
    return high ? program::ContrastPreference::Forced : program::ContrastPreference::Normal;
}

COLORREF CaptionColourOf(const program::Control& control, program::ContrastPreference preference) {
    // Buttons and labels alike stand on the window's face.
    return static_cast<COLORREF>(program::CaptionColour(control, preference,
                                                        ColourOf(GetSysColor(COLOR_BTNFACE)),
                                                        ColourOf(GetSysColor(COLOR_BTNTEXT))));
}

void DrawPictureFrame(HDC dc, const RECT& picture, program::ContrastPreference preference) {
    if (!program::PictureNeedsFrame(preference, ColourOf(GetSysColor(COLOR_BTNFACE)))) return;
    RECT frame = picture;
    // FrameRect draws inside its rectangle, so one pixel of growth puts the line just outside the
    // picture: edges 10 and 110 become 9 and 111.
    InflateRect(&frame, 1, 1);
    // A system brush: never deleted.
    FrameRect(dc, &frame, GetSysColorBrush(COLOR_BTNTEXT));
}
