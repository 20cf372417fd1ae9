#pragma once
// One bit per cell of a width x height grid, each row in whole 64-bit words.

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace picture::detail {

class RowBits {
public:
    // Every bit `value`, the padding past the width included.
    RowBits(std::int32_t width, std::int32_t height, bool value)
        : width_(width), height_(height), words_((width + 63) / 64),
          bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(height),
                value ? ~std::uint64_t{0} : 0) {
        assert(width >= 0 && height >= 0);
    }

    std::int32_t Width() const noexcept { return width_; }
    std::int32_t Height() const noexcept { return height_; }
    // Words per row; bit x of a row is bit x % 64 of its word x / 64.
    std::int32_t Words() const noexcept { return words_; }

    std::uint64_t* Row(std::int32_t y) noexcept { return bits_.data() + Offset(y); }
    const std::uint64_t* Row(std::int32_t y) const noexcept { return bits_.data() + Offset(y); }

    bool Test(std::int32_t x, std::int32_t y) const noexcept {
        assert(x >= 0 && x < width_);
        return (Row(y)[x >> 6] >> (x & 63) & 1u) != 0;
    }

    // Sets bits x0 <= x < x1 of row y, which must lie within the width.
    void SetRange(std::int32_t y, std::int32_t x0, std::int32_t x1) noexcept {
        assert(0 <= x0 && x0 < x1 && x1 <= width_);
        std::uint64_t* row = Row(y);
        for (std::int32_t w = x0 >> 6; w <= (x1 - 1) >> 6; ++w)
            row[w] |= Mask(x0, x1, w);
    }

    void Fill(bool value) noexcept {
        std::fill(bits_.begin(), bits_.end(), value ? ~std::uint64_t{0} : 0);
    }

    // The bits of x0 <= x < x1 that fall in word w of a row.
    static constexpr std::uint64_t Mask(std::int32_t x0, std::int32_t x1, std::int32_t w) noexcept {
        const std::int32_t lo = std::max(x0 - w * 64, 0), hi = std::min(x1 - w * 64, 64);
        if (lo >= hi) return 0;
        const std::uint64_t upTo = hi == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << hi) - 1;
        return upTo & ~((std::uint64_t{1} << lo) - 1);
    }

    // Calls f(x, y) for each clear bit within the width, row by row; padding must be set.
    template <class F> void ForEachClear(F f) const {
        for (std::int32_t y = 0; y < height_; ++y) {
            const std::uint64_t* row = Row(y);
            assert(words_ == 0 || (~row[words_ - 1] & ~Mask(0, width_, words_ - 1)) == 0);
            for (std::int32_t w = 0; w < words_; ++w)
                for (std::uint64_t m = ~row[w]; m; m &= m - 1)
                    f(w * 64 + std::countr_zero(m), y);
        }
    }

private:
    std::size_t Offset(std::int32_t y) const noexcept {
        assert(y >= 0 && y < height_);
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(words_);
    }

    std::int32_t width_, height_, words_;
    std::vector<std::uint64_t> bits_;
};

} // namespace picture::detail
