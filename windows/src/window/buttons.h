#pragma once
// The four buttons: drawn here, since a themed push button cannot show a coloured caption,
// and pressed by every click however quick.

#include <windows.h>

#include <string_view>

// Draws the owner-drawn button of `item` as the system draws a push button, with `caption`
// in `font` and `colour`, and its focus rectangle once the user works by keyboard
// (`keyboardCues`), `inset` pixels inside its edge.
void DrawCaptionButton(const DRAWITEMSTRUCT& item, std::wstring_view caption, HFONT font,
                       COLORREF colour, bool keyboardCues, int inset);

// Makes the second click of a double click on `button` a press and a click like the first:
// an owner-drawn button would otherwise report it as BN_DOUBLECLICKED alone.
void MakeEveryClickCount(HWND button);
