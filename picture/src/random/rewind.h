#pragma once
// MT19937 run backwards: the block of state words one twist earlier, so that a batch can read
// its random numbers from its end towards its start without keeping them.

#include "mt19937.h"

#include <cstdint>
#include <span>

namespace picture::mt19937 {

// How many words one step of the rewind computes at once.
enum class Lanes {
    kOne,   // the plain loop: the reference the others are tested against
    kFour,  // 128-bit vectors (SSE2 on x86-64, SIMD128 in WebAssembly)
    kEight, // 256-bit vectors (AVX2), where the processor has them
};

// The widest kind this processor runs.
Lanes FastestLanes() noexcept;

// earlier <- the block that Twist turns into `later`. Exact for every word of a block that
// itself came from a twist; for the seed block, all but the low 31 bits of word 0 (no output
// is ever taken from it). `earlier` and `later` must not overlap.
void Rewind(const Block& later, Block& earlier, Lanes lanes) noexcept;

// The raw words of a sequence read from a point back towards its start, a span at a time.
class BackwardWords {
public:
    // From the state `mt` whose next output would be word `index` (1 <= index <= kWords): the
    // first word read back is mt[index - 1].
    BackwardWords(const Block& mt, int index, Lanes lanes) noexcept;

    // Fills out with the out.size() words just before those read so far, in the sequence's
    // order: out.back() is the latest. The words must lie after the seed block.
    void ReadBack(std::span<std::uint32_t> out) noexcept;

private:
    Block blocks_[2];
    int current_ = 0; // blocks_[current_] holds the words being read
    int left_;        // words of it not read yet, from its start
    Lanes lanes_;
};

} // namespace picture::mt19937
