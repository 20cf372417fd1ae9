#pragma once
// Anchors whose butterfly still covers an unclaimed pixel. Built from the few pixels left
// late in a batch, it rejects a hidden butterfly with one bit test. Claims made after a
// build leave stale bits, which only let a hidden butterfly through to the exact test.

#include "anchor_range.h"
#include "claim_map.h"
#include "figure/stamp.h"
#include "row_bits.h"

#include <cassert>
#include <cstdint>

namespace picture::detail {

class AnchorFilter {
public:
    // Not built yet: Built() is false until the first Rebuild.
    explicit AnchorFilter(AnchorRange anchors);

    // Marks exactly the anchors of the range whose butterfly covers a pixel unclaimed now.
    void Rebuild(const ClaimMap& claims, const ButterflyStamp& stamp);

    bool Built() const noexcept { return builtFor_ >= 0; }
    // The number of unclaimed pixels at the last build.
    std::int64_t BuiltFor() const noexcept { return builtFor_; }

    // False when the butterfly at (X, Y) covered no unclaimed pixel at the last build.
    // Requires Built() and (X, Y) in the range.
    bool MayShow(std::int32_t X, std::int32_t Y) const noexcept {
        assert(Built() && anchors_.Contains(X, Y));
        return bits_.Test(X - anchors_.X0, Y - anchors_.Y0);
    }

    // Bit (X - X0, Y - Y0) is MayShow(X, Y). Requires Built().
    const RowBits& Bits() const noexcept {
        assert(Built());
        return bits_;
    }

private:
    AnchorRange anchors_;
    RowBits bits_; // bit (X - X0, Y - Y0)
    std::int64_t builtFor_ = -1;
};

} // namespace picture::detail
