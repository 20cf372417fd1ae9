#pragma once
// Image1: shows the picture from a 32-bit top-down DIB section the core paints into.

#include "handles.h"

#include "program/layout.h"

#include "picture/colour.h"

#include <windows.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>

class TImage {
public:
    // Creates the bitmap of the layout's `control` size (width and height > 0) and the child
    // window of `parent` with control id `id`; `onClick` runs for each click on it, and
    // `describe` tells screen readers what the picture shows. Throws a WindowsError when the
    // system refuses.
    TImage(HWND parent, int id, const program::Control& control, std::function<void()> onClick,
           std::function<std::string()> describe);
    TImage(const TImage&) = delete;
    TImage& operator=(const TImage&) = delete;

    HWND Handle() const noexcept { return window_.get(); }
    // The bitmap's pixels, row-major without padding: what the picture paints into.
    std::span<picture::Pixel> Pixels() noexcept { return pixels_; }
    // Shows each picture pixel as a sharp `factor` x `factor` block (factor >= 1), centred
    // in the control.
    void SetZoom(int factor);
    // Repaints the control after the running event.
    void Invalidate() const { InvalidateRect(window_.get(), nullptr, FALSE); }

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    // Paints into `window`: during creation the handle is not yet in window_.
    void Paint(HWND window);

    std::int32_t width_, height_;
    int zoom_ = 1;
    const program::Control& control_;
    std::function<void()> onClick_;
    std::function<std::string()> describe_;
    bool pressed_ = false;
    // Destroyed in reverse: the window first, so nothing paints from a freed bitmap.
    UniqueBitmap bitmap_;
    UniqueMemoryDc memoryDc_;
    std::optional<SelectedObject> selected_;
    std::span<picture::Pixel> pixels_;
    UniqueOwnWindow window_;
};
