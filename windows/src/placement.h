#pragma once
// Where the window goes on the screen.

#include <cstdint>

// A rectangle in screen pixels, right and bottom exclusive.
struct ScreenBox {
    std::int32_t Left, Top, Right, Bottom;
    friend bool operator==(const ScreenBox&, const ScreenBox&) = default;
};

// The window's frame `stored` kept where it is when it lies wholly inside `workArea`;
// otherwise moved, never resized, the least distance that brings it inside, its top-left
// corner taking precedence when it is larger than the work area. Both boxes must be
// well-formed (Left <= Right, Top <= Bottom).
ScreenBox PlaceOnWorkArea(ScreenBox stored, ScreenBox workArea);
