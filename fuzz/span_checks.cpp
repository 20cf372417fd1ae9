/*
 * Rasterises one shape twice into separate records, clipped once to the larger box and once to the
 * window, then compares what both hold inside the window. A span that breaks the contract aborts
 * during the rasterising calls, before any comparison.
 */
#include "span_checks.h"

#include "fail.h"
#include "op_box.h"
#include "span_record.h"

#include "picture/rasterise.h"

namespace fuzz {
namespace {

void CheckSameWithin(const SpanRecord& whole, const SpanRecord& part, picture::TRect window) {
    if (whole.Within(window) != part.Within(window))
        Fail("clipping to (%d, %d, %d, %d) changes the pixels there", window.Left, window.Top,
             window.Right, window.Bottom);
}

} // namespace

void CheckEllipseSpans(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                       std::int32_t penWidth, picture::TRect clip, picture::TRect window) {
    const Box box = PenBox(x1, y1, x2, y2, penWidth);
    // Both records share the shape's box, but each holds its spans to its own clip; true lets an
    // ellipse give brush spans, which the line check forbids with false.
    SpanRecord whole(clip, box, true), part(window, box, true);
    picture::EllipseSpans(x1, y1, x2, y2, penWidth, clip, whole);
    picture::EllipseSpans(x1, y1, x2, y2, penWidth, window, part);
    CheckSameWithin(whole, part, window);
}

void CheckLineSpans(picture::TPoint from, picture::TPoint to, std::int32_t penWidth,
                    picture::TRect clip, picture::TRect window) {
    const Box box = PenBox(from.X, from.Y, to.X, to.Y, penWidth);
    SpanRecord whole(clip, box, false), part(window, box, false);
    picture::LineSpans(from, to, penWidth, clip, whole);
    picture::LineSpans(from, to, penWidth, window, part);
    CheckSameWithin(whole, part, window);
}

} // namespace fuzz
