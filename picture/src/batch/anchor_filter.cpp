#include "anchor_filter.h"

#include <algorithm>

namespace picture::detail {

AnchorFilter::AnchorFilter(AnchorRange anchors)
    : anchors_(anchors), bits_(anchors.Width(), anchors.Height(), false) {}

void AnchorFilter::Rebuild(const ClaimMap& claims, const ButterflyStamp& stamp) {
    bits_.Fill(false);
    const TRect box = stamp.Box();
    claims.ForEachUnclaimed([&](std::int32_t px, std::int32_t py) {
        // The anchors (X, Y) with px in X + run and py = Y + box.Top + i.
        for (std::int32_t i = 0; i < box.Bottom - box.Top; ++i) {
            const std::int32_t Y = py - box.Top - i;
            if (Y < anchors_.Y0 || Y > anchors_.Y1) continue;
            for (const auto* r = stamp.RowBegin(i); r != stamp.RowEnd(i); ++r) {
                const std::int32_t x0 = std::max(anchors_.X0, px - r->X1 + 1);
                const std::int32_t x1 = std::min(anchors_.X1, px - r->X0) + 1;
                if (x0 < x1) bits_.SetRange(Y - anchors_.Y0, x0 - anchors_.X0, x1 - anchors_.X0);
            }
        }
    });
    builtFor_ = claims.Unclaimed();
}

} // namespace picture::detail
