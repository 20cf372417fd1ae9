#pragma once
// The butterfly figure precomputed as row runs, so painting one is clipping runs and filling.

#include "picture/canvas.h"

#include <array>
#include <cstdint>
#include <vector>

namespace picture {

// The part of the figure a run shows, in the order of ButterflyColours.
enum class FigurePart : std::uint8_t { Outline, UpperWing, LowerWing, Body };

// The colour values of one butterfly, as drawn from the random source.
struct ButterflyColours {
    TColor Outline, UpperWing, LowerWing, Body;
};

// Paints the figure at (X, Y) with the canvas's own Ellipse, MoveTo and LineTo, in the
// figure's painting order, leaving pen, brush and PenPos as those calls do.
void PaintButterflyShapes(TCanvas& canvas, std::int32_t X, std::int32_t Y,
                          const ButterflyColours& colours);

// The pixels PaintButterflyShapes covers, relative to the anchor, as runs per row tagged with
// the part that shows there last. Runs of a row are sorted and disjoint.
class ButterflyStamp {
public:
    struct Run {
        std::int16_t X0, X1; // half-open, relative to the anchor
        FigurePart Part;
    };

    // The stamp, computed once on first use from the general rasteriser.
    static const ButterflyStamp& Get();

    // Anchors whose figure (and its coordinate arithmetic) stays far from 32-bit limits.
    static constexpr bool CanPaintAt(std::int32_t X, std::int32_t Y) noexcept {
        constexpr std::int32_t kLimit = 1 << 30;
        return X > -kLimit && X < kLimit && Y > -kLimit && Y < kLimit;
    }

    // Paints exactly the pixels PaintButterflyShapes would, clipped to the canvas; touches no
    // pen, brush or PenPos. Requires CanPaintAt(X, Y).
    void Paint(TCanvas& canvas, std::int32_t X, std::int32_t Y,
               const ButterflyColours& colours) const noexcept;

    // Relative bounding box of all runs (half-open).
    TRect Box() const noexcept { return box_; }
    // Runs of relative row Box().Top + i, for 0 <= i < Box().Bottom - Box().Top.
    const Run* RowBegin(std::int32_t i) const noexcept { return runs_.data() + rowStart_[i]; }
    const Run* RowEnd(std::int32_t i) const noexcept { return runs_.data() + rowStart_[i + 1]; }

private:
    ButterflyStamp();
    TRect box_{};
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStart_;
};

} // namespace picture
