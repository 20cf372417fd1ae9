#include "picture/at_once.h"

#include "anchor_range.h"
#include "at_once_lanes.h"
#include "back_to_front.h"
#include "figure/butterfly_colours.h"
#include "figure/stamp.h"
#include "marked_scan.h"
#include "picture/butterfly.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <vector>

// A large batch is painted back to front (see back_to_front.h). One jump takes the source to
// where the whole batch leaves it; from there its numbers are read back, a cache-sized group
// of butterflies at a time, by running the generator backwards, until nothing is left to
// claim: the earlier butterflies cannot show.

namespace picture {
namespace {

using detail::AnchorRange;
using detail::BackToFrontPainter;
using detail::RowBits;

constexpr int kDraws = 6; // random numbers per butterfly: anchor x, y, four colours

// Below this the plain loop wins: claiming pixel by pixel costs a few times more per
// butterfly than filling runs, which only pays once most butterflies end up hidden
// (measured crossover: about 1500 to 2000 butterflies).
constexpr std::int32_t kPlainLoopBelow = 2048;

// Anchors are kept small so the stamp applies and every offset stays far from overflow.
constexpr std::int32_t kMaxRange = 1 << 16;

// Butterflies per group of random numbers read back: 24 KiB of words, which stay in the
// first-level cache while the group is painted.
constexpr std::int64_t kGroup =
    static_cast<std::int64_t>(kAtOnceNumbersBytes / (kDraws * sizeof(std::uint32_t)));
static_assert(kGroup == 1024);

// The butterflies of one group, read from their raw random words as they are needed.
class GroupNumbers {
public:
    GroupNumbers(std::span<const std::uint32_t> raw, std::int32_t W, std::int32_t H, std::int32_t D)
        : raw_(raw), w_(W), h_(H), d_(D) {
        assert(raw.size() % kDraws == 0);
    }

    std::size_t Count() const noexcept { return raw_.size() / kDraws; }
    TPoint Anchor(std::size_t k) const noexcept {
        return {TRandom::Scale(Draw(k, 0), w_) - d_, TRandom::Scale(Draw(k, 1), h_) - d_};
    }
    ButterflyColours Colours(std::size_t k) const noexcept {
        return ButterflyColours::FromOutputs(Draw(k, 2), Draw(k, 3), Draw(k, 4), Draw(k, 5));
    }
    // Of butterflies 0 .. end - 1, the last whose anchor is set in `marked` (bit X + D, Y + D);
    // -1 when none is.
    std::ptrdiff_t LastMarked(std::ptrdiff_t end, const RowBits& marked,
                              mt19937::Lanes lanes) const noexcept {
        return detail::LastMarked(raw_, end, w_, h_, marked, lanes);
    }

private:
    std::uint32_t Draw(std::size_t k, std::size_t i) const noexcept {
        return TRandom::Temper(raw_[k * kDraws + i]);
    }

    std::span<const std::uint32_t> raw_;
    std::int32_t w_, h_, d_;
};

// The group step: its butterflies from the last to the first, until nothing is left to
// claim. Late in a batch nearly all are hidden: the scan skips to the next whose anchor is
// still marked, a vector of butterflies at a time.
void PaintGroup(BackToFrontPainter& painter, const GroupNumbers& group, mt19937::Lanes lanes) {
    for (std::ptrdiff_t k = static_cast<std::ptrdiff_t>(group.Count()); k > 0 && !painter.Done();) {
        if (const RowBits* marked = painter.LateAnchors())
            k = group.LastMarked(k, *marked, lanes);
        else
            --k;
        if (k < 0) return;
        const TPoint a = group.Anchor(static_cast<std::size_t>(k));
        if (painter.MayShow(a.X, a.Y))
            painter.PaintBehind(a.X, a.Y, group.Colours(static_cast<std::size_t>(k)));
    }
}

void DrawPlain(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
               std::int32_t D) {
    for (std::int32_t i = 0; i < n; ++i) {
        const TPoint a = NextAnchor(rng, W, H, D);
        DrawButterfly(canvas, rng, a.X, a.Y);
    }
}

} // namespace

namespace detail {

void DrawAtOnceWith(mt19937::Lanes lanes, TCanvas& canvas, TRandom& rng, std::int32_t n,
                    std::int32_t W, std::int32_t H, std::int32_t D) {
    // The one place that decides: small batches, and anchors outside the stamp's comfortable
    // range, take the plain loop.
    if (n < kPlainLoopBelow || W > kMaxRange || H > kMaxRange || D > kMaxRange || D < -kMaxRange) {
        DrawPlain(canvas, rng, n, W, H, D);
        return;
    }

    const ButterflyStamp& stamp = ButterflyStamp::Get();
    const AnchorRange range{-D, std::max(W, 1) - 1 - D, -D, std::max(H, 1) - 1 - D};
    BackToFrontPainter painter(canvas, stamp, range);
    // The source ends where the whole batch leaves it; its last output is the last
    // butterfly's last number.
    rng.JumpAhead(static_cast<std::uint64_t>(n) * kDraws);
    mt19937::BackwardWords back(rng.StateWords(), rng.StateIndex(), lanes);
    std::vector<std::uint32_t> raw;
    raw.reserve(static_cast<std::size_t>(kGroup * kDraws));
    for (std::int64_t end = n; end > 0;) {
        const std::int64_t begin = std::max<std::int64_t>(0, end - kGroup);
        raw.resize(static_cast<std::size_t>((end - begin) * kDraws));
        back.ReadBack(raw);
        const GroupNumbers group(raw, W, H, D);
        if (end == n) {
            // The batch's last butterfly leaves pen, brush and PenPos.
            const std::size_t last = group.Count() - 1;
            const TPoint a = group.Anchor(last);
            stamp.LeaveState(canvas, a.X, a.Y, group.Colours(last));
        }
        PaintGroup(painter, group, lanes);
        if (painter.Done()) break;
        end = begin;
    }
}

} // namespace detail

void DrawAtOnce(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
                std::int32_t D) {
    detail::DrawAtOnceWith(mt19937::FastestLanes(), canvas, rng, n, W, H, D);
}

} // namespace picture
