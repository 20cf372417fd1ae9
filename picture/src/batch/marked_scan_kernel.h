#pragma once
// The marked-anchor scan written once over a vector of N words; each file that includes it
// compiles it for its own instruction set. Internal linkage only, as for the rewind's kernel.

#include "picture/random.h"
#include "random/word_vectors.h"

#include <bit>
#include <cstddef>
#include <cstdint>

namespace picture::detail {
namespace {

constexpr int kDrawsPerButterfly = 6;

// The filter's bits as one run of words: cell (col, row) is bit i % 64 of word i / 64, with
// i = row * stride + col.
struct MarkedWords {
    const std::uint64_t* words;
    std::uint32_t stride; // bits per row
};

inline bool IsMarked(const MarkedWords& m, std::uint32_t col, std::uint32_t row) noexcept {
    const std::uint32_t i = row * m.stride + col;
    return (m.words[i >> 6] >> (i & 63) & 1u) != 0;
}

inline bool ScalarMarked(const std::uint32_t* raw, std::ptrdiff_t k, std::int32_t W, std::int32_t H,
                         const MarkedWords& m) noexcept {
    const std::uint32_t* b = raw + k * kDrawsPerButterfly;
    return IsMarked(m, static_cast<std::uint32_t>(TRandom::Scale(TRandom::Temper(b[0]), W)),
                    static_cast<std::uint32_t>(TRandom::Scale(TRandom::Temper(b[1]), H)));
}

// floor(u * n / 2^32) in 32-bit lanes, for n < 2^16: with u = hi * 2^16 + lo it is
// floor((hi * n + floor(lo * n / 2^16)) / 2^16), and no product or sum leaves 32 bits.
template <class V> V ScaleLanes(V u, std::uint32_t n) noexcept {
    return ((u >> 16) * n + (((u & 0xFFFFu) * n) >> 16)) >> 16;
}

// 1. Read the anchor words of the vector's butterflies: gather(their first word, x, y).
// 2. Temper and scale them to cells, all lanes at once.
// 3. Test each lane's bit (test gives lane j's in bit j); the first vector from the end with
//    one set gives the answer, its last lane set.
template <class V, class Gather, class Test>
std::ptrdiff_t LastMarkedLanes(const std::uint32_t* raw, std::ptrdiff_t end, std::int32_t W,
                               std::int32_t H, const MarkedWords& m, Gather gather,
                               Test test) noexcept {
    constexpr int N = sizeof(V) / sizeof(std::uint32_t);
    std::ptrdiff_t k = end;
    for (; k >= N; k -= N) {
        V x, y;
        gather(raw + (k - N) * kDrawsPerButterfly, x, y);
        const V col = ScaleLanes(TRandom::TemperEach(x), static_cast<std::uint32_t>(W));
        const V row = ScaleLanes(TRandom::TemperEach(y), static_cast<std::uint32_t>(H));
        if (const unsigned hits = test(m, col, row)) return k - N + (31 - std::countl_zero(hits));
    }
    while (k-- > 0)
        if (ScalarMarked(raw, k, W, H, m)) return k;
    return -1;
}

// Four butterflies' anchor words from four loads: words 0, 1 of the first, 6, 7 of the second
// (words 2, 3 of the group's second vector), and so on.
inline void GatherFourPairs(const std::uint32_t* b, Four& x, Four& y) noexcept {
    const Four low = __builtin_shufflevector(Load<Four>(b), Load<Four>(b + 4), 0, 1, 6, 7);
    const Four high = __builtin_shufflevector(Load<Four>(b + 12), Load<Four>(b + 16), 0, 1, 6, 7);
    x = __builtin_shufflevector(low, high, 0, 2, 4, 6);
    y = __builtin_shufflevector(low, high, 1, 3, 5, 7);
}

// Lane j's cell marked, in bit j: one lane at a time, as 128-bit vectors have no gather.
template <class V> unsigned TestLanes(const MarkedWords& m, V col, V row) noexcept {
    constexpr int N = sizeof(V) / sizeof(std::uint32_t);
    const V i = row * m.stride + col;
    unsigned hits = 0;
    for (int j = 0; j < N; ++j)
        hits |= static_cast<unsigned>(m.words[i[j] >> 6] >> (i[j] & 63) & 1u) << j;
    return hits;
}

} // namespace
} // namespace picture::detail
