/*
 * Paints the figure by handing PaintFigure a placement that shifts each point by the anchor.
 */
#include "figure_painter.h"

namespace picture {

void PaintButterflyShapes(TCanvas& c, std::int32_t X, std::int32_t Y,
                          const ButterflyColours& colours) {
    const auto wrap = [](std::int32_t base, std::int32_t offset) {
        // Signed overflow would be undefined; unsigned, 2147483647 + 1 becomes -2147483648.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(base) +
                                         static_cast<std::uint32_t>(offset));
    };
    PaintFigure(c, kFigurePenWidth, colours, [&](TPoint p) {
        return TPoint{wrap(X, p.X), wrap(Y, p.Y)};
    });
}

} // namespace picture
