// The random source against the standard library's MT19937, which serves as the independent
// reference, and the seeding rules the commands depend on.

#include "picture/random.h"
#include "reference_figure.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <iterator>
#include <limits>
#include <random>

namespace picture {
namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

using test::Scaled;

// Every run begins from seed 0, so without reseeding each run draws the same numbers.
TEST(RandomTest, FreshSourceDrawsTheMt19937SequenceOfSeedZero) {
    TRandom r;
    std::mt19937 ref(0);
    for (int i = 0; i < 5000; ++i) {
        ASSERT_EQ(r.Next(), ref()) << "draw " << i;
    }
}

TEST(RandomTest, TenThousandthOutputOfSeed5489IsTheStandardOne) {
    TRandom r;
    r.RandSeed = 5489;
    for (int i = 1; i < 10000; ++i)
        r.Next();
    EXPECT_EQ(r.Next(), 4123659995u);
}

// Each call takes exactly one output, whatever n is, so mixed calls stay in step with the
// reference stream.
TEST(RandomTest, RandomScalesOneOutputToTheRange) {
    const std::int32_t ns[] = {518, 407, 0x1000000, 0x1090000, 1, 0, -1, kMax, 2, 3};
    TRandom r;
    std::mt19937 ref(0);
    for (int i = 0; i < 20000; ++i) {
        const std::int32_t n = ns[i % std::size(ns)];
        const std::int32_t got = r.Random(n);
        ASSERT_EQ(got, Scaled(ref(), n)) << "draw " << i << ", n = " << n;
        if (n > 0) {
            ASSERT_GE(got, 0);
            ASSERT_LT(got, n);
        }
    }
}

TEST(RandomTest, RandomOfZeroOneOrLessIsZero) {
    TRandom r;
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(r.Random(1), 0);
        ASSERT_EQ(r.Random(0), 0);
        ASSERT_EQ(r.Random(-5), 0);
        ASSERT_EQ(r.Random(std::numeric_limits<std::int32_t>::min()), 0);
    }
}

TEST(RandomTest, StartsLazilyAndLeavesTheSeedComplemented) {
    TRandom r;
    EXPECT_EQ(r.RandSeed, 0);
    r.Random(10);
    EXPECT_EQ(r.RandSeed, ~0);

    r.RandSeed = 1234;
    r.Random(10);
    EXPECT_EQ(r.RandSeed, ~1234);
    r.Random(10);
    EXPECT_EQ(r.RandSeed, ~1234) << "no restart without a new seed";
}

// Writing the seed that was last used restarts the sequence, because the source compares
// against the complement it left behind.
TEST(RandomTest, WritingTheSameSeedAgainRestartsTheSequence) {
    for (const std::int32_t seed : {0, 1, 42, -1, kMax, std::numeric_limits<std::int32_t>::min()}) {
        SCOPED_TRACE(seed);
        TRandom r;
        r.RandSeed = seed;
        std::uint32_t first[5];
        for (std::uint32_t& u : first)
            u = r.Next();
        r.RandSeed = seed;
        for (const std::uint32_t u : first)
            EXPECT_EQ(r.Next(), u);

        std::mt19937 ref(static_cast<std::uint32_t>(seed));
        for (const std::uint32_t u : first)
            EXPECT_EQ(ref(), u);
    }
}

TEST(RandomTest, RandomizeRestartsFromTheTickCount) {
    // Ticks above 2^31 wrap to negative seeds but must still seed as the unsigned count.
    for (const std::uint32_t tick : {0u, 1u, 123456789u, 0x80000000u, 0xFFFFFFFEu}) {
        SCOPED_TRACE(tick);
        TRandom r;
        for (int i = 0; i < 700; ++i) // past the first regeneration, so a restart shows
            r.Next();
        r.Randomize(tick);
        std::mt19937 ref(tick);
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(r.Next(), ref()) << "draw " << i;
    }
}

TEST(RandomTest, RandomizeTakesTheMillisecondClock) {
    TRandom r;
    const std::uint32_t before = TRandom::GetTickCount();
    r.Randomize();
    const std::uint32_t after = TRandom::GetTickCount();
    const std::uint32_t seed = static_cast<std::uint32_t>(r.RandSeed);
    EXPECT_LE(seed - before, after - before); // wrap-safe: before <= seed <= after
}

} // namespace
} // namespace picture
