#include "picture/butterfly.h"

namespace picture {

void DrawButterfly(TCanvas& c, TRandom& rng, std::int32_t X, std::int32_t Y) {
    // Anchors come from Random(518) - D, so X + 158 and friends never overflow in practice,
    // but the canvas takes any 32-bit value: wrap like the 32-bit original instead of UB.
    const auto at = [](std::int32_t base, std::int32_t offset) {
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) +
                                         static_cast<std::uint32_t>(offset));
    };
    c.Pen.Width = 2;
    c.Pen.Color = static_cast<TColor>(rng.Random(0x1090000));
    c.Brush.Color = static_cast<TColor>(rng.Random(0x1000000));
    c.Ellipse(at(X, 77), at(Y, 185), at(X, 153), at(Y, 208)); // upper wing
    c.Brush.Color = static_cast<TColor>(rng.Random(0x1000000));
    c.Ellipse(at(X, 68), at(Y, 205), at(X, 158), at(Y, 235)); // lower wing
    c.Brush.Color = static_cast<TColor>(rng.Random(0x1000000));
    c.Ellipse(at(X, 122), at(Y, 175), at(X, 108), at(Y, 250)); // body, right corner first
    c.MoveTo(at(X, 110), at(Y, 160));                          // left antenna
    c.LineTo(at(X, 115), at(Y, 175));
    c.MoveTo(at(X, 115), at(Y, 175)); // right antenna
    c.LineTo(at(X, 120), at(Y, 160));
}

TPoint NextAnchor(TRandom& rng, std::int32_t W, std::int32_t H, std::int32_t D) {
    const std::int32_t x = rng.Random(W) - D;
    const std::int32_t y = rng.Random(H) - D;
    return {x, y};
}

} // namespace picture
