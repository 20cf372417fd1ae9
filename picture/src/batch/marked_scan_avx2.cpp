// The marked-anchor scan in 256-bit vectors, the bits fetched with AVX2's gather; built for
// AVX2 and called only where the processor has it.

#include "marked_scan_kernel.h"

#include <bit>
#include <immintrin.h>

namespace picture::detail {

static_assert(std::endian::native == std::endian::little);

std::ptrdiff_t LastMarkedEightLanes(const std::uint32_t* raw, std::ptrdiff_t end, std::int32_t W,
                                    std::int32_t H, const std::uint64_t* words,
                                    std::uint32_t stride) noexcept {
    // Each butterfly's anchor words x and y are one 64-bit pair, pairs 3k of the group: the
    // eight pairs come from six plain loads, two blends and a permute per four.
    const auto gather = [](const std::uint32_t* b, Eight& x, Eight& y) {
        const auto load = [b](int v) {
            return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b) + v);
        };
        // Pairs 0, 3 of v, 6 of v + 1 (its third), 9 of v + 2 (its second), then in order.
        const auto four = [&](int v) {
            const __m256i t = _mm256_blend_epi32(_mm256_blend_epi32(load(v), load(v + 1), 0x30),
                                                 load(v + 2), 0x0C);
            return _mm256_permute4x64_epi64(t, _MM_SHUFFLE(1, 2, 3, 0));
        };
        const __m256 low = _mm256_castsi256_ps(four(0)), high = _mm256_castsi256_ps(four(3));
        const auto ordered = [](__m256 v) {
            return reinterpret_cast<Eight>(
                _mm256_permute4x64_epi64(_mm256_castps_si256(v), _MM_SHUFFLE(3, 1, 2, 0)));
        };
        x = ordered(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(2, 0, 2, 0)));
        y = ordered(_mm256_shuffle_ps(low, high, _MM_SHUFFLE(3, 1, 3, 1)));
    };
    // Bit i of the grid is bit i % 32 of its i / 32nd 32-bit word (the words are little-endian).
    const auto test = [](const MarkedWords& m, Eight col, Eight row) {
        const __m256i i = reinterpret_cast<__m256i>(row * m.stride + col);
        const __m256i word = _mm256_i32gather_epi32(reinterpret_cast<const int*>(m.words),
                                                    _mm256_srli_epi32(i, 5), 4);
        const __m256i bit =
            _mm256_and_si256(_mm256_srlv_epi32(word, _mm256_and_si256(i, _mm256_set1_epi32(31))),
                             _mm256_set1_epi32(1));
        return static_cast<unsigned>(
            _mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(bit, _mm256_set1_epi32(1)))));
    };
    return LastMarkedLanes<Eight>(raw, end, W, H, MarkedWords{words, stride}, gather, test);
}

} // namespace picture::detail
