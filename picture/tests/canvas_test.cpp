// The picture: its start, the pixel word colours become, FillRect's rectangle, and the pen,
// brush and position that outlive every operation.

#include "picture/canvas.h"
#include "same.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <utility>

namespace picture {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr Pixel kWhite = 0xFFFFFFFFu;

int CountPixels(const TCanvas& c, Pixel p) {
    int n = 0;
    for (std::int32_t y = 0; y < c.Height(); ++y)
        for (std::int32_t x = 0; x < c.Width(); ++x)
            n += c.PixelAt(x, y) == p;
    return n;
}

TEST(CanvasTest, StartsWhiteWithDefaultPenBrushAndPosition) {
    const TCanvas c(518, 407);
    ASSERT_EQ(c.Width(), 518);
    ASSERT_EQ(c.Height(), 407);
    EXPECT_EQ(CountPixels(c, kWhite), 518 * 407);
    EXPECT_EQ(c.Pen.Width, 1);
    EXPECT_EQ(c.Pen.Color, TColor{0});
    EXPECT_EQ(c.Brush.Color, TColor{0xFFFFFF});
    EXPECT_EQ(c.Brush.Style, bsSolid);
    EXPECT_EQ(c.PenPos, (TPoint{0, 0}));
}

// The buffer is shown as an RGB32 image as it is, so the byte order is part of the contract.
TEST(CanvasTest, ColourReachesPixelsAsOpaqueRgbFromItsLow24Bits) {
    struct Case {
        TColor colour;
        Pixel pixel;
    };
    const Case cases[] = {
        {TColor{0x123456}, 0xFF563412},  // $00BBGGRR becomes 0xffRRGGBB
        {TColor{0x1000001}, 0xFF010000}, // paints like 0x000001
        {TColor{0x108FFFF}, 0xFFFFFF08}, // the largest outline colour, like 0x08FFFF
        {TColor{0xFF00FF00}, 0xFF00FF00}, {TColor{0xFFFFFFFF}, kWhite},
        {TColor{0x1000000}, 0xFF000000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(::testing::PrintToString(k.colour));
        TCanvas c(12, 6);
        c.Brush.Color = k.colour;
        c.FillRect({0, 0, 2, 2});
        EXPECT_EQ(c.PixelAt(1, 1), k.pixel) << "FillRect";

        c.Pen.Color = k.colour;
        c.MoveTo(3, 1);
        c.LineTo(4, 1);
        EXPECT_EQ(c.PixelAt(3, 1), k.pixel) << "LineTo";

        c.Brush.Color = TColor{0x808080};
        c.Ellipse(6, 0, 11, 5); // outline with the pen, inside with the brush
        EXPECT_EQ(c.PixelAt(6, 2), k.pixel) << "Ellipse outline";
        EXPECT_EQ(c.PixelAt(8, 2), 0xFF808080u) << "Ellipse inside";

        c.Pen.Color = TColor{0x808080};
        c.Brush.Color = k.colour;
        c.Ellipse(6, 0, 11, 5);
        EXPECT_EQ(c.PixelAt(8, 2), k.pixel) << "Ellipse fill";
    }
}

TEST(CanvasTest, FillRectPaintsTheHalfOpenRectangleInsideThePicture) {
    constexpr std::int32_t kW = 9, kH = 7;
    const TRect cases[] = {
        {kMin, kMin, kMax, kMax}, // larger than the picture: all of it, nothing else
        {0, 0, kW, kH},
        {2, 1, 5, 4},
        {3, 3, 4, 4},      // one pixel
        {-5, 2, 3, 5},     // off the left
        {6, -4, 20, 3},    // off the top and right
        {1, 5, 8, 100},    // off the bottom
        {-9, -9, 0, 5},    // touching the left edge from outside
        {kW, 0, 20, kH},   // touching the right edge from outside
        {0, kH, kW, kMax}, // touching the bottom edge from outside
        {kMin, kMin, kMin + 5, kMin + 5},
        {kMax - 5, kMax - 5, kMax, kMax},
        {4, 2, 4, 6}, // empty: no width
        {5, 2, 2, 6}, // right < left is never reordered
        {1, 6, 8, 1}, // bottom < top is never reordered
        {kMax, kMax, kMin, kMin},
    };
    for (const TRect r : cases) {
        SCOPED_TRACE(::testing::Message()
                     << r.Left << ',' << r.Top << ',' << r.Right << ',' << r.Bottom);
        TCanvas c(kW, kH);
        c.Brush.Color = TColor{0x0000FF};
        c.FillRect(r);
        for (std::int32_t y = 0; y < kH; ++y)
            for (std::int32_t x = 0; x < kW; ++x) {
                const bool in = r.Left <= x && x < r.Right && r.Top <= y && y < r.Bottom;
                EXPECT_EQ(c.PixelAt(x, y), in ? 0xFFFF0000u : kWhite) << x << ',' << y;
            }
    }
}

// Nothing the picture does resets its pen or brush; only MoveTo and LineTo move the position.
TEST(CanvasTest, PenBrushAndPositionSurviveEveryOperation) {
    TCanvas c(40, 30);
    const TPen pen{5, TColor{0x1234567}};
    const TBrush brush{TColor{0x89ABCDEF}, bsSolid};
    c.Pen = pen;
    c.Brush = brush;
    c.MoveTo(-7, kMax);
    EXPECT_EQ(CountPixels(c, kWhite), 40 * 30) << "MoveTo draws nothing";

    c.Ellipse(kMin, 3, 20, kMax);
    c.FillRect({kMin, kMin, kMax, kMax});
    EXPECT_EQ(c.PenPos, (TPoint{-7, kMax}));
    c.LineTo(kMax, kMin);
    EXPECT_EQ(c.PenPos, (TPoint{kMax, kMin}));
    c.LineTo(4, 4);
    EXPECT_EQ(c.PenPos, (TPoint{4, 4}));
    EXPECT_EQ(c.Pen, pen);
    EXPECT_EQ(c.Brush, brush);
}

// LineTo starts where the last one ended, so a polyline is the union of its segments.
TEST(CanvasTest, LineToContinuesFromThePenPosition) {
    TCanvas chained(30, 20), separate(30, 20);
    for (TCanvas* c : {&chained, &separate})
        c->Pen = {3, TColor{0x00FF00}};
    chained.MoveTo(2, 3);
    chained.LineTo(25, 8);
    chained.LineTo(6, 17);

    separate.MoveTo(2, 3);
    separate.LineTo(25, 8);
    separate.MoveTo(25, 8);
    separate.LineTo(6, 17);
    EXPECT_TRUE(test::SameCanvas(chained, separate));
    EXPECT_GT(CountPixels(chained, ToPixel(TColor{0x00FF00})), 0);
}

// A later shape replaces what it covers instead of blending with it.
TEST(CanvasTest, PaintingIsOpaque) {
    TCanvas c(20, 20);
    c.Brush.Color = TColor{0x0000FF};
    c.FillRect({0, 0, 20, 20});
    c.Pen = {1, TColor{0x00FF00}};
    c.Brush.Color = TColor{0xFF0000};
    c.Ellipse(2, 2, 18, 18);
    EXPECT_EQ(c.PixelAt(10, 10), 0xFF0000FFu);
    EXPECT_EQ(c.PixelAt(2, 10), 0xFF00FF00u);
    EXPECT_EQ(c.PixelAt(0, 0), 0xFFFF0000u);
}

TEST(CanvasTest, EmptyOrNegativeSizeMakesAPictureThatIgnoresDrawing) {
    const std::pair<std::int32_t, std::int32_t> sizes[] = {
        {0, 0}, {-5, 10}, {10, -5}, {kMin, kMin}, {0, 3}};
    for (const auto& [w, h] : sizes) {
        SCOPED_TRACE(::testing::Message() << w << 'x' << h);
        TCanvas c(w, h);
        EXPECT_EQ(c.Width(), w < 0 ? 0 : w);
        EXPECT_EQ(c.Height(), h < 0 ? 0 : h);
        c.Pen.Width = 9;
        c.Ellipse(kMin, kMin, kMax, kMax);
        c.LineTo(kMax, kMax);
        c.FillRect({kMin, kMin, kMax, kMax});
        EXPECT_EQ(c.PenPos, (TPoint{kMax, kMax}));
    }
}

} // namespace
} // namespace picture
