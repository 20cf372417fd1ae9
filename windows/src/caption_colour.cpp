/*
 * High contrast and the default colour lead to the system's colour; otherwise the layout's wins.
 */
#include "caption_colour.h"

COLORREF CaptionColour(const program::Control& control, bool highContrast, COLORREF systemText) {
    if (highContrast || control.Color == program::clWindowText) return systemText;
    return static_cast<COLORREF>(control.Color); // both 0x00BBGGRR
}
