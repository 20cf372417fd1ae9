#pragma once
// Image1: shows the picture from a 32-bit top-down DIB section the core paints into.

#include "picture/colour.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <span>

class TImage {
public:
    // Creates the bitmap of width x height pixels (both > 0) and the child window of
    // `parent` with control id `id`; `onClick` runs for each click on it.
    TImage(HWND parent, int id, std::int32_t width, std::int32_t height,
           std::function<void()> onClick);
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;
    ~TImage();

    HWND Handle() const noexcept { return window_; }
    // The bitmap's pixels, row-major without padding: what the picture paints into.
    std::span<picture::Pixel> Pixels() noexcept { return pixels_; }
    // Shows each picture pixel as a sharp `factor` x `factor` block (factor >= 1), centred
    // in the control.
    void SetZoom(int factor);
    // Repaints the control after the running event.
    void Invalidate() const { InvalidateRect(window_, nullptr, FALSE); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    std::int32_t width_, height_;
    int zoom_ = 1;
    std::function<void()> onClick_;
    bool pressed_ = false;
    HBITMAP bitmap_ = nullptr;
    HDC memoryDc_ = nullptr;
    HGDIOBJ oldBitmap_ = nullptr;
    std::span<picture::Pixel> pixels_;
    HWND window_ = nullptr;
};
