#pragma once
// A batch painted from its last butterfly to its first. A pixel shows the last butterfly that
// covers it, so each butterfly paints only the pixels no later one has claimed; once every
// pixel an anchor can reach is claimed, the earlier butterflies cannot show.

#include "anchor_filter.h"
#include "anchor_range.h"
#include "claim_map.h"
#include "figure/butterfly_colours.h"
#include "figure/stamp.h"
#include "picture/canvas.h"

#include <cstdint>

namespace picture::detail {

class BackToFrontPainter {
public:
    // Paints on canvas butterflies anchored in `anchors`, which must satisfy the stamp's
    // CanPaintAt. Every pixel one of them can reach starts unclaimed; no other pixel is ever
    // touched.
    BackToFrontPainter(TCanvas& canvas, const ButterflyStamp& stamp, AnchorRange anchors);

    // True once no pixel is left unclaimed: no earlier butterfly can show.
    bool Done() const noexcept { return claims_.Unclaimed() == 0; }

    // False when the butterfly at (X, Y) is certainly hidden behind those painted so far; true
    // when it may show. Requires (X, Y) in the range.
    bool MayShow(std::int32_t X, std::int32_t Y);

    // Late in a batch, the anchors (X - X0, Y - Y0 of the range) whose butterfly may show, up
    // to date: an unmarked one is hidden. Early in a batch, nullptr.
    const RowBits* LateAnchors();

    // Paints the butterfly at (X, Y), earlier in the batch than every one painted so far,
    // where it still shows, and claims those pixels. Requires (X, Y) in the range.
    void PaintBehind(std::int32_t X, std::int32_t Y, const ButterflyColours& colours);

private:
    TCanvas& canvas_;
    const ButterflyStamp& stamp_;
    [[maybe_unused]] AnchorRange anchors_; // read only by the debug checks
    ClaimMap claims_;
    AnchorFilter filter_;
};

} // namespace picture::detail
