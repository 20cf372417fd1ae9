/*
 * Finds the last butterfly of a group whose anchor cell is set in a bit grid. The limits are
 * raised to at least 1, the grid is viewed as one run of words, and a kernel for one, four or
 * eight lanes does the scan; the choice alters the speed and not the answer.
 */
#include "marked_scan.h"

#include "marked_scan_kernel.h"

#include <algorithm>
#include <cassert>

namespace picture::detail {

#ifdef PICTURE_EIGHT_LANES
// In its own file, built for AVX2.
std::ptrdiff_t LastMarkedEightLanes(const std::uint32_t* raw, std::ptrdiff_t end, std::int32_t W,
                                    std::int32_t H, const std::uint64_t* words,
                                    std::uint32_t stride) noexcept;
#endif

std::ptrdiff_t LastMarked(std::span<const std::uint32_t> raw, std::ptrdiff_t end, std::int32_t W,
                          std::int32_t H, const RowBits& marked, mt19937::Lanes lanes) noexcept {
    assert(end >= 0 && static_cast<std::size_t>(end) * kDrawsPerButterfly <= raw.size());
    // Random(n) is 0 for every n <= 0, as it is for 1.
    W = std::max(W, 1);
    H = std::max(H, 1);
    assert(W <= marked.Width() && H <= marked.Height());
    // Rows lie back to back, so row 0 and a stride in bits reach every cell: a width of 100 takes
    // 2 words a row, stride 128, and cell (3, 2) is bit 259.
    const MarkedWords m{marked.Row(0), static_cast<std::uint32_t>(marked.Words()) * 64};
    // The lanes scale in 16-bit halves and index the grid in 32 bits.
    if (W >= (1 << 16) || H >= (1 << 16)) lanes = mt19937::Lanes::kOne;
    switch (lanes) {
    case mt19937::Lanes::kOne:
        // Backwards, so the first hit is the answer; end = 0 tests nothing.
        for (std::ptrdiff_t k = end; k-- > 0;)
            if (ScalarMarked(raw.data(), k, W, H, m)) return k;
        return -1;
    case mt19937::Lanes::kFour:
        return LastMarkedLanes<Four>(raw.data(), end, W, H, m, GatherFourPairs, TestLanes<Four>);
    case mt19937::Lanes::kEight:
#ifdef PICTURE_EIGHT_LANES
        return LastMarkedEightLanes(raw.data(), end, W, H, m.words, m.stride);
#else
        return LastMarkedLanes<Four>(raw.data(), end, W, H, m, GatherFourPairs, TestLanes<Four>);
#endif
    }
    return -1;
}

} // namespace picture::detail
