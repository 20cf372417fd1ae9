#pragma once
// Form1 and its controls at a DPI: the stored layout scaled by MulDiv(value, dpi, 96), the
// window pulled onto its monitor's work area, the caption fonts made for the DPI.

#include "platform/handles.h"

#include <windows.h>

#include <cstdint>
#include <span>

// `value` (pixels at 96 dpi) at `dpi`.
int Scale(std::int32_t value, UINT dpi);

// The window's frame at `dpi`: its stored place and client size, pulled onto the work area
// of the monitor it lands on.
RECT PlacedFrame(DWORD style, DWORD exStyle, UINT dpi);

class ControlLayout {
public:
    // Moves and sizes each control (controls[i] shows program::kControls[i]) and sets its
    // font for `dpi` (> 0).
    void Apply(std::span<const HWND> controls, UINT dpi);
    UINT Dpi() const noexcept { return dpi_; }
    HFONT ButtonFont() const noexcept { return buttonFont_.get(); }

private:
    UINT dpi_ = USER_DEFAULT_SCREEN_DPI;
    UniqueFont buttonFont_, labelFont_, editFont_;
};
