#include "picture/at_once.h"

#include "claim_map.h"
#include "picture/butterfly.h"
#include "stamp.h"

#include <algorithm>
#include <array>
#include <memory>

// A batch is painted back to front: a pixel shows the last butterfly that covers it, so each
// butterfly, from the last to the first, paints only the pixels no later one has claimed.
// Once every pixel any anchor can reach is claimed the earlier butterflies are invisible and
// only the random source's final state matters, which a jump gives.

namespace picture {
namespace {

using detail::ClaimMap;

constexpr int kDraws = 6; // random numbers per butterfly: anchor x, y, four colours

// The anchors one command can draw: X in [X0, X1], Y in [Y0, Y1].
struct AnchorRange {
    std::int32_t X0, X1, Y0, Y1;
    std::int32_t Width() const { return X1 - X0 + 1; }
    std::int32_t Height() const { return Y1 - Y0 + 1; }
};

// Below this the plain loop wins: claiming pixel by pixel costs a few times more per
// butterfly than filling runs, which only pays once most butterflies end up hidden
// (measured crossover: about 1500 to 2000 butterflies).
constexpr std::int32_t kPlainLoopBelow = 2048;

// Anchors are kept small so the stamp applies and every offset stays far from overflow.
constexpr std::int32_t kMaxRange = 1 << 16;

// Releases every pixel some anchor of the range can paint. Row i of the stamp, moved by
//    every X of the range, covers one interval as long as the range is wider than any gap
//    between the row's runs; the caller checks that.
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

// Whether the reachable rows above are whole intervals: the range must be wider than every
// gap inside a stamp row and the rows' intervals must overlap.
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

// Anchors whose butterfly still covers an unclaimed pixel. Built from the few pixels left
// late in a batch, it rejects a hidden butterfly with one bit test. Claims made after a
// build leave stale bits, which only let a hidden butterfly through to the exact test.
class AnchorFilter {
public:
    explicit AnchorFilter(AnchorRange a)
        : range_(a), words_((a.Width() + 63) / 64),
          bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(a.Height())) {}

    void Rebuild(const ClaimMap& claims, const ButterflyStamp& stamp) {
        std::fill(bits_.begin(), bits_.end(), 0);
        const TRect box = stamp.Box();
        claims.ForEachUnclaimed([&](std::int32_t px, std::int32_t py) {
            // The anchors (X, Y) with px in X + run and py = Y + box.Top + i.
            for (std::int32_t i = 0; i < box.Bottom - box.Top; ++i) {
                const std::int32_t Y = py - box.Top - i;
                if (Y < range_.Y0 || Y > range_.Y1) continue;
                for (const auto* r = stamp.RowBegin(i); r != stamp.RowEnd(i); ++r)
                    Set(Y, std::max(range_.X0, px - r->X1 + 1), std::min(range_.X1, px - r->X0));
            }
        });
        builtFor_ = claims.Unclaimed();
    }
    std::int64_t BuiltFor() const { return builtFor_; }
    bool Built() const { return builtFor_ >= 0; }

    bool MayShow(std::int32_t X, std::int32_t Y) const {
        const std::int32_t x = X - range_.X0;
        return (bits_[Index(x, Y)] >> (x & 63) & 1u) != 0;
    }

private:
    std::size_t Index(std::int32_t x, std::int32_t Y) const {
        return static_cast<std::size_t>(Y - range_.Y0) * static_cast<std::size_t>(words_) +
               static_cast<std::size_t>(x >> 6);
    }
    void Set(std::int32_t Y, std::int32_t X0, std::int32_t X1) { // inclusive
        const std::int32_t x0 = X0 - range_.X0, x1 = X1 - range_.X0 + 1;
        for (std::int32_t w = x0 >> 6; w <= (x1 - 1) >> 6; ++w) {
            const std::int32_t lo = std::max(x0 - w * 64, 0), hi = std::min(x1 - w * 64, 64);
            const std::uint64_t upTo = hi == 64 ? ~0ull : (1ull << hi) - 1;
            bits_[Index(w * 64, Y)] |= upTo & ~((1ull << lo) - 1);
        }
    }

