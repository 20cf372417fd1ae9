#include "picture/icon.h"

#include "figure_painter.h"

#include <algorithm>
#include <cassert>

namespace picture {

TCanvas PaintIcon(std::int32_t size) {
    assert(size >= 1);
    TCanvas c(size, size);
    // Map the figure's box onto the square less a margin of about 3%, rounding to the nearest
    // pixel corner; both axes share one scale so the figure keeps its shape.
    constexpr TRect box = FigureBox();
    constexpr std::int64_t extent =
        std::max(box.Right - box.Left, box.Bottom - box.Top); // 90 for the butterfly
    const std::int64_t margin = std::max<std::int64_t>(1, size / 32);
    const std::int64_t span = std::max<std::int64_t>(1, size - 2 * margin);
    const auto scale = [&](std::int64_t offset) {
        return static_cast<std::int32_t>(margin + (offset * span * 2 + extent) / (2 * extent));
    };
    // The figure's pen scaled likewise, rounded up from a third so small icons keep an
    // outline that shows.
    const auto pen = static_cast<std::int32_t>(
        std::max<std::int64_t>(1, (kFigurePenWidth * span + extent * 2 / 3) / extent));
    // Fuchsia and aqua wings; outline and body dark plum.
    constexpr ButterflyColours kColours{TColor{0x301020}, TColor{0xFF00FF}, TColor{0xFFFF00},
                                        TColor{0x301020}};
    PaintFigure(c, pen, kColours, [&](TPoint p) {
        return TPoint{scale(p.X - box.Left), scale(p.Y - box.Top)};
    });
    return c;
}

} // namespace picture
