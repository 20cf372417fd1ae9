#pragma once
// Scan conversion of the canvas's shapes into row spans, apart from any pixel buffer.
//
// Geometry: integer coordinates are pixel corners; pixel (x, y) covers [x, x+1) x [y, y+1)
// and belongs to a shape when its centre (x + 1/2, y + 1/2) lies inside the shape or on its
// edge. Each row's pixels are found from that test alone, in exact integer arithmetic
// (products up to 256 bits), rather than by stepping along the shape, because:
// - coordinates anywhere in the 32-bit range, out to its ends at ±2^31, and any pen width
//   cause no overflow or other undefined behaviour;
// - whether a pixel is painted does not depend on the clip box, so a shape cut by the
//   picture's edge shows exactly the pixels it shows in a larger picture;
// - the time is bounded by the clip box (see Cost), not by the size or place of the shape.
//
// Pen width: a pen of width w <= 0 draws like a pen of width 1 (a thin pen never vanishes).
// A pen of odd width is centred on pixel centres and one of even width on pixel edges, so
// horizontal and vertical strokes are exactly w pixels thick.
//
// Cost: every call visits only the rows of the clip box and does O(log width) work per row,
// whatever the size of the shape or the coordinates.

#include "picture/geometry.h"

#include <cstdint>

namespace picture {

// What paints a span.
enum class Ink : std::uint8_t { Pen, Brush };

// Receives spans: pixels x0 <= x < x1 of row y, x0 < x1, always inside the clip box.
// Within one call rows arrive in increasing y and spans of a row from left to right,
// never overlapping.
class SpanSink {
public:
    virtual void Span(std::int32_t y, std::int32_t x0, std::int32_t x1, Ink ink) = 0;

protected:
    ~SpanSink() = default;
};

// The pen width actually drawn: w, or 1 when w <= 0.
constexpr std::int64_t EffectivePenWidth(std::int32_t w) noexcept {
    return w <= 0 ? 1 : w;
}

// The ellipse inscribed in the box with opposite corners (x1, y1) and (x2, y2), corners in
// either order. With pen width w its outline is the ring between that ellipse grown and
// shrunk by w/2 (Ink::Pen); the inside of the shrunk ellipse is Ink::Brush. A width-1
// ellipse on a box (l, t, r, b) stays within columns l .. r-1 and rows t .. b-1.
void EllipseSpans(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t penWidth, TRect clip, SpanSink& sink);

// The stroke from `from` to `to` with pen width w: a capsule of radius w/2 around the
// segment (round ends), all Ink::Pen. Consecutive strokes therefore meet in round joins.
void LineSpans(TPoint from, TPoint to, std::int32_t penWidth, TRect clip, SpanSink& sink);

} // namespace picture
