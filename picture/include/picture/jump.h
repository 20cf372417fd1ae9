#pragma once
// Moving the random source ahead by any number of outputs at once, exactly, in about a
// millisecond: MT19937 is linear over GF(2), so a jump is a polynomial in its transition.

#include "picture/random.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace picture {

// Leaves rng exactly as `outputs` calls of Next() would: the same Mt, Index, RandSeed and
// every later output. So for outputs > 0 it starts rng first (Sync), honouring a newly
// written RandSeed, and for 0 it changes nothing. Requires 0 <= Index <= N.
void JumpAhead(TRandom& rng, std::uint64_t outputs);

// Replaces mt, a block of N words as Twist() leaves it, by the block `blocks` twists later.
// Always goes through the characteristic polynomial, however small `blocks` is.
void AdvanceBlocks(std::array<std::uint32_t, TRandom::N>& mt, std::uint64_t blocks);

// The characteristic polynomial of the MT19937 transition on its 19937-bit state (the top bit
// of one word and the 623 words after it), as its exponents, highest first: degree 19937,
// 135 terms. A stored constant.
std::span<const int> Mt19937CharPoly() noexcept;

// The same polynomial found afresh: the minimal polynomial of 2 * 19937 output bits.
std::vector<int> DeriveMt19937CharPoly();

} // namespace picture
