#pragma once
// Wide integer helpers for exact geometry: products of two 128-bit values compared in 256
// bits, and floor division.

#include <cassert>
#include <cstdint>

namespace picture::detail {

__extension__ typedef unsigned __int128 U128;
__extension__ typedef __int128 I128;

inline U128 Abs(I128 v) noexcept {
    return v < 0 ? static_cast<U128>(-v) : static_cast<U128>(v);
}

// a * b <= c * d, exactly, for any 128-bit unsigned operands.
inline bool ProductLE(U128 a, U128 b, U128 c, U128 d) noexcept {
    struct U256 {
        U128 hi, lo;
    };
    const auto mul = [](U128 x, U128 y) {
        const std::uint64_t x0 = static_cast<std::uint64_t>(x),
                            x1 = static_cast<std::uint64_t>(x >> 64);
        const std::uint64_t y0 = static_cast<std::uint64_t>(y),
                            y1 = static_cast<std::uint64_t>(y >> 64);
        const U128 p00 = static_cast<U128>(x0) * y0, p01 = static_cast<U128>(x0) * y1;
        const U128 p10 = static_cast<U128>(x1) * y0, p11 = static_cast<U128>(x1) * y1;
        const U128 mid =
            (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
        return U256{p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64),
                    (mid << 64) | static_cast<std::uint64_t>(p00)};
    };
    const U256 l = mul(a, b), r = mul(c, d);
    return l.hi < r.hi || (l.hi == r.hi && l.lo <= r.lo);
}

// floor(n / d) for d != 0.
inline I128 FloorDiv(I128 n, I128 d) noexcept {
    assert(d != 0);
    if (d < 0) n = -n, d = -d;
    const I128 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) noexcept {
    return static_cast<std::int64_t>(FloorDiv(static_cast<I128>(n), static_cast<I128>(d)));
}

} // namespace picture::detail
