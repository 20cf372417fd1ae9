#pragma once
// The butterfly figure precomputed as row runs, so painting one is clipping runs and filling.

#include "butterfly_colours.h"
#include "picture/canvas.h"
#include "picture/figure.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <vector>

namespace picture {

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

    // Leaves pen, brush and PenPos as PaintButterflyShapes at (X, Y) does, painting nothing.
    // Requires CanPaintAt(X, Y).
    void LeaveState(TCanvas& canvas, std::int32_t X, std::int32_t Y,
                    const ButterflyColours& colours) const noexcept;

    // Calls f(y, x0, x1, part) for each run of the butterfly at (X, Y) that shows in a
    // width x height picture, clipped to it, rows in increasing order. Requires CanPaintAt.
    template <class F>
    void ForEachClippedRun(std::int32_t width, std::int32_t height, std::int32_t X, std::int32_t Y,
                           F&& f) const {
        assert(CanPaintAt(X, Y));
        const std::int32_t first = std::max(0, -(Y + box_.Top));
        const std::int32_t last = std::min(box_.Bottom - box_.Top, height - (Y + box_.Top));
        for (std::int32_t i = first; i < last; ++i)
            for (const Run* r = RowBegin(i); r != RowEnd(i); ++r) {
                const std::int32_t x0 = std::max(0, X + r->X0);
                const std::int32_t x1 = std::min(width, X + r->X1);
                if (x0 < x1) f(Y + box_.Top + i, x0, x1, r->Part);
            }
    }

    // Relative bounding box of all runs (half-open).
    TRect Box() const noexcept { return box_; }
    // Runs of relative row Box().Top + i, for 0 <= i < Box().Bottom - Box().Top.
    const Run* RowBegin(std::int32_t i) const noexcept {
        assert(i >= 0 && i < box_.Bottom - box_.Top);
        return runs_.data() + rowStart_[static_cast<std::size_t>(i)];
    }
    const Run* RowEnd(std::int32_t i) const noexcept {
        assert(i >= 0 && i < box_.Bottom - box_.Top);
        return runs_.data() + rowStart_[static_cast<std::size_t>(i) + 1];
    }

private:
    ButterflyStamp();
    TRect box_{};
    std::vector<Run> runs_;
    std::vector<std::uint32_t> rowStart_;
    // What the figure leaves behind: pen width, the parts whose colours pen and brush hold,
    // and PenPos relative to the anchor.
    std::int32_t endPenWidth_ = 0;
    FigurePart endPen_{}, endBrush_{};
    TPoint endPenPos_;
};

} // namespace picture
