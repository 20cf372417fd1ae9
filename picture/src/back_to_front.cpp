#include "back_to_front.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace picture::detail {

namespace {

// When few enough pixels are left, filter anchors by bit instead of by tiles; rebuild each
// time the number left has halved, so the builds cost at most twice the first.
constexpr std::int64_t kFilterBelow = 2048;

// Releases every pixel some anchor of the range can paint. Row i of the stamp, moved by
// every X of the range, covers one interval as long as the range is wider than any gap
// between the row's runs; the caller checks that.
void ReleaseReachable(ClaimMap& claims, const ButterflyStamp& stamp, AnchorRange a,
                      std::int32_t width, std::int32_t height) {
    const TRect box = stamp.Box();
    const std::int32_t rows = box.Bottom - box.Top;
    for (std::int32_t y = 0; y < height; ++y) {
        // Stamp rows i with y = Y + box.Top + i for some Y in [Y0, Y1].
        const std::int32_t i0 = std::max(0, y - box.Top - a.Y1);
        const std::int32_t i1 = std::min(rows - 1, y - box.Top - a.Y0);
        std::int32_t lo = INT32_MAX, hi = INT32_MIN;
        for (std::int32_t i = i0; i <= i1; ++i) {
            if (stamp.RowBegin(i) == stamp.RowEnd(i)) continue;
            lo = std::min<std::int32_t>(lo, stamp.RowBegin(i)->X0 + a.X0);
            hi = std::max<std::int32_t>(hi, (stamp.RowEnd(i) - 1)->X1 + a.X1);
        }
        lo = std::max(lo, 0);
        hi = std::min(hi, width);
        if (lo < hi) claims.Release(y, lo, hi);
    }
}

} // namespace

bool ReachableRowsAreIntervals(const ButterflyStamp& stamp, AnchorRange a) {
    const TRect box = stamp.Box();
    std::int32_t maxLeft = INT32_MIN, minRight = INT32_MAX;
    for (std::int32_t i = 0; i < box.Bottom - box.Top; ++i) {
        for (const auto* r = stamp.RowBegin(i); r + 1 < stamp.RowEnd(i); ++r)
            if (r[1].X0 - r->X1 >= a.Width()) return false;
        if (stamp.RowBegin(i) == stamp.RowEnd(i)) continue;
        maxLeft = std::max<std::int32_t>(maxLeft, stamp.RowBegin(i)->X0);
        minRight = std::min<std::int32_t>(minRight, (stamp.RowEnd(i) - 1)->X1);
    }
    return maxLeft - minRight < a.Width() - 1;
}

BackToFrontPainter::BackToFrontPainter(TCanvas& canvas, const ButterflyStamp& stamp,
                                       AnchorRange anchors)
    : canvas_(canvas), stamp_(stamp), anchors_(anchors), claims_(canvas.Width(), canvas.Height()),
      filter_(anchors) {
    assert(ButterflyStamp::CanPaintAt(anchors.X0, anchors.Y0) &&
           ButterflyStamp::CanPaintAt(anchors.X1, anchors.Y1));
    ReleaseReachable(claims_, stamp, anchors, canvas.Width(), canvas.Height());
}

bool BackToFrontPainter::MayShow(std::int32_t X, std::int32_t Y) {
    assert(anchors_.Contains(X, Y));
    const std::int64_t left = claims_.Unclaimed();
    if (left < kFilterBelow && (!filter_.Built() || left * 2 <= filter_.BuiltFor()))
        filter_.Rebuild(claims_, stamp_);
    if (filter_.Built()) return filter_.MayShow(X, Y);
    const TRect box = stamp_.Box();
    const TRect seen =
        Intersect({X + box.Left, Y + box.Top, X + box.Right, Y + box.Bottom}, canvas_.Bounds());
    return !IsEmpty(seen) && !claims_.TilesClaimed(seen);
}

void BackToFrontPainter::PaintBehind(std::int32_t X, std::int32_t Y,
                                     const ButterflyColours& colours) {
    assert(anchors_.Contains(X, Y));
    const std::array<Pixel, 4> ink = colours.Inks();
    stamp_.ForEachClippedRun(
        canvas_.Width(), canvas_.Height(), X, Y,
        [&](std::int32_t y, std::int32_t x0, std::int32_t x1, FigurePart part) {
            claims_.ClaimRun(canvas_, y, x0, x1, ink[static_cast<std::size_t>(part)]);
        });
}

} // namespace picture::detail
