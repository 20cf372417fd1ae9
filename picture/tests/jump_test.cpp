#include "picture/jump.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace picture {
namespace {

// Every field a later draw depends on.
void ExpectSameState(const TRandom& actual, const TRandom& expected) {
    EXPECT_TRUE(actual.Mt == expected.Mt);
    EXPECT_EQ(actual.Index, expected.Index);
    EXPECT_EQ(actual.Started, expected.Started);
    EXPECT_EQ(actual.SeedCopy, expected.SeedCopy);
    EXPECT_EQ(actual.RandSeed, expected.RandSeed);
}

void Step(TRandom& rng, std::uint64_t draws) {
    for (std::uint64_t i = 0; i < draws; ++i)
        rng.Next();
}

// Enough to cross a block boundary after any landing position.
void ExpectNextOutputs(TRandom& rng, std::mt19937& reference) {
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(rng.Next(), reference()) << "output " << i;
}

// The distances straddle block and state-size boundaries; 1000007 needs a reduced polynomial.
constexpr std::uint64_t kDistances[] = {0, 1, 623, 624, 625, 19936, 19937, 1000007};

TEST(JumpAhead, MatchesSteppingAndDiscardFromEverySeedAndPosition) {
    const std::int32_t seeds[] = {0, 5489, -7};
    // 0 and 624 prior draws leave Index at the end of a block, 625 just past a twist.
    const int priors[] = {0, 1, 300, 623, 624, 625};
    for (const std::int32_t seed : seeds)
        for (const int prior : priors)
            for (const std::uint64_t distance : kDistances) {
                SCOPED_TRACE(testing::Message() << "seed " << seed << ", after " << prior
                                                << " draws, distance " << distance);
                TRandom jumped;
                jumped.RandSeed = seed;
                Step(jumped, prior);
                TRandom stepped = jumped;
                JumpAhead(jumped, distance);
                Step(stepped, distance);
                ExpectSameState(jumped, stepped);

                std::mt19937 reference(static_cast<std::uint32_t>(seed));
                reference.discard(prior + distance);
                ExpectNextOutputs(jumped, reference);
            }
}

// Index 0 arises only from an explicit Twist(), never from Next().
TEST(JumpAhead, MatchesSteppingFromAFreshlyTwistedBlock) {
    for (const std::uint64_t distance : kDistances) {
        SCOPED_TRACE(testing::Message() << "distance " << distance);
        TRandom jumped;
        jumped.Sync();
        jumped.Twist();
        TRandom stepped = jumped;
        JumpAhead(jumped, distance);
        Step(stepped, distance);
        ExpectSameState(jumped, stepped);
    }
}

// Distances far beyond what can be stepped: two jumps must equal two other jumps of the same
// total, up to 2^64 where the landing block no longer fits 64-bit arithmetic.
TEST(JumpAhead, ComposesOverHugeDistances) {
    struct Case {
        std::uint64_t a1, a2, b1, b2;
    };
    constexpr std::uint64_t kMax = ~std::uint64_t{0}, kHalf = std::uint64_t{1} << 63;
    const Case cases[] = {
        {kMax, 1, kHalf, kHalf},
        {kMax, 0, kMax - 624, 624},
        {6 * 2147483647ull, 0, 3 * 2147483647ull, 3 * 2147483647ull},
        {(1ull << 40) + 3, (1ull << 40) - 3, 1ull << 41, 0},
        {123456789012345ull, 98765, 98765, 123456789012345ull},
    };
    for (const int prior : {0, 300, 624})
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "after " << prior << " draws, " << c.a1 << " + "
                                            << c.a2 << " vs " << c.b1 << " + " << c.b2);
            TRandom a, b;
            Step(a, prior);
            Step(b, prior);
            JumpAhead(a, c.a1);
            JumpAhead(a, c.a2);
            JumpAhead(b, c.b1);
            JumpAhead(b, c.b2);
            ExpectSameState(a, b);
        }
}

TEST(JumpAhead, HonoursTheLazyStartLikeDrawing) {
    struct Case {
        const char* name;
        bool drawBefore;
        bool writeSeed;
        std::int32_t seed;
    };
    const Case cases[] = {
        {"never started", false, false, 0},
        {"started, new seed written", true, true, 77},
        {"started, the seed last used written again", true, true, 1},
        {"started, nothing written", true, false, 0},
    };
    for (const Case& c : cases)
        for (const std::uint64_t distance : {0, 1, 5000}) {
            SCOPED_TRACE(testing::Message() << c.name << ", distance " << distance);
            TRandom jumped;
            jumped.RandSeed = 1;
            if (c.drawBefore) Step(jumped, 10);
            if (c.writeSeed) jumped.RandSeed = c.seed;
            TRandom stepped = jumped;
            JumpAhead(jumped, distance);
            Step(stepped, distance);
            ExpectSameState(jumped, stepped);
            EXPECT_EQ(jumped.Next(), stepped.Next());
        }
}

TEST(AdvanceBlocks, MatchesTwisting) {
    // A seeded block and an arbitrary one: any N words are a state, even ones no seed gives.
    std::array<std::uint32_t, TRandom::N> seeded, arbitrary;
    TRandom rng;
    rng.Seed(5489);
    seeded = rng.Mt;
    std::mt19937 fill(99);
    for (auto& word : arbitrary)
        word = static_cast<std::uint32_t>(fill());

    // 32 blocks are the first whose polynomial needs reducing.
    for (const auto& start : {seeded, arbitrary})
        for (const std::uint64_t blocks : {0, 1, 2, 31, 32, 33, 700}) {
            SCOPED_TRACE(testing::Message() << blocks << " blocks");
            rng.Mt = start;
            for (std::uint64_t i = 0; i < blocks; ++i)
                rng.Twist();
            auto advanced = start;
            AdvanceBlocks(advanced, blocks);
            EXPECT_TRUE(advanced == rng.Mt);
        }
}

TEST(Mt19937CharPoly, IsTheMinimalPolynomialOfTheOutput) {
    const auto stored = Mt19937CharPoly();
    EXPECT_EQ(DeriveMt19937CharPoly(), std::vector<int>(stored.begin(), stored.end()));
}

} // namespace
} // namespace picture
