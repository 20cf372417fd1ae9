#include "image.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>
#include <utility>

namespace {

const wchar_t kClassName[] = L"TImage";

void RegisterClassOnce() {
    static const bool registered = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        c.lpfnWndProc = DefWindowProcW; // replaced per window by TImage::Proc
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.hbrBackground = nullptr; // the picture covers it: no erase, no flicker
        c.lpszClassName = kClassName;
        return RegisterClassExW(&c) != 0;
    }();
    if (!registered) throw std::runtime_error("cannot register the picture's window class");
}

} // namespace

TImage::TImage(HWND parent, int id, std::int32_t width, std::int32_t height,
               std::function<void()> onClick)
    : width_(width), height_(height), onClick_(std::move(onClick)) {
    assert(width > 0 && height > 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height; // top-down: rows in the picture's order
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_ = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap_ || !bits) throw std::runtime_error("cannot create the picture's bitmap");
    pixels_ = {static_cast<picture::Pixel*>(bits),
               static_cast<std::size_t>(width) * static_cast<std::size_t>(height)};
    memoryDc_ = CreateCompatibleDC(nullptr);
    oldBitmap_ = SelectObject(memoryDc_, bitmap_);

    RegisterClassOnce();
    window_ = CreateWindowExW(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, width, height,
                              parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                              GetModuleHandleW(nullptr), nullptr);
    if (!window_) throw std::runtime_error("cannot create the picture's window");
    SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&TImage::Proc));
}

TImage::~TImage() {
    if (window_)
        SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    SelectObject(memoryDc_, oldBitmap_);
    DeleteDC(memoryDc_);
    DeleteObject(bitmap_);
}

void TImage::SetZoom(int factor) {
    assert(factor >= 1);
    zoom_ = factor;
    Invalidate();
}

LRESULT CALLBACK TImage::Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto* self = reinterpret_cast<TImage*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_PAINT:
        self->Paint();
        return 0;
    case WM_LBUTTONDOWN:
        self->pressed_ = true;
        SetCapture(window);
        return 0;
    case WM_LBUTTONUP: {
        const bool click = std::exchange(self->pressed_, false);
        ReleaseCapture();
        RECT r;
        GetClientRect(window, &r);
        const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (click && PtInRect(&r, p) && self->onClick_) self->onClick_();
        return 0;
    }
    default:
        return DefWindowProcW(window, message, wParam, lParam);
    }
}

void TImage::Paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(window_, &ps);
    RECT client;
    GetClientRect(window_, &client);
    const int shownWidth = width_ * zoom_, shownHeight = height_ * zoom_;
    const int left = std::max(0, (static_cast<int>(client.right) - shownWidth) / 2);
    const int top = std::max(0, (static_cast<int>(client.bottom) - shownHeight) / 2);

    // Only the picture pixels under the invalid part, each a whole block.
    const RECT& dirty = ps.rcPaint;
    const int x0 = std::clamp((static_cast<int>(dirty.left) - left) / zoom_, 0, width_);
    const int y0 = std::clamp((static_cast<int>(dirty.top) - top) / zoom_, 0, height_);
    const int x1 =
        std::clamp((static_cast<int>(dirty.right) - left + zoom_ - 1) / zoom_, 0, width_);
    const int y1 =
        std::clamp((static_cast<int>(dirty.bottom) - top + zoom_ - 1) / zoom_, 0, height_);
    if (x1 > x0 && y1 > y0) {
        if (zoom_ == 1) {
            BitBlt(dc, left + x0, top + y0, x1 - x0, y1 - y0, memoryDc_, x0, y0, SRCCOPY);
        } else {
            SetStretchBltMode(dc, COLORONCOLOR); // nearest pixel, no smoothing
            StretchBlt(dc, left + x0 * zoom_, top + y0 * zoom_, (x1 - x0) * zoom_,
                       (y1 - y0) * zoom_, memoryDc_, x0, y0, x1 - x0, y1 - y0, SRCCOPY);
        }
    }
    // Around the picture, when the control is larger than it is shown.
    const HBRUSH face = GetSysColorBrush(COLOR_BTNFACE);
    const RECT shown{left, top, left + shownWidth, top + shownHeight};
    const RECT bands[] = {{client.left, client.top, client.right, shown.top},
                          {client.left, shown.bottom, client.right, client.bottom},
                          {client.left, shown.top, shown.left, shown.bottom},
                          {shown.right, shown.top, client.right, shown.bottom}};
    for (const RECT& band : bands) {
        RECT part;
        if (IntersectRect(&part, &band, &dirty)) FillRect(dc, &part, face);
    }
    EndPaint(window_, &ps);
}
