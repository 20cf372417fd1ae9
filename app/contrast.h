#pragma once
// The captions' colours, and more contrast when the desktop asks for it.

#include "program/layout.h"

#include <QColor>

class QPalette;

// WCAG's contrast ratio of two opaque colours, from 1 to 21.
double ContrastRatio(const QColor& a, const QColor& b);

// Whether `palette` is a high-contrast theme's: Qt 6.4 passes on no contrast preference of
// the desktop as such, only the palette a platform theme gives it, and high-contrast themes
// give pure black and pure white for the window and its text.
bool PaletteAsksForMoreContrast(const QPalette& palette);

// The colour of `control`'s caption under `palette`: the table's colour; where more contrast
// is asked, the first of its contrast colour, its colour and the palette's own text colour
// that reaches 4.5 : 1 against the background it is drawn on. Invalid for a control that
// keeps the style's text colour.
QColor CaptionColour(const program::Control& control, const QPalette& palette);
