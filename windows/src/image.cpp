/*
 * Shows a picture in a child window, with pixels that the program writes directly. The constructor
 * makes a bitmap with accessible memory, keeps it selected in a memory DC and creates the window
 * last; Paint copies from that DC at a whole-number zoom. New pixels show only after Invalidate. A
 * left press and release inside the window calls onClick_, and describe_ supplies the text for
 * screen readers.
 */
#include "image.h"

#include "accessible.h"
#include "win_error.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace {

const wchar_t kClassName[] = L"TImage";

// Registered once for the process; the class outlives every picture window.
void RegisterClassOnce(WNDPROC proc) {
    // A static local is set up by the first call only; later calls do nothing. Should the
    // registration throw, the next call tries again.
    static const WindowClass registered = [proc] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = proc;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.hbrBackground = nullptr; // the picture covers it: no erase, no flicker
        c.lpszClassName = kClassName;
        return WindowClass(c);
    }();
}

} // namespace

TImage::TImage(HWND parent, int id, const program::Control& control, std::function<void()> onClick,
               std::function<std::string()> describe)
    : width_(control.Width), height_(control.Height), control_(control),
      onClick_(std::move(onClick)), describe_(std::move(describe)) {
    const std::int32_t width = width_, height = height_;
    assert(width > 0 && height > 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: rows in the picture's order
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_ || !bits) throw WindowsError("CreateDIBSection");
    // Width times height covers the memory exactly: at 32 bits a pixel, rows need no padding.
    pixels_ = {static_cast<picture::Pixel*>(bits),
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
    memoryDc_.reset(CreateCompatibleDC(nullptr));
    if (!memoryDc_) throw WindowsError("CreateCompatibleDC");
    // Selected once here, so Paint can copy straight from the DC.
    selected_.emplace(memoryDc_.get(), bitmap_.get());

    // The window comes after the bitmap and DC because Paint needs both as soon as it exists.
    RegisterClassOnce(&TImage::Proc);
    // The window learns its object from lpCreateParams before its first message.
    window_.reset(CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                                  parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                                  GetModuleHandleW(nullptr), this));
    if (!window_) throw WindowsError("CreateWindowEx (Image1)");
}

void TImage::SetZoom(int factor) {
    assert(factor >= 1);
    zoom_ = factor;
    Invalidate();
}

LRESULT CALLBACK TImage::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCTW*>(lParam);
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    }
    auto* self = reinterpret_cast<TImage*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (self && message == WM_NCDESTROY) {
        // Destroyed with Form1: nothing is left to free.
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
        (void)self->window_.release();
        self = nullptr;
    }
    return self ? self->Handle(window, message, wParam, lParam)
                : DefWindowProcW(window, message, wParam, lParam);
}

LRESULT TImage::Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Reports the background as erased; Paint fills whatever the picture leaves uncovered.
        return 1;
    case WM_GETOBJECT:
        if (const LRESULT answer = AnswerGetObject(window, wParam, lParam, control_, describe_))
            return answer;
        return DefWindowProcW(window, message, wParam, lParam);
    case WM_PAINT:
        Paint(window);
        return 0;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        // The capture brings the release here even when the mouse has left the window by then.
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        // Reads and clears the press in one step, so a release without a press in this window is
        // no click.
        const bool click = std::exchange(pressed_, false);
        ReleaseCapture();
        RECT r;
        GetClientRect(window, &r);
        // Under capture the position can lie left of or above the window. The cast to short keeps
        // the sign: 0xFFFB is -5, not 65531.
        const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (click && PtInRect(&r, p) && onClick_) onClick_();
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void TImage::Paint(HWND window) {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window, &ps);
    RECT client;
    GetClientRect(window, &client);
    const int shownWidth = width_ * zoom_, shownHeight = height_ * zoom_;
    // Centres the picture: 200 pixels shown in a client width of 300 start at 50. A picture larger
    // than the window starts at 0 and is cut off at the far side.
    const int left = std::max(0, (static_cast<int>(client.right) - shownWidth) / 2);
    const int top = std::max(0, (static_cast<int>(client.bottom) - shownHeight) / 2);

    // Only the picture pixels under the invalid part, each a whole block.
    const RECT& dirty = ps.rcPaint;
    // The first pixel is rounded down and the end rounded up, so partly covered blocks are drawn
    // whole. With left 50, zoom 2 and an invalid part from 55 to 60, x0 is 5 / 2 = 2 and x1 is 11
    // / 2 = 5, which draws from 54 to 60. The clamps deal with parts outside the picture.
    const int x0 = std::clamp((static_cast<int>(dirty.left) - left) / zoom_, 0, width_);
    const int y0 = std::clamp((static_cast<int>(dirty.top) - top) / zoom_, 0, height_);
    const int x1 =
        std::clamp((static_cast<int>(dirty.right) - left + zoom_ - 1) / zoom_, 0, width_);
    const int y1 =
        std::clamp((static_cast<int>(dirty.bottom) - top + zoom_ - 1) / zoom_, 0, height_);
    if (x1 > x0 && y1 > y0) {
        if (zoom_ == 1) {
            BitBlt(dc, left + x0, top + y0, x1 - x0, y1 - y0, memoryDc_.get(), x0, y0, SRCCOPY);
        } else {
            SetStretchBltMode(dc, COLORONCOLOR); // nearest pixel, no smoothing
            StretchBlt(dc, left + x0 * zoom_, top + y0 * zoom_, (x1 - x0) * zoom_,
                       (y1 - y0) * zoom_, memoryDc_.get(), x0, y0, x1 - x0, y1 - y0, SRCCOPY);
        }
    }
    // Around the picture, when the control is larger than it is shown.
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    const RECT shown{left, top, left + shownWidth, top + shownHeight};
    // Top and bottom take the full width, left and right only the height between them, so the
    // bands do not overlap.
    const RECT bands[] = {{client.left, client.top, client.right, shown.top},
                          {client.left, shown.bottom, client.right, client.bottom},
                          {client.left, shown.top, shown.left, shown.bottom},
                          {shown.right, shown.top, client.right, shown.bottom}};
    for (const RECT& band : bands) {
        RECT part;
        // A band with no area, as when the picture fills the window, has no intersection and is
        // skipped.
        if (IntersectRect(&part, &band, &dirty)) FillRect(dc, &part, face);
    }
    EndPaint(window, &ps);
}
