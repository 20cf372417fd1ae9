/*
 * Draws a reference butterfly: NextColours turns four generator outputs into colours through
 * Scaled, and DrawFigureByHand paints the figure with them at an anchor.
 */
#include "reference_figure.h"

namespace picture::test {

std::int32_t Scaled(std::uint32_t u, std::int32_t n) {
    // The 64-bit product cannot overflow, and its top half stays below n: u = 0x80000000 with n =
    // 0x1000000 gives 0x800000.
    return n <= 0 ? 0 : static_cast<std::int32_t>((std::uint64_t{u} * std::uint64_t(n)) >> 32);
}

Colours NextColours(std::mt19937& ref) {
    Colours c{};
    // Separate statements fix the order of the four draws; swapping two would swap the outputs
    // they get.
    c.outline = static_cast<TColor>(Scaled(ref(), kOutlineRange));
    c.upper = static_cast<TColor>(Scaled(ref(), kFillRange));
    c.lower = static_cast<TColor>(Scaled(ref(), kFillRange));
    c.body = static_cast<TColor>(Scaled(ref(), kFillRange));
    return c;
}

void DrawFigureByHand(TCanvas& c, const Colours& k, std::int32_t X, std::int32_t Y) {
    const auto ellipse = [&](Corners p) { c.Ellipse(X + p.x1, Y + p.y1, X + p.x2, Y + p.y2); };
    const auto antenna = [&](Corners p) {
        c.MoveTo(X + p.x1, Y + p.y1);
        c.LineTo(X + p.x2, Y + p.y2);
    };
    c.Pen.Width = kPenWidth;
    c.Pen.Color = k.outline;
    c.Brush.Color = k.upper;
    ellipse(kUpperWing);
    c.Brush.Color = k.lower;
    ellipse(kLowerWing);
    c.Brush.Color = k.body;
    ellipse(kBody);
    antenna(kLeftAntenna);
    antenna(kRightAntenna);
}

} // namespace picture::test
