#include "picture/rasterise.h"

#include "wide.h"

#include <algorithm>

// All geometry runs in doubled coordinates, where pixel (x, y) has its centre at the odd
// point (2x+1, 2y+1) and every corner and half-pen offset is an integer.

namespace picture {
namespace {

using detail::Abs;
using detail::FloorDiv;
using detail::I128;
using detail::ProductLE;
using detail::U128;

// Largest v in [lo, hi] with ok(v), given ok(lo) and ok true up to some point then false.
template <class Ok> std::int64_t LastTrue(std::int64_t lo, std::int64_t hi, Ok ok) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo + 1) / 2;
        if (ok(mid))
            lo = mid;
        else
            hi = mid - 1;
    }
    return lo;
}

// Smallest v in [lo, hi] with ok(v), given ok(hi) and ok false up to some point then true.
template <class Ok> std::int64_t FirstTrue(std::int64_t lo, std::int64_t hi, Ok ok) {
    while (lo < hi) {
        const std::int64_t mid = lo + (hi - lo) / 2;
        if (ok(mid))
            hi = mid;
        else
            lo = mid + 1;
    }
    return hi;
}

// Rows of the clip box whose centres Y = 2y+1 satisfy lo <= Y <= hi.
struct Rows {
    std::int64_t first, last; // inclusive; empty when first > last
};
Rows RowsBetween(std::int64_t lo, std::int64_t hi, TRect clip) {
    const std::int64_t first = std::max<std::int64_t>(clip.Top, -FloorDiv(-(lo - 1), 2));
    const std::int64_t last = std::min<std::int64_t>(clip.Bottom - 1, FloorDiv(hi - 1, 2));
    return {first, last};
}

// An axis-aligned ellipse in doubled coordinates: centre (cx, cy), semi-axes a and b.
struct DoubledEllipse {
    std::int64_t cx, cy, a, b;

    bool Real() const { return a > 0 && b > 0; }
    // Is the point at offsets (m, dy) from the centre inside or on the edge?
    // m^2/a^2 + dy^2/b^2 <= 1  <=>  m^2 b^2 <= a^2 (b^2 - dy^2).
    bool Contains(std::int64_t m, std::int64_t dy) const {
        const U128 a2 = Abs(a) * Abs(a), b2 = Abs(b) * Abs(b), dy2 = Abs(dy) * Abs(dy);
        if (dy2 > b2) return false;
        const U128 m2 = Abs(m) * Abs(m);
        return ProductLE(m2, b2, a2, b2 - dy2);
    }
    // The pixels [x0, x1) of the clip columns [left, right) on the row whose centre is at
    // vertical offset dy; x0 >= x1 when there are none.
    std::pair<std::int64_t, std::int64_t> Span(std::int64_t dy, std::int64_t left,
                                               std::int64_t right) const {
        if (!Real() || left >= right) return {0, 0};
        // 1. The horizontal offsets the clip columns can have: mlo .. mhi.
        const std::int64_t first = 2 * left + 1, last = 2 * right - 1;
        const std::int64_t mlo = cx < first ? first - cx : cx > last ? cx - last : 0;
        const std::int64_t mhi = std::min(std::max(std::abs(first - cx), std::abs(last - cx)), a);
        if (mlo > mhi || !Contains(mlo, dy)) return {0, 0};
        // 2. The widest offset still inside.
        const std::int64_t m = LastTrue(mlo, mhi, [&](std::int64_t v) { return Contains(v, dy); });
        // 3. The pixels whose centres lie within it: cx - m <= 2x+1 <= cx + m.
        const std::int64_t x0 = std::max(left, -FloorDiv(-(cx - m - 1), 2));
        const std::int64_t x1 = std::min(right, FloorDiv(cx + m - 1, 2) + 1);
        return {x0, x1};
    }
};

} // namespace

