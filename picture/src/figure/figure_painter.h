#pragma once
// The figure painted with the canvas's own operations, wherever and however large.

#include "butterfly_colours.h"
#include "picture/canvas.h"
#include "picture/figure.h"

#include <cstdint>

namespace picture {

// Paints kFigure on c in its order: the pen (penWidth, the outline colour) first, then each
// shape, an ellipse after setting the brush to its part's colour. place(p) is where the
// figure's point p lands on c. Leaves pen, brush and PenPos as those operations do.
template <class Place>
void PaintFigure(TCanvas& c, std::int32_t penWidth, const ButterflyColours& colours, Place place) {
    c.Pen.Width = penWidth;
    c.Pen.Color = colours.Outline;
    for (const FigureShape& s : kFigure) {
        const TPoint from = place(s.From), to = place(s.To);
        if (s.Kind == ShapeKind::Ellipse) {
            c.Brush.Color = colours.Of(s.Part);
            c.Ellipse(from.X, from.Y, to.X, to.Y);
        } else {
            c.MoveTo(from.X, from.Y);
            c.LineTo(to.X, to.Y);
        }
    }
}

// The butterfly anchored at (X, Y), which may be anywhere: offsets wrap like 32-bit
// arithmetic rather than overflow.
void PaintButterflyShapes(TCanvas& c, std::int32_t X, std::int32_t Y,
                          const ButterflyColours& colours);

} // namespace picture
