// Running the generator backwards against running it forwards, for every vector width.

#include "picture/random.h"
#include "random/rewind.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

namespace picture {
namespace {

using mt19937::Lanes;

constexpr Lanes kAllLanes[] = {Lanes::kOne, Lanes::kFour, Lanes::kEight};

const char* Name(Lanes lanes) {
    switch (lanes) {
    case Lanes::kOne:
        return "one lane";
    case Lanes::kFour:
        return "four lanes";
    case Lanes::kEight:
        return "eight lanes";
    }
    return "?";
}

// Blocks of one sequence: the seed block, then each twist of the one before.
std::vector<mt19937::Block> Twisted(std::uint32_t seed, int twists) {
    std::vector<mt19937::Block> blocks(1);
    mt19937::Seed(blocks[0], seed);
    for (int t = 0; t < twists; ++t) {
        blocks.push_back(blocks.back());
        mt19937::Twist(blocks.back());
    }
    return blocks;
}

TEST(Rewind, UndoesEveryTwistOfASequence) {
    for (const Lanes lanes : kAllLanes)
        for (const std::uint32_t seed : {0u, 5489u, 0xFFFFFFFFu}) {
            SCOPED_TRACE(::testing::Message() << Name(lanes) << ", seed " << seed);
            const auto blocks = Twisted(seed, 40);
            for (std::size_t t = blocks.size() - 1; t > 0; --t) {
                mt19937::Block earlier{};
                mt19937::Rewind(blocks[t], earlier, lanes);
                // The seed block's word 0 is the seed, which no twist recorded but its top bit.
                const std::size_t from = t == 1 ? 1 : 0;
                for (std::size_t k = from; k < earlier.size(); ++k)
                    ASSERT_EQ(earlier[k], blocks[t - 1][k]) << "twist " << t << ", word " << k;
                if (t == 1) {
                    EXPECT_EQ(earlier[0] >> 31, blocks[0][0] >> 31);
                }
            }
        }
}

// Any 624 words are a state: the vector paths must agree with the plain one on blocks no
// seed gives, bit patterns of every kind in every position.
TEST(Rewind, VectorWidthsAgreeWithThePlainLoopOnArbitraryBlocks) {
    std::mt19937 fill(7);
    for (int round = 0; round < 200; ++round) {
        mt19937::Block later;
        for (auto& w : later)
            w = static_cast<std::uint32_t>(fill());
        mt19937::Block plain{};
        mt19937::Rewind(later, plain, Lanes::kOne);
        for (const Lanes lanes : {Lanes::kFour, Lanes::kEight}) {
            mt19937::Block wide{};
            mt19937::Rewind(later, wide, lanes);
            ASSERT_EQ(wide, plain) << Name(lanes) << ", round " << round;
        }
    }
}

// Reading back gives the outputs drawn (before tempering), newest last, from any index and in
// spans of any length, including ones longer than a block.
TEST(BackwardWords, ReadsBackTheOutputsDrawn) {
    for (const Lanes lanes : kAllLanes)
        for (const int drawn : {624 * 9, 624 * 9 + 1, 624 * 9 + 300, 624 * 10 - 1}) {
            SCOPED_TRACE(::testing::Message() << Name(lanes) << ", " << drawn << " drawn");
            TRandom rng;
            rng.RandSeed = 99;
            std::mt19937 reference(99);
            std::vector<std::uint32_t> forward(static_cast<std::size_t>(drawn));
            for (auto& u : forward) {
                u = reference();
                rng.Next();
            }
            mt19937::BackwardWords back(rng.StateWords(), rng.StateIndex(), lanes);
            std::size_t end = forward.size();
            for (const std::size_t span : {1, 5, 624, 1000, 7, 623, 1249, 2000}) {
                const std::size_t n = std::min(span, end);
                std::vector<std::uint32_t> got(n);
                back.ReadBack(got);
                for (std::size_t k = 0; k < n; ++k)
                    ASSERT_EQ(TRandom::Temper(got[k]), forward[end - n + k])
                        << "word " << end - n + k;
                end -= n;
            }
        }
}

} // namespace
} // namespace picture