void EllipseSpans(std::int32_t x1, std::int32_t y1, std::int32_t x2, std::int32_t y2,
                  std::int32_t penWidth, TRect clip, SpanSink& sink) {
    if (x1 > x2) std::swap(x1, x2);
    if (y1 > y2) std::swap(y1, y2);
    const std::int64_t w = EffectivePenWidth(penWidth);
    const std::int64_t cx = std::int64_t{x1} + x2, cy = std::int64_t{y1} + y2;
    const std::int64_t ax = std::int64_t{x2} - x1, by = std::int64_t{y2} - y1;
    // The pen straddles the edge, its extra pixel inside when w is odd.
    const DoubledEllipse outer{cx, cy, ax + 2 * (w / 2), by + 2 * (w / 2)};
    const DoubledEllipse inner{cx, cy, ax - 2 * ((w + 1) / 2), by - 2 * ((w + 1) / 2)};
    if (!outer.Real() || IsEmpty(clip)) return;

    const Rows rows = RowsBetween(cy - outer.b, cy + outer.b, clip);
    for (std::int64_t y = rows.first; y <= rows.last; ++y) {
        const std::int64_t dy = 2 * y + 1 - cy;
        const auto [o0, o1] = outer.Span(dy, clip.Left, clip.Right);
        if (o0 >= o1) continue;
        const auto [i0, i1] = inner.Span(dy, o0, o1);
        const auto emit = [&](std::int64_t a, std::int64_t b, Ink ink) {
            if (a < b)
                sink.Span(static_cast<std::int32_t>(y), static_cast<std::int32_t>(a),
                          static_cast<std::int32_t>(b), ink);
        };
        if (i0 >= i1) {
            emit(o0, o1, Ink::Pen);
        } else {
            emit(o0, i0, Ink::Pen);
            emit(i0, i1, Ink::Brush);
            emit(i1, o1, Ink::Pen);
        }
    }
}

namespace {

// The capsule of radius r around the segment p0-p1, in doubled coordinates.
struct DoubledCapsule {
    std::int64_t p0x, p0y, p1x, p1y, r;

    bool Contains(std::int64_t x, std::int64_t y) const {
        const I128 dx = p1x - p0x, dy = p1y - p0y;
        const I128 qx = x - p0x, qy = y - p0y;
        const U128 r2 = static_cast<U128>(r) * static_cast<U128>(r);
        const U128 len2 = Abs(dx) * Abs(dx) + Abs(dy) * Abs(dy);
        const I128 t = qx * dx + qy * dy;
        if (len2 == 0 || t <= 0) return Abs(qx) * Abs(qx) + Abs(qy) * Abs(qy) <= r2;
        if (static_cast<U128>(t) >= len2) {
            const I128 sx = x - p1x, sy = y - p1y;
            return Abs(sx) * Abs(sx) + Abs(sy) * Abs(sy) <= r2;
        }
        // Distance to the line: cross^2 / len2 <= r^2.
        const U128 cross = Abs(qx * dy - qy * dx);
        return ProductLE(cross, cross, r2, len2);
    }

    // The pixel column nearest below the point of this row closest to the segment: the
    // distance along the row is convex, so the row's pixels inside (if any) include
    // column c or c + 1 for the unclipped row.
    std::int64_t NearestColumn(std::int64_t y) const {
        const std::int64_t yc = std::clamp(y, std::min(p0y, p1y), std::max(p0y, p1y));
        const I128 dy = p1y - p0y;
        if (dy == 0) return FloorDiv(p0x - 1, 2);
        // x* = p0x + (yc - p0y) * dx / dy; column floor((x* - 1) / 2).
        const I128 num =
            static_cast<I128>(p0x) * dy + static_cast<I128>(yc - p0y) * (p1x - p0x) - dy;
        return static_cast<std::int64_t>(FloorDiv(num, 2 * dy));
    }
};

} // namespace

void LineSpans(TPoint from, TPoint to, std::int32_t penWidth, TRect clip, SpanSink& sink) {
    if (IsEmpty(clip)) return;
    const std::int64_t w = EffectivePenWidth(penWidth);
    const std::int64_t shift = w % 2; // odd pens are centred on pixel centres
    const DoubledCapsule cap{2 * std::int64_t{from.X} + shift, 2 * std::int64_t{from.Y} + shift,
                             2 * std::int64_t{to.X} + shift, 2 * std::int64_t{to.Y} + shift, w};
    const std::int64_t left = clip.Left, right = clip.Right - 1; // inclusive columns
    const Rows rows =
        RowsBetween(std::min(cap.p0y, cap.p1y) - w, std::max(cap.p0y, cap.p1y) + w, clip);
    for (std::int64_t y = rows.first; y <= rows.last; ++y) {
        const std::int64_t centreY = 2 * y + 1; // doubled, like the capsule
        const auto in = [&](std::int64_t x) { return cap.Contains(2 * x + 1, centreY); };
        // 1. The column of the row nearest the segment, within the clip, if it is inside.
        const std::int64_t c = cap.NearestColumn(centreY);
        std::int64_t seed = std::clamp(c, left, right);
        if (!in(seed)) {
            seed = std::clamp(c + 1, left, right);
            if (!in(seed)) continue;
        }
        // 2. Widen to both ends of the inside run; the run is one interval (convexity).
        const std::int64_t x0 = FirstTrue(left, seed, in);
        const std::int64_t x1 = LastTrue(seed, right, in);
        sink.Span(static_cast<std::int32_t>(y), static_cast<std::int32_t>(x0),
                  static_cast<std::int32_t>(x1 + 1), Ink::Pen);
    }
}

} // namespace picture
