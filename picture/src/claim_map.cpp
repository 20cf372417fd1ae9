/*
 * Keeps one bit per pixel, set when claimed, and paints only pixels whose bit is clear, so the
 * first claim after a release decides the colour. Release opens pixels and ClaimRun fills and
 * closes them; both keep the total of open pixels, the count per tile and the tile's done bit in
 * step with the pixel bits. TilesClaimed then tests a box from the done bits alone.
 */
#include "claim_map.h"

#include <algorithm>
#include <bit>

namespace picture::detail {

// Everything starts claimed, padding past the width included, so the counts start at zero and the
// done bits set. Each word covers four tiles, which makes a tile 16 pixels wide; kTile must agree.
ClaimMap::ClaimMap(std::int32_t width, std::int32_t height)
    : height_(height), words_((width + 63) / 64), tilesX_(words_ * 4),
      tileWords_((tilesX_ + 63) / 64),
      bits_(static_cast<std::size_t>(words_) * static_cast<std::size_t>(height), ~0ull),
      tileLeft_(static_cast<std::size_t>(tilesX_) *
                static_cast<std::size_t>((height + kTile - 1) / kTile)),
      tileDone_(static_cast<std::size_t>(tileWords_) *
                    static_cast<std::size_t>((height + kTile - 1) / kTile),
                ~0ull) {}

// The bits of x0 <= x < x1 that fall in word w: 10 to 70 gives bits 10 to 63 of word 0 and bits 0
// to 5 of word 1. hi == 64 is handled apart because shifting by 64 is undefined.
std::uint64_t ClaimMap::Mask(std::int32_t x0, std::int32_t x1, std::int32_t w) noexcept {
    const std::int32_t lo = std::max(x0 - w * 64, 0), hi = std::min(x1 - w * 64, 64);
    if (lo >= hi) return 0;
    const std::uint64_t upTo = hi == 64 ? ~0ull : (1ull << hi) - 1;
    return upTo & ~((1ull << lo) - 1);
}

void ClaimMap::Release(std::int32_t y, std::int32_t x0, std::int32_t x1) {
    for (std::int32_t w = x0 >> 6; w <= (x1 - 1) >> 6; ++w) {
        // Only bits still set are counted, so a pixel released twice in a row counts once.
        const std::uint64_t m = Mask(x0, x1, w) & bits_[Word(w * 64, y)];
        bits_[Word(w * 64, y)] &= ~m;
        unclaimed_ += std::popcount(m);
        for (std::int32_t t = 0; t < 4; ++t) {
            const int n = std::popcount(m >> (16 * t) & 0xFFFFu);
            if (n == 0) continue;
            const std::int32_t tx = w * 4 + t, ty = y / kTile;
            tileLeft_[static_cast<std::size_t>(ty * tilesX_ + tx)] += n;
            tileDone_[static_cast<std::size_t>(ty * tileWords_ + tx / 64)] &= ~(1ull << (tx & 63));
        }
    }
}

void ClaimMap::ClaimRun(TCanvas& canvas, std::int32_t y, std::int32_t x0, std::int32_t x1,
                        Pixel p) {
    Pixel* row =
        canvas.Pixels() + static_cast<std::size_t>(y) * static_cast<std::size_t>(canvas.Stride());
    for (std::int32_t w = x0 >> 6; w <= (x1 - 1) >> 6; ++w) {
        std::uint64_t& word = bits_[Word(w * 64, y)];
        // Pixels already claimed drop out here: they keep their colour and aren't subtracted
        // again.
        const std::uint64_t m = Mask(x0, x1, w) & ~word;
        if (m == 0) continue;
        word |= m;
        unclaimed_ -= std::popcount(m);
        // Fill each stretch of newly claimed pixels at once.
        for (std::uint64_t b = m; b;) {
            // For b = 0b1101100, first = 2 and len = 2 fill pixels 2 and 3; clearing the bits
            // below 4 leaves 5 and 6 for the next pass.
            const int first = std::countr_zero(b);
            const int len = std::countr_one(b >> first);
            std::fill_n(row + w * 64 + first, len, p);
            b &= len + first == 64 ? 0 : ~0ull << (first + len);
        }
        for (std::int32_t t = 0; t < 4; ++t) {
            const int n = std::popcount(m >> (16 * t) & 0xFFFFu);
            if (n == 0) continue;
            const std::int32_t tx = w * 4 + t, ty = y / kTile;
            // The claim that takes a tile's last open pixel sets its done bit.
            if ((tileLeft_[static_cast<std::size_t>(ty * tilesX_ + tx)] -= n) == 0)
                tileDone_[static_cast<std::size_t>(ty * tileWords_ + tx / 64)] |= 1ull << (tx & 63);
        }
    }
}

// Works in whole tiles: true means every pixel of the box is claimed, but false may come from an
// open pixel outside the box in a tile it touches. The box must be non-empty and within the grid.
bool ClaimMap::TilesClaimed(TRect box) const noexcept {
    const std::int32_t tx0 = box.Left / kTile, tx1 = (box.Right - 1) / kTile;
    for (std::int32_t ty = box.Top / kTile; ty <= (box.Bottom - 1) / kTile; ++ty) {
        const std::uint64_t* done = tileDone_.data() + static_cast<std::size_t>(ty * tileWords_);
        // Mask serves for tile columns here, 64 tiles to a word.
        for (std::int32_t w = tx0 >> 6; w <= tx1 >> 6; ++w)
            if ((Mask(tx0, tx1 + 1, w) & ~done[w]) != 0) return false;
    }
    return true;
}

} // namespace picture::detail
