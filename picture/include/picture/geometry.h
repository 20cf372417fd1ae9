#pragma once
// Plain integer geometry shared by the picture and its rasteriser.

#include <cstdint>

namespace picture {

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(TPoint, TPoint) = default;
};

// Half-open: a pixel (x, y) is inside when Left <= x < Right and Top <= y < Bottom.
// A rectangle with Right <= Left or Bottom <= Top is empty; it is never reordered.
struct TRect {
    std::int32_t Left = 0;
    std::int32_t Top = 0;
    std::int32_t Right = 0;
    std::int32_t Bottom = 0;
    friend bool operator==(TRect, TRect) = default;
};

constexpr bool IsEmpty(TRect r) noexcept {
    return r.Right <= r.Left || r.Bottom <= r.Top;
}

// The clip helper: the part of r inside bounds, or an all-zero rectangle when they do not
// meet. A non-empty result satisfies bounds.Left <= Left < Right <= bounds.Right and
// bounds.Top <= Top < Bottom <= bounds.Bottom, so its pixels can be indexed unchecked.
constexpr TRect Intersect(TRect r, TRect bounds) noexcept {
    const TRect i{r.Left > bounds.Left ? r.Left : bounds.Left,
                  r.Top > bounds.Top ? r.Top : bounds.Top,
                  r.Right < bounds.Right ? r.Right : bounds.Right,
                  r.Bottom < bounds.Bottom ? r.Bottom : bounds.Bottom};
    return IsEmpty(i) ? TRect{} : i;
}

} // namespace picture
