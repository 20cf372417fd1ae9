#pragma once
// The captions' colours and the picture's frame under the user's contrast setting, as the
// program's rules decide them from what Windows reports.

#include "program/contrast.h"
#include "program/layout.h"

#include <windows.h>

// Forced while one of Windows' contrast themes (high contrast) is on, else Normal.
program::ContrastPreference SystemContrastPreference();

// The colour of `control`'s caption on the window's face.
COLORREF CaptionColourOf(const program::Control& control, program::ContrastPreference preference);

// Draws the picture's one-pixel frame just outside `picture` (client coordinates of `dc`'s
// window) in the system's text colour, where the rules want one.
void DrawPictureFrame(HDC dc, const RECT& picture, program::ContrastPreference preference);
