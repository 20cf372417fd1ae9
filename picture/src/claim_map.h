#pragma once
// Which pixels of a picture already show a later butterfly of a batch painted back to front.

#include "picture/canvas.h"

#include <cstdint>
#include <vector>

namespace picture::detail {

class ClaimMap {
public:
    static constexpr std::int32_t kTile = 16; // tiles are 16 x 16 pixels, 4 to a mask word

    // Every pixel of a width x height picture claimed (nothing left to paint).
    ClaimMap(std::int32_t width, std::int32_t height);

    // Marks pixels x0 <= x < x1 of row y unclaimed; the range must lie in the picture.
    // Call before any ClaimRun.
    void Release(std::int32_t y, std::int32_t x0, std::int32_t x1);

    // Paints the unclaimed pixels among x0 <= x < x1 of row y (clipped by the caller) with p
    // and claims them.
    void ClaimRun(TCanvas& canvas, std::int32_t y, std::int32_t x0, std::int32_t x1, Pixel p);

    // True when every pixel of box (clipped by the caller, non-empty) is claimed, judged by
    // whole tiles: may say false for a claimed box, never true for one with a pixel left.
    bool TilesClaimed(TRect box) const noexcept;

    std::int64_t Unclaimed() const noexcept { return unclaimed_; }
    bool IsClaimed(std::int32_t x, std::int32_t y) const noexcept {
        return (bits_[Word(x, y)] >> (x & 63) & 1u) != 0;
    }

    // Calls f(x, y) for each unclaimed pixel, row by row.
    template <class F> void ForEachUnclaimed(F f) const {
        for (std::int32_t y = 0; y < height_; ++y)
            for (std::int32_t w = 0; w < words_; ++w)
                for (std::uint64_t m = ~bits_[static_cast<std::size_t>(y * words_ + w)]; m;
                     m &= m - 1)
                    f(w * 64 + __builtin_ctzll(m), y);
    }

private:
    std::size_t Word(std::int32_t x, std::int32_t y) const noexcept {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(words_) +
               static_cast<std::size_t>(x >> 6);
    }
    static std::uint64_t Mask(std::int32_t x0, std::int32_t x1, std::int32_t w) noexcept;

    std::int32_t height_, words_, tilesX_, tileWords_;
    std::vector<std::uint64_t> bits_;     // 1 = claimed; bits past the width stay 1
    std::vector<std::int32_t> tileLeft_;  // unclaimed pixels per tile
    std::vector<std::uint64_t> tileDone_; // 1 = tile has none left, per tile row
    std::int64_t unclaimed_ = 0;
};

} // namespace picture::detail
