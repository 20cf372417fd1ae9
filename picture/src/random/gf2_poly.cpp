#include "gf2_poly.h"

#include <algorithm>
#include <bit>
#include <functional>
#include <stdexcept>

namespace picture::gf2 {

namespace {

// Words of excess moved down together by the far terms of a modulus (measured).
constexpr std::size_t kWide = 32;

// The 32 low bits of v moved to the even bit positions: squaring is linear over GF(2).
std::uint64_t Spread(std::uint64_t v) noexcept {
    v &= 0xFFFFFFFFu;
    v = (v | (v << 16)) & 0x0000FFFF0000FFFFu;
    v = (v | (v << 8)) & 0x00FF00FF00FF00FFu;
    v = (v | (v << 4)) & 0x0F0F0F0F0F0F0F0Fu;
    v = (v | (v << 2)) & 0x3333333333333333u;
    v = (v | (v << 1)) & 0x5555555555555555u;
    return v;
}

// p += the n words moved[1..n] (moved[0] and moved[n + 1] are 0), taken from p[from] on,
// moved down by d.
void AddMoved(Poly& p, const std::uint64_t* moved, std::size_t n, std::size_t from,
              Drop d) noexcept {
    // Word k of `moved` lands on p[from - d.words - 1 + k]; the word below p[0] would only
    // receive zeros, since no bit lands below x^0.
    const std::size_t skip = d.words + 1 > from ? d.words + 1 - from : 0;
    std::uint64_t* out = p.data() + (from + skip - d.words - 1);
    const int b = d.bits;
    for (std::size_t k = skip; k <= n; ++k, ++out)
        *out ^= (moved[k] >> b) | ((moved[k + 1] << (63 - b)) << 1);
}

int BitLength(U128 e) noexcept {
    const auto hi = static_cast<std::uint64_t>(e >> 64), lo = static_cast<std::uint64_t>(e);
    return hi ? 128 - std::countl_zero(hi) : 64 - std::countl_zero(lo);
}

} // namespace

SparseModulus::SparseModulus(std::span<const int> exponents) {
    if (exponents.empty() || exponents.back() < 0 ||
        std::adjacent_find(exponents.begin(), exponents.end(), std::less_equal<>()) !=
            exponents.end())
        throw std::invalid_argument("exponents must be strictly decreasing and >= 0");
    degree_ = exponents.front();
    if (degree_ < 1) throw std::invalid_argument("the degree must be 1 or more");
    const std::span<const int> low = exponents.subspan(1);
    if (!low.empty() && degree_ - low.front() < 64)
        throw std::invalid_argument("the second term must lie 64 or more below the degree");
    block_ = std::max<std::size_t>(
        1, static_cast<std::size_t>(low.empty() ? degree_ : degree_ - low.front()) / 64);
    wide_ = std::max(block_, kWide);
    for (const int e : low) {
        const Drop d{static_cast<std::size_t>(degree_ - e) / 64, (degree_ - e) % 64};
        (d.words < wide_ ? near_ : far_).push_back(d);
    }
}

void SparseModulus::Reduce(Poly& p) const {
    // x^D = (the low terms) mod m, so an excess bit at D + i becomes the low terms moved up by
    // i: every term moves it down by its distance from D, by block_ words or more.
    // 1. Take a chunk of up to wide_ words from the top of the excess out of p, block_ words
    //    at a time from its top; each block adds itself back at once for the near terms (those
    //    that move less than wide_ words), which may land further down in the chunk.
    // 2. The chunk, now complete, adds itself back for the far terms, all below the chunk,
    //    in long loops.
    // 3. Repeat until no word above D is left.
    const std::size_t base = static_cast<std::size_t>(degree_) / 64;
    const std::uint64_t excess = ~std::uint64_t{0} << (degree_ % 64);
    // Each with one zero word below and above the words it holds.
    std::vector<std::uint64_t> chunk(wide_ + 2), block(block_ + 2);
    for (std::size_t top = p.size(); top > base;) {
        const std::size_t from = std::max(base, top - std::min(top, wide_));
        std::fill(chunk.begin(), chunk.end(), 0);
        for (std::size_t high = top; high > from;) {
            const std::size_t low = std::max(from, high - std::min(high, block_));
            std::fill(block.begin(), block.end(), 0);
            for (std::size_t i = low; i < high; ++i) {
                const std::uint64_t mask = i == base ? excess : ~std::uint64_t{0};
                block[1 + i - low] = chunk[1 + i - from] = p[i] & mask;
                p[i] &= ~mask;
            }
            for (const Drop d : near_)
                AddMoved(p, block.data(), high - low, low, d);
            high = low;
        }
        for (const Drop d : far_)
            AddMoved(p, chunk.data(), top - from, from, d);
        top = from;
    }
    p.resize(Words());
}

void SparseModulus::SquareReduce(Poly& p) const {
    Poly sq(2 * p.size());
    for (std::size_t i = 0; i < p.size(); ++i) {
        sq[2 * i] = Spread(p[i]);
        sq[2 * i + 1] = Spread(p[i] >> 32);
    }
    Reduce(sq);
    p.swap(sq);
}

void SparseModulus::MulXReduce(Poly& p) const {
    p.push_back(0);
    for (std::size_t i = p.size() - 1; i > 0; --i)
        p[i] = (p[i] << 1) | (p[i - 1] >> 63);
    p[0] <<= 1;
    Reduce(p);
}

Poly SparseModulus::XPow(U128 e) const {
    Poly p(Words(), 0);
    const int length = BitLength(e);
    // 1. Start from x^v for the longest leading part v of e that is below the degree: no
    //    reduction yet.
    int rest = length;
    U128 v = 0;
    while (rest > 0 && ((v << 1) | ((e >> (rest - 1)) & 1u)) < static_cast<U128>(degree_)) {
        v = (v << 1) | ((e >> (rest - 1)) & 1u);
        --rest;
    }
    const auto start = static_cast<std::size_t>(v);
    p[start / 64] = std::uint64_t{1} << (start % 64);
    // 2. Each further bit of e doubles the exponent and adds the bit.
    for (int i = rest - 1; i >= 0; --i) {
        SquareReduce(p);
        if ((e >> i) & 1u) MulXReduce(p);
    }
    return p;
}

} // namespace picture::gf2
