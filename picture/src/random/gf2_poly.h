#pragma once
// Polynomials over GF(2), as far as jumping a linear generator ahead needs them.

#include "canvas/wide.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace picture::gf2 {

using detail::U128;

// Bit i of word i / 64 is the coefficient of x^i.
using Poly = std::vector<std::uint64_t>;

// A term of a modulus below its degree D, as its distance from D in words and bits.
struct Drop {
    std::size_t words;
    int bits;
};

// Arithmetic modulo a sparse polynomial m whose second-highest term lies at least 64 below
// its degree: a reduction costs one shifted pass over the excess per term of m.
class SparseModulus {
public:
    // exponents: m's terms, strictly decreasing, the last one >= 0. Throws
    // std::invalid_argument if they are not, or if the gap under the degree is below 64.
    explicit SparseModulus(std::span<const int> exponents);

    int Degree() const noexcept { return degree_; }
    // x^e mod m, in exactly (Degree() + 63) / 64 words.
    Poly XPow(U128 e) const;

private:
    // p <- p mod m, leaving p at Words() words.
    void Reduce(Poly& p) const;
    // p <- p^2 mod m.
    void SquareReduce(Poly& p) const;
    // p <- x * p mod m.
    void MulXReduce(Poly& p) const;
    std::size_t Words() const noexcept { return static_cast<std::size_t>(degree_ + 63) / 64; }

    int degree_ = 0;
    std::size_t block_ = 1;        // no term moves a bit by fewer words
    std::size_t wide_ = 1;         // words of a chunk (see Reduce)
    std::vector<Drop> near_, far_; // the terms moving by fewer words than wide_, the others
};

} // namespace picture::gf2
