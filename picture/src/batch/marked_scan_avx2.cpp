// The marked-anchor scan in 256-bit vectors with AVX2's gathers; built for AVX2 and called
// only where the processor has it.

#include "marked_scan_kernel.h"

#include <bit>
#include <immintrin.h>

namespace picture::detail {

static_assert(std::endian::native == std::endian::little);

std::ptrdiff_t LastMarkedEightLanes(const std::uint32_t* raw, std::ptrdiff_t end, std::int32_t W,
                                    std::int32_t H, const std::uint64_t* words,
                                    std::uint32_t stride) noexcept {
    const __m256i pairs = _mm256_setr_epi32(0, 6, 12, 18, 24, 30, 36, 42);
    const auto gather = [&](const std::uint32_t* b, Eight& x, Eight& y) {
        const auto* base = reinterpret_cast<const int*>(b);
        x = reinterpret_cast<Eight>(_mm256_i32gather_epi32(base, pairs, 4));
        y = reinterpret_cast<Eight>(_mm256_i32gather_epi32(base + 1, pairs, 4));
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
