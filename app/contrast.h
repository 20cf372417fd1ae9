#pragma once
// What the desktop asks of the captions' contrast, as Qt learns it.

#include "program/contrast.h"

class QPalette;

// The user's contrast setting as `palette` tells it: Qt 6.4 passes on no contrast
// preference of the desktop as such, only the palette a platform theme gives it, and
// high-contrast themes give pure black and pure white for the window and its text.
program::ContrastPreference ContrastPreferenceOf(const QPalette& palette);

// The colour of `control`'s caption under `palette` (program::CaptionColour), on the
// background it is drawn on: the button's face, or the window behind a label.
picture::TColor CaptionColour(const program::Control& control, const QPalette& palette);

// Whether the picture needs its frame under `palette` (program::PictureNeedsFrame).
bool PictureNeedsFrame(const QPalette& palette);
