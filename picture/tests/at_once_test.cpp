// The batch painter must be indistinguishable from painting the butterflies one by one.

#include "figure_painter.h"
#include "picture/at_once.h"
#include "picture/butterfly.h"
#include "stamp.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

namespace picture {
namespace {

constexpr std::int32_t kW = 518, kH = 407;

void PaintOneByOne(TCanvas& canvas, TRandom& rng, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) {
        const TPoint a = NextAnchor(rng, kW, kH, kOffsetAtOnce);
        DrawButterfly(canvas, rng, a.X, a.Y);
    }
}

// A picture that is not white: an earlier batch elsewhere, so untouched pixels must stay.
TCanvas PaintedPicture() {
    TCanvas canvas(kW, kH);
    TRandom rng;
    for (int i = 0; i < 40; ++i) {
        const TPoint a = NextAnchor(rng, kW, kH, kOffsetOne);
        DrawButterfly(canvas, rng, a.X, a.Y);
    }
    canvas.Brush.Color = 0x123456;
    canvas.FillRect({0, 0, kW, 70}); // the rows a batch never reaches
    return canvas;
}

void ExpectSameOutcome(const TCanvas& fast, TRandom& fastRng, const TCanvas& slow,
                       TRandom& slowRng) {
    EXPECT_EQ(fast.Pen, slow.Pen);
    EXPECT_EQ(fast.Brush, slow.Brush);
    EXPECT_EQ(fast.PenPos, slow.PenPos);
    EXPECT_EQ(fastRng.RandSeed, slowRng.RandSeed);
    std::int64_t differing = 0;
    for (std::int32_t y = 0; y < kH; ++y)
        for (std::int32_t x = 0; x < kW; ++x)
            differing += fast.PixelAt(x, y) != slow.PixelAt(x, y);
    EXPECT_EQ(differing, 0) << "pixels differ";
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(fastRng.Next(), slowRng.Next()) << "draw " << i;
}

struct Batch {
    std::int32_t n;
    std::int32_t seed;
};

class DrawAtOnceMatchesOneByOne : public ::testing::TestWithParam<Batch> {};

TEST_P(DrawAtOnceMatchesOneByOne, OnWhiteAndOnPaintedPictures) {
    const Batch b = GetParam();
    for (const bool painted : {false, true}) {
        SCOPED_TRACE(painted ? "painted picture" : "white picture");
        TCanvas fast = painted ? PaintedPicture() : TCanvas(kW, kH);
        TCanvas slow = fast;
        TRandom fastRng, slowRng;
        fastRng.RandSeed = slowRng.RandSeed = b.seed;
        DrawAtOnce(fast, fastRng, b.n, kW, kH);
        PaintOneByOne(slow, slowRng, b.n);
        ExpectSameOutcome(fast, fastRng, slow, slowRng);
    }
}

// Counts around the plain-loop threshold, small batches, and batches long enough that the
// butterflies still showing reach back past the first chunk of random numbers (a few hundred
// thousand from the end is typical) and, for 200000, all the way to the first butterfly.
INSTANTIATE_TEST_SUITE_P(Counts, DrawAtOnceMatchesOneByOne,
                         ::testing::Values(Batch{0, 1}, Batch{1, 1}, Batch{2, 5}, Batch{7, 0},
                                           Batch{1000, 3}, Batch{2047, 11}, Batch{2048, 11},
                                           Batch{5000, -1}, Batch{200000, 42}, Batch{1500000, 7}),
                         [](const auto& info) {
                             std::string name = "n";
                             name += std::to_string(info.param.n);
                             name += info.param.seed < 0 ? "_seedm" : "_seed";
                             name += std::to_string(std::abs(info.param.seed));
                             return name;
                         });

// A batch that is not started yet still honours a freshly written seed, and a pending one
// that equals the last seed still restarts the sequence.
TEST(DrawAtOnce, HonoursTheSeedWrittenBeforeIt) {
    TRandom fastRng, slowRng;
    fastRng.Randomize(12345);
    slowRng.Randomize(12345);
    TCanvas fast(kW, kH), slow(kW, kH);
    DrawAtOnce(fast, fastRng, 3000, kW, kH);
    PaintOneByOne(slow, slowRng, 3000);
    ExpectSameOutcome(fast, fastRng, slow, slowRng);
}

TEST(DrawAtOnce, NonPositiveCountsDrawNothingAndTakeNoNumbers) {
    for (const std::int32_t n : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(n);
        TCanvas canvas(kW, kH);
        const TCanvas before = canvas;
        TRandom rng, reference;
        DrawAtOnce(canvas, rng, n, kW, kH);
        EXPECT_TRUE(canvas == before);
        EXPECT_EQ(rng.Next(), reference.Next());
    }
}

// The stamp is a cache of what the canvas's own shapes paint: it must agree everywhere,
// including every way the figure can be clipped.
TEST(ButterflyStamp, PaintsWhatTheShapesPaintAtEveryClipping) {
    constexpr std::int32_t w = 120, h = 100;
    const ButterflyColours colours{0x1000102, 0x030405, 0x060708, 0x090A0B};
    const ButterflyStamp& stamp = ButterflyStamp::Get();
    for (std::int32_t X = -170; X <= w - 60; X += 3) {
        for (std::int32_t Y = -260; Y <= h - 150; Y += 4) {
            TCanvas fromStamp(w, h), fromShapes(w, h);
            stamp.Paint(fromStamp, X, Y, colours);
            PaintButterflyShapes(fromShapes, X, Y, colours);
            ASSERT_TRUE(
                std::equal(fromStamp.Pixels(), fromStamp.Pixels() + w * h, fromShapes.Pixels()))
                << "anchor " << X << "," << Y;
        }
    }
}

} // namespace
} // namespace picture
