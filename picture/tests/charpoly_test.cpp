// The stored characteristic polynomial of MT19937, found afresh from the generator's output
// by Berlekamp-Massey.

#include "random/jump.h"
#include "picture/random.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <span>
#include <vector>

namespace picture {
namespace {

// Bit i of word i / 64 is the coefficient of x^i.
using Poly = std::vector<std::uint64_t>;
// The 64 bits of p from bit `at` on; p must hold the word after the one with bit `at`.
std::uint64_t WordAt(const Poly& p, std::size_t at) noexcept {
    const std::size_t w = at / 64, b = at % 64;
    // Two shifts so that b == 0 needs no branch and no shift by 64.
    return (p[w] >> b) | ((p[w + 1] << (63 - b)) << 1);
}

// dst ^= src * x^shift over src's first n words; dst must be long enough.
void XorShifted(Poly& dst, const Poly& src, std::size_t n, std::size_t shift) noexcept {
    const std::size_t w = shift / 64, b = shift % 64;
    for (std::size_t q = 0; q < n; ++q) {
        dst[q + w] ^= src[q] << b;
        dst[q + w + 1] ^= (src[q] >> (63 - b)) >> 1;
    }
}

// The characteristic polynomial of the shortest linear recurrence that generates bits (each 0
// or 1), found by Berlekamp-Massey: its exponents, highest first. It is the minimal
// polynomial of the source when bits holds at least twice its degree.
std::vector<int> MinimalPolynomial(std::span<const std::uint8_t> bits) {
    const std::size_t n = bits.size(), words = n / 64 + 3;
    // The sequence reversed, so that the bits one discrepancy needs are one contiguous run.
    Poly rev(words, 0);
    for (std::size_t j = 0; j < n; ++j)
        if (bits[n - 1 - j] & 1u) rev[j / 64] |= std::uint64_t{1} << (j % 64);

    // c: the connection polynomial 1 + c1 x + ... + cL x^L (L = len) of the shortest
    // recurrence so far; b: c before the last change of L (then blen), gap steps ago.
    // Neither has a term above its length.
    Poly c(words, 0), b(words, 0), saved;
    c[0] = b[0] = 1;
    std::size_t len = 0, blen = 0, gap = 1;
    for (std::size_t k = 0; k < n; ++k) {
        // 1. The discrepancy s_k + c1 s_(k-1) + ... + cL s_(k-L); if 0, c still generates s_k.
        // 2. Otherwise c += x^gap b cancels it; if c was too short to explain s_0..s_k, L
        //    grows to k + 1 - L and the old c becomes b.
        const std::size_t at = n - 1 - k;
        std::uint64_t acc = 0;
        for (std::size_t q = 0; q <= len / 64; ++q)
            acc ^= c[q] & WordAt(rev, at + 64 * q);
        if ((std::popcount(acc) & 1) == 0) {
            ++gap;
            continue;
        }
        if (2 * len <= k) {
            saved = c;
            XorShifted(c, b, blen / 64 + 1, gap);
            blen = len;
            len = k + 1 - len;
            b.swap(saved);
            gap = 1;
        } else {
            XorShifted(c, b, blen / 64 + 1, gap);
            ++gap;
        }
    }

    std::vector<int> exponents;
    for (std::size_t i = 0; i <= len; ++i)
        if ((c[i / 64] >> (i % 64)) & 1u) exponents.push_back(static_cast<int>(len - i));
    return exponents;
}

TEST(Mt19937CharPoly, IsTheMinimalPolynomialOfTheOutput) {
    // Any one output bit is a linear function of the state; as the polynomial is irreducible,
    // the bit sequence of a nonzero state has it as its minimal polynomial.
    constexpr int kDegree = 19937;
    TRandom rng;
    std::vector<std::uint8_t> bits(2 * kDegree);
    for (auto& bit : bits)
        bit = static_cast<std::uint8_t>(rng.Next() & 1u);
    const std::span<const int> stored = detail::Mt19937CharPoly();
    EXPECT_EQ(MinimalPolynomial(bits), std::vector<int>(stored.begin(), stored.end()));
}

} // namespace
} // namespace picture
