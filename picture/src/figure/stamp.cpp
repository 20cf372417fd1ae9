#include "stamp.h"

#include "figure_painter.h"

#include <algorithm>
#include <cassert>

namespace picture {

const ButterflyStamp& ButterflyStamp::Get() {
    static const ButterflyStamp stamp;
    return stamp;
}

ButterflyStamp::ButterflyStamp() {
    // 1. Paint the figure once on a white scratch canvas, each part in its own colour
    //    (none of them white), with a margin so nothing is clipped. The colours name the
    //    parts, so the pen and brush it leaves say which parts' colours they hold.
    constexpr std::int32_t kSize = 256, kAnchorX = -40, kAnchorY = -120;
    TCanvas scratch(kSize, kSize);
    PaintButterflyShapes(scratch, kAnchorX, kAnchorY, {TColor{0}, TColor{1}, TColor{2}, TColor{3}});
    const Pixel white = ToPixel(clWhite);
    endPenWidth_ = scratch.Pen.Width;
    endPen_ = static_cast<FigurePart>(scratch.Pen.Color);
    endBrush_ = static_cast<FigurePart>(scratch.Brush.Color);
    endPenPos_ = {scratch.PenPos.X - kAnchorX, scratch.PenPos.Y - kAnchorY};

    // 2. Read it back as runs of one colour per row, relative to the anchor; rows come in
    //    increasing order, so the runs are already grouped by row.
    std::vector<std::int32_t> runRow;
    for (std::int32_t y = 0; y < kSize; ++y) {
        for (std::int32_t x = 0; x < kSize;) {
            const Pixel p = scratch.PixelAt(x, y);
            std::int32_t end = x + 1;
            while (end < kSize && scratch.PixelAt(end, y) == p)
                ++end;
            if (p != white) {
                runs_.push_back({static_cast<std::int16_t>(x - kAnchorX),
                                 static_cast<std::int16_t>(end - kAnchorX),
                                 static_cast<FigurePart>(FromPixel(p))});
                runRow.push_back(y - kAnchorY);
            }
            x = end;
        }
    }

    // 3. Index the rows, empty ones included, and take the bounding box.
    box_ = {INT32_MAX, runRow.front(), INT32_MIN, runRow.back() + 1};
    rowStart_.assign(static_cast<std::size_t>(box_.Bottom - box_.Top) + 1, 0);
    for (std::size_t i = 0; i < runs_.size(); ++i) {
        ++rowStart_[static_cast<std::size_t>(runRow[i] - box_.Top) + 1];
        box_.Left = std::min<std::int32_t>(box_.Left, runs_[i].X0);
        box_.Right = std::max<std::int32_t>(box_.Right, runs_[i].X1);
    }
    for (std::size_t i = 1; i < rowStart_.size(); ++i)
        rowStart_[i] += rowStart_[i - 1];
}

void ButterflyStamp::Paint(TCanvas& canvas, std::int32_t X, std::int32_t Y,
                           const ButterflyColours& colours) const noexcept {
    assert(CanPaintAt(X, Y));
    const std::array<Pixel, 4> ink = colours.Inks();
    const auto inkOf = [&](FigurePart part) { return ink[static_cast<std::size_t>(part)]; };
    if (X + box_.Left < 0 || X + box_.Right > canvas.Width()) {
        ForEachClippedRun(canvas.Width(), canvas.Height(), X, Y,
                          [&](std::int32_t y, std::int32_t x0, std::int32_t x1, FigurePart part) {
                              canvas.FillSpan(y, x0, x1, inkOf(part));
                          });
        return;
    }
    // Most butterflies lie inside horizontally: then only rows need clipping.
    const std::int32_t first = std::max(0, -(Y + box_.Top));
    const std::int32_t last = std::min(box_.Bottom - box_.Top, canvas.Height() - (Y + box_.Top));
    for (std::int32_t i = first; i < last; ++i) {
        Pixel* row =
            canvas.Pixels() + static_cast<std::ptrdiff_t>(Y + box_.Top + i) * canvas.Stride() + X;
        for (const Run* r = RowBegin(i); r != RowEnd(i); ++r)
            std::fill(row + r->X0, row + r->X1, inkOf(r->Part));
    }
}

void ButterflyStamp::LeaveState(TCanvas& canvas, std::int32_t X, std::int32_t Y,
                                const ButterflyColours& colours) const noexcept {
    assert(CanPaintAt(X, Y));
    canvas.Pen.Width = endPenWidth_;
    canvas.Pen.Color = colours.Of(endPen_);
    canvas.Brush.Color = colours.Of(endBrush_);
    canvas.PenPos = {X + endPenPos_.X, Y + endPenPos_.Y};
}

} // namespace picture
