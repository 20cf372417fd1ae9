#pragma once
// Wide integer helpers for exact geometry: products of two 128-bit values compared in 256
// bits, and floor division.

#include <cstdint>

namespace picture::detail {

__extension__ typedef unsigned __int128 u128;
__extension__ typedef __int128 i128;

inline u128 Abs(i128 v) noexcept {
    return v < 0 ? static_cast<u128>(-v) : static_cast<u128>(v);
}

// a * b <= c * d, exactly, for any 128-bit unsigned operands.
inline bool ProductLE(u128 a, u128 b, u128 c, u128 d) noexcept {
    struct U256 {
        u128 hi, lo;
    };
    const auto mul = [](u128 x, u128 y) {
        const std::uint64_t x0 = static_cast<std::uint64_t>(x),
                            x1 = static_cast<std::uint64_t>(x >> 64);
        const std::uint64_t y0 = static_cast<std::uint64_t>(y),
                            y1 = static_cast<std::uint64_t>(y >> 64);
        const u128 p00 = static_cast<u128>(x0) * y0, p01 = static_cast<u128>(x0) * y1;
        const u128 p10 = static_cast<u128>(x1) * y0, p11 = static_cast<u128>(x1) * y1;
        const u128 mid =
            (p00 >> 64) + static_cast<std::uint64_t>(p01) + static_cast<std::uint64_t>(p10);
        return U256{p11 + (p01 >> 64) + (p10 >> 64) + (mid >> 64),
                    (mid << 64) | static_cast<std::uint64_t>(p00)};
    };
    const U256 l = mul(a, b), r = mul(c, d);
    return l.hi < r.hi || (l.hi == r.hi && l.lo <= r.lo);
}

// floor(n / d) for d != 0.
inline i128 FloorDiv(i128 n, i128 d) noexcept {
    if (d < 0) n = -n, d = -d;
    const i128 q = n / d;
    return (n % d != 0 && n < 0) ? q - 1 : q;
}

inline std::int64_t FloorDiv(std::int64_t n, std::int64_t d) noexcept {
    return static_cast<std::int64_t>(FloorDiv(static_cast<i128>(n), static_cast<i128>(d)));
}

} // namespace picture::detail
