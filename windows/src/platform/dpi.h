#pragma once
// The per-monitor DPI functions of Windows 10 1607 and later, looked up at run time so the
// program still starts on older systems, where everything is at the system's DPI.

#include <windows.h>

// The DPI of the monitor `window` is on.
UINT WindowDpi(HWND window);
// The frame around a client rectangle at `dpi`, as AdjustWindowRectEx gives it.
void AdjustFrameForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi);
// The system's message font at `dpi`; false when the system cannot say.
bool MessageFontForDpi(LOGFONTW& font, UINT dpi);
