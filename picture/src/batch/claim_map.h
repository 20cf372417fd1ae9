#pragma once
// Which pixels of a picture already show a later butterfly of a batch painted back to front.

#include "picture/canvas.h"
#include "row_bits.h"

#include <cassert>
#include <cstdint>
#include <vector>

namespace picture::detail {

class ClaimMap {
public:
    static constexpr std::int32_t kTile = 16; // tiles are 16 x 16 pixels, 4 to a mask word

    // A picture of unclaimed.Width() x unclaimed.Height() pixels in which those set in
    // unclaimed (its padding clear) are left to paint and all others are claimed for good.
    explicit ClaimMap(const RowBits& unclaimed);

    // Paints the unclaimed pixels among x0 <= x < x1 of row y (clipped by the caller) with p
    // and claims them.
    void ClaimRun(TCanvas& canvas, std::int32_t y, std::int32_t x0, std::int32_t x1, Pixel p);

    // True when every pixel x0 <= x < x1 of row y (clipped by the caller) is claimed.
    bool RunClaimed(std::int32_t y, std::int32_t x0, std::int32_t x1) const noexcept {
        assert(0 <= x0 && x0 < x1 && x1 <= width_);
        const std::uint64_t* claimed = claimed_.Row(y);
        for (std::int32_t w = x0 >> 6; w <= (x1 - 1) >> 6; ++w)
            if ((RowBits::Mask(x0, x1, w) & ~claimed[w]) != 0) return false;
        return true;
    }

    // True when every pixel of box (clipped by the caller, non-empty) is claimed, judged by
    // whole tiles: may say false for a claimed box, never true for one with a pixel left.
    bool TilesClaimed(TRect box) const noexcept;

    std::int64_t Unclaimed() const noexcept { return unclaimed_; }
    bool IsClaimed(std::int32_t x, std::int32_t y) const noexcept { return claimed_.Test(x, y); }

    // Calls f(x, y) for each unclaimed pixel, row by row.
    template <class F> void ForEachUnclaimed(F f) const { claimed_.ForEachClear(f); }

private:
    std::size_t Tile(std::int32_t tx, std::int32_t ty) const noexcept;

    std::int32_t width_, height_, tilesX_;
    RowBits claimed_;                    // the padding past the width stays claimed
    std::vector<std::int32_t> tileLeft_; // unclaimed pixels per tile
    RowBits tileDone_;                   // tiles with none left
    std::int64_t unclaimed_ = 0;
};

} // namespace picture::detail
