#include "image/image.h"

#include "accessibility/accessible.h"
#include "platform/errors.h"

#include <cassert>
#include <utility>

namespace {

const wchar_t kClassName[] = L"TImage";

// Registered once for the process; the class outlives every picture window.
void RegisterClassOnce() {
    static const WindowClass registered = [] {
        WNDCLASSEXW c{};
        c.cbSize = sizeof c;
        // Resized for a new DPI, the whole picture is scaled again, not only what was exposed.
        c.style = CS_HREDRAW | CS_VREDRAW;
        c.lpfnWndProc = &BaseWindow<TImage>::Procedure;
        c.hInstance = GetModuleHandleW(nullptr);
        c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        c.hbrBackground = nullptr; // the picture covers it: no erase, no flicker
        c.lpszClassName = kClassName;
        return WindowClass(c);
    }();
}

} // namespace

TImage::TImage(HWND parent, int id, const program::Control& control, std::function<void()> onClick)
    : control_(control), onClick_(std::move(onClick)) {
    assert(control.Width > 0 && control.Height > 0);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = control.Width;
    info.bmiHeader.biHeight = -control.Height; // top-down: rows in the picture's order
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    bitmap_.reset(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
    if (!bitmap_ || !bits) ThrowLastError("CreateDIBSection");
    pixels_ = {static_cast<picture::Pixel*>(bits),
               static_cast<std::size_t>(control.Width) * static_cast<std::size_t>(control.Height)};
    memoryDc_.reset(CreateCompatibleDC(nullptr));
    if (!memoryDc_) ThrowLastError("CreateCompatibleDC");
    selected_.emplace(memoryDc_.get(), bitmap_.get());

    RegisterClassOnce();
    if (!Create(0, kClassName, L"", WS_CHILD | WS_VISIBLE, 0, 0, control.Width, control.Height,
                parent, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
                GetModuleHandleW(nullptr)))
        ThrowLastError("CreateWindowEx (Image1)");
}

TImage::~TImage() {
    // Nothing paints from the bitmap once it is gone.
    Destroy();
}

void TImage::Describe(const std::string& text) {
    description_ = text;
    NotifyWinEvent(EVENT_OBJECT_DESCRIPTIONCHANGE, Window(), OBJID_CLIENT, CHILDID_SELF);
}

POINT TImage::ScreenPointOf(program::PicturePoint at) const {
    RECT client;
    GetClientRect(Window(), &client);
    POINT p{MulDiv(at.X, client.right, control_.Width),
            MulDiv(at.Y, client.bottom, control_.Height)};
    ClientToScreen(Window(), &p);
    return p;
}

LRESULT TImage::HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        return 1;
    case WM_GETOBJECT:
        if (const LRESULT answer =
                AnswerGetObject(Window(), wParam, lParam, control_, description_))
            return answer;
        return Default(message, wParam, lParam);
    case WM_PAINT:
        Paint();
        return 0;
    case WM_LBUTTONDOWN:
        pressed_ = true;
        SetCapture(Window());
        return 0;
    case WM_LBUTTONUP: {
        const bool click = std::exchange(pressed_, false);
        ReleaseCapture();
        RECT r;
        GetClientRect(Window(), &r);
        const POINT p{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
        if (click && PtInRect(&r, p) && onClick_) onClick_();
        return 0;
    }
    case WM_CAPTURECHANGED:
        pressed_ = false;
        return 0;
    default:
        return Default(message, wParam, lParam);
    }
}

void TImage::Paint() {
    PAINTSTRUCT ps;
    const HDC dc = BeginPaint(Window(), &ps);
    RECT client;
    GetClientRect(Window(), &client);
    const int width = control_.Width, height = control_.Height;
    if (client.right == width && client.bottom == height) {
        // 1:1: only what is invalid.
        const RECT& dirty = ps.rcPaint;
        BitBlt(dc, dirty.left, dirty.top, dirty.right - dirty.left, dirty.bottom - dirty.top,
               memoryDc_.get(), dirty.left, dirty.top, SRCCOPY);
    } else {
        // Scaled to the box the layout gives at this DPI, each screen pixel the one picture
        // pixel under it, never a blend; the paint's clipping keeps it to what is invalid.
        SetStretchBltMode(dc, COLORONCOLOR);
        StretchBlt(dc, 0, 0, client.right, client.bottom, memoryDc_.get(), 0, 0, width, height,
                   SRCCOPY);
    }
    EndPaint(Window(), &ps);
}
