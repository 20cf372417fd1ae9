/*
 * Paints shapes on pixels the canvas either owns or borrows. Drawing goes through pixels_, which
 * points into own_ or at the caller's memory; for a canvas with any pixels, an empty own_ marks
 * the second case, and the moves rely on that to keep the pointer right. Shapes are clipped, cut
 * into row spans and filled by FillSpan.
 */
#include "picture/canvas.h"

#include "picture/rasterise.h"

#include <algorithm>
#include <cassert>

namespace picture {

TCanvas::TCanvas(std::int32_t width, std::int32_t height)
    : width_(std::max(width, 0)), height_(std::max(height, 0)),
      own_(PixelCount(), ToPixel(clWhite)), pixels_(own_.data()) {}

// The memory is borrowed, so it must outlive this canvas and any canvas moved from it. own_ stays
// empty, and the old contents are overwritten with white.
TCanvas::TCanvas(std::int32_t width, std::int32_t height, std::span<Pixel> memory)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(memory.data()) {
    assert(memory.size() >= PixelCount());
    std::fill_n(pixels_, PixelCount(), ToPixel(clWhite));
}

// Reads through other.pixels_, not other.own_, so the copy of a borrowing canvas owns its pixels.
TCanvas::TCanvas(const TCanvas& other)
    : Pen(other.Pen), Brush(other.Brush), PenPos(other.PenPos), width_(other.width_),
      height_(other.height_), own_(other.pixels_, other.pixels_ + other.PixelCount()),
      pixels_(own_.data()) {}

TCanvas& TCanvas::operator=(const TCanvas& other) {
    // The copy is made first and then moved in, so a borrowing target lets go of its memory
    // without writing to it and owns the new pixels.
    if (this != &other) *this = TCanvas(other);
    return *this;
}

// A moved vector hands over its buffer, so own_.data() is the address the pixels already had. When
// own_ is empty the pointer itself is taken over.
TCanvas::TCanvas(TCanvas&& other) noexcept
    : Pen(other.Pen), Brush(other.Brush), PenPos(other.PenPos), width_(other.width_),
      height_(other.height_), own_(std::move(other.own_)),
      pixels_(own_.empty() ? other.pixels_ : own_.data()) {}

TCanvas& TCanvas::operator=(TCanvas&& other) noexcept {
    Pen = other.Pen;
    Brush = other.Brush;
    PenPos = other.PenPos;
    width_ = other.width_;
    height_ = other.height_;
    own_ = std::move(other.own_);
    pixels_ = own_.empty() ? other.pixels_ : own_.data();
    return *this;
}

// Who owns the pixels doesn't count. Sizes are compared first, so the pixel comparison can't run
// past the end of b.
bool operator==(const TCanvas& a, const TCanvas& b) noexcept {
    return a.width_ == b.width_ && a.height_ == b.height_ && a.Pen == b.Pen && a.Brush == b.Brush &&
           a.PenPos == b.PenPos && std::equal(a.pixels_, a.pixels_ + a.PixelCount(), b.pixels_);
}

void TCanvas::FillSpan(std::int32_t y, std::int32_t x0, std::int32_t x1, Pixel p) noexcept {
    assert(y >= 0 && y < height_ && x0 >= 0 && x0 <= x1 && x1 <= width_);
    Pixel* row = pixels_ + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
    std::fill(row + x0, row + x1, p);
}

namespace {

// Paints each span with the pen or brush colour it asks for.
class CanvasSink final : public SpanSink {
public:
    // The colours are converted once per shape, not once per span.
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
    PenPos = {x, y};
}

void TCanvas::FillRect(TRect r) {
    // Clipping comes first because FillSpan takes only ranges within the canvas.
    const TRect c = Intersect(r, Bounds());
    const Pixel p = ToPixel(Brush.Color);
    for (std::int32_t y = c.Top; y < c.Bottom; ++y)
        FillSpan(y, c.Left, c.Right, p);
}

} // namespace picture
