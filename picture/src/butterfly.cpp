/*
 * Draws a butterfly's random anchor and colours and paints it, from a ready stamp where that can
 * paint at the position and shape by shape elsewhere.
 */
#include "picture/butterfly.h"

#include "picture/stamp.h"

namespace picture {

void DrawButterfly(TCanvas& c, TRandom& rng, std::int32_t X, std::int32_t Y) {
    // All four colours are drawn before the branch, in a fixed order, so both ways of painting use
    // up the same random numbers.
    ButterflyColours colours{};
    colours.Outline = static_cast<TColor>(rng.Random(0x1090000));
    colours.UpperWing = static_cast<TColor>(rng.Random(0x1000000));
    colours.LowerWing = static_cast<TColor>(rng.Random(0x1000000));
    colours.Body = static_cast<TColor>(rng.Random(0x1000000));
    if (!ButterflyStamp::CanPaintAt(X, Y)) {
        PaintButterflyShapes(c, X, Y, colours);
        return;
    }
    // The stamp holds exactly what the shapes paint; leave the state they would leave.
    ButterflyStamp::Get().Paint(c, X, Y, colours);
    c.Pen.Width = 2;
    c.Pen.Color = colours.Outline;
    c.Brush.Color = colours.Body;
    c.PenPos = {X + 120, Y + 160};
}

// x is drawn before y, the order in which the marked-anchor scan reads them. With W = 800 and D =
// 100, x runs from -100 to 699.
TPoint NextAnchor(TRandom& rng, std::int32_t W, std::int32_t H, std::int32_t D) {
    const std::int32_t x = rng.Random(W) - D;
    const std::int32_t y = rng.Random(H) - D;
    return {x, y};
}

} // namespace picture
