#pragma once
// Moving MT19937 ahead by any number of outputs at once, exactly, in about a millisecond: the
// generator is linear over GF(2), so a jump is a polynomial in its transition.

#include "mt19937.h"

#include <cstdint>
#include <span>

namespace picture::detail {

// Moves mt ahead by `outputs` outputs, where the next output comes from word `index`
// (0 <= index <= kWords; kWords: twist first), exactly as stepping would. Returns the index
// stepping would leave: index itself for 0 outputs, else 1 .. kWords, since stepping twists
// only when it needs a word past the block.
int AdvanceOutputs(mt19937::Block& mt, int index, std::uint64_t outputs);

// Replaces mt, a block of kWords words as a twist leaves it, by the block `blocks` twists
// later. Always goes through the characteristic polynomial, however small `blocks` is.
void AdvanceBlocks(mt19937::Block& mt, std::uint64_t blocks);

// The characteristic polynomial of the MT19937 transition on its 19937-bit state (the top bit
// of one word and the 623 words after it), as its exponents, highest first: degree 19937,
// 135 terms. A stored constant.
std::span<const int> Mt19937CharPoly() noexcept;

} // namespace picture::detail
