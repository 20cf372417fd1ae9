/*
 * Computes where the window and its controls go at a given DPI, starting from the stored 96-dpi
 * layout. PlacedFrame gives the window's outer rectangle, while ControlLayout::Apply positions the
 * controls and owns the fonts they use. Both go through Scale, so frame and contents grow by the
 * same ratio.
 */
#include "window/layout.h"

#include "platform/dpi.h"
#include "platform/fonts.h"

#include "program/layout.h"
#include "program/window.h"

#include <cassert>

int Scale(std::int32_t value, UINT dpi) {
    // MulDiv rounds to the nearest integer: 75 at 120 dpi is 93.75, giving 94.
    return MulDiv(value, static_cast<int>(dpi), USER_DEFAULT_SCREEN_DPI);
}

RECT PlacedFrame(DWORD style, DWORD exStyle, UINT dpi) {
    RECT frame{0, 0, Scale(program::kClientWidth, dpi), Scale(program::kClientHeight, dpi)};
    AdjustFrameForDpi(frame, style, exStyle, dpi);
    // The frame adjustment can move left and top below zero, so only the differences serve as
    // width and height; the stored left and top are used unscaled.
    const program::ScreenBox stored{program::kWindowLeft, program::kWindowTop,
                                    program::kWindowLeft + (frame.right - frame.left),
                                    program::kWindowTop + (frame.bottom - frame.top)};
    MONITORINFO monitor{};
    // GetMonitorInfoW fails unless cbSize is set first.
    monitor.cbSize = sizeof monitor;
    const RECT storedRect{stored.Left, stored.Top, stored.Right, stored.Bottom};
    GetMonitorInfoW(MonitorFromRect(&storedRect, MONITOR_DEFAULTTONEAREST), &monitor);
    const RECT& work = monitor.rcWork;
    const program::ScreenBox placed =
        program::PlaceOnWorkArea(stored, {work.left, work.top, work.right, work.bottom});
    return {placed.Left, placed.Top, placed.Right, placed.Bottom};
}

void ControlLayout::Apply(std::span<const HWND> controls, UINT dpi) {
    assert(dpi > 0 && controls.size() == program::kControls.size());
    dpi_ = dpi;
    // The new fonts are set before the old ones go.
    UniqueFont buttonFont = CreateControlFont(program::CaptionFont::Button, dpi);
    UniqueFont labelFont = CreateControlFont(program::CaptionFont::Label, dpi);
    UniqueFont editFont = CreateControlFont(program::CaptionFont::Default, dpi);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const program::Control& control = program::kControls[i];
        const HFONT font = control.Font == program::CaptionFont::Button  ? buttonFont.get()
                           : control.Font == program::CaptionFont::Label ? labelFont.get()
                                                                         : editFont.get();
        if (font) SendMessageW(controls[i], WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
        SetWindowPos(controls[i], nullptr, Scale(control.Left, dpi), Scale(control.Top, dpi),
                     Scale(control.Width, dpi), Scale(control.Height, dpi),
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // A font that could not be made leaves the old one owned here, because the controls were not
    // given a replacement and still draw with it.
    if (buttonFont) buttonFont_ = std::move(buttonFont);
    if (labelFont) labelFont_ = std::move(labelFont);
    if (editFont) editFont_ = std::move(editFont);
}
