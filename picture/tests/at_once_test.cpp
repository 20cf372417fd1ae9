// The batch painter must be indistinguishable from painting the butterflies one by one.

#include "batch/at_once_lanes.h"
#include "figure/figure_painter.h"
#include "figure/stamp.h"
#include "picture/at_once.h"
#include "picture/butterfly.h"
#include "reference_figure.h"
#include "same.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <string>

namespace picture {
namespace {

using namespace test;

constexpr std::int32_t kW = kPictureWidth, kH = kPictureHeight;

void PaintOneByOne(TCanvas& canvas, TRandom& rng, std::int32_t n, std::int32_t W, std::int32_t H,
                   std::int32_t D) {
    for (std::int32_t i = 0; i < n; ++i) {
        const TPoint a = NextAnchor(rng, W, H, D);
        DrawButterfly(canvas, rng, a.X, a.Y);
    }
}

// A picture that is not white: an earlier batch elsewhere, so untouched pixels must stay.
TCanvas PaintedPicture() {
    TCanvas canvas(kW, kH);
    TRandom rng;
    PaintOneByOne(canvas, rng, 40, kW, kH, kOneOffset);
    canvas.Brush.Color = TColor{0x123456};
    canvas.FillRect({0, 0, kW, 70}); // the rows a batch never reaches
    return canvas;
}

struct Batch {
    std::int32_t n;
    std::int32_t seed;
    // Draw from the source with this seed first, then write the same seed again: the
    // batch must still restart the sequence.
    bool reseeded = false;
    std::int32_t w = kW, h = kH;
    // No offset: the at-once command's own, left to DrawAtOnce's default.
    std::optional<std::int32_t> d = std::nullopt;
};

void PrintTo(const Batch& b, std::ostream* os) {
    *os << b.n << " butterflies, seed " << b.seed << (b.reseeded ? " written again" : "") << ", "
        << b.w << 'x' << b.h << ", offset " << (b.d ? std::to_string(*b.d) : "default");
}

class DrawAtOnceMatchesOneByOne : public ::testing::TestWithParam<Batch> {};

TEST_P(DrawAtOnceMatchesOneByOne, OnWhiteAndOnPaintedPictures) {
    const Batch b = GetParam();
    for (const bool painted : {false, true}) {
        SCOPED_TRACE(painted ? "painted picture" : "white picture");
        TCanvas fast = painted ? PaintedPicture() : TCanvas(kW, kH);
        TCanvas slow = fast;
        TRandom fastRng, slowRng;
        for (TRandom* rng : {&fastRng, &slowRng}) {
            rng->RandSeed = b.seed;
            if (b.reseeded) {
                rng->Next();
                rng->RandSeed = b.seed;
            }
        }
        if (b.d)
            DrawAtOnce(fast, fastRng, b.n, b.w, b.h, *b.d);
        else
            DrawAtOnce(fast, fastRng, b.n, b.w, b.h);
        PaintOneByOne(slow, slowRng, b.n, b.w, b.h, b.d.value_or(kAtOnceOffset));
        EXPECT_TRUE(SameCanvas(fast, slow));
        EXPECT_TRUE(SameSource(fastRng, slowRng));
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(fastRng.Next(), slowRng.Next()) << "draw " << i;
    }
}

std::string BatchName(const ::testing::TestParamInfo<Batch>& info) {
    const Batch& b = info.param;
    std::string name;
    const auto add = [&](const char* label, std::int32_t v) {
        name += label;
        if (v < 0) name += 'm';
        name += std::to_string(std::abs(static_cast<std::int64_t>(v)));
    };
    add("n", b.n);
    add("_seed", b.seed);
    if (b.reseeded) name += "_reseeded";
    if (b.w != kW || b.h != kH) {
        add("_", b.w);
        add("x", b.h);
    }
    if (b.d) add("_d", *b.d);
    return name;
}

// Counts around the plain-loop threshold, small batches, and batches long enough that the
// butterflies still showing reach back past the first chunk of random numbers (a few hundred
// thousand from the end is typical) and, for 200000, all the way to the first butterfly.
// Then seeds written before the batch, and anchor ranges other than the command's: narrower
// than the gaps inside the figure, a single anchor (also where the range is empty or
// negative: Random gives 0), and offsets of either sign.
INSTANTIATE_TEST_SUITE_P(Counts, DrawAtOnceMatchesOneByOne,
                         ::testing::Values(Batch{0, 1}, Batch{1, 1}, Batch{2, 5}, Batch{7, 0},
                                           Batch{1000, 3}, Batch{2047, 11}, Batch{2048, 11},
                                           Batch{5000, -1}, Batch{200000, 42}, Batch{1500000, 7},
                                           Batch{.n = 3000, .seed = 12345, .reseeded = true},
                                           Batch{.n = 5000, .seed = 2, .w = 3, .h = 5, .d = 100},
                                           Batch{.n = 4000, .seed = 3, .w = 1, .h = 1, .d = 0},
                                           Batch{.n = 4000, .seed = 6, .w = 0, .h = -5, .d = 9},
                                           Batch{.n = 3000, .seed = 4, .w = 40, .h = 30, .d = -50},
                                           Batch{.n = 2500, .seed = 5, .d = kOneOffset}),
                         BatchName);

TEST(DrawAtOnce, NonPositiveCountsDrawNothingAndTakeNoNumbers) {
    for (const std::int32_t n : {0, -1, INT32_MIN}) {
        SCOPED_TRACE(n);
        TCanvas canvas(kW, kH);
        const TCanvas before = canvas;
        TRandom rng, reference;
        DrawAtOnce(canvas, rng, n, kW, kH);
        EXPECT_TRUE(SameCanvas(canvas, before));
        EXPECT_EQ(rng.Next(), reference.Next());
    }
}

// The vector widths read back the same numbers as the plain generator: the same picture and
// source, wherever the batch starts in a block of the state and however far back it reads
// (2048 and 20000 butterflies read back to the first one, whose words may be the first the
// seed gives).
TEST(DrawAtOnceWith, EveryVectorWidthPaintsWhatThePlainGeneratorPaints) {
    struct Case {
        std::int32_t seed;
        int prior; // numbers drawn before the batch
        std::int32_t n;
    };
    const Case cases[] = {{1, 0, 2048},       {2, 300, 20000},     {3, 624, 20000},
                          {4, 0, 2147483647}, {-9, 1, 2147483647}, {77, 623, 1000003}};
    for (const Case& c : cases)
        for (const mt19937::Lanes lanes : {mt19937::Lanes::kFour, mt19937::Lanes::kEight}) {
            SCOPED_TRACE(::testing::Message()
                         << "seed " << c.seed << ", " << c.prior << " drawn, " << c.n
                         << " butterflies, " << static_cast<int>(lanes));
            TCanvas wide(kW, kH), plain(kW, kH);
            TRandom wideRng, plainRng;
            for (TRandom* rng : {&wideRng, &plainRng}) {
                rng->RandSeed = c.seed;
                for (int i = 0; i < c.prior; ++i)
                    rng->Next();
            }
            detail::DrawAtOnceWith(lanes, wide, wideRng, c.n, kW, kH, kAtOnceOffset);
            detail::DrawAtOnceWith(mt19937::Lanes::kOne, plain, plainRng, c.n, kW, kH,
                                   kAtOnceOffset);
            EXPECT_TRUE(SameCanvas(wide, plain));
            EXPECT_TRUE(SameSource(wideRng, plainRng));
        }
}

// The stamp is a cache of what the canvas's own shapes paint: it must agree everywhere,
// including every way the figure can be clipped.
TEST(ButterflyStamp, PaintsWhatTheShapesPaintAtEveryClipping) {
    constexpr std::int32_t w = 120, h = 100;
    const ButterflyColours colours{TColor{0x1000102}, TColor{0x030405}, TColor{0x060708},
                                   TColor{0x090A0B}};
    const ButterflyStamp& stamp = ButterflyStamp::Get();
    for (std::int32_t X = -170; X <= w - 60; X += 3) {
        for (std::int32_t Y = -260; Y <= h - 150; Y += 4) {
            TCanvas fromStamp(w, h), fromShapes(w, h);
            stamp.Paint(fromStamp, X, Y, colours);
            PaintButterflyShapes(fromShapes, X, Y, colours);
            ASSERT_TRUE(SamePixels(fromStamp, fromShapes)) << "anchor " << X << "," << Y;
        }
    }
}

} // namespace
} // namespace picture
