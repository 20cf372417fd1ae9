#pragma once
// The colour a control's caption is drawn in.

#include "program/layout.h"

#include <windows.h>

// `control`'s caption colour: the layout's, or `systemText` (the system's button text colour)
// where the layout keeps the default or the user has asked the system for high contrast.
COLORREF CaptionColour(const program::Control& control, bool highContrast, COLORREF systemText);
