#pragma once
// The walk through a batch's hidden butterflies, late in the batch: of a group's butterflies,
// the last whose anchor is marked in the anchor filter, tested a vector of butterflies at a
// time.

#include "random/rewind.h"
#include "row_bits.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace picture::detail {

// Of butterflies 0 .. end - 1 of a group whose raw (untempered) numbers are `raw`, six per
// butterfly with anchor x and y first, the last whose cell (Scale(x, W), Scale(y, H)) is set
// in `marked`; -1 when none is. Every kind of lanes gives the same answer. Requires
// end * 6 <= raw.size(), W <= marked.Width() and H <= marked.Height().
std::ptrdiff_t LastMarked(std::span<const std::uint32_t> raw, std::ptrdiff_t end, std::int32_t W,
                          std::int32_t H, const RowBits& marked, mt19937::Lanes lanes) noexcept;

} // namespace picture::detail
