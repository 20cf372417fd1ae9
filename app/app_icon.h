#pragma once
// The program's icon, painted by the drawing core: the window's icon and the installed one.

#include <QIcon>
#include <QImage>

// The butterfly on a size x size transparent background (size >= 1).
QImage ButterflyIconImage(int size);

// The icon at 16, 32, 48, 64, 128 and 256 pixels.
QIcon ButterflyIcon();
