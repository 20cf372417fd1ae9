#pragma once
// The rewind's loops written once over a vector of N words; each file that includes it
// compiles them for its own instruction set. Internal linkage only, so that code built for a
// wider instruction set never stands in for another file's.

#include "mt19937.h"
#include "word_vectors.h"

#include <cstdint>

namespace picture::mt19937 {
namespace {

constexpr std::uint32_t kUpper = 0x80000000u, kLower = 0x7FFFFFFFu, kMatrix = 0x9908B0DFu;

// Word k of the sequence from the words 396, 397, 623 and 624 after it. A twist makes
// s[k + 624] = s[k + 397] ^ G(y) with y = upper(s[k]) | lower(s[k + 1]); G only shifts y right
// and adds the matrix when y is odd, so the top bit of the sum gives y's low bit and y follows.
// s[k]'s upper bit comes from y of step k, its lower bits from y of step k - 1.
template <class V> V UnG(V t) noexcept {
    const V odd = t >> 31;
    return ((t ^ ((V{} - odd) & kMatrix)) << 1) | odd;
}

template <class V> V Earlier(V s396, V s397, V s623, V s624) noexcept {
    return (UnG(s624 ^ s397) & kUpper) | (UnG(s623 ^ s396) & kLower);
}

// 1. Words 228..623 of the earlier block read the later block only: all at once.
// 2. Words 1..226 read words 397..623 of the earlier block, done by step 1.
// 3. Words 227 and 0 read both.
// Every word depends on the later block and on step 1 only, so vectors may overlap at the end
// of a range: a word computed twice comes out the same.
template <class V> void RewindLanes(const std::uint32_t* p, std::uint32_t* q) noexcept {
    constexpr int N = sizeof(V) / sizeof(std::uint32_t);
    static_assert(kWords == 624 && kMiddle == 397);
    const auto step1 = [&](int i) {
        Store<V>(q + i, Earlier(Load<V>(p + i - 228), Load<V>(p + i - 227), Load<V>(p + i - 1),
                                Load<V>(p + i)));
    };
    for (int i = 228; i + N <= kWords; i += N)
        step1(i);
    step1(kWords - N);
    const auto step2 = [&](int i) {
        Store<V>(q + i, Earlier(Load<V>(q + i + 396), Load<V>(q + i + 397), Load<V>(p + i - 1),
                                Load<V>(p + i)));
    };
    for (int i = 1; i + N <= 227; i += N)
        step2(i);
    step2(227 - N);
    q[227] = Earlier(q[623], p[0], p[226], p[227]);
    q[0] = Earlier(q[396], q[397], q[623], p[0]);
}

} // namespace
} // namespace picture::mt19937
