#include "picture/random.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace picture {
namespace {

// The jump of a whole "motýľov" command at the largest count (six draws per butterfly),
// against the reference stepping every output: tens of seconds.
TEST(JumpAheadSlow, MatchesDiscardOverTheLargestCommand) {
    constexpr std::int32_t kSeed = 20240611;
    constexpr int kPrior = 300;
    constexpr std::uint64_t kDistance = 6 * 2147483647ull;

    TRandom jumped;
    jumped.RandSeed = kSeed;
    for (int i = 0; i < kPrior; ++i)
        jumped.Next();
    jumped.JumpAhead(kDistance);

    std::mt19937 reference(static_cast<std::uint32_t>(kSeed));
    reference.discard(kPrior + kDistance);
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(jumped.Next(), reference()) << "output " << i;
}

} // namespace
} // namespace picture
