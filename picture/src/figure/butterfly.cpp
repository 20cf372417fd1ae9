/*
 * Draws a butterfly from four random outputs, by stamp where the anchor permits and by the general
 * shapes elsewhere, and picks anchors from the same generator.
 */
#include "picture/butterfly.h"

#include "figure_painter.h"
#include "stamp.h"

namespace picture {

void DrawButterfly(TCanvas& c, TRandom& rng, std::int32_t X, std::int32_t Y) {
    // All four draws precede the branch, so both paths consume the same outputs.
    const std::uint32_t outline = rng.Next();
    const std::uint32_t upper = rng.Next();
    const std::uint32_t lower = rng.Next();
    const std::uint32_t body = rng.Next();
    const auto colours = ButterflyColours::FromOutputs(outline, upper, lower, body);
    if (!ButterflyStamp::CanPaintAt(X, Y)) {
        PaintButterflyShapes(c, X, Y, colours);
        return;
    }
    // The stamp holds exactly what the shapes paint and the state they leave.
    const ButterflyStamp& stamp = ButterflyStamp::Get();
    stamp.Paint(c, X, Y, colours);
    stamp.LeaveState(c, X, Y, colours);
}

TPoint NextAnchor(TRandom& rng, std::int32_t W, std::int32_t H, std::int32_t D) {
    // x must draw before y, or the same seed gives other anchors.
    const std::int32_t x = rng.Random(W) - D;
    const std::int32_t y = rng.Random(H) - D;
    return {x, y};
}

} // namespace picture
