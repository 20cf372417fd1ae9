#include "printing/printed_page.h"

#include "program/print.h"

#include <algorithm>

bool DrawPrintedPage(HDC dc, int width, int height, const picture::TCanvas& picture) {
    if (width <= 0 || height <= 0) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    // A printer's dots need not be square (600 x 300 dpi): the picture's pixels stay square.
    const program::DeviceResolution resolution{std::max(1, GetDeviceCaps(dc, LOGPIXELSX)),
                                               std::max(1, GetDeviceCaps(dc, LOGPIXELSY))};
    const program::PrintBox box =
        program::PlacePrintedPicture(width, height, picture.Width(), picture.Height(), resolution);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = picture.Width();
    info.bmiHeader.biHeight = -picture.Height(); // top-down, as the picture's rows are
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32; // the picture's 0xffRRGGBB words are BGRX bytes
    info.bmiHeader.biCompression = BI_RGB;
    // Each device pixel takes its one picture pixel: no blending of neighbours.
    SetStretchBltMode(dc, COLORONCOLOR);
    const int lines = StretchDIBits(dc, static_cast<int>(box.Left), static_cast<int>(box.Top),
                                    static_cast<int>(box.Width), static_cast<int>(box.Height), 0, 0,
                                    picture.Width(), picture.Height(), picture.Pixels(), &info,
                                    DIB_RGB_COLORS, SRCCOPY);
    return lines != 0 && lines != static_cast<int>(GDI_ERROR);
}
