/*
 * Paints ellipses, lines and rectangles into a canvas's pixel array. For ellipses and lines the
 * rasteriser cuts the shape into row spans within the canvas bounds, and a sink turns each span's
 * ink into a colour and fills it; rectangles are clipped and filled directly.
 */
#include "picture/canvas.h"

#include "picture/rasterise.h"

#include <algorithm>

namespace picture {

// Negative sizes become 0 before the product, since cast to size_t they would ask for a huge
// array.
TCanvas::TCanvas(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_),
              ToPixel(clWhite)) {}

// The range isn't checked here, so callers must clip first.
void TCanvas::FillSpan(std::int32_t y, std::int32_t x0, std::int32_t x1, Pixel p) noexcept {
    Pixel* row = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::fill(row + x0, row + x1, p);
}

namespace {

// Paints each span with the pen or brush colour it asks for.
class CanvasSink final : public SpanSink {
public:
    CanvasSink(TCanvas& c)
        : canvas_(c), pen_(ToPixel(c.Pen.Color)), brush_(ToPixel(c.Brush.Color)) {}
    void Span(std::int32_t y, std::int32_t x0, std::int32_t x1, Ink ink) override {
        canvas_.FillSpan(y, x0, x1, ink == Ink::Pen ? pen_ : brush_);
    }

private:
    TCanvas& canvas_;
    Pixel pen_, brush_;
};

} // namespace

void TCanvas::Ellipse(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2) {
    CanvasSink sink(*this);
    EllipseSpans(x1, y1, x2, y2, Pen.Width, Bounds(), sink);
}

void TCanvas::LineTo(std::int32_t x, std::int32_t y) {
    CanvasSink sink(*this);
    LineSpans(PenPos, {x, y}, Pen.Width, Bounds(), sink);
    // The end becomes the next line's start, even when clipping left nothing to paint.
    PenPos = {x, y};
}

void TCanvas::FillRect(TRect r) {
    const TRect c = Intersect(r, Bounds());
    const Pixel p = ToPixel(Brush.Color);
    for (std::int32_t y = c.Top; y < c.Bottom; ++y)
        FillSpan(y, c.Left, c.Right, p);
}

} // namespace picture
