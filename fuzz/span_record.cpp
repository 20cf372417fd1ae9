/*
 * Checks each span as it arrives against the clip, the allowed box, the ink rule and the span
 * before it, then stores it; Within later cuts the stored runs to a window for comparison.
 */
#include "span_record.h"

#include "fail.h"

#include <algorithm>

namespace fuzz {

void SpanRecord::Span(std::int32_t y, std::int32_t x0, std::int32_t x1, picture::Ink ink) {
    // Tested first so that x1 - 1 below cannot overflow and is the last pixel's column; with both
    // end pixels inside a box, the whole span is.
    if (x0 >= x1) Fail("empty span %d..%d in row %d", x0, x1, y);
    const Box clip{clip_.Left, clip_.Top, clip_.Right, clip_.Bottom};
    if (!Holds(clip, x0, y) || !Holds(clip, x1 - 1, y))
        Fail("span %d..%d in row %d leaves the clip (%d, %d, %d, %d)", x0, x1, y, clip_.Left,
             clip_.Top, clip_.Right, clip_.Bottom);
    if (!Holds(allowed_, x0, y) || !Holds(allowed_, x1 - 1, y))
        Fail("span %d..%d in row %d leaves the shape's box (%lld, %lld, %lld, %lld)", x0, x1, y,
             static_cast<long long>(allowed_.left), static_cast<long long>(allowed_.top),
             static_cast<long long>(allowed_.right), static_cast<long long>(allowed_.bottom));
    if (ink == picture::Ink::Brush && !brush_) Fail("brush span in a line, row %d", y);
    if (!runs_.empty()) {
        const Run& last = runs_.back();
        if (y < last.y || (y == last.y && x0 < last.x1))
            Fail("span %d..%d in row %d after %d..%d in row %d", x0, x1, y, last.x0, last.x1,
                 last.y);
    }
    runs_.push_back({y, x0, x1, ink});
}

std::vector<Run> SpanRecord::Within(picture::TRect window) const {
    std::vector<Run> cut;
    for (const Run& r : runs_) {
        if (r.y < window.Top || r.y >= window.Bottom) continue;
        const Run c{r.y, std::max(r.x0, window.Left), std::min(r.x1, window.Right), r.ink};
        if (c.x0 >= c.x1) continue;
        // Runs 2..5 and 5..9 of one row and ink become 2..9, so where the rasteriser splits a row
        // makes no difference to the comparison.
        if (!cut.empty() && cut.back().y == c.y && cut.back().x1 == c.x0 && cut.back().ink == c.ink)
            cut.back().x1 = c.x1;
        else
            cut.push_back(c);
    }
    return cut;
}

} // namespace fuzz
