#include "back_to_front.h"

#include <algorithm>
#include <array>
#include <cassert>

namespace picture::detail {

namespace {

// When few enough pixels are left, filter anchors by bit instead of by tiles; rebuild each
// time the number left has halved, so the builds cost at most twice the first.
constexpr std::int64_t kFilterBelow = 2048;

// Every pixel some butterfly of the range can paint, exactly: a stamp row swept across every
// X of the range is its runs each widened by the range's width, and picture row y holds the
// swept rows of every Y of the range.
RowBits ReachablePixels(const ButterflyStamp& stamp, AnchorRange a, std::int32_t width,
                        std::int32_t height) {
    const TRect box = stamp.Box();
    const std::int32_t rows = box.Bottom - box.Top;
    RowBits swept(width, rows, false);
    for (std::int32_t i = 0; i < rows; ++i)
        for (const auto* r = stamp.RowBegin(i); r != stamp.RowEnd(i); ++r) {
            const std::int32_t x0 = std::max(0, a.X0 + r->X0);
            const std::int32_t x1 = std::min(width, a.X1 + r->X1);
            if (x0 < x1) swept.SetRange(i, x0, x1);
        }
    RowBits reach(width, height, false);
    for (std::int32_t y = 0; y < height; ++y) {
        // Stamp rows i with y = Y + box.Top + i for some Y in [Y0, Y1].
        const std::int32_t i0 = std::max(0, y - box.Top - a.Y1);
        const std::int32_t i1 = std::min(rows - 1, y - box.Top - a.Y0);
        std::uint64_t* out = reach.Row(y);
        for (std::int32_t i = i0; i <= i1; ++i) {
            const std::uint64_t* in = swept.Row(i);
            for (std::int32_t w = 0; w < reach.Words(); ++w)
                out[w] |= in[w];
        }
    }
    return reach;
}

} // namespace

BackToFrontPainter::BackToFrontPainter(TCanvas& canvas, const ButterflyStamp& stamp,
                                       AnchorRange anchors)
    : canvas_(canvas), stamp_(stamp), anchors_(anchors),
      claims_(ReachablePixels(stamp, anchors, canvas.Width(), canvas.Height())), filter_(anchors) {
    assert(ButterflyStamp::CanPaintAt(anchors.X0, anchors.Y0) &&
           ButterflyStamp::CanPaintAt(anchors.X1, anchors.Y1));
}

const RowBits* BackToFrontPainter::LateAnchors() {
    const std::int64_t left = claims_.Unclaimed();
    if (left < kFilterBelow && (!filter_.Built() || left * 2 <= filter_.BuiltFor()))
        filter_.Rebuild(claims_, stamp_);
    return filter_.Built() ? &filter_.Bits() : nullptr;
}

bool BackToFrontPainter::MayShow(std::int32_t X, std::int32_t Y) {
    assert(anchors_.Contains(X, Y));
    if (LateAnchors()) return filter_.MayShow(X, Y);
    const TRect box = stamp_.Box();
    const TRect seen =
        Intersect({X + box.Left, Y + box.Top, X + box.Right, Y + box.Bottom}, canvas_.Bounds());
    return !IsEmpty(seen) && !claims_.TilesClaimed(seen);
}

void BackToFrontPainter::PaintBehind(std::int32_t X, std::int32_t Y,
                                     const ButterflyColours& colours) {
    assert(anchors_.Contains(X, Y));
    const std::array<Pixel, 4> ink = colours.Inks();
    const std::int32_t width = canvas_.Width(), height = canvas_.Height();
    const TRect box = stamp_.Box();
    const std::int32_t first = std::max(0, -(Y + box.Top));
    const std::int32_t last = std::min(box.Bottom - box.Top, height - (Y + box.Top));
    const std::int32_t boxLeft = std::max(0, X + box.Left);
    const std::int32_t boxRight = std::min(width, X + box.Right);
    if (first >= last || boxLeft >= boxRight) return;
    // Late in a batch most of a butterfly that may show is covered already. A band of rows
    // within one row of tiles, all claimed across the butterfly's width, is skipped whole;
    // then a row whose whole extent is claimed (its runs are sorted) is skipped with one test.
    for (std::int32_t i = first; i < last;) {
        const std::int32_t top = Y + box.Top + i;
        const std::int32_t bandEnd = std::min(last, i + ClaimMap::kTile - top % ClaimMap::kTile);
        if (claims_.TilesClaimed({boxLeft, top, boxRight, Y + box.Top + bandEnd})) {
            i = bandEnd;
            continue;
        }
        for (; i < bandEnd; ++i) {
            const auto* begin = stamp_.RowBegin(i);
            const auto* end = stamp_.RowEnd(i);
            if (begin == end) continue;
            const std::int32_t y = Y + box.Top + i;
            const std::int32_t left = std::max(0, X + begin->X0);
            const std::int32_t right = std::min(width, X + (end - 1)->X1);
            if (left >= right || claims_.RunClaimed(y, left, right)) continue;
            for (const auto* r = begin; r != end; ++r) {
                const std::int32_t x0 = std::max(0, X + r->X0), x1 = std::min(width, X + r->X1);
                if (x0 < x1)
                    claims_.ClaimRun(canvas_, y, x0, x1, ink[static_cast<std::size_t>(r->Part)]);
            }
        }
    }
}

} // namespace picture::detail
