/*
 * Runs one drawing call on a canvas and compares the result with a copy taken just before it,
 * aborting through Fail on the first broken rule. Each checked operation tests pen, brush and
 * position, then has CheckChanges scan the picture for stray pixels and wrong colours. A last step
 * fits the operation: redrawing from the copy with corners or ends swapped, or looking for missed
 * pixels. The caller's canvas keeps the drawing, so checks can follow one another on one picture.
 */
#include "canvas_checks.h"

#include "fail.h"
#include "op_box.h"

#include <array>

namespace fuzz {
namespace {

using picture::Pixel;
using picture::TCanvas;
using picture::TColor;
using picture::TPoint;

// The pixel word 0xffRRGGBB a colour value 0x??BBGGRR paints.
Pixel Shown(TColor colour) {
    // The top byte is dropped and red and blue change places: 0x00123456 gives red 0x56, green
    // 0x34 and blue 0x12, so 0xFF563412.
    const auto c = static_cast<std::uint32_t>(colour);
    const std::uint32_t red = c & 0xFF, green = c >> 8 & 0xFF, blue = c >> 16 & 0xFF;
    return 0xFF000000u | red << 16 | green << 8 | blue;
}

bool SamePixels(const TCanvas& a, const TCanvas& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (std::int32_t y = 0; y < a.Height(); ++y)
        for (std::int32_t x = 0; x < a.Width(); ++x)
            if (a.PixelAt(x, y) != b.PixelAt(x, y)) return false;
    return true;
}

// Every pixel that differs between before and after lies in box and shows ink1 or ink2.
void CheckChanges(const char* op, const TCanvas& before, const TCanvas& after, Box box, Pixel ink1,
                  Pixel ink2) {
    // Comes before the scan, which reads both canvases at the same coordinates; Fail never
    // returns, so the loops see equal sizes.
    if (after.Width() != before.Width() || after.Height() != before.Height())
        Fail("%s resized the picture", op);
    for (std::int32_t y = 0; y < after.Height(); ++y) {
        for (std::int32_t x = 0; x < after.Width(); ++x) {
            const Pixel p = after.PixelAt(x, y);
            // A pixel repainted in the colour it already had counts as unchanged, so this scan
            // cannot tell that an operation missed a pixel.
            if (p == before.PixelAt(x, y)) continue;
            if (!Holds(box, x, y))
                Fail("%s changed pixel (%d, %d), outside (%lld, %lld, %lld, %lld)", op, x, y,
                     static_cast<long long>(box.left), static_cast<long long>(box.top),
                     static_cast<long long>(box.right), static_cast<long long>(box.bottom));
            if (p != ink1 && p != ink2)
                Fail("%s painted pixel (%d, %d) 0x%08x, not 0x%08x or 0x%08x", op, x, y, p, ink1,
                     ink2);
        }
    }
}

void CheckState(const char* op, const TCanvas& before, const TCanvas& after, TPoint pos) {
    if (after.Pen != before.Pen || after.Brush != before.Brush)
        Fail("%s changed the pen or the brush", op);
    if (after.PenPos != pos)
        Fail("%s left the position at (%d, %d), not (%d, %d)", op, after.PenPos.X, after.PenPos.Y,
             pos.X, pos.Y);
}

} // namespace

void CheckedEllipse(TCanvas& canvas, std::int32_t x1, std::int32_t y1, std::int32_t x2,
                    std::int32_t y2) {
    const TCanvas before = canvas;
    canvas.Ellipse(x1, y1, x2, y2);
    CheckState("Ellipse", before, canvas, before.PenPos);
    CheckChanges("Ellipse", before, canvas, PenBox(x1, y1, x2, y2, before.Pen.Width),
                 Shown(before.Pen.Color), Shown(before.Brush.Color));
    const std::array<std::array<std::int32_t, 4>, 3> reordered{
        {{x2, y1, x1, y2}, {x1, y2, x2, y1}, {x2, y2, x1, y1}}};
    for (const auto& [a, b, c, d] : reordered) {
        // Each order starts from the untouched copy, since drawing over the finished ellipse would
        // hide pixels that this order leaves out.
        TCanvas other = before;
        other.Ellipse(a, b, c, d);
        if (!(other == canvas))
            Fail("Ellipse(%d, %d, %d, %d) differs from Ellipse(%d, %d, %d, %d)", a, b, c, d, x1, y1,
                 x2, y2);
    }
}

void CheckedLineTo(TCanvas& canvas, std::int32_t x, std::int32_t y) {
    const TCanvas before = canvas;
    const TPoint from = before.PenPos;
    canvas.LineTo(x, y);
    CheckState("LineTo", before, canvas, {x, y});
    const Pixel pen = Shown(before.Pen.Color);
    CheckChanges("LineTo", before, canvas, PenBox(from.X, from.Y, x, y, before.Pen.Width), pen,
                 pen);
    // Ends at `from` while canvas ends at (x, y), so the two are compared by SamePixels, which
    // looks at size and pixels alone.
    TCanvas back = before;
    back.MoveTo(x, y);
    back.LineTo(from.X, from.Y);
    if (!SamePixels(back, canvas))
        Fail("the line (%d, %d)-(%d, %d) differs drawn the other way", from.X, from.Y, x, y);
}

void CheckedFillRect(TCanvas& canvas, picture::TRect r) {
    const TCanvas before = canvas;
    canvas.FillRect(r);
    CheckState("FillRect", before, canvas, before.PenPos);
    const Pixel brush = Shown(before.Brush.Color);
    // The corners are taken as given, not sorted: with Left 5 and Right 2 Holds is false
    // everywhere, so no pixel may change and none is required.
    const Box box{r.Left, r.Top, r.Right, r.Bottom};
    CheckChanges("FillRect", before, canvas, box, brush, brush);
    for (std::int32_t y = 0; y < canvas.Height(); ++y)
        for (std::int32_t x = 0; x < canvas.Width(); ++x)
            if (Holds(box, x, y) && canvas.PixelAt(x, y) != brush)
                Fail("FillRect(%d, %d, %d, %d) missed pixel (%d, %d)", r.Left, r.Top, r.Right,
                     r.Bottom, x, y);
}

} // namespace fuzz
