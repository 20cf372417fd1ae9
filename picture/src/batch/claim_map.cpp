#include "claim_map.h"

#include <algorithm>
#include <bit>
#include <cassert>

namespace picture::detail {

ClaimMap::ClaimMap(const RowBits& unclaimed)
    : width_(unclaimed.Width()), height_(unclaimed.Height()), tilesX_(unclaimed.Words() * 4),
      claimed_(width_, height_, true),
      tileLeft_(static_cast<std::size_t>(tilesX_) *
                static_cast<std::size_t>((height_ + kTile - 1) / kTile)),
      tileDone_(tilesX_, (height_ + kTile - 1) / kTile, true) {
    for (std::int32_t y = 0; y < height_; ++y) {
        const std::uint64_t* open = unclaimed.Row(y);
        std::uint64_t* claimed = claimed_.Row(y);
        for (std::int32_t w = 0; w < unclaimed.Words(); ++w) {
            const std::uint64_t m = open[w];
            assert((m & ~RowBits::Mask(0, width_, w)) == 0);
            claimed[w] = ~m;
            unclaimed_ += std::popcount(m);
            for (std::int32_t t = 0; t < 4; ++t) {
                const int n = std::popcount(m >> (16 * t) & 0xFFFFu);
                if (n == 0) continue;
                const std::int32_t tx = w * 4 + t, ty = y / kTile;
                tileLeft_[Tile(tx, ty)] += n;
                tileDone_.Row(ty)[tx >> 6] &= ~(std::uint64_t{1} << (tx & 63));
            }
        }
    }
}

std::size_t ClaimMap::Tile(std::int32_t tx, std::int32_t ty) const noexcept {
    return static_cast<std::size_t>(ty) * static_cast<std::size_t>(tilesX_) +
           static_cast<std::size_t>(tx);
}

void ClaimMap::ClaimRun(TCanvas& canvas, std::int32_t y, std::int32_t x0, std::int32_t x1,
                        Pixel p) {
    assert(0 <= y && y < height_ && 0 <= x0 && x0 < x1 && x1 <= width_);
    assert(canvas.Width() == width_ && canvas.Height() == height_);
    Pixel* row =
        canvas.Pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.Stride());
    std::uint64_t* claimed = claimed_.Row(y);
    for (std::int32_t w = x0 >> 6; w <= (x1 - 1) >> 6; ++w) {
        const std::uint64_t m = RowBits::Mask(x0, x1, w) & ~claimed[w];
        if (m == 0) continue;
        claimed[w] |= m;
        unclaimed_ -= std::popcount(m);
        // Fill each stretch of newly claimed pixels at once.
        for (std::uint64_t b = m; b;) {
            const int first = std::countr_zero(b);
            const int len = std::countr_one(b >> first);
            std::fill_n(row + w * 64 + first, len, p);
            b &= len + first == 64 ? 0 : ~0ull << (first + len);
        }
        for (std::int32_t t = 0; t < 4; ++t) {
            const int n = std::popcount(m >> (16 * t) & 0xFFFFu);
            if (n == 0) continue;
            const std::int32_t tx = w * 4 + t, ty = y / kTile;
            if ((tileLeft_[Tile(tx, ty)] -= n) == 0)
                tileDone_.Row(ty)[tx >> 6] |= std::uint64_t{1} << (tx & 63);
        }
    }
}

bool ClaimMap::TilesClaimed(TRect box) const noexcept {
    assert(!IsEmpty(box) && box.Left >= 0 && box.Top >= 0 && box.Right <= width_ &&
           box.Bottom <= height_);
    const std::int32_t tx0 = box.Left / kTile, tx1 = (box.Right - 1) / kTile;
    const std::int32_t ty0 = box.Top / kTile, ty1 = (box.Bottom - 1) / kTile;
    if (tx0 >> 6 == tx1 >> 6) {
        // The usual case, every tile of a row in one word: one mask for all rows.
        const std::int32_t w = tx0 >> 6;
        const std::uint64_t mask = RowBits::Mask(tx0, tx1 + 1, w);
        for (std::int32_t ty = ty0; ty <= ty1; ++ty)
            if ((mask & ~tileDone_.Row(ty)[w]) != 0) return false;
        return true;
    }
    for (std::int32_t ty = ty0; ty <= ty1; ++ty) {
        const std::uint64_t* done = tileDone_.Row(ty);
        for (std::int32_t w = tx0 >> 6; w <= tx1 >> 6; ++w)
            if ((RowBits::Mask(tx0, tx1 + 1, w) & ~done[w]) != 0) return false;
    }
    return true;
}

} // namespace picture::detail
