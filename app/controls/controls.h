#pragma once
// One control of the window made from its row of the layout table.

#include "program/layout.h"

#include <QColor>

class QWidget;

// A new widget for `control` on `parent`: its kind's class, named as in the table, at its
// place and size, with its caption, font, colour and accessible name and description.
// Events are not wired, and the tab order is left to the caller.
QWidget* CreateControl(const program::Control& control, QWidget* parent);

// Gives the caption of `widget`, made from `control`, the valid colour `colour`.
void SetCaptionColour(QWidget* widget, const program::Control& control, const QColor& colour);

// A table colour ($00BBGGRR) as Qt's, and back (opaque).
QColor ToQColor(picture::TColor colour);
picture::TColor ToTColor(const QColor& colour);
