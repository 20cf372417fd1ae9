// The late-batch scan for the last butterfly whose anchor is still marked, for every vector
// width, against the anchors worked out one by one through the random source's own formulas.

#include "batch/marked_scan.h"
#include "batch/row_bits.h"
#include "picture/random.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace picture {
namespace {

using detail::LastMarked;
using detail::RowBits;
using mt19937::Lanes;

constexpr Lanes kAllLanes[] = {Lanes::kOne, Lanes::kFour, Lanes::kEight};

// The last of butterflies 0 .. end - 1 whose anchor is marked, one by one.
std::ptrdiff_t Expected(const std::vector<std::uint32_t>& raw, std::ptrdiff_t end, std::int32_t W,
                        std::int32_t H, const RowBits& marked) {
    for (std::ptrdiff_t k = end; k-- > 0;) {
        const auto i = static_cast<std::size_t>(k) * 6;
        if (marked.Test(TRandom::Scale(TRandom::Temper(raw[i]), W),
                        TRandom::Scale(TRandom::Temper(raw[i + 1]), H)))
            return k;
    }
    return -1;
}

struct Grid {
    const char* name;
    std::int32_t width, height;
    int marks; // cells marked at random
    int every; // and the anchor of every such butterfly, from the first (0: none)
};

// The picture's own anchor range, a range one cell short of the lanes' 16-bit limit (scaling
// from 32 bits in two halves must stay exact), one past it (the plain loop takes over), and
// grids so sparse or full that a scan ends at once or never finds one.
constexpr Grid kGrids[] = {
    {"the picture's anchors, few marked", 518, 407, 40, 37},
    {"the picture's anchors, many marked", 518, 407, 20000, 0},
    {"nothing marked", 518, 407, 0, 0},
    {"65535 wide", 65535, 3, 3000, 11},
    {"65536 wide", 65536, 2, 3000, 11},
    {"one row of 63", 63, 1, 5, 0},
};

TEST(LastMarked, EveryWidthFindsTheLastMarkedAnchorFromEveryEnd) {
    std::mt19937 words(20261218);
    for (const Grid& g : kGrids) {
        const auto mark = [&](RowBits& bits, std::int32_t x, std::int32_t y) {
            bits.SetRange(y, x, x + 1);
        };
        RowBits marked(g.width, g.height, false);
        for (int m = 0; m < g.marks; ++m)
            mark(marked, static_cast<std::int32_t>(words() % static_cast<std::uint32_t>(g.width)),
                 static_cast<std::int32_t>(words() % static_cast<std::uint32_t>(g.height)));
        std::vector<std::uint32_t> raw(6 * 1024);
        for (auto& w : raw)
            w = words();
        for (std::size_t k = 0; g.every > 0 && k < 1024; k += static_cast<std::size_t>(g.every))
            mark(marked, TRandom::Scale(TRandom::Temper(raw[6 * k]), g.width),
                 TRandom::Scale(TRandom::Temper(raw[6 * k + 1]), g.height));
        for (const Lanes lanes : kAllLanes)
            for (std::ptrdiff_t end : {0, 1, 3, 4, 7, 8, 9, 15, 16, 17, 1023, 1024}) {
                SCOPED_TRACE(::testing::Message()
                             << g.name << ", lanes " << static_cast<int>(lanes) << ", end " << end);
                EXPECT_EQ(LastMarked(raw, end, g.width, g.height, marked, lanes),
                          Expected(raw, end, g.width, g.height, marked));
            }
    }
}

// Random(n) gives 0 for every n <= 0: every anchor falls on the one cell of a 1 x 1 grid.
TEST(LastMarked, AnEmptyOrNegativeRangeIsOneCell) {
    std::mt19937 words(7);
    std::vector<std::uint32_t> raw(6 * 1024);
    for (auto& w : raw)
        w = words();
    for (const bool set : {true, false}) {
        RowBits marked(1, 1, false);
        if (set) marked.SetRange(0, 0, 1);
        for (const auto& [W, H] : {std::pair{0, -5}, std::pair{-3, 0}, std::pair{INT32_MIN, -1}})
            for (const Lanes lanes : kAllLanes)
                for (const std::ptrdiff_t end : {1, 8, 9, 1024}) {
                    SCOPED_TRACE(::testing::Message()
                                 << W << " x " << H << ", lanes " << static_cast<int>(lanes)
                                 << ", end " << end << (set ? ", marked" : ""));
                    EXPECT_EQ(LastMarked(raw, end, W, H, marked, lanes), set ? end - 1 : -1);
                }
    }
}

} // namespace
} // namespace picture
