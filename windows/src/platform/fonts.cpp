#include "platform/fonts.h"

#include "platform/dpi.h"
#include "platform/text.h"
#include "resource_ids.h"

#include <string>

void LoadCaptionFont(HINSTANCE instance) {
    const HRSRC resource = FindResourceW(instance, MAKEINTRESOURCEW(IDR_CAPTION_FONT),
                                         MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!resource) return;
    const HGLOBAL data = LoadResource(instance, resource);
    DWORD fonts = 0;
    // Private to this process and freed with it.
    AddFontMemResourceEx(LockResource(data), SizeofResource(instance, resource), nullptr, &fonts);
}

UniqueFont CreateControlFont(program::CaptionFont kind, UINT dpi) {
    if (kind == program::CaptionFont::Default) {
        LOGFONTW font{};
        return UniqueFont(MessageFontForDpi(font, dpi) ? CreateFontIndirectW(&font) : nullptr);
    }
    const int pixels = kind == program::CaptionFont::Button ? program::kButtonFontHeight
                                                            : program::kLabelFontHeight;
    // The embedded file holds the first face; without it the font mapper picks a sans serif.
    const std::wstring face = Utf8ToWide(program::kCaptionFontFaces.front());
    // A negative height is the character height, without the internal leading.
    return UniqueFont(CreateFontW(-MulDiv(pixels, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI),
                                  0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET,
                                  OUT_TT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                                  VARIABLE_PITCH | FF_SWISS, face.c_str()));
}
