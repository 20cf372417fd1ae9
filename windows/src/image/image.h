#pragma once
// Image1: the picture's own window. It shows the picture from a 32-bit top-down DIB section
// the core paints into, filling the window's box by nearest neighbour, and tells screen
// readers what the picture shows.

#include "platform/base_window.h"
#include "platform/handles.h"

#include "program/layout.h"
#include "program/picture_commands.h"

#include "picture/colour.h"

#include <windows.h>

#include <functional>
#include <optional>
#include <span>
#include <string>

class TImage final : public BaseWindow<TImage> {
public:
    // Creates the bitmap of the layout's `control` size (width and height > 0) and the child
    // window of `parent` with control id `id`; `onClick` runs for each click on it. Throws a
    // SystemError when the system refuses.
    TImage(HWND parent, int id, const program::Control& control, std::function<void()> onClick);
    ~TImage();

    // The bitmap's pixels, row-major without padding: what the picture paints into.
    std::span<picture::Pixel> Pixels() noexcept { return pixels_; }
    // Repaints the window after the running event.
    void Invalidate() const { InvalidateRect(Window(), nullptr, FALSE); }
    // What a screen reader says of the picture from now on; listening readers are told.
    void Describe(const std::string& text);
    // Where picture pixel `at` is shown, in screen coordinates.
    POINT ScreenPointOf(program::PicturePoint at) const;

private:
    friend class BaseWindow<TImage>;
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void Paint();

    const program::Control& control_;
    std::function<void()> onClick_;
    std::string description_;
    bool pressed_ = false;
    UniqueBitmap bitmap_;
    UniqueMemoryDc memoryDc_;
    std::optional<SelectedObject> selected_;
    std::span<picture::Pixel> pixels_;
};
