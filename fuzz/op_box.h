#pragma once
// The most pixels an operation may touch, worked out apart from the rasteriser: the shape's
// box grown by half the pen's width and one more pixel for rounding.

#include <algorithm>
#include <cstdint>

namespace fuzz {

// Half-open like a TRect, in 64 bits so that growing any 32-bit box cannot overflow.
struct Box {
    std::int64_t left = 0, top = 0, right = 0, bottom = 0;
};

constexpr bool Holds(Box b, std::int64_t x, std::int64_t y) {
    return b.left <= x && x < b.right && b.top <= y && y < b.bottom;
}

// The box with opposite corners (x1, y1) and (x2, y2), in either order, grown on every side
// by half the width of the pen (a width below 1 draws as 1), rounded up, plus one.
constexpr Box PenBox(std::int64_t x1, std::int64_t y1, std::int64_t x2, std::int64_t y2,
                     std::int32_t penWidth) {
    const std::int64_t w = std::max<std::int64_t>(penWidth, 1);
    const std::int64_t g = (w + 1) / 2 + 1;
    return {std::min(x1, x2) - g, std::min(y1, y2) - g, std::max(x1, x2) + g, std::max(y1, y2) + g};
}

} // namespace fuzz
