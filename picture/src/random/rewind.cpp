/*
 * Recovers earlier MT19937 blocks and serves their raw words backwards. ReadBack drains the
 * current block from its end; once that is used up, Rewind computes the preceding block into the
 * other buffer with the kernel the lanes select.
 */
#include "rewind.h"

#include "rewind_kernel.h"

#include <algorithm>
#include <cassert>

namespace picture::mt19937 {

#ifdef PICTURE_EIGHT_LANES
// In its own file, built for AVX2.
void RewindEightLanes(const std::uint32_t* later, std::uint32_t* earlier) noexcept;
#endif

Lanes FastestLanes() noexcept {
#ifdef PICTURE_EIGHT_LANES
    if (__builtin_cpu_supports("avx2")) return Lanes::kEight;
#endif
    return Lanes::kFour;
}

void Rewind(const Block& later, Block& earlier, Lanes lanes) noexcept {
    assert(&later != &earlier);
    switch (lanes) {
    case Lanes::kOne: {
        // The sequence's own indices: later[i] is s[kWords + i], earlier[i] is s[i].
        const auto s = [&](int k) { return k < kWords ? earlier[k] : later[k - kWords]; };
        // Must run downwards: below k = 228 the recurrence reads words of the earlier block
        // itself, such as earlier[623] for k = 227.
        for (int k = kWords - 1; k >= 0; --k)
            earlier[k] = Earlier(s(k + 396), s(k + kMiddle), s(k + 623), s(k + kWords));
        return;
    }
    case Lanes::kFour:
        RewindLanes<Four>(later.data(), earlier.data());
        return;
    case Lanes::kEight:
#ifdef PICTURE_EIGHT_LANES
        RewindEightLanes(later.data(), earlier.data());
#else
        RewindLanes<Four>(later.data(), earlier.data());
#endif
        return;
    }
}

BackwardWords::BackwardWords(const Block& mt, int index, Lanes lanes) noexcept
    : left_(index), lanes_(lanes) {
    assert(index >= 1 && index <= kWords);
    blocks_[0] = mt;
}

void BackwardWords::ReadBack(std::span<std::uint32_t> out) noexcept {
    // Fills out from its back. With 100 words left and 700 wanted, words 0..99 go to
    // out[600..699], then a rewind supplies words 24..623 for out[0..599].
    for (std::size_t end = out.size(); end > 0;) {
        if (left_ == 0) {
            Rewind(blocks_[current_], blocks_[1 - current_], lanes_);
            current_ = 1 - current_;
            left_ = kWords;
        }
        const std::size_t n = std::min(end, static_cast<std::size_t>(left_));
        left_ -= static_cast<int>(n);
        end -= n;
        std::copy_n(blocks_[current_].begin() + left_, n,
                    out.begin() + static_cast<std::ptrdiff_t>(end));
    }
}

} // namespace picture::mt19937
