#include "picture/at_once.h"

#include "anchor_range.h"
#include "back_to_front.h"
#include "figure/butterfly_colours.h"
#include "figure/stamp.h"
#include "picture/butterfly.h"

#include <algorithm>
#include <cassert>
#include <span>
#include <vector>

// A large batch is painted back to front (see back_to_front.h). The random numbers of the
// butterflies that can still show are generated in chunks from the batch's end, each reached
// by jumping the source ahead; once nothing is left to claim, the earlier butterflies only
// matter through the source's final state, which the jump to the last chunk already gives.

namespace picture {
namespace {

using detail::AnchorRange;
using detail::BackToFrontPainter;

constexpr int kDraws = 6; // random numbers per butterfly: anchor x, y, four colours

// Below this the plain loop wins: claiming pixel by pixel costs a few times more per
// butterfly than filling runs, which only pays once most butterflies end up hidden
// (measured crossover: about 1500 to 2000 butterflies).
constexpr std::int32_t kPlainLoopBelow = 2048;

// Anchors are kept small so the stamp applies and every offset stays far from overflow.
constexpr std::int32_t kMaxRange = 1 << 16;

// Butterflies per chunk of random numbers: the first chunk (the batch's end) is small since
// a few thousand butterflies cover nearly everything; later ones grow to the cap, which
// bounds the buffer at kAtOnceNumbersBytes. The last visible butterfly is typically 300000
// to 500000 from the end, and a larger cap only generates more numbers in vain.
constexpr std::int64_t kFirstChunk = 1 << 14;
constexpr std::int64_t kMaxChunk =
    static_cast<std::int64_t>(kAtOnceNumbersBytes / (kDraws * sizeof(std::uint32_t)));

// The butterflies of one chunk, read from their raw random words as they are needed.
class ChunkNumbers {
public:
    ChunkNumbers(std::span<const std::uint32_t> raw, std::int32_t W, std::int32_t H, std::int32_t D)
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

private:
    std::uint32_t Draw(std::size_t k, std::size_t i) const noexcept {
        return TRandom::Temper(raw_[k * kDraws + i]);
    }

    std::span<const std::uint32_t> raw_;
    std::int32_t w_, h_, d_;
};

// The chunk step: its butterflies from the last to the first, until nothing is left to
// claim.
void PaintChunk(BackToFrontPainter& painter, const ChunkNumbers& chunk) {
    for (std::size_t k = chunk.Count(); k-- > 0 && !painter.Done();) {
        const TPoint a = chunk.Anchor(k);
        if (painter.MayShow(a.X, a.Y)) painter.PaintBehind(a.X, a.Y, chunk.Colours(k));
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

void DrawAtOnce(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
                std::int32_t D) {
    // The one place that decides: small batches, and anchors outside the stamp's comfortable
    // range, take the plain loop.
    if (n < kPlainLoopBelow || W > kMaxRange || H > kMaxRange || D > kMaxRange || D < -kMaxRange) {
        DrawPlain(canvas, rng, n, W, H, D);
        return;
    }

    const ButterflyStamp& stamp = ButterflyStamp::Get();
    const AnchorRange range{-D, std::max(W, 1) - 1 - D, -D, std::max(H, 1) - 1 - D};
    BackToFrontPainter painter(canvas, stamp, range);
    // Each chunk starts from the source as it was, jumped to the chunk's first number; the
    // chunk at the batch's end leaves the source where the whole batch does.
    const TRandom start = rng;
    std::vector<std::uint32_t> raw;
    raw.reserve(static_cast<std::size_t>(std::min<std::int64_t>(n, kMaxChunk) * kDraws));
    std::int64_t size = kFirstChunk;
    for (std::int64_t end = n; end > 0;) {
        const std::int64_t begin = std::max<std::int64_t>(0, end - size);
        TRandom gen = start;
        gen.JumpAhead(static_cast<std::uint64_t>(begin) * kDraws);
        raw.resize(static_cast<std::size_t>((end - begin) * kDraws));
        gen.FillRaw(raw);
        const ChunkNumbers chunk(raw, W, H, D);
        if (end == n) {
            // The batch's last butterfly leaves pen, brush and PenPos.
            const std::size_t last = chunk.Count() - 1;
            const TPoint a = chunk.Anchor(last);
            stamp.LeaveState(canvas, a.X, a.Y, chunk.Colours(last));
            rng = gen;
        }
        PaintChunk(painter, chunk);
        if (painter.Done()) break;
        end = begin;
        size = std::min(size * 4, kMaxChunk);
    }
}

} // namespace picture