    AnchorRange range_;
    std::int32_t words_;
    std::vector<std::uint64_t> bits_;
    std::int64_t builtFor_ = -1;
};

// When few enough pixels are left, filter anchors by bit instead of by tiles; rebuild each
// time the number left has halved, so the builds cost at most twice the first.
constexpr std::int64_t kFilterBelow = 2048;

// Paints the butterfly's still unclaimed pixels and claims them.
void Claim(ClaimMap& claims, TCanvas& canvas, const ButterflyStamp& stamp, std::int32_t X,
           std::int32_t Y, const ButterflyColours& colours) {
    const std::array<Pixel, 4> ink = colours.Inks();
    stamp.ForEachClippedRun(canvas.Width(), canvas.Height(), X, Y,
                            [&](std::int32_t y, std::int32_t x0, std::int32_t x1, FigurePart part) {
                                claims.ClaimRun(canvas, y, x0, x1,
                                                ink[static_cast<std::size_t>(part)]);
                            });
}

// Butterflies per chunk of random numbers: the first chunk (the batch's end) is small since
// a few thousand butterflies cover nearly everything; later ones grow to the cap, which
// bounds the buffer at kMaxChunk * 6 words (6 MiB). The last visible butterfly is typically
// 300000 to 500000 from the end, and a larger cap only generates more numbers in vain.
constexpr std::int64_t kFirstChunk = 1 << 14;
constexpr std::int64_t kMaxChunk = 1 << 18;

void DrawPlain(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
               std::int32_t D) {
    for (std::int32_t i = 0; i < n; ++i) {
        const TPoint a = NextAnchor(rng, W, H, D);
        DrawButterfly(canvas, rng, a.X, a.Y);
    }
}

} // namespace

void DrawAtOnce(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
                std::int32_t D) {
    const ButterflyStamp& stamp = ButterflyStamp::Get();
    const AnchorRange range{-D, std::max(W, 1) - 1 - D, -D, std::max(H, 1) - 1 - D};
    // The one place that decides: small batches, and anchors outside the stamp's comfortable
    // range, take the plain loop.
    if (n < kPlainLoopBelow || W > kMaxRange || H > kMaxRange || D > kMaxRange || D < -kMaxRange ||
        !ReachableRowsAreIntervals(stamp, range)) {
        DrawPlain(canvas, rng, n, W, H, D);
        return;
    }

    // 1. Everything reachable starts unclaimed; the rest is never painted.
    ClaimMap claims(canvas.Width(), canvas.Height());
    ReleaseReachable(claims, stamp, range, canvas.Width(), canvas.Height());
    AnchorFilter filter(range);

    // 2. Walk the chunks from the end. Each starts from the reseeded state jumped to its
    //    first number; the last chunk's generator ends where the whole batch leaves it.
    const TRandom start = rng;
    const TRect box = stamp.Box();
    const TRect bounds = canvas.Bounds();
    std::vector<std::uint32_t> raw;
    raw.reserve(static_cast<std::size_t>(std::min<std::int64_t>(n, kMaxChunk) * kDraws));
    std::int64_t chunk = kFirstChunk;
    for (std::int64_t end = n; end > 0 && (end == n || claims.Unclaimed() > 0);) {
        const std::int64_t begin = std::max<std::int64_t>(0, end - chunk);
        TRandom gen = start;
        gen.JumpAhead(static_cast<std::uint64_t>(begin) * kDraws);
        raw.resize(static_cast<std::size_t>((end - begin) * kDraws));
        gen.FillRaw(raw);
        const auto draw = [&](std::int64_t j, int k) {
            return TRandom::Temper(raw[static_cast<std::size_t>((j - begin) * kDraws + k)]);
        };
        const auto colours = [&](std::int64_t j) {
            return ButterflyColours::FromOutputs(draw(j, 2), draw(j, 3), draw(j, 4), draw(j, 5));
        };
        if (end == n) {
            // The state the last butterfly leaves, as DrawButterfly would.
            stamp.LeaveState(canvas, TRandom::Scale(draw(n - 1, 0), W) - D,
                             TRandom::Scale(draw(n - 1, 1), H) - D, colours(n - 1));
            rng = gen;
        }
        // 3. Back to front through the chunk; stop as soon as nothing is left to claim.
        for (std::int64_t j = end - 1; j >= begin && claims.Unclaimed() > 0; --j) {
            const std::int32_t X = TRandom::Scale(draw(j, 0), W) - D;
            const std::int32_t Y = TRandom::Scale(draw(j, 1), H) - D;
            if (claims.Unclaimed() < kFilterBelow &&
                (!filter.Built() || claims.Unclaimed() * 2 <= filter.BuiltFor()))
                filter.Rebuild(claims, stamp);
            if (filter.Built()) {
                if (!filter.MayShow(X, Y)) continue;
            } else {
                const TRect seen =
                    Intersect({X + box.Left, Y + box.Top, X + box.Right, Y + box.Bottom}, bounds);
                if (IsEmpty(seen) || claims.TilesClaimed(seen)) continue;
            }
            Claim(claims, canvas, stamp, X, Y, colours(j));
        }
        end = begin;
        chunk = std::min(chunk * 4, kMaxChunk);
    }
}

} // namespace picture
