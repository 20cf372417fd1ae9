/*
 * Registers the font embedded in the resources with this process, then makes the controls' fonts,
 * asking for the embedded one by its family name. The loading therefore has to come before the
 * first caption font is made.
 */
#include "fonts.h"

#include "resource_ids.h"

namespace {

// The family name inside the embedded file.
const wchar_t kCaptionFace[] = L"Liberation Sans";

} // namespace

void LoadCaptionFont(HINSTANCE instance) {
    const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(IDR_CAPTION_FONT),
                                         MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!resource) return; // captions fall back to a system face
    const HGLOBAL data = LoadResource(instance, resource);
    DWORD fonts = 0;
    // The font is private to this process and stays until it ends, since the handle that could
    // remove it is not kept.
    AddFontMemResourceEx(LockResource(data), SizeofResource(instance, resource), nullptr, &fonts);
}

HFONT CreateControlFont(program::CaptionFont kind, UINT dpi) {
    if (kind == program::CaptionFont::Default) {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        if (SystemParametersInfoForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi))
            return CreateFontIndirectW(&metrics.lfMessageFont);
        // A stock object, which the caller may delete like the other results: DeleteObject does no
        // harm to it.
        return static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
    }
    const int pixels = kind == program::CaptionFont::Button ? program::kButtonFontHeight
                                                            : program::kLabelFontHeight;
    // A negative height is the character height, without the internal leading.
    return CreateFontW(-MulDiv(pixels, static_cast<int>(dpi), 96), 0, 0, 0, FW_BOLD, FALSE, FALSE,
                       FALSE, DEFAULT_CHARSET, OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                       VARIABLE_PITCH | FF_SWISS, kCaptionFace);
}
