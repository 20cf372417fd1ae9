// The largest batch of many seeds, read back with the widest vectors this processor has
// against the plain generator: the same pictures and sources. Seconds, so run apart.

#include "batch/at_once_lanes.h"
#include "reference_figure.h"
#include "same.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace picture {
namespace {

TEST(DrawAtOnceWithSlow, ThreeHundredSeedsPaintWhatThePlainGeneratorPaints) {
    using test::kAtOnceOffset, test::kPictureHeight, test::kPictureWidth;
    constexpr std::int32_t kN = 2147483647;
    const mt19937::Lanes fastest = mt19937::FastestLanes();
    TCanvas wide(kPictureWidth, kPictureHeight), plain(kPictureWidth, kPictureHeight);
    for (std::int32_t s = 0; s < 300; ++s) {
        const std::int32_t seed = s * 7919 + 1;
        SCOPED_TRACE(::testing::Message() << "seed " << seed);
        TRandom wideRng, plainRng;
        wideRng.RandSeed = plainRng.RandSeed = seed;
        detail::DrawAtOnceWith(fastest, wide, wideRng, kN, kPictureWidth, kPictureHeight,
                               kAtOnceOffset);
        detail::DrawAtOnceWith(mt19937::Lanes::kOne, plain, plainRng, kN, kPictureWidth,
                               kPictureHeight, kAtOnceOffset);
        ASSERT_TRUE(test::SameCanvas(wide, plain));
        ASSERT_TRUE(test::SameSource(wideRng, plainRng));
    }
}

} // namespace
} // namespace picture
