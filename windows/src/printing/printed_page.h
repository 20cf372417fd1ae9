#pragma once
// The printed page: the picture alone, centred, as large as whole blocks allow, every picture
// pixel a sharp block of one colour.

#include "picture/canvas.h"

#include <windows.h>

// Draws the page on `dc` (a printer's, or any like it) whose printable area is `width` x
// `height` device pixels from the DC's origin, where program::PlacePrintedPicture puts it for
// the DC's dots per inch each way (each picture pixel square on paper), by nearest neighbour. False
// when the device refuses (GetLastError says why).
bool DrawPrintedPage(HDC dc, int width, int height, const picture::TCanvas& picture);
