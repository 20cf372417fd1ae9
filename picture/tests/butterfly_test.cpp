// The butterfly: where it paints, which random numbers it takes and in what order, the state
// it leaves, and one whole figure kept as a golden picture.

#include "picture/butterfly.h"
#include "reference_figure.h"
#include "same.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <limits>
#include <ostream>
#include <random>
#include <sstream>
#include <string>

namespace picture {
namespace {

using namespace test;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr Pixel kWhite = 0xFFFFFFFFu;

// The colour a value paints: its low 24 bits.
constexpr TColor Low24(TColor c) {
    return TColor{static_cast<std::uint32_t>(c) & 0xFFFFFFu};
}

struct Box {
    std::int32_t left, top, right, bottom; // inclusive
    friend bool operator==(Box, Box) = default;
};

std::ostream& operator<<(std::ostream& os, Box b) {
    return os << "x " << b.left << ".." << b.right << ", y " << b.top << ".." << b.bottom;
}

Box PaintedBox(const TCanvas& c) {
    Box b{c.Width(), c.Height(), -1, -1};
    for (std::int32_t y = 0; y < c.Height(); ++y)
        for (std::int32_t x = 0; x < c.Width(); ++x)
            if (c.PixelAt(x, y) != kWhite) {
                b.left = std::min(b.left, x), b.right = std::max(b.right, x);
                b.top = std::min(b.top, y), b.bottom = std::max(b.bottom, y);
            }
    return b;
}

// The figure's box is x 68..158, y 160..250 in corner coordinates; the 2-pixel pen
// straddles every edge, adding one pixel all round.
TEST(ButterflyTest, AtOriginPaintsItsBoxPlusOnePixelOfPen) {
    TCanvas c(518, 407);
    TRandom r;
    DrawButterfly(c, r, 0, 0);
    EXPECT_EQ(PaintedBox(c), (Box{67, 159, 158, 250}));
}

// However DrawButterfly gets its pixels onto the picture, they and the state it leaves must
// be those of the figure's steps: inside, across every edge, outside, and far away.
TEST(ButterflyTest, PaintsExactlyWhatItsStepsPaint) {
    const TPoint anchors[] = {
        {0, 0},       {-200, -200},      {317, 206},         {-100, 306},
        {417, -100},  {-120, 50},        {450, 50},          {200, -240},
        {200, 240},   {-160, -260},      {460, 260},         {5000, -5000},
        {1 << 30, 0}, {0, -(1 << 30)},   {(1 << 30) - 1, 5}, {-(1 << 30) + 1, 5},
        {kMin, kMin}, {kMax - 158, 100}, {100, kMax - 250},
    };
    TRandom r;
    std::mt19937 ref(0);
    for (const TPoint at : anchors) {
        SCOPED_TRACE(::testing::Message() << at.X << ',' << at.Y);
        TCanvas got(518, 407), want(518, 407);
        // Start from something other than white so painting white would show too.
        for (TCanvas* c : {&got, &want}) {
            c->Brush.Color = TColor{0x00FF00};
            c->FillRect({0, 0, 518, 407});
        }
        DrawButterfly(got, r, at.X, at.Y);
        DrawFigureByHand(want, NextColours(ref), at.X, at.Y);
        EXPECT_TRUE(SameCanvas(got, want));
    }
}

TEST(ButterflyTest, TakesItsColoursInOrderAndLeavesPenBrushAndPosition) {
    // Seed 4's first outline colour is above 0xFFFFFF: it must be kept in the pen as drawn
    // but paint as its low 24 bits.
    for (const std::int32_t seed : {0, 4}) {
        SCOPED_TRACE(seed);
        std::mt19937 ref(static_cast<std::uint32_t>(seed));
        const Colours want = NextColours(ref);
        if (seed == 4) {
            ASSERT_GE(static_cast<std::uint32_t>(want.outline), 0x1000000u) << "pick another seed";
        }

        TCanvas c(200, 300);
        c.Pen = {9, TColor{0x123456}};
        c.Brush.Color = TColor{0x654321};
        c.MoveTo(-1, -1);
        TRandom r;
        r.RandSeed = seed;
        DrawButterfly(c, r, 10, 20);

        EXPECT_EQ(c.Pen.Width, kPenWidth);
        EXPECT_EQ(c.Pen.Color, want.outline);
        EXPECT_EQ(c.Brush.Color, want.body);
        EXPECT_EQ(c.Brush.Style, bsSolid);
        EXPECT_EQ(c.PenPos, (TPoint{130, 180}));
        EXPECT_EQ(c.PixelAt(10 + 67, 20 + 220), ToPixel(Low24(want.outline))) << "outline";
        EXPECT_EQ(c.PixelAt(10 + 90, 20 + 195), ToPixel(want.upper)) << "upper wing";
        EXPECT_EQ(c.PixelAt(10 + 80, 20 + 222), ToPixel(want.lower)) << "lower wing";
        EXPECT_EQ(c.PixelAt(10 + 115, 20 + 240), ToPixel(want.body)) << "body";
        // The body's middle row, over the lower wing: its corners come right-first, yet it
        // is 14 wide plus the pen and centred on x = 115.
        for (std::int32_t x = 106; x <= 123; ++x) {
            const TColor part = x == 106 || x == 123   ? want.lower
                                : x <= 108 || x >= 121 ? Low24(want.outline)
                                                       : want.body;
            EXPECT_EQ(c.PixelAt(10 + x, 20 + 212), ToPixel(part)) << "x = " << x;
        }
    }
}

// The offsets are the commands' own numbers, pinned here; the anchor rule applies them.
TEST(ButterflyTest, AnchorIsXThenYEachLessTheCommandsOffset) {
    struct Case {
        const char* command;
        std::int32_t offset, specified;
    };
    const Case cases[] = {{"one butterfly, and each tick", kOffsetOne, kOneOffset},
                          {"at once", kOffsetAtOnce, kAtOnceOffset}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        EXPECT_EQ(k.offset, k.specified);
        TRandom r;
        std::mt19937 ref(0);
        for (int i = 0; i < 2000; ++i) {
            const TPoint a = NextAnchor(r, kPictureWidth, kPictureHeight, k.offset);
            const std::int32_t x = Scaled(ref(), kPictureWidth) - k.specified;
            const std::int32_t y = Scaled(ref(), kPictureHeight) - k.specified;
            ASSERT_EQ(a, (TPoint{x, y})) << "anchor " << i;
        }
    }
}

// A butterfly nobody can see still takes its six numbers, or every later one would change.
TEST(ButterflyTest, WhollyOutsideChangesNoPixelButTakesSixNumbers) {
    const TPoint anchors[] = {{-160, 100},  {451, 100},   {100, -251}, {100, 248},
                              {kMin, kMin}, {kMax, kMax}, {kMin, kMax}};
    for (const TPoint at : anchors) {
        SCOPED_TRACE(::testing::Message() << at.X << ',' << at.Y);
        TCanvas c(518, 407);
        TRandom r;
        NextAnchor(r, kPictureWidth, kPictureHeight, kOneOffset);
        DrawButterfly(c, r, at.X, at.Y);
        EXPECT_EQ(PaintedBox(c), (Box{518, 407, -1, -1})) << "something was painted";

        std::mt19937 ref(0);
        ref.discard(6);
        EXPECT_EQ(r.Next(), ref());
    }
}

// One whole butterfly, one letter per colour: '.' white, '#' outline, 'u' upper wing,
// 'l' lower wing, 'b' body. Set REGENERATE_FIXTURES=1 to rewrite it after a deliberate
// change of the figure, and look at the result before keeping it.
TEST(ButterflyTest, MatchesTheGoldenPicture) {
    const std::string path = std::string(PICTURE_FIXTURES) + "/butterfly.txt";
    TCanvas c(96, 96);
    TRandom r;
    DrawButterfly(c, r, -65, -157);

    std::mt19937 ref(0);
    const Colours k = NextColours(ref);
    std::ostringstream text;
    for (std::int32_t y = 0; y < c.Height(); ++y) {
        for (std::int32_t x = 0; x < c.Width(); ++x) {
            const Pixel p = c.PixelAt(x, y);
            text << (p == kWhite               ? '.'
                     : p == ToPixel(k.outline) ? '#'
                     : p == ToPixel(k.upper)   ? 'u'
                     : p == ToPixel(k.lower)   ? 'l'
                     : p == ToPixel(k.body)    ? 'b'
                                               : '?');
        }
        text << '\n';
    }

    const char* regenerate = std::getenv("REGENERATE_FIXTURES");
    if (regenerate && std::string(regenerate) == "1") {
        std::ofstream(path) << text.str();
        std::cout << "rewrote " << path << '\n';
    }
    std::ifstream in(path);
    ASSERT_TRUE(in) << "missing " << path << "; run once with REGENERATE_FIXTURES=1";
    std::ostringstream golden;
    golden << in.rdbuf();
    EXPECT_EQ(text.str(), golden.str());
}

} // namespace
} // namespace picture
