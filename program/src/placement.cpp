#include "program/window.h"

#include <algorithm>
#include <cassert>

namespace program {
namespace {

// The start of a span of `size` moved the least to lie in [low, high), or to start at low.
std::int32_t Pull(std::int32_t start, std::int32_t size, std::int32_t low, std::int32_t high) {
    return std::max(low, std::min(start, high - size));
}

} // namespace

ScreenBox PlaceOnWorkArea(ScreenBox stored, ScreenBox workArea) {
    assert(stored.Left <= stored.Right && stored.Top <= stored.Bottom);
    assert(workArea.Left <= workArea.Right && workArea.Top <= workArea.Bottom);
    const std::int32_t width = stored.Right - stored.Left;
    const std::int32_t height = stored.Bottom - stored.Top;
    const std::int32_t left = Pull(stored.Left, width, workArea.Left, workArea.Right);
    const std::int32_t top = Pull(stored.Top, height, workArea.Top, workArea.Bottom);
    return {left, top, left + width, top + height};
}

} // namespace program
