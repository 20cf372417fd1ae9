// Jumping the random source ahead against stepping it and against the standard library's
// MT19937.

#include "random/jump.h"
#include "picture/random.h"
#include "same.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

namespace picture {
namespace {

using test::SameSource;

// Equal blocks; otherwise the first differing word with both values.
::testing::AssertionResult SameBlock(const mt19937::Block& actual, const mt19937::Block& expected) {
    for (std::size_t k = 0; k < actual.size(); ++k)
        if (actual[k] != expected[k])
            return ::testing::AssertionFailure()
                   << "first differing word " << k << ": " << actual[k] << " vs " << expected[k];
    return ::testing::AssertionSuccess();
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
                SCOPED_TRACE(::testing::Message() << "seed " << seed << ", after " << prior
                                                  << " draws, distance " << distance);
                TRandom jumped;
                jumped.RandSeed = seed;
                Step(jumped, prior);
                TRandom stepped = jumped;
                jumped.JumpAhead(distance);
                Step(stepped, distance);
                EXPECT_TRUE(SameSource(jumped, stepped));

                std::mt19937 reference(static_cast<std::uint32_t>(seed));
                reference.discard(prior + distance);
                ExpectNextOutputs(jumped, reference);
            }
}

// Stepping a bare block: twist when the next word lies past it. Returns the new index.
int StepBlock(mt19937::Block& mt, int index, std::uint64_t draws) {
    for (std::uint64_t i = 0; i < draws; ++i) {
        if (index >= mt19937::kWords) {
            mt19937::Twist(mt);
            index = 0;
        }
        ++index;
    }
    return index;
}

// Index 0, a block just twisted with none of it drawn, never arises from drawing but is
// within the jump's contract.
TEST(AdvanceOutputs, MatchesSteppingFromAFreshlyTwistedBlock) {
    for (const std::uint64_t distance : kDistances) {
        SCOPED_TRACE(::testing::Message() << "distance " << distance);
        mt19937::Block jumped;
        mt19937::Seed(jumped, 5489);
        mt19937::Twist(jumped);
        mt19937::Block stepped = jumped;
        const int jumpedIndex = detail::AdvanceOutputs(jumped, 0, distance);
        const int steppedIndex = StepBlock(stepped, 0, distance);
        EXPECT_EQ(jumpedIndex, steppedIndex);
        EXPECT_TRUE(SameBlock(jumped, stepped));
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
            SCOPED_TRACE(::testing::Message() << "after " << prior << " draws, " << c.a1 << " + "
                                              << c.a2 << " vs " << c.b1 << " + " << c.b2);
            TRandom a, b;
            Step(a, prior);
            Step(b, prior);
            a.JumpAhead(c.a1);
            a.JumpAhead(c.a2);
            b.JumpAhead(c.b1);
            b.JumpAhead(c.b2);
            EXPECT_TRUE(SameSource(a, b));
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
            SCOPED_TRACE(::testing::Message() << c.name << ", distance " << distance);
            TRandom jumped;
            jumped.RandSeed = 1;
            if (c.drawBefore) Step(jumped, 10);
            if (c.writeSeed) jumped.RandSeed = c.seed;
            TRandom stepped = jumped;
            jumped.JumpAhead(distance);
            Step(stepped, distance);
            EXPECT_TRUE(SameSource(jumped, stepped));
            EXPECT_EQ(jumped.Next(), stepped.Next());
        }
}

TEST(AdvanceBlocks, MatchesTwisting) {
    // A seeded block and an arbitrary one: any kWords words are a state, even ones no seed
    // gives.
    mt19937::Block seeded, arbitrary;
    mt19937::Seed(seeded, 5489);
    std::mt19937 fill(99);
    for (auto& word : arbitrary)
        word = static_cast<std::uint32_t>(fill());

    // 32 blocks are the first whose polynomial needs reducing.
    for (const auto& start : {seeded, arbitrary})
        for (const std::uint64_t blocks : {0, 1, 2, 31, 32, 33, 700}) {
            SCOPED_TRACE(::testing::Message() << blocks << " blocks");
            mt19937::Block twisted = start;
            for (std::uint64_t i = 0; i < blocks; ++i)
                mt19937::Twist(twisted);
            mt19937::Block advanced = start;
            detail::AdvanceBlocks(advanced, blocks);
            EXPECT_TRUE(SameBlock(advanced, twisted));
        }
}

} // namespace
} // namespace picture
