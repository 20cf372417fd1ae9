/*
 * Each function here tries the per-monitor call first and falls back to its system-wide
 * counterpart when user32 lacks it. The lookups are kept in function-local statics, so each name
 * is searched for once per process.
 */
#include "platform/dpi.h"

#include "platform/handles.h"

namespace {

using GetDpiForWindowFn = UINT(WINAPI*)(HWND);
using AdjustWindowRectExForDpiFn = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
using SystemParametersInfoForDpiFn = BOOL(WINAPI*)(UINT, UINT, PVOID, UINT, UINT);

// Null when this Windows has no such function. Fn must match the export's real signature, since
// the cast checks nothing.
template <class Fn> Fn User32Function(const char* name) {
    // user32 stays loaded for the life of the process.
    const HMODULE user32 = GetModuleHandleW(L"user32.dll");
    return user32 ? reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(user32, name)))
                  : nullptr;
}

UINT SystemDpi() {
    const WindowDc screen(nullptr);
    const int dpi = screen.get() ? GetDeviceCaps(screen.get(), LOGPIXELSX) : 0;
    return dpi > 0 ? static_cast<UINT>(dpi) : USER_DEFAULT_SCREEN_DPI;
}

} // namespace

UINT WindowDpi(HWND window) {
    static const auto getDpiForWindow = User32Function<GetDpiForWindowFn>("GetDpiForWindow");
    // GetDpiForWindow gives 0 for an invalid window, which also ends in the system's DPI.
    const UINT dpi = getDpiForWindow ? getDpiForWindow(window) : 0;
    return dpi > 0 ? dpi : SystemDpi();
}

void AdjustFrameForDpi(RECT& rect, DWORD style, DWORD exStyle, UINT dpi) {
    static const auto adjust =
        User32Function<AdjustWindowRectExForDpiFn>("AdjustWindowRectExForDpi");
    // The fallback covers a failed call as well as a missing function, and leaves `dpi` out of
    // account.
    if (!adjust || !adjust(&rect, style, FALSE, exStyle, dpi))
        AdjustWindowRectEx(&rect, style, FALSE, exStyle);
}

bool MessageFontForDpi(LOGFONTW& font, UINT dpi) {
    static const auto parametersForDpi =
        User32Function<SystemParametersInfoForDpiFn>("SystemParametersInfoForDpi");
    NONCLIENTMETRICSW metrics{};
    // The size must be set before the call: the system uses it to tell which layout of the
    // structure it is given.
    metrics.cbSize = sizeof metrics;
    const bool got =
        parametersForDpi
            ? parametersForDpi(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0, dpi) != 0
            : SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0) != 0;
    // On failure `font` keeps what the caller had in it.
    if (got) font = metrics.lfMessageFont;
    return got;
}
